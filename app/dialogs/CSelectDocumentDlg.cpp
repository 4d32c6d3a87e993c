#include "CSelectDocumentDlg.h"

#include <array>
#include <string>

#include "CLumetraApp.h"
#include "PathParts.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/Module.h"

namespace {

constexpr int kDocumentKindTemplates = 0;
constexpr int kDocumentKindReflectance = 1;

constexpr int kTypeNormal = 2;
constexpr int kTypeReflectance = 3;
constexpr int kTypeContrast = 4;
constexpr int kTypeRgb = 5;
constexpr int kTypeRgbCont = 6;

constexpr std::array<int, 5> kPointCounts = {1, 5, 9, 13, 25};

// The default is the file in the program's folder.
struct TemplateFile {
    const char* profileValue;
    const char* defaultName;
};
constexpr TemplateFile kReflectanceTemplate = {"OptionTemplateRef", "Template\\Ref.ctp"};
// By template kind: normal, contrast, RGB, RGB with contrast.
constexpr std::array<TemplateFile, 4> kLightSourceTemplates = {{
    {"OptionTemplateNormal", "Template\\Normal.ctp"},
    {"OptionTemplateContrast", "Template\\Cont.ctp"},
    {"OptionTemplateRGB", "Template\\RGB.ctp"},
    {"OptionTemplateRGBCont", "Template\\RGBCont.ctp"},
}};

CString ProgramFolder() {
    if (const CLumetraApp* app = GetLumetraApp(); app != nullptr && !app->m_strProgramFolder.IsEmpty())
        return app->m_strProgramFolder;
    return CString(programFolder().c_str());
}

}  // namespace

CSelectDocumentDlg::CSelectDocumentDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CSelectDocumentDlg, CDialog)
    ON_BN_CLICKED(kTemplatesRadio, OnClickedTemplates)
    ON_BN_CLICKED(kReflectanceRadio, OnClickedReflectance)
    ON_BN_CLICKED(kNormalRadio, OnClickedTemplateKind)
    ON_BN_CLICKED(kContrastRadio, OnClickedTemplateKind)
    ON_BN_CLICKED(kRgbRadio, OnClickedTemplateKind)
    ON_BN_CLICKED(kRgbContRadio, OnClickedTemplateKind)
    ON_BN_CLICKED(IDOK, OnClickedOk)
    ON_WM_DRAWITEM()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CSelectDocumentDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kPointCombo, m_pointCombo);
    DDX_Radio(pDX, kTemplatesRadio, m_nDocumentKind);
    DDX_Radio(pDX, kNormalRadio, m_nTemplateKind);
    DDX_Check(pDX, kWelcomeCheck, m_nWelcome);
}

void CSelectDocumentDlg::SetDocumentType(int type) {
    m_nDocumentKind = kDocumentKindTemplates;
    switch (type) {
    case kTypeReflectance:
        m_nDocumentKind = kDocumentKindReflectance;
        m_nTemplateKind = 0;
        break;
    case kTypeContrast: m_nTemplateKind = 1; break;
    case kTypeRgb: m_nTemplateKind = 2; break;
    case kTypeRgbCont: m_nTemplateKind = 3; break;
    default: m_nTemplateKind = 0; break;
    }
    m_strTemplatePath = LookUpTemplatePath();
}

int CSelectDocumentDlg::GetDocumentType() const {
    if (m_nDocumentKind == kDocumentKindReflectance) return kTypeReflectance;
    switch (m_nTemplateKind) {
    case 0: return kTypeNormal;
    case 1: return kTypeContrast;
    case 2: return kTypeRgb;
    default: return kTypeRgbCont;
    }
}

void CSelectDocumentDlg::SetMultiPoint(int count) {
    m_nPoint = 0;
    for (std::size_t i = 1; i < kPointCounts.size(); ++i)
        if (kPointCounts[i] == count) m_nPoint = static_cast<int>(i);
}

CString CSelectDocumentDlg::LookUpTemplatePath() const {
    const TemplateFile& file = m_nDocumentKind == kDocumentKindReflectance
                                   ? kReflectanceTemplate
                                   : kLightSourceTemplates[static_cast<std::size_t>(
                                         m_nTemplateKind >= 0 && m_nTemplateKind < 3 ? m_nTemplateKind : 3)];
    const CString folder = ProgramFolder();
    // Joined with the folder's own separator: a Linux program folder gives a Linux path, not a mixed one.
    CString name = file.defaultName;
    if (path_parts::SeparatorOf(folder) == '/') name.Replace('\\', '/');
    const CString fallback = folder + name;
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->GetProfileString(CLumetraApp::kSection, file.profileValue, fallback) : fallback;
}

BOOL CSelectDocumentDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FillPointList();
    if (m_nDocumentKind == kDocumentKindReflectance)
        OnClickedReflectance();
    else
        OnClickedTemplates();
    m_bInitialized = true;
    return TRUE;
}

void CSelectDocumentDlg::FillPointList() {
    m_pointCombo.ResetContent();
    for (int count : kPointCounts) {
        const int at = m_pointCombo.AddString(std::to_string(count).c_str());
        m_pointCombo.SetItemData(at, static_cast<DWORD_PTR>(count));
    }
    m_pointCombo.SetCurSel(m_nPoint);
}

void CSelectDocumentDlg::OnClickedTemplates() {
    UpdateData(TRUE);
    for (int id = kNormalRadio; id <= kRgbContRadio; ++id)
        if (CWnd* radio = GetDlgItem(id)) radio->EnableWindow(TRUE);
    m_pointCombo.EnableWindow(TRUE);
    ChooseTemplate();
}

void CSelectDocumentDlg::OnClickedTemplateKind() {
    UpdateData(TRUE);
    ChooseTemplate();
}

void CSelectDocumentDlg::OnClickedReflectance() {
    UpdateData(TRUE);
    for (int id = kNormalRadio; id <= kRgbContRadio; ++id)
        if (CWnd* radio = GetDlgItem(id)) radio->EnableWindow(FALSE);
    m_pointCombo.SetCurSel(0);
    m_pointCombo.EnableWindow(FALSE);
    ChooseTemplate();
}

void CSelectDocumentDlg::ChooseTemplate() {
    m_bPreviewLoaded = false;
    const CString path = LookUpTemplatePath();
    if (LoadTemplatePreview(path)) {
        m_bPreviewLoaded = true;
        m_strTemplatePath = path;
    }
    if (m_bInitialized)
        if (CWnd* preview = GetDlgItem(kPreview)) preview->Invalidate();
}

void CSelectDocumentDlg::OnClickedOk() {
    UpdateData(TRUE);
    const int selected = m_pointCombo.GetCurSel();
    m_nPoint = selected >= 0 ? static_cast<int>(m_pointCombo.GetItemData(selected)) : kPointCounts[0];
    EndDialog(IDOK);
}

void CSelectDocumentDlg::OnDestroy() {
    if (CLumetraApp* app = GetLumetraApp()) app->FreePreviewBitmap();
    CDialog::OnDestroy();
}
