/*
 * Builds four radio button captions from three item names and lets the dialog data exchange move
 * the checked button in and out of graphMode.
 */
#include "CGraphModeSetDlg.h"

#include "ZoVaroXYGraphIds.h"
#include "mfc/CDataExchange.h"

namespace zovaroxygraph {

CGraphModeSetDlg::CGraphModeSetDlg(const CString& first, const CString& second, const CString& third, int mode,
                                   CWnd* pParent)
    : CDialog(IDD_GRAPH_MODE, pParent), firstName(first), secondName(second), thirdName(third), graphMode(mode) {}

BOOL CGraphModeSetDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The texts of the description are placeholders.
    const CString choices[] = {firstName + " , " + secondName + " - " + thirdName, secondName + " - " + thirdName,
                               secondName + " - " + firstName, thirdName + " - " + firstName};
    // The four button ids must follow each other without a gap.
    for (int i = 0; i < 4; ++i) SetDlgItemText(IDC_GRAPH_MODE_FIRST + i, choices[i]);
    return TRUE;
}

void CGraphModeSetDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The value is the button's place in its group, so 1 checks the second button.
    DDX_Radio(pDX, IDC_GRAPH_MODE_FIRST, graphMode);
}

}  // namespace zovaroxygraph
