/*
 * Looks up one command call in a group's table and runs the form found there. The lookup picks row
 * and form from the command id, the query flag and the parameter count. RunScpiCommandTable then
 * builds the context with the full database paths, calls the form and hands its result to the
 * sink's error queue. A missing row and an empty form end alike, as "not handled".
 */
#include "ScpiCommandTable.h"

#include "ScpiCommandTree.h"
#include "ScpiResults.h"

namespace {

// The row and the form the call asks for; null when there is none.
ScpiCommandForm formOf(const ScpiCommandCall& call, std::span<const ScpiCommandRow> rows, const ScpiCommandRow*& pRow) {
    // Widened to a signed type so that a row's kScpiNoId (-1) matches no command id; in an
    // unsigned comparison -1 would become the largest id.
    const auto id = static_cast<long long>(call.commandId);
    // Id 166 lies in the query range but counts as a setting, so a row for it must carry 166 as
    // its settingId, not its queryId.
    const bool bSettingId = call.commandId < kScpiFirstQueryId || call.commandId == kScpiSetComputerNameId;
    for (const ScpiCommandRow& row : rows) {
        // Set before the tests so that a match returns with its row; the first matching row wins,
        // even when its form is empty.
        pRow = &row;
        if (!call.bQuery && row.settingId == id) return row.set;
        // A query that carries a parameter comes with the setting id: "AVPLayer:READ:EDID:HDMI?
        // BINary" has id 10, not 66, and takes queryPlus. With no parameter there is nothing for
        // that form to work on, so the call counts as not handled.
        if (call.bQuery && bSettingId && row.settingId == id) return call.parameterCount > 0 ? row.queryPlus : nullptr;
        if (call.bQuery && !bSettingId && row.queryId == id) return row.query;
    }
    pRow = nullptr;
    return nullptr;
}

std::string fullPath(const char* path) {
    // A row without a path, or without a second one, gives an empty string: the null check must
    // come first, since a std::string can't be built from a null pointer, and the group prefix is
    // left off as well.
    return path != nullptr ? std::string(kScpiRemoteGroup) + path : std::string();
}

}  // namespace

int RunScpiCommandTable(CIecSink& sink, const ScpiCommandCall& call, EScpiPartner partner,
                        std::span<const ScpiCommandRow> rows) {
    const ScpiCommandRow* pRow = nullptr;
    const ScpiCommandForm form = formOf(call, rows, pRow);
    // Stays in force when no row matches or the matching row leaves the form empty.
    int result = scpi_result::kNotHandled;
    if (form != nullptr) {
        // pRow is read only here, where a non-null form guarantees that it points to the matching
        // row. The context refers to the sink and the call without owning them, so a form must not
        // keep it beyond its return.
        ScpiCommandContext context{sink, call, ScpiPartnerOf(partner), fullPath(pRow->path), fullPath(pRow->secondPath)};
        result = form(context);
    }
    // Reached on each path, so a result of 0 is passed on too.
    sink.Report(result, call.bstrDevDepInfo);
    // The result has already gone to the sink, so the caller gets 0 and does not report the same
    // error a second time.
    return scpi_result::kOk;
}
