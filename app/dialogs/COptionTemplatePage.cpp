/*
 * Lets the user type or browse for five template paths and stores them in the application profile.
 * One row index ties the parts together: it picks the path, its edit, its browse button and its
 * profile value name. UpdateData carries text between the edits and m_strPaths, a successful
 * browse also refreshes the row's tooltip, and OnApply writes what the edits hold at that moment.
 */
#include "COptionTemplatePage.h"

#include "CLumetraApp.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CFileDialog.h"
#include "mfc/MessageMap.h"

namespace {

// The order must follow the rows of m_strPaths, because OnApply pairs the two by index.
constexpr std::array<const char*, 5> kTemplateValues = {"OptionTemplateNormal", "OptionTemplateContrast",
                                                        "OptionTemplateRGB", "OptionTemplateRGBCont",
                                                        "OptionTemplateRef"};
constexpr const char* kTemplateExtension = "CTP";

}  // namespace

COptionTemplatePage::COptionTemplatePage() : CPropertyPage(IDD) {}

BEGIN_MESSAGE_MAP(COptionTemplatePage, CPropertyPage)
    ON_COMMAND_RANGE(5503, 5511, OnClickedBrowse)
END_MESSAGE_MAP()

void COptionTemplatePage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    for (std::size_t row = 0; row < m_strPaths.size(); ++row) DDX_Text(pDX, kPathEdits[row], m_strPaths[row]);
}

BOOL COptionTemplatePage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    for (std::size_t row = 0; row < m_strPaths.size(); ++row) m_toolTips.Start(this, kPathEdits[row], m_strPaths[row]);
    return TRUE;
}

BOOL COptionTemplatePage::PreTranslateMessage(MSG* pMsg) {
    m_toolTips.Relay(pMsg);
    return CPropertyPage::PreTranslateMessage(pMsg);
}

// The last dot decides: "a.b.Ctp" yields "Ctp", then "CTP", and matches, while a path without a
// dot is refused.
bool COptionTemplatePage::IsTemplateFile(const CString& path) {
    const int dot = path.ReverseFind('.');
    if (dot < 0) return false;
    CString extension = path.Mid(dot + 1, 3);
    extension.MakeUpper();
    return extension == kTemplateExtension;
}

void COptionTemplatePage::OnClickedBrowse(UINT nID) {
    std::size_t row = 0;
    while (row < kBrowseButtons.size() && static_cast<UINT>(kBrowseButtons[row]) != nID) ++row;
    // The mapped range 5503 to 5511 also covers the edits' even ids, such as 5504; they match no
    // button and end here.
    if (row == kBrowseButtons.size()) return;
    // Reads the text typed in every row first, since the UpdateData(FALSE) below would otherwise
    // replace it with older paths.
    UpdateData(TRUE);
    CString filter;
    filter.LoadString(kFilter);
    CString& path = m_strPaths[row];
    CFileDialog dialog(TRUE, "ctp", path, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, filter, this);
    if (dialog.DoModal() != IDOK) return;
    const CString chosen = dialog.GetPathName();
    if (!IsTemplateFile(chosen)) {
        AfxMessageBox(kNotTemplate, MB_OK);
        return;
    }
    path = chosen;
    UpdateData(FALSE);
    m_toolTips.Update(this, kPathEdits[row], path);
}

BOOL COptionTemplatePage::OnApply() {
    UpdateData(TRUE);
    if (CWinApp* app = AfxGetApp())
        for (std::size_t row = 0; row < m_strPaths.size(); ++row)
            app->WriteProfileString(CLumetraApp::kSection, kTemplateValues[row], m_strPaths[row]);
    return CPropertyPage::OnApply();
}
