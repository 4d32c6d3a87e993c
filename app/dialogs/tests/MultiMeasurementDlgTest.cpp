// The multi-point measurement: a scripted colour meter measures while the dialog waits in Measure; the
// point buttons, the result grid and each point's results follow.

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "CCustomOwnerDrawButton.h"
#include "CMultiMeasurementDlg.h"
#include "CalculateColorControl.h"
#include "MeasureIds.h"
#include "MeasuringDialogTestSupport.h"
#include "MultiPointIds.h"
#include "enumBANK.h"
#include "grid/CGXGridWnd.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace multi_measurement_dlg_test_file {

namespace {

using namespace MultiPointIds;
using namespace measuring_dialog_test;

using Row = std::vector<std::string>;

constexpr int kRed = 0;
constexpr int kWhite = 1;
constexpr int kYellow = 2;
constexpr int kGreen = 3;
constexpr int kInstrumentColourValues = 3;

// Readings of the scripted colour meter (X, Y, Z). Lv x y and Lv u' v' of them: Lv = Y, x = X / (X + Y + Z),
// y = Y / (X + Y + Z), u' = 4X / (X + 15Y + 3Z), v' = 9Y / (X + 15Y + 3Z).
const std::vector<double> kFirst = {41.234, 43.871, 47.902};
const std::vector<double> kSecond = {20.5, 21.25, 22.0};

const CCustomOwnerDrawButton* ButtonOf(HWND dialog, int cell) {
    return dynamic_cast<const CCustomOwnerDrawButton*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, kFirstPointButton + cell)));
}

int StateOf(HWND dialog, int cell) {
    const CCustomOwnerDrawButton* button = ButtonOf(dialog, cell);
    return button != nullptr ? button->GetState() : -1;
}

class MultiMeasurementDlgTest : public BankMeasuringTest {
protected:
    void Prepare(CMultiMeasurementDlg& dialog, int colorSpace = 1300) {
        dialog.SetCalculator(&calculator);
        dialog.SetAverageTimes(1);
        dialog.SetColorSpace(colorSpace);
    }

    // Runs the dialog as the document does: the application's current multi-point dialog while it runs.
    INT_PTR RunAsCurrent(CMultiMeasurementDlg& dialog) {
        return runAsCurrent(dialog, app->m_pMultiDlg);
    }
};

TEST_F(MultiMeasurementDlgTest, FiveMeasurementsVisitTheFivePointsAndReturnToTheFirst) {
    ScriptSingleReadings(std::vector<std::vector<double>>(5, kFirst));
    std::vector<int> visible;
    std::vector<std::string> labels;
    std::vector<bool> okEnabled;
    std::vector<int> visited;
    std::vector<int> states;
    CMultiMeasurementDlg dialog(BANK_NORMAL, 5);
    auto& script = op.onDialog(kMultiDialog);
    script.call("look at the buttons", [&](HWND d) {
        for (int cell = 0; cell < 25; ++cell) {
            if (!IsWindowVisible(GetDlgItem(d, kFirstPointButton + cell))) continue;
            visible.push_back(cell);
            labels.push_back(ButtonOf(d, cell)->GetText().str());
        }
        okEnabled.push_back(Enabled(d, IDOK));
        return true;
    });
    for (int i = 0; i < 5; ++i) {
        script.click(kMultiMeasureButton).call("note the point", [&](HWND d) {
            visited.push_back(dialog.GetCurrentCell());
            okEnabled.push_back(Enabled(d, IDOK));
            return true;
        });
    }
    script.call("look at the states", [&](HWND d) {
        for (const int cell : {0, 4, 12, 20, 24}) states.push_back(StateOf(d, cell));
        return true;
    });
    script.click(IDOK);
    Prepare(dialog);

    EXPECT_EQ(RunAsCurrent(dialog), IDOK);

    EXPECT_EQ(visible, (std::vector<int>{0, 4, 12, 20, 24}));
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(visited, (std::vector<int>{4, 12, 20, 24, 0}));
    // OK only once a point has data.
    EXPECT_EQ(okEnabled, (std::vector<bool>{false, true, true, true, true, true}));
    // Back at the first point, which is current (red); every other point has its one bank.
    EXPECT_EQ(states, (std::vector<int>{kRed, kGreen, kGreen, kGreen, kGreen}));
    const BankResults results = ResultsOf(dialog, 2);
    ASSERT_EQ(results.data.size(), 1u);
    EXPECT_EQ(results.data[0].values, kFirst);
    EXPECT_EQ(results.kinds, std::vector<int>{kInstrumentColourValues});
    EXPECT_TRUE(op.problems().empty()) << op.problems().front();
}

TEST_F(MultiMeasurementDlgTest, APointIsYellowWithOneOfItsTwoBanksAndGreenWithBoth) {
    ScriptSingleReadings({kFirst, kSecond});
    int afterFirst = -1;
    int afterSecond = -1;
    std::vector<Row> backAtFirst;
    CMultiMeasurementDlg dialog(BANK_CONTRAST, 5);
    op.onDialog(kMultiDialog)
        .click(kMultiMeasureButton)
        .call("look at point 1", [&](HWND d) { afterFirst = StateOf(d, 0); return true; })
        .click(kFirstPointButton)
        .call("look at its banks", [&](HWND d) {
            for (const ROWCOL row : {1, 2}) backAtFirst.push_back(ShownBankRow(d, kMultiResultGrid, row));
            return true;
        })
        .click(kMultiFirstRadio + 1)
        .click(kMultiMeasureButton)
        .call("look at point 1 again", [&](HWND d) { afterSecond = StateOf(d, 0); return true; })
        .click(IDOK);
    Prepare(dialog);

    ASSERT_EQ(RunAsCurrent(dialog), IDOK);

    EXPECT_EQ(afterFirst, kYellow);
    EXPECT_EQ(afterSecond, kGreen);
    const std::vector<ItemMap> banks = Banks();
    ASSERT_GE(banks.size(), 2u);
    // Lv x y of the first reading; the second bank not measured yet.
    EXPECT_EQ(backAtFirst, (std::vector<Row>{{banks[0].name.str(), "43.87", "0.3100", "0.3298"},
                                             {banks[1].name.str(), "", "", ""}}));
    const BankResults results = ResultsOf(dialog, 0);
    ASSERT_EQ(results.data.size(), 2u);
    EXPECT_EQ(results.data[0].values, kFirst);
    EXPECT_EQ(results.data[1].values, kSecond);
    EXPECT_EQ(PropertyValue(results.data[0], 2010), 501);
    EXPECT_EQ(PropertyValue(results.data[1], 2010), 502);
    EXPECT_EQ(results.kinds, (std::vector<int>{kInstrumentColourValues, kInstrumentColourValues}));
    EXPECT_EQ(results.formats[1].type, 2);
    EXPECT_EQ(dialog.GetColorSpace(), 1300);
}

TEST_F(MultiMeasurementDlgTest, RgbDataMeasureTheLastThreeBanksAndReportPlaceholdersForThem) {
    UseDemoInstrument();
    int checked = 0;
    std::vector<bool> radiosEnabled;
    std::vector<COLORREF> interiors;
    bool okEnabled = true;
    op.onDialog(kMultiDialog)
        .call("look", [&](HWND d) {
            for (int radio = kMultiFirstRadio; radio < kMultiFirstRadio + 5; ++radio) {
                radiosEnabled.push_back(Enabled(d, radio));
                if (IsDlgButtonChecked(d, radio) == BST_CHECKED) checked = radio;
            }
            for (ROWCOL row = 1; row <= 5; ++row) {
                CGXStyle style;
                GridAt(d, kMultiResultGrid)->ComposeStyleRowCol(row, 2, &style);
                interiors.push_back(style.GetInterior());
            }
            okEnabled = Enabled(d, IDOK);
            return true;
        })
        .click(IDCANCEL);
    CMultiMeasurementDlg dialog(BANK_RGB, 9);
    Prepare(dialog);

    EXPECT_EQ(RunAsCurrent(dialog), IDCANCEL);

    EXPECT_EQ(checked, kMultiFirstRadio + 2);
    EXPECT_EQ(radiosEnabled, (std::vector<bool>{false, false, true, true, true}));
    const COLORREF white = RGB(255, 255, 255);
    EXPECT_NE(interiors[0], white);
    EXPECT_NE(interiors[1], white);
    EXPECT_EQ((std::vector<COLORREF>{interiors[2], interiors[3], interiors[4]}), std::vector<COLORREF>(3, white));
    EXPECT_FALSE(okEnabled);

    const BankResults results = ResultsOf(dialog, 8);
    const std::vector<MeasData>& data = results.data;
    ASSERT_EQ(data.size(), 3u);
    const std::vector<ItemMap> banks = Banks();
    ASSERT_EQ(banks.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(data[i].values, std::vector<double>(3, FLT_MAX));
        EXPECT_EQ(PropertyValue(data[i], 2010), 503 + static_cast<int>(i));
        for (const PropertyMap& property : data[i].properties) {
            if (property.id == 2010) {
                EXPECT_EQ(property.text, banks[2 + i].name);
            }
            if (property.id == 2005) {
                EXPECT_EQ(property.text, "");
            }
        }
        const FormatMap& f = results.formats[i];
        EXPECT_EQ((std::vector<int>{f.type, f.amount, f.output, f.pitch, f.shortWave, f.longWave}),
                  (std::vector<int>{2, 3, 0, 0, 0, 0}));
        EXPECT_EQ(results.kinds[i], 1);
    }
}

TEST_F(MultiMeasurementDlgTest, TheColourSpaceDecidesHeadersItemsAndDecimals) {
    UseDemoInstrument();
    struct Case {
        int index;
        Row header;
        Row values;
        int profileCode;
    };
    // Lv x y and Lv u' v' of the first reading, from the formulas above.
    const Case cases[] = {
        {0, {"", "Lv", "x", "y"}, {"", "43.87", "0.3100", "0.3298"}, 1300},
        {1, {"", "Lv", "u'", "v'"}, {"", "43.87", "0.1957", "0.4684"}, 1500},
        {2, {"", "X", "Y", "Z"}, {"", "41.23", "43.87", "47.90"}, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        std::vector<Row> shown;
        op.onDialog(kMultiDialog)
            .select(kMultiColorSpaceCombo, c.index)
            .call("look", [&](HWND d) {
                shown = {ShownBankRow(d, kMultiResultGrid, 0), ShownBankRow(d, kMultiResultGrid, 1)};
                return true;
            })
            .click(IDOK);
        CMultiMeasurementDlg dialog(BANK_NORMAL, 5);
        Prepare(dialog, 1000);
        dialog.SetMeasuredData({Reading(kFirst)}, {ColourFormat()}, {1}, 0);

        ASSERT_EQ(RunAsCurrent(dialog), IDOK);

        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0], c.header);
        // Every dialog names the five banks of the instrument, whichever it measures.
        Row values = c.values;
        values[0] = Banks().at(0).name.str();
        EXPECT_EQ(shown[1], values);
        EXPECT_EQ(dialog.GetColorSpace(), c.profileCode);
    }
}

TEST_F(MultiMeasurementDlgTest, AFailedMeasurementStoresNothingAndStillMovesOn) {
    ScriptSingleReadings({}, 10);
    int cell = -1;
    bool okEnabled = true;
    CMultiMeasurementDlg dialog(BANK_NORMAL, 13);
    op.onDialog(kMultiDialog)
        .click(kMultiMeasureButton)
        .call("look", [&](HWND d) {
            cell = dialog.GetCurrentCell();
            okEnabled = Enabled(d, IDOK);
            return true;
        })
        .click(IDCANCEL);
    Prepare(dialog);

    EXPECT_EQ(RunAsCurrent(dialog), IDCANCEL);

    EXPECT_EQ(cell, 2);
    EXPECT_FALSE(okEnabled);
    const BankResults results = ResultsOf(dialog, 0);
    ASSERT_EQ(results.data.size(), 1u);
    EXPECT_EQ(results.data[0].values, std::vector<double>(3, FLT_MAX));
    ASSERT_TRUE(main->GetStatusLog().window.has_value());
    EXPECT_EQ(main->GetStatusLog().window->text, "");

    // The instrument lost while measuring ends the dialog.
    ScriptSingleReadings({}, MeasureIds::kInstrumentLost);
    op.onDialog(kMultiDialog).click(kMultiMeasureButton).thenWait();
    CMultiMeasurementDlg lost(BANK_NORMAL, 5);
    Prepare(lost);
    EXPECT_EQ(RunAsCurrent(lost), MeasureIds::kInstrumentLost);
}

TEST_F(MultiMeasurementDlgTest, PreloadingTakesNoMoreBanksThanTheTypeHasAndNoValuesAsUnmeasured) {
    UseDemoInstrument();
    int preloaded = -1;
    bool okEnabled = false;
    op.onDialog(kMultiDialog)
        .call("look", [&](HWND d) {
            preloaded = StateOf(d, 4);
            okEnabled = Enabled(d, IDOK);
            return true;
        })
        .click(IDOK);
    CMultiMeasurementDlg dialog(BANK_CONTRAST, 5);
    Prepare(dialog);
    // Three banks for a type of two, the second without values; one format short for point 3.
    dialog.SetMeasuredData({Reading(kFirst), Reading({}), Reading(kSecond)}, {ColourFormat(), ColourFormat(), ColourFormat()},
                           {3, 3, 3}, 1);
    dialog.SetMeasuredData({Reading(kFirst), Reading(kSecond)}, {ColourFormat()}, {3, 3}, 2);

    ASSERT_EQ(RunAsCurrent(dialog), IDOK);

    EXPECT_EQ(preloaded, kYellow);
    EXPECT_TRUE(okEnabled);
    const BankResults second = ResultsOf(dialog, 1);
    ASSERT_EQ(second.data.size(), 2u);
    EXPECT_EQ(second.data[0].values, kFirst);
    EXPECT_EQ(second.data[1].values, std::vector<double>(3, FLT_MAX));
    EXPECT_EQ(PropertyValue(second.data[1], 2010), 502);
    const BankResults third = ResultsOf(dialog, 2);
    ASSERT_EQ(third.data.size(), 2u);
    EXPECT_EQ(third.data[0].values, kFirst);
    EXPECT_EQ(third.data[1].values, std::vector<double>(3, FLT_MAX));
}

// A pattern has fewer points than a list may have entries: what is handed over for a point beyond the
// pattern's last has no cell to go to, and must not land in the first point's (the pattern answers cell 0
// for such a point).
TEST_F(MultiMeasurementDlgTest, APointBeyondThePatternIsNeitherPreloadedNorReported) {
    CMultiMeasurementDlg dialog(BANK_NORMAL, 5);
    Prepare(dialog);
    EXPECT_EQ(dialog.GetPointCount(), 5);
    dialog.SetMeasuredData({Reading(kFirst)}, {ColourFormat()}, {3}, 0);
    for (const int beyond : {5, 6, 24, -1})
        dialog.SetMeasuredData({Reading(kSecond)}, {ColourFormat()}, {3}, beyond);

    const BankResults first = ResultsOf(dialog, 0);
    ASSERT_EQ(first.data.size(), 1u);
    EXPECT_EQ(first.data[0].values, kFirst);
    for (const int beyond : {5, 6, -1}) {
        SCOPED_TRACE(beyond);
        EXPECT_TRUE(ResultsOf(dialog, beyond).data.empty());
    }
}

}  // namespace

namespace {

PropertyMap Property(int id, int value) { return PropertyMap{id, "", 0, 0, value, ""}; }

TEST_F(MultiMeasurementDlgTest, AFreshBankTakesTheFirstIlluminantAndAShownPointTheLast) {
    UseDemoInstrument();
    // The calculator takes X, Y, Z only under its own observer and illuminant (2 degrees, D65 = 4).
    MeasData reading = Reading(kFirst);
    reading.properties = {Property(2010, 0), Property(2022, 2), Property(2023, 4), Property(2022, 10), Property(2023, 1)};
    CMultiMeasurementDlg dialog(BANK_NORMAL, 5);
    Row fresh;
    Row shownAgain;
    op.onDialog(kMultiDialog)
        .call("measure", [&](HWND) { dialog.AddMeasuredData({reading}, ColourFormat(), 3); return true; })
        .call("look", [&](HWND d) { fresh = ShownBankRow(d, kMultiResultGrid, 1); return true; })
        .click(kFirstPointButton)
        .call("look again", [&](HWND d) { shownAgain = ShownBankRow(d, kMultiResultGrid, 1); return true; })
        .click(IDOK);
    Prepare(dialog, 1000);

    ASSERT_EQ(RunAsCurrent(dialog), IDOK);

    const std::string bank = Banks().at(0).name.str();
    // Up to the first illuminant: 2 degrees under D65, the values as measured.
    EXPECT_EQ(fresh, (Row{bank, "41.23", "43.87", "47.90"}));
    // The last of each: 10 degrees under A, which the calculator does not take; no value is shown as such.
    const std::string none = LoadAppString(MeasureIds::kTextNoValue).str();
    EXPECT_EQ(shownAgain, (Row{bank, none, none, none}));
}

}  // namespace

}  // namespace multi_measurement_dlg_test_file
