#pragma once
// The module object of a control library, and the switch into a library: while the program calls into a
// control (its creation, its members, its persistence, its drawing and its window's messages) the
// control's library is the resource module of the calling thread and its application name captions the
// message boxes shown; when the call returns, the caller's are back. A container handing a control's
// event to its own handlers switches back to its own state the same way.

#include <mutex>
#include <string>

#include "mfc/CString.h"
#include "win32/Module.h"
#include "win32/WinTypes.h"

// The framework's string id of an application's title.
constexpr UINT AFX_IDS_APP_TITLE = 0xE000;

// One static object per control library (theApp). It is started (InitInstance) before the first object
// of its library is made, and stopped (ExitInstance) by AfxOleTerm; it is started and stopped once.
class COleControlModule {
public:
    // A null name: string AFX_IDS_APP_TITLE of the library, else the library's file name without "lib"
    // and extension.
    explicit COleControlModule(LPCTSTR lpszAppName = nullptr);
    // The name is the library's string appNameId (else its file name, as above).
    explicit COleControlModule(UINT appNameId);
    virtual ~COleControlModule();
    COleControlModule(const COleControlModule&) = delete;
    COleControlModule& operator=(const COleControlModule&) = delete;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }

    HINSTANCE m_hInstance;
    // The name that captions the library's message boxes.
    const char* GetAppName();

    // The module object of a library; null when it has none.
    static COleControlModule* FromModule(HMODULE module);
    // Starts the library's module object once; FALSE when its InitInstance fails. TRUE for a library
    // without one.
    static BOOL StartModule(HMODULE module);
    // Stops every started module object (AfxOleTerm).
    static void ExitStartedModules();

private:
    std::string m_appName;
    UINT m_appNameId = AFX_IDS_APP_TITLE;
    std::once_flag m_nameOnce;
    bool m_started = false;
    bool m_exited = false;
    BOOL m_startResult = TRUE;
};

// What is current on a thread: the resource module and the name of boxes' captions (null: the
// application's).
struct AfxModuleState {
    HINSTANCE resource = nullptr;
    const char* appName = nullptr;

    static AfxModuleState current();
    // A library's state: the library itself as resource module, and the name of its module object (the
    // current name when it has none).
    static AfxModuleState ofModule(HMODULE module);
};

// Makes a state current while it lives and restores the previous one afterwards.
class AfxManageState {
public:
    explicit AfxManageState(const AfxModuleState& state);
    ~AfxManageState();
    AfxManageState(const AfxManageState&) = delete;
    AfxManageState& operator=(const AfxManageState&) = delete;

private:
    AfxModuleState m_previous;
};

// The state of the library that the calling code is compiled into; for exported entry points:
// AFX_MANAGE_STATE(AfxGetStaticModuleState()).
#define AfxGetStaticModuleState() AfxModuleState::ofModule(thisModule())
#define AFX_MANAGE_STATE(state) const AfxManageState _afxManageState(state)
