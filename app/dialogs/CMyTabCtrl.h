#pragma once
// The tab control of the data property dialog. It owns the pages, shows the page of the current tab
// whoever turned it (a click, the arrow keys, the dialog's Ctrl+Tab) and hands the dialog's values to them.

#include <memory>
#include <vector>

#include "CTabDataPageDlg.h"
#include "CTabInstrumentPageDlg.h"
#include "CTabPicturePageDlg.h"
#include "mfc/CTreeCtrl.h"

class CMyTabCtrl : public CTabCtrl {
public:
    CMyTabCtrl();
    ~CMyTabCtrl() override;

    void InitPages();
    void SetMediator(PropertyMediator* mediator);
    void FillInstrumentCombo(const std::vector<ItemMap>& banks);

    CTabDataPageDlg& DataPage() { return *m_dataPage; }
    CTabInstrumentPageDlg& InstrumentPage() { return *m_instrumentPage; }
    CTabPicturePageDlg& PicturePage() { return *m_picturePage; }
    void LoadPicture() { m_picturePage->LoadPicture(); }
    // The data page's controls read first.
    CString GetName();
    CString GetComment();
    int GetVisiblePage() const { return m_visiblePage; }
    void ShowPage(int index);

protected:
    void OnSelchange(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    CDialog* Page(int index);
    void LayoutPages();

    std::unique_ptr<CTabDataPageDlg> m_dataPage;
    std::unique_ptr<CTabInstrumentPageDlg> m_instrumentPage;
    std::unique_ptr<CTabPicturePageDlg> m_picturePage;
    int m_visiblePage = 0;
};
