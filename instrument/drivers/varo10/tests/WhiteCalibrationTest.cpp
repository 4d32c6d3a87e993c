// The white calibration through the scripted operator, and the correction it leaves behind.

#include <optional>

#include "InstrumentState.h"
#include "SetupStatus.h"
#include "Varo10Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/AfxMessageBox.h"
#include "win32/Window.h"

using instrumentkit::Fault;

namespace {

constexpr UINT kWhiteCalibrationDialog = 2101;
constexpr int kWhiteEdits[3] = {2110, 2112, 2114};

// X, Y, Z of Lv, x, y: X = Lv x / y, Z = Lv (1 - x - y) / y.
std::vector<double> xyzOf(double lv, double x, double y) { return {lv * x / y, lv, lv * (1.0 - x - y) / y}; }

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

}  // namespace

TEST_F(Varo10Test, MethodTwoCalibratesAgainstAFixedWhiteThatThenReadsOneHundred) {
    connect();
    prepareCalibration(2, 2, 2);
    EXPECT_EQ(strategy().getInstrumentState()->getWhiteCal(), InstrumentState::kCalRequired);
    sim().setScene(80.0, 0.31, 0.32);
    std::vector<std::string> shown;
    bool editable = true;
    person()
        .onDialog(kWhiteCalibrationDialog)
        .call("read the values",
              [&](HWND dialog) {
                  shown = shownValues(dialog);
                  for (const int edit : kWhiteEdits)
                      editable = editable && IsWindowEnabled(GetDlgItem(dialog, edit));
                  shown.push_back(controlText(dialog, 2102));   // the method
                  shown.push_back(controlText(dialog, 2104));   // the illuminant
                  return true;
              })
        .click(IDOK);

    ASSERT_EQ(strategy().doWhiteCalibration(), 0);

    EXPECT_EQ(shown, (std::vector<std::string>{"100.00", "100.00", "100.00", "Transmission", "C"}));
    EXPECT_FALSE(editable);
    EXPECT_EQ(commands(), std::vector<std::string>{"MES"});
    EXPECT_EQ(strategy().getInstrumentState()->getWhiteCal(), InstrumentState::kCalDone);
    EXPECT_EQ(readInt("Common", "ColorSpace", 0), 1000);
    EXPECT_EQ(whiteValuesInRegistry(), (std::vector<std::string>{"100.0000", "100.0000", "100.0000"}));

    std::vector<MeasuringData> result;
    ASSERT_EQ(strategy().doMeasurement(result, progressWindow()), 0);
    ASSERT_EQ(result.size(), 1u);
    expectNear(result[0].values, {100.0, 100.0, 100.0}, 1e-9);
    EXPECT_EQ(result[0].status.getIlluminant01(), 2);
    // Without a progress window the same white comes uncorrected.
    ASSERT_EQ(strategy().doMeasurement(result, nullptr), 0);
    expectNear(result[0].values, xyzOf(80.0, 0.31, 0.32), 1e-9);
}

TEST_F(Varo10Test, MethodOneKeepsACorrectionPerIlluminantSlot) {
    connect();
    prepareCalibration(1, 2, 4);   // D65: slot 2
    EXPECT_EQ(strategy().getInstrumentState()->getWhiteCal(), InstrumentState::kCalRequired);
    sim().setScene(40.0, 0.30, 0.33);
    // The white's known values, typed in Lvxy (the colour space the registry starts with).
    person().onDialog(kWhiteCalibrationDialog).setText(kWhiteEdits[0], "50.00").setText(kWhiteEdits[1], "0.3127")
        .setText(kWhiteEdits[2], "0.3290").click(IDOK);

    ASSERT_EQ(strategy().doWhiteCalibration(), 0);
    EXPECT_EQ(strategy().getInstrumentState()->getWhiteCal(), InstrumentState::kCalDone);
    EXPECT_EQ(readInt("Common", "ColorSpace", 0), 1300);
    EXPECT_EQ(whiteValuesInRegistry(), (std::vector<std::string>{"50.0000", "0.3127", "0.3290"}));
    expectNear(measureCorrected(), xyzOf(50.0, 0.3127, 0.3290), 1e-9);

    // Changing the illuminant recomputes nothing until the state is asked for again.
    strategy().setApplicationIlluminant(2);
    EXPECT_EQ(strategy().getInstrumentState()->getWhiteCal(), InstrumentState::kCalDone);
    strategy().checkInstrumentState();
    EXPECT_EQ(strategy().getInstrumentState()->getWhiteCal(), InstrumentState::kCalRequired);
    // Slot 1 has no calibration: its factors are 1.
    expectNear(measureCorrected(), xyzOf(40.0, 0.30, 0.33), 1e-9);

    strategy().setApplicationIlluminant(4);
    strategy().checkInstrumentState();
    EXPECT_EQ(strategy().getInstrumentState()->getWhiteCal(), InstrumentState::kCalDone);
}

TEST_F(Varo10Test, OnlyObserverTwoUnderACOrD65CanBeCalibrated) {
    struct Case {
        int observer;
        int illuminant;
    };
    const Case cases[] = {{2, 3}, {2, 0}, {10, 2}, {10, 4}};
    const CString refusal =
        "Can not callibrate since illuminant or observer is not available. Change the illuminant or observer.";
    connect();
    strategy().setErrorVisible(false);   // shown all the same
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "observer " << c.observer << " illuminant " << c.illuminant);
        prepareCalibration(1, c.observer, c.illuminant);
        AfxClearMessageBoxRecords();
        EXPECT_EQ(strategy().doWhiteCalibration(), 10);
        EXPECT_EQ(messageBoxTexts(), std::vector<CString>{refusal});
        EXPECT_EQ(strategy().getInstrumentState()->getWhiteCal(), InstrumentState::kCalRequired);
    }
    EXPECT_EQ(person().openings(kWhiteCalibrationDialog), 0);
    EXPECT_TRUE(commands().empty());
}

TEST_F(Varo10Test, AWhiteThatCannotBeUsedChangesNoCorrection) {
    struct Case {
        double lv;
        std::optional<Fault> fault;
        std::vector<CString> boxes;
    };
    const Case cases[] = {
        {0.0, {}, {}},                                           // dark: X = Y = Z = 0
        {80.0, Fault::errorReply("ER30", "MES"), {"Low Battery"}},
    };
    connect();
    prepareCalibration(1, 2, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        sim().setScene(c.lv, 0.31, 0.32);
        if (c.fault)
            sim().kit().injectFault(*c.fault);
        AfxClearMessageBoxRecords();
        person().onDialog(kWhiteCalibrationDialog).click(IDOK);
        EXPECT_EQ(strategy().doWhiteCalibration(), 10);
        EXPECT_EQ(messageBoxTexts(), c.boxes);
        EXPECT_EQ(strategy().getInstrumentState()->getWhiteCal(), InstrumentState::kCalRequired);
        // The values entered stay in the registry.
        EXPECT_EQ(readString("Varo-10A", "1CalibWhite"), "0.3333");
    }
    // Still no correction: a later reading comes as measured.
    sim().setScene(80.0, 0.31, 0.32);
    expectNear(measureCorrected(), xyzOf(80.0, 0.31, 0.32), 1e-9);
}

TEST_F(Varo10Test, CancellingTheCalibrationMeasuresAndStoresNothing) {
    connect();
    prepareCalibration(1, 2, 1);
    person().onDialog(kWhiteCalibrationDialog).click(IDCANCEL);
    EXPECT_EQ(strategy().doWhiteCalibration(), 0);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(strategy().getInstrumentState()->getWhiteCal(), InstrumentState::kCalRequired);
    EXPECT_EQ(readString("Varo-10A", "0CalibWhite"), "(missing)");
}

TEST_F(Varo10Test, TheDialogSpeaksTheUsersDecimalsAndTheRegistryKeepsPoints) {
    CommaLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "de_DE.UTF-8 is not generated (scripts/setup)";
    createStrategy();
    connect();
    prepareCalibration(1, 2, 2);
    writeString("Varo-10A", "0CalibWhite", "95.5");
    sim().setScene(40.0, 0.30, 0.33);
    std::vector<std::string> shown;
    person()
        .onDialog(kWhiteCalibrationDialog)
        .call("read the values", [&](HWND dialog) { shown = shownValues(dialog); return true; })
        .setText(kWhiteEdits[0], "50,00")
        .setText(kWhiteEdits[1], "0,3127")
        .setText(kWhiteEdits[2], "0,3290")
        .click(IDOK);

    ASSERT_EQ(strategy().doWhiteCalibration(), 0);

    EXPECT_EQ(shown, (std::vector<std::string>{"95,50", "0,3333", "0,3333"}));
    EXPECT_EQ(whiteValuesInRegistry(), (std::vector<std::string>{"50.0000", "0.3127", "0.3290"}));
    expectNear(measureCorrected(), xyzOf(50.0, 0.3127, 0.3290), 1e-9);
    EXPECT_EQ(person().openings(kWhiteCalibrationDialog), 1);
}
