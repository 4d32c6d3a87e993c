/*
 * Keeps the edited title settings in the page's own members until OnApply asks the control to take
 * them through applyPage. The check box and text travel through DoDataExchange, while the font and
 * colour handlers write their members directly. User edits mark the page modified.
 */
#include "framework/WavelengthTitlePage.h"

#include "framework/GraphControl.h"
#include "framework/SpectralPageIds.h"
#include "framework/FontButton.h"
#include "framework/PageWrite.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace graphfw::spectralpage {

BEGIN_MESSAGE_MAP(CWavelengthTitlePage, CPropertyPage)
ON_CONTROL_RANGE(BN_CLICKED, IDC_SHOW_TITLE, IDC_SHOW_TITLE, OnModifiedBy)
ON_CONTROL_RANGE(EN_CHANGE, IDC_TITLE_TEXT, IDC_TITLE_TEXT, OnModifiedBy)
ON_BN_CLICKED(IDC_FONT, OnFont)
ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CWavelengthTitlePage::CWavelengthTitlePage(CGraphControl* ctrl) : CPropertyPage(IDD_TITLE_PAGE), control(ctrl) {}

BOOL CWavelengthTitlePage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    titleWell.Attach(IDC_TITLE_COLOR, this, titleColor);
    return TRUE;
}

void CWavelengthTitlePage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    // Filling the edit box sends EN_CHANGE just as typing does; pageWrites marks that time so
    // OnModifiedBy does not take it for a user edit.
    const PageWrite writing(pageWrites, !pDX->m_bSaveAndValidate);
    DDX_Check(pDX, IDC_SHOW_TITLE, hasTitle);
    DDX_Text(pDX, IDC_TITLE_TEXT, text);
}

BOOL CWavelengthTitlePage::OnApply() {
    control->applyPage(kTitlePage);
    return CPropertyPage::OnApply();
}

void CWavelengthTitlePage::OnModifiedBy(UINT) {
    if (pageWrites == 0)
        SetModified();
}

void CWavelengthTitlePage::OnFont() {
    int tenths = 0;
    if (!chooseScreenFont(this, font, tenths))
        return;
    // Whole points only: 125 tenths become 12.
    fontSize = tenths / 10;
    fontChanged = TRUE;
    SetModified();
}

LRESULT CWavelengthTitlePage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    if (wParam == IDC_TITLE_COLOR)
        titleColor = static_cast<COLORREF>(lParam);
    SetModified();
    return 0;
}

}  // namespace graphfw::spectralpage
