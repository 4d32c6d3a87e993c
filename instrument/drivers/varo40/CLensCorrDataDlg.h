#pragma once
// "Lens Correct Data" (17007): the close-up lens factors the instrument holds for its current angle.

#include "CCorrFactorListDlg.h"

namespace zeltvaro40 {

class CLensCorrDataDlg : public CCorrFactorListDlg {
public:
    static constexpr UINT IDD = 17007;
    static constexpr int IDC_LIST = 6234;

    explicit CLensCorrDataDlg(CWnd* parent = nullptr) : CCorrFactorListDlg(IDD, IDC_LIST, "%03dnm", parent) {}
};

}  // namespace zeltvaro40
