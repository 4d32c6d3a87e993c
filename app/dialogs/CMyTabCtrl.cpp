/*
 * Creates three page dialogs as children of the tab control and keeps one of them visible, the one
 * whose index is in m_visiblePage. InitPages makes the windows, shows the first page and sizes
 * them all to the area under the tabs. After that a selection change runs through OnSelchange to
 * ShowPage, which swaps the pages and looks after the keyboard focus. The dialog's values go
 * through the tab control to the pages, and GetName and GetComment fetch them back.
 */
#include "CMyTabCtrl.h"

#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"
#include "win32/Focus.h"

namespace {
// Must match the indices Page() knows: the loops below use Page(i) without a null check.
constexpr int kPageCount = 3;
}

CMyTabCtrl::CMyTabCtrl()
    : m_dataPage(std::make_unique<CTabDataPageDlg>()),
      m_instrumentPage(std::make_unique<CTabInstrumentPageDlg>()),
      m_picturePage(std::make_unique<CTabPicturePageDlg>()) {}

CMyTabCtrl::~CMyTabCtrl() = default;

BEGIN_MESSAGE_MAP(CMyTabCtrl, CTabCtrl)
    ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelchange)
END_MESSAGE_MAP()

CDialog* CMyTabCtrl::Page(int index) {
    switch (index) {
    case 0: return m_dataPage.get();
    case 1: return m_instrumentPage.get();
    case 2: return m_picturePage.get();
    default: return nullptr;
    }
}

void CMyTabCtrl::InitPages() {
    m_dataPage->Create(CTabDataPageDlg::IDD, this);
    m_instrumentPage->Create(CTabInstrumentPageDlg::IDD, this);
    m_picturePage->Create(CTabPicturePageDlg::IDD, this);
    m_visiblePage = 0;
    for (int i = 0; i < kPageCount; ++i) Page(i)->ShowWindow(i == 0 ? SW_SHOW : SW_HIDE);
    LayoutPages();
}

void CMyTabCtrl::LayoutPages() {
    CRect client;
    GetClientRect(&client);
    CRect first;
    // With no tab item the rectangle collapses to the client's top left corner, so the pages still
    // get a usable place.
    if (!GetItemRect(0, &first)) first.SetRect(client.left, client.top, client.left, client.top);
    for (int i = 0; i < kPageCount; ++i) {
        CDialog* page = Page(i);
        if (page->m_hWnd == nullptr) continue;
        // For a client of 400 by 300 and a first tab with left 2 and bottom 22, the page sits at
        // (2, 23) and is 397 wide and 276 high, ending one pixel short of the client's right and
        // bottom edges.
        page->SetWindowPos(nullptr, first.left, first.bottom + 1, client.right - 1 - first.left,
                           client.bottom - 1 - (first.bottom + 1), SWP_NOZORDER);
    }
}

void CMyTabCtrl::SetMediator(PropertyMediator* mediator) {
    m_dataPage->SetMediator(mediator);
    m_instrumentPage->SetMediator(mediator);
    m_picturePage->SetMediator(mediator);
}

void CMyTabCtrl::FillInstrumentCombo(const std::vector<ItemMap>& banks) { m_instrumentPage->FillBankCombo(banks); }

CString CMyTabCtrl::GetName() {
    m_dataPage->UpdateData(TRUE);
    return m_dataPage->m_strName;
}

CString CMyTabCtrl::GetComment() {
    m_dataPage->UpdateData(TRUE);
    return m_dataPage->m_strComment;
}

void CMyTabCtrl::ShowPage(int index) {
    // GetCurSel gives -1 when no tab is selected; Page() has nothing for it, so the present page
    // stays.
    if (index == m_visiblePage || Page(index) == nullptr) return;
    CDialog* hidden = Page(m_visiblePage);
    const HWND focus = ::GetFocus();
    // IsChild is false for the window itself, hence the separate comparison with the page's own
    // handle.
    const bool focusOnHidden = focus != nullptr && (focus == hidden->m_hWnd || ::IsChild(hidden->m_hWnd, focus));
    hidden->ShowWindow(SW_HIDE);
    m_visiblePage = index;
    Page(index)->ShowWindow(SW_SHOW);
    // As a property sheet's tabs: the focus stays on the tab strip, where the arrow keys turn on, and a focus
    // left on the hidden page comes to it; Tab goes on from there into the page shown.
    if (focusOnHidden) SetFocus();
}

void CMyTabCtrl::OnSelchange(NMHDR*, LRESULT* pResult) {
    ShowPage(GetCurSel());
    *pResult = 0;
}
