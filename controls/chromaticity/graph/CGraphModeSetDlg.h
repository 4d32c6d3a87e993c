#pragma once
// CGraphModeSetDlg: the "Set up Plot Type" dialog (205). Its choices are named after the items each plot
// type shows; only the first two are offered.

#include "mfc/CDialog.h"
#include "mfc/CString.h"

namespace zovaroxygraph {

class CGraphModeSetDlg : public CDialog {
public:
    CGraphModeSetDlg(const CString& firstName, const CString& secondName, const CString& thirdName, int graphMode,
                     CWnd* pParent = nullptr);

    CString firstName;
    CString secondName;
    CString thirdName;
    // 0 to 3; -1 when no choice is checked.
    int graphMode;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace zovaroxygraph
