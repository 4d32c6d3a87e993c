/*
 * Runs the one modeless splash window from a state record that outlives it. ShowSplashScreen
 * creates the window only after EnableSplashScreen has switched splashes on; OnInitDialog then
 * fills in the caption, note and close button, and each owner-draw request paints the picture.
 * Close destroys the window, PostNcDestroy deletes the object, and the destructor clears the
 * shared pointer so that another splash can be shown.
 */
#include "CSplashWnd.h"

#include <algorithm>

#include "CDib.h"
#include "CLumetraApp.h"
#include "gdi/CDC.h"
#include "gdi/Objects.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CFile.h"
#include "mfc/MessageMap.h"
#include "win32/Module.h"

CString g_strSplashNote;

namespace {

struct SplashState {
    bool enabled = false;
    bool withButton = false;
    CSplashWnd* window = nullptr;
    // A picture file that cannot be read is told once per run, not at every paint.
    CString unreadablePicture;
};

// Built at the first call, so it is ready whichever function of the class is used first.
SplashState& State() {
    static SplashState state;
    return state;
}

CString ProgramFolder() {
    if (const CLumetraApp* app = GetLumetraApp(); app != nullptr && !app->m_strProgramFolder.IsEmpty())
        return app->m_strProgramFolder;
    return CString(programFolder().c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CSplashWnd, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DRAWITEM()
    ON_WM_CLOSE()
    ON_BN_CLICKED(CSplashWnd::kCloseId, Close)
END_MESSAGE_MAP()

void CSplashWnd::EnableSplashScreen(BOOL enable) { State().enabled = enable != FALSE; }

CSplashWnd* CSplashWnd::GetSplashWnd() { return State().window; }

void CSplashWnd::ShowSplashScreen(CWnd* pParentWnd, BOOL withButton) {
    SplashState& state = State();
    // Stored before Create, because OnInitDialog runs inside Create and reads the flag to show or
    // hide the close button.
    state.withButton = withButton != FALSE;
    if (!state.enabled || state.window != nullptr) return;
    state.window = new CSplashWnd;
    if (!state.window->Create(IDD, pParentWnd)) {
        delete state.window;
        state.window = nullptr;
        return;
    }
    state.window->Invalidate(TRUE);
    // Paints at once instead of waiting for the message loop, which may not be running yet during
    // start-up.
    state.window->UpdateWindow();
}

void CSplashWnd::HideSplashScreen() {
    if (CSplashWnd* window = State().window) window->Close();
}

CSplashWnd::~CSplashWnd() {
    if (State().window == this) State().window = nullptr;
}

void CSplashWnd::Close() {
    CWnd* main = AfxGetMainWnd();
    // The object goes with its window: nothing of it is used after this.
    DestroyWindow();
    // Repaints at once what the splash had covered. Only the local pointer is used here, as the
    // object is already deleted.
    if (main != nullptr && main->GetSafeHwnd() != nullptr) main->UpdateWindow();
}

void CSplashWnd::OnClose() { Close(); }

// The base handler is not called: it would end the dialog with EndDialog, which hides a modeless
// dialog but does not destroy it.
void CSplashWnd::OnCancel() {
    if (State().withButton) Close();
}

void CSplashWnd::PostNcDestroy() {
    CDialog::PostNcDestroy();
    // Requires an object made with new, as ShowSplashScreen does; no member may be touched after
    // this.
    delete this;
}

BOOL CSplashWnd::OnInitDialog() {
    CDialog::OnInitDialog();
    // Over the screen while the main window is not shown yet.
    CWnd* main = AfxGetMainWnd();
    CenterWindow(main != nullptr && main->GetSafeHwnd() != nullptr && main->IsWindowVisible() ? main : nullptr);
    if (CWnd* close = GetDlgItem(kCloseId)) close->ShowWindow(State().withButton ? SW_SHOW : SW_HIDE);
    const CWinApp* app = AfxGetApp();
    const CLumetraApp* lumetra = GetLumetraApp();
    m_strCaption = CString(app != nullptr && app->m_pszAppName != nullptr ? app->m_pszAppName : "") + " " +
                   (lumetra != nullptr ? lumetra->m_strProductVersion : CString());
    if (!g_strSplashNote.IsEmpty() && m_note.SubclassDlgItem(kNoteId, this)) {
        m_note.SetBold(TRUE);
        m_note.SetTextColor(kNoteText);
        m_note.SetBkColor(kNoteBackground);
    }
    // Puts the caption composed above into its control; it was still empty during the base class's
    // initialisation.
    UpdateData(FALSE);
    return TRUE;
}

void CSplashWnd::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    if (GetDlgItem(kCloseId) != nullptr) DDX_Control(pDX, kCloseId, m_close);
    DDX_Text(pDX, kCaptionId, m_strCaption);
    DDX_Text(pDX, kNoteId, g_strSplashNote);
}

HBRUSH CSplashWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    switch (nCtlColor) {
    case CTLCOLOR_STATIC:
        // The note keeps its own colours.
        if (!g_strSplashNote.IsEmpty() && pWnd != nullptr && pWnd->GetDlgCtrlID() == static_cast<int>(kNoteId))
            return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
        // Other static texts are black, then share the transparent background and white brush of
        // buttons and dialog. The brush is a stock object, so nobody has to delete it.
        pDC->SetTextColor(RGB(0, 0, 0));
        [[fallthrough]];
    case CTLCOLOR_BTN:
    case CTLCOLOR_DLG:
        pDC->SetBkMode(TRANSPARENT);
        return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    default: return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    }
}

void CSplashWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
    if (nIDCtl == static_cast<int>(kPictureId)) DrawPicture(lpDrawItemStruct);
}

void CSplashWnd::DrawPicture(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    SplashState& state = State();
    const CString path = ProgramFolder() + kPictureFile;
    // Compares the whole path, so a different program folder is tried afresh.
    if (path == state.unreadablePicture) return;
    CFile file;
    CDib picture;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        // Recorded before the message box opens, since the splash can be repainted while the box
        // is up and would otherwise open another.
        state.unreadablePicture = path;
        AfxMessageBox(CDib::kReadFailed);
        return;
    }
    // Read tells the person what is wrong with the file.
    if (!picture.Read(&file)) {
        state.unreadablePicture = path;
        return;
    }
    CRect area;
    ::GetClientRect(lpDrawItemStruct->hwndItem, &area);
    // The centred square of the shorter side.
    const int side = std::min(area.Width(), area.Height());
    // For an area of 300 by 200 the side is 200 and the picture starts at 50, 0.
    const CPoint at(area.left + (area.Width() - side) / 2, area.top + (area.Height() - side) / 2);
    picture.Draw(CDC::FromHandle(lpDrawItemStruct->hDC), at.x, at.y, side, side);
}
