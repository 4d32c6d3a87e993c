// About and the starting options.

#include "CLumetraApp.h"
#include "CMainFrame.h"
#include "CSplashWnd.h"
#include "CStartingOptionDlg.h"
#include "ProfileEntries.h"


void CLumetraApp::OnAppAbout() { CSplashWnd::ShowSplashScreen(m_pMainWnd, TRUE); }

void CLumetraApp::OnStartingOption() {
    CStartingOptionDlg dlg(m_pMainWnd);
    // Only a stored 1 shows as on. A missing entry reads as -1 and shows as off, like 0.
    dlg.SetConnect(static_cast<int>(GetProfileInt(kSection, kConnectFlag, -1)) == 1 ? 1 : 0,
                   static_cast<int>(GetProfileInt(kSection, kAutoConnect, -1)) == 1 ? 1 : 0);
    dlg.SetView(static_cast<int>(GetProfileInt(kSection, kViewSideways, 0)));
    if (dlg.DoModal() == IDOK) {
        // These entries take effect at the next start, where InitInstance and
        // PrepareInstrumentState read them.
        WriteProfileInt(kSection, kConnectFlag, dlg.GetConnect() == 1 ? 1 : 0);
        WriteProfileInt(kSection, kAutoConnect, dlg.GetAutoConnect() == 1 ? 1 : 0);
        WriteProfileInt(kSection, kViewSideways, dlg.GetView());
    }
    // Runs after Cancel as well; m_bDemoMode is not changed by this dialog.
    if (CMainFrame* frame = GetMainFrame()) frame->UpdateStatusWindow(m_pDevolux, CString(), m_bDemoMode, false);
}
