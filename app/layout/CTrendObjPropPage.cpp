/*
 * Switches a trend object between trend and histogram and turns the normal-distribution curve on
 * or off. OnInitDialog reads both settings from the object, the click handlers change only the
 * page's members, and OnApply writes them back. A second pair of members remembers the last known
 * state of the object, so that the document is marked as modified only for a real change.
 */
#include "CTrendObjPropPage.h"

#include "CDrawOleTrendObj.h"
#include "CLumetraDoc.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

BEGIN_MESSAGE_MAP(CTrendObjPropPage, CPropertyPage)
    ON_BN_CLICKED(CTrendObjPropPage::kTrendRadio, OnTrend)
    ON_BN_CLICKED(CTrendObjPropPage::kHistogramRadio, OnHistogram)
    ON_BN_CLICKED(CTrendObjPropPage::kNormDistCheck, OnNormDist)
END_MESSAGE_MAP()

CTrendObjPropPage::CTrendObjPropPage(CDrawOleTrendObj* pObject) : CPropertyPage(IDD), m_pObject(pObject) {}

BOOL CTrendObjPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (m_pObject != nullptr) {
        m_nDisplay = m_pObject->GetGraphMode() ? kTrend : kHistogram;
        m_bNormDist = m_pObject->GetNormDistMode() ? 1 : 0;
    }
    m_nShownDisplay = m_nDisplay;
    m_bShownNormDist = m_bNormDist;
    CheckRadioButton(kTrendRadio, kHistogramRadio, m_nDisplay == kTrend ? kTrendRadio : kHistogramRadio);
    CheckDlgButton(kNormDistCheck, m_bNormDist ? BST_CHECKED : BST_UNCHECKED);
    // The curve belongs to the histogram, so its check box is disabled for a trend. Its value is
    // kept and still passed on by OnApply.
    if (CWnd* check = GetDlgItem(kNormDistCheck)) check->EnableWindow(m_nDisplay == kHistogram);
    return TRUE;
}

void CTrendObjPropPage::OnTrend() {
    if (CWnd* check = GetDlgItem(kNormDistCheck)) check->EnableWindow(FALSE);
    // Tested before the assignment below, so that clicking the button already chosen does not
    // count as a change.
    if (m_nDisplay != kTrend) SetModified();
    m_nDisplay = kTrend;
}

void CTrendObjPropPage::OnHistogram() {
    if (CWnd* check = GetDlgItem(kNormDistCheck)) check->EnableWindow(TRUE);
    if (m_nDisplay != kHistogram) SetModified();
    m_nDisplay = kHistogram;
}

void CTrendObjPropPage::OnNormDist() {
    m_bNormDist = IsDlgButtonChecked(kNormDistCheck) == BST_CHECKED ? 1 : 0;
    SetModified();
}

BOOL CTrendObjPropPage::OnApply() {
    if (m_pObject != nullptr) {
        m_pObject->SetGraphMode(m_nDisplay == kTrend);
        m_pObject->EnableNormDist(m_bNormDist != 0);
        // The mode lives in the control's stored state, saved only with a modified document.
        CSheetDocument* doc = m_pObject->GetDocument();
        if (doc != nullptr && (m_nDisplay != m_nShownDisplay || m_bNormDist != m_bShownNormDist)) {
            doc->SetModifiedFlag();
            // The applied state becomes the new reference. After trend to histogram and Apply, a
            // second Apply finds 1 and 1 and leaves the document's flag alone.
            m_nShownDisplay = m_nDisplay;
            m_bShownNormDist = m_bNormDist;
        }
    }
    return CPropertyPage::OnApply();
}
