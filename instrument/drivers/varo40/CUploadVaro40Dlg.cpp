#include "CUploadVaro40Dlg.h"

#include "mfc/AfxMessageBox.h"

namespace zeltvaro40 {

CUploadVaro40Dlg::CUploadVaro40Dlg(const CString& title, CWnd* parent) : m_title(title), m_parent(parent) {}

INT_PTR CUploadVaro40Dlg::DoModal() {
    // Placeholder for the dialog with its list of stored records: answers as the operator's Cancel would.
    return IDCANCEL;
}

}  // namespace zeltvaro40
