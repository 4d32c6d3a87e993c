#pragma once
// The AV generator application, the task of key 10: plays an AV file's frames and audio (or generated
// tones) from the board's AV RAM while it is the instrument's current application. It follows its
// parameters through the binding, turns their changes into play commands and settings for the hardware
// access, and publishes status, progress, current frame, EDIDs and output availability on its timer.
//
// Values shared with the binding are read and written under the binding's lock only, and never while
// the AV-file reader, the board or the hardware object is called.

#include <atomic>
#include <cstdint>

#include "ApplicationTracker.h"
#include "CAVGeneratorIo.h"
#include "CDBAVGenerator.h"
#include "CFSoftTask.h"

class IAvrelo;

class CAVGenerator : public CFSoftTask {
public:
    static constexpr long kTaskKey = 10;
    static constexpr long kAvPlayerKey = 2030;
    static constexpr long kCurrentApplicationKey = 2099;

    CAVGenerator();
    ~CAVGenerator() override;

    void Initialize(long iParameter) override;
    void Uninitialize() override;
    void Activate() override;
    void Deactivate() override;
    void OnForeignNotification(TaNotificationData* pTaData, long iKey) override;
    void OnNotification(TaNotificationData* pTaData) override;
    void OnTimer() override;
    void OnExecuteEvent() override {}

    // Marks everything changed and applies it; the error code (0: none).
    std::int32_t ApplyAll();
    // Becoming current: a clean stop with everything marked for the next play.
    void Restart();
    // Losing the current place: stop and outputs off.
    void StopPlay();
    std::int32_t ApplyChanges();

    CDBAVGenerator& GetBinding() { return m_binding; }
    CAVGeneratorIo& GetHardware() { return m_hardware; }
    std::int32_t GetCurrentApplication() const { return m_iCurrentApplication; }
    std::uint32_t GetTickCount() const { return m_iTickCount; }

protected:
    // Notifications reach the task through the component's dispatch; this sink only looks at them.
    void DoExecute(long iClientCookie, TaNotificationData* pData) override;

private:
    struct Snapshot;

    bool IsCurrent() const { return m_iCurrentApplication == ApplicationTracker::kAvGenerator; }
    void TrackApplication(const CTaNotification& notification);
    void WriteRequestedEdid(const CTaNotification& notification, bool bHdmi);
    std::int32_t LoadFile(Snapshot& s, std::int32_t& iStatus);
    void PublishEdid(bool bHdmi);

    std::atomic<bool> m_bInitialized{false};
    std::atomic<bool> m_bActive{false};
    std::atomic<bool> m_bApplicationReady{false};
    bool m_bSimulation = false;
    std::atomic<std::uint32_t> m_iTickCount{0};
    CDBAVGenerator m_binding;
    IAvrelo* m_pIAvrelo = nullptr;
    ApplicationTracker m_tracker{ApplicationTracker::kAvGenerator};
    std::atomic<std::int32_t> m_iCurrentApplication{ApplicationTracker::kOtherApplication};
    CAVGeneratorIo m_hardware;
};
