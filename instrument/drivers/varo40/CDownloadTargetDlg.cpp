#include "CDownloadTargetDlg.h"

#include "mfc/AfxMessageBox.h"

namespace zeltvaro40 {

CDownloadTargetDlg::CDownloadTargetDlg(CWnd* parent) : m_parent(parent) {}

bool CDownloadTargetDlg::setDownloadData(DataPack& data) {
    // Placeholder for the check of X, Y and Z against what the instrument holds: takes every record.
    m_data = data;
    return true;
}

INT_PTR CDownloadTargetDlg::DoModal() {
    // Placeholder for the dialog with its target slots: answers as the operator's Cancel would.
    return IDCANCEL;
}

}  // namespace zeltvaro40
