// The observer and illuminant dialog worked by the scripted operator: illuminant or white point by
// measurement type, the questions and result codes, a cancelled question, and the user illuminants,
// whose edit is written to the user-illuminant file at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CSelectObserverIlluminant.h"
#include "CalculateColorControl.h"
#include "DialogTestSupport.h"
#include "InputTargetIds.h"
#include "ItemIteratorList.h"
#include "UserIlluminantStore.h"

namespace {

using ObserverDlg = CSelectObserverIlluminant;

// Reads the drop-down through its own messages, so the result is what the user would see, in the
// order of the list. An index from CB_GETCURSEL is therefore also a valid index into this vector,
// which the cancelled-question test uses to turn a selection back into text.
std::vector<std::string> ComboItems(HWND dialog, int id) {
    const HWND combo = GetDlgItem(dialog, id);
    std::vector<std::string> items;
    const int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[128] = {};
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

// With no entry selected CB_GETCURSEL gives CB_ERR, which is -1. The test of an illuminant outside
// the list expects exactly that value, so it must not be mapped to 0 here.
int ComboSelection(HWND dialog, int id) {
    return static_cast<int>(SendMessage(GetDlgItem(dialog, id), CB_GETCURSEL, 0, 0));
}

// Fixture that owns the code lists and the calculator. The dialogs get only their addresses, so a
// dialog must not outlive the test that made it. GoogleTest builds a new fixture for each test, so
// changes to these members do not carry over.
class SelectObserverIlluminantTest : public dialog_test::DialogTest {
protected:
    // The dialog as the document builds it: the 2-degree observer and D65.
    std::unique_ptr<ObserverDlg> Make(int measurementType, int illuminant = 4) {
        // Measurement type 3 stands for object colours, where the illuminant can be chosen, and
        // type 2 for light sources, where the white point can be typed. The 100/100/100 set last
        // is the starting point: a test may call SetWhitePoint again before DoModal to begin from
        // other values.
        auto dialog = std::make_unique<ObserverDlg>(&observers, &illuminants);
        ItemIteratorList observer{2};
        ItemIteratorList chosen{illuminant};
        dialog->SetCurrent(observer, chosen);
        dialog->SetBankType(measurementType);
        dialog->m_pCalculator = &calculator;
        dialog->SetWhitePoint(100.0, 100.0, 100.0);
        return dialog;
    }

    // The dialog leaves out code 0, so positions in the drop-down are one lower than here: D65 is
    // entry 1 of the illuminants but selection 0 on screen.
    std::vector<ItemMap> observers = {{0, "None"}, {2, "2 deg"}, {10, "10 deg"}};
    // Codes 101 and 102 are the user illuminants. Code 101 is number 1 in UserIlluminantStore, as
    // the last test shows when it edits "User 1" and reads illuminant 1.
    std::vector<ItemMap> illuminants = {{0, "None"}, {4, "D65"}, {5, "C"}, {101, "User 1"}, {102, "User 2"}};
    CalculateColorControl calculator;
};

// What the dialog shows when it opens.
struct Shown {
    std::vector<std::string> observers, illuminants;
    // -2 is neither a position nor the -1 of an empty selection, so a look that never ran cannot
    // pass for either.
    int illuminantSelection = -2;
    // These start as true because the tests mostly expect a control to be greyed; an EXPECT_FALSE
    // then fails if the look was never taken.
    bool illuminantEnabled = true, whiteEnabled = true, editEnabled = true;
    std::string whiteX;
};

// The returned action holds a reference, not a copy, and runs only while DoModal is working the
// dialog. The Shown passed in must therefore still exist at that time, and its values mean nothing
// before DoModal has returned.
ui::DialogScript::Action LookAt(Shown& shown) {
    return [&shown](HWND d) {
        shown.observers = ComboItems(d, ObserverDlg::kObserverCombo);
        shown.illuminants = ComboItems(d, ObserverDlg::kIlluminantCombo);
        shown.illuminantSelection = ComboSelection(d, ObserverDlg::kIlluminantCombo);
        shown.illuminantEnabled = IsWindowEnabled(GetDlgItem(d, ObserverDlg::kIlluminantCombo)) != FALSE;
        shown.whiteEnabled = IsWindowEnabled(GetDlgItem(d, ObserverDlg::kWhiteX)) != FALSE;
        shown.editEnabled = IsWindowEnabled(GetDlgItem(d, ObserverDlg::kEditUserButton)) != FALSE;
        char text[64] = {};
        GetDlgItemText(d, ObserverDlg::kWhiteX, text, sizeof text);
        shown.whiteX = text;
        return true;
    };
}

}  // namespace

TEST_F(SelectObserverIlluminantTest, ObjectColoursChooseTheIlluminantAndLightSourcesTheWhitePoint) {
    Shown object, light, missing;
    // Three scripts wait for the same dialog id and are used up in the order they were queued, one
    // for each DoModal. The order of the Make calls below must match: object colour, light source,
    // then the unknown illuminant.
    op.onDialog(ObserverDlg::IDD).call("look", LookAt(object)).click(IDCANCEL);
    op.onDialog(ObserverDlg::IDD).call("look", LookAt(light)).click(IDCANCEL);
    op.onDialog(ObserverDlg::IDD).call("look", LookAt(missing)).click(IDCANCEL);
    EXPECT_EQ(Make(3)->DoModal(), IDCANCEL);
    EXPECT_EQ(Make(2)->DoModal(), IDCANCEL);
    EXPECT_EQ(Make(3, 7)->DoModal(), IDCANCEL);  // an illuminant the list does not hold

    // Code 0 is never offered.
    EXPECT_EQ(object.observers, (std::vector<std::string>{"2 deg", "10 deg"}));
    EXPECT_EQ(object.illuminants, (std::vector<std::string>{"D65", "C", "User 1", "User 2"}));
    EXPECT_EQ(object.illuminantSelection, 0);
    EXPECT_TRUE(object.illuminantEnabled);
    EXPECT_FALSE(object.whiteEnabled);
    // The fixture did set a white point of 100, yet for object colours the field stays blank as
    // well as greyed.
    EXPECT_EQ(object.whiteX, "");
    // D65 is a built-in illuminant. The button becomes available once a user illuminant is
    // selected, as the test with "User 2" checks.
    EXPECT_FALSE(object.editEnabled);

    EXPECT_TRUE(light.illuminants.empty());
    EXPECT_FALSE(light.illuminantEnabled);
    EXPECT_TRUE(light.whiteEnabled);
    EXPECT_EQ(light.whiteX, "100.00");
    EXPECT_FALSE(light.editEnabled);

    // Code 7 is not replaced by the first entry: nothing is selected and the list is greyed, even
    // though type 3 normally enables it.
    EXPECT_EQ(missing.illuminantSelection, -1);
    EXPECT_FALSE(missing.illuminantEnabled);
}

// Each row opens a fresh dialog, changes only the fields that are not null and presses OK. At most
// one question appears, even for two changes. The result is 3 as soon as the observer or
// illuminant differs, 10 when the white point alone does, and 0 when nothing does. For example,
// "10 deg" with Y 95.5 asks kTextAskBoth once and gives 3, not 10.
TEST_F(SelectObserverIlluminantTest, EachChangeAsksItsQuestionAndGivesItsResultCode) {
    struct Case {
        const char* what;
        int type;
        const char* observer;    // null: unchanged
        const char* illuminant;  // null: unchanged
        const char* whiteY;      // null: unchanged
        UINT question;           // 0: none
        int result;
        int observerCode, illuminantCode;
        double y;
    };
    const Case cases[] = {
        {"nothing, light source", 2, nullptr, nullptr, nullptr, 0, 0, 2, 4, 100.0},
        {"observer only", 2, "10 deg", nullptr, nullptr, ObserverDlg::kTextAskObserver, 3, 10, 4, 100.0},
        {"observer and white point", 2, "10 deg", nullptr, "95.5", ObserverDlg::kTextAskBoth, 3, 10, 4, 95.5},
        {"white point only", 2, nullptr, nullptr, "95.5", ObserverDlg::kTextAskWhitePoint, 10, 2, 4, 95.5},
        {"nothing, object colour", 3, nullptr, nullptr, nullptr, 0, 0, 2, 4, 100.0},
        {"illuminant only", 3, nullptr, "C", nullptr, ObserverDlg::kTextAskData, 3, 2, 5, 100.0},
        {"observer and illuminant", 3, "10 deg", "C", nullptr, ObserverDlg::kTextAskBoth, 3, 10, 5, 100.0},
        {"observer only, object colour", 3, "10 deg", nullptr, nullptr, ObserverDlg::kTextAskObserver, 3, 10, 4, 100.0},
    };
    // All four answers are set once and serve the whole loop, since kTextAskBoth and
    // kTextAskObserver each come up in two rows. A wrong question would also be answered with OK,
    // so it is the MessageIds check that catches it.
    op.answerMessageBox(ObserverDlg::kTextAskData, IDOK);
    op.answerMessageBox(ObserverDlg::kTextAskObserver, IDOK);
    op.answerMessageBox(ObserverDlg::kTextAskBoth, IDOK);
    op.answerMessageBox(ObserverDlg::kTextAskWhitePoint, IDOK);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The message records outlast a dialog. Without this, a row would also see the questions
        // of the rows before it.
        AfxClearMessageBoxRecords();
        // Must stay a reference: the optional steps below have to reach the queued script, and a
        // copy would take them instead.
        auto& script = op.onDialog(ObserverDlg::IDD);
        if (c.observer) script.selectText(ObserverDlg::kObserverCombo, c.observer);
        if (c.illuminant) script.selectText(ObserverDlg::kIlluminantCombo, c.illuminant);
        if (c.whiteY) script.setText(ObserverDlg::kWhiteY, c.whiteY);
        script.click(IDOK);
        auto dialog = Make(c.type);
        ASSERT_EQ(dialog->DoModal(), IDOK);
        EXPECT_EQ(MessageIds(), c.question == 0 ? std::vector<UINT>{} : std::vector<UINT>{c.question});
        int observer = 0, illuminant = 0;
        EXPECT_EQ(dialog->GetSelection(observer, illuminant), c.result);
        EXPECT_EQ(observer, c.observerCode);
        // For light sources the illuminant list is empty, but the code set before opening still
        // comes back as 4.
        EXPECT_EQ(illuminant, c.illuminantCode);
        double x = 0, y = 0, z = 0;
        dialog->GetWhitePoint(x, y, z);
        EXPECT_EQ(x, 100.0);
        // Exact comparison works here because 95.5 and 100.0 have exact binary forms; a value such
        // as 95.1 would make the check depend on how the text is converted.
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(z, 100.0);
    }
    EXPECT_TRUE(op.problems().empty());
}

// Cancelling the question cancels only the OK. The "still open" step can run because the dialog
// has not closed, and the closing Cancel must not ask again, so one message id is recorded in
// total.
TEST_F(SelectObserverIlluminantTest, ACancelledQuestionKeepsTheDialogOpenWithTheChoicesMade) {
    op.answerMessageBox(ObserverDlg::kTextAskObserver, IDCANCEL);
    std::vector<std::string> observerShown;
    op.onDialog(ObserverDlg::IDD)
        .selectText(ObserverDlg::kObserverCombo, "10 deg")
        .click(IDOK)
        .call("still open",
              [&](HWND d) {
                  const int selected = ComboSelection(d, ObserverDlg::kObserverCombo);
                  // With no selection the index would be -1, which becomes a huge size_t; at()
                  // then throws instead of reading outside the vector.
                  observerShown.push_back(ComboItems(d, ObserverDlg::kObserverCombo).at(static_cast<std::size_t>(selected)));
                  return true;
              })
        .click(IDCANCEL);
    EXPECT_EQ(Make(2)->DoModal(), IDCANCEL);
    EXPECT_EQ(MessageIds(), std::vector<UINT>{ObserverDlg::kTextAskObserver});
    EXPECT_EQ(observerShown, std::vector<std::string>{"10 deg"});
}

TEST_F(SelectObserverIlluminantTest, AWhitePointOutOfRangeIsRefusedAndAnUnroundedOneKept) {
    op.answerMessageBox(ObserverDlg::kTextAskWhitePoint, IDOK);
    // The first OK meets Z = 0.001, is refused with the range message and leaves the dialog open.
    // The second meets 100.00, which is in range but differs from the starting 108.883, so the
    // white-point question follows.
    op.onDialog(ObserverDlg::IDD).setText(ObserverDlg::kWhiteZ, "0.001").click(IDOK).setText(ObserverDlg::kWhiteZ, "100.00").click(IDOK);
    auto dialog = Make(2);
    // Replaces the even 100s from Make with an X of three decimals, which the two-decimal field
    // cannot show in full.
    dialog->SetWhitePoint(95.047, 100.0, 108.883);
    ASSERT_EQ(dialog->DoModal(), IDOK);
    // The range message of the exchange, then the question.
    const std::vector<UINT> shown = MessageIds();
    // Fatal on purpose, because the next check reads the second element.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], ObserverDlg::kTextAskWhitePoint);
    // X was never touched: the value behind "95.05" stays as it was, and nothing is asked.
    int observer = 0, illuminant = 0;
    EXPECT_EQ(dialog->GetSelection(observer, illuminant), ObserverDlg::kWhitePointChanged);
    double x = 0, y = 0, z = 0;
    dialog->GetWhitePoint(x, y, z);
    EXPECT_EQ(x, 95.047);
    EXPECT_EQ(z, 100.0);
}

TEST_F(SelectObserverIlluminantTest, AUserIlluminantWithoutANameIsRefused) {
    bool editEnabled = false;
    // In the "edit offered" step the comma expression stores the button state first and then
    // returns true, so the step's own result does not depend on that state. OK is refused for lack
    // of a name, hence the Cancel that ends the dialog.
    op.onDialog(ObserverDlg::IDD)
        .selectText(ObserverDlg::kIlluminantCombo, "User 2")
        .call("edit offered", [&](HWND d) { return editEnabled = Enabled(d, ObserverDlg::kEditUserButton), true; })
        .click(IDOK)
        .click(IDCANCEL);
    EXPECT_EQ(Make(3)->DoModal(), IDCANCEL);
    EXPECT_TRUE(editEnabled);
    EXPECT_EQ(MessageIds(), std::vector<UINT>{ObserverDlg::kTextNoUserName});
}

TEST_F(SelectObserverIlluminantTest, EditingUserIlluminant101RewritesTheUserIlluminantFileAtOnce) {
    const std::filesystem::path file = std::string(UserIlluminantStore::GetFilePath().GetString());
    // Removes what an earlier run may have left, so that finding the file later proves this edit
    // wrote it. A file that does not exist is no error for remove.
    std::filesystem::remove(file);
    std::string title, nameShown;
    // This script is for the inner dialog that kEditUserButton opens. It has to be queued before
    // the outer DoModal starts, and it finishes before the outer script goes on to "after the
    // edit".
    op.onDialog(InputTargetIds::kSpectrumDialog)
        .call("title",
              [&](HWND d) {
                  char text[128] = {};
                  GetWindowText(d, text, sizeof text);
                  title = text;
                  return true;
              })
        .setText(InputTargetIds::kNameEdit, "Warm white")
        .typeInCell(InputTargetIds::kSpectrumGrid, 121, 1, "2.5")  // 500 nm
        .click(IDOK);
    bool writtenBeforeOk = false;
    op.answerMessageBox(ObserverDlg::kTextAskData, IDOK);
    op.onDialog(ObserverDlg::IDD)
        .selectText(ObserverDlg::kIlluminantCombo, "User 1")
        .click(ObserverDlg::kEditUserButton)
        .call("after the edit",
              [&](HWND d) {
                  writtenBeforeOk = std::filesystem::exists(file);
                  nameShown = ControlText(d, ObserverDlg::kUserName);
                  return true;
              })
        .click(IDOK);
    auto dialog = Make(3);
    ASSERT_EQ(dialog->DoModal(), IDOK);

    EXPECT_EQ(title, std::string(LoadAppString(ObserverDlg::kTextUserTitle).GetString()));
    EXPECT_TRUE(writtenBeforeOk);
    EXPECT_EQ(nameShown, "Warm white");
    int observer = 0, illuminant = 0;
    EXPECT_EQ(dialog->GetSelection(observer, illuminant), ObserverDlg::kConditionsChanged);
    EXPECT_EQ(illuminant, 101);

    // The shared store is changed in memory only; a new calculator reads the file back into it.
    UserIlluminantStore* store = UserIlluminantStore::Acquire();
    const double dark[401] = {};
    // Puts a different name and all zeros in memory, so "Warm white" and 2.5 can only come from
    // the file. The array has 401 values in 1-nm steps: index 120 is 500 nm, so index 0 is 380 nm
    // and index 400 is 780 nm. Grid row 121 is index 120 because the data rows count from 1.
    store->SetIlluminant(1, "changed in memory", dark);
    CalculateColorControl reader;
    CString name;
    const double* values = reader.getUserIlluminant(1, name);
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(std::string(name.GetString()), "Warm white");
    EXPECT_EQ(values[120], 2.5);
    EXPECT_EQ(values[0], 0.0);
    UserIlluminantStore::Release();
}
