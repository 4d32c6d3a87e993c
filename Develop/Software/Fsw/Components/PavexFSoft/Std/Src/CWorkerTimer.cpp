/*
 * Waits on its quit, start and stop events and uses the wait's time limit as the clock.
 * CWorkerThread sets target, delay and period before starting it.
 */
#include "CWorkerTimer.h"

#include "WorkerCommand.h"

CWorkerTimer::CWorkerTimer() : CEventThread(kExitCode) {}

CWorkerTimer::~CWorkerTimer() {
    EndThread();
}

void CWorkerTimer::OnTick() {
    const DWORD target = m_iTargetThreadId;
    if (target != 0) PostWorkerCommand(target, NewWorkerCommand(kWorkerTick, nullptr, 0, 0, 0));
}

DWORD CWorkerTimer::Run() {
    SetEvent(m_hStartedEvent);
    DWORD limit = INFINITE;
    bool bTicking = false;
    // When several events are signalled the lowest index wins, so quit takes precedence over start
    // and stop.
    const HANDLE events[] = {m_hQuitEvent, m_hStartEvent, m_hStopEvent};
    for (;;) {
        const DWORD result = WaitForMultipleObjects(3, events, FALSE, limit);
        if (result == WAIT_OBJECT_0) break;
        if (result == WAIT_OBJECT_0 + 1) {
            limit = GetFirstDelay();
            bTicking = true;
            SetEvent(m_hStartAckEvent);
        } else if (result == WAIT_OBJECT_0 + 2) {
            limit = INFINITE;
            bTicking = false;
            SetEvent(m_hStopAckEvent);
        } else if (result == WAIT_TIMEOUT && bTicking) {
            OnTick();
            // The period counts from the end of OnTick.
            limit = GetPeriod();
        }
    }
    return 0;
}
