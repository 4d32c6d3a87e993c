/*
 * Builds a tabbed dialog in memory, creates its pages on demand and carries OK, Cancel and Apply
 * to them. DoModal and Create both go through createSheet, which sizes the template from the
 * pages; WM_INITDIALOG then fills the tabs and shows the start page. Every later switch ends in
 * showPage, while the question whether the current page may be left is put beforehand by the
 * callers that need it. The sheet keeps plain pointers to pages it does not own, so a page has to
 * outlive its membership, and m_active is an index into m_pages or -1.
 */
#include "mfc/CPropertySheet.h"

#include <algorithm>

#include "mfc/AfxOperator.h"
#include "mfc/AfxRes.h"
#include "mfc/AfxUiThread.h"
#include "mfc/CDialog.h"
#include "mfc/CPropertyPage.h"
#include "mfc/CTreeCtrl.h"
#include "mfc/ResourceHandle.h"
#include "win32/CommonControls.h"
#include "win32/Dialogs.h"
#include "win32/Focus.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
    ON_NOTIFY(TCN_SELCHANGING, AFX_IDC_TAB_CONTROL, OnTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, AFX_IDC_TAB_CONTROL, OnTabChange)
END_MESSAGE_MAP()

namespace {

// Layout in dialog units.
constexpr short kMargin = 7;
// The border is left at both sides of the page and below it; the header is the height kept above
// the page for the tabs.
constexpr short kTabBorder = 4;
constexpr short kTabHeader = 16;
constexpr short kButtonWidth = 50;
constexpr short kButtonHeight = 14;
constexpr short kButtonGap = 6;

}  // namespace

CPropertySheet::CPropertySheet() = default;

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_nIDCaption(nIDCaption), m_pParentWnd(pParentWnd) {
    m_psh.nStartPage = iSelectPage;
    m_strCaption.LoadString(nIDCaption);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_strCaption(pszCaption) {
    m_psh.nStartPage = iSelectPage;
}

CPropertySheet::~CPropertySheet() {
    // The pages are not deleted, only unlinked, so that a later SetModified does not reach a sheet
    // that is gone.
    for (CPropertyPage* page : m_pages) page->m_pSheet = nullptr;
    if (m_hWnd && m_bModeless) AfxUnregisterModeless(m_hWnd);
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    if (!pPage) return;
    pPage->m_pSheet = this;
    m_pages.push_back(pPage);
    // Before the window exists there is no tab control, and OnInitDialog adds the tabs later.
    // Afterwards the new tab goes in here; the page is already in the list, so its index is the
    // count minus one.
    if (CTabCtrl* tab = GetTabControl()) tab->InsertItem(GetPageCount() - 1, pPage->GetCaption());
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) { RemovePage(GetPageIndex(pPage)); }

void CPropertySheet::RemovePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) return;
    CPropertyPage* page = m_pages[static_cast<std::size_t>(nPage)];
    if (page->m_hWnd) page->DestroyWindow();
    page->m_pSheet = nullptr;
    m_pages.erase(m_pages.begin() + nPage);
    if (CTabCtrl* tab = GetTabControl()) tab->DeleteItem(nPage);
    // Removing the active page shows the one that moved into its place, or the new last one: with
    // three pages, removing active page 1 shows the former page 2 at index 1. The index is set to
    // -1 first so that showPage does not take a neighbour for the old page. Removing a page before
    // the active one only shifts the index, from 2 to 1 for example.
    if (m_active == nPage) {
        m_active = -1;
        if (!m_pages.empty() && m_hWnd) showPage(std::min(nPage, GetPageCount() - 1));
    } else if (m_active > nPage) {
        --m_active;
    }
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<std::size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const {
    const auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_active); }

CTabCtrl* CPropertySheet::GetTabControl() const {
    // Null until the window exists; callers use this to tell whether there are tabs to update.
    return m_hWnd ? static_cast<CTabCtrl*>(GetDlgItem(static_cast<int>(AFX_IDC_TAB_CONTROL))) : nullptr;
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle) {
    m_strCaption = lpszText;
    // Only the title bit is replaced; other flags such as PSH_NOAPPLYNOW stay as they were.
    m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
    if (m_hWnd) SetWindowText(AfxPropertySheetTitle(m_strCaption, m_psh.dwFlags));
}

// Sizes the sheet for the largest width and the largest height among its pages, which may come
// from different pages, with 100 by 60 as the minimum. A largest page of 200 by 100 gives a tab
// control of 208 by 120, buttons at y 134 and a sheet of 222 by 155 dialog units.
const DialogTemplate* CPropertySheet::buildTemplate(DWORD style) {
    short pageWidth = 100;
    short pageHeight = 60;
    for (CPropertyPage* page : m_pages) {
        if (const DialogTemplate* description = page->FindTemplate()) {
            pageWidth = std::max(pageWidth, description->cx);
            pageHeight = std::max(pageHeight, description->cy);
        }
    }
    const short tabWidth = static_cast<short>(pageWidth + 2 * kTabBorder);
    const short tabHeight = static_cast<short>(pageHeight + kTabHeader + kTabBorder);
    const short width = static_cast<short>(tabWidth + 2 * kMargin);
    const short buttonsY = static_cast<short>(kMargin + tabHeight + kMargin);
    const short height = static_cast<short>(buttonsY + kButtonHeight + kMargin);
    const bool apply = !(m_psh.dwFlags & PSH_NOAPPLYNOW);
    // Counts button places from the right edge. In a sheet 222 units wide, places 0, 1 and 2 start
    // at x 165, 109 and 53; without Apply, Cancel and OK each move one place to the right.
    const auto buttonX = [&](int fromRight) {
        return static_cast<short>(width - kMargin - fromRight * (kButtonWidth + kButtonGap) - kButtonWidth);
    };
    m_items.clear();
    // The buttons come first and the tab control last: the pages, made later, follow the tab control, so that
    // Tab goes from the tab control through the page's controls to OK, Cancel and Apply, and round again.
    m_items.push_back({WC_BUTTON, IDOK, "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
                       buttonX(apply ? 2 : 1), buttonsY, kButtonWidth, kButtonHeight});
    m_items.push_back({WC_BUTTON, IDCANCEL, "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0,
                       buttonX(apply ? 1 : 0), buttonsY, kButtonWidth, kButtonHeight});
    if (apply) {
        m_items.push_back({WC_BUTTON, static_cast<int>(ID_APPLY_NOW), "Apply",
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON, 0, buttonX(0), buttonsY,
                           kButtonWidth, kButtonHeight});
    }
    m_items.push_back({WC_TABCONTROL, static_cast<int>(AFX_IDC_TAB_CONTROL), "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0,
                       kMargin, kMargin, tabWidth, tabHeight});
    // The template stores bare pointers to the title text and the item array. Both are therefore
    // members, and both have to be complete before the template is filled in and unchanged while
    // it is in use.
    m_shownTitle = AfxPropertySheetTitle(m_strCaption, m_psh.dwFlags);
    m_template = DialogTemplate{m_nIDCaption, m_shownTitle.GetString(), style, WS_EX_CONTROLPARENT, 0, 0, width, height,
                                "MS Sans Serif", 8, m_items.data(), m_items.size()};
    return &m_template;
}

BOOL CPropertySheet::createSheet(CWnd* pParentWnd, bool modal) {
    if (pParentWnd) m_pParentWnd = pParentWnd;
    // A modeless sheet is created visible, whereas a modal one is created without WS_VISIBLE.
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | (modal ? 0 : WS_VISIBLE);
    const DialogTemplate* description = buildTemplate(style);
    AfxEnsureUiThread();
    // The hook has to be in place before the creation call, so that this object is tied to the
    // window while it is being made; OnInitDialog already depends on m_hWnd.
    AfxHookWindowCreate(this);
    const HWND hwnd = ::CreateDialogIndirectParam(AfxGetResourceHandle(), description,
                                                  m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, &AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    // If creation failed after the object was attached, the stale handle is dropped so that m_hWnd
    // does not suggest a live sheet.
    if (!hwnd && m_hWnd) Detach();
    return hwnd && m_hWnd == hwnd;
}

INT_PTR CPropertySheet::DoModal() {
    if (!AfxIsUiThread()) return static_cast<INT_PTR>(AfxRunOnUiThread([this]() -> LRESULT { return DoModal(); }));
    m_bModeless = false;
    const HWND owner = AfxModalOwner(m_pParentWnd);
    CWnd* ownerWnd = owner ? CWnd::FromHandle(owner) : nullptr;
    // A parent given to the constructor goes before the owner found for the modal loop. The lambda
    // runs inside AfxRunModalWindow, which is why it can capture the locals by reference.
    return AfxRunModalWindow(*this, owner, m_nIDCaption, [&] { return createSheet(m_pParentWnd ? m_pParentWnd : ownerWnd, true); });
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD, DWORD) {
    // The two style arguments are ignored, so repeating the call on the UI thread with the parent
    // alone loses nothing.
    if (!AfxIsUiThread()) return static_cast<BOOL>(AfxRunOnUiThread([&]() -> LRESULT { return Create(pParentWnd); }));
    m_bModeless = true;
    if (!createSheet(pParentWnd, false)) return FALSE;
    AfxRegisterModeless(m_hWnd, m_nIDCaption);
    if (AfxOperator* op = AfxGetOperator()) op->dialogOpened(m_hWnd, m_nIDCaption, false);
    return TRUE;
}

BOOL CPropertySheet::OnInitDialog() {
    CTabCtrl* tab = GetTabControl();
    for (int i = 0; i < GetPageCount(); ++i) tab->InsertItem(i, m_pages[static_cast<std::size_t>(i)]->GetCaption());
    // A start page beyond the last one falls back to page 0. The tabs are inserted before this
    // point because showPage selects one of them.
    const int start = static_cast<int>(m_psh.nStartPage) < GetPageCount() ? static_cast<int>(m_psh.nStartPage) : 0;
    if (GetPageCount() > 0) showPage(start);
    // The sheet opens with the focus on its tab control.
    tab->SetFocus();
    // FALSE tells the dialog manager that the focus has been set and must not be moved to the
    // first control.
    return FALSE;
}

// Creates the page if needed, hides the old one and makes the new one active. The focus is noted
// first, because creating or hiding a page can move it. If creation fails, the function returns
// before the old page or m_active is touched.
BOOL CPropertySheet::showPage(int nPage) {
    CPropertyPage* page = GetPage(nPage);
    if (!page) return FALSE;
    const HWND focusBefore = ::GetFocus();
    const bool focusInSheet = focusBefore && m_hWnd && (focusBefore == m_hWnd || ::IsChild(m_hWnd, focusBefore));
    if (!page->m_hWnd) {
        const DialogTemplate* description = page->FindTemplate();
        if (!description) return FALSE;
        // The page is a child of the sheet whose controls take part in the sheet's keyboard order.
        DialogTemplate child = *description;
        // The page's own template is left alone; the copy loses its frame and popup styles, since
        // a window cannot be both popup and child. WS_VISIBLE is removed too, so the page stays
        // hidden until it has been placed and activated.
        child.style = (child.style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE)) | WS_CHILD;
        child.exStyle |= WS_EX_CONTROLPARENT;
        if (!page->CreateIndirect(&child, this)) return FALSE;
        // Position and size are in dialog units and are converted with the sheet's font. The page
        // starts at 11, 23: margin plus border across, margin plus header down.
        RECT area{kMargin + kTabBorder, kMargin + kTabHeader, 0, 0};
        ::MapDialogRect(m_hWnd, &area);
        RECT size{0, 0, description->cx, description->cy};
        ::MapDialogRect(m_hWnd, &size);
        page->MoveWindow(area.left, area.top, size.right, size.bottom);
    }
    if (CPropertyPage* old = GetActivePage(); old && old != page && old->m_hWnd) old->ShowWindow(SW_HIDE);
    // Set before OnSetActive, so that an override asking the sheet for the active page gets this
    // one.
    m_active = nPage;
    page->OnSetActive();
    page->ShowWindow(SW_SHOW);
    CTabCtrl* tab = GetTabControl();
    // After a click the tab control has already moved its selection; after a switch made by code
    // it has not.
    if (tab && tab->GetCurSel() != nPage) tab->SetCurSel(nPage);
    // A focus the switch left on the hidden page, or that a new page took for its first control, goes to
    // the tab control: Tab moves on from there into the page shown.
    const HWND focus = ::GetFocus();
    if (tab && focusInSheet && (focus != focusBefore || !::IsWindowVisible(focus))) tab->SetFocus();
    return TRUE;
}

BOOL CPropertySheet::SetActivePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
    // Without a window the choice is only remembered as the start page, and no page is asked.
    if (!m_hWnd) {
        m_psh.nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    // The current page is asked only when another one is wanted; a refusal leaves everything as it
    // is.
    if (CPropertyPage* current = GetActivePage(); current && nPage != m_active && !current->OnKillActive()) return FALSE;
    return showPage(nPage);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

// Goes through the pages in order and stops at the first refusal. Pages before it have then been
// applied and their changed flags cleared: if pages 0 and 2 exist and 2 refuses, the result is 2
// and page 0 stays applied. A page never shown has no window and is skipped.
int CPropertySheet::applyAll() {
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = m_pages[static_cast<std::size_t>(i)];
        if (!page->m_hWnd) continue;
        if (!page->OnApply()) return i;
        page->m_bChanged = FALSE;
    }
    pageModified();
    return -1;
}

void CPropertySheet::pageModified() {
    if (!m_hWnd) return;
    const bool any = std::any_of(m_pages.begin(), m_pages.end(), [](const CPropertyPage* p) { return p->m_bChanged; });
    // Apply is enabled while at least one page is marked changed. A sheet with PSH_NOAPPLYNOW has
    // no such button, hence the test.
    if (const HWND apply = ::GetDlgItem(m_hWnd, static_cast<int>(ID_APPLY_NOW))) ::EnableWindow(apply, any);
}

void CPropertySheet::OnOK() {
    // The current page moves its data from the controls into its members before any page is
    // applied; the other pages did so when they were left.
    if (CPropertyPage* current = GetActivePage(); current && !current->OnKillActive()) return;
    const int refused = applyAll();
    if (refused >= 0) {
        showPage(refused);
        return;
    }
    EndDialog(IDOK);
}

void CPropertySheet::OnApplyNow() {
    if (CPropertyPage* current = GetActivePage(); current && !current->OnKillActive()) return;
    const int refused = applyAll();
    if (refused >= 0) showPage(refused);
}

void CPropertySheet::OnCancel() {
    if (CPropertyPage* current = GetActivePage(); current && !current->OnQueryCancel()) return;
    for (CPropertyPage* page : m_pages) {
        // Pages that were never made have nothing to drop. The reset comes before EndDialog, while
        // the page windows still exist.
        if (page->m_hWnd) page->OnReset();
    }
    EndDialog(IDCANCEL);
}

// TRUE in pResult makes the tab control keep its selection. The question has to be asked here,
// while the page being left is still active; OnTabChange then shows the new page without asking
// again.
void CPropertySheet::OnTabChanging(NMHDR*, LRESULT* pResult) {
    // A page whose data do not pass keeps the tab.
    CPropertyPage* current = GetActivePage();
    *pResult = current && !current->OnKillActive() ? TRUE : FALSE;
}

void CPropertySheet::OnTabChange(NMHDR*, LRESULT* pResult) {
    if (CTabCtrl* tab = GetTabControl()) showPage(tab->GetCurSel());
    *pResult = 0;
}

BOOL CPropertySheet::PressButton(int nButton) {
    const int id = nButton == PSBTN_OK ? IDOK : nButton == PSBTN_CANCEL ? IDCANCEL : nButton == PSBTN_APPLYNOW ? static_cast<int>(ID_APPLY_NOW) : 0;
    if (id == 0 || !m_hWnd) return FALSE;
    // Posted, not sent: the call returns before the button's handler runs, and the command arrives
    // in the same form as from a real click.
    return PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, id)));
}

void CPropertySheet::EndDialog(int nEndID) {
    // A modal sheet only ends its loop here, while a modeless one is destroyed at once. The result
    // is stored after that, so the object has to outlive its window.
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) {
        EndModalLoop(nEndID);
    } else if (m_bModeless && m_hWnd) {
        DestroyWindow();
    }
    m_nModalResult = nEndID;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg) {
    if (!m_hWnd) return FALSE;
    // Lets the dialog manager handle Tab, Enter, Escape and the page-turning keys for the whole
    // sheet, its pages' controls included.
    return ::IsDialogMessage(m_hWnd, pMsg);
}

BOOL CPropertySheet::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_INITDIALOG) {
        if (pResult) *pResult = OnInitDialog();
        return TRUE;
    }
    // Unregistered before the base class handles the message, while m_hWnd still names the window.
    // The destructor covers a sheet object that goes away with its window still attached.
    if (message == WM_NCDESTROY && m_bModeless) AfxUnregisterModeless(m_hWnd);
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}
