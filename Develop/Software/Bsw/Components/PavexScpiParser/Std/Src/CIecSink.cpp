/*
 * Routes one recognised command to the handler responsible for it and turns the handler's integer
 * result into an error-queue entry. Execute normalises the raw COM arguments into a
 * ScpiCommandCall, doExecute picks the handler by id and by query flag, and Report receives
 * whatever number comes back. Settings are matched by id ranges in code, while queries go through
 * a table built at compile time. Selecting and querying the instrument application is done here,
 * through one string parameter of the instrument partner. Init has to run before MmemDriver
 * returns an object, and Release makes it null again.
 */
#include "CIecSink.h"

#include <array>
#include <cstdint>
#include <string>

#include "CScpiResponseMessage.h"
#include "ScpiCommandTree.h"
#include "ScpiParameterAccess.h"
#include "ScpiPartners.h"
#include "generator/BtError.h"
#include "generator/BtResults.h"
#include "generator/CBtString.h"

namespace {

enum class EQueryHandler : std::uint8_t { None, AvPlayer, AvGenerator, System, InstrumentSelect };

// Which handler answers a query, by command id.
constexpr std::array<EQueryHandler, kScpiCommandIdCount> makeQueryTable() {
    // Value initialisation sets each entry to None, which is enumerator 0, so an id that no line
    // below assigns stays unhandled; 161 is one example.
    std::array<EQueryHandler, kScpiCommandIdCount> table{};
    // Both bounds are inclusive: set(19, 23, ...) fills the five ids 19 to 23.
    auto set = [&](unsigned first, unsigned last, EQueryHandler handler) {
        for (unsigned id = first; id <= last; ++id) table[id] = handler;
    };
    for (unsigned id : {2u, 3u, 4u, 6u, 9u, 10u, 11u}) table[id] = EQueryHandler::AvPlayer;
    set(56, 65, EQueryHandler::AvPlayer);
    set(68, 110, EQueryHandler::AvPlayer);
    set(19, 23, EQueryHandler::AvGenerator);
    for (unsigned id : {27u, 28u, 30u}) table[id] = EQueryHandler::AvGenerator;
    set(32, 34, EQueryHandler::AvGenerator);
    set(36, 45, EQueryHandler::AvGenerator);
    set(111, 136, EQueryHandler::AvGenerator);
    set(139, 160, EQueryHandler::AvGenerator);
    for (unsigned id : {53u, 55u}) table[id] = EQueryHandler::System;
    set(163, 168, EQueryHandler::System);
    table[162] = EQueryHandler::InstrumentSelect;
    return table;
}

// Being constexpr, the table is evaluated by the compiler, so an id beyond kScpiCommandIdCount in
// makeQueryTable breaks the build instead of writing out of bounds.
constexpr auto kQueryTable = makeQueryTable();

constexpr const char* kCurrentApplication = "DBRemoteGroup:CurrentApplication";

// One row serves both directions: a setting goes from mnemonicId to text, a query from text to
// answer. The text has to match the database value exactly, including the full stop in "AV
// GENER.".
struct Application {
    ULONG mnemonicId;
    const char* text;
    const char* answer;
};
constexpr Application kApplications[] = {
    {52, "AV PLAYER", "AVPL"},
    {53, "AV GENER.", "AVG"},
    {54, "TS PLAYER", "TSPL"},
};

}  // namespace

// A repeated Init replaces the resolver, so pointers obtained earlier from MmemDriver become
// dangling.
void CIecSink::Init(IUnknown* pDrivePartner, IUnknown* pDirectoryPartner) {
    m_pMmemDriver = std::make_unique<CMmemDriver>();
    m_pMmemDriver->SetPartners(pDrivePartner, pDirectoryPartner);
}

void CIecSink::Release() {
    m_pMmemDriver.reset();
}

HRESULT CIecSink::Execute(ULONG udwCommandID, VARIANT_BOOL bQueryFlag, LONG* sdwSuffixes, ULONG udwParameterCount,
                          BT_SCPI_PARAMETER* pParameters, BSTR bstrDevDepInfo, IBTScpiOutputBuffer* pIOutputBuffer) {
    const CBtString devDepInfo(bstrDevDepInfo != nullptr ? com::bstrView(bstrDevDepInfo) : std::u16string_view());
    LONG suffixIndexes[kScpiSuffixCount] = {};
    for (int k = 0; k < kScpiSuffixCount && sdwSuffixes != nullptr; ++k) {
        // Suffixes are typed from 1 and used as indexes from 0: suffix 2 becomes index 1, while 0
        // or a negative value falls back to index 0. A null array leaves all indexes at 0.
        suffixIndexes[k] = sdwSuffixes[k] > 0 ? sdwSuffixes[k] - 1 : 0;
    }
    // A null parameter array forces the count to 0, so handlers that check parameterCount first
    // never dereference it.
    const ScpiCommandCall call{udwCommandID, bQueryFlag != VARIANT_FALSE,        suffixIndexes,
                               pParameters != nullptr ? udwParameterCount : 0u, pParameters,
                               devDepInfo,  pIOutputBuffer};
    Report(doExecute(call), devDepInfo);
    return S_OK;
}

int CIecSink::doExecute(const ScpiCommandCall& call) {
    const ULONG id = call.commandId;
    // The ranges for settings differ from the query table. Ids 10 and 11, for example, have a
    // query handler but lie outside the setting ranges, so a new command needs its entry on each
    // side it supports.
    if (!call.bQuery) {
        if (id <= 9 || (id >= 12 && id <= 18)) return HandleAvPlayer(*this, call);
        if ((id >= 19 && id <= 43) || (id >= 46 && id <= 52)) return HandleAvGenerator(*this, call);
        if (id == 53 || id == 55 || id == kScpiSetComputerNameId) return HandleSystem(*this, call);
        if (id == 54) return selectInstrument(call);
        return scpi_result::kNotHandled;
    }
    // The id comes from the caller, so it is checked before it indexes the table.
    if (id >= kScpiCommandIdCount) return scpi_result::kNotHandled;
    switch (kQueryTable[id]) {
    case EQueryHandler::AvPlayer: return HandleAvPlayer(*this, call);
    case EQueryHandler::AvGenerator: return HandleAvGenerator(*this, call);
    case EQueryHandler::System: return HandleSystem(*this, call);
    case EQueryHandler::InstrumentSelect: return queryInstrument(call);
    case EQueryHandler::None: break;
    }
    return scpi_result::kNotHandled;
}

int CIecSink::selectInstrument(const ScpiCommandCall& call) {
    if (call.parameterCount < 1) return scpi_result::kNotHandled;
    for (const Application& application : kApplications) {
        if (call.parameters[0].udwSubServiceID == application.mnemonicId) {
            return SetString(ScpiPartnerOf(eInstrumentPartner).control, kCurrentApplication, application.text);
        }
    }
    return scpi_result::kNotHandled;
}

int CIecSink::queryInstrument(const ScpiCommandCall& call) {
    std::string current;
    // A failed read returns its own error number and leaves the output buffer untouched.
    const int result = ReadString(ScpiPartnerOf(eInstrumentPartner).control, kCurrentApplication, current);
    if (result != scpi_result::kOk) return result;
    for (const Application& application : kApplications) {
        if (current == application.text) {
            CScpiResponseMessage message;
            message.Attach(call.pOutputBuffer);
            message.WriteText(application.answer);
            break;
        }
    }
    return scpi_result::kOk;
}

void CIecSink::Report(int result, BSTR bstrDevDepInfo) {
    // A result of 0x10000 counts as success because its low 16 bits are 0, whereas -100 has 0xFF9C
    // there and is reported. The queue receives the full number, not the masked one.
    if ((result & 0xFFFF) == 0 || m_pErrorQueue == nullptr) return;
    if (m_pErrorQueue->ReportError(result, bstrDevDepInfo) != S_OK) {
        RepairError("hr == S_OK", "CIecSink", __DATE__, __LINE__, true, "", BT_E_SERVICE_NOT_AVAILABLE);
    }
}
