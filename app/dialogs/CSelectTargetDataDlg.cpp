#include "CSelectTargetDataDlg.h"

#include "CLumetraDoc.h"
#include "ItemComposite.h"
#include "mfc/CDataExchange.h"

namespace {

// The target the samples of the current list are linked to; 0 when there is none.
int CurrentTargetNumber(CLumetraDoc& doc) {
    CListManager::EntryList* samples = doc.GetCurrentSampleList();
    if (samples == nullptr || samples->empty() || samples->front()->GetChildCount() == 0) return 0;
    return samples->front()->GetFirstTargetNo();
}

}  // namespace

CSelectTargetDataDlg::CSelectTargetDataDlg(CWnd* pParent, CLumetraDoc* pDoc) : CDialog(IDD, pParent), m_pDoc(pDoc) {}

void CSelectTargetDataDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTargetCombo, m_targetCombo);
    DDX_Radio(pDX, kTargetRadio, m_nChoice);
}

BEGIN_MESSAGE_MAP(CSelectTargetDataDlg, CDialog)
    ON_BN_CLICKED(kTargetRadio, OnClickedChooseTarget)
    ON_BN_CLICKED(kNoTargetRadio, OnClickedNoTarget)
END_MESSAGE_MAP()

BOOL CSelectTargetDataDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const int current = m_pDoc != nullptr ? CurrentTargetNumber(*m_pDoc) : 0;
    CListManager::EntryList targets;
    if (m_pDoc != nullptr) m_pDoc->GetUnlinkedTargets(targets);
    // Linked targets are left out, so a line's position says nothing about its target: the number does.
    int preselected = 0;
    for (ItemComposite* target : targets) {
        if (target->GetChildCount() == 0) continue;
        const int line = m_targetCombo.AddString(target->GetFirstName());
        m_targetCombo.SetItemData(line, static_cast<DWORD_PTR>(target->GetFirstNumber()));
        if (current > 0 && target->GetFirstNumber() == current) preselected = line;
    }
    if (current <= 0 || m_targetCombo.GetCount() == 0) m_nChoice = kChoiceNone;
    m_targetCombo.SetCurSel(m_targetCombo.GetCount() > 0 ? preselected : -1);
    if (m_targetCombo.GetCount() == 0) {
        if (CWnd* radio = GetDlgItem(kTargetRadio)) radio->EnableWindow(FALSE);
    }
    UpdateData(FALSE);
    m_targetCombo.EnableWindow(m_nChoice == kChoiceTarget);
    return TRUE;
}

void CSelectTargetDataDlg::OnClickedChooseTarget() { m_targetCombo.EnableWindow(TRUE); }

void CSelectTargetDataDlg::OnClickedNoTarget() { m_targetCombo.EnableWindow(FALSE); }

void CSelectTargetDataDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_nSelection = -1;
    m_strName.Empty();
    const int line = m_targetCombo.GetCurSel();
    if (m_nChoice == kChoiceTarget && line >= 0) {
        m_nSelection = static_cast<int>(m_targetCombo.GetItemData(line));
        m_targetCombo.GetLBText(line, m_strName);
    }
    CDialog::OnOK();
}
