// The white calibration of slot 15 against the simulated instrument: the factors of the white standard,
// the measurements divided by them afterwards, and an instrument lost while the standard is measured.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "CWhiteCalibrationDlg.h"
#include "Varo40Fixture.h"
#include "instrumentkit/Fault.h"
#include "ui/ScriptedOperator.h"
#include "FrameworkIds.h"

using instrumentkit::Fault;

namespace {

using framework_ids::kSpectrumPoints;

class WhiteCalibrationTest : public Varo40Test {
protected:
    void SetUp() override {
        Varo40Test::SetUp();
        connectWithRom("1.10");
        {
            auto lock = sim().lockModel();
            sim().model().measuringSeconds = 0.25;
        }
        strategy().setMeasurementType(1);
        // A standard file of 0.5 at every point, outside the driver's folder.
        const std::string path = (folder() / "standard.wcb").string();
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < kSpectrumPoints; ++i)
            out << "0.5\r\n";
        out.close();
        CString stored = path.c_str();
        strategy().SetWhiteCalirationPathStdToReg(stored);
        m_operator.answerMessageBox(CWhiteCalibrationDlg::IDS_ASK_CALIBRATE, IDOK);
    }

    WhiteCalibrationData& white() { return *strategy().getWhiteData(1, strategy().getMesAng()); }

    // The simulator's default spectrum: 0.001 × (i + 1) as singles.
    static double simulated(int i) { return static_cast<double>(0.001f * static_cast<float>(i + 1)); }

    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

TEST_F(WhiteCalibrationTest, FactorsAreTheWhiteSpectrumOverTheFileAndDivideTheNextMeasurement) {
    // The file is chosen again: it is copied into the driver's folder and used from there.
    m_operator.answerFileDialog((folder() / "standard.wcb").string());
    m_operator.onDialog(CWhiteCalibrationDlg::IDD).click(CWhiteCalibrationDlg::IDC_CHANGE).click(IDOK).thenWait();

    EXPECT_EQ(strategy().doWhiteCalibration(), IDOK);

    EXPECT_TRUE(m_operator.problems().empty());
    EXPECT_FALSE(strategy().getDoWhiteCalb());
    ASSERT_TRUE(white().isValid());
    for (int i = 0; i < kSpectrumPoints; ++i)
        ASSERT_DOUBLE_EQ(white().getFactors()[static_cast<std::size_t>(i)], simulated(i) / 0.5) << i;
    // The copy lies in the driver's folder of the user's Lumetra folder, and the setting names it.
    const std::filesystem::path copy = folder() / "Varo40" / "standard.wcb";
    EXPECT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(std::string(strategy().GetWhiteCalibrationPathStdFromReg().GetString()), copy.string());

    std::vector<MeasuringData> result;
    ASSERT_EQ(strategy().doMeasurement(result, nullptr), 0);
    ASSERT_EQ(result.size(), 1u);
    // The white standard again: half of the reference, in percent.
    for (int i : {0, 200, 400})
        EXPECT_DOUBLE_EQ(result[0].values[static_cast<std::size_t>(i)], 50.0) << i;
}

TEST_F(WhiteCalibrationTest, AnInstrumentLostWhileMeasuringEndsTheDialogWithMinusTen) {
    strategy().setErrorVisible(false);
    white().setValid(true);
    m_operator.onDialog(CWhiteCalibrationDlg::IDD).click(IDOK).thenWait();
    // The instrument goes silent at the second block; the wait for it is broken off.
    sim().kit().injectFault(Fault::noReply("MEDR,1,1,2"));
    std::atomic<bool> ended{false};
    std::thread canceller([this, &ended] {
        while (!ended && (commands().empty() || commands().back() != "MEDR,1,1,2"))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        strategy().cancelConnection();
    });

    EXPECT_EQ(strategy().doWhiteCalibration(), -10);
    ended = true;
    canceller.join();

    EXPECT_FALSE(white().isValid());
    EXPECT_FALSE(strategy().getDoWhiteCalb());
}
