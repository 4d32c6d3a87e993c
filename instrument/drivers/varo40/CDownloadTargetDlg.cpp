#include "CDownloadTargetDlg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "mfc/AfxMessageBox.h"

namespace zeltvaro40 {

namespace {

constexpr int kTypeSpectral = 3;
// The largest X, Y or Z the instrument's target store takes.
constexpr double kLargestTristimulus = 9.9999e10;

}  // namespace

CDownloadTargetDlg::CDownloadTargetDlg(CWnd* parent) : m_parent(parent) {}

bool CDownloadTargetDlg::setDownloadData(DataPack& data) {
    m_data = data;
    // X, Y and Z of a spectrum need the colour calculation, which comes with the dialog itself; until then
    // a spectrum is taken and the dialog ends as cancelled.
    if (data.format.getType() == kTypeSpectral)
        return true;
    if (data.data.empty() || data.data.front().values.size() < 3)
        return false;
    const std::vector<double>& xyz = data.data.front().values;
    return std::all_of(xyz.begin(), xyz.begin() + 3,
                       [](double value) { return std::isfinite(value) && value <= kLargestTristimulus; });
}

INT_PTR CDownloadTargetDlg::DoModal() {
    // Placeholder for the dialog with its target slots: answers as the operator's Cancel would.
    return IDCANCEL;
}

}  // namespace zeltvaro40
