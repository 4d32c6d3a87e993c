/*
 * Runs the setup task from option detection to periodic refresh. Initialize records which hardware
 * options exist, and this has to precede Activate, whose fill lists them. Activate finds the
 * linkage partner, fills the information through ProcessSetup and then starts the thread that
 * drives OnTimer. Later notifications use ProcessSetup without the fill. The thread is stopped
 * before anything it might use is released.
 */
#include "CSetup.h"

#include <memory>
#include <string>

#include "CDbTa.h"
#include "NetworkSetup.h"
#include "generator/BtError.h"
#include "generator/KorrinCommon.h"
#include "generator/Linkage.h"
#include "generator/ProjectName.h"
#include "generator/database/CDbParStringScalar.h"
#include "generator/database/DbAccessResult.h"

namespace {

constexpr const char* kComputerNameTrigger = "Setup:Communication:SetDefaultComputername";
constexpr const char* kOperationTime = "Setup:InfoHardware:OperationTime";
constexpr std::uint32_t kNetworkPeriod = 10;
constexpr std::uint32_t kOperationTimePeriod = 3600;

// Anything but S_OK raises, including success codes such as S_FALSE. The caller passes its own
// __LINE__, so the error names the failing step.
void CheckResult(HRESULT hResult, int iLine) {
    if (hResult != S_OK)
        ThrowError("HResult was invalid", "CSetup", __DATE__, iLine, false, "", hResult);
}

}  // namespace

CSetup::CSetup() = default;

// Stopped here because OnTimer uses members of this class, which are gone once the base destructor
// runs.
CSetup::~CSetup() { StopThread(); }

void CSetup::Initialize(long) {
    CBtString projectName;
    if (GetProjectName(&projectName) == S_OK && projectName.Length() > 0)
        KorrinCommon::SetDevice(projectName.ToUtf8().c_str());
    KorrinCommon::SetSerialNo(KorrinCommon::GetSerialNo().c_str());

    // A simulated instrument counts as having the decoder, and the library is not loaded. On
    // hardware a failed Load leaves iAvailable at 0, so the option is not declared.
    bool bDecoder = KorrinCommon::IsSimulation();
    if (!bDecoder) {
        m_analyzerLibrary.Load();
        std::int32_t iAvailable = 0;
        m_analyzerLibrary.GetAvDecoderAvailable(&iAvailable);
        bDecoder = iAvailable != 0;
    }
    if (bDecoder)
        KorrinCommon::SetHardwareOptionInstalled(kDecoderOption);
    KorrinCommon::SetHardwareOptionInstalled(kOption2050);
}

void CSetup::Uninitialize() {
    StopThread();
    m_analyzerLibrary.Unload();
}

void CSetup::Activate() {
    CObjectData* pData = GetObjectData();
    CSmartPtr<IBTLinkage> linkage;
    if (pData != nullptr)
        linkage = pData->GetLinkage();
    CheckResult(linkage != nullptr ? S_OK : E_POINTER, __LINE__);
    CSmartPtr<IUnknown> partner;
    CheckResult(SearchLinkagePartner(linkage, kPartnerGuid, &partner), __LINE__);
    CSmartPtr<IBTDatabaseGroupNavigation> navigation;
    CheckResult(navigation.QueryFrom(partner, IID_IBTDatabaseGroupNavigation), __LINE__);
    // Stored only after the three checks have passed, so a failed activation leaves the member as
    // it was.
    m_pNavigation = navigation;

    CDbTaRead read;
    CheckResult(read.Create(m_pReadTransactionControl), __LINE__);
    // Nothing changed: the information is filled, and the computer is not renamed.
    TaNotificationData nothingChanged;
    // The notification borrows the read transaction, which therefore stays open until ProcessSetup
    // returns.
    nothingChanged.transaction = read.Transaction();
    ProcessSetup(CTaNotification(&nothingChanged), true);
    read.Finish();
    // Started last, so no time-out writes while the fill is under way.
    StartThread();
}

void CSetup::Deactivate() {
    StopThread();
    m_pNavigation.Release();
    m_analyzerLibrary.Unload();
}

void CSetup::OnNotification(TaNotificationData* pData) {
    // CPavexCommand::UpdateFinished sends null to every task; there is nothing to process then.
    if (pData == nullptr)
        return;
    ProcessSetup(CTaNotification(pData), false);
}

void CSetup::ProcessSetup(const CTaNotification& notification, bool bFill) {
    if (bFill) {
        CDbTaWrite write(m_pWriteTransactionControl);
        WriteInformation(write);
        write.Finish();
    }
    if (notification.Changed(std::string(kComputerNameTrigger)))
        SetDefaultComputerName(notification);
}

std::string CSetup::OperationTime(std::uint32_t n) const {
    if (!KorrinCommon::IsSimulation())
        return KorrinCommon::GetOperationTime();
    // The count includes the current time-out: n = 0 gives 1 / 3600, "0 h", and n = 3600 gives
    // 3601 / 3600, "1 h".
    return std::to_string((n + 1) / kOperationTimePeriod) + " h";
}

void CSetup::OnTimer() {
    // Counted first, so that a refused write does not hold the count back.
    const std::uint32_t n = m_iTimerCount++;
    try {
        CDbTaWrite write(m_pWriteTransactionControl);
        // The first time-out has n = 0 and writes both items; the network settings follow at 10,
        // 20 and so on. The count is not reset on deactivation, so a new activation continues the
        // sequence.
        if (n % kNetworkPeriod == 0)
            RefreshNetworkSettings(write);
        if (n % kOperationTimePeriod == 0)
            CDbParStringScalar(write, CBtString(kOperationTime), 0).SetVal(OperationTime(n).c_str());
        write.Finish();
    } catch (CDbAccessResult* pRefusal) {
        // This time-out's writes are dropped; the next ones write again.
        std::unique_ptr<CDbAccessResult> owned(pRefusal);
    }
}
