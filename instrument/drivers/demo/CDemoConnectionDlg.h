#pragma once
// Dialog 4000: the user chooses which instrument the simulation imitates. There is no Cancel button;
// closing the dialog cancels.

#include <vector>

#include "DemoModel.h"
#include "mfc/CDialog.h"

namespace zeltdemo {

class CDemoConnectionDlg : public CDialog {
public:
    // The list is copied; the entry of the current model is preselected (the first for model 0).
    CDemoConnectionDlg(int currentModel, const std::vector<DemoModel>& models, CWnd* pParent = nullptr);

    // After OK, the chosen entry's index, -1 when none was chosen.
    int getSelectedIndex() const { return m_selected; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    int m_currentModel;
    std::vector<DemoModel> m_models;
    int m_selected = -1;
};

}  // namespace zeltdemo
