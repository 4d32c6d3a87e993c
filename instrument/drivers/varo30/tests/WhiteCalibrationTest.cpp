// Slot 15 against the simulated instrument: the white calibration fills the reflection record for method
// 1 and the transmission record for any other, and its result is not passed on.

#include <fstream>

#include "CWhiteCalibrationDlg.h"
#include "Varo30Fixture.h"

TEST_F(Varo30Test, WhiteCalibrationFillsTheRecordOfTheMethod) {
    struct Case {
        int method;
        double reference;  // 1.0 for every method but reflection
        int userOnAfter;   // the box is cleared at start for every method but reflection
    };
    const Case cases[] = {{1, 0.5, 1}, {2, 1.0, 0}};
    connect();
    const std::string standard = systemFile("standard.wcb");
    const std::string user = systemFile("user.wcb");
    for (const std::string& path : {standard, user}) {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 401; ++i)
            out << "0.5\r\n";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        strategy().getSetupStatus()->setMeasurementMethod(c.method);
        strategy().SetWhiteCalirationPathStdToIni(standard.c_str());
        strategy().SetWhiteCalibrationPathUserToIni(user.c_str());
        strategy().SetWhiteCalibrationUserOnToIni(true);
        WhiteCalibrationData* record = strategy().getWhiteCalibrationData(c.method);
        WhiteCalibrationData* other = strategy().getWhiteCalibrationData(c.method == 1 ? 2 : 1);
        other->setValid(false);
        person().answerMessageBox(CWhiteCalibrationDlg::IDS_ASK_CALIBRATE, IDOK);
        person().onDialog(CWhiteCalibrationDlg::IDD).click(IDOK).thenWait();

        EXPECT_EQ(strategy().doWhiteCalibration(), 0);

        ASSERT_TRUE(record->isValid());
        EXPECT_FALSE(other->isValid());
        for (int i : {0, 200, 400})
            EXPECT_DOUBLE_EQ(record->getFactors()[static_cast<std::size_t>(i)], 0.125 * (i + 1) / c.reference) << i;
        EXPECT_EQ(strategy().GetWhiteCalibrationUserOnFromIni() ? 1 : 0, c.userOnAfter);
    }
    EXPECT_TRUE(person().problems().empty());
}
