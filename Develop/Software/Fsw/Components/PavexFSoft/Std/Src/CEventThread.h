#pragma once
// A thread of the hardware-access classes with its set of events: quit, start and stop requests
// (auto-reset) and the started, start-acknowledge and stop-acknowledge events (manual reset). The
// derived class gives the thread's body (Run) and the exit code it is reported with when it does not end.
//
// A thread is never killed: one that has not ended 20000 ms after the quit request is reported with
// RepairError and then waited for. A derived class ends its thread in its own destructor, while the body
// it gives still exists.

#include <atomic>
#include <mutex>

#include "win32/Sync.h"
#include "win32/Threads.h"

class CEventThread {
public:
    static constexpr DWORD kEndTimeout = 20000;
    static constexpr DWORD kMinimumInterval = 10;
    static constexpr DWORD kDefaultInterval = 1000;
    static constexpr int kNoThreadPriority = 0x7FFFFFFF;

    explicit CEventThread(DWORD iExitCode);
    virtual ~CEventThread();
    CEventThread(const CEventThread&) = delete;
    CEventThread& operator=(const CEventThread&) = delete;

    // If no thread runs: resets the started event, starts the thread and waits until it has started.
    void StartThread();
    // If a thread runs: forgets it, signals the quit event and waits for its end.
    void EndThread();
    // Signal the start (stop) request; with bWait, the matching acknowledgement is reset first and waited
    // for until it comes or the thread ends. True when acknowledged (always true without bWait).
    bool SignalStart(bool bWait);
    bool SignalStop(bool bWait);

    // Values below 10 ms become 10 ms.
    void SetFirstDelay(DWORD milliseconds);
    void SetPeriod(DWORD milliseconds);
    DWORD GetFirstDelay() const { return m_iFirstDelay; }
    DWORD GetPeriod() const { return m_iPeriod; }

    // The thread's priority, 0x7FFFFFFF while no thread runs.
    int GetPriority();
    // THREAD_PRIORITY_ABOVE_NORMAL (BELOW_NORMAL) unless the thread has it already; nothing without a thread.
    void RaisePriority();
    void LowerPriority();

    DWORD GetThreadId() const { return m_iThreadId; }
    bool IsThreadRunning() const { return m_iThreadId != 0; }
    DWORD GetExitCode() const { return m_iExitCode; }

protected:
    virtual DWORD Run() = 0;

    HANDLE m_hQuitEvent;
    HANDLE m_hStartEvent;
    HANDLE m_hStopEvent;
    HANDLE m_hStartedEvent;
    HANDLE m_hStartAckEvent;
    HANDLE m_hStopAckEvent;

private:
    static DWORD threadStart(LPVOID pParameter);
    bool signalAndWait(HANDLE hRequest, HANDLE hAcknowledge, bool bWait);
    HANDLE threadHandle();
    void setPriority(int priority);

    std::mutex m_lock;  // guards the handle
    HANDLE m_hThread = nullptr;
    std::atomic<DWORD> m_iThreadId{0};
    const DWORD m_iExitCode;
    std::atomic<DWORD> m_iPeriod{kDefaultInterval};
    std::atomic<DWORD> m_iFirstDelay{kDefaultInterval};
};
