// The operator of batch runs: accepts with the dialog's defaults, cancels what cannot be accepted, answers
// boxes with their default button, and writes all of it down.

#include <gtest/gtest.h>

#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CDialog.h"
#include "mfc/CFileDialog.h"
#include "ui/DefaultOperator.h"
#include "TestDialogIds.h"

namespace {

class CCountDlg : public CDialog {
public:
    explicit CCountDlg(int count) : CDialog(kSettingsDialog), m_count(count) {}
    int m_count;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kCountEdit, m_count);
        DDV_MinMaxInt(pDX, m_count, 1, 100);
    }
};

}  // namespace

TEST(DefaultOperatorTest, AcceptsWithDefaultsAndCancelsWhatCannotBeAccepted) {
    ui::DefaultOperator op;
    ui::ScopedOperator installed(op);

    CCountDlg good(7);
    EXPECT_EQ(good.DoModal(), IDOK);
    // The program's own value is out of range: OK is refused, then the dialog is cancelled.
    CCountDlg bad(700);
    EXPECT_EQ(bad.DoModal(), IDCANCEL);
    EXPECT_EQ(AfxMessageBox("Replace the target?", MB_YESNO | MB_DEFBUTTON2), IDNO);
    CFileDialog open(TRUE);
    EXPECT_EQ(open.DoModal(), IDCANCEL);

    EXPECT_EQ(op.log(), (std::vector<std::string>{
                            "dialog 100: IDOK",
                            "dialog 100: IDOK",
                            "message box \"Type a whole number from 1 to 100.\": IDOK",
                            "dialog 100: IDCANCEL",
                            "message box \"Replace the target?\": IDNO",
                            "file dialog: cancelled",
                        }));
}
