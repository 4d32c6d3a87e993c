#pragma once
// "Input Tag and Comment" (6301): the moment a calibration was made and the operator's comment on it, asked
// before the result is stored. The tag is taken once, when the dialog opens, so that what is stored is what
// was shown; it is kept in UTC and only shown in local time.

#include "mfc/CDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CString.h"

namespace zeltvaro30 {

class CCorrectInputCommentDlg : public CDialog {
public:
    static constexpr UINT IDD = 6301;
    static constexpr int IDC_TAG = 6302;
    static constexpr int IDC_COMMENT = 6303;
    static constexpr int kMaxCommentLength = 32;

    explicit CCorrectInputCommentDlg(const CString& title, CWnd* parent = nullptr);

    // DoModal: IDOK when the operator confirmed.
    // An OLE date in UTC; 0 until the dialog has opened.
    double getTagTime() const { return m_dTagTime; }
    const CString& getComment() const { return m_strComment; }

    // The UTC date as local date and time in the run-time library's format ("%c"); empty when it cannot
    // be shown.
    static CString formatTagTime(double tagTime);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CEdit m_tagEdit;
    CString m_strTitle;
    double m_dTagTime = 0.0;
    CString m_strComment;
};

}  // namespace zeltvaro30
