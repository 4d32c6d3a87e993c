// Names and comments of new and renamed data: automatic names from templates on a known date, the name
// dialog's proposal, the settings the dialog writes back.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CMeasComment.h"
#include "CSerializeData.h"
#include "DialogTestSupport.h"
#include "NameCommentEditor.h"
#include "NamingIds.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace meas_comment_test_file {

namespace {

using namespace NamingIds;

class MeasCommentTest : public dialog_test::DialogTest {
protected:
    // The document's settings with automatic naming of one kind from a typed template.
    static void AutoName(CSerializeData& settings, bool target, const char* nameTemplate, int counter) {
        if (target) {
            settings.SetTargetAutoName(true);
            settings.SetTargetNamingOption(kTypedTemplateOption);
            settings.SetTargetNameTemplate(nameTemplate);
            settings.SetTargetNameCounter(counter);
        } else {
            settings.SetSampleAutoName(true);
            settings.SetSampleNamingOption(kTypedTemplateOption);
            settings.SetSampleNameTemplate(nameTemplate);
            settings.SetSampleNameCounter(counter);
        }
    }
    // The next opening of the dialog: what its name edit shows is written down first.
    ui::DialogScript& RecordShownName(std::string& shown) {
        // Returns the script so that the test can add the steps that follow. The string is
        // captured by reference and has to live until the dialog has run.
        return op.onDialog(kCommentDialog).call("read the name", [&shown](HWND dialog) {
            shown = ControlText(dialog, kNameEdit);
            return true;
        });
    }
};

}  // namespace

// The number is the counter before the call, padded to three digits, and the counter moves on
// afterwards: 7 gives T007 and leaves 8, while 999 gives T999 and leaves 0. One name uses up one
// number even when $N stands in it twice.
TEST_F(MeasCommentTest, FirstTryExpandsTheTemplateWithoutAsking) {
    const std::string seventy = std::string(67, 'x') + "$N";  // 67 + 3 digits = 70 characters
    struct Case {
        const char* what;
        int command;
        std::string nameTemplate;
        int counter;
        const char* name;
        int counterAfter;
        std::vector<UINT> messages;
    };
    // The clock reads 13 December 2026 09:41:07 local time.
    const std::vector<Case> cases = {
        {"number and date", kMeasureTarget, "T$N-$Y$M$D", 7, "T007-20261213", 8, {}},
        {"the last number wraps", kMeasureTarget, "T$N", 999, "T999", 0, {}},
        {"a sample uses the sample naming", kMeasureSample, "S$N", 41, "S041", 42, {}},
        {"lower-case n is no placeholder", kMeasureTarget, "a$n$N", 7, "a$n007", 8, {}},
        {"M is the month, m the minute", kMeasureTarget, "$M/$m", 1, "12/41", 2, {}},
        {"hour, minute, second", kMeasureTarget, "$h:$m:$s", 1, "09:41:07", 2, {}},
        {"every occurrence", kMeasureTarget, "$D$D-$N$N", 3, "1313-003003", 4, {}},
        {"70 characters are cut to 64", kMeasureTarget, seventy, 1, "", 2, {kNameCut}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AfxClearMessageBoxRecords();
        CSerializeData settings;
        AutoName(settings, c.command == kMeasureTarget, c.nameTemplate.c_str(), c.counter);
        CString name = "Target";
        CString comment = "kept";

        // The final true marks the first try; the retry test passes false. The number 12 does not
        // reach a name made from a template.
        EXPECT_TRUE(CMeasComment().MakeNameAndComment(settings, c.command, 12, name, comment, true));

        // The cut case has an empty name in the table: 67 letters and 001 make 70 characters, and
        // the first 64 are all x.
        const std::string expected = c.messages.empty() ? c.name : std::string(64, 'x');
        EXPECT_EQ(name.str(), expected);
        EXPECT_EQ(comment, "kept");
        const int counter =
            c.command == kMeasureTarget ? settings.GetTargetNameCounter() : settings.GetSampleNameCounter();
        EXPECT_EQ(counter, c.counterAfter);
        EXPECT_EQ(MessageIds(), c.messages);
    }
    EXPECT_EQ(op.openings(kCommentDialog), 0);
}

// The first try has already moved the counter on, so the refused number is the one before it: 8
// gives back 7, and 0 goes back over the wrap to 999. Accepting the proposal uses that number and
// brings the counter to the same value again.
TEST_F(MeasCommentTest, RetryReusesTheRefusedNumberInTheDialog) {
    struct Case {
        int counter;         // after the refused first try
        const char* shown;   // the name the dialog proposes
        int counterAfter;    // after OK with automatic naming still on
    };
    const Case cases[] = {
        {8, "T007", 8},
        {0, "T999", 0},  // the refused name had 999, the counter had wrapped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        CSerializeData settings;
        AutoName(settings, true, "T$N", c.counter);
        std::string shown;
        RecordShownName(shown).click(IDOK);
        // The same old name is passed in both cases, yet the second proposes T999, so the proposal
        // comes from the counter and not from this text.
        CString name = "T007";
        CString comment;

        EXPECT_TRUE(CMeasComment().MakeNameAndComment(settings, kMeasureTarget, 12, name, comment, false));

        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(name, c.shown);
        EXPECT_EQ(settings.GetTargetNameCounter(), c.counterAfter);
    }
    EXPECT_EQ(op.openings(kCommentDialog), 2);
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(MeasCommentTest, WithoutAutomaticNamingTheDialogProposesNameNumberAndDate) {
    // "%c" is the original run time's month/day/year form whatever the user's locale.
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "de_DE.UTF-8" : "C");
        // The optional keeps the German user alive until the end of its round and stays empty in
        // the first.
        std::optional<dialog_test::GermanUser> user;
        if (german) {
            user.emplace();
            // Skipping leaves the whole test, but the C round has been checked by then.
            if (!user->entered()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
        }
        CSerializeData settings;
        settings.SetTargetAutoName(false);
        std::string shown;
        RecordShownName(shown).click(IDOK);
        CString name = "Target";
        CString comment;

        EXPECT_TRUE(CMeasComment().MakeNameAndComment(settings, kMeasureTarget, 12, name, comment, true));

        // The proposal is the old name, directly followed by the number 12 from the call, then the
        // date and time in brackets.
        EXPECT_EQ(shown, "Target12 (12/13/26 09:41:07)");
        EXPECT_EQ(name, "Target12 (12/13/26 09:41:07)");
        // A name made without a template takes no number, so the counter keeps its 1.
        EXPECT_EQ(settings.GetTargetNameCounter(), 1);
    }
}

TEST_F(MeasCommentTest, OkWritesTheNamingSettingsBackAndAKindNowNamedAutomaticallyTakesItsNumber) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    // Taken by reference: the checks below must see what the dialog wrote into the document's own
    // settings.
    CSerializeData& settings = document->GetSerializeData();
    AutoName(settings, true, "T$N", 5);
    settings.SetSampleAutoName(false);
    // Differs from the typed 42, so the result shows which of the two was used.
    settings.SetSampleNameCounter(9);
    // The person switches on the samples' naming with the second fixed template ("$Y$M$D-$N") and number
    // 42, and types a comment of two lines.
    op.onDialog(kCommentDialog)
        .tick(kSampleAutoNameCheck)
        .select(kSampleTemplateCombo, 1)
        .setText(kSampleNumberEdit, "42")
        .setText(kCommentEdit, "first\r\nsecond")
        .click(IDOK);
    CString name = "Sample";
    CString comment = "before";

    // The samples are not named automatically when the dialog opens, but they are by the time of
    // OK. The name is therefore built from the chosen template with 42, and the counter goes to
    // 43.
    EXPECT_TRUE(CMeasComment().MakeNameAndComment(settings, kMeasureSample, 3, name, comment, true));

    EXPECT_TRUE(settings.IsSampleAutoName());
    EXPECT_EQ(settings.GetSampleNamingOption(), kSecondTemplateOption);
    EXPECT_EQ(settings.GetSampleNameTemplate(), "$Y$M$D-$N");
    EXPECT_EQ(name, "20261213-042");
    EXPECT_EQ(settings.GetSampleNameCounter(), 43);
    EXPECT_EQ(comment, "first\nsecond");
    // The targets' settings went through the dialog unchanged.
    EXPECT_TRUE(settings.IsTargetAutoName());
    EXPECT_EQ(settings.GetTargetNamingOption(), kTypedTemplateOption);
    EXPECT_EQ(settings.GetTargetNameTemplate(), "T$N");
    EXPECT_EQ(settings.GetTargetNameCounter(), 5);
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(MeasCommentTest, CancelChangesNothing) {
    CSerializeData settings;
    settings.SetSampleNameCounter(9);
    op.onDialog(kCommentDialog)
        .tick(kSampleAutoNameCheck)
        .tick(kTargetAutoNameCheck)
        .setText(kSampleNumberEdit, "42")
        .setText(kNameEdit, "Other")
        .click(IDCANCEL);
    CString name = "Sample";
    CString comment = "before";

    EXPECT_FALSE(CMeasComment().MakeNameAndComment(settings, kMeasureSample, 3, name, comment, true));

    EXPECT_EQ(name, "Sample");
    EXPECT_EQ(comment, "before");
    EXPECT_FALSE(settings.IsSampleAutoName());
    EXPECT_FALSE(settings.IsTargetAutoName());
    EXPECT_EQ(settings.GetSampleNameCounter(), 9);
    // The test does not set this option, so 1 is what new settings hold and what has to remain.
    EXPECT_EQ(settings.GetSampleNamingOption(), 1);
}

TEST_F(MeasCommentTest, RenamingThroughTheModelsEditorTurnsCrLfIntoLf) {
    // EditNameAndComment is given no editor by its caller, so the one that opens the dialog has to
    // be installed first.
    SetNameCommentEditor(MeasCommentEditor());
    std::string shown;
    RecordShownName(shown).setText(kNameEdit, "Renamed").setText(kCommentEdit, "a\r\nb\r\n").click(IDOK);
    // Two scripts for one dialog are used up in order, one for each opening: the first belongs to
    // the OK run, this one to the cancelled run.
    op.onDialog(kCommentDialog).setText(kNameEdit, "Ignored").click(IDCANCEL);
    CString name = "Old";
    CString comment = "c";

    EXPECT_TRUE(EditNameAndComment(name, comment));
    EXPECT_EQ(shown, "Old");
    EXPECT_EQ(name, "Renamed");
    // Each CR LF pair becomes one LF, and the one at the end is kept.
    EXPECT_EQ(comment, "a\nb\n");

    EXPECT_FALSE(EditNameAndComment(name, comment));
    EXPECT_EQ(name, "Renamed");
    EXPECT_EQ(comment, "a\nb\n");
    // Uninstalled again so that later tests do not inherit it. The checks before it are EXPECT
    // ones, so a failed check cannot skip this line.
    SetNameCommentEditor(nullptr);
    EXPECT_TRUE(op.problems().empty());
}

}  // namespace meas_comment_test_file
