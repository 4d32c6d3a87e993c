// The name-and-comment dialog worked by the scripted operator: which controls a kind of data enables,
// when OK is accepted, and the limits of names, typed templates and counters.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CDialogComment.h"
#include "DialogTestSupport.h"
#include "NamingIds.h"
#include "mfc/AfxFrameworkTexts.h"
#include "win32/ControlMessages.h"
#include "win32/Focus.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace dialog_comment_test_file {

namespace {

using namespace NamingIds;

// The alphabet starts again after 26 letters, so Letters(45) ends in 's' (44 % 26 = 18). A
// character dropped or swapped in the middle makes the text compare unequal, which one repeated
// letter would not show. A count of 0 gives an empty string.
std::string Letters(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('a' + i % 26);
    return text;
}

// The lines of a combo box with their item data.
std::vector<std::pair<std::string, LRESULT>> ComboLines(HWND dialog, int id) {
    const HWND combo = GetDlgItem(dialog, id);
    std::vector<std::pair<std::string, LRESULT>> lines;
    const auto count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // CB_GETLBTEXT is not told how large the buffer is, so it has to be longer than any line
        // read; the longest text pasted into a combo here has 50 characters.
        char text[256] = {};
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        lines.emplace_back(text, SendMessage(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
    }
    return lines;
}

using DialogCommentTest = dialog_test::DialogTest;

}  // namespace

TEST_F(DialogCommentTest, EnablingFollowsTheCommandAndTheAutomaticNamingOfItsKind) {
    struct Case {
        const char* what;
        int command;
        int targetAuto;
        int sampleAuto;
        const char* targetTemplate;  // typed (option 3)
        // The states expected of the controls. The spin buttons have no field of their own,
        // because each must match the number edit beside it.
        bool name, targetCombo, targetNumber, sampleCombo, sampleNumber;
        // Whether OK closes the dialog while the name is empty. In the cases below that holds
        // exactly where the kind being measured is named automatically.
        bool emptyNameAccepted;
    };
    // "Fixed" has no $N to take a counter, so its number edit is off although the combo stays on.
    // In the fourth case the target controls are on while a sample is measured: they follow
    // targetAuto, whereas the name edit follows the automatic naming of the kind the command
    // measures, here sampleAuto, which is 0.
    const Case cases[] = {
        {"renaming", 0, 0, 0, "T$N", true, false, false, false, false, false},
        {"new target, targets named", kMeasureTarget, 1, 0, "T$N", false, true, true, false, false, true},
        {"new target, template without number", kMeasureTarget, 1, 0, "Fixed", false, true, false, false, false, true},
        {"new sample, only targets named", kMeasureSample, 1, 0, "T$N", true, true, true, false, false, false},
        {"new sample, samples named", kMeasureSample, 0, 1, "T$N", false, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The records outlast a dialog, so without this the boxes of an earlier case would be
        // counted in MessageIds for the current one.
        AfxClearMessageBoxRecords();
        // An operator of its own for each case keeps the script and the problems of one case out
        // of the next.
        ui::ScriptedOperator person;
        ui::ScopedOperator installed(person);
        struct Seen {
            bool name, targetCombo, targetNumber, targetSpin, sampleCombo, sampleNumber, sampleSpin;
        } seen{};
        auto& script = person.onDialog(kCommentDialog).call("look at the controls", [&seen](HWND dialog) {
            seen = {Enabled(dialog, kNameEdit),          Enabled(dialog, kTargetTemplateCombo),
                    Enabled(dialog, kTargetNumberEdit),  Enabled(dialog, kTargetNumberSpin),
                    Enabled(dialog, kSampleTemplateCombo), Enabled(dialog, kSampleNumberEdit),
                    Enabled(dialog, kSampleNumberSpin)};
            return true;
        });
        script.click(IDOK);
        // A refused OK leaves the dialog open, and DoModal would not return without the Cancel.
        // After an accepted OK there is no dialog left to click in.
        if (!c.emptyNameAccepted) script.click(IDCANCEL);
        CDialogComment dialog;
        dialog.SetCommandId(c.command);
        dialog.SetTargetAutoName(c.targetAuto);
        dialog.SetSampleAutoName(c.sampleAuto);
        // Set even where targets are not named automatically, so the first and last cases also
        // show that a template with $N does not enable the target controls by itself.
        dialog.SetTargetNaming(kTypedTemplateOption, c.targetTemplate, 1);
        dialog.SetSampleNaming(kFirstTemplateOption, "", 1);

        EXPECT_EQ(dialog.DoModal(), c.emptyNameAccepted ? IDOK : IDCANCEL);

        EXPECT_EQ(seen.name, c.name);
        EXPECT_EQ(seen.targetCombo, c.targetCombo);
        EXPECT_EQ(seen.targetNumber, c.targetNumber);
        EXPECT_EQ(seen.targetSpin, c.targetNumber);
        EXPECT_EQ(seen.sampleCombo, c.sampleCombo);
        EXPECT_EQ(seen.sampleNumber, c.sampleNumber);
        EXPECT_EQ(seen.sampleSpin, c.sampleNumber);
        EXPECT_EQ(MessageIds(), c.emptyNameAccepted ? std::vector<UINT>{} : std::vector<UINT>{kNoName});
        EXPECT_TRUE(person.problems().empty());
    }
}

TEST_F(DialogCommentTest, ANameOfBlanksIsNoNameAndTheNameEditGetsTheFocus) {
    bool focused = false;
    op.onDialog(kCommentDialog)
        .setText(kNameEdit, "   ")
        .click(IDOK)
        .call("the name has the focus", [&focused](HWND dialog) {
            // Asked inside the script, while the refused OK has left the dialog open; after
            // DoModal the control no longer exists.
            focused = GetFocus() == GetDlgItem(dialog, kNameEdit);
            return true;
        })
        .setText(kNameEdit, " Lamp ")
        .click(IDOK);
    CDialogComment dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_TRUE(focused);
    // Blanks count only in deciding whether there is a name. An accepted name keeps its outer
    // spaces.
    EXPECT_EQ(dialog.m_strName, " Lamp ");
    EXPECT_EQ(MessageIds(), std::vector<UINT>{kNoName});
}

TEST_F(DialogCommentTest, AutomaticNamingWithAnEmptyTypedTemplateIsRefused) {
    op.onDialog(kCommentDialog).click(IDOK).click(IDCANCEL);
    CDialogComment dialog;
    dialog.SetCommandId(kMeasureSample);
    dialog.SetSampleAutoName(1);
    // Two blanks are judged as an empty template, just as blanks are no name. The name edit is
    // empty too, yet the message is about the template, because samples are named automatically
    // here.
    dialog.SetSampleNaming(kTypedTemplateOption, "  ", 1);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(MessageIds(), std::vector<UINT>{kEmptyTypedTemplate});
}

TEST_F(DialogCommentTest, TypedTemplateStopsAtFortyCharactersAPastedOneStaysWholeUntilTheNextChange) {
    // Both texts are longer than the limit of 40. Typing must lose its last 5 characters as they
    // arrive, while setText puts all 50 in at once, as pasting does.
    const std::string typed = Letters(45);
    const std::string pasted = Letters(50);
    std::vector<std::pair<std::string, LRESULT>> afterTyping;
    std::vector<std::pair<std::string, LRESULT>> afterPaste;
    std::vector<std::pair<std::string, LRESULT>> afterNextChange;
    op.onDialog(kCommentDialog)
        .setText(kTargetTemplateCombo, "")
        .type(kTargetTemplateCombo, typed)
        .call("lines after typing", [&](HWND dialog) {
            afterTyping = ComboLines(dialog, kTargetTemplateCombo);
            // The edit part is compared here and the list line through afterTyping, since both
            // have to stop at 40 characters.
            return ControlText(dialog, kTargetTemplateCombo) == typed.substr(0, 40);
        })
        .setText(kSampleTemplateCombo, pasted)
        .call("lines after the paste", [&](HWND dialog) {
            afterPaste = ComboLines(dialog, kSampleTemplateCombo);
            return true;
        })
        .type(kSampleTemplateCombo, "z")
        .call("lines after the next change", [&](HWND dialog) {
            // Typing "z" is the change that brings the cut: the line falls back to the first 40
            // pasted letters, and both the "z" and the last 10 letters are gone.
            afterNextChange = ComboLines(dialog, kSampleTemplateCombo);
            return true;
        })
        .click(IDOK);
    CDialogComment dialog;
    dialog.SetCommandId(kMeasureTarget);
    dialog.SetTargetAutoName(1);
    // Samples are named automatically as well, so that the script can work the sample combo
    // although a target is measured.
    dialog.SetSampleAutoName(1);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    // The fixed templates of ZeltLumetra, then the typed one with item data 3.
    const std::vector<std::pair<std::string, LRESULT>> typedLines = {
        {"Target$N", 1}, {"$Y$M$D-$N", 2}, {typed.substr(0, 40), 3}};
    EXPECT_EQ(afterTyping, typedLines);
    // Asserted rather than expected, because the next check reads index 2.
    ASSERT_EQ(afterPaste.size(), 3U);
    EXPECT_EQ(afterPaste[2], std::make_pair(pasted, LRESULT{3}));
    ASSERT_EQ(afterNextChange.size(), 3U);
    EXPECT_EQ(afterNextChange[2], std::make_pair(pasted.substr(0, 40), LRESULT{3}));
    CString nameTemplate;
    int counter = 0;
    // No option was set before the dialog opened, so the typed-template option must come from the
    // text entered in the combo. The same holds for the sample, whose text was pasted.
    EXPECT_EQ(dialog.GetTargetNaming(nameTemplate, counter), kTypedTemplateOption);
    EXPECT_EQ(nameTemplate.str(), typed.substr(0, 40));
    EXPECT_EQ(dialog.GetSampleNaming(nameTemplate, counter), kTypedTemplateOption);
    EXPECT_EQ(nameTemplate.str(), pasted.substr(0, 40));
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(DialogCommentTest, APastedNameKeepsItsFirstSixtyFourCharacters) {
    const std::string pasted = Letters(70);
    // setText bypasses a limit that an edit control puts on keystrokes, so the dialog itself has
    // to cut the 70 letters to 64.
    op.onDialog(kCommentDialog).setText(kNameEdit, pasted).click(IDOK);
    CDialogComment dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(dialog.m_strName.str(), pasted.substr(0, 64));
}

TEST_F(DialogCommentTest, CountersTakeThreeDigitsAndSpinStepsStayInRange) {
    struct Case {
        const char* what;
        int counter;
        // Adds the steps peculiar to the case, ahead of the shared steps that read the counter and
        // click OK.
        std::function<void(ui::DialogScript&)> act;
        int counterAfter;
        const char* shown;
    };
    // "1000" becomes 100: the text is cut after three digits, not clamped to 999. Filling in the
    // comment afterwards moves the work to another control before the counter is read. Steps at
    // 999 and 0 must stay put instead of wrapping round, and the edit pads with zeros, so 7 + 1 is
    // shown as "008".
    const std::vector<Case> cases = {
        {"typed 1000 keeps its first three digits", 7,
         [](ui::DialogScript& s) { s.setText(kTargetNumberEdit, "1000").setText(kCommentEdit, "n"); }, 100, "100"},
        {"a step up", 7, [](ui::DialogScript& s) { s.spin(kTargetNumberSpin, 1); }, 8, "008"},
        {"a step up at the top", 999, [](ui::DialogScript& s) { s.spin(kTargetNumberSpin, 1); }, 999, "999"},
        {"a step down at the bottom", 0, [](ui::DialogScript& s) { s.spin(kTargetNumberSpin, -1); }, 0, "000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::ScriptedOperator person;
        ui::ScopedOperator installed(person);
        std::string shown;
        auto& script = person.onDialog(kCommentDialog);
        c.act(script);
        script.call("read the counter", [&shown](HWND dialog) {
            shown = ControlText(dialog, kTargetNumberEdit);
            return true;
        });
        script.click(IDOK);
        CDialogComment dialog;
        dialog.SetCommandId(kMeasureTarget);
        dialog.SetTargetAutoName(1);
        dialog.SetTargetNaming(kFirstTemplateOption, "", c.counter);

        EXPECT_EQ(dialog.DoModal(), IDOK);

        CString nameTemplate;
        // -1 lies outside the counter's range, so a counter that GetTargetNaming did not fill in
        // would be noticed.
        int counter = -1;
        dialog.GetTargetNaming(nameTemplate, counter);
        EXPECT_EQ(counter, c.counterAfter);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(person.problems().empty());
    }
}

TEST_F(DialogCommentTest, ACounterAboveTheRangePromptsAndKeepsTheFocusUnlessLeftForCancel) {
    // A document can hold a counter above 999 (the edit then shows four digits when the dialog opens).
    bool keptFocus = false;
    op.onDialog(kCommentDialog)
        .call("focus into the counter", [](HWND dialog) {
            // The counter is checked as the focus leaves it, so the focus has to be there first;
            // the step on the comment edit is what then leaves it.
            SetFocus(GetDlgItem(dialog, kTargetNumberEdit));
            return true;
        })
        .setText(kCommentEdit, "leaving the counter")
        .call("the counter has the focus again", [&keptFocus](HWND dialog) {
            // True when the focus was sent back after the move to the comment edit, which means
            // the bad counter could not be left that way.
            keptFocus = GetFocus() == GetDlgItem(dialog, kTargetNumberEdit);
            return true;
        })
        .click(IDCANCEL);
    CDialogComment dialog;
    dialog.SetCommandId(kMeasureTarget);
    dialog.SetTargetAutoName(1);
    // Given by code because it cannot be typed: the edit would cut 1000 to 100, as the test above
    // shows, and the counter would be in range.
    dialog.SetTargetNaming(kFirstTemplateOption, "", 1000);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_TRUE(keptFocus);
    const auto boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1U);  // none when the focus went to Cancel
    // The text has the two bounds formatted into it, so the box is recognised by its help id, as
    // MessageIds does for such boxes.
    EXPECT_EQ(boxes[0].helpId, 61714U);
    EXPECT_EQ(boxes[0].text, "Type a whole number from 0 to 999.");
    // The mask picks the icon bits out of the type, leaving the choice of buttons out of the
    // comparison.
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_TRUE(op.problems().empty());
}

}  // namespace dialog_comment_test_file
