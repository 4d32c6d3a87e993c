/*
 * Translates between a bank mask and five check boxes, using the measurement type to decide which
 * bit a box stands for. Mode and mask must be set before the dialog opens; OnInitDialog spreads
 * the mask over the boxes and OnOK gathers it again.
 */
#include "CGroupSet2Dlg.h"

#include "win32/ControlMessages.h"

namespace {

constexpr int kThreeBankMode = 5;
constexpr int kTwoBankMode = 4;
// In the three-bank mode the banks sit on the last three boxes.
constexpr int kThreeBankFirstBox = 2;

}  // namespace

CGroupSet2Dlg::CGroupSet2Dlg(CWnd* pParent) : CDialog(IDD, pParent) {}

// In mode 5, box 2 gives 1 << 0 = 1 and box 4 gives 4; in mode 4, box 1 gives 2.
int CGroupSet2Dlg::BoxBit(int mode, int index) {
    if (index < 0 || index >= kBoxCount) return 0;
    if (mode == kThreeBankMode) return index < kThreeBankFirstBox ? 0 : 1 << (index - kThreeBankFirstBox);
    return 1 << index;
}

bool CGroupSet2Dlg::IsBoxEnabled(int mode, int index) {
    if (mode == kThreeBankMode) return index >= kThreeBankFirstBox;
    if (mode == kTwoBankMode) return index < 2;
    return true;
}

BOOL CGroupSet2Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int i = 0; i < kBoxCount; ++i) {
        const int bit = BoxBit(m_nMode, i);
        CheckDlgButton(kFirstBox + i, bit != 0 && (m_nMask & bit) != 0 ? BST_CHECKED : BST_UNCHECKED);
        if (CWnd* box = GetDlgItem(kFirstBox + i)) box->EnableWindow(IsBoxEnabled(m_nMode, i) ? TRUE : FALSE);
    }
    return TRUE;
}

void CGroupSet2Dlg::OnOK() {
    // The mask is rebuilt from nothing, so no checked box gives 0.
    int mask = 0;
    for (int i = 0; i < kBoxCount; ++i) {
        if (IsDlgButtonChecked(kFirstBox + i) == BST_CHECKED) mask |= BoxBit(m_nMode, i);
    }
    m_nMask = mask;
    CDialog::OnOK();
}
