/*
 * Executes posted records one at a time on its own thread. PostCommand and the timer put records
 * into the thread's message queue; Run takes them out, drops repeats, calls OnCommand or OnTick
 * and frees each record. A record thus belongs to the queue once posted and to Run once taken.
 * Configure has to come before CreateTimer, which needs the worker's thread id.
 */
#include "CWorkerThread.h"

#include "RunReported.h"
#include "generator/BtError.h"

CWorkerThread::CWorkerThread()
    : CEventThread(kExitCode),
      m_hFirstEvent(CreateEvent(nullptr, TRUE, FALSE, nullptr)),
      m_hSecondEvent(CreateEvent(nullptr, TRUE, FALSE, nullptr)) {}

CWorkerThread::~CWorkerThread() {
    // The derived part is already gone here, so a subclass whose overrides use its own members has
    // to call Stop in its own destructor.
    Stop();
    CloseHandle(m_hSecondEvent);
    CloseHandle(m_hFirstEvent);
}

void CWorkerThread::Configure(LONG iValue, bool bFlag) {
    // Stored before the start, so the new thread already sees both values.
    m_iValue = iValue;
    m_bFlag = bFlag;
    StartThread();
    m_bRunning = true;
}

void CWorkerThread::CreateTimer(DWORD iInterval) {
    if (m_timer.IsThreadRunning()) return;
    m_timer.SetTarget(GetThreadId());
    m_timer.SetFirstDelay(iInterval);
    m_timer.SetPeriod(iInterval);
    m_timer.StartThread();
    m_timer.SignalStart(true);
    // Leaves the new timer paused; ticks begin with StartTimer.
    m_timer.SignalStop(true);
    const int priority = GetPriority();
    if (priority == THREAD_PRIORITY_BELOW_NORMAL) {
        m_timer.LowerPriority();
    } else if (priority == THREAD_PRIORITY_ABOVE_NORMAL) {
        m_timer.RaisePriority();
    }
}

void CWorkerThread::StartTimer() {
    if (m_timer.IsThreadRunning()) m_timer.SignalStart(true);
}

void CWorkerThread::StopTimer() {
    if (m_timer.IsThreadRunning()) m_timer.SignalStop(true);
}

void CWorkerThread::DestroyTimer() {
    m_timer.EndThread();
}

bool CWorkerThread::PostCommand(LONG a, LONG b, LONG c) {
    return PostRecord(NewWorkerCommand(kWorkerCommand, nullptr, a, b, c));
}

bool CWorkerThread::PostRecord(WorkerCommand* pRecord) {
    return PostWorkerCommand(GetThreadId(), pRecord);
}

void CWorkerThread::Stop() {
    // The timer ends first, so it posts no tick to a worker that is ending.
    m_timer.EndThread();
    if (IsThreadRunning()) {
        PostRecord(NewWorkerCommand(kWorkerQuit, nullptr, 0, 0, 0));
        EndThread();
    }
    m_bRunning = false;
    m_iValue = 0;
}

void CWorkerThread::OnTick() {}
void CWorkerThread::OnCommand(const WorkerCommand&) {}

DWORD CWorkerThread::Run() {
    MSG msg;
    PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);  // makes the thread's queue before anyone posts
    SetEvent(m_hStartedEvent);
    for (;;) {
        // Ends on WM_QUIT (0), on an error (-1) and on any message other than a worker command.
        if (GetMessage(&msg, nullptr, 0, 0) <= 0 || msg.message != WM_WORKER_COMMAND) break;
        auto* record = reinterpret_cast<WorkerCommand*>(msg.lParam);
        if (record == nullptr) continue;
        MSG next;
        // Only looks at the next message, so of equal neighbours the last one runs. Ticks all
        // carry a = 0, so two waiting ticks become one call and one count.
        if (PeekMessage(&next, nullptr, 0, 0, PM_NOREMOVE) && next.message == WM_WORKER_COMMAND) {
            const auto* following = reinterpret_cast<const WorkerCommand*>(next.lParam);
            if (following != nullptr && following->iType == record->iType && following->a == record->a)
                record->iType = kWorkerDropped;
        }
        bool bQuit = false;
        switch (record->iType) {
        case kWorkerQuit:
            // Records still queued are owned through lParam alone and would leak when the thread's
            // queue goes away.
            while (PeekMessage(&next, nullptr, WM_WORKER_COMMAND, WM_WORKER_COMMAND, PM_REMOVE))
                FreeWorkerCommand(reinterpret_cast<WorkerCommand*>(next.lParam));
            bQuit = true;
            break;
        case kWorkerTick:
            ++m_iTicks;
            RunReported("CWorkerThread", "OnTick", [this] { OnTick(); });
            break;
        case kWorkerCommand:
            RunReported("CWorkerThread", "OnCommand", [&] { OnCommand(*record); });
            break;
        default:
            break;
        }
        FreeWorkerCommand(record);
        if (bQuit) break;
    }
    return 0;
}
