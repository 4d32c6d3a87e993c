// The measurement options dialog worked by the scripted operator: the interval time's picker stepped with
// its arrows and keys and typed into, the corrections at OK, the counts' range and the greyed interval.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CInstrumentOptDlg.h"
#include "DialogTestSupport.h"
#include "mfc/AfxFrameworkTexts.h"
#include "win32/CommonControls.h"
#include "win32/Focus.h"

namespace {

using Ids = CInstrumentOptDlg;
constexpr int kPicker = CInstrumentOptDlg::kIntervalTimePicker;
// Fields are counted from the left of the hh:mm:ss text; chooseDateField takes these indexes
// before a step or typing.
constexpr int kHours = 0, kMinutes = 1, kSeconds = 2;

struct Time {
    int hour, minute, second;
};

// Puts a time into the picker without a person's change, as a picker may hold it when OK is pressed.
ui::DialogScript::Action Hold(Time time) {
    // The time is captured by value because the action runs later, inside DoModal, when Hold has
    // long returned.
    return [time](HWND dialog) {
        SYSTEMTIME shown;
        // The current value is fetched first so that the date part stays filled in; the hour,
        // minute and second are replaced and the picker gets back a complete SYSTEMTIME.
        SendMessage(GetDlgItem(dialog, kPicker), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown));
        shown.wHour = static_cast<WORD>(time.hour);
        shown.wMinute = static_cast<WORD>(time.minute);
        shown.wSecond = static_cast<WORD>(time.second);
        return SendMessage(GetDlgItem(dialog, kPicker), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&shown)) != 0;
    };
}

class InstrumentOptDlgTest : public dialog_test::DialogTest {
protected:
    // A dialog with interval measurement on and the interval time given.
    static void Prepare(CInstrumentOptDlg& dialog, Time start) {
        // With the check off the picker opens greyed and could not be worked, so it is switched on
        // together with the time.
        dialog.SetIntervalCheck(1);
        dialog.SetIntervalHour(start.hour);
        dialog.SetIntervalMinute(start.minute);
        dialog.SetIntervalSecond(start.second);
    }
    // The operator's action that writes down what the picker shows.
    static ui::DialogScript::Action Read(std::string& shown) {
        // The string is captured by reference, so it must outlive DoModal, which is when the
        // action runs.
        return [&shown](HWND dialog) {
            shown = ControlText(dialog, kPicker);
            return true;
        };
    }
};

}  // namespace

// Each case works one field, reads the picker and presses OK. The same text is expected from the
// open picker and from the getters afterwards, so a correction made only on screen would fail.
TEST_F(InstrumentOptDlgTest, ArrowsAndTypingKeepTheIntervalInWholeTenSecondsUpToTwelveHours) {
    struct Case {
        const char* what;
        Time start;
        std::function<void(ui::DialogScript&)> act;
        const char* shown;
    };
    // The sign of steps gives the direction, so -2 goes down twice. The captures are by value
    // because the returned function outlives this call.
    const auto step = [](int field, int steps) {
        return [field, steps](ui::DialogScript& s) { s.chooseDateField(kPicker, field).stepDateField(kPicker, steps); };
    };
    const auto click = [](int field, int steps) {
        return [field, steps](ui::DialogScript& s) { s.chooseDateField(kPicker, field).clickDateArrows(kPicker, steps); };
    };
    const auto type = [](int field, const char* digits) {
        return [field, digits](ui::DialogScript& s) { s.chooseDateField(kPicker, field).type(kPicker, digits); };
    };
    // Seconds move by ten and wrap inside their own field: 50 + 10 gives 00 and leaves the minute
    // at 0, and 00:01:00 down gives 00:01:50. At 00:00:00 a step down has no effect instead of
    // wrapping to 50. A result beyond twelve hours falls back to 12:00:00, as 11:59:50 with an
    // hour added would be 12:59:50. Typed seconds are cut down to the ten, 07 to 00 and 59 to 50,
    // unlike the rounding at OK.
    const Case cases[] = {
        {"seconds up from 50: no carry", {0, 0, 50}, step(kSeconds, 1), "00:00:00"},
        {"seconds up by the up-down button", {0, 0, 20}, click(kSeconds, 1), "00:00:30"},
        {"hours down from zero", {0, 0, 0}, step(kHours, -1), "00:00:00"},
        {"minutes down from zero", {0, 0, 0}, step(kMinutes, -1), "00:00:00"},
        {"seconds down from zero", {0, 0, 0}, step(kSeconds, -1), "00:00:00"},
        {"seconds down by the button from zero", {0, 0, 0}, click(kSeconds, -1), "00:00:00"},
        {"seconds down from 01:00: no borrow", {0, 1, 0}, step(kSeconds, -1), "00:01:50"},
        {"seconds down twice", {0, 1, 30}, step(kSeconds, -2), "00:01:10"},
        {"minutes up at twelve hours", {12, 0, 0}, step(kMinutes, 1), "12:00:00"},
        {"seconds up at twelve hours", {12, 0, 0}, step(kSeconds, 1), "12:00:00"},
        {"hours up from 11:59:50", {11, 59, 50}, step(kHours, 1), "12:00:00"},
        {"hours up below the limit", {10, 30, 20}, step(kHours, 1), "11:30:20"},
        {"07 typed into the seconds", {0, 0, 10}, type(kSeconds, "07"), "00:00:00"},
        {"59 typed into the seconds from zero", {0, 0, 0}, type(kSeconds, "59"), "00:00:50"},
        {"13 typed into the hours", {0, 0, 0}, type(kHours, "13"), "12:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The message box records outlast a single dialog, so they are emptied to let this case
        // count only its own.
        AfxClearMessageBoxRecords();
        // A new operator starts without steps or problems from the case before. Declared ahead of
        // the guard, it is destroyed after it and so exists for as long as it is installed.
        ui::ScriptedOperator person;
        ui::ScopedOperator installed(person);
        std::string shown;
        auto& script = person.onDialog(CInstrumentOptDlg::IDD);
        c.act(script);
        script.call("read", Read(shown)).click(IDOK);
        CInstrumentOptDlg dialog;
        Prepare(dialog, c.start);

        EXPECT_EQ(dialog.DoModal(), IDOK);

        EXPECT_EQ(shown, c.shown);
        char fromGetters[16];
        // The remainder keeps each number within three characters including a sign, so the text
        // needs at most 12 bytes with its end and fits the 16.
        std::snprintf(fromGetters, sizeof fromGetters, "%02d:%02d:%02d", dialog.GetIntervalHour() % 100,
                      dialog.GetIntervalMinute() % 100, dialog.GetIntervalSecond() % 100);
        EXPECT_STREQ(fromGetters, c.shown);
        // Corrections made while the picker is being worked are silent; those at OK put up a
        // message.
        EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
        EXPECT_TRUE(person.problems().empty());
    }
}

// Hold puts in what stepping and typing would not leave there. The first OK corrects the time,
// tells the person and keeps the dialog open; the second OK accepts it.
TEST_F(InstrumentOptDlgTest, OkCorrectsAPickerTimeAboveTwelveHoursOrBetweenTenSeconds) {
    struct Case {
        Time held;
        std::vector<UINT> messages;
        const char* roundedText;  // the text of 40016, when shown
        const char* corrected;
    };
    // Seconds go to the nearest ten, halves upwards: 15 to 20, 14 to 10. 55 becomes 60 and
    // carries, so 00:00:55 ends as 00:01:00 and 11:59:55 as exactly 12:00:00, which is still
    // allowed and brings no second message. 12:00:01 is cut to the limit and gives only the
    // too-long message.
    const Case cases[] = {
        {{12, 0, 0}, {}, nullptr, "12:00:00"},
        {{12, 0, 1}, {CInstrumentOptDlg::kTooLongText}, nullptr, "12:00:00"},
        {{0, 0, 15}, {CInstrumentOptDlg::kRoundedText}, "seconds: 15 seconds have been changed to 20 seconds.", "00:00:20"},
        {{0, 0, 14}, {CInstrumentOptDlg::kRoundedText}, "seconds: 14 seconds have been changed to 10 seconds.", "00:00:10"},
        {{0, 0, 4}, {CInstrumentOptDlg::kRoundedText}, "seconds: 04 seconds have been changed to  0 seconds.", "00:00:00"},
        {{0, 0, 55}, {CInstrumentOptDlg::kRoundedText}, "seconds: 55 seconds have been changed to 60 seconds.", "00:01:00"},
        {{11, 59, 55}, {CInstrumentOptDlg::kRoundedText}, "seconds: 55 seconds have been changed to 60 seconds.", "12:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held.hour) + ":" + std::to_string(c.held.minute) + ":" + std::to_string(c.held.second));
        AfxClearMessageBoxRecords();
        ui::ScriptedOperator person;
        ui::ScopedOperator installed(person);
        std::string shown;
        bool pickerHasFocus = false;
        // A valid held time closes the dialog at the first OK. The remaining steps then find no
        // dialog, and that is not expected to count as a problem.
        person.onDialog(CInstrumentOptDlg::IDD)
            .call("hold", Hold(c.held))
            .click(IDOK)
            .call("after OK", [&](HWND dialog) {
                shown = ControlText(dialog, kPicker);
                pickerHasFocus = GetFocus() == GetDlgItem(dialog, kPicker);
                return true;
            })
            .click(IDOK);
        CInstrumentOptDlg dialog;
        // The start is itself valid, so only the held time can cause a message.
        Prepare(dialog, {0, 0, 10});

        EXPECT_EQ(dialog.DoModal(), IDOK);

        const bool corrected = !c.messages.empty();
        EXPECT_EQ(MessageIds(), c.messages);
        if (corrected) {
            EXPECT_EQ(shown, c.corrected);  // the dialog stayed open with the corrected time
            EXPECT_TRUE(pickerHasFocus);
        }
        if (c.roundedText) {
            // A wrong count has to stop the test here, because the next check indexes the first
            // record.
            ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1U);
            EXPECT_NE(AfxGetMessageBoxRecords()[0].text.str().find(c.roundedText), std::string::npos)
                << AfxGetMessageBoxRecords()[0].text.str();
        }
        char fromGetters[16];
        std::snprintf(fromGetters, sizeof fromGetters, "%02d:%02d:%02d", dialog.GetIntervalHour() % 100,
                      dialog.GetIntervalMinute() % 100, dialog.GetIntervalSecond() % 100);
        EXPECT_STREQ(fromGetters, c.corrected);
        EXPECT_TRUE(person.problems().empty());
    }
}

TEST_F(InstrumentOptDlgTest, WithoutIntervalMeasurementTheIntervalIsGreyAndShowsTwo) {
    bool grey = false;
    std::string count;
    op.onDialog(CInstrumentOptDlg::IDD)
        .call("look", [&](HWND dialog) {
            grey = !Enabled(dialog, Ids::kIntervalCheck) && !Enabled(dialog, Ids::kIntervalCountEdit) &&
                   !Enabled(dialog, Ids::kIntervalCountSpin) && !Enabled(dialog, kPicker);
            count = ControlText(dialog, Ids::kIntervalCountEdit);
            return true;
        })
        .tick(Ids::kAverageCheck, false)
        .tick(Ids::kAverageCheck, true)  // the enable rules run again: the interval stays grey
        .call("still grey", [](HWND dialog) { return !Enabled(dialog, Ids::kIntervalCountEdit) && !Enabled(dialog, kPicker); })
        .setText(Ids::kAverageCountEdit, "7")
        .click(IDOK);
    CInstrumentOptDlg dialog;
    // Prepare turns the interval check on, so the grey controls show SetIntervalAllowed(false)
    // winning over it.
    Prepare(dialog, {1, 2, 30});
    // 25 differs from the 2 that is displayed, which makes it visible if OK stored the displayed
    // count.
    dialog.SetIntervalCount(25);
    dialog.SetAverageCheck(1);
    dialog.SetIntervalAllowed(false);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_TRUE(grey);
    EXPECT_EQ(count, "2");
    EXPECT_EQ(dialog.GetIntervalCount(), 25);  // neither shown nor read
    EXPECT_EQ(dialog.GetIntervalSecond(), 30);
    EXPECT_EQ(dialog.GetAverageCount(), 7);
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(InstrumentOptDlgTest, CountsOutsideTwoToAThousandGiveTheRangePromptAndKeepTheDialogOpen) {
    struct Case {
        int edit;
        const char* typed;
        bool accepted;
    };
    // Both limits belong to the range: 2 and 1000 pass, their neighbours 1 and 1001 are refused.
    const Case cases[] = {
        {Ids::kIntervalCountEdit, "1", false}, {Ids::kIntervalCountEdit, "1001", false},
        {Ids::kAverageCountEdit, "1", false},  {Ids::kAverageCountEdit, "1001", false},
        {Ids::kIntervalCountEdit, "2", true},  {Ids::kAverageCountEdit, "1000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.edit) + " " + c.typed);
        AfxClearMessageBoxRecords();
        ui::ScriptedOperator person;
        ui::ScopedOperator installed(person);
        // After a refusal the dialog is still open and IDCANCEL ends it, so the result of DoModal
        // tells whether OK was accepted.
        person.onDialog(CInstrumentOptDlg::IDD).setText(c.edit, c.typed).click(IDOK).click(IDCANCEL);
        CInstrumentOptDlg dialog;
        Prepare(dialog, {0, 0, 10});
        // Averaging is off by default, and its count edit would be greyed without this.
        dialog.SetAverageCheck(1);

        EXPECT_EQ(dialog.DoModal(), c.accepted ? IDOK : IDCANCEL);

        if (c.accepted) {
            EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
            EXPECT_EQ(c.edit == Ids::kIntervalCountEdit ? dialog.GetIntervalCount() : dialog.GetAverageCount(), std::stoi(c.typed));
        } else {
            const auto boxes = AfxGetMessageBoxRecords();
            ASSERT_EQ(boxes.size(), 1U);
            EXPECT_EQ(boxes[0].helpId, static_cast<UINT>(AFX_IDP_PARSE_INT_RANGE));
            EXPECT_NE(boxes[0].text.str().find("1000"), std::string::npos);
        }
        EXPECT_TRUE(person.problems().empty());
    }
}

TEST_F(InstrumentOptDlgTest, TheChecksEnableTheirOwnControls) {
    std::vector<bool> seen;
    // One look adds five values in the order of its id list, so three looks give the fifteen of
    // expected.
    const auto look = [&seen](HWND dialog) {
        for (int id : {Ids::kIntervalCountEdit, Ids::kIntervalCountSpin, kPicker, Ids::kAverageCountEdit, Ids::kAverageCountSpin})
            seen.push_back(Enabled(dialog, id));
        return true;
    };
    op.onDialog(CInstrumentOptDlg::IDD)
        .call("at opening", look)
        .tick(Ids::kIntervalCheck, true)
        .call("interval on", look)
        .tick(Ids::kAverageCheck, true)
        .tick(Ids::kIntervalCheck, false)
        .call("averaging on", look)
        .click(IDOK);
    CInstrumentOptDlg dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    // One row per look: interval count, its spin and the picker, then average count and its spin.
    // In the last row averaging stays enabled although the interval check was cleared after it was
    // ticked.
    const std::vector<bool> expected = {false, false, false, false, false,  //
                                        true,  true,  true,  false, false,  //
                                        false, false, false, true,  true};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(dialog.GetIntervalCheck(), 0);
    EXPECT_EQ(dialog.GetAverageCheck(), 1);
    EXPECT_EQ(dialog.GetIntervalSecond(), 10);  // the defaults: 00:00:10, counts 2
    EXPECT_EQ(dialog.GetAverageCount(), 2);
    EXPECT_TRUE(op.problems().empty());
}
