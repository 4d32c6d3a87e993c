#pragma once
// The target to be linked to the samples of the current list, or none. The list offers the document's
// targets that are not linked to another target; each line carries its target's own number.

#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CLumetraDoc;

class CSelectTargetDataDlg : public CDialog {
public:
    static constexpr UINT IDD = 2501;
    static constexpr int kTargetRadio = 2502;
    static constexpr int kNoTargetRadio = 2503;
    static constexpr int kTargetCombo = 2507;
    static constexpr int kChoiceTarget = 0;
    static constexpr int kChoiceNone = 1;

    CSelectTargetDataDlg(CWnd* pParent, CLumetraDoc* pDoc);

    // After OK: -1 and an empty name for no target, else the chosen target's number and name.
    void GetSelection(int& selection, CString& name) const {
        selection = m_nSelection;
        name = m_strName;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnClickedChooseTarget();
    void OnClickedNoTarget();

    DECLARE_MESSAGE_MAP()

private:
    CLumetraDoc* m_pDoc;
    CComboBox m_targetCombo;
    int m_nChoice = kChoiceTarget;
    int m_nSelection = -1;
    CString m_strName;
};
