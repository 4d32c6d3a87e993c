// The user calibration of a channel with the scripted operator against the simulated body: each point's
// measurement and setting data, the commands the points send, and Calibrate.

#include <algorithm>
#include <string>

#include "COptionalCalibrationVaro20Dlg.h"
#include "Varo20Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/ResourceHandle.h"
#include "win32/Dialogs.h"
#include "win32/Focus.h"
#include "win32/Module.h"
#include "win32/Window.h"
#include "DialogItemText.h"

namespace {

constexpr UINT kCalibration = 1701;
constexpr UINT kPoint = 1801;
constexpr int kEditWhite = 1728;
constexpr int kEditRed = 1729;
constexpr int kMeasure = 1805;
constexpr int kMeasuredLv = 1802;
constexpr int kSettingFirst = 1806;
constexpr int kSettingX = 1807;
constexpr const char* kQuestion = "Are you sure you perform calibration?";

bool enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

}  // namespace

class Varo20OptionalCalibrationTest : public Varo20Test {
protected:
    void SetUp() override {
        Varo20Test::SetUp();
        connectOne();
        auto lock = body().lockModel();
        body().model().measuringSeconds = 0;
        body().model().xyz = {95.5, 100.25, 108.75};
    }

    INT_PTR runDialog(bool matrix, int colorSpace) {
        // The dialogs' templates and texts are the driver library's own.
        CResourceScope resources(moduleOfAddress(reinterpret_cast<const void*>(&zeltvaro20::chooseValueFormat)));
        zeltvaro20::COptionalCalibrationVaro20Dlg dialog(matrix);
        dialog.setSensor(&strategy());
        dialog.setChannel(3);
        dialog.setColorSpace(colorSpace);
        return dialog.DoModal();
    }
    std::vector<std::string> pointCommands(const char* name) {
        std::vector<std::string> found;
        for (const std::string& command : commands())
            if (command.starts_with(name))
                found.push_back(command);
        return found;
    }
    int calibrations() {
        auto lock = body().lockModel();
        return body().model().calibrationsComputed;
    }
};

TEST_F(Varo20OptionalCalibrationTest, SingleModeCalibrateFollowsTheLastWhiteCommand) {
    person().onDialog(kPoint).click(kMeasure).setText(kSettingFirst, "100").setText(kSettingFirst + 1, "100")
        .setText(kSettingFirst + 2, "100").click(IDOK).repeat();
    std::vector<bool> calibrate;
    bool redEditable = true;
    person().onDialog(kCalibration)
        .call("at first", [&](HWND d) {
            calibrate.push_back(enabled(d, IDOK));
            redEditable = enabled(d, kEditRed);
            return true;
        })
        .click(kEditWhite)
        .call("after an accepted white", [&](HWND d) {
            calibrate.push_back(enabled(d, IDOK));
            body().kit().injectFault(instrumentkit::Fault::errorReply("ER15", "UWT"));
            return true;
        })
        .click(kEditWhite)
        .call("after a refused white", [&](HWND d) {
            calibrate.push_back(enabled(d, IDOK));
            return true;
        })
        .click(IDCANCEL);

    EXPECT_EQ(runDialog(false, 1000), IDCANCEL);

    EXPECT_EQ(calibrate, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(redEditable);
    EXPECT_EQ(pointCommands("UWT").front(), "UWT,999,3,     100.00,     100.00,     100.00");
    EXPECT_EQ(calibrations(), 0);
    EXPECT_TRUE(person().problems().empty());
}

TEST_F(Varo20OptionalCalibrationTest, CalibrateComputesOnlyAfterTheQuestion) {
    struct Case {
        int answer;
        INT_PTR end;
        int computed;
    };
    for (const Case c : {Case{IDCANCEL, IDCANCEL, 0}, Case{IDOK, IDOK, 1}}) {
        SCOPED_TRACE(c.answer);
        ui::ScriptedOperator person;
        ui::ScopedOperator installed(person);
        person.answerMessageBox(kQuestion, c.answer);
        person.onDialog(kPoint).click(kMeasure).setText(kSettingFirst, "100").setText(kSettingFirst + 1, "100")
            .setText(kSettingFirst + 2, "100").click(IDOK);
        // Still open after a refused question: Cancel ends it.
        person.onDialog(kCalibration).click(kEditWhite).click(IDOK).click(IDCANCEL);

        EXPECT_EQ(runDialog(false, 1000), c.end);

        EXPECT_EQ(calibrations(), c.computed);
        const std::vector<std::string> texts = messageBoxTexts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), kQuestion), 1);
        forget();
    }
}

TEST_F(Varo20OptionalCalibrationTest, PointInputInFootLambertsIsCheckedConvertedAndStartsEmptyOnReopening) {
    // The application in foot-lamberts with the body's 2-degree observer.
    strategy().setApplicationLuminance(1);
    bool focusOnX = false;
    std::string measuredShown;
    std::string settingShown = "unread";
    person().answerMessageBox("Incorrect Input Value", IDOK);
    person().onDialog(kPoint)
        .click(kMeasure)
        .setText(kSettingFirst, "100").setText(kSettingFirst + 1, "0.6").setText(kSettingFirst + 2, "0.5")
        .click(IDOK)
        .call("x + y > 1 refused", [&](HWND d) {
            focusOnX = GetFocus() == GetDlgItem(d, kSettingX);
            return true;
        })
        .setText(kSettingFirst + 1, "0.3127").setText(kSettingFirst + 2, "0.3290")
        .click(IDOK);
    person().onDialog(kPoint)
        .call("reopened", [&](HWND d) {
            measuredShown = testing_support::dialogItemText(d, kMeasuredLv);
            settingShown = testing_support::dialogItemText(d, kSettingFirst);
            return true;
        })
        .setText(kSettingFirst, "0").setText(kSettingFirst + 1, "0").setText(kSettingFirst + 2, "0")
        .click(IDOK);
    person().onDialog(kCalibration).click(kEditWhite).click(kEditWhite).click(IDCANCEL);

    EXPECT_EQ(runDialog(false, 1300), IDCANCEL);

    EXPECT_TRUE(focusOnX);
    // Lv 100 fL is 342.6 cd/m2; X and Z from x, y (tools-free: x / y * Y and (1 - x - y) / y * Y).
    // A measured Y of 100.25 cd/m2 shows as 100.25 / 3.426 = 29.26 fL.
    EXPECT_EQ(measuredShown, "29.26");
    EXPECT_EQ(settingShown, "");
    EXPECT_EQ(pointCommands("UWT"), (std::vector<std::string>{"UWT,999,3,     325.63,     342.60,     373.11",
                                                               "UWT,999,3,       0.00,       0.00,       0.00"}));
    const std::vector<std::string> texts = messageBoxTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Incorrect Input Value"), 1);
}

TEST_F(Varo20OptionalCalibrationTest, AnLvUvPointOfNoRealColourIsRefusedAsAnLvXyOneIs) {
    // u' 0.2, v' 0.6 would need Z = Y (12 - 3u' - 20v') / 4v' = -25 for Lv 100: no colour has it. u' 0.1978,
    // v' 0.4683 (D65) gives X = 9u' Y / 4v' = 95.04 and Z = 108.94 (CIE 15, worked by hand).
    bool focusOnU = false;
    person().answerMessageBox("Incorrect Input Value", IDOK);
    person().onDialog(kPoint)
        .click(kMeasure)
        .setText(kSettingFirst, "100").setText(kSettingFirst + 1, "0.2").setText(kSettingFirst + 2, "0.6")
        .click(IDOK)
        .call("refused", [&](HWND d) {
            focusOnU = GetFocus() == GetDlgItem(d, kSettingX);
            return true;
        })
        .setText(kSettingFirst + 1, "0.1978").setText(kSettingFirst + 2, "0.4683")
        .click(IDOK);
    std::vector<bool> calibrate;
    person().onDialog(kCalibration)
        .click(kEditWhite)
        .call("after the point", [&](HWND d) {
            calibrate.push_back(enabled(d, IDOK));
            return true;
        })
        .click(IDCANCEL);

    EXPECT_EQ(runDialog(false, 1500), IDCANCEL);

    EXPECT_TRUE(focusOnU);
    EXPECT_EQ(pointCommands("UWT"), std::vector<std::string>{"UWT,999,3,      95.04,     100.00,     108.94"});
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"Incorrect Input Value"});
    EXPECT_EQ(calibrate, std::vector<bool>{true});
}

TEST_F(Varo20OptionalCalibrationTest, ValuesChooseTheirDecimalsByMagnitude) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "       0.00"}, {342.6, "     342.60"}, {999999999.994, "999999999.99"},
        {1e9, "1000000000.0"}, {9.9999e10, "99999000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(zeltvaro20::calibrationValueText(c.value), c.text);
    }
}

TEST_F(Varo20OptionalCalibrationTest, MatrixModeShowsFourPointsAndCalibratesOnlyWithAllOfThemWritten) {
    person().onDialog(kPoint).click(kMeasure).setText(kSettingFirst, "10").setText(kSettingFirst + 1, "20")
        .setText(kSettingFirst + 2, "30").click(IDOK).repeat();
    std::vector<bool> calibrate;
    bool rowsShown = false;
    auto& script = person().onDialog(kCalibration).call("rows", [&](HWND d) {
        rowsShown = IsWindowVisible(GetDlgItem(d, kEditRed + 2)) && IsWindowVisible(GetDlgItem(d, 1724));
        return true;
    });
    for (int point = 0; point < 4; ++point) {
        script.call("before the point", [&](HWND d) {
            calibrate.push_back(enabled(d, IDOK));
            return true;
        });
        script.click(kEditWhite + point);
    }
    script.call("all written", [&](HWND d) {
        calibrate.push_back(enabled(d, IDOK));
        return true;
    });
    script.click(IDCANCEL);

    EXPECT_EQ(runDialog(true, 1000), IDCANCEL);

    EXPECT_TRUE(rowsShown);
    EXPECT_EQ(calibrate, (std::vector<bool>{false, false, false, false, true}));
    const std::vector<std::string> points = commands();
    for (const char* name : {"UWT", "URD", "UGR", "UBL"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::count(points.begin(), points.end(), std::string(name) + ",999,3,      10.00,      20.00,      30.00"),
                  1);
    }
}

TEST_F(Varo20OptionalCalibrationTest, CancelInTheProgressWindowStopsThePointsMeasurement) {
    {
        auto lock = body().lockModel();
        body().model().measuringSeconds = 3;
    }
    person().onDialog(1901).click(IDCANCEL);
    person().onDialog(kPoint).click(kMeasure).call("nothing measured", [&](HWND d) {
        return testing_support::dialogItemText(d, kMeasuredLv).empty();
    }).click(IDCANCEL);
    person().onDialog(kCalibration).click(kEditWhite).click(IDCANCEL);

    EXPECT_EQ(runDialog(false, 1000), IDCANCEL);

    EXPECT_EQ(person().openings(1901), 1);
    EXPECT_EQ(commands(), (std::vector<std::string>{"MES,1", "MES,0"}));
    EXPECT_TRUE(person().problems().empty());
}
