/*
 * Runs modal and modeless dialogs on top of CWnd, from finding the template to handing back the
 * end code. DoModal goes through AfxRunModalWindow, which keeps the owner disabled while
 * CreateIndirect makes the window and the loop runs; Create uses the same CreateIndirect but
 * registers the window as modeless. Both share m_bModeless, which decides about unregistering,
 * while EndDialog works through the modal bits of m_nFlags and m_nModalResult. WM_INITDIALOG
 * arrives during creation, so OnInitDialog has run before the loop starts.
 */
#include "mfc/CDialog.h"

#include "mfc/AfxOperator.h"
#include "mfc/AfxUiThread.h"
#include "mfc/ResourceHandle.h"
#include "win32/Focus.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

// Covers an object that goes away while its modeless window still exists; otherwise WM_NCDESTROY
// has unregistered it already.
CDialog::~CDialog() {
    if (m_hWnd && m_bModeless) AfxUnregisterModeless(m_hWnd);
}

const DialogTemplate* CDialog::FindTemplate() const {
    if (const DialogTemplate* found = findModuleDialog(AfxGetResourceHandle(), m_nIDTemplate)) return found;
    return findModuleDialog(AfxGetInstanceHandle(), m_nIDTemplate);
}

BOOL CDialog::CreateIndirect(const DialogTemplate* dialogTemplate, CWnd* pParentWnd) {
    if (!dialogTemplate) return FALSE;
    if (!AfxIsUiThread()) {
        // The lambda may capture by reference because the calling thread waits for the result.
        return static_cast<BOOL>(AfxRunOnUiThread([&]() -> LRESULT { return CreateIndirect(dialogTemplate, pParentWnd); }));
    }
    AfxEnsureUiThread();
    if (pParentWnd) m_pParentWnd = pParentWnd;
    if (m_nIDTemplate == 0) m_nIDTemplate = dialogTemplate->id;
    const HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    // The handle is not assigned here: the object has to get it between hooking and unhooking,
    // while messages already arrive. The comparison at the end returns FALSE if another window, or
    // none, ended up attached.
    AfxHookWindowCreate(this);
    const HWND hwnd = ::CreateDialogIndirectParam(AfxGetResourceHandle(), dialogTemplate, owner, &AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    if (!hwnd) {
        // Creation can fail after the object was given its handle, so that handle is let go.
        if (m_hWnd) Detach();
        return FALSE;
    }
    return m_hWnd == hwnd;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDTemplate = nIDTemplate;
    if (m_nIDHelp == 0) m_nIDHelp = nIDTemplate;
    m_bModeless = true;
    if (!CreateIndirect(FindTemplate(), pParentWnd)) return FALSE;
    AfxRegisterModeless(m_hWnd, m_nIDTemplate);
    if (AfxOperator* op = AfxGetOperator()) op->dialogOpened(m_hWnd, m_nIDTemplate, false);
    return TRUE;
}

HWND AfxModalOwner(CWnd* parent) {
    HWND owner = parent ? parent->m_hWnd : nullptr;
    CWnd* main = parent ? nullptr : AfxGetMainWnd();
    if (main) owner = main->m_hWnd;
    if (!::IsWindow(owner)) return nullptr;
    while (owner && (::GetWindowLong(owner, GWL_STYLE) & WS_CHILD)) owner = ::GetParent(owner);
    return main ? ::GetLastActivePopup(owner) : owner;
}

HWND CDialog::PreModal() {
    const HWND owner = AfxModalOwner(m_pParentWnd);
    return owner == m_hWnd ? nullptr : owner;
}

INT_PTR CDialog::DoModal() {
    if (!AfxIsUiThread()) {
        return static_cast<INT_PTR>(AfxRunOnUiThread([this]() -> LRESULT { return DoModal(); }));
    }
    const DialogTemplate* dialogTemplate = FindTemplate();
    if (!dialogTemplate) return -1;
    m_bModeless = false;
    const HWND owner = PreModal();
    CWnd* ownerWnd = owner ? CWnd::FromHandle(owner) : nullptr;
    return AfxRunModalWindow(*this, owner, m_nIDTemplate,
                             [&] { return CreateIndirect(dialogTemplate, m_pParentWnd ? m_pParentWnd : ownerWnd); });
}

INT_PTR AfxRunModalWindow(CWnd& wnd, HWND owner, UINT operatorId, const std::function<BOOL()>& create) {
    // Only an owner that was enabled is disabled and later enabled again. With nested modal
    // windows, an owner that an outer one already disabled therefore stays disabled when the inner
    // one ends.
    const bool enableOwner = owner && ::IsWindowEnabled(owner);
    if (enableOwner) ::EnableWindow(owner, FALSE);
    wnd.m_nModalResult = -1;
    wnd.m_nFlags |= WF_CONTINUEMODAL;
    const HWND previousFocus = ::GetFocus();
    if (create()) {
        const HWND hwnd = wnd.m_hWnd;
        AfxOperator* op = AfxGetOperator();
        if (op) op->dialogOpened(hwnd, operatorId, true);
        // The flag is set before create, so a dialog that ends itself in OnInitDialog has cleared
        // it by now and the loop is skipped.
        if (wnd.m_nFlags & WF_CONTINUEMODAL) wnd.RunModalLoop(MLF_SHOWONIDLE);
        // The window goes out of sight before its owner comes back.
        if (::IsWindow(hwnd)) ::ShowWindow(hwnd, SW_HIDE);
        // Enabled before the window is destroyed, since Windows would otherwise activate some
        // other window in place of a disabled owner.
        if (enableOwner) ::EnableWindow(owner, TRUE);
        if (::IsWindow(hwnd)) wnd.DestroyWindow();
        if (op) op->dialogClosed(hwnd, operatorId, wnd.m_nModalResult);
    } else if (enableOwner) {
        ::EnableWindow(owner, TRUE);
    }
    wnd.m_nFlags &= ~WF_CONTINUEMODAL;
    if (previousFocus && ::IsWindow(previousFocus)) ::SetFocus(previousFocus);
    return wnd.m_nModalResult;
}

void CDialog::EndDialog(int nResult) {
    // The loop is told only when one is running or about to run; a modeless dialog just stores the
    // code and ends its window.
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(nResult);
    m_nModalResult = nResult;
    if (m_hWnd) ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::ContinueModal() {
    INT_PTR result = 0;
    // Someone called the window's EndDialog directly.
    if ((m_nFlags & WF_CONTINUEMODAL) && m_hWnd && win32::dialogEnded(m_hWnd, &result)) {
        EndModalLoop(static_cast<int>(result));
    }
    return CWnd::ContinueModal();
}

BOOL CDialog::OnInitDialog() {
    if (!UpdateData(FALSE)) {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (!m_hWnd || !::IsWindow(m_hWnd)) return FALSE;
    // A page inside another dialog leaves the keys to the dialog it lies in, whose manager reaches into it:
    // Tab goes on to the dialog's own controls, Enter and Escape press its buttons.
    const bool child = (::GetWindowLong(m_hWnd, GWL_STYLE) & WS_CHILD) != 0;
    // Returning FALSE leaves the message untranslated here, so the outer dialog can handle it.
    if (child && (::GetWindowLong(m_hWnd, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)) return FALSE;
    return ::IsDialogMessage(m_hWnd, pMsg);
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_INITDIALOG) {
        // A handler of the map comes first, as for every message; otherwise OnInitDialog.
        if (CWnd::OnWndMsg(message, wParam, lParam, pResult)) return TRUE;
        // As usual for WM_INITDIALOG, TRUE lets Windows set the default focus and FALSE keeps the
        // focus OnInitDialog chose.
        const BOOL focusDefault = OnInitDialog();
        if (pResult) *pResult = focusDefault;
        return TRUE;
    }
    if (message == WM_NCDESTROY && m_bModeless) AfxUnregisterModeless(m_hWnd);
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

// Deletes nothing, so the object outlives its window; AfxRunModalWindow relies on that when it
// reads m_nModalResult after DestroyWindow.
void CDialog::PostNcDestroy() {}

// With lParam 0, wParam picks the direction (0 next, 1 previous); with lParam TRUE, as in
// GotoDlgCtrl, wParam is the control's handle.
void CDialog::NextDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 1, 0); }

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl) SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), TRUE);
}

void CDialog::SetDefID(UINT nID) { SendMessage(DM_SETDEFID, nID); }

DWORD CDialog::GetDefID() const { return static_cast<DWORD>(SendMessage(DM_GETDEFID)); }
