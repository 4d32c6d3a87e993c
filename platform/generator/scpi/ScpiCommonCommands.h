#pragma once
// The common commands of IEEE 488.2 ("*IDN?", "*RST" and the rest), executed by the service for every
// instrument alike: status and event registers, identification, and the device operations, which go to
// the registered device handler.

#include <string>
#include <string_view>

#include "generator/scpi/CScpiDeviceStatus.h"
#include "generator/scpi/ScpiInterfaces.h"
#include "generator/scpi/ScpiProgramUnit.h"

struct ScpiCommonContext {
    CScpiDeviceStatus& status;
    IBTScpiDeviceHandler* pDeviceHandler;  // may be null: the device operations then do nothing
    std::string_view identification;
    bool bMessageAvailable;                // responses wait unread (the status byte's bit 4)
    // Not empty: the instrument's reset changes none of its settings, so *RST is refused with this reason
    // (an execution error) rather than reported done.
    std::string_view resetRefusal = {};
};

// Executes one common-command unit and appends its answer to response: 0 or the error number.
int ScpiExecuteCommonCommand(const ScpiProgramUnit& unit, const ScpiCommonContext& context, std::string& response);
