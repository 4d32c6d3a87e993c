#pragma once
// The AV player application, the task of key 2030: plays transport-stream files while it is the
// instrument's current application. It opens the chosen file with the file reader to learn its services,
// hands play, pause and stop to the play-control partner through the analyzer, follows the decoder, and
// publishes service lists, stream information, play time and output availability through its binding.
//
// Values shared with the binding are read and written under the binding's lock only, and never while the
// file reader, the analyzer or the outputs are called.

#include <atomic>
#include <cstdint>
#include <memory>

#include "ApplicationTracker.h"
#include "CAnalyzer.h"
#include "CDBAVPlayer.h"
#include "CFSoftTask.h"
#include "CInterfaceSettingsIo.h"
#include "com/Guid.h"

class ITsrelo;

class CBroadcastPlayer : public CFSoftTask {
public:
    static constexpr long kTaskKey = 2030;
    static constexpr long kAvGeneratorKey = 10;
    static constexpr long kCurrentApplicationKey = 2099;
    static constexpr GUID kPlayControlPartner = com::guid("{AF09BA39-B5C0-40EB-ADEC-D5AB26D095A4}");

    CBroadcastPlayer();
    ~CBroadcastPlayer() override;

    void Initialize(long iParameter) override;
    void Uninitialize() override;
    void Activate() override;
    void Deactivate() override;
    void OnForeignNotification(TaNotificationData* pTaData, long iKey) override;
    void OnNotification(TaNotificationData* pTaData) override;
    void OnTimer() override;
    void OnExecuteEvent() override {}

    // Everything marked changed and applied; the error number (0: none).
    std::int32_t LoadAll();
    // Becoming current again: stopped, with everything marked for the next play.
    void Restart();
    // Losing the current place: stop and outputs off.
    void Stop();
    std::int32_t ApplySettings();
    void PollPlayState();
    // Keeps the service and stream lists and the selects in step with the analyzer's tree; -1 for the
    // service index: after a change of the tree.
    void UpdateServiceLists(std::int32_t iService, std::int32_t iVideo, std::int32_t iAudio, bool bRewrite);

    CDBAVPlayer& GetBinding() { return m_binding; }
    CInterfaceSettingsIo& GetInterfaces() { return m_interfaces; }
    CAnalyzer* GetAnalyzer() { return m_pAnalyzer.get(); }
    std::int32_t GetCurrentApplication() const { return m_iCurrentApplication; }
    std::uint32_t GetTickCount() const { return m_iTickCount; }

protected:
    // Notifications reach the task through the component's dispatch; this sink only looks at them.
    void DoExecute(long iClientCookie, TaNotificationData* pData) override;
    // The analyzer front end; tests hand in one whose ticks they drive.
    virtual std::unique_ptr<CAnalyzer> CreateAnalyzer() { return std::make_unique<CAnalyzer>(); }

private:
    struct Settings;

    bool IsCurrent() const { return m_iCurrentApplication == ApplicationTracker::kAvPlayer; }
    void TrackApplication(const CTaNotification& notification);
    void ConnectPartner();
    void WriteRequestedEdid(const CTaNotification& notification, CDBAVPlayer::Sink sink);
    void PublishEdid(CDBAVPlayer::Sink sink);
    std::int32_t OpenFile(Settings& s, bool& bPushPlayControl);
    void PushPlayControl(const Settings& s);
    void ResetPlayControl();
    // Output formats of the video and audio records into the outputs' configurations, with the binding's
    // lock held by the caller; 303546 when the complete video cannot be put out.
    std::int32_t DeriveOutputFormats(HdmiConfig& hdmi, AnalogConfig& analog);
    void UpdateDecodedFormat();

    std::atomic<bool> m_bInitialized{false};
    std::atomic<bool> m_bActive{false};
    std::atomic<bool> m_bLoaded{false};
    bool m_bSimulation = false;
    std::atomic<std::uint32_t> m_iTickCount{0};
    std::uint32_t m_iNextPollTick = 0;
    std::uint32_t m_iLastTreeCount = 0;
    std::uint32_t m_iLastInfoCount = 0;
    CSmartPtr<IBTDatabaseGroupNavigation> m_pPlayControl;
    CDBAVPlayer m_binding;
    ApplicationTracker m_tracker{ApplicationTracker::kAvPlayer};
    std::atomic<std::int32_t> m_iCurrentApplication{ApplicationTracker::kOtherApplication};
    ITsrelo* m_pITsrelo = nullptr;
    std::unique_ptr<CAnalyzer> m_pAnalyzer;
    CInterfaceSettingsIo m_interfaces;
};
