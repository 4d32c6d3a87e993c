#pragma once
// "ND Correct Data" (17009): the factors the instrument holds for one ND filter at its current angle.

#include "CCorrFactorListDlg.h"

namespace zeltvaro40 {

class CNdCorrDataDlg : public CCorrFactorListDlg {
public:
    static constexpr UINT IDD = 17009;
    static constexpr int IDC_LIST = 6235;

    explicit CNdCorrDataDlg(CWnd* parent = nullptr) : CCorrFactorListDlg(IDD, IDC_LIST, "%dnm", parent) {}
};

}  // namespace zeltvaro40
