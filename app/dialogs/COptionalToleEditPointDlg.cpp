/*
 * Passes x and y between two edits and the members, so SetPoint belongs before DoModal and
 * GetPoint after IDOK.
 */
#include "COptionalToleEditPointDlg.h"

#include "ChromaticityExchange.h"
#include "OptionalToleranceIds.h"

COptionalToleEditPointDlg::COptionalToleEditPointDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void COptionalToleEditPointDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Chromaticity(pDX, OptionalToleranceIds::kXEdit, m_dX);
    DDX_Chromaticity(pDX, OptionalToleranceIds::kYEdit, m_dY);
}
