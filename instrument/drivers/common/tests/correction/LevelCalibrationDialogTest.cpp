// The level calibration dialog with a driver side in memory and a recording graph: the factor rules of
// both instrument families through the dialog, the reference files under a comma-decimal user, and what
// the graph is asked to draw.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CCorrectLevelDlg.h"
#include "FakeCorrectionHost.h"
#include "RecordingGraph.h"
#include "TempHome.h"
#include "UserLocale.h"
#include "grid/CGXGridWnd.h"
#include "mfc/AfxMessageBox.h"
#include "ui/ScriptedOperator.h"
#include "win32/Focus.h"
#include "FrameworkIds.h"

namespace {

using framework_ids::kSpectrumPoints;
using LevelDlg = CCorrectLevelDlg;

// Text ids of the recorded message boxes, in the order of the records. Comparing the result with a
// one-element vector checks two things at once: that the expected box appeared and that no other
// did.
std::vector<UINT> shownIds() {
    std::vector<UINT> ids;
    for (const AfxMessageBoxRecord& record : AfxGetMessageBoxRecords())
        ids.push_back(record.textId);
    return ids;
}

// m_installed holds on to m_operator and therefore stands after it: members are built in
// declaration order and destroyed in reverse, so the operator exists for as long as it is
// installed.
class LevelCalibrationDialogTest : public testing::Test {
protected:
    // Both records belong to the process, not to the fixture. Without the clearing, boxes and
    // graph calls of an earlier test would be counted in this one.
    void SetUp() override {
        AfxClearMessageBoxRecords();
        graphCalls().clear();
    }

    std::string file(const std::string& name) const { return (m_home.path() / name).string(); }
    // A reference file of the given lines, each ended by CR LF.
    std::string writeLines(const std::string& name, const std::vector<std::string>& lines) const {
        // Binary mode keeps CR LF as written; a text stream may expand the LF again. Opening also
        // truncates, so a test can write the same name repeatedly, and the stream closes on
        // return, before the caller uses the path.
        std::ofstream out(file(name), std::ios::binary);
        for (const std::string& line : lines)
            out << line << "\r\n";
        return file(name);
    }
    // Binary again, so that the comparison sees the CR characters. A file that can't be opened
    // reads as an empty string.
    std::string readAll(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    testing_support::TempHome m_home{"level-calibration"};
    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

// Each case loads a flat reference over a flat measurement and expects reference / measured at
// every point, for example 250 / 0.25 = 1000. For Varo-40 both 0.001 and 1000 are still accepted,
// while 250.000025 / 0.25 = 1000.0001 and a ratio of 0 are refused. Varo-30 stores 0 for a zero on
// either side, accepts 1e7 and refuses a negative ratio.
TEST_F(LevelCalibrationDialogTest, FactorRulesOfBothFamilies) {
    struct Case {
        const char* what;
        CorrectionFamily family;
        const char* reference;  // every line of the loaded file
        double measured;        // every point of the measurement
        bool stored;
        double factor;          // at every point, when stored
    };
    // Ratios chosen so that the division is exact in binary: 0.5 / 500 is the double nearest 0.001;
    // 152.587890625 / 2^-16 is 10 000 000.
    const std::vector<Case> cases = {
        {"Varo-40: a zero measurement", CorrectionFamily::Varo40, "1", 0.0, false, 0},
        {"Varo-40: ratio exactly 0.001", CorrectionFamily::Varo40, "0.5", 500.0, true, 0.001},
        {"Varo-40: ratio exactly 1000", CorrectionFamily::Varo40, "250", 0.25, true, 1000.0},
        {"Varo-40: ratio 1000.0001", CorrectionFamily::Varo40, "250.000025", 0.25, false, 0},
        {"Varo-40: reference 0", CorrectionFamily::Varo40, "0", 1.0, false, 0},
        {"Varo-30: a zero measurement gives 0", CorrectionFamily::Varo30, "1", 0.0, true, 0.0},
        {"Varo-30: reference 0 gives 0", CorrectionFamily::Varo30, "0", 1.0, true, 0.0},
        {"Varo-30: ratio exactly 1e7", CorrectionFamily::Varo30, "152.587890625", 0.0000152587890625, true, 1e7},
        {"Varo-30: a negative ratio", CorrectionFamily::Varo30, "1", -1.0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole table, so the boxes of the previous case have to be
        // dropped here.
        AfxClearMessageBoxRecords();
        FakeCorrectionHost host(c.family);
        host.m_spectrum.assign(kSpectrumPoints, c.measured);
        // The same id goes to the script and to the dialog's constructor; with different ids the
        // script would wait for a dialog that doesn't open.
        const UINT templateId = c.family == CorrectionFamily::Varo40 ? LevelDlg::IDD : LevelDlg::IDD_VARO30;
        // Answers and clicks are queued before DoModal, which doesn't return until the script has
        // closed the dialog.
        m_operator.answerFileDialog(writeLines("reference.lrv", std::vector<std::string>(kSpectrumPoints, c.reference)));
        // A successful IDOK closes the dialog and the trailing IDCANCEL is left over. After a
        // failed calculation the dialog stays open, and that IDCANCEL is what ends DoModal.
        m_operator.onDialog(templateId).click(LevelDlg::IDC_MEASURE).click(LevelDlg::IDC_LOAD).click(IDOK).click(IDCANCEL);
        LevelDlg dialog(nullptr, templateId);
        dialog.setSensor(&host);

        EXPECT_EQ(dialog.DoModal(), c.stored ? IDOK : IDCANCEL);

        if (c.stored) {
            // Asserted, not merely expected, because the lines below index into the stored vector.
            ASSERT_EQ(host.m_stored.size(), 1u);
            ASSERT_EQ(host.m_stored[0].size(), static_cast<std::size_t>(kSpectrumPoints));
            // First, middle and last point stand for the whole flat curve. The comparison is
            // exact, which the chosen ratios allow.
            for (int i : {0, 200, 400})
                EXPECT_EQ(host.m_stored[0][static_cast<std::size_t>(i)], c.factor) << i;
            EXPECT_TRUE(shownIds().empty());
        } else {
            // A refused calculation must leave the store untouched and show the failure text once.
            EXPECT_TRUE(host.m_stored.empty());
            EXPECT_EQ(shownIds(), std::vector<UINT>{LevelDlg::IDS_CALCULATION_FAILED});
        }
        EXPECT_TRUE(m_operator.problems().empty());
    }
}

// Follows the numbers through both conventions: the grid shows a comma, the files keep the point.
// A file one line short must be refused as a whole, without changing a cell.
TEST_F(LevelCalibrationDialogTest, ReferenceFilesKeepThePointForACommaUserAndShortFilesAreRefused) {
    // Declared before the dialog and alive to the end of the test, so the dialog is built, run and
    // destroyed under the same conventions.
    UserLocale german("de_DE.UTF-8");
    FakeCorrectionHost host(CorrectionFamily::Varo40);
    // Line k holds k + 0.25, written as the files hold numbers.
    std::vector<std::string> lines;
    for (int k = 0; k < kSpectrumPoints; ++k)
        lines.push_back(std::to_string(k) + ".250e+000");
    const std::string loaded = writeLines("loaded.lrv", lines);
    const std::string shortFile = writeLines("short.lrv", std::vector<std::string>(400, "1.000e+000"));
    const std::string saved = file("saved.lrv");
    // The answers are queued in the order of the clicks below: the save first, then the short
    // file, then the complete one.
    m_operator.answerFileDialog(saved);
    m_operator.answerFileDialog(shortFile);
    m_operator.answerFileDialog(loaded);
    // The script's steps write to these locals and to the dialog by reference while DoModal runs,
    // so all of them are declared ahead of the script and outlive it.
    std::string firstCell;
    std::vector<double> afterShort;
    std::vector<double> afterLoad;
    LevelDlg dialog;
    dialog.setSensor(&host);
    m_operator.onDialog(LevelDlg::IDD)
        .call("read the first cell",
              [&](HWND window) {
                  auto* grid = dynamic_cast<CGXGridWnd*>(CWnd::FromHandle(GetDlgItem(window, LevelDlg::IDC_GRID)));
                  if (grid == nullptr)
                      return false;
                  // Read as text, not as a number, since the decimal character is what is being
                  // checked.
                  firstCell = grid->GetValueRowCol(1, 1).str();
                  return true;
              })
        .click(LevelDlg::IDC_SAVE)
        .click(LevelDlg::IDC_LOAD)
        .call("read the grid", [&](HWND) { dialog.getGridValues(afterShort); return true; })
        .click(LevelDlg::IDC_LOAD)
        .call("read the grid", [&](HWND) { dialog.getGridValues(afterLoad); return true; })
        .click(IDCANCEL);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(firstCell, "0,001");  // as the person reads numbers
    // The untouched grid as the file holds it: 401 lines of "1.000e-003" with CR LF, whatever the user.
    std::string expected;
    for (int k = 0; k < kSpectrumPoints; ++k)
        expected += "1.000e-003\r\n";
    EXPECT_EQ(readAll(saved), expected);
    // One box in total: the short file is reported, while saving and the complete file pass
    // silently.
    EXPECT_EQ(shownIds(), std::vector<UINT>{LevelDlg::IDS_FILE_FORMAT});
    // The initial 0.001 is still in every cell after the refusal; a reader that filled the grid
    // line by line would have left 1.0 in the first 400.
    EXPECT_EQ(afterShort, std::vector<double>(kSpectrumPoints, 0.001));
    ASSERT_EQ(afterLoad.size(), static_cast<std::size_t>(kSpectrumPoints));
    for (int k : {0, 1, 200, 400})
        EXPECT_EQ(afterLoad[static_cast<std::size_t>(k)], k + 0.25) << k;
    EXPECT_TRUE(m_operator.problems().empty());
}

// Measurement, file and initial grid hold different values at the checked points, so each curve
// shows where it came from. The file's values must reach the graph at Regist and not at loading.
TEST_F(LevelCalibrationDialogTest, GraphShowsTheRangeAndFollowsTheGridOnlyAtRegist) {
    FakeCorrectionHost host(CorrectionFamily::Varo40);
    // Index i stands for 380 + i nm. Point 20, at 400 nm, measures 20.5 and point 320, at 700 nm,
    // measures 320.5.
    for (int i = 0; i < kSpectrumPoints; ++i)
        host.m_spectrum[static_cast<std::size_t>(i)] = 0.5 + i;
    std::vector<std::string> lines;
    for (int k = 0; k < kSpectrumPoints; ++k)
        lines.push_back(std::to_string(2 * k) + ".000e+000");
    m_operator.answerFileDialog(writeLines("loaded.lrv", lines));
    // The two counts enclose the click on Load; equal counts mean that loading sent nothing to the
    // graph.
    std::size_t callsBeforeLoad = 0;
    std::size_t callsAfterLoad = 0;
    m_operator.onDialog(LevelDlg::IDD)
        .setText(LevelDlg::IDC_BEGIN, "400")
        .setText(LevelDlg::IDC_END, "700")
        .click(LevelDlg::IDC_MEASURE)
        .call("count", [&](HWND) { callsBeforeLoad = graphCalls().size(); return true; })
        .click(LevelDlg::IDC_LOAD)
        .call("count", [&](HWND) { callsAfterLoad = graphCalls().size(); return true; })
        .click(LevelDlg::IDC_REGIST)
        .click(IDCANCEL);
    LevelDlg dialog;
    dialog.setSensor(&host);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(callsAfterLoad, callsBeforeLoad);
    const std::vector<GraphCall> calls = lastRedraw();
    // Clear, wavelengths, target, measured data, invalidate. The indexes into calls below rely on
    // this order, hence the assertion.
    ASSERT_EQ(idsOf(calls), (std::vector<long>{56, 52, 54, 55, 53}));
    // 400..700 nm: 301 points, indexes 20..320 of the curves.
    constexpr long kCount = 301;
    ASSERT_EQ(calls[1].values.size(), static_cast<std::size_t>(kCount));
    EXPECT_EQ(calls[1].values.front(), 400.0f);
    EXPECT_EQ(calls[1].values.back(), 700.0f);
    // Colours are COLORREF values with blue in the high byte: 0x00FF00 is green for the target,
    // 0xFF0000 below is blue for the measurement.
    EXPECT_EQ(calls[2].scalars, (std::vector<long>{kCount, 0x00FF00}));
    EXPECT_EQ(calls[2].values.front(), 40.0f);   // the file's line 20
    EXPECT_EQ(calls[2].values.back(), 640.0f);   // line 320
    EXPECT_EQ(calls[3].scalars, (std::vector<long>{kCount, 0xFF0000, 1}));
    EXPECT_EQ(calls[3].values.front(), 20.5f);
    EXPECT_EQ(calls[3].values.back(), 320.5f);
    EXPECT_TRUE(m_operator.problems().empty());
}

// Begin and end both 500 is the boundary case: an empty span is refused like a reversed one.
TEST_F(LevelCalibrationDialogTest, ARangeThatIsNoRangeIsRefusedAndTheButtonsWaitForAMeasurement) {
    FakeCorrectionHost host(CorrectionFamily::Varo40);
    // Both flags start opposite to the expected result, so a step that never ran fails the test.
    bool zoomBefore = true;
    bool zoomAfter = false;
    // Builds a script step that writes to the given flag. The flag is held by reference because
    // the step runs later, inside DoModal. It becomes true when Zoom and OK are both enabled.
    auto enabled = [](bool& out) {
        return [&out](HWND dialog) {
            out = IsWindowEnabled(GetDlgItem(dialog, LevelDlg::IDC_ZOOM)) != FALSE &&
                  IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE;
            return true;
        };
    };
    m_operator.onDialog(LevelDlg::IDD)
        .call("buttons", enabled(zoomBefore))
        .click(LevelDlg::IDC_MEASURE)
        .call("buttons", enabled(zoomAfter))
        .setText(LevelDlg::IDC_BEGIN, "500")
        .setText(LevelDlg::IDC_END, "500")
        .click(LevelDlg::IDC_ZOOM)
        .click(IDCANCEL);
    LevelDlg dialog;
    dialog.setSensor(&host);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_FALSE(zoomBefore);
    EXPECT_TRUE(zoomAfter);
    EXPECT_EQ(shownIds(), std::vector<UINT>{LevelDlg::IDS_RANGE_ORDER});
    EXPECT_TRUE(m_operator.problems().empty());
}

// Typing 500 in row 5 and clicking row 10 makes the grid check the cell being left. The value is
// clamped, one message appears and the current cell goes back from row 10 to row 5.
TEST_F(LevelCalibrationDialogTest, AReferenceAboveItsRangeIsClampedAndItsCellTakenBackIntoFocus) {
    FakeCorrectionHost host(CorrectionFamily::Varo40);
    LevelDlg dialog;
    dialog.setSensor(&host);
    ROWCOL row = 0;
    ROWCOL col = 0;
    bool gridFocused = false;
    std::vector<double> values;
    m_operator.onDialog(LevelDlg::IDD)
        .typeInCell(LevelDlg::IDC_GRID, 5, 1, "500")
        .clickCell(LevelDlg::IDC_GRID, 10, 1)
        .call("read the grid",
              [&](HWND window) {
                  auto* grid = dynamic_cast<CGXGridWnd*>(CWnd::FromHandle(GetDlgItem(window, LevelDlg::IDC_GRID)));
                  if (grid == nullptr)
                      return false;
                  grid->GetCurrentCell(row, col);
                  const HWND focus = GetFocus();
                  // While a cell is being edited the focus may lie in a child window of the grid,
                  // so either counts as the grid having it.
                  gridFocused = focus == grid->m_hWnd || IsChild(grid->m_hWnd, focus);
                  // Read during the run, while the grid window still exists.
                  dialog.getGridValues(values);
                  return true;
              })
        .click(IDCANCEL);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    // The cell holds the upper bound 300, the range texts were shown, and row 5 is current again.
    EXPECT_EQ(values[4], 300.0);
    // A second box would mean that taking the cell back had set off the check again.
    EXPECT_EQ(shownIds().size(), 1u);
    EXPECT_EQ(row, 5u);
    EXPECT_EQ(col, 1u);
    EXPECT_TRUE(gridFocused);
    EXPECT_TRUE(m_operator.problems().empty());
}
