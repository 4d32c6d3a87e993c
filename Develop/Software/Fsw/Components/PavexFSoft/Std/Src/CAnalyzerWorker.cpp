/*
 * Runs the analyzer's message loop and the timer that feeds it. Other threads and the timer post
 * heap blocks; the loop takes each one, hands it to CAnalyzer::Serve and deletes it. The timer is
 * started and stopped from the worker thread, so its running flag needs no lock.
 */
#include "CAnalyzerWorker.h"

#include "CAnalyzer.h"
#include "com/ComRuntime.h"

namespace {

void freeBlock(UINT, WPARAM, LPARAM lParam) {
    delete reinterpret_cast<AnalyzerMessage*>(lParam);
}

// After a successful post the block belongs to the receiving loop; after a failed one it is
// deleted here.
bool postTo(DWORD threadId, std::int32_t kind, std::int32_t argument) {
    if (threadId == 0) return false;
    auto* block = new AnalyzerMessage{kind, argument};
    if (!PostThreadMessageOwned(threadId, CAnalyzerWorker::kMessage, 0, reinterpret_cast<LPARAM>(block), freeBlock)) {
        delete block;
        return false;
    }
    return true;
}

}  // namespace

CAnalyzerWorker::CAnalyzerWorker(CAnalyzer& owner) : CEventThread(kExitCode), m_owner(owner) {}

// The timer ends first because it posts to the worker thread.
CAnalyzerWorker::~CAnalyzerWorker() {
    m_timer.EndThread();
    EndThread();
}

void CAnalyzerWorker::Configure(std::int32_t parameter, bool simulation) {
    m_iParameter = parameter;
    m_bSimulation = simulation;
}

bool CAnalyzerWorker::PostBlock(std::int32_t kind, std::int32_t argument) {
    return postTo(GetThreadId(), kind, argument);
}

void CAnalyzerWorker::CTimer::OnTick() {
    postTo(GetTarget(), kAnalyzerTick, 0);
}

// The target must be set before the timer thread starts, since its ticks are posted there. After
// StopTimer the thread still exists and is only signalled again.
void CAnalyzerWorker::StartTimer() {
    if (m_bTimerRunning) return;
    if (!m_timer.IsThreadRunning()) {
        m_timer.SetTarget(GetThreadId());
        m_timer.SetFirstDelay(kDefaultInterval);
        m_timer.SetPeriod(kDefaultInterval);
        m_timer.StartThread();
    }
    m_timer.SignalStart(true);
    m_bTimerRunning = true;
}

void CAnalyzerWorker::StopTimer() {
    if (!m_bTimerRunning) return;
    m_timer.SignalStop(true);
    m_bTimerRunning = false;
}

void CAnalyzerWorker::EndTimer() {
    m_timer.EndThread();
    m_bTimerRunning = false;
}

void CAnalyzerWorker::CountTick() {
    if (m_iTicks < 0xFFFFFFFFu - 1) ++m_iTicks;
}

DWORD CAnalyzerWorker::Run() {
    CoInitializeEx(nullptr, 0);
    MSG msg;
    PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);  // makes the thread's queue before anyone posts
    SetEvent(m_hStartedEvent);
    for (;;) {
        if (GetMessage(&msg, nullptr, 0, 0) <= 0) break;
        AnalyzerMessage timerTick{kAnalyzerTick, 0};
        AnalyzerMessage* block = nullptr;
        bool owned = false;
        if (msg.message == WM_TIMER) {
            block = &timerTick;
        } else if (msg.message == kMessage && msg.lParam != 0) {
            block = reinterpret_cast<AnalyzerMessage*>(msg.lParam);
            owned = true;
        } else {
            // Any other message ends the loop, as do WM_QUIT and an error from GetMessage.
            break;
        }
        MSG next;
        // Only the very next message counts. Apply, Apply, Tick serves the second Apply; Apply,
        // Tick, Apply serves both.
        if (PeekMessage(&next, nullptr, 0, 0, PM_NOREMOVE) && next.message == kMessage && next.lParam != 0 &&
            reinterpret_cast<const AnalyzerMessage*>(next.lParam)->kind == block->kind)
            block->kind = kAnalyzerDropped;
        const bool bQuit = block->kind == kAnalyzerQuit;
        if (!bQuit) m_owner.Serve(block->kind, block->argument);
        if (owned) delete block;
        if (bQuit) {
            EndTimer();  // no tick may follow the drain
            // Blocks still queued are deleted unserved, or they would leak.
            while (PeekMessage(&next, nullptr, kMessage, kMessage, PM_REMOVE))
                delete reinterpret_cast<AnalyzerMessage*>(next.lParam);
            break;
        }
    }
    EndTimer();
    CoUninitialize();
    return 0;
}
