// The wavelength calibration dialog with a driver side in memory and a recording graph: reference lines
// added from the measured spectrum, the graph's curves, the Varo-40 standard fields' range check, and a
// window without light.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCorrectWavelengthDlg.h"
#include "FakeCorrectionHost.h"
#include "RecordingGraph.h"
#include "UserLocale.h"
#include "mfc/AfxMessageBox.h"
#include "ui/ScriptedOperator.h"
#include "win32/Focus.h"
#include "win32/VirtualKeys.h"
#include "FrameworkIds.h"

namespace {

using framework_ids::kSpectrumPoints;
using WavelengthDlg = CCorrectWavelengthDlg;

// Two emission lines: 1 at 500 nm and 3 at 501 nm (centre 500.75), 2 at 600 nm.
std::vector<double> twoLines() {
    // Index i is 380 + i nm. The first line's centre is the mean weighted by intensity: (500 * 1 +
    // 501 * 3) / 4 = 500.75.
    std::vector<double> values(kSpectrumPoints, 0.0);
    values[120] = 1.0;
    values[121] = 3.0;
    values[220] = 2.0;
    return values;
}

std::string textOf(HWND dialog, int id) {
    char text[64] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// Selects the whole field and types over it, as a person replacing a value does.
ui::DialogScript::Action selectAll(int id) {
    // The id is captured by value because the step runs inside DoModal, long after this function
    // has returned.
    return [id](HWND dialog) {
        SetFocus(GetDlgItem(dialog, id));
        // From 0 to -1 selects the entire text, so the next typed character replaces it instead of
        // being inserted.
        SendMessage(GetDlgItem(dialog, id), EM_SETSEL, 0, -1);
        return true;
    };
}

class WavelengthCalibrationDialogTest : public testing::Test {
protected:
    void SetUp() override {
        AfxClearMessageBoxRecords();
        graphCalls().clear();
        // The host's own default is a flat spectrum of 1.0, which has no lines to find.
        m_host.m_spectrum = twoLines();
    }

    FakeCorrectionHost m_host{CorrectionFamily::Varo40};
    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

TEST_F(WavelengthCalibrationDialogTest, AddOnTheLastLineOverwritesIt) {
    std::vector<std::string> first;
    std::vector<std::string> second;
    auto read = [](std::vector<std::string>& out) {
        return [&out](HWND dialog) {
            out = {textOf(dialog, WavelengthDlg::IDC_CENTRE[9]), textOf(dialog, WavelengthDlg::IDC_STANDARD[9]),
                   textOf(dialog, WavelengthDlg::IDC_LINE_NUMBER), textOf(dialog, WavelengthDlg::IDC_CENTRE[8]),
                   IsDlgButtonChecked(dialog, WavelengthDlg::IDC_CHECK[9]) == BST_CHECKED ? "checked" : "not checked"};
            return true;
        };
    };
    // Each window encloses one line: 490 to 510 covers just the pair at 500 and 501 nm, 590 to 610
    // just the one at 600 nm.
    m_operator.onDialog(WavelengthDlg::IDD)
        .click(WavelengthDlg::IDC_MEASURE)
        .setText(WavelengthDlg::IDC_LINE_NUMBER, "9")
        .setText(WavelengthDlg::IDC_BEGIN, "490")
        .setText(WavelengthDlg::IDC_END, "510")
        .click(WavelengthDlg::IDC_ADD)
        .call("read line 9", read(first))
        .setText(WavelengthDlg::IDC_BEGIN, "590")
        .setText(WavelengthDlg::IDC_END, "610")
        .click(WavelengthDlg::IDC_ADD)
        .call("read line 9", read(second))
        .click(IDCANCEL);
    WavelengthDlg dialog;
    dialog.setSensor(&m_host);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    // Add proposes the centre as the standard value too and ticks the line.
    EXPECT_EQ(first, (std::vector<std::string>{"500.75", "500.75", "9", "", "checked"}));
    EXPECT_EQ(second, (std::vector<std::string>{"600.00", "600.00", "9", "", "checked"}));
    EXPECT_TRUE(m_host.m_stored.empty());
    EXPECT_TRUE(m_operator.problems().empty());
}

TEST_F(WavelengthCalibrationDialogTest, ZoomDrawsTheWindowInBlueAndDefaultTheWholeSpectrumInBlack) {
    std::vector<GraphCall> zoomed;
    std::string begin;
    std::string end;
    // The zoom's calls are copied within the script, because Default draws again and lastRedraw()
    // would then return that drawing.
    m_operator.onDialog(WavelengthDlg::IDD)
        .click(WavelengthDlg::IDC_MEASURE)
        .setText(WavelengthDlg::IDC_BEGIN, "450")
        .setText(WavelengthDlg::IDC_END, "550")
        .click(WavelengthDlg::IDC_ZOOM)
        .call("keep the zoom", [&](HWND) { zoomed = lastRedraw(); return true; })
        .click(WavelengthDlg::IDC_DEFAULT)
        .call("read the range",
              [&](HWND dialog) {
                  begin = textOf(dialog, WavelengthDlg::IDC_BEGIN);
                  end = textOf(dialog, WavelengthDlg::IDC_END);
                  return true;
              })
        .click(IDCANCEL);
    WavelengthDlg dialog;
    dialog.setSensor(&m_host);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    // 450..550 nm, 101 points in percent of the whole spectrum's largest value 3.
    ASSERT_EQ(idsOf(zoomed), (std::vector<long>{56, 52, 55, 53}));
    EXPECT_EQ(zoomed[1].values.front(), 450.0f);
    // 450 to 550 nm inclusive makes 101 points, and 0xFF0000 is blue in a COLORREF.
    EXPECT_EQ(zoomed[2].scalars, (std::vector<long>{101, 0xFF0000, 1}));
    // The curve starts at 450 nm, so 501 nm lies at index 51. Its value 3 is the maximum and
    // becomes 100 percent.
    EXPECT_FLOAT_EQ(zoomed[2].values[51], 100.0f);       // 501 nm
    EXPECT_FLOAT_EQ(zoomed[2].values[50], 100.0f / 3);   // 500 nm
    // Default was the last to draw, so these are its calls.
    const std::vector<GraphCall> full = lastRedraw();
    ASSERT_EQ(idsOf(full), (std::vector<long>{56, 52, 55, 53}));
    EXPECT_EQ(full[1].values.front(), 380.0f);
    EXPECT_EQ(full[1].values.back(), 780.0f);
    EXPECT_EQ(full[2].scalars, (std::vector<long>{401, 0x000000, 1}));
    EXPECT_FLOAT_EQ(full[2].values[121], 100.0f);
    EXPECT_FLOAT_EQ(full[2].values[220], 200.0f / 3);
    // Default draws the whole spectrum but leaves the typed range in the fields.
    EXPECT_EQ(begin, "450");
    EXPECT_EQ(end, "550");
    EXPECT_TRUE(m_operator.problems().empty());
}

// 900 lies above the upper bound of 780. The warning comes when the field loses focus, and
// Calculate stores nothing until a valid standard has been typed.
TEST_F(WavelengthCalibrationDialogTest, Varo40StandardOutOfRangeWarnsAndBlocksCalculateUntilTheTextChanges) {
    // Starts at a count the host can't reach here, so a skipped step doesn't pass as "nothing
    // stored".
    std::size_t storedWhileBlocked = 99;
    m_operator.onDialog(WavelengthDlg::IDD)
        .click(WavelengthDlg::IDC_MEASURE)
        .setText(WavelengthDlg::IDC_BEGIN, "490")
        .setText(WavelengthDlg::IDC_END, "510")
        .click(WavelengthDlg::IDC_ADD)
        .call("select line 0's standard", selectAll(WavelengthDlg::IDC_STANDARD[0]))
        .type(WavelengthDlg::IDC_STANDARD[0], "900")
        .pressKey(VK_TAB)
        .click(IDOK)
        .call("count the stores", [&](HWND) { storedWhileBlocked = m_host.m_stored.size(); return true; })
        .call("select line 0's standard", selectAll(WavelengthDlg::IDC_STANDARD[0]))
        .type(WavelengthDlg::IDC_STANDARD[0], "501")
        .click(IDOK)
        .click(IDCANCEL);
    WavelengthDlg dialog;
    dialog.setSensor(&m_host);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(storedWhileBlocked, 0u);
    // Once for Tab, once more when the click on Calculate takes the focus from the field.
    const std::vector<AfxMessageBoxRecord> shown = AfxGetMessageBoxRecords();
    ASSERT_EQ(shown.size(), 2u);
    for (const AfxMessageBoxRecord& box : shown) {
        // The help id identifies the range warning, and the text must name both bounds with two
        // decimals.
        EXPECT_EQ(box.helpId, CNumericEditCtrl::IDP_REAL_RANGE);
        EXPECT_NE(box.text.str().find("380.00"), std::string::npos) << box.text.str();
        EXPECT_NE(box.text.str().find("780.00"), std::string::npos) << box.text.str();
    }
    // Centre 500.75, standard 501: every point moves by 0.25 nm.
    ASSERT_EQ(m_host.m_stored.size(), 1u);
    // 501 - 500.75 = 0.25 is added to 380 and to 780, the first and last wavelengths.
    EXPECT_DOUBLE_EQ(m_host.m_stored[0][0], 380.25);
    EXPECT_DOUBLE_EQ(m_host.m_stored[0][400], 780.25);
    EXPECT_TRUE(m_operator.problems().empty());
}

// With zeros everywhere the weighted mean would divide by zero. With -1 everywhere the sum is not
// zero and the division would give a plausible centre, 580 over 380 to 780 nm, so the second case
// shows that a zero sum isn't the whole test for light.
TEST_F(WavelengthCalibrationDialogTest, AWindowWithoutLightShowsDashesAndCalculateFails) {
    struct Case {
        const char* what;
        std::vector<double> spectrum;
    };
    const std::vector<Case> cases = {
        {"nothing measured anywhere", std::vector<double>(kSpectrumPoints, 0.0)},
        {"no value above zero, the window's sum not zero", std::vector<double>(kSpectrumPoints, -1.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The records are cleared for each case, since the counts below refer to a single dialog
        // run.
        AfxClearMessageBoxRecords();
        graphCalls().clear();
        m_host.m_spectrum = c.spectrum;
        std::string centre;
        m_operator.onDialog(WavelengthDlg::IDD)
            .click(WavelengthDlg::IDC_MEASURE)
            .click(WavelengthDlg::IDC_ADD)
            .call("read line 0", [&](HWND dialog) { centre = textOf(dialog, WavelengthDlg::IDC_CENTRE[0]); return true; })
            .click(IDOK)
            .click(IDCANCEL);
        WavelengthDlg dialog;
        dialog.setSensor(&m_host);

        EXPECT_EQ(dialog.DoModal(), IDCANCEL);

        EXPECT_EQ(centre, WavelengthDlg::kUndefined);
        // Add itself shows no box; the one recorded comes from Calculate, after which IDCANCEL
        // closes the dialog.
        ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
        EXPECT_EQ(AfxGetMessageBoxRecords()[0].textId, WavelengthDlg::IDS_CALCULATION_FAILED);
        EXPECT_TRUE(m_host.m_stored.empty());
        // No light at all: the curve lies at zero.
        const std::vector<GraphCall> full = lastRedraw();
        // Clear, wavelengths, data, invalidate: the curve is the third call. Percent of a maximum
        // that isn't above zero can't be formed, so zeros are drawn for the -1 spectrum too.
        ASSERT_EQ(full.size(), 4u);
        EXPECT_EQ(full[2].values, std::vector<float>(kSpectrumPoints, 0.0f));
    }
    EXPECT_TRUE(m_operator.problems().empty());
}

// The comma must work both ways: in the centre the dialog writes and in the standard the user
// types.
TEST_F(WavelengthCalibrationDialogTest, ACommaUserReadsAndTypesLinesInTheirOwnConventions) {
    // Set before the dialog is created and kept until after its destruction.
    UserLocale german("de_DE.UTF-8");
    std::string centre;
    m_operator.onDialog(WavelengthDlg::IDD)
        .click(WavelengthDlg::IDC_MEASURE)
        .setText(WavelengthDlg::IDC_BEGIN, "490")
        .setText(WavelengthDlg::IDC_END, "510")
        .click(WavelengthDlg::IDC_ADD)
        .call("read line 0", [&](HWND dialog) { centre = textOf(dialog, WavelengthDlg::IDC_CENTRE[0]); return true; })
        .call("select line 0's standard", selectAll(WavelengthDlg::IDC_STANDARD[0]))
        .type(WavelengthDlg::IDC_STANDARD[0], "501,5")
        .click(IDOK)
        .click(IDCANCEL);
    WavelengthDlg dialog;
    dialog.setSensor(&m_host);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(centre, "500,75");
    // Centre 500.75, standard 501.5: every point moves by 0.75 nm, read with the comma as the person wrote it.
    ASSERT_EQ(m_host.m_stored.size(), 1u);
    // 501.5 - 500.75 = 0.75. Had reading stopped at the comma, the standard would be 501 and the
    // shift 0.25.
    EXPECT_DOUBLE_EQ(m_host.m_stored[0][0], 380.75);
    EXPECT_DOUBLE_EQ(m_host.m_stored[0][400], 780.75);
    EXPECT_TRUE(m_operator.problems().empty());
}
