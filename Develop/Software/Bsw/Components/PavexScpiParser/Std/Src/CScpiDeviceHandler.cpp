/*
 * Carries the remote and local state of the instrument into the database and into KorrinCommon,
 * and gives fixed answers to the remaining instrument operations. The state changes share
 * writeRemote, which wraps the parameter writes in one transaction on the instrument partner. Each
 * of them first checks hasPartner, because the transaction is opened on that partner's control.
 */
#include "CScpiDeviceHandler.h"

#include "DebugPrint.h"
#include "ScpiPartners.h"
#include "generator/CBtString.h"
#include "generator/KorrinCommon.h"
#include "generator/database/CDbParEnumScalar.h"
#include "generator/database/CDbParStringScalar.h"
#include "generator/database/CDbTa.h"

namespace {

constexpr const char* kRemoteState = "DBRemoteGroup:RemoteState";
constexpr const char* kRemoteChannel = "DBRemoteGroup:RemoteChannel";
constexpr const char* kLocalLockout = "DBRemoteGroup:LocalLockout";

constexpr long kLocal = 0;
constexpr long kRemote = 1;

// A refusal of the database is thrown on: the tracing wrapper turns it into the HRESULT.
template <class Write>
void writeRemote(Write&& write) {
    CDbTaWrite transaction(ScpiPartnerOf(eInstrumentPartner).control);
    write(static_cast<const CDbTaBase&>(transaction));
    // FinishSync is reached only if the writes did not throw, so a refused write leaves this
    // function without finishing the transaction here.
    transaction.FinishSync();
}

bool hasPartner() {
    return ScpiPartnerOf(eInstrumentPartner).control != nullptr;
}

}  // namespace

HRESULT CScpiDeviceHandler::GotoLocal() {
    DebugPrint("CScpiDeviceHandler::GotoLocal()\n");
    if (!hasPartner()) return S_FALSE;
    writeRemote([](const CDbTaBase& ta) { CDbParEnumScalar(ta, CBtString(kRemoteState), 0).SetVal(kLocal); });
    // This comes after the database write on purpose of ordering: if the write throws,
    // KorrinCommon keeps its former state and does not run ahead of the database.
    KorrinCommon::SetRemoteState(static_cast<int>(kLocal));
    return S_OK;
}

HRESULT CScpiDeviceHandler::GotoRemote() {
    DebugPrint("CScpiDeviceHandler::GotoRemote()\n");
    if (!hasPartner()) return S_FALSE;
    writeRemote([](const CDbTaBase& ta) {
        // The channel text is cleared in the same transaction that sets the remote state, so both
        // changes belong to one write.
        CDbParStringScalar(ta, CBtString(kRemoteChannel), 0).SetVal("");
        CDbParEnumScalar(ta, CBtString(kRemoteState), 0).SetVal(kRemote);
    });
    KorrinCommon::SetRemoteState(static_cast<int>(kRemote));
    return S_OK;
}

HRESULT CScpiDeviceHandler::LocalLockout(VARIANT_BOOL bLock) {
    // Any non-zero value in the low 16 bits locks: VARIANT_TRUE is -1 and gives 0xFFFF, and a
    // plain 1 works as well.
    const bool bLocked = (static_cast<unsigned>(bLock) & 0xFFFFu) != 0;
    DebugPrint(bLocked ? "CScpiDeviceHandler::LocalLockout(TRUE)\n" : "CScpiDeviceHandler::LocalLockout(FALSE)\n");
    if (!hasPartner()) return S_OK;
    writeRemote([&](const CDbTaBase& ta) { CDbParEnumScalar(ta, CBtString(kLocalLockout), 0).SetVal(bLocked ? 1L : 0L); });
    return S_OK;
}

HRESULT CScpiDeviceHandler::DeviceClear() {
    DebugPrint("CScpiDeviceHandler::DeviceClear()\n");
    return S_OK;
}

HRESULT CScpiDeviceHandler::Trigger() {
    DebugPrint("CScpiDeviceHandler::Trigger()\n");
    return S_OK;
}

HRESULT CScpiDeviceHandler::Reset() {
    return S_OK;
}

HRESULT CScpiDeviceHandler::SystemPreset() {
    return S_OK;
}

HRESULT CScpiDeviceHandler::Calibrate(LONG* piResult) {
    // The result pointer is optional here, unlike the one in GetDeviceOptions, which is refused
    // with E_POINTER when null.
    if (piResult != nullptr) *piResult = 0;
    return S_OK;
}

HRESULT CScpiDeviceHandler::Selftest(VARIANT_BOOL*) {
    DebugPrint("CScpiDeviceHandler::Selftest()\n");
    return S_OK;
}

HRESULT CScpiDeviceHandler::GetDeviceOptions(BSTR* pbsDeviceOptions) {
    // The caller receives a BSTR of its own and, by COM convention, frees it.
    if (pbsDeviceOptions == nullptr) return E_POINTER;
    *pbsDeviceOptions = CBtString("0").Copy();
    return S_OK;
}

HRESULT CScpiDeviceHandler::GetFirmwareLevel(BSTR*) {
    return S_OK;
}
