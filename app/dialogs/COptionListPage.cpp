/*
 * Moves five list options between their controls and the public members, and writes them to the
 * profile on apply. Each click on an option marks the page as changed and reads the controls back
 * at once, so the members follow the screen. Two controls can be disabled: the ft-L radio by the
 * resource language, and the row selection check by the sideways view setting.
 */
#include "COptionListPage.h"

#include "CLumetraApp.h"
#include "ProfileEntries.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"

namespace {

constexpr const char* kJapanese = "Japanese";

}  // namespace

COptionListPage::COptionListPage() : CPropertyPage(IDD) {}

BEGIN_MESSAGE_MAP(COptionListPage, CPropertyPage)
    ON_BN_CLICKED(kAddHeaderCheck, OnClickedOption)
    ON_BN_CLICKED(kRowSelectCheck, OnClickedOption)
    ON_BN_CLICKED(kCandelaRadio, OnClickedOption)
    ON_BN_CLICKED(kFootLambertRadio, OnClickedOption)
    ON_BN_CLICKED(kReplaceRowColCheck, OnClickedOption)
    ON_BN_CLICKED(kSaveTextCheck, OnClickedOption)
END_MESSAGE_MAP()

void COptionListPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, kAddHeaderCheck, m_nAddHeader);
    DDX_Check(pDX, kRowSelectCheck, m_nRowSelect);
    DDX_Check(pDX, kReplaceRowColCheck, m_nReplaceRowCol);
    DDX_Check(pDX, kSaveTextCheck, m_nSaveTextFromList);
    // The value is the button's position in its radio group, counted from the button named here,
    // so that one has to begin the group.
    DDX_Radio(pDX, kCandelaRadio, m_nBrightnessUnit);
    // Runs at every exchange, including the first one from OnInitDialog. It only disables the
    // button and leaves m_nBrightnessUnit alone.
    CString language;
    language.LoadString(kLanguage);
    if (language == kJapanese)
        if (CWnd* footLambert = GetDlgItem(kFootLambertRadio)) footLambert->EnableWindow(FALSE);
}

BOOL COptionListPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    CWinApp* app = AfxGetApp();
    // Read once, when the page opens. Without an application object or a stored value the view
    // counts as not sideways, and the check box stays usable.
    const bool sideways = app != nullptr && app->GetProfileInt(CLumetraApp::kSection, kViewSideways, 0) != 0;
    if (CWnd* rowSelect = GetDlgItem(kRowSelectCheck)) rowSelect->EnableWindow(sideways ? FALSE : TRUE);
    return TRUE;
}

void COptionListPage::OnClickedOption() {
    SetModified();
    UpdateData(TRUE);
}

BOOL COptionListPage::OnApply() {
    UpdateData(TRUE);
    if (CWinApp* app = AfxGetApp()) {
        app->WriteProfileInt(CLumetraApp::kSection, "OptionAddHeaderCK", m_nAddHeader);
        app->WriteProfileInt(CLumetraApp::kSection, "OptionRowSelectCK", m_nRowSelect);
        app->WriteProfileInt(CLumetraApp::kSection, "OptionReplaceRowCol", m_nReplaceRowCol);
        app->WriteProfileInt(CLumetraApp::kSection, "OptionSaveTextFromList", m_nSaveTextFromList);
        app->WriteProfileInt(CLumetraApp::kSection, "OptionBrightnessUnit", m_nBrightnessUnit);
    }
    return CPropertyPage::OnApply();
}
