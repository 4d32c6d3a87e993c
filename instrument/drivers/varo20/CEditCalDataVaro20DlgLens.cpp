// The lens and ND correction group of the editor.

#include "CEditCalDataVaro20Dlg.h"

namespace zeltvaro20 {

// Until the adapter memories can be written from here, the group stays out of reach.
void CEditCalDataVaro20Dlg::setUpCorrectionGroup() {
    for (int id = IDC_LENS_CHECK; id <= IDC_SLOT_ND; ++id) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(FALSE);
    }
}

}  // namespace zeltvaro20
