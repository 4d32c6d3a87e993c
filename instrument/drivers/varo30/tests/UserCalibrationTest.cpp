// The level and wavelength calibrations against the simulated instrument: a result is kept in the
// correction record only after the tag dialog ends with OK, with its tag time and comment.

#include <vector>

#include "CCorrectInputCommentDlg.h"
#include "CCorrectLevelDlg.h"
#include "CCorrectWavelengthDlg.h"
#include "Varo30Fixture.h"
#include "FrameworkIds.h"

using zeltvaro30::CCorrectInputCommentDlg;

namespace {

using framework_ids::kSpectrumPoints;

}  // namespace

TEST_F(Varo30Test, LevelCalibrationStoresNothingWhenTheTagIsCancelledAndEverythingAfterOk) {
    connect();
    // The spectrum this instrument measures, to divide the untouched grid's 0.001 by.
    std::vector<MeasuringData> measured;
    ASSERT_EQ(strategy().doMeasurement(measured, nullptr), 0);
    ASSERT_EQ(measured.size(), 1u);
    LevelCorrData record;
    bool validAfterCancel = true;
    person().onDialog(CCorrectInputCommentDlg::IDD).click(IDCANCEL);
    person().onDialog(CCorrectInputCommentDlg::IDD).setText(CCorrectInputCommentDlg::IDC_COMMENT, "lamp A").click(IDOK);
    person()
        .onDialog(CCorrectLevelDlg::IDD_VARO30)
        .click(CCorrectLevelDlg::IDC_MEASURE)
        .click(IDOK)
        .call("look at the record", [&](HWND) { validAfterCancel = record.isValid(); return true; })
        .click(IDOK)
        .click(IDCANCEL);

    EXPECT_EQ(strategy().runLevelCalibration(record), IDOK);

    EXPECT_FALSE(validAfterCancel);
    EXPECT_TRUE(record.isValid());
    EXPECT_EQ(record.getComment().str(), "lamp A");
    EXPECT_GT(record.getTagTime(), 0.0);
    for (int i = 0; i < kSpectrumPoints; ++i) {
        const double m = measured[0].values[static_cast<std::size_t>(i)];
        ASSERT_EQ(record.getValue(i), m == 0.0 ? 0.0f : static_cast<float>(0.001 / m)) << i;
    }
    EXPECT_EQ(person().openings(CCorrectInputCommentDlg::IDD), 2);
    EXPECT_TRUE(person().problems().empty());
}

TEST_F(Varo30Test, WavelengthCalibrationKeepsThePairsAfterTheTag) {
    connect();
    WavelengthCorrData record;
    person().onDialog(CCorrectInputCommentDlg::IDD).setText(CCorrectInputCommentDlg::IDC_COMMENT, "Hg").click(IDOK);
    // The measured spectrum rises with the wavelength: its centre over 500..502 nm is a little above 501,
    // and the standard typed is 1 nm below it.
    double centre = 0.0;
    person()
        .onDialog(CCorrectWavelengthDlg::IDD_VARO30)
        .click(CCorrectWavelengthDlg::IDC_MEASURE)
        .setText(CCorrectWavelengthDlg::IDC_BEGIN, "500")
        .setText(CCorrectWavelengthDlg::IDC_END, "502")
        .click(CCorrectWavelengthDlg::IDC_ADD)
        .call("read the centre",
              [&](HWND dialog) {
                  char text[32] = "";
                  GetDlgItemText(dialog, CCorrectWavelengthDlg::IDC_CENTRE[0], text, sizeof text);
                  centre = std::atof(text);
                  CString standard;
                  standard.Format("%.2f", centre - 1.0);
                  SetDlgItemText(dialog, CCorrectWavelengthDlg::IDC_STANDARD[0], standard);
                  return true;
              })
        .click(IDOK)
        .click(IDCANCEL);

    EXPECT_EQ(strategy().runWavelengthCalibration(record), IDOK);

    EXPECT_GT(centre, 501.0);
    EXPECT_LT(centre, 502.0);
    ASSERT_TRUE(record.isValid());
    EXPECT_EQ(record.getComment().str(), "Hg");
    // Centre = standard + 1: the true wavelength 380 + k lies 1 nm further on in the measurement.
    const std::vector<WavelengthCorrData::Entry>& table = record.getTable();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kSpectrumPoints));
    EXPECT_EQ(table[0], (WavelengthCorrData::Entry{1, 0.0f}));
    EXPECT_EQ(table[398], (WavelengthCorrData::Entry{399, 0.0f}));
    EXPECT_EQ(table[400], (WavelengthCorrData::Entry{399, 1.0f}));
    EXPECT_TRUE(person().problems().empty());
}
