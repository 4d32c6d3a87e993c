#pragma once
// A component for the service's tests, built as a real one is: it aggregates the parser engine, hands it
// a command tree with itself as command handler, registers the engine with the management service and
// serves the device handler. It records every call; a query answers the text set for its command id
// (else the id in digits), and an error set for a command id is reported to the service's error queue
// with the header the handler was given.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "generator/CSmartPtr.h"
#include "generator/scpi/CScpiParserManagement.h"
#include "generator/scpi/ScpiServiceInterfaces.h"

namespace scpitest {

struct RecordedParameter {
    int type = 0;
    ULONG subServiceId = 0;
    std::string text;
    ULONG suffixId = 0;
    bool bDefaultUnit = false;
    std::string block;

    bool operator==(const RecordedParameter&) const = default;
};

struct RecordedCall {
    ULONG commandId = 0;
    bool bQuery = false;
    std::array<LONG, 10> suffixes{};
    std::vector<RecordedParameter> parameters;
    std::string devDepInfo;
};

class ScpiTestComponent final : public IBTScpiCommandHandler, public IBTScpiDeviceHandler, public com::RefCounted {
public:
    // One reference for the caller; the engine is created aggregated into it.
    static ScpiTestComponent* Create();

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

    // What the platform component does on activation: the engine's life cycle up to Connect, the tree,
    // the help texts, the registration with the service. The first failing HRESULT.
    HRESULT Activate(IBTScpiParserManagement* pService, const std::vector<BYTE>& table);
    // Unregisters from the service and runs the engine's life cycle down.
    HRESULT Deactivate();

    IUnknown* GetEngine() const { return m_pEngine; }

    HRESULT Execute(ULONG udwCommandID, VARIANT_BOOL bQueryFlag, LONG* sdwSuffixes, ULONG udwParameterCount,
                    BT_SCPI_PARAMETER* pParameters, BSTR bstrDevDepInfo,
                    IBTScpiOutputBuffer* pIOutputBuffer) override;

    HRESULT GotoLocal() override { return note("GotoLocal"); }
    HRESULT GotoRemote() override { return note("GotoRemote"); }
    HRESULT LocalLockout(VARIANT_BOOL) override { return note("LocalLockout"); }
    HRESULT DeviceClear() override { return note("DeviceClear"); }
    HRESULT Trigger() override { return note("Trigger"); }
    HRESULT Reset() override { return note("Reset"); }
    HRESULT SystemPreset() override { return note("SystemPreset"); }
    HRESULT Calibrate(LONG* piResult) override;
    HRESULT Selftest(VARIANT_BOOL* pvtbSuccess) override;
    HRESULT GetDeviceOptions(BSTR* pbsDeviceOptions) override;
    HRESULT GetFirmwareLevel(BSTR*) override { return note("GetFirmwareLevel"); }

    std::vector<RecordedCall> m_calls;
    std::vector<std::string> m_deviceCalls;
    std::map<ULONG, std::string> m_answers;
    std::map<ULONG, LONG> m_errors;
    bool m_bSelftestFails = false;
    LONG m_calibrationResult = 0;
    std::string m_options;
    // Calls of Execute that began while another was running.
    std::atomic<int> m_overlappingCalls{0};

private:
    ScpiTestComponent() = default;
    ~ScpiTestComponent() override;
    HRESULT note(const char* operation);

    CSmartPtr<IUnknown> m_pEngine;
    CSmartPtr<IBTScpiParserManagement> m_pService;
    GUID m_registrationId{};
    std::atomic<int> m_runningCalls{0};
};

// Sends bytes through the context and takes every response byte waiting afterwards.
std::string Exchange(IBTScpiClientContext* pContext, std::string_view bytes);
// A fuzzing input as a client sends it: in pieces whose sizes its first byte chooses, every response read
// after each piece. Bit 7 of the first byte has the pieces queued and their messages run one at a time,
// as a front end that serves clients in turns does.
void FeedInPieces(IBTScpiClientContext* pContext, const std::uint8_t* data, std::size_t size);

}  // namespace scpitest
