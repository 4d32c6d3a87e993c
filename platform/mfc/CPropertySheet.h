#pragma once
// CPropertySheet: pages behind a row of tabs with OK, Cancel and Apply. OK leaves the current page (it
// saves and checks its data), applies every page made so far and ends with IDOK; a page that refuses keeps
// the sheet open. Apply does the same without ending; Cancel asks the current page, resets every page and
// ends with IDCANCEL. Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp turn the pages as a click on a tab
// does (the dialog manager's keys). The operator knows a sheet by its caption's string id.

#include <memory>
#include <string>
#include <vector>

#include "mfc/CWnd.h"
#include "mfc/PropertySheetTitles.h"
#include "win32/DialogTemplate.h"

class CPropertyPage;
class CTabCtrl;

constexpr DWORD PSH_NOAPPLYNOW = 0x00000080;

struct PROPSHEETHEADER {
    DWORD dwFlags = 0;
    UINT nStartPage = 0;
};

// PressButton.
constexpr int PSBTN_OK = 1;
constexpr int PSBTN_CANCEL = 2;
constexpr int PSBTN_APPLYNOW = 3;

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_active; }
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    // nStyle PSH_PROPTITLE puts the word for properties in front of the text.
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    CTabCtrl* GetTabControl() const;
    BOOL PressButton(int nButton);
    void EndDialog(int nEndID);

    virtual INT_PTR DoModal();
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1), DWORD dwExStyle = 0);
    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    PROPSHEETHEADER m_psh;
    UINT m_nIDCaption = 0;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    UINT GetOperatorId() const override { return m_nIDCaption; }

    void OnOK();
    void OnCancel();
    void OnApplyNow();
    void OnTabChanging(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    friend class CPropertyPage;
    // Makes and shows the page (its OnSetActive decides); the current page is not asked here.
    BOOL showPage(int nPage);
    // Applies every page made so far; -1, or the index of the page that refused.
    int applyAll();
    void pageModified();
    BOOL createSheet(CWnd* pParentWnd, bool modal);
    const DialogTemplate* buildTemplate(DWORD style);

    std::vector<CPropertyPage*> m_pages;
    int m_active = -1;
    CWnd* m_pParentWnd = nullptr;
    CString m_strCaption;
    CString m_shownTitle;
    bool m_bModeless = false;
    // The sheet's own description, made to fit its largest page.
    DialogTemplate m_template{};
    std::vector<DialogItemTemplate> m_items;
};
