#pragma once
// CWinThread and AfxBeginThread. A worker thread runs its AFX_THREADPROC; a thread object without one is a
// user-interface thread: InitInstance, then the message loop of Run, then ExitInstance. A derived class
// (the application object) overrides the virtual steps.

#include <string>

#include "win32/Messages.h"
#include "win32/Threads.h"

class CWnd;

using AFX_THREADPROC = UINT (*)(LPVOID);

class CWinThread {
public:
    CWinThread();
    CWinThread(AFX_THREADPROC proc, LPVOID param);
    virtual ~CWinThread();
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // Starts the thread; with CREATE_SUSPENDED it waits for ResumeThread.
    BOOL CreateThread(DWORD createFlags = 0, UINT stackSize = 0, LPSECURITY_ATTRIBUTES attributes = nullptr);
    DWORD ResumeThread();
    int GetThreadPriority();
    BOOL SetThreadPriority(int priority);
    operator HANDLE() const { return m_hThread; }

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop: pumps until WM_QUIT, calling OnIdle while the queue is empty; returns ExitInstance().
    virtual int Run();
    // One message: FALSE on WM_QUIT.
    virtual BOOL PumpMessage();
    virtual BOOL PreTranslateMessage(MSG* msg);
    // TRUE asks for more idle time.
    virtual BOOL OnIdle(LONG count);
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }
    // Called when the thread has ended; deletes the object when m_bAutoDelete is set.
    virtual void Delete();

    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    // Set by default: the object deletes itself, and closes its handle, when its thread ends. Create
    // suspended and clear it to wait on m_hThread.
    BOOL m_bAutoDelete = TRUE;
    CWnd* m_pMainWnd = nullptr;
    AFX_THREADPROC m_pfnThreadProc = nullptr;
    LPVOID m_pThreadParams = nullptr;
    MSG m_msgCur;

private:
    static DWORD WINAPI threadEntry(LPVOID self);
};

// Starts proc(param) on a new worker thread at the given priority; null when the thread cannot start.
CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param, int priority = THREAD_PRIORITY_NORMAL,
                           UINT stackSize = 0, DWORD createFlags = 0, LPSECURITY_ATTRIBUTES attributes = nullptr);
// The thread object running the calling thread; null on a thread no CWinThread started unless one was
// made current.
CWinThread* AfxGetThread();
// The exit code of a thread whose procedure, InitInstance, Run or ExitInstance let an exception escape;
// the thread ends normally with it, and the exception's text is written to standard error and kept for
// AfxLastThreadFailure.
constexpr UINT kThreadFailedExitCode = 0xFFFFFFFFu;
// The last such text ("thread <id> ended by an exception: <message>"); empty when none has failed.
std::string AfxLastThreadFailure();
// Makes thread the calling thread's object (the application object does this on the main thread).
void AfxSetCurrentThread(CWinThread* thread);
