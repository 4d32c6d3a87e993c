#pragma once
// The commands of a group as a table, one row per command: its setting and query ids, the parameter it
// reaches, and the form that serves each way of calling it: the setting, the query, and the query that
// carries a parameter ("query+", which arrives with the setting id). A form the row leaves empty answers
// -100, as does an id no row has.

#include <span>
#include <string>

#include "CIecSink.h"
#include "CScpiResponseMessage.h"
#include "ScpiCommandGroups.h"
#include "ScpiPartners.h"

struct ScpiCommandContext;
// A form returns the command's SCPI error number.
using ScpiCommandForm = int (*)(ScpiCommandContext& context);

constexpr int kScpiNoId = -1;

struct ScpiCommandRow {
    int settingId;
    int queryId;
    const char* path;  // below "DBRemoteGroup:"
    ScpiCommandForm set;
    ScpiCommandForm query;
    ScpiCommandForm queryPlus;
    const char* secondPath = nullptr;  // the list of an index, the bytes of an EDID
};

// What a form works with: the call, the group's database partner and the row's full paths.
struct ScpiCommandContext {
    CIecSink& sink;
    const ScpiCommandCall& call;
    const ScpiPartnerPair& partner;
    std::string path;
    std::string secondPath;

    // The first parameter record; null when the call has none.
    const BT_SCPI_PARAMETER* First() const { return call.parameterCount > 0 ? &call.parameters[0] : nullptr; }
    // The answer of a query.
    CScpiResponseMessage Message() const {
        CScpiResponseMessage message;
        message.Attach(call.pOutputBuffer);
        return message;
    }
    const CMnemonicTable& Mnemonics() const { return sink.Mnemonics(); }
};

// Every path of the commands begins so.
inline constexpr const char* kScpiRemoteGroup = "DBRemoteGroup:";

// Runs the form of the row the call names, reports a non-zero outcome to the sink's error queue with the
// header as typed, and returns 0.
int RunScpiCommandTable(CIecSink& sink, const ScpiCommandCall& call, EScpiPartner partner,
                        std::span<const ScpiCommandRow> rows);
