#include "CDemoConnectionDlg.h"

#include "DemoIds.h"
#include "mfc/CComboBox.h"

namespace zeltdemo {

CDemoConnectionDlg::CDemoConnectionDlg(int currentModel, const std::vector<DemoModel>& models, CWnd* pParent)
    : CDialog(demo_ids::kDialogConnection, pParent), m_currentModel(currentModel), m_models(models) {}

BEGIN_MESSAGE_MAP(CDemoConnectionDlg, CDialog)
END_MESSAGE_MAP()

BOOL CDemoConnectionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* list = static_cast<CComboBox*>(GetDlgItem(demo_ids::kComboModel));
    // The list has the sorted style; inserting at the end keeps the order given, on which the caller's
    // index-to-model rule depends.
    int preselected = 0;
    for (const DemoModel& model : m_models) {
        const int index = list->InsertString(-1, model.name);
        if (model.code == m_currentModel) {
            preselected = index;
        }
    }
    list->SetCurSel(preselected);
    return TRUE;
}

void CDemoConnectionDlg::OnOK() {
    m_selected = static_cast<const CComboBox*>(GetDlgItem(demo_ids::kComboModel))->GetCurSel();
    CDialog::OnOK();
}

}  // namespace zeltdemo
