// The starting-options dialog run as a person would: the instrument choice rules the auto-connect check.

#include <gtest/gtest.h>

#include "CStartingOptionDlg.h"
#include "ModelTestSupport.h"
#include "mfc/AfxOperator.h"
#include "ui/ScriptedOperator.h"
#include "win32/ControlMessages.h"

namespace {

// The tests run the starting-options dialog modally while a scripted operator clicks its controls,
// and check how the instrument choice governs the auto-connect box. Each test first writes the
// script, then sets the dialog's values and calls DoModal, which plays the script; the getters are
// read after OK. AutoConnect samples the box from inside the running dialog, so states between
// clicks can be compared too.
class StartingOptionTest : public model_test::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        AfxSetOperator(&person);
    }
    // The operator is withdrawn before the base class cleans up, so that the global pointer does
    // not outlive the person member it points to.
    void TearDown() override {
        AfxSetOperator(nullptr);
        ResourceTest::TearDown();
    }
    // The check box's state and whether it can be used, as the person sees them.
    static std::pair<UINT, bool> AutoConnect(HWND dialog) {
        const HWND box = GetDlgItem(dialog, CStartingOptionDlg::kAutoConnectId);
        return {static_cast<UINT>(SendMessage(box, BM_GETCHECK, 0, 0)), IsWindowEnabled(box) != FALSE};
    }
    ui::ScriptedOperator person;
};

TEST_F(StartingOptionTest, NoInstrumentClearsAndDisablesAutoConnectAndAnInstrumentEnablesItUnticked) {
    std::vector<std::pair<UINT, bool>> seen;
    // The closure appends one sample per call, so the order of the samples is the order of the
    // looks in the script.
    auto look = [&seen](HWND dialog) {
        seen.push_back(AutoConnect(dialog));
        return true;
    };
    // The script must be in place before DoModal, which does not return until the dialog is
    // closed. The looks fall before the first click and after each change of instrument; the last
    // click takes the second view button.
    person.onDialog(CStartingOptionDlg::IDD)
        .call("look", look)
        .click(CStartingOptionDlg::kWithoutInstrumentId)
        .call("look", look)
        .click(CStartingOptionDlg::kWithInstrumentId)
        .call("look", look)
        .click(CStartingOptionDlg::kViewGroupId + 1)
        .click(IDOK);
    CStartingOptionDlg dlg;
    dlg.SetConnect(1, 1);
    dlg.SetView(0);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The script itself must have met no trouble, or the samples would prove little.
    EXPECT_TRUE(person.problems().empty());
    const std::vector<std::pair<UINT, bool>> expected = {
        {BST_CHECKED, true},     // as given
        {BST_UNCHECKED, false},  // no instrument
        {BST_UNCHECKED, true},   // an instrument again: usable, not ticked
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(dlg.GetConnect(), 1);
    EXPECT_EQ(dlg.GetAutoConnect(), 0);
    // The view began as 0; button kViewGroupId + 1 makes it 1.
    EXPECT_EQ(dlg.GetView(), 1);
}

TEST_F(StartingOptionTest, WithoutInstrumentTheDialogOpensWithAutoConnectOff) {
    std::pair<UINT, bool> seen{};
    person.onDialog(CStartingOptionDlg::IDD)
        .call("look",
              [&seen](HWND dialog) {
                  seen = AutoConnect(dialog);
                  return true;
              })
        .click(IDOK);
    CStartingOptionDlg dlg;
    // Auto-connect is asked for together with no instrument; the setter itself drops it, before
    // any dialog is open.
    dlg.SetConnect(0, 1);
    EXPECT_EQ(dlg.GetAutoConnect(), 0) << "forced off without an instrument";
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(seen, std::make_pair(static_cast<UINT>(BST_UNCHECKED), false));
    EXPECT_EQ(dlg.GetConnect(), 0);
    EXPECT_EQ(dlg.GetAutoConnect(), 0);
}

}  // namespace
