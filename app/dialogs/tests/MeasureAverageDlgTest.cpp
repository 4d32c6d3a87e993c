// The averaged measurement: measurements arrive from the instrument control's series through the main
// window while the dialog waits in Measure; the rows, their mean and deviation follow the check boxes and
// the colour space.

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "CLumetraApp.h"
#include "CMeasureAverageDlg.h"
#include "CalculateColorControl.h"
#include "MeasureIds.h"
#include "enumBANK.h"
#include "MeasuringDialogTestSupport.h"
#include "grid/CGXGridWnd.h"
#include "ui/ScriptedOperator.h"
#include "win32/ControlMessages.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace measure_average_dlg_test_file {

namespace {

using namespace MeasureIds;
using namespace measuring_dialog_test;

constexpr int kMeasureSample = 10309;

using Row = std::vector<std::string>;

// FromHandlePermanent finds only windows that already have a C++ object attached, so the result is
// null when the control is missing, and the cast makes it null for a window of another class too.
// ShownRow copes with null; the tests that use the grid directly rely on it being there.
CGXGridWnd* GridOf(HWND dialog) {
    return dynamic_cast<CGXGridWnd*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, kGridControl)));
}

// Columns 0 to 5 of the row as shown.
Row ShownRow(HWND dialog, ROWCOL row) {
    // Column 0 holds the measurement's number or the statistic's name, column 1 the check box,
    // column 2 the bank name and columns 3 to 5 the values. Without a grid each text becomes "?",
    // so the comparison fails with readable output instead of a crash.
    Row texts;
    CGXGridWnd* grid = GridOf(dialog);
    for (ROWCOL col = 0; col <= 5; ++col) texts.push_back(grid ? grid->GetValueRowCol(row, col).str() : "?");
    return texts;
}

// Each test queues the operator's steps on op, prepares a dialog and then runs it. The steps take
// effect only inside RunAsCurrent, while the dialog is open, so queuing them before Prepare is
// fine. Whatever the steps capture by reference has to live until that call returns.
class MeasureAverageDlgTest : public MeasuringDialogTest {
protected:
    // The dialog as the document prepares it for a sample.
    void Prepare(CMeasureAverageDlg& dialog, int bankCount, int bankType, int colorSpace) {
        // The dialog gets a pointer to the fixture's calculator. The dialogs are locals of the
        // test bodies, so they are gone before the fixture and its calculator are destroyed.
        dialog.SetCalculator(&calculator);
        dialog.SetAverageTimes(1);
        // SetBankIndex receives the number of banks per measurement, not a position: 1 for a
        // single reading, 2 for contrast data. The number also decides how many grid rows each
        // measurement takes.
        dialog.SetBankIndex(bankCount);
        dialog.SetBankType(bankType);
        dialog.SetColorSpaceEntry(colorSpace);
    }

    void SetUp() override {
        // The base class goes first, because it sets up what the tests share. The calculator is
        // then put on the light source observer, on which the expected texts depend.
        MeasuringDialogTest::SetUp();
        useLightSourceObserver(calculator);
    }

    // A series of the scripted colour meter's readings.
    void ScriptReadings(const std::vector<std::vector<double>>& readings, int endResult = 0) {
        // The meter is held by reference, so the readings and the end result assigned here reach
        // the instrument that is already in use.
        ScriptedColourMeter& meter = UseScriptedInstrument();
        meter.readings = readings;
        meter.endResult = endResult;
        // The first argument is the number of measurements in the series. A nonzero end result
        // needs one more turn after the last reading: one reading followed by kInstrumentLost
        // gives 1 + 1 = 2, while three readings without an end result give 3.
        control->setIntervalTime(static_cast<int>(readings.size()) + (endResult != 0 ? 1 : 0), 0, 0, 10);
    }
    // Measurements added as the document adds interval and remote data.
    static ui::DialogScript::Action Add(CMeasureAverageDlg& dialog, std::vector<MeasData> banks, int times = 1) {
        // The banks and the count are captured by value, since these parameters are gone by the
        // time the step runs. The dialog is captured by reference and must be declared before the
        // script that uses it. Each call of AddMeasurement adds one measurement, with one MeasData
        // for each bank.
        return [&dialog, banks, times](HWND) {
            for (int i = 0; i < times; ++i) dialog.AddMeasurement(banks);
            return true;
        };
    }
    // Rows first .. last as shown, into `rows`.
    static ui::DialogScript::Action Look(std::vector<Row>& rows, ROWCOL first, ROWCOL last) {
        // The rows go into the caller's vector, which is emptied first, so a second look with the
        // same vector replaces the earlier one instead of adding to it.
        return [&rows, first, last](HWND dialog) {
            rows.clear();
            for (ROWCOL row = first; row <= last; ++row) rows.push_back(ShownRow(dialog, row));
            return true;
        };
    }

    // A fixture object is created for each test, so no test sees a calculator that another one has
    // changed.
    CalculateColorControl calculator;
};

// Readings of the scripted colour meter (X, Y, Z); their texts in tools/measure_statistics/shown_statistics.py.
const std::vector<std::vector<double>> kReadings = {
    {41.234, 43.871, 47.902}, {41.951, 44.312, 48.517}, {40.876, 43.102, 47.335}};

}  // namespace


// With one bank, row 1 is the mean, row 2 the deviation and measurement n stands in row n + 2. The
// test takes three looks at one open dialog: after the series, with nothing checked and with only
// measurement 2 checked.
TEST_F(MeasureAverageDlgTest, AnIntervalSeriesShowsItsMeasurementsTheirMeanAndDeviationAndFollowsTheChecks) {
    UseDemoInstrument();
    control->setIntervalTime(3, 0, 0, 10);
    std::vector<Row> measured;
    std::vector<Row> noneChecked;
    std::vector<Row> oneChecked;
    // The first OK comes while nothing is checked and must leave the dialog open, otherwise the
    // later steps would have no window. The click on row 4, column 1 then checks measurement 2 (2
    // + 2 = 4), and the second OK closes the dialog.
    op.onDialog(kAverageDialog)
        .click(kMeasureButton)
        .call("look at the series", Look(measured, 1, 5))
        .click(kUncheckAllButton)
        .call("look with none checked", Look(noneChecked, 1, 2))
        .click(IDOK)
        .clickCell(kGridControl, 4, 1)
        .call("look with measurement 2 checked", Look(oneChecked, 1, 2))
        .click(IDOK);
    CMeasureAverageDlg dialog("Average", kMeasureSample);
    Prepare(dialog, 1, BANK_NORMAL, 2);

    // The call returns only when the script has closed the dialog, so everything below looks at
    // finished data.
    EXPECT_EQ(RunAsCurrent(dialog), IDOK);

    // The simulated colour meter's first three readings on the tests' clock: X, Y, Z of
    // (194.241, 208.325, 182.121), (194.186, 208.561, 181.885), (194.356, 208.678, 180.459). Mean and
    // deviation (of the texts shown) from tools/measure_statistics/shown_statistics.py.
    const std::vector<Row> expected = {
        {"Average", "1", "", "194.26", "208.52", "181.49"},
        {"Std. Dev.", "", "", "0.0874", "0.1833", "0.8972"},
        {"1", "1", "", "194.24", "208.32", "182.12"},
        {"2", "1", "", "194.19", "208.56", "181.88"},
        {"3", "1", "", "194.36", "208.68", "180.46"},
    };
    // The deviation divides by n - 1 and works on the rounded texts. For X the texts 194.24,
    // 194.19 and 194.36 have the squared differences 0.0153 in sum, and the root of half of that
    // is 0.0874. The unrounded readings would give 0.0867, so a change to full precision shows up
    // here.
    EXPECT_EQ(measured, expected);
    // Nothing checked: no mean, and OK is refused.
    EXPECT_EQ(noneChecked, (std::vector<Row>{{"Average", "1", "", "-", "-", "-"}, {"Std. Dev.", "", "", "-", "-", "-"}}));
    // Comparing the whole list also proves that the second OK, with one measurement checked,
    // brought up no message.
    EXPECT_EQ(MessageIds(), std::vector<UINT>{kTextNoMeasurementChecked});
    // One checked: its texts, and no deviation.
    EXPECT_EQ(oneChecked, (std::vector<Row>{{"Average", "1", "", "194.19", "208.56", "181.88"},
                                            {"Std. Dev.", "", "", "-", "-", "-"}}));
    // Each measurement arrived while the status window showed the measuring text; it was cleared after.
    EXPECT_EQ(Frame().statusAtArrival, std::vector<CString>(3, LoadAppString(kTextMeasuring)));
    // Both lists have one entry for each arrival, so their length of three confirms the number of
    // measurements as well. The buttons have to stay disabled for the whole series, not just at
    // its start.
    EXPECT_EQ(Frame().buttonsEnabledAtArrival, std::vector<bool>(3, false));
    ASSERT_TRUE(main->GetStatusLog().window.has_value());
    // The status window must have been shown at least once, hence the check for a value before its
    // text is read.
    EXPECT_EQ(main->GetStatusLog().window->text, "");
    std::vector<MeasurementRecord> results;
    dialog.GetResults(results);
    // Two results are the mean and the only checked measurement. The record keeps the reading with
    // all its decimals, 194.186, although the grid shows 194.19.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].data.at(0).values, (std::vector<double>{194.186, 208.561, 181.885}));
    // The message after << is evaluated only if the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(op.problems().empty()) << op.problems().front();
}

// Measurement 2 is unchecked in row 4 and must drop out of both the mean and the list of single
// results. The order of the rest stays that of the series.
TEST_F(MeasureAverageDlgTest, ResultsAreTheAverageThenTheCheckedMeasurements) {
    ScriptReadings(kReadings);
    op.onDialog(kAverageDialog)
        .click(kMeasureButton)
        .clickCell(kGridControl, 4, 1)
        // Leaving a value cell of the unchecked measurement is reported too; it does not check it again.
        .clickCell(kGridControl, 4, 3)
        .clickCell(kGridControl, 5, 3)
        .tick(kStoreSinglesCheck)
        .click(IDOK);
    CMeasureAverageDlg dialog("Average", kMeasureSample);
    Prepare(dialog, 1, BANK_NORMAL, 2);

    ASSERT_EQ(RunAsCurrent(dialog), IDOK);

    std::vector<MeasurementRecord> results;
    dialog.GetResults(results);
    // One average and measurements 1 and 3. The size is asserted because the lines below index the
    // records.
    ASSERT_EQ(results.size(), 3u);
    // The mean of measurements 1 and 3: (41.234 + 40.876) / 2 and so on.
    const std::vector<double> mean = results[0].data.at(0).values;
    ASSERT_EQ(mean.size(), 3u);
    EXPECT_DOUBLE_EQ(mean[0], 41.055);
    // The mean uses the unrounded readings, unlike the deviation: (43.871 + 43.102) / 2 = 43.4865,
    // whereas the shown texts 43.87 and 43.10 would give 43.485.
    EXPECT_DOUBLE_EQ(mean[1], 43.4865);
    EXPECT_DOUBLE_EQ(mean[2], 47.6185);
    EXPECT_EQ(results[0].format.amount, 3);
    EXPECT_EQ(results[1].data.at(0).values, kReadings[0]);
    EXPECT_EQ(results[2].data.at(0).values, kReadings[2]);
    // The tick on the check box has to be in the member after OK, where the caller reads it once
    // the window is gone.
    EXPECT_EQ(dialog.m_nStoreSingles, 1);

    // Nothing measured: no results at all.
    op.onDialog(kAverageDialog).click(IDCANCEL);
    CMeasureAverageDlg unused("Average", kMeasureSample);
    Prepare(unused, 1, BANK_NORMAL, 2);
    EXPECT_EQ(RunAsCurrent(unused), IDCANCEL);
    // The vector still holds the three records of the first dialog. Finding it empty afterwards
    // shows that GetResults replaces the contents and does not append.
    unused.GetResults(results);
    EXPECT_TRUE(results.empty());
}

TEST_F(MeasureAverageDlgTest, TheInstrumentLostMidSeriesEndsTheDialogWithTheMeasurementsSoFar) {
    ScriptReadings({kReadings[0]}, kInstrumentLost);
    // The script presses no closing button. The dialog has to end by itself when the meter reports
    // its end result, and thenWait leaves it open until then.
    op.onDialog(kAverageDialog).click(kMeasureButton).thenWait();
    CMeasureAverageDlg dialog("Average", kMeasureSample);
    Prepare(dialog, 1, BANK_NORMAL, 2);

    // The end result of the series becomes the return value of the modal run, so the caller can
    // tell a lost instrument from IDOK and IDCANCEL.
    EXPECT_EQ(RunAsCurrent(dialog), kInstrumentLost);

    std::vector<MeasurementRecord> results;
    dialog.GetResults(results);
    // The mean and the one measurement taken before the loss can still be fetched, although the
    // dialog was not closed with OK.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].data.at(0).values, kReadings[0]);
    ASSERT_TRUE(main->GetStatusLog().window.has_value());
    EXPECT_EQ(main->GetStatusLog().window->text, "");
}

// The dialog starts with entry 2, X Y Z, and is switched after the series. Header, statistics and
// measurements must all change without measuring again, so the look begins at row 0.
TEST_F(MeasureAverageDlgTest, AnotherColourSpaceRecomputesEveryRow) {
    ScriptReadings(kReadings);
    std::vector<Row> shown;
    // The entries offered for light sources: X Y Z, Lv x y, Lv u' v'.
    op.onDialog(kAverageDialog).click(kMeasureButton).select(kColorSpaceCombo, 1).call("look", Look(shown, 0, 5)).click(IDOK);
    CMeasureAverageDlg dialog("Average", kMeasureSample);
    Prepare(dialog, 1, BANK_NORMAL, 2);

    ASSERT_EQ(RunAsCurrent(dialog), IDOK);

    // From tools/measure_statistics/shown_statistics.py: Lv = Y, x and y of the readings, the
    // deviation of x and y with six decimals.
    const std::vector<Row> expected = {
        {"", "", "Group", "Lv", "x", "y"},
        {"Average", "1", "", "43.76", "0.3109", "0.3290"},
        {"Std. Dev.", "", "", "0.6125", "0.000751", "0.000808"},
        {"1", "1", "", "43.87", "0.3100", "0.3298"},
        {"2", "1", "", "44.31", "0.3113", "0.3288"},
        {"3", "1", "", "43.10", "0.3113", "0.3282"},
    };
    // For measurement 1, x is 41.234 / (41.234 + 43.871 + 47.902) = 0.3100. The mean of y is
    // 0.3290 from the unrounded readings; averaging the shown texts 0.3298, 0.3288 and 0.3282
    // would give 0.3289.
    EXPECT_EQ(shown, expected);
    // The script selects position 1 of the combo box, yet the dialog reports 5. The stored entry
    // identifies the colour space, independent of its position among the entries offered for these
    // data.
    EXPECT_EQ(dialog.GetColorSpaceEntry(), 5);
}

// With b banks each block takes b rows, so measurement n starts in row b * (n + 1) + 1. For two
// banks the mean is in rows 1 and 2, the deviation in 3 and 4, and the measurements start in rows
// 5 and 7.
TEST_F(MeasureAverageDlgTest, TwoBanksShowTwoRowsPerMeasurementUnderOneCheckBox) {
    UseDemoInstrument();
    std::vector<Row> shown;
    std::vector<CGXRange> covers;
    ROWCOL frozen = 0;
    CMeasureAverageDlg dialog("Average", kMeasureSample);
    const std::vector<MeasData> banks = {Reading({41.234, 43.871, 47.902}), Reading({20.5, 21.25, 22.0})};
    op.onDialog(kAverageDialog)
        .call("add two measurements", Add(dialog, banks, 2))
        .call("look", Look(shown, 1, 8))
        .call("look at the check boxes",
              [&covers, &frozen](HWND d) {
                  CGXGridWnd* grid = GridOf(d);
                  for (const ROWCOL row : {1, 5, 7}) {
                      CGXRange range;
                      // The question is put for the lower row of each pair. It gets the full range
                      // only if that cell really belongs to the box above it.
                      grid->GetCoveredCellsRowCol(row + 1, 1, range);
                      covers.push_back(range);
                  }
                  // Mean and deviation take two rows each, so four rows stay in place while the
                  // measurements scroll.
                  frozen = grid->GetFrozenRows();
                  return true;
              })
        .click(IDOK);
    Prepare(dialog, 2, BANK_CONTRAST, 2);

    ASSERT_EQ(RunAsCurrent(dialog), IDOK);

    std::vector<ItemMap> names;
    control->getBankList(BANK_CONTRAST, names);
    ASSERT_EQ(names.size(), 2u);
    const std::string first = names[0].name.str();
    const std::string second = names[1].name.str();
    // The names come from the instrument control, not from the test. They must differ, or rows
    // with swapped banks would pass the comparison below.
    EXPECT_NE(first, second);
    const std::vector<Row> expected = {
        {"Average", "1", first, "41.23", "43.87", "47.90"},
        {"Average", "", second, "20.50", "21.25", "22.00"},
        {"Std. Dev.", "", first, "0.0000", "0.0000", "0.0000"},
        {"Std. Dev.", "", second, "0.0000", "0.0000", "0.0000"},
        {"1", "1", first, "41.23", "43.87", "47.90"},
        {"1", "", second, "20.50", "21.25", "22.00"},
        {"2", "1", first, "41.23", "43.87", "47.90"},
        {"2", "", second, "20.50", "21.25", "22.00"},
    };
    // The number in column 0 is repeated for each bank, while the check value "1" stands only in
    // the upper row, where the shared box begins. Both measurements are equal, so every deviation
    // is 0.0000.
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(covers, (std::vector<CGXRange>{CGXRange(1, 1, 2, 1), CGXRange(5, 1, 6, 1), CGXRange(7, 1, 8, 1)}));
    EXPECT_EQ(frozen, 4u);
    // The average holds one MeasData per bank: the mean of that bank's readings.
    std::vector<MeasurementRecord> results;
    dialog.GetResults(results);
    ASSERT_EQ(results.size(), 3u);
    ASSERT_EQ(results[0].data.size(), 2u);
    EXPECT_EQ(results[0].data[1].values, banks[1].values);
}

// Measurement 98 goes into row 98 + 2 = 100 and measurement 99 into row 101. The test looks on
// both sides of that border, where rows added later must behave like the first ones.
TEST_F(MeasureAverageDlgTest, The99thMeasurementLandsInTheRowsAddedAfterRow100) {
    UseDemoInstrument();
    // The defaults differ from what the checks expect, so a look that never ran cannot pass.
    struct Seen {
        ROWCOL rows = 0;
        std::string number;
        int height = 0;
        BOOL locked = FALSE;
    };
    Seen after98;
    Seen after99;
    const auto look = [](Seen& seen, ROWCOL row) {
        return [&seen, row](HWND d) {
            CGXGridWnd* grid = GridOf(d);
            CGXStyle style;
            // Number and style come from different rows: the number from the row just filled,
            // style and height from the row after it. This shows whether the next free row is
            // already formatted before a measurement lands there.
            grid->ComposeStyleRowCol(row + 1, 3, &style);
            seen = {grid->GetRowCount(), grid->GetValueRowCol(row, 0).str(), grid->GetRowHeight(row + 1) - grid->GetRowHeight(0),
                    style.GetReadOnly()};
            return true;
        };
    };
    CMeasureAverageDlg dialog("Average", kMeasureSample);
    op.onDialog(kAverageDialog)
        .call("add 98 measurements", Add(dialog, {Reading(kReadings[0])}, 98))
        .call("look at row 100", look(after98, 100))
        .call("add the 99th", Add(dialog, {Reading(kReadings[1])}))
        .call("look at row 101", look(after99, 101))
        .clickCell(kGridControl, 101, 1)
        .click(IDOK);
    Prepare(dialog, 1, BANK_NORMAL, 2);

    ASSERT_EQ(RunAsCurrent(dialog), IDOK);

    // The grid already has 200 rows after measurement 98, so the growth happens before row 101 is
    // needed.
    EXPECT_EQ(after98.rows, 200u);
    EXPECT_EQ(after98.number, "98");
    // The height is measured against the header row; 0 means that row 101 is as high as row 0.
    EXPECT_EQ(after98.height, 0);
    EXPECT_TRUE(after98.locked);
    EXPECT_EQ(after99.number, "99");
    // Its check box takes clicks like any other: unchecked, it leaves 98 results and the average.
    std::vector<MeasurementRecord> results;
    dialog.GetResults(results);
    EXPECT_EQ(results.size(), 99u);
}

TEST_F(MeasureAverageDlgTest, ABankBeyondTheInstrumentsListIsShownWithoutAName) {
    UseDemoInstrument();
    std::vector<Row> shown;
    CMeasureAverageDlg dialog("Average", kMeasureSample);
    // Three banks put measurement 1 into rows 3 * (1 + 1) + 1 = 7 to 9. Only the third bank has no
    // counterpart in the list, so row 8 must have a name and row 9 an empty one, with its values
    // still shown.
    op.onDialog(kAverageDialog)
        .call("add a measurement of three banks", Add(dialog, {Reading(kReadings[0]), Reading(kReadings[1]), Reading(kReadings[2])}))
        .call("look", Look(shown, 7, 9))
        .click(IDOK);
    // Contrast data have two banks.
    Prepare(dialog, 3, BANK_CONTRAST, 2);

    ASSERT_EQ(RunAsCurrent(dialog), IDOK);

    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[1][2], "");
    EXPECT_EQ(shown[2], (Row{"1", "", "", "40.88", "43.10", "47.34"}));
}

TEST_F(MeasureAverageDlgTest, OpeningShowsEmptyStatisticsAndTheColourSpacesOfTheData) {
    // `stored` is the entry handed to the dialog and `entry` the one it must report afterwards;
    // they differ only where the stored one is not offered.
    struct Case {
        const char* what;
        int bankType;
        int stored;
        std::vector<std::string> offered;
        std::string selected;
        Row header;
        int entry;
    };
    const Case cases[] = {
        {"reflectance", BANK_REFLECTANCE, 3, {"L*a*b*", "XYZ", "L*C*h", "Hunter Lab"}, "L*C*h",
         {"", "", "Group", "L*", "C*", "h"}, 3},
        {"light source", BANK_NORMAL, 5, {"XYZ", "Lv x y", "Lv u' v'"}, "Lv x y", {"", "", "Group", "Lv", "x", "y"}, 5},
        // A stored entry these data do not offer gives way to the first one offered.
        {"light source, stored L*a*b*", BANK_NORMAL, 1, {"XYZ", "Lv x y", "Lv u' v'"}, "XYZ",
         {"", "", "Group", "X", "Y", "Z"}, 2},
    };
    // The vectors are declared inside the loop because the combo texts and widths are appended;
    // leftovers of one case would spoil the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseDemoInstrument();
        std::vector<Row> shown;
        std::vector<std::string> offered;
        std::vector<int> widths;
        op.onDialog(kAverageDialog)
            .call("look", Look(shown, 0, 3))
            .call("look at the combo and the columns",
                  [&offered, &widths](HWND d) {
                      const HWND combo = GetDlgItem(d, kColorSpaceCombo);
                      const auto count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
                      for (int i = 0; i < count; ++i) {
                          // CB_GETLBTEXT is told no buffer size, so the array has to be larger
                          // than the longest entry. The longest one expected here, "Hunter Lab",
                          // has ten characters.
                          char text[64] = {};
                          SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
                          offered.push_back(text);
                      }
                      // The selected text is appended behind the offered ones, so a single
                      // comparison covers the list and the selection. The expected list is built
                      // the same way.
                      offered.push_back(ControlText(d, kColorSpaceCombo));
                      for (ROWCOL col = 1; col <= 5; ++col) widths.push_back(GridOf(d)->GetColWidth(col));
                      return true;
                  })
            .click(IDCANCEL);
        CMeasureAverageDlg dialog("Average of targets", 10308);
        Prepare(dialog, 1, c.bankType, c.stored);

        EXPECT_EQ(RunAsCurrent(dialog), IDCANCEL);

        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(shown[0], c.header);
        // Nothing is checked yet: the mean has no value.
        EXPECT_EQ(shown[1], (Row{"Average", "1", "", "-", "-", "-"}));
        EXPECT_EQ(shown[2], (Row{"Std. Dev.", "", "", "-", "-", "-"}));
        // Row 3 is where the first measurement would go; before any arrives it is blank, without
        // even a check value.
        EXPECT_EQ(shown[3], (Row{"", "", "", "", "", ""}));
        std::vector<std::string> expectedCombo = c.offered;
        expectedCombo.push_back(c.selected);
        EXPECT_EQ(offered, expectedCombo);
        EXPECT_EQ(widths, (std::vector<int>{20, 80, 60, 60, 60}));
        // The dialog was cancelled, yet in the third case it reports 2 instead of the stored 1.
        // The replacement is made on opening and does not wait for OK.
        EXPECT_EQ(dialog.GetColorSpaceEntry(), c.entry);
        EXPECT_EQ(dialog.GetCommandId(), 10308);
    }
}

// The deviation is worked out from the shown texts, so the decimal comma has to be read back
// correctly. If 41,23, 41,95 and 40,88 were cut at the comma, the deviation of X would be 0,5774
// instead of 0,5456.
TEST_F(MeasureAverageDlgTest, AGermanUserSeesDecimalCommasAndTheSameDeviation) {
    dialog_test::GermanUser german;
    if (!german.entered()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    UseDemoInstrument();
    std::vector<Row> shown;
    CMeasureAverageDlg dialog("Average", kMeasureSample);
    op.onDialog(kAverageDialog)
        .call("add three measurements",
              [&dialog](HWND) {
                  for (const auto& reading : kReadings) dialog.AddMeasurement({Reading(reading)});
                  return true;
              })
        .call("look", Look(shown, 1, 3))
        .click(IDOK);
    Prepare(dialog, 1, BANK_NORMAL, 2);

    ASSERT_EQ(RunAsCurrent(dialog), IDOK);

    // tools/measure_statistics/shown_statistics.py, written the German way.
    const std::vector<Row> expected = {
        {"Average", "1", "", "41,35", "43,76", "47,92"},
        {"Std. Dev.", "", "", "0,5456", "0,6125", "0,5903"},
        {"1", "1", "", "41,23", "43,87", "47,90"},
    };
    EXPECT_EQ(shown, expected);
}

TEST_F(MeasureAverageDlgTest, TwoBanksAreMeasuredOneByOneInTheAttributeDialog) {
    // This also sets the series to two measurements, which the next call changes to one, so that
    // each press of Measure in the attribute dialog takes one reading.
    ScriptReadings({kReadings[0], kReadings[1]});
    // Each bank is one measurement of its own.
    control->setIntervalTime(1, 0, 0, 0);
    constexpr UINT kAttributeDialog = 6101;
    constexpr int kAttributeMeasure = 1602;
    constexpr int kSecondBankRadio = 6103;
    constexpr int kAttributeLuvEntry = 1;
    std::vector<Row> shown;
    // The profile value must be written before the attribute dialog opens. 1000 opens it at
    // position 2 of its combo box; choosing position 1 and pressing OK must leave 1500 in the
    // profile.
    app->WriteProfileInt(CLumetraApp::kSection, "MesAttribColor", 1000);
    int attributeOpenedWith = 0;
    // This script is queued first although its dialog opens second, from inside the average
    // dialog's Measure. The dialog id decides which script a window gets, not the order of
    // queuing.
    op.onDialog(kAttributeDialog)
        .call("look at the colour space", [&attributeOpenedWith](HWND d) {
            attributeOpenedWith = static_cast<int>(SendMessage(GetDlgItem(d, kColorSpaceCombo), CB_GETCURSEL, 0, 0));
            return true;
        })
        .click(kAttributeMeasure)
        .click(kSecondBankRadio)
        .click(kAttributeMeasure)
        .select(kColorSpaceCombo, kAttributeLuvEntry)
        .click(IDOK);
    // With two banks, Measure does not start a series but opens the attribute dialog. The look at
    // rows 5 and 6 follows after that dialog has closed and its two readings have arrived as one
    // measurement.
    op.onDialog(kAverageDialog).click(kMeasureButton).call("look", Look(shown, 5, 6)).click(IDOK);
    CMeasureAverageDlg dialog("Average", kMeasureSample);
    Prepare(dialog, 2, BANK_CONTRAST, 2);

    ASSERT_EQ(RunAsCurrent(dialog), IDOK);

    std::vector<ItemMap> names;
    control->getBankList(BANK_CONTRAST, names);
    ASSERT_EQ(names.size(), 2u);
    // One measurement of two banks, each the reading the meter gave for it.
    EXPECT_EQ(shown, (std::vector<Row>{{"1", "1", names[0].name.str(), "41.23", "43.87", "47.90"},
                                       {"1", "", names[1].name.str(), "41.95", "44.31", "48.52"}}));
    // The colour space of the attribute dialog comes from the profile and goes back to it.
    EXPECT_EQ(attributeOpenedWith, 2);
    EXPECT_EQ(app->GetProfileInt(CLumetraApp::kSection, "MesAttribColor", 0), 1500u);
    // The application's pointer must be null again once the nested dialog has closed, otherwise it
    // would refer to an object that no longer exists.
    EXPECT_EQ(app->m_pAttributeDlg, nullptr);
    std::vector<MeasurementRecord> results;
    dialog.GetResults(results);
    ASSERT_EQ(results.size(), 2u);
    ASSERT_EQ(results[1].data.size(), 2u);
    EXPECT_EQ(results[1].data[1].values, kReadings[1]);
    EXPECT_TRUE(op.problems().empty()) << op.problems().front();
}

}  // namespace measure_average_dlg_test_file
