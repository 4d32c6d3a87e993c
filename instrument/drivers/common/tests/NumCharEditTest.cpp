// The digit filter, typed into by the scripted operator in a two-field dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CNumCharEdit.h"
#include "mfc/CDialog.h"
#include "ui/ScriptedOperator.h"
#include "win32/Focus.h"
#include "win32/VirtualKeys.h"

namespace {

// Types strings into a field that filters characters and checks what its window then holds. Each
// case opens a modal dialog whose OnInitDialog ties m_field to the edit control. The scripted
// steps run inside DoModal, copy the text and the focus state out, and leave by Cancel; the
// expectations follow once DoModal has returned.
constexpr UINT kCharEditDialog = 30001;
constexpr int kField = 30002;
constexpr int kNextField = 30003;

class CDigitsDlg : public CDialog {
public:
    explicit CDigitsDlg(int mode) : CDialog(kCharEditDialog), m_field(mode) {}

    CNumCharEdit m_field;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_field.SubclassDlgItem(kField, this);
        return TRUE;
    }
};

}  // namespace

TEST(NumCharEdit, LetsOnlyItsCharactersThroughAndKeepsBackspaceAndTab) {
    struct Case {
        int mode;
        std::string typed;  // then Backspace, "9" and Tab
        std::string shown;
    };
    // Backspace takes the last accepted character: in the first row 1234 gets through, Backspace
    // leaves 123 and 9 makes 1239. In the second nothing gets through, so Backspace meets an empty
    // field.
    const std::vector<Case> cases = {
        {CNumCharEdit::MODE_DIGITS, "1-2.3a b4", "1239"},
        {CNumCharEdit::MODE_DIGITS, "-. x", "9"},
        {CNumCharEdit::MODE_DIGITS_SIGN_POINT, "-1.5a ", "-1.9"},
        {CNumCharEdit::MODE_DIGITS_SIGN_POINT, "1-.-x", "1-.9"},  // no rule for where or how often
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::ScriptedOperator person;
        ui::ScopedOperator installed{person};
        std::string shown;
        bool tabbedOn = false;
        person.onDialog(kCharEditDialog)
            .type(kField, c.typed)
            .pressKey(VK_BACK)
            .type(kField, "9")
            .pressKey(VK_TAB)
            .call("read the field",
                  [&](HWND dialog) {
                      char buffer[32] = {};
                      GetDlgItemText(dialog, kField, buffer, sizeof buffer);
                      shown = buffer;
                      // Focus has to be read while the dialog is still open.
                      tabbedOn = GetFocus() == GetDlgItem(dialog, kNextField);
                      return true;
                  })
            .click(IDCANCEL);
        CDigitsDlg dialog(c.mode);

        dialog.DoModal();

        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(tabbedOn);
        EXPECT_TRUE(person.problems().empty());
    }
}
