#pragma once
// The analyzer's worker thread and its poll timer. The thread serves thread messages WM_USER + 54 whose
// parameter is a heap block {kind, argument}; a message followed at once by one of the same kind is dropped,
// so bursts collapse to the last one.

#include <atomic>
#include <cstdint>

#include "CEventThread.h"
#include "CWorkerTimer.h"
#include "win32/Messages.h"

class CAnalyzer;

struct AnalyzerMessage {
    std::int32_t kind;
    std::int32_t argument;
};

enum AnalyzerMessageKind : std::int32_t {
    kAnalyzerDropped = 0,
    kAnalyzerQuit = 1,
    kAnalyzerStart = 2,
    kAnalyzerStopTimer = 3,
    kAnalyzerTick = 4,
    kAnalyzerApply = 5,
    kAnalyzerPlayControl = 6,
};

class CAnalyzerWorker : public CEventThread {
public:
    static constexpr DWORD kExitCode = 0xD10001;
    static constexpr UINT kMessage = WM_USER + 54;

    explicit CAnalyzerWorker(CAnalyzer& owner);
    ~CAnalyzerWorker() override;

    void Configure(std::int32_t parameter, bool simulation);
    std::int32_t Parameter() const { return m_iParameter; }
    bool Simulation() const { return m_bSimulation; }

    bool IsStarted() const { return m_bStarted; }
    void SetStarted(bool started) { m_bStarted = started; }

    // Posts a block to the thread; false (block freed) when there is no thread or the post fails.
    bool PostBlock(std::int32_t kind, std::int32_t argument);

    // On the worker thread.
    void StartTimer();
    void StopTimer();
    void EndTimer();

    std::uint32_t TickCount() const { return m_iTicks; }
    void ClearTicks() { m_iTicks = 0; }
    // Saturating below 0xFFFFFFFF.
    void CountTick();

protected:
    DWORD Run() override;

private:
    class CTimer : public CWorkerTimer {
    public:
        void OnTick() override;
    };

    CAnalyzer& m_owner;
    CTimer m_timer;
    std::atomic<std::int32_t> m_iParameter{0};
    std::atomic<bool> m_bSimulation{false};
    std::atomic<bool> m_bStarted{false};
    bool m_bTimerRunning = false;
    std::atomic<std::uint32_t> m_iTicks{0};
};
