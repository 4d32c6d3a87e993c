#include "CSetupVaro40Dlg.h"

#include "SetupStatus.h"
#include "mfc/AfxMessageBox.h"

namespace zeltvaro40 {

CSetupVaro40Dlg::CSetupVaro40Dlg(CWnd* parent) : m_parent(parent) {}

INT_PTR CSetupVaro40Dlg::DoModal() {
    // Placeholder for the dialog with its settings controls: answers as the operator's Cancel would.
    return IDCANCEL;
}

void CSetupVaro40Dlg::getSetupStatus(SetupStatus& status) const {
    if (m_status != nullptr && m_status != &status)
        status = *m_status;
}

}  // namespace zeltvaro40
