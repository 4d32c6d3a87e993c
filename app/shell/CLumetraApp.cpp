/*
 * Routes the application's menu commands to their handlers and gives other code its way to the
 * running application, main frame, active document and resource texts. The lookups build on each
 * other: the document is found through the frame, and the frame through the main window, each
 * giving null when a step fails. Text loading switches the process's resource module for the
 * length of one load.
 */
#include "CLumetraApp.h"

#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "CMyDocManager.h"
#include "CSplashWnd.h"
#include "CStartingOptionDlg.h"
#include "ShellStrings.h"
#include "com/ui/COleObjectFactory.h"
#include "mfc/CMDIChildWnd.h"
#include "mfc/ResourceHandle.h"
#include "win32/Handles.h"

IMPLEMENT_DYNAMIC(CLumetraApp, CWinApp)

BEGIN_MESSAGE_MAP(CLumetraApp, CWinApp)
    ON_COMMAND(ShellCommands::kFileNew, OnFileNewDocument)
    ON_COMMAND(ShellCommands::kFileOpen, OnFileOpenDocuments)
    ON_COMMAND(ShellCommands::kConnect, OnConnect)
    ON_COMMAND(ShellCommands::kDisconnect, OnDisconnect)
    ON_COMMAND(CSplashWnd::kAboutCommand, OnAppAbout)
    ON_COMMAND(CStartingOptionDlg::kCommand, OnStartingOption)
    ON_COMMAND(CLumetraApp::kWelcomeCommand, OnWelcome)
    ON_COMMAND(CLumetraApp::kStatusWindowCommand, OnStatusWindow)
    ON_COMMAND(CLumetraApp::kOptionsCommand, OnOptions)
    ON_UPDATE_COMMAND_UI(CLumetraApp::kConnectCommand, OnUpdateConnectMenu)
    ON_UPDATE_COMMAND_UI(CLumetraApp::kDisconnectCommand, OnUpdateConnectMenu)
END_MESSAGE_MAP()

CLumetraApp::CLumetraApp(LPCTSTR appName) : CWinApp(appName) {}

// The data folder's lock is given up with the application object (its member), which is the end of the
// process; tests that make several application objects rely on it.
CLumetraApp::~CLumetraApp() = default;

// The manager has to exist before the base call, since MFC's own AddDocTemplate creates a plain
// CDocManager when it finds none.
void CLumetraApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (m_pDocManager == nullptr) m_pDocManager = new CMyDocManager;
    CWinApp::AddDocTemplate(pTemplate);
}

// The cast gives null both without a main window and for one of another class.
CMainFrame* CLumetraApp::GetMainFrame() const { return dynamic_cast<CMainFrame*>(m_pMainWnd); }

CLumetraDoc* CLumetraApp::GetActiveDocument() const {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? frame->GetActiveLumetraDoc() : nullptr;
}

CLumetraApp* GetLumetraApp() { return dynamic_cast<CLumetraApp*>(AfxGetApp()); }

HINSTANCE GetAppResourceHandle() {
    const CLumetraApp* app = GetLumetraApp();
    return app != nullptr && app->m_hResourceLibrary != nullptr ? app->m_hResourceLibrary : AfxGetResourceHandle();
}

CString LoadAppString(UINT id) {
    CString text;
    const CLumetraApp* app = GetLumetraApp();
    if (app == nullptr || app->m_hResourceLibrary == nullptr) {
        text.LoadString(id);
        return text;
    }
    // CString::LoadString searches the current resource module, so the library is made current for
    // this load only. Without the restore, later resource lookups elsewhere would go to the
    // library.
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(app->m_hResourceLibrary);
    text.LoadString(id);
    AfxSetResourceHandle(previous);
    return text;
}
