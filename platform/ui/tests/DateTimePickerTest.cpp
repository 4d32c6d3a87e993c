// The date and time picker worked field by field by the scripted operator: fields wrap within their own
// range without carrying, digits go into the chosen field, every change reaches the dialog as
// DTN_DATETIMECHANGE, and the arrows are a window of their own.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "mfc/CDialog.h"
#include "mfc/CTime.h"
#include "mfc/MessageMap.h"
#include "ui/PickerInput.h"
#include "ui/ScriptedOperator.h"
#include "win32/Clock.h"
#include "win32/CommonControls.h"

namespace {

// A dialog with a time picker and a date picker runs modally while a script chooses fields, steps
// them, types into them or clicks the arrows. The dialog sets the time picker from m_start as it
// opens and keeps a line for each change that picker reports, so m_start has to be set before
// DoModal and the reports are read after it. Texts are read by steps inside the script, while the
// pickers still have their windows. The date picker has no entry in the message map and is judged
// by its text alone.
constexpr UINT kScheduleDialog = 700;
constexpr int kTimePicker = 701;
constexpr int kDatePicker = 702;

// The date only fills the structure with a valid day; the reports and the checked texts hold the
// time alone.
SYSTEMTIME Time(int hour, int minute, int second) {
    SYSTEMTIME t;
    t.wYear = 2026;
    t.wMonth = 12;
    t.wDay = 13;
    t.wHour = static_cast<WORD>(hour);
    t.wMinute = static_cast<WORD>(minute);
    t.wSecond = static_cast<WORD>(second);
    return t;
}

// Compares what the picker shows, format included, and not its stored value. GetDlgItemText cuts
// the text at 63 characters and ends it with a null.
std::string Text(HWND dialog, int id) {
    char text[64] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// Writes down the times reported and whether the last message filtered before each report was addressed to
// the picker itself.
class CScheduleDlg : public CDialog {
public:
    CScheduleDlg() : CDialog(kScheduleDialog) {}

    // Read once, in OnInitDialog.
    SYSTEMTIME m_start = Time(0, 0, 0);
    std::vector<std::string> m_reported;
    // Grows together with m_reported, so the entries at one index belong to the same report.
    std::vector<bool> m_fromPicker;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Setting the time by message brings no report: a case of one step expects exactly one
        // entry in m_reported.
        SendDlgItemMessage(kTimePicker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&m_start));
        return TRUE;
    }
    // Runs before a queued message is dispatched, and the picker notifies during that dispatch. So
    // when OnTimeChange reads the flag, it still describes the message that caused the change.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        m_lastToPicker = pMsg->hwnd == ::GetDlgItem(m_hWnd, kTimePicker);
        return CDialog::PreTranslateMessage(pMsg);
    }
    void OnTimeChange(NMHDR* pNMHDR, LRESULT* pResult) {
        // NMDATETIMECHANGE begins with the NMHDR, so the cast holds for this notification, the
        // only one the map sends here.
        const auto* change = reinterpret_cast<NMDATETIMECHANGE*>(pNMHDR);
        char text[32];
        // Written from the reported time in 24 hours, whatever format the picker shows: "at 01:05
        // AM" is reported as 01:05:00.
        std::snprintf(text, sizeof text, "%02u:%02u:%02u", change->st.wHour, change->st.wMinute, change->st.wSecond);
        m_reported.push_back(text);
        m_fromPicker.push_back(m_lastToPicker);
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    bool m_lastToPicker = false;
};

BEGIN_MESSAGE_MAP(CScheduleDlg, CDialog)
    ON_NOTIFY(DTN_DATETIMECHANGE, kTimePicker, OnTimeChange)
END_MESSAGE_MAP()

}  // namespace

TEST(DateTimePickerTest, AStepWrapsTheChosenFieldAloneAndIsReported) {
    struct Case {
        SYSTEMTIME start;
        int field;  // 0 hours, 1 minutes, 2 seconds
        // Negative steps go down. Each unit is a change of its own, so 3 steps from 10:20:30
        // report 31, 32 and 33 seconds.
        int steps;
        const char* shown;
    };
    const Case cases[] = {
        {Time(23, 59, 59), 0, 1, "00:59:59"},  // no carry into the day
        {Time(23, 59, 59), 1, 1, "23:00:59"},
        {Time(23, 59, 59), 2, 1, "23:59:00"},
        {Time(0, 0, 0), 0, -1, "23:00:00"},
        {Time(0, 0, 0), 1, -1, "00:59:00"},
        {Time(0, 0, 0), 2, -1, "00:00:59"},
        {Time(10, 20, 30), 2, 3, "10:20:33"},
    };
    // Each case has its own operator and dialog, so no steps or reports carry over from the case
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        std::string shown;
        op.onDialog(kScheduleDialog)
            .chooseDateField(kTimePicker, c.field)
            .stepDateField(kTimePicker, c.steps)
            .call("read", [&shown](HWND dialog) {
                // Kept outside the script because the picker's window is gone once IDOK has ended
                // the dialog.
                shown = Text(dialog, kTimePicker);
                return true;
            })
            .click(IDOK);
        CScheduleDlg dialog;
        dialog.m_start = c.start;

        EXPECT_EQ(dialog.DoModal(), IDOK);

        EXPECT_EQ(shown, c.shown);
        // An ASSERT, because back() on an empty vector below would be undefined.
        ASSERT_EQ(dialog.m_reported.size(), static_cast<std::size_t>(std::abs(c.steps)));
        EXPECT_EQ(dialog.m_reported.back(), c.shown);
        EXPECT_TRUE(op.problems().empty());
    }
}

TEST(DateTimePickerTest, DigitsGoIntoTheChosenFieldAndBeginAgainWhenTheFieldIsFull) {
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    std::string shown;
    op.onDialog(kScheduleDialog)
        .chooseDateField(kTimePicker, 2)
        .type(kTimePicker, "07")
        .chooseDateField(kTimePicker, 1)
        .type(kTimePicker, "75")  // 75 is no minute: the 5 begins the field again
        .chooseDateField(kTimePicker, 0)
        .type(kTimePicker, "123")
        .call("read", [&shown](HWND dialog) {
            shown = Text(dialog, kTimePicker);
            return true;
        })
        .click(IDOK);
    CScheduleDlg dialog;
    dialog.m_start = Time(0, 0, 10);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(shown, "03:05:07");
    // One report for each digit. The first 0 replaces the starting 10 seconds, then 7 makes 07. In
    // the minutes 7 gives 07 and 5 would give 75, so it starts over as 05. In the hours 1 and 2
    // make 12, and the 3 starts over as 03.
    const std::vector<std::string> reported = {"00:00:00", "00:00:07", "00:07:07", "00:05:07",
                                               "01:05:07", "12:05:07", "03:05:07"};
    EXPECT_EQ(dialog.m_reported, reported);
    // Typed characters go to the picker's own window, unlike clicks on its arrows.
    for (bool fromPicker : dialog.m_fromPicker) EXPECT_TRUE(fromPicker);
    EXPECT_TRUE(op.problems().empty());
}

TEST(DateTimePickerTest, TheArrowsStepTheChosenFieldFromAWindowOfTheirOwn) {
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    op.onDialog(kScheduleDialog).chooseDateField(kTimePicker, 1).clickDateArrows(kTimePicker, 2).clickDateArrows(kTimePicker, -1).click(IDOK);
    CScheduleDlg dialog;
    dialog.m_start = Time(8, 58, 0);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    // Two clicks up take 58 to 59 and then to 00 with the hour still 8; one click down wraps back
    // to 59.
    const std::vector<std::string> reported = {"08:59:00", "08:00:00", "08:59:00"};
    EXPECT_EQ(dialog.m_reported, reported);
    // The clicks were addressed to the arrows, not to the picker.
    EXPECT_EQ(dialog.m_fromPicker, std::vector<bool>(3, false));
    EXPECT_TRUE(op.problems().empty());
}

TEST(DateTimePickerTest, ADatePickerStartsAtTodayOfThePlatformClockAndKeepsDaysValid) {
    win32::ManualClock clock;
    win32::ScopedClock useClock(clock);
    // CTime counts seconds and the clock is set in milliseconds, hence the factor. The clock is in
    // place before the dialog exists, so the picker finds this day when it is made.
    clock.setWallTime(static_cast<LONGLONG>(CTime(2028, 1, 31, 9, 41, 7).GetTime()) * 1000);
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    std::vector<std::string> shown;
    const auto read = [&shown](HWND dialog) {
        shown.push_back(Text(dialog, kDatePicker));
        return true;
    };
    // Fields count in the order of the text: here 0 is the year, 1 the month and 2 the day.
    op.onDialog(kScheduleDialog)
        .call("today", read)
        .chooseDateField(kDatePicker, 1)
        .stepDateField(kDatePicker, 1)  // 31 January to February: the last day of February
        .call("February", read)
        .chooseDateField(kDatePicker, 2)
        .stepDateField(kDatePicker, 1)  // the day wraps within the month
        .call("the day", read)
        .chooseDateField(kDatePicker, 0)
        .type(kDatePicker, "2031")  // a year is taken with its fourth digit
        .call("the year", read)
        .click(IDOK);
    CScheduleDlg dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    // 2028 is a leap year, so the 31st becomes the 29th in February. One more day wraps to the 1st
    // with the month unchanged, and the typed year leaves month and day alone.
    const std::vector<std::string> expected = {"2028-01-31", "2028-02-29", "2028-02-01", "2031-02-01"};
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(op.problems().empty());
}

TEST(DateTimePickerTest, TheFormatDecidesTextAndFieldsAndAPersonCannotWorkADisabledPicker) {
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    std::vector<std::string> shown;
    op.onDialog(kScheduleDialog)
        .call("format", [&shown](HWND dialog) {
            const HWND picker = GetDlgItem(dialog, kTimePicker);
            // The quoted part is plain text and no field, so hh is 0, mm is 1 and tt is 2, the
            // field the script then chooses.
            SendMessage(picker, DTM_SETFORMAT, 0, reinterpret_cast<LPARAM>("'at' hh:mm tt"));
            shown.push_back(Text(dialog, kTimePicker));
            return true;
        })
        .chooseDateField(kTimePicker, 2)
        .type(kTimePicker, "a")
        .call("read", [&shown](HWND dialog) {
            shown.push_back(Text(dialog, kTimePicker));
            EnableWindow(GetDlgItem(dialog, kTimePicker), FALSE);
            // Tried inside the step, while the disabled picker still has its window. All three
            // must answer false for the step to hold.
            return !ui::stepDateField(GetDlgItem(dialog, kTimePicker), 1) &&
                   !ui::clickDateArrows(GetDlgItem(dialog, kTimePicker), 1) &&
                   !ui::chooseDateField(GetDlgItem(dialog, kTimePicker), 0);
        })
        .click(IDOK);
    CScheduleDlg dialog;
    dialog.m_start = Time(13, 5, 0);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    const std::vector<std::string> expected = {"at 01:05 PM", "at 01:05 AM"};
    EXPECT_EQ(shown, expected);
    // One report, from the typed "a" that took 13:05 to 01:05; neither the new format nor the
    // refused input adds another.
    EXPECT_EQ(dialog.m_reported, std::vector<std::string>{"01:05:00"});
    EXPECT_TRUE(op.problems().empty());
}
