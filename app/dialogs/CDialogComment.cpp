#include "CDialogComment.h"

#include "NamingIds.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CEdit.h"

using namespace NamingIds;

CDialogComment::CDialogComment(CWnd* pParent) : CDialog(kCommentDialog, pParent) {}

void CDialogComment::SetTargetNaming(int option, CString nameTemplate, const int& counter) {
    m_target.SetNaming(option, std::move(nameTemplate), counter);
}

void CDialogComment::SetSampleNaming(int option, CString nameTemplate, const int& counter) {
    m_sample.SetNaming(option, std::move(nameTemplate), counter);
}

int CDialogComment::GetTargetNaming(CString& nameTemplate, int& counter) const {
    return m_target.GetNaming(nameTemplate, counter);
}

int CDialogComment::GetSampleNaming(CString& nameTemplate, int& counter) const {
    return m_sample.GetNaming(nameTemplate, counter);
}

void CDialogComment::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kNameEdit, m_strName);
    DDX_Text(pDX, kCommentEdit, m_strComment);
    DDV_MaxChars(pDX, m_strComment, kMaxCommentLength);
    DDX_Check(pDX, kTargetAutoNameCheck, m_nTargetAutoName);
    DDX_Check(pDX, kSampleAutoNameCheck, m_nSampleAutoName);
}

BEGIN_MESSAGE_MAP(CDialogComment, CDialog)
    ON_BN_CLICKED(kTargetAutoNameCheck, OnClickedTargetAutoName)
    ON_BN_CLICKED(kSampleAutoNameCheck, OnClickedSampleAutoName)
    ON_CBN_SELCHANGE(kTargetTemplateCombo, OnSelchangeTargetTemplate)
    ON_CBN_SELCHANGE(kSampleTemplateCombo, OnSelchangeSampleTemplate)
    ON_CBN_EDITCHANGE(kTargetTemplateCombo, OnEditchangeTargetTemplate)
    ON_CBN_EDITCHANGE(kSampleTemplateCombo, OnEditchangeSampleTemplate)
    ON_NOTIFY(UDN_DELTAPOS, kTargetNumberSpin, OnDeltaposTargetNumber)
    ON_NOTIFY(UDN_DELTAPOS, kSampleNumberSpin, OnDeltaposSampleNumber)
    ON_EN_CHANGE(kTargetNumberEdit, OnChangeTargetNumber)
    ON_EN_CHANGE(kSampleNumberEdit, OnChangeSampleNumber)
    ON_EN_KILLFOCUS(kTargetNumberEdit, OnKillfocusTargetNumber)
    ON_EN_KILLFOCUS(kSampleNumberEdit, OnKillfocusSampleNumber)
    ON_EN_CHANGE(kNameEdit, OnChangeName)
END_MESSAGE_MAP()

BOOL CDialogComment::OnInitDialog() {
    CDialog::OnInitDialog();
    m_naming.InitCounter(m_target);
    m_naming.InitCounter(m_sample);
    FillTemplateCombo(m_target);
    FillTemplateCombo(m_sample);
    UpdateData(FALSE);
    OnClickedTargetAutoName();
    OnClickedSampleAutoName();
    if (CWnd* name = GetDlgItem(kNameEdit)) {
        GotoDlgCtrl(name);
        static_cast<CEdit*>(name)->SetSel(0, -1);
    }
    m_naming.m_bInitialised = true;
    return FALSE;
}

void CDialogComment::FillTemplateCombo(NamingKind& kind) { m_naming.FillTemplateCombo(kind); }

void CDialogComment::ApplyAutoName(NamingKind& kind, const int& autoName, int ownCommand) {
    UpdateData(TRUE);
    if (m_nCommandId == ownCommand) {
        if (CWnd* name = GetDlgItem(kNameEdit)) name->EnableWindow(autoName == 0);
    }
    m_naming.EnableTemplate(kind, autoName != 0);
    m_naming.TakeTemplateChoice(kind);
    m_naming.EnableNumber(kind, autoName != 0 && NamingControls::HasNumber(kind.nameTemplate));
}

void CDialogComment::OnClickedTargetAutoName() { ApplyAutoName(m_target, m_nTargetAutoName, kMeasureTarget); }

void CDialogComment::OnClickedSampleAutoName() { ApplyAutoName(m_sample, m_nSampleAutoName, kMeasureSample); }

void CDialogComment::OnSelchangeTargetTemplate() { m_naming.TemplateSelected(m_target); }

void CDialogComment::OnSelchangeSampleTemplate() { m_naming.TemplateSelected(m_sample); }

void CDialogComment::OnEditchangeTargetTemplate() {
    m_naming.TemplateTyped(m_target, NamingControls::TypedLine::SelectFromSecond);
}

void CDialogComment::OnEditchangeSampleTemplate() {
    m_naming.TemplateTyped(m_sample, NamingControls::TypedLine::SelectFromSecond);
}

void CDialogComment::OnDeltaposTargetNumber(NMHDR* pNMHDR, LRESULT* pResult) {
    m_naming.SpinStepped(m_target, pNMHDR, pResult);
}

void CDialogComment::OnDeltaposSampleNumber(NMHDR* pNMHDR, LRESULT* pResult) {
    m_naming.SpinStepped(m_sample, pNMHDR, pResult);
}

void CDialogComment::OnChangeTargetNumber() { m_naming.NumberChanged(m_target); }

void CDialogComment::OnChangeSampleNumber() { m_naming.NumberChanged(m_sample); }

void CDialogComment::OnKillfocusTargetNumber() { m_naming.NumberLeft(m_target); }

void CDialogComment::OnKillfocusSampleNumber() { m_naming.NumberLeft(m_sample); }

void CDialogComment::OnChangeName() {
    if (!m_naming.m_bInitialised) return;
    UpdateData(TRUE);
    if (m_strName.GetLength() <= kMaxNameLength) return;
    m_strName = m_strName.Left(kMaxNameLength);
    SetDlgItemText(kNameEdit, m_strName);
    if (auto* name = static_cast<CEdit*>(GetDlgItem(kNameEdit))) name->SetSel(kMaxNameLength, kMaxNameLength);
}

bool CDialogComment::NamedAutomatically() const {
    return (m_nCommandId == kMeasureTarget && m_nTargetAutoName != 0) ||
           (m_nCommandId == kMeasureSample && m_nSampleAutoName != 0);
}

void CDialogComment::OnOK() {
    m_nTargetAutoName = IsDlgButtonChecked(kTargetAutoNameCheck) == BST_CHECKED ? 1 : 0;
    m_nSampleAutoName = IsDlgButtonChecked(kSampleAutoNameCheck) == BST_CHECKED ? 1 : 0;
    m_naming.TakeTemplateChoice(m_target);
    m_naming.TakeTemplateChoice(m_sample);
    if (m_target.HasEmptyTypedTemplate(m_nTargetAutoName) || m_sample.HasEmptyTypedTemplate(m_nSampleAutoName)) {
        AfxMessageBox(kEmptyTypedTemplate, MB_OK);
        return;
    }
    // Only the naming of the data's own kind makes a typed name unnecessary: a sample is never stored
    // without a name because targets are named automatically, and renaming always needs one.
    if (!NamedAutomatically()) {
        if (!UpdateData(TRUE)) return;
        CString bare = m_strName;
        bare.Remove(' ');
        if (bare.IsEmpty()) {
            AfxMessageBox(kNoName, MB_OK);
            if (CWnd* name = GetDlgItem(kNameEdit)) GotoDlgCtrl(name);
            return;
        }
    }
    CDialog::OnOK();
}
