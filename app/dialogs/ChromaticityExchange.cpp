#include "ChromaticityExchange.h"

#include "mfc/CDataExchange.h"
#include "mfc/CWnd.h"
#include "win32/Locale.h"

void DDX_Chromaticity(CDataExchange* pDX, int nIDC, double& value) {
    if (pDX->m_bSaveAndValidate) {
        DDX_Text(pDX, nIDC, value);
        DDV_MinMaxDouble(pDX, value, 0.0001, 1.0);
        return;
    }
    pDX->PrepareEditCtrl(nIDC);
    pDX->m_pDlgWnd->SetDlgItemText(nIDC, formatInCLocale("%.4lf", value).c_str());
}
