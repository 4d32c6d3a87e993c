/*
 * Lets the user switch automatic naming on or off for targets and samples, and choose each kind's
 * template and next number. Both kinds run through the same helpers, which hand the work on the
 * controls to m_naming. OK takes over checks and templates first and closes only if no typed
 * template is refused as empty.
 */
#include "CAutoNamingDlg.h"

#include "NamingIds.h"
#include "mfc/CDataExchange.h"

using namespace NamingIds;

CAutoNamingDlg::CAutoNamingDlg(CWnd* pParent)
    : CNamingDialog(kAutoNamingDialog, pParent, NamingControls::TypedLine::SelectAlways) {}

void CAutoNamingDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, kTargetAutoNameCheck, m_nTargetAutoName);
    DDX_Check(pDX, kSampleAutoNameCheck, m_nSampleAutoName);
}

BEGIN_MESSAGE_MAP(CAutoNamingDlg, CNamingDialog)
    ON_BN_CLICKED(kTargetAutoNameCheck, OnClickedTargetAutoName)
    ON_BN_CLICKED(kSampleAutoNameCheck, OnClickedSampleAutoName)
END_MESSAGE_MAP()

BOOL CAutoNamingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitCounters();
    FillTemplateList(m_target);
    FillTemplateList(m_sample);
    UpdateData(FALSE);
    // The handlers read the check boxes themselves, so they run after UpdateData has set them;
    // this brings combos and counters into line with the stored settings.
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
    // Taken before the counter is enabled, because HasNumber looks at the template stored here.
    GetTemplateChoice(kind);
    m_naming.EnableNumber(kind, on && NamingControls::HasNumber(kind.nameTemplate));
}

void CAutoNamingDlg::OnClickedTargetAutoName() { ApplyAutoName(m_target, kTargetAutoNameCheck); }

void CAutoNamingDlg::OnClickedSampleAutoName() { ApplyAutoName(m_sample, kSampleAutoNameCheck); }

void CAutoNamingDlg::OnOK() {
    m_nTargetAutoName = IsDlgButtonChecked(kTargetAutoNameCheck) == BST_CHECKED ? 1 : 0;
    m_nSampleAutoName = IsDlgButtonChecked(kSampleAutoNameCheck) == BST_CHECKED ? 1 : 0;
    GetTemplateChoice(m_target);
    GetTemplateChoice(m_sample);
    // A refusal returns before CDialog::OnOK, so the dialog stays open.
    if (RefuseEmptyTypedTemplate(m_nTargetAutoName, m_nSampleAutoName)) return;
    CDialog::OnOK();
}
