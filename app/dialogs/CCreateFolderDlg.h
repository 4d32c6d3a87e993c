#pragma once
// The name of a new group of data in the tree, or the new name of an existing group.

#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CCreateFolderDlg : public CDialog {
public:
    static constexpr UINT IDD = 6200;
    static constexpr int kNameEdit = 6201;
    static constexpr UINT kEmptyName = 11175;
    static constexpr int kMaxNameLength = 64;

    explicit CCreateFolderDlg(CWnd* pParent = nullptr);

    void SetFolderName(const CString& name) { m_strName = name; }
    void GetFolderName(CString& name) const { name = m_strName; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strName;
};
