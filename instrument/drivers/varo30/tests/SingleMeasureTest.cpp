// One measurement for a calibration dialog against the simulated instrument: the spectra on success, none
// after a cancel in the progress window or a lost instrument.

#include "CMeasureProgressDlg.h"
#include "CSingleMeasureDlg.h"
#include "Varo30Fixture.h"
#include "mfc/ResourceHandle.h"
#include "win32/Module.h"

using zeltvaro30::CSingleMeasureDlg;

namespace {

class SingleMeasureTest : public Varo30Test {
protected:
    // The dialog as a calibration dialog of the driver runs it.
    int measure(std::vector<MeasuringData>& data) {
        CResourceScope driver(moduleOfAddress(reinterpret_cast<const void*>(&ZeltVaro30::getInstance)));
        CSingleMeasureDlg dialog;
        dialog.setSensor(&strategy());
        const auto result = static_cast<int>(dialog.DoModal());
        dialog.getMeasuringData(data);
        return result;
    }

    void measuringTakes(double seconds) {
        auto lock = sim().lockModel();
        sim().model().measuringSeconds = seconds;
    }
};

}  // namespace

TEST_F(SingleMeasureTest, TheSpectrumOfTheMeasurementWithItsProgressShown) {
    connect();
    measuringTakes(1.0);
    std::vector<MeasuringData> data;

    EXPECT_EQ(measure(data), 0);

    ASSERT_EQ(data.size(), 1u);
    ASSERT_EQ(data[0].values.size(), 401u);
    EXPECT_EQ(data[0].values[400], 0.125 * 401);  // the simulator's ramp
    EXPECT_EQ(person().openings(CMeasureProgressDlg::IDD), 1);
    // The dialog itself is never shown to anyone.
    EXPECT_EQ(person().openings(CSingleMeasureDlg::IDD), 1);
    EXPECT_EQ(commands().back(), "&");
}

TEST_F(SingleMeasureTest, ACancelInTheProgressWindowStopsTheInstrumentAndKeepsNothing) {
    connect();
    measuringTakes(5.0);
    person().onDialog(CMeasureProgressDlg::IDD).click(IDCANCEL).thenWait();
    std::vector<MeasuringData> data(3);

    EXPECT_EQ(measure(data), 10);

    EXPECT_TRUE(data.empty());
    EXPECT_EQ(commands(), (std::vector<std::string>{"STR", "SPR", "MES,1", "MES,0"}));
    auto lock = sim().lockModel();
    EXPECT_TRUE(sim().model().stopped);
}

TEST_F(SingleMeasureTest, AnUnpluggedInstrumentGivesMinusTenAndNoSpectrum) {
    setLinkTimeout(1);
    connect();
    sim().kit().unplug();
    std::vector<MeasuringData> data(1);

    EXPECT_EQ(measure(data), -10);

    EXPECT_TRUE(data.empty());
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 99);
}
