#include "mfc/CWinThread.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <string>

#include "mfc/CException.h"

namespace {
thread_local CWinThread* t_current = nullptr;

std::mutex g_failureLock;
std::string g_lastFailure;

// What escaped a thread's procedure, as one line.
std::string describeCurrentException() {
    try {
        throw;
    } catch (CException* e) {
        char text[512] = {};
        const std::string message = e->GetErrorMessage(text, sizeof text) ? text : "an MFC exception";
        e->Delete();
        return message;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown exception";
    }
}

void recordFailure(DWORD threadId, const std::string& what) {
    const std::string line = "thread " + std::to_string(threadId) + " ended by an exception: " + what;
    std::fprintf(stderr, "%s\n", line.c_str());
    const std::lock_guard<std::mutex> hold(g_failureLock);
    g_lastFailure = line;
}
}  // namespace

CWinThread::CWinThread() = default;

CWinThread::CWinThread(AFX_THREADPROC proc, LPVOID param) : m_pfnThreadProc(proc), m_pThreadParams(param) {}

CWinThread::~CWinThread() {
    if (m_hThread)
        CloseHandle(m_hThread);
    if (t_current == this)
        t_current = nullptr;
}

BOOL CWinThread::CreateThread(DWORD createFlags, UINT stackSize, LPSECURITY_ATTRIBUTES attributes) {
    // Started suspended so that m_hThread and m_nThreadID are set before the thread can run and end.
    m_hThread = ::CreateThread(attributes, stackSize, &CWinThread::threadEntry, this, createFlags | CREATE_SUSPENDED,
                               &m_nThreadID);
    if (!m_hThread)
        return FALSE;
    if (!(createFlags & CREATE_SUSPENDED))
        ::ResumeThread(m_hThread);
    return TRUE;
}

DWORD CWinThread::ResumeThread() { return ::ResumeThread(m_hThread); }

int CWinThread::GetThreadPriority() { return ::GetThreadPriority(m_hThread); }

BOOL CWinThread::SetThreadPriority(int priority) { return ::SetThreadPriority(m_hThread, priority); }

DWORD WINAPI CWinThread::threadEntry(LPVOID self) {
    auto* thread = static_cast<CWinThread*>(self);
    t_current = thread;
    UINT exitCode = 0;
    // An exception must not leave the thread: it would end the whole process.
    try {
        if (thread->m_pfnThreadProc)
            exitCode = thread->m_pfnThreadProc(thread->m_pThreadParams);
        else if (thread->InitInstance())
            exitCode = static_cast<UINT>(thread->Run());
        else
            exitCode = static_cast<UINT>(thread->ExitInstance());
    } catch (...) {
        recordFailure(thread->m_nThreadID, describeCurrentException());
        exitCode = kThreadFailedExitCode;
    }
    t_current = nullptr;
    thread->Delete();
    return exitCode;
}

BOOL CWinThread::InitInstance() { return FALSE; }

int CWinThread::ExitInstance() { return static_cast<int>(m_msgCur.wParam); }

int CWinThread::Run() {
    LONG idleCount = 0;
    for (;;) {
        while (!PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idleCount++)) {
        }
        do {
            if (!PumpMessage())
                return ExitInstance();
            idleCount = 0;
        } while (PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::PumpMessage() {
    if (!GetMessage(&m_msgCur, nullptr, 0, 0))
        return FALSE;
    if (!PreTranslateMessage(&m_msgCur)) {
        TranslateMessage(&m_msgCur);
        DispatchMessage(&m_msgCur);
    }
    return TRUE;
}

BOOL CWinThread::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWinThread::OnIdle(LONG) { return FALSE; }

void CWinThread::Delete() {
    if (m_bAutoDelete)
        delete this;
}

CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param, int priority, UINT stackSize, DWORD createFlags,
                           LPSECURITY_ATTRIBUTES attributes) {
    auto* thread = new CWinThread(proc, param);
    if (!thread->CreateThread(createFlags | CREATE_SUSPENDED, stackSize, attributes)) {
        delete thread;
        return nullptr;
    }
    thread->SetThreadPriority(priority);
    if (!(createFlags & CREATE_SUSPENDED))
        thread->ResumeThread();
    return thread;
}

CWinThread* AfxGetThread() { return t_current; }

void AfxSetCurrentThread(CWinThread* thread) { t_current = thread; }

std::string AfxLastThreadFailure() {
    const std::lock_guard<std::mutex> hold(g_failureLock);
    return g_lastFailure;
}
