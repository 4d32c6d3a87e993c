#pragma once
// CPropertyPage: one page of a property sheet, a child dialog made when first shown. OnSetActive reloads
// the page's data when it is shown again, OnKillActive saves and checks it before the page is left (FALSE
// keeps the page), OnApply takes it over (OK or Apply of the sheet), OnReset drops it (Cancel).
// SetModified tells the sheet to offer Apply.

#include "mfc/CDialog.h"
#include "mfc/CString.h"
#include "mfc/PropertySheetTitles.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    void OnOK() override;
    void OnCancel() override;

    void SetModified(BOOL bChanged = TRUE);
    BOOL IsModified() const { return m_bChanged; }
    void CancelToClose();
    // The sheet handles the keys of its pages.
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    CPropertySheet* GetSheet() const { return m_pSheet; }
    // The tab's text: the title of m_psp with PSP_USETITLE, else the caption string, else the title of the
    // page's description.
    CString GetCaption() const;

    UINT m_nIDCaption = 0;
    PROPSHEETPAGE m_psp;

private:
    friend class CPropertySheet;
    CPropertySheet* m_pSheet = nullptr;
    bool m_bFirstSetActive = true;
    BOOL m_bChanged = FALSE;
};
