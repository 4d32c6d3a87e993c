#include "CEventThread.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "generator/BtError.h"

CEventThread::CEventThread(DWORD iExitCode)
    : m_hQuitEvent(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      m_hStartEvent(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      m_hStopEvent(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      m_hStartedEvent(CreateEvent(nullptr, TRUE, FALSE, nullptr)),
      m_hStartAckEvent(CreateEvent(nullptr, TRUE, FALSE, nullptr)),
      m_hStopAckEvent(CreateEvent(nullptr, TRUE, FALSE, nullptr)),
      m_iExitCode(iExitCode) {}

CEventThread::~CEventThread() {
    EndThread();
    for (HANDLE event : {m_hQuitEvent, m_hStartEvent, m_hStopEvent, m_hStartedEvent, m_hStartAckEvent, m_hStopAckEvent})
        CloseHandle(event);
}

DWORD CEventThread::threadStart(LPVOID pParameter) {
    return static_cast<CEventThread*>(pParameter)->Run();
}

void CEventThread::StartThread() {
    {
        std::lock_guard lock(m_lock);
        if (m_hThread != nullptr) return;
        ResetEvent(m_hStartedEvent);
        DWORD id = 0;
        m_hThread = CreateThread(nullptr, 0, &CEventThread::threadStart, this, 0, &id);
        if (m_hThread == nullptr) {
            RepairError("m_hThread == NULL", "CEventThread", __DATE__, __LINE__, true, "the thread did not start",
                        E_FAIL);
            return;
        }
        m_iThreadId = id;
    }
    WaitForSingleObject(m_hStartedEvent, INFINITE);
}

void CEventThread::EndThread() {
    HANDLE thread = nullptr;
    {
        std::lock_guard lock(m_lock);
        thread = std::exchange(m_hThread, nullptr);
        m_iThreadId = 0;
    }
    if (thread == nullptr) return;
    SetEvent(m_hQuitEvent);
    if (WaitForSingleObject(thread, kEndTimeout) != WAIT_OBJECT_0) {
        char text[64];
        std::snprintf(text, sizeof text, "not ended after the quit request, exit code 0x%X", m_iExitCode);
        RepairError("thread still running", "CEventThread", __DATE__, __LINE__, true, text, E_FAIL);
        WaitForSingleObject(thread, INFINITE);
    }
    CloseHandle(thread);
}

HANDLE CEventThread::threadHandle() {
    std::lock_guard lock(m_lock);
    return m_hThread;
}

bool CEventThread::signalAndWait(HANDLE hRequest, HANDLE hAcknowledge, bool bWait) {
    if (bWait) ResetEvent(hAcknowledge);
    SetEvent(hRequest);
    if (!bWait) return true;
    const HANDLE thread = threadHandle();
    if (thread == nullptr) return false;
    // The thread acknowledges at once unless it has ended; its end stops the wait as well.
    const HANDLE handles[] = {hAcknowledge, thread};
    return WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0;
}

bool CEventThread::SignalStart(bool bWait) {
    return signalAndWait(m_hStartEvent, m_hStartAckEvent, bWait);
}

bool CEventThread::SignalStop(bool bWait) {
    return signalAndWait(m_hStopEvent, m_hStopAckEvent, bWait);
}

void CEventThread::SetFirstDelay(DWORD milliseconds) {
    m_iFirstDelay = std::max(milliseconds, kMinimumInterval);
}

void CEventThread::SetPeriod(DWORD milliseconds) {
    m_iPeriod = std::max(milliseconds, kMinimumInterval);
}

int CEventThread::GetPriority() {
    std::lock_guard lock(m_lock);
    return m_hThread != nullptr ? GetThreadPriority(m_hThread) : kNoThreadPriority;
}

void CEventThread::setPriority(int priority) {
    std::lock_guard lock(m_lock);
    if (m_hThread != nullptr && GetThreadPriority(m_hThread) != priority) SetThreadPriority(m_hThread, priority);
}

void CEventThread::RaisePriority() {
    setPriority(THREAD_PRIORITY_ABOVE_NORMAL);
}

void CEventThread::LowerPriority() {
    setPriority(THREAD_PRIORITY_BELOW_NORMAL);
}
