/*
 * Gives a property page its default answers to the sheet's events and its link back to the sheet.
 * Data move through UpdateData: out to the controls when the page is shown again, back into the
 * members when it is left. The sheet sets m_pSheet, so a page that belongs to no sheet has to cope
 * with null.
 */
#include "mfc/CPropertyPage.h"

#include "mfc/CPropertySheet.h"
#include "mfc/ResourceHandle.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate), m_nIDCaption(nIDCaption) {}

BOOL CPropertyPage::OnSetActive() {
    // The first time, OnInitDialog has just loaded the data.
    if (m_bFirstSetActive) {
        m_bFirstSetActive = false;
        return TRUE;
    }
    return UpdateData(FALSE);
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
    // Derived pages can save in either OnOK or OnApply, since the default OnApply runs OnOK and
    // then accepts.
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

// A page does not end anything: the sheet does.
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}

void CPropertyPage::SetModified(BOOL bChanged) {
    m_bChanged = bChanged;
    // The flag is set first because the sheet recomputes its Apply button from the flags of its
    // pages.
    if (m_pSheet) m_pSheet->pageModified();
}

void CPropertyPage::CancelToClose() {
    if (!m_pSheet || !m_pSheet->m_hWnd) return;
    ::SetDlgItemText(m_pSheet->m_hWnd, IDOK, "Close");
    ::EnableWindow(::GetDlgItem(m_pSheet->m_hWnd, IDCANCEL), FALSE);
}

CString CPropertyPage::GetCaption() const {
    if ((m_psp.dwFlags & PSP_USETITLE) != 0 && m_psp.pszTitle != nullptr) return CString(m_psp.pszTitle);
    CString caption;
    if (m_nIDCaption != 0 && caption.LoadString(m_nIDCaption)) return caption;
    const DialogTemplate* description = FindTemplate();
    return description && description->title ? CString(description->title) : CString();
}
