// Slot 15 with the scripted operator at "White Calibration" against the simulated body: what the dialog
// shows, what it stores where, and the reference measurements it refuses.

#include <memory>
#include <string>

#include "CRegistryAccess.h"
#include "RefCalTable.h"
#include "Varo20Fixture.h"
#include "win32/Dialogs.h"
#include "win32/Window.h"
#include "DialogItemText.h"

namespace {

constexpr UINT kWhiteCalibration = 2201;
constexpr int kColorSpaceList = 2206;
constexpr int kFirstValue = 2210;
constexpr int kListLvxy = 0;
constexpr int kListXYZ = 2;
constexpr int kIlluminant = 4;

}  // namespace

class Varo20WhiteCalibrationTest : public Varo20Test {
protected:
    void SetUp() override {
        Varo20Test::SetUp();
        connectOne();
        // The body's observer digit 0 is the 2-degree observer; the application agrees.
        strategy().setApplicationObserver(2);
        strategy().setApplicationIlluminant(kIlluminant);
        auto lock = body().lockModel();
        body().model().measuringSeconds = 0;
        body().model().xyz = {95.5, 100.25, 108.75};
    }
    void useMethod(int method) { strategy().getSetupStatus()->setMeasurementMethod(method); }
    void setBodyXYZ(double x, double y, double z) {
        auto lock = body().lockModel();
        body().model().xyz = {x, y, z};
    }
    static std::unique_ptr<CRegistryAccess> registry() {
        auto access = std::make_unique<CRegistryAccess>();
        access->OpenAppKey("Lumetra");
        return access;
    }
    static std::string whiteCal(const char* value) {
        char text[64] = {};
        registry()->ReadString("Varo-20", value, "unset", text, sizeof text);
        return text;
    }
};

TEST_F(Varo20WhiteCalibrationTest, MethodTwoCalibratesAgainstAFixedHundredIntoTheSingleCell) {
    useMethod(2);
    registry()->WriteInt("Common", "ColorSpace", 1000);
    bool fixed = false;
    person().onDialog(kWhiteCalibration).call("the values are fixed", [&](HWND dialog) {
        fixed = true;
        for (int i = 0; i < 3; ++i) {
            fixed = fixed && testing_support::dialogItemText(dialog, kFirstValue + i) == "100.00" &&
                    !IsWindowEnabled(GetDlgItem(dialog, kFirstValue + i));
        }
        return true;
    }).click(IDOK);

    EXPECT_EQ(strategy().doWhiteCalibration(), 0);

    EXPECT_TRUE(fixed);
    zeltvaro20::RefCalTable& table = strategy().getRefCalTable();
    EXPECT_TRUE(table.isSingleCalibrated());
    const zeltvaro20::Triple factor = table.getSingleFactor();
    EXPECT_DOUBLE_EQ(factor[0], 100.0 / 95.5);
    EXPECT_DOUBLE_EQ(factor[1], 100.0 / 100.25);
    EXPECT_DOUBLE_EQ(factor[2], 100.0 / 108.75);
    EXPECT_FALSE(table.isCalibrated(2, kIlluminant));
    EXPECT_EQ(whiteCal("WhiteCal_X"), "unset");
    EXPECT_EQ(commands(), (std::vector<std::string>{"MES,1", "MDR,3"}));
}

TEST_F(Varo20WhiteCalibrationTest, LuminanceInFootLambertsIsStoredInCandelasPerSquareMetre) {
    // Lv 50 fL entered in Lv x y, with the 2-degree observer: Y = 50 x 3.426 = 171.3 cd/m2.
    useMethod(1);
    strategy().setApplicationLuminance(1);
    registry()->WriteInt("Common", "ColorSpace", 1300);
    person().onDialog(kWhiteCalibration).setText(kFirstValue, "50").click(IDOK);

    EXPECT_EQ(strategy().doWhiteCalibration(), 0);

    zeltvaro20::RefCalTable& table = strategy().getRefCalTable();
    EXPECT_TRUE(table.isCalibrated(2, kIlluminant));
    EXPECT_NEAR(table.getFactor(2, kIlluminant)[1] * 100.25, 171.3, 1e-9);
    EXPECT_EQ(whiteCal("WhiteCal_Y"), "171.300000");
    EXPECT_EQ(registry()->ReadInt("Common", "ColorSpace", -1), 1300);
}

TEST_F(Varo20WhiteCalibrationTest, SwitchingColourSpacesWithoutEditingKeepsTheReferenceThatLaterScalesMeasurements) {
    useMethod(1);
    for (const auto& [value, text] : {std::pair{"WhiteCal_X", "90"}, {"WhiteCal_Y", "100"}, {"WhiteCal_Z", "110"}})
        registry()->WriteString("Varo-20", value, text);
    registry()->WriteInt("Common", "ColorSpace", 1000);
    person().onDialog(kWhiteCalibration).select(kColorSpaceList, kListLvxy).select(kColorSpaceList, kListXYZ).click(IDOK);

    ASSERT_EQ(strategy().doWhiteCalibration(), 0);

    EXPECT_EQ(whiteCal("WhiteCal_X"), "90.000000");
    EXPECT_EQ(whiteCal("WhiteCal_Z"), "110.000000");
    // Half the light of the reference reads as half the reference's known values.
    setBodyXYZ(95.5 / 2, 100.25 / 2, 108.75 / 2);
    MessageProbe progress;
    std::vector<MeasuringData> result;
    ASSERT_EQ(strategy().doMeasurement(result, progress.hwnd()), 0);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_DOUBLE_EQ(result[0].values[0], 45.0);
    EXPECT_DOUBLE_EQ(result[0].values[1], 50.0);
    EXPECT_DOUBLE_EQ(result[0].values[2], 55.0);
}

TEST_F(Varo20WhiteCalibrationTest, AReferenceMeasuredAsZeroIsNotStored) {
    useMethod(1);
    setBodyXYZ(0.0, 100.0, 100.0);
    person().onDialog(kWhiteCalibration).click(IDOK);

    EXPECT_EQ(strategy().doWhiteCalibration(), 10);

    EXPECT_FALSE(strategy().getRefCalTable().isCalibrated(2, kIlluminant));
    EXPECT_EQ(whiteCal("WhiteCal_X"), "unset");
    EXPECT_EQ(messageBoxTexts().size(), 1u);
}

TEST_F(Varo20WhiteCalibrationTest, AnObserverTheApplicationDoesNotUseIsRefusedBeforeTheDialog) {
    useMethod(1);
    strategy().setApplicationObserver(10);

    EXPECT_EQ(strategy().doWhiteCalibration(), 10);

    EXPECT_EQ(person().openings(kWhiteCalibration), 0);
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"Can not callibrate since illuminant or observer is not "
                                                          "available. Change the illuminant or observer."});
    EXPECT_TRUE(commands().empty());
}

TEST_F(Varo20WhiteCalibrationTest, AValueOutOfRangeKeepsTheDialogOpenWithTheRangePrompt) {
    useMethod(1);
    registry()->WriteInt("Common", "ColorSpace", 1300);
    bool stillOpen = false;
    // Lv above 200, then a chromaticity above 1, then values the dialog takes.
    person().onDialog(kWhiteCalibration)
        .setText(kFirstValue, "250").click(IDOK)
        .setText(kFirstValue, "100").setText(kFirstValue + 1, "1.5").click(IDOK)
        .call("still open", [&](HWND) { return stillOpen = true; })
        .setText(kFirstValue + 1, "0.3333").click(IDOK);

    EXPECT_EQ(strategy().doWhiteCalibration(), 0);

    EXPECT_TRUE(stillOpen);
    const std::vector<std::string> texts = messageBoxTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("200"), std::string::npos);
    EXPECT_NE(texts[1].find("0.0001"), std::string::npos);
    EXPECT_TRUE(strategy().getRefCalTable().isCalibrated(2, kIlluminant));
}
