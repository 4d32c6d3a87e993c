#include "CDemoConnectionDlg.h"

#include "mfc/AfxMessageBox.h"

namespace zeltdemo {

CDemoConnectionDlg::CDemoConnectionDlg(int currentModel, const std::vector<DemoModel>& models)
    : m_currentModel(currentModel), m_models(models) {}

INT_PTR CDemoConnectionDlg::DoModal() {
    // No dialog can be shown yet: it closes at once, as when the user closes it without OK.
    return IDCANCEL;
}

}  // namespace zeltdemo
