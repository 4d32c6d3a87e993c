#pragma once
// The correction factors the instrument holds for an attachment, one row per point from 380 nm: the
// wavelength and the factor. The lens and ND dialogs differ only in their template and wavelength format.

#include "mfc/CDialog.h"
#include "mfc/CListCtrl.h"

namespace zeltvaro40 {

class CCorrFactorListDlg : public CDialog {
public:
    ~CCorrFactorListDlg() override;

    // 401 values, not owned; they must outlive the dialog.
    void setData(const double* values) { m_pData = values; }

protected:
    CCorrFactorListDlg(UINT templateId, int listId, const char* wavelengthFormat, CWnd* parent);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    int m_listId;
    const char* m_wavelengthFormat;
    const double* m_pData = nullptr;
    CListCtrl m_list;
};

}  // namespace zeltvaro40
