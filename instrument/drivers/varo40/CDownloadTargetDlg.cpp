#include "CDownloadTargetDlg.h"

#include "mfc/AfxMessageBox.h"

namespace zeltvaro40 {

CDownloadTargetDlg::CDownloadTargetDlg(CWnd* parent) : m_parent(parent) {}

bool CDownloadTargetDlg::setDownloadData(DataPack& data) {
    // TODO(download dialog): the colour values of the record decide whether it fits the instrument.
    m_data = data;
    return true;
}

INT_PTR CDownloadTargetDlg::DoModal() {
    // TODO(download dialog): until it exists the dialog answers as the operator's Cancel would.
    return IDCANCEL;
}

}  // namespace zeltvaro40
