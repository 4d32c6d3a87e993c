#pragma once
// The setup task, the task of key 300: fills the instrument information (firmware, hardware, power-on
// count, hardware options) once per activation, keeps the operation time and the network settings
// current from its thread's time-out, and renames the computer when the computer-name trigger of its
// group is written.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "CFSoftTask.h"
#include "CXpAnalyzerLibrary.h"
#include "com/Guid.h"
#include "generator/CSmartPtr.h"
#include "generator/database/DatabaseInterfaces.h"

class CDbTaWrite;

class CSetup : public CFSoftTask {
public:
    static constexpr long kTaskKey = 300;
    static constexpr GUID kPartnerGuid = com::guid("{0FB7707A-AFD8-44FB-8577-100DC7CEF529}");
    // The hardware options the task declares and lists.
    static constexpr int kDecoderOption = 2030;
    static constexpr int kOption2050 = 2050;

    CSetup();
    ~CSetup() override;

    void Initialize(long iParameter) override;
    void Uninitialize() override;
    void Activate() override;
    void Deactivate() override;
    void OnNotification(TaNotificationData* pData) override;
    void OnTimer() override;
    void OnExecuteEvent() override {}

    // Fills the instrument information (when bFill) and renames the computer when the notification
    // reports the computer-name trigger written.
    void ProcessSetup(const CTaNotification& notification, bool bFill);

    std::uint32_t GetTimerCount() const { return m_iTimerCount; }
    bool HasPartnerNavigation() const { return m_pNavigation != nullptr; }

    // The firmware history file, read whole (up to kMaxHistoryBytes); false when it cannot be opened.
    static bool ReadHistory(const std::string& path, std::string& text);
    static std::string HistoryPath();
    static constexpr std::size_t kHistoryPiece = 16384;
    static constexpr std::size_t kMaxHistoryBytes = 1 << 20;

private:
    void WriteInformation(CDbTaWrite& transaction);
    void WriteFirmware(CDbTaWrite& transaction, bool bSimulation);
    // The AV memory size in MB (0: none).
    std::uint32_t WriteHardware(CDbTaWrite& transaction, bool bSimulation);
    void WritePowerOnCount(CDbTaWrite& transaction, bool bSimulation);
    void WriteOptions(CDbTaWrite& transaction, std::uint32_t iMemoryMb);
    std::string OperationTime(std::uint32_t n) const;

    CSmartPtr<IBTDatabaseGroupNavigation> m_pNavigation;
    std::atomic<std::uint32_t> m_iTimerCount{0};
    CXpAnalyzerLibrary m_analyzerLibrary;
};
