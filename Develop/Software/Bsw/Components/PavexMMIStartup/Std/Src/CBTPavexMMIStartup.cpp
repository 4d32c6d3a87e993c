/*
 * Runs the start-up window through the component's life cycle. Initialising publishes the progress
 * interface at the shell's root, and connecting prepares the panel, makes or reuses the window and
 * sets m_bStartupRunning. Progress texts then pass to the window until the exact end text clears
 * that flag and restores the application. Because m_pStartupWindow is null before Connect and
 * after Sleep or Disconnect, the methods that use it test it first.
 */
#include "CBTPavexMMIStartup.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>

#include <memory>

#include "CBTStyle.h"
#include "CKorrinGlobalsAccess.h"
#include "KeyBindingTable.h"
#include "LoadPalette.h"
#include "MainWindow.h"
#include "QELConst.h"
#include "QELKeys.h"
#include "StartupSettings.h"
#include "generator/BtError.h"
#include "generator/InterfaceRegistry.h"
#include "generator/SettingsStore.h"
#include "generator/componentshell/QStringBstr.h"
#include "generator/database/DbAccessResult.h"

namespace BtPavexMMIStartup {
namespace {

constexpr const char* kComponentSource = "CBTPavexMMIStartup";
const GUID kAllOnes = com::guid("{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}");
const LinkageListEntry kLinkage[] = {{0, kAllOnes, 0}};

}  // namespace

CCoClassData sCoClassData("2.1.89.0", CLSID_BTPavexMMIStartup, "PavexMMIStartup",
                          com::guid("{F207D0F1-AC14-11D5-9AA6-00C04F306F62}"), "CATID_MMILISlow", "MMILISlow.bmp",
                          &kAllOnes, 1, kLinkage, 1);

// Gives the three interface bases the shell's one object data and adds their trace configurations
// to its one trace control, each under its own interface id.
HRESULT CBTPavexMMIStartup::FinalConstruct() {
    InitMembers();
    CBTraceControl& traceControl = GetShellTraceControl();
    traceControl.AddTraceConfig(IID_IBTObjectRegistration, &GetObjectRegistrationTraceConfig());
    traceControl.AddTraceConfig(IID_IBTLogicalInstrumentEventControl, &GetLogicalInstrumentEventControlTraceConfig());
    traceControl.AddTraceConfig(IID_IBTStartupAnimation, &GetStartupAnimationTraceConfig());
    CBObjectRegistration::SetObjectData(&GetShellObjectData());
    CBLogicalInstrumentEventControl::SetObjectData(&GetShellObjectData());
    CBStartupAnimation::SetObjectData(&GetShellObjectData());
    return S_OK;
}

HRESULT CBTPavexMMIStartup::DoInitializeOperation() {
    CBShellComponentManagement::DoInitializeOperation();
    CSmartPtr<IUnknown> root;
    GetShellComponentManagement().GetRoot(&root);
    // The cast picks one interface: the component has several IUnknown bases, so a plain
    // conversion would be ambiguous.
    return BtRegisterInterface(root, static_cast<IBTStartupAnimation*>(this), IID_IBTStartupAnimation,
                               "IBTStartupAnimation");
}

HRESULT CBTPavexMMIStartup::DoConnect() {
    QWidget* mainWindow = BtKorrinCommon::GetMainWindow();
    const QString configDirectory =
        CBtSettings().value(kSoftwarePlatformKey + kConfigDirectoryKey, QString()).toString();
    // The folder must end with its separator, since the file name is appended as it is. An icon
    // that cannot be loaded gives a null pixmap, not a failure.
    if (mainWindow != nullptr) mainWindow->setWindowIcon(QIcon(QPixmap(configDirectory + kWindowIcon)));
    BtKorrinCommon::HideMenuBar();
    // QApplication takes ownership of the style and deletes the one it replaces, so a new one on
    // each Connect does not pile up.
    QApplication::setStyle(new BtKorrinCommon::CBTStyle);
    BtKorrinCommon::LoadPalette(nullptr, QStringLiteral("Active"), QString());

    // Done only when a window is made: the window's destructor calls QELConst::cleanUp(), the
    // counterpart of initialize(). A second Connect with the window still there skips to show().
    if (m_pStartupWindow == nullptr) {
        QELConst::initialize();
        QELKeys::setKeyBindings(KeyBindingTable);
        QELKeys::setTextKeyReplacements(TextKeyReplacementTable);
        m_pStartupWindow = new CPavexMMIStartup(mainWindow, "");
        // GetMainWindow() may also answer a parentless widget that is no QMainWindow. The start-up
        // window is then simply its child.
        if (auto* window = qobject_cast<QMainWindow*>(mainWindow)) window->setCentralWidget(m_pStartupWindow);
    }

    m_pStartupWindow->show();
    // Without a main window the start-up window stands alone and takes the focus itself.
    QWidget* focusWindow = mainWindow != nullptr ? mainWindow : m_pStartupWindow.data();
    focusWindow->activateWindow();

    // Set on a Connect that reuses the window too, so the next "System started" restores the
    // application once more.
    m_bStartupRunning = true;
    return CBShellComponentManagement::DoConnect();
}

HRESULT CBTPavexMMIStartup::DoDisconnect() {
    if (m_pStartupWindow != nullptr) {
        // close() hides the window, which reaches setVisible(false) and tears it down, but does
        // not delete it. With the pointer cleared, a later DoSleep() leaves it alone.
        m_pStartupWindow->close();
        m_pStartupWindow = nullptr;
    }
    return CBShellComponentManagement::DoDisconnect();
}

void CBTPavexMMIStartup::DoHide() {
    // The pointer stays, so "System started" still restores the application after hiding, though
    // the torn-down window no longer lists the text.
    if (m_pStartupWindow != nullptr) m_pStartupWindow->hide();
    BtKorrinCommon::ShowMenuBar();
}

void CBTPavexMMIStartup::DoDefocus() {
    DoHide();
}

void CBTPavexMMIStartup::DoSleep() {
    if (m_pStartupWindow == nullptr) return;
    // Deleting does not pass through the window's setVisible(false), so this step saves no
    // start-up length.
    delete m_pStartupWindow.data();
    m_pStartupWindow = nullptr;
}

HRESULT CBTPavexMMIStartup::SetProgressValue(CLSID clsidCaller, double fProgressValue) {
    if (m_pStartupWindow != nullptr) m_pStartupWindow->SetProgressValue(clsidCaller, fProgressValue);
    return S_OK;
}

HRESULT CBTPavexMMIStartup::SetProgressText(CLSID clsidCaller, LONG iInfoHierarchy, BSTR bsProgressText) {
    if (m_pStartupWindow == nullptr || !m_bStartupRunning) return S_OK;
    // Forwarded before the comparison, so that the end text is listed as well. The comparison
    // counts case and blanks: "system started" or "System started " does not end the start-up.
    m_pStartupWindow->SetProgressText(clsidCaller, iInfoHierarchy, bsProgressText);
    if (QStringFromBstr(bsProgressText).toLatin1() != kSystemStarted) return S_OK;
    restoreCurrentApplication();
    // Reached after a refused restore too, since restoreCurrentApplication() catches the
    // database's refusal and reports it.
    m_bStartupRunning = false;
    return S_OK;
}

// The saved application, or the first one when its name is not among the applications.
void CBTPavexMMIStartup::restoreCurrentApplication() {
    try {
        BtKorrinMMIMain::CKorrinGlobalsAccess globals(GetShellUnknown());
        const int index = globals.GetCurrentApplicationIndex();
        // With "SPECTRUM" saved and no such application, the index is -1 and 0 is set, the first
        // name. A known one, say index 2, is set again unchanged.
        globals.SetCurrentApplicationIndex(index == -1 ? 0 : index);
    } catch (const CBtError& error) {
        RepairError("Current application not restored", kComponentSource, __DATE__, __LINE__, true, error.what(),
                    error.GetHResult());
    } catch (CDbAccessResult* refusal) {
        // The refusal is thrown as a pointer, so the handler must free it. Owning it first covers
        // an exception while the text is built.
        const std::unique_ptr<CDbAccessResult> owned(refusal);
        const std::string text = refusal->GetPath() + " " + CAcceptance::ReasonName(refusal->GetAcceptance().GetErrorReason());
        RepairError("Current application not restored", kComponentSource, __DATE__, __LINE__, true, text.c_str(), E_FAIL);
    }
}

}  // namespace BtPavexMMIStartup
