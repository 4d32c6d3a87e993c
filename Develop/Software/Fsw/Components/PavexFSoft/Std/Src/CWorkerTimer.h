#pragma once
// The timer thread of a worker: paused (waiting without limit) until a start request, then ticking after
// the first delay and every period until a stop request; each tick posts a tick record to the target
// thread. Start and stop requests are acknowledged on their manual-reset events.

#include <atomic>

#include "CEventThread.h"

class CWorkerTimer : public CEventThread {
public:
    static constexpr DWORD kExitCode = 0xD10010;

    CWorkerTimer();
    ~CWorkerTimer() override;

    void SetTarget(DWORD threadId) { m_iTargetThreadId = threadId; }
    DWORD GetTarget() const { return m_iTargetThreadId; }

    // Posts a tick record to the target thread, when a target is set.
    virtual void OnTick();

protected:
    DWORD Run() override;

private:
    std::atomic<DWORD> m_iTargetThreadId{0};
};
