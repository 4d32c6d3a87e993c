#pragma once
// Dialog 4000: the user chooses which instrument the simulation imitates.

#include <vector>

#include "DemoModel.h"
#include "win32/WinTypes.h"

namespace zeltdemo {

class CDemoConnectionDlg {
public:
    // The list is copied; the entry of the current model is preselected (the first for model 0).
    CDemoConnectionDlg(int currentModel, const std::vector<DemoModel>& models);

    // IDOK when the user chose an entry with OK; anything else when the dialog was closed.
    INT_PTR DoModal();
    // The chosen entry's index, -1 when none was chosen.
    int getSelectedIndex() const { return m_selected; }

private:
    int m_currentModel;
    std::vector<DemoModel> m_models;
    int m_selected = -1;
};

}  // namespace zeltdemo
