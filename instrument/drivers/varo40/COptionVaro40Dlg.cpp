#include "COptionVaro40Dlg.h"

#include "mfc/AfxMessageBox.h"

namespace zeltvaro40 {

COptionVaro40Dlg::COptionVaro40Dlg(CWnd* parent) : m_parent(parent) {}

INT_PTR COptionVaro40Dlg::DoModal() {
    // Placeholder for the dialog with its standalone settings: answers as the operator's Cancel would.
    return IDCANCEL;
}

}  // namespace zeltvaro40
