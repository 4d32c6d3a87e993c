/*
 * Asks for the name and comment of a measurement, together with the automatic naming of targets
 * and samples. m_nCommandId tells which kind is being measured, and only that kind's check box
 * locks the name edit or makes a typed name unnecessary. Each check click goes through
 * ApplyAutoName, which reads the controls back and adjusts template and counter; OK checks the
 * templates first and the name after them.
 */
#include "CDialogComment.h"

#include "NamingIds.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CEdit.h"

using namespace NamingIds;

CDialogComment::CDialogComment(CWnd* pParent)
    : CNamingDialog(kCommentDialog, pParent, NamingControls::TypedLine::SelectFromSecond) {}

void CDialogComment::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kNameEdit, m_strName);
    DDX_Text(pDX, kCommentEdit, m_strComment);
    // Only the comment's length is checked here; the name is cut to its limit while it is typed,
    // in OnChangeName.
    DDV_MaxChars(pDX, m_strComment, kMaxCommentLength);
    DDX_Check(pDX, kTargetAutoNameCheck, m_nTargetAutoName);
    DDX_Check(pDX, kSampleAutoNameCheck, m_nSampleAutoName);
}

BEGIN_MESSAGE_MAP(CDialogComment, CNamingDialog)
    ON_BN_CLICKED(kTargetAutoNameCheck, OnClickedTargetAutoName)
    ON_BN_CLICKED(kSampleAutoNameCheck, OnClickedSampleAutoName)
    ON_EN_CHANGE(kNameEdit, OnChangeName)
END_MESSAGE_MAP()

BOOL CDialogComment::OnInitDialog() {
    CDialog::OnInitDialog();
    InitCounters();
    FillTemplateCombo(m_target);
    FillTemplateCombo(m_sample);
    UpdateData(FALSE);
    // These handlers begin by reading the controls into the members, so UpdateData(FALSE) must
    // have filled the controls first, or the stored values would be lost.
    OnClickedTargetAutoName();
    OnClickedSampleAutoName();
    if (CWnd* name = GetDlgItem(kNameEdit)) {
        GotoDlgCtrl(name);
        static_cast<CEdit*>(name)->SetSel(0, -1);
    }
    m_naming.m_bInitialised = true;
    // FALSE tells Windows that the focus was already set; TRUE would move it to the first control.
    return FALSE;
}

void CDialogComment::FillTemplateCombo(NamingKind& kind) { m_naming.FillTemplateCombo(kind); }

void CDialogComment::ApplyAutoName(NamingKind& kind, const int& autoName, int ownCommand) {
    // autoName refers to the member that this call refreshes, so the lines below see the state
    // after the click. Passed by value, it would still hold the state before it.
    UpdateData(TRUE);
    // While a target is measured, for example, the sample check changes its own template and
    // counter but leaves the name edit alone.
    if (m_nCommandId == ownCommand) {
        if (CWnd* name = GetDlgItem(kNameEdit)) name->EnableWindow(autoName == 0);
    }
    m_naming.EnableTemplate(kind, autoName != 0);
    m_naming.TakeTemplateChoice(kind);
    m_naming.EnableNumber(kind, autoName != 0 && NamingControls::HasNumber(kind.nameTemplate));
}

void CDialogComment::OnClickedTargetAutoName() { ApplyAutoName(m_target, m_nTargetAutoName, kMeasureTarget); }

void CDialogComment::OnClickedSampleAutoName() { ApplyAutoName(m_sample, m_nSampleAutoName, kMeasureSample); }

void CDialogComment::OnChangeName() {
    // Changes of the text during setup are ignored, as the controls are not all filled yet.
    if (!m_naming.m_bInitialised) return;
    UpdateData(TRUE);
    if (m_strName.GetLength() <= kMaxNameLength) return;
    m_strName = m_strName.Left(kMaxNameLength);
    // Setting the text can raise the change message again; the name is then exactly at the limit
    // and the check above ends that second pass. The caret is put back at the end afterwards.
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
    if (RefuseEmptyTypedTemplate(m_nTargetAutoName, m_nSampleAutoName)) return;
    // Only the naming of the data's own kind makes a typed name unnecessary: a sample is never stored
    // without a name because targets are named automatically, and renaming always needs one.
    if (!NamedAutomatically()) {
        // Needed here to bring the typed name into m_strName; when naming is automatic, the
        // exchange is left to CDialog::OnOK.
        if (!UpdateData(TRUE)) return;
        CString bare = m_strName;
        // Blanks are removed from a copy only: a name of three blanks becomes empty and is
        // refused, while "A 1" passes and keeps its blank.
        bare.Remove(' ');
        if (bare.IsEmpty()) {
            AfxMessageBox(kNoName, MB_OK);
            if (CWnd* name = GetDlgItem(kNameEdit)) GotoDlgCtrl(name);
            return;
        }
    }
    CDialog::OnOK();
}
