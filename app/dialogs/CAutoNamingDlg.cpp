#include "CAutoNamingDlg.h"

#include "NamingIds.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"

using namespace NamingIds;

CAutoNamingDlg::CAutoNamingDlg(CWnd* pParent) : CDialog(kAutoNamingDialog, pParent) {}

void CAutoNamingDlg::SetTargetNaming(int option, CString nameTemplate, int counter) {
    m_target.SetNaming(option, std::move(nameTemplate), counter);
}

void CAutoNamingDlg::SetSampleNaming(int option, CString nameTemplate, int counter) {
    m_sample.SetNaming(option, std::move(nameTemplate), counter);
}

int CAutoNamingDlg::GetTargetNaming(CString& nameTemplate, int& counter) const {
    return m_target.GetNaming(nameTemplate, counter);
}

int CAutoNamingDlg::GetSampleNaming(CString& nameTemplate, int& counter) const {
    return m_sample.GetNaming(nameTemplate, counter);
}

void CAutoNamingDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, kTargetAutoNameCheck, m_nTargetAutoName);
    DDX_Check(pDX, kSampleAutoNameCheck, m_nSampleAutoName);
}

BEGIN_MESSAGE_MAP(CAutoNamingDlg, CDialog)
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
END_MESSAGE_MAP()

BOOL CAutoNamingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_naming.InitCounter(m_target);
    m_naming.InitCounter(m_sample);
    FillTemplateList(m_target);
    FillTemplateList(m_sample);
    UpdateData(FALSE);
    OnClickedTargetAutoName();
    OnClickedSampleAutoName();
    m_naming.m_bInitialised = true;
    return TRUE;
}

void CAutoNamingDlg::FillTemplateList(NamingKind& kind) { m_naming.FillTemplateCombo(kind); }

void CAutoNamingDlg::GetTemplateChoice(NamingKind& kind) { m_naming.TakeTemplateChoice(kind); }

void CAutoNamingDlg::ApplyAutoName(NamingKind& kind, int checkId) {
    const bool on = IsDlgButtonChecked(checkId) == BST_CHECKED;
    m_naming.EnableTemplate(kind, on);
    GetTemplateChoice(kind);
    m_naming.EnableNumber(kind, on && NamingControls::HasNumber(kind.nameTemplate));
}

void CAutoNamingDlg::OnClickedTargetAutoName() { ApplyAutoName(m_target, kTargetAutoNameCheck); }

void CAutoNamingDlg::OnClickedSampleAutoName() { ApplyAutoName(m_sample, kSampleAutoNameCheck); }

void CAutoNamingDlg::OnSelchangeTargetTemplate() { m_naming.TemplateSelected(m_target); }

void CAutoNamingDlg::OnSelchangeSampleTemplate() { m_naming.TemplateSelected(m_sample); }

void CAutoNamingDlg::OnEditchangeTargetTemplate() {
    m_naming.TemplateTyped(m_target, NamingControls::TypedLine::SelectAlways);
}

void CAutoNamingDlg::OnEditchangeSampleTemplate() {
    m_naming.TemplateTyped(m_sample, NamingControls::TypedLine::SelectAlways);
}

void CAutoNamingDlg::OnDeltaposTargetNumber(NMHDR* pNMHDR, LRESULT* pResult) {
    m_naming.SpinStepped(m_target, pNMHDR, pResult);
}

void CAutoNamingDlg::OnDeltaposSampleNumber(NMHDR* pNMHDR, LRESULT* pResult) {
    m_naming.SpinStepped(m_sample, pNMHDR, pResult);
}

void CAutoNamingDlg::OnChangeTargetNumber() { m_naming.NumberChanged(m_target); }

void CAutoNamingDlg::OnChangeSampleNumber() { m_naming.NumberChanged(m_sample); }

void CAutoNamingDlg::OnKillfocusTargetNumber() { m_naming.NumberLeft(m_target); }

void CAutoNamingDlg::OnKillfocusSampleNumber() { m_naming.NumberLeft(m_sample); }

void CAutoNamingDlg::OnOK() {
    m_nTargetAutoName = IsDlgButtonChecked(kTargetAutoNameCheck) == BST_CHECKED ? 1 : 0;
    m_nSampleAutoName = IsDlgButtonChecked(kSampleAutoNameCheck) == BST_CHECKED ? 1 : 0;
    GetTemplateChoice(m_target);
    GetTemplateChoice(m_sample);
    if (m_target.HasEmptyTypedTemplate(m_nTargetAutoName) || m_sample.HasEmptyTypedTemplate(m_nSampleAutoName)) {
        AfxMessageBox(kEmptyTypedTemplate, MB_OK);
        return;
    }
    CDialog::OnOK();
}
