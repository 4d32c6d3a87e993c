// The application's start (InitInstance) and end (ExitInstance).

#include <string>
#include <string_view>
#include <system_error>

#include "CChildFrame.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CMeasComment.h"
#include "CMainFrame.h"
#include "CSplashWnd.h"
#include "CMyDocTemplate.h"
#include "Devolux.h"
#include "DocumentSound.h"
#include "NameCommentEditor.h"
#include "PropertyStatusSource.h"
#include "ShellStrings.h"
#include "VersionValue.h"
#include "com/ui/COleControlSite.h"
#include "com/ui/COleObjectFactory.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/ResourceHandle.h"
#include "win32/Handles.h"
#include "win32/Clock.h"
#include "win32/DataFolderLock.h"
#include "win32/FileOperations.h"
#include "win32/LastError.h"
#include "win32/Module.h"
#include "win32/PlaySound.h"
#include "win32/Sync.h"
#include "win32/WinError.h"
#include "ProfileEntries.h"

namespace {

constexpr const char* kResourceLibrary = "ZeltLumetra.dll";
constexpr const char* kRegistryKey = "Lumetra";
// Named after the single-instance object of the original program.
constexpr const char* kLockFileName = "LumetraApplication.lock";
constexpr const char* kProductVersion = "ProductVersion";
constexpr const char* kOptionAddHeader = "OptionAddHeaderCK";
constexpr const char* kAutoSave = "OptionAutoSaveCK";
constexpr const char* kAutoSaveMinutes = "OptionAutoSaveTime";
constexpr UINT kDocumentTemplate = 10000;
// The window style that lets files be dropped on a window (Windows' WS_EX_ACCEPTFILES).
constexpr DWORD kAcceptFiles = 0x00000010;
// How long the splash window stays once the main window is up.
constexpr DWORD kSplashMilliseconds = 1000;
constexpr int kRecentFiles = 5;
// The document class that the template server connects to the template.
constexpr CLSID kDocumentClassId = {0x7C9D718B, 0xF6E5, 0x4959, {0x9F, 0x63, 0x39, 0xB8, 0xCC, 0x46, 0xD2, 0x8A}};

// What the command line asks for, with the switches of an OLE server.
struct CommandLine {
    bool automation = false;
    bool embedding = false;
    CString fileName;
};

// A "/" starts a switch only before a switch's name: here it also starts every absolute path.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (const std::string& argument : arguments) {
        const bool marked = !argument.empty() && (argument[0] == '/' || argument[0] == '-');
        const CString name(marked ? argument.substr(1) : argument);
        if (marked && name.CompareNoCase("Automation") == 0) {
            line.automation = true;
        } else if (marked && name.CompareNoCase("Embedding") == 0) {
            line.embedding = true;
        } else if (argument[0] != '-' && !argument.empty() && line.fileName.IsEmpty()) {
            line.fileName = argument.c_str();
        }
    }
    return line;
}

}  // namespace

BOOL CLumetraApp::InitInstance() {
    m_pDevolux = nullptr;

    m_hResourceLibrary = LoadLibrary(kResourceLibrary);
    // Without the library no text can be shown: the program ends silently.
    if (m_hResourceLibrary == nullptr) return FALSE;
    AfxSetResourceHandle(m_hResourceLibrary);

    // One program at a time writes a data folder (its profile, its saved copies); a folder whose lock
    // cannot be taken at all is not written either.
    const std::string home = lumetraHome();
    switch (m_singleInstance.Take(home, kLockFileName)) {
    case DataFolderLock::Result::Taken:
        break;
    case DataFolderLock::Result::HeldElsewhere:
        AfxMessageBox(ShellStrings::kAlreadyRunning);
        return FALSE;
    case DataFolderLock::Result::Failed: {
        CString text;
        AfxFormatString2(text, ShellStrings::kDataFolderUnusable, home.c_str(),
                         std::generic_category().message(m_singleInstance.GetError()).c_str());
        AfxMessageBox(text, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    }

    m_strProgramFolder = programFolder().c_str();
    ReadProductVersion();
    m_nOpenDocuments = 0;

    SetRegistryKey(kRegistryKey);
    m_bSideways = GetProfileInt(kSection, kViewSideways, 0) == 1;
    WriteProfileInt(kSection, kViewSideways, m_bSideways ? 1 : 0);

    m_bDemoMode = true;
    m_pDevolux = Devolux::getInstrumentControl();
    // Judged measurements sound through the system's player; new data are named in the name dialog.
    SetDocumentSoundPlayer([](const CString& file) { PlaySound(file, nullptr, SND_FILENAME | SND_ASYNC); });
    SetNameCommentEditor(MeasCommentEditor());
    // The property columns show the instrument control's texts of the coded values.
    SetPropertyStatusSource([](int id, int value, CString& text) {
        CLumetraApp* app = GetLumetraApp();
        if (app == nullptr || app->m_pDevolux == nullptr) return false;
        app->m_pDevolux->getPropertyStatusString(id, value, text);
        return true;
    });

    CWinApp::InitInstance();
    if (!AfxOleInit()) {
        AfxMessageBox(ShellStrings::kOleFailed);
        return FALSE;
    }
    AfxEnableControlContainer();
    LoadStdProfileSettings(kRecentFiles);

    m_pDocTemplate = new CMyDocTemplate(kDocumentTemplate, RUNTIME_CLASS(CLumetraDoc), RUNTIME_CLASS(CChildFrame),
                                        RUNTIME_CLASS(CLumetraView));
    AddDocTemplate(m_pDocTemplate);
    m_pTemplateServer = std::make_unique<COleTemplateServer>();
    // One running application serves every document made through OLE.
    m_pTemplateServer->ConnectTemplate(kDocumentClassId, m_pDocTemplate, FALSE);
    COleObjectFactory::RegisterAll();

    const CommandLine commandLine = parseCommandLine(m_arguments);
    // The frame's creation shows the splash window; a program driven by a client shows no window.
    CSplashWnd::EnableSplashScreen(!commandLine.automation && !commandLine.embedding);
    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(ShellStrings::kMainFrame, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        delete frame;
        return FALSE;
    }
    m_pMainWnd = frame;

    if (commandLine.automation || commandLine.embedding) {
        // The client drives the program from here. It still needs the capacity and the instrument mode
        // that a normal start sets further on.
        m_bAutomated = true;
        PrepareInstrumentState();
        return TRUE;
    }

    // Files dropped on the main window open as documents. No desktop file type and no class is written
    // to the registry: the automation class lives in the program's own class registry only, and nothing
    // marks it as safe for scripting.
    frame->ModifyStyleEx(0, kAcceptFiles);
    if (!commandLine.fileName.IsEmpty() && OpenDocumentFile(commandLine.fileName) == nullptr) {
        // The program ends here; nothing of its windows may outlive the application object.
        CSplashWnd::HideSplashScreen();
        frame->DestroyWindow();
        m_pMainWnd = nullptr;
        return FALSE;
    }

    PrepareInstrumentState();
    frame->ShowWindow(SW_SHOWNORMAL);
    frame->UpdateWindow();
    frame->UpdateStatusWindow(m_pDevolux, CString(), m_bDemoMode, false);
    if (CSplashWnd::GetSplashWnd() != nullptr) {
        Sleep(kSplashMilliseconds);
        CSplashWnd::HideSplashScreen();
    }
    if (GetProfileInt(kSection, kWelcomeStartFlag, 0) == 0) OnWelcome();
    if (!m_bDemoMode && GetProfileInt(kSection, kAutoConnect, 0) == 1) OnConnect();
    frame->UpdateStatusWindow(m_pDevolux, CString(), m_bDemoMode, false);
    frame->RefreshStatusBar();
    if (GetProfileInt(kSection, kAutoSave, 0) == 1)
        frame->StartAutoSaveTimer(static_cast<int>(GetProfileInt(kSection, kAutoSaveMinutes, 1)));
    if (GetProfileInt(kSection, kOptionAddHeader, 1) == 1) WriteProfileInt(kSection, kOptionAddHeader, 1);
    return TRUE;
}

void CLumetraApp::ReadProductVersion() {
    char path[MAX_PATH] = "";
    GetModuleFileName(nullptr, path, sizeof path);
    std::string_view name(path);
    name = name.substr(name.find_last_of("/\\") + 1);
    const CString fileName = CString(std::string(name)) + ".exe";
    CString text;
    switch (ReadVersionValue(fileName, kProductVersion, text)) {
    case VersionValueResult::Found: m_strProductVersion = text; break;
    case VersionValueResult::Missing: m_strProductVersion = LoadAppString(ShellStrings::kVersionMissing); break;
    case VersionValueResult::Unreadable: m_strProductVersion.Empty(); break;
    }
}

void CLumetraApp::PrepareInstrumentState() {
    m_nMaxNumberOfData = GetProfileInt(kSection, kViewSideways, 0) != 0 ? kSidewaysMaxNumberOfData : kDefaultMaxNumberOfData;
    m_bRemoteRunning = false;
    m_bConnected = false;
    m_bRemote10314 = false;
    m_bRemote10315 = false;
    m_bCloseHidesToolBar = true;
    m_pAverageDlg = nullptr;
    m_pAttributeDlg = nullptr;
    m_pMultiDlg = nullptr;
    m_pObserverIlluminantDlg = nullptr;
    const int connectFlag = static_cast<int>(GetProfileInt(kSection, kConnectFlag, -1));
    if (connectFlag == 0) {
        m_bDemoMode = true;
    } else {
        m_bDemoMode = false;
        if (connectFlag != 1) {
            WriteProfileInt(kSection, kConnectFlag, 1);
            WriteProfileInt(kSection, kAutoConnect, 0);
        }
    }
    if (m_pDevolux != nullptr) {
        m_pDevolux->setDemoMode(m_bDemoMode);
        m_pDevolux->disconnect();
    }
}

void CLumetraApp::OnAutomationObjectsReleased() {
    // A person who works with the program keeps it running.
    if (!m_bAutomated) return;
    m_bAutomated = false;
    CloseAllDocuments(TRUE);
    if (m_pMainWnd != nullptr) {
        // The main frame's end asks the message loop to quit.
        m_pMainWnd->DestroyWindow();
    } else {
        PostQuitMessage(0);
    }
}

int CLumetraApp::ExitInstance() {
    if (m_pDevolux != nullptr) {
        if (m_bRemoteRunning) {
            m_pDevolux->quitRemoteMeasure();
            m_bRemoteRunning = false;
        }
        m_pDevolux->disconnect();
        delete m_pDevolux;
        m_pDevolux = nullptr;
    }
    SetDocumentSoundPlayer(nullptr);
    SetNameCommentEditor(nullptr);
    SetPropertyStatusSource(nullptr);
    const int exitCode = CWinApp::ExitInstance();
    AfxOleTerm();
    if (m_hResourceLibrary != nullptr) {
        if (AfxGetResourceHandle() == m_hResourceLibrary) AfxSetResourceHandle(nullptr);
        FreeLibrary(m_hResourceLibrary);
        m_hResourceLibrary = nullptr;
    }
    return exitCode;
}
