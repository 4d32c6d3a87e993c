// The two dialogs on their own, and the settings operation that shows the first.

#include <map>

#include "CCalibrationDlg.h"
#include "CInstrumentSettingDlg.h"
#include "InstrumentState.h"
#include "SetupCapability.h"
#include "SetupStatus.h"
#include "Varo10Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/ResourceHandle.h"
#include "win32/ControlMessages.h"
#include "win32/Window.h"

using instrumentkit::Fault;
using zeltvaro10::CCalibrationDlg;
using zeltvaro10::CInstrumentSettingDlg;

namespace {

constexpr UINT kSettingsDialog = 2001;
constexpr int kMode = 2002;
constexpr int kSpeed = 2003;
constexpr int kCalibrationMode = 2004;
constexpr UINT kCalibrationDialog = 2101;
constexpr int kColorSpace = 2105;
// Both arrays follow the order of the three colour values, and each label's id is one below that
// of its edit field: 2109 belongs to 2110.
constexpr int kEdits[3] = {2110, 2112, 2114};
constexpr int kLabels[3] = {2109, 2111, 2113};

// What a user would find in one list box. A selected index of -1 is CB_ERR, the answer of a list
// without a selection.
struct ComboSeen {
    std::vector<std::string> texts;
    std::vector<LRESULT> codes;
    LRESULT selected = -1;
    bool enabled = false;
};

// Reads the control through window messages while the dialog is open. The text is what the user
// sees; the item data holds the code that the driver stores, so order, wording and codes can be
// checked separately.
ComboSeen lookAt(HWND dialog, int id) {
    const HWND combo = GetDlgItem(dialog, id);
    ComboSeen seen;
    const auto count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // CB_GETLBTEXT is given no buffer size, so a list text must fit into 63 characters and its
        // terminator.
        char text[64] = {};
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        seen.texts.emplace_back(text);
        seen.codes.push_back(SendMessage(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
    }
    seen.selected = SendMessage(combo, CB_GETCURSEL, 0, 0);
    seen.enabled = IsWindowEnabled(combo) != FALSE;
    return seen;
}

}  // namespace

TEST_F(Varo10Test, TheSettingsListsKeepTheirOrderAndLockWhatCannotBeChosen) {
    // The dialog is built here without going through the strategy, so the test itself has to make
    // the driver's module the source of resources for as long as the dialog lives.
    CResourceScope resources(driverModule());
    // The dialog writes its result into the status it is given. A copy keeps the strategy's own
    // settings out of it.
    SetupStatus status = *strategy().getSetupStatus();   // method 3, the only entry of the mode list
    CInstrumentSettingDlg dialog;
    dialog.setSetupCapability(strategy().getSetupCapability());
    dialog.setSetupStatus(&status);
    dialog.setSpeed(5);              // a speed the meter does not offer
    dialog.setCalibrationMode(8);
    std::map<int, ComboSeen> seen;
    person()
        .onDialog(kSettingsDialog)
        .call("look at the lists",
              [&](HWND d) {
                  for (const int id : {kMode, kSpeed, kCalibrationMode})
                      seen[id] = lookAt(d, id);
                  return true;
              })
        .click(IDOK);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    // A list is enabled only if it has a selection and more than one entry. The mode list has a
    // selection but a single entry, the speed list has two entries but none matching code 5, and
    // only the calibration list meets both conditions.
    EXPECT_EQ(seen[kMode].texts, std::vector<std::string>{"Light Source"});
    EXPECT_EQ(seen[kMode].selected, 0);
    EXPECT_FALSE(seen[kMode].enabled);   // selected, but there is nothing else to choose
    EXPECT_EQ(seen[kSpeed].texts, (std::vector<std::string>{"Fast", "Slow"}));
    EXPECT_EQ(seen[kSpeed].codes, (std::vector<LRESULT>{2, 4}));
    EXPECT_EQ(seen[kSpeed].selected, -1);
    EXPECT_FALSE(seen[kSpeed].enabled);
    EXPECT_EQ(seen[kCalibrationMode].codes, (std::vector<LRESULT>{7, 8}));
    EXPECT_EQ(seen[kCalibrationMode].selected, 1);
    EXPECT_TRUE(seen[kCalibrationMode].enabled);
    // OK stores the chosen codes, 0 where nothing was selected.
    EXPECT_EQ(status.getMeasurementMethod(), 3);
    EXPECT_EQ(status.getSpeed(), 0);
    EXPECT_EQ(status.getCalibrationMode(), 8);
}

TEST_F(Varo10Test, ChosenSettingsAreStoredAndSentOrGivenBackWhenRefused) {
    connect();
    // With type 1 the mode list has a second entry, which the next line selects by index 1 and
    // which is stored as method 2.
    strategy().setMeasurementType(1);
    person().onDialog(kSettingsDialog).select(kMode, 1).select(kSpeed, 1).select(kCalibrationMode, 1).click(IDOK);

    EXPECT_EQ(strategy().setupInstrument(), 0);

    // Only speed and calibration mode have a command. The changed measurement mode is stored
    // without one, yet the new settings leave the white calibration marked as required.
    EXPECT_EQ(commands(), (std::vector<std::string>{"MDS,07", "MDS,01"}));
    EXPECT_EQ(readInt("Varo-10A", "MeasurementMode", 0), 2);
    EXPECT_EQ(readInt("Varo-10A", "MeasurementSpeed", 0), 4);
    EXPECT_EQ(readInt("Varo-10A", "CalibrationMode", 0), 8);
    EXPECT_EQ(strategy().getSetupStatus()->getMeasurementMethod(), 2);
    EXPECT_EQ(strategy().getInstrumentState()->getWhiteCal(), InstrumentState::kCalRequired);

    // The meter refuses the next choice: the settings go back, the registry keeps what was chosen.
    sim().kit().clearTranscript();
    // The refusal hits the speed command, the first of the two, so the calibration mode is not
    // sent at all.
    sim().kit().injectFault(Fault::errorReply("ER01", "MDS"));
    person().onDialog(kSettingsDialog).select(kMode, 0).select(kSpeed, 0).click(IDOK);
    EXPECT_EQ(strategy().setupInstrument(), 10);
    EXPECT_EQ(commands(), std::vector<std::string>{"MDS,06"});
    EXPECT_EQ(messageBoxTexts(), std::vector<CString>{"Setting Error"});
    EXPECT_EQ(strategy().getSetupStatus()->getMeasurementMethod(), 2);
    EXPECT_EQ(strategy().getSetupStatus()->getSpeed(), 4);
    // Registry and current settings differ from here on: 2 is stored, while the strategy still
    // works with speed 4.
    EXPECT_EQ(readInt("Varo-10A", "MeasurementSpeed", 0), 2);

    sim().kit().clearTranscript();
    // Cancelling also returns 0, so that result does not tell a caller that anything has changed.
    // The selected speed is dropped and no command goes out.
    person().onDialog(kSettingsDialog).select(kSpeed, 0).click(IDCANCEL);
    EXPECT_EQ(strategy().setupInstrument(), 0);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(strategy().getSetupStatus()->getSpeed(), 4);
}

TEST_F(Varo10Test, TheWhiteIsTakenInEachColourSpace) {
    struct Case {
        int code;
        const char* values[3];
        double target[3];   // rounded to two decimals
    };
    // Code 1300 is Lv, x, y: X = 50 * 0.3127 / 0.3290 = 47.52 and Z = 50 * 0.3583 / 0.3290 =
    // 54.45. Code 1500 is Lv, u', v': X = Y * 9u' / 4v' = 100 * 1.8945 / 1.8948 = 99.98, and Z = Y
    // * (12 - 3u' - 20v') / 4v' comes to the same. Code 1000 is X, Y, Z already and passes
    // through.
    const Case cases[] = {
        {1300, {"50.00", "0.3127", "0.3290"}, {47.52, 50.00, 54.45}},
        {1500, {"100.00", "0.2105", "0.4737"}, {99.98, 100.00, 99.98}},
        {1000, {"95.04", "100.00", "108.88"}, {95.04, 100.00, 108.88}},
    };
    CResourceScope resources(driverModule());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CCalibrationDlg dialog;
        dialog.setColorSpaceCode(c.code);
        for (int i = 0; i < 3; ++i)
            dialog.setValue(i, c.values[i]);
        std::vector<std::string> shown;
        person()
            .onDialog(kCalibrationDialog)
            .call("read the values", [&](HWND d) { shown = shownValues(d); return true; })
            .click(IDOK);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(shown, (std::vector<std::string>{c.values[0], c.values[1], c.values[2]}));
        EXPECT_EQ(dialog.getColorSpaceCode(), c.code);
        // The tolerance below is half a unit of the second decimal, the precision to which the
        // expected targets are written.
        const CCalibrationDlg::Values target = dialog.getTargetXYZ();
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(target[static_cast<std::size_t>(i)], c.target[i], 0.005) << "component " << i;
    }
}

// The order of the steps is the point. The space is switched first, which renames the labels, then
// the values are typed, and the switch to index 0 must convert them as Lv, u', v'. Reading them
// under the new space without conversion would leave 0.2105 and 0.4737 as Y and Z.
TEST_F(Varo10Test, TypedValuesCountInTheColourSpaceTheyWereTypedIn) {
    CResourceScope resources(driverModule());
    CCalibrationDlg dialog;   // Lvxy, 100, 0.3333, 0.3333
    std::vector<std::string> labels;
    std::vector<std::string> inXyz;
    person()
        .onDialog(kCalibrationDialog)
        .select(kColorSpace, 2)
        .call("read the labels",
              [&](HWND d) {
                  for (const int label : kLabels)
                      labels.push_back(controlText(d, label));
                  return true;
              })
        .setText(kEdits[0], "100")
        .setText(kEdits[1], "0.2105")
        .setText(kEdits[2], "0.4737")
        .select(kColorSpace, 0)
        .call("read the values", [&](HWND d) { inXyz = shownValues(d); return true; })
        .click(IDOK);

    ASSERT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(labels, (std::vector<std::string>{"Lv", "u'", "v'"}));
    EXPECT_EQ(inXyz, (std::vector<std::string>{"99.98", "100.00", "99.98"}));
    EXPECT_EQ(dialog.getColorSpaceCode(), 1000);
    EXPECT_NEAR(dialog.getTargetXYZ()[0], 99.98, 0.005);
    EXPECT_NEAR(dialog.getTargetXYZ()[2], 99.98, 0.005);
}

TEST_F(Varo10Test, TheFixedWhiteShownInLvxyStaysExactlyOneHundred) {
    CResourceScope resources(driverModule());
    CCalibrationDlg dialog;
    dialog.setMeasurementType(2);
    dialog.setColorSpaceCode(1000);
    for (int i = 0; i < 3; ++i)
        dialog.setValue(i, "100.00");
    std::vector<std::string> inLvxy;
    person()
        .onDialog(kCalibrationDialog)
        .select(kColorSpace, 1)
        .call("read the values", [&](HWND d) { inLvxy = shownValues(d); return true; })
        .click(IDOK);

    ASSERT_EQ(dialog.DoModal(), IDOK);

    // Each chromaticity is 100 / 300, shown as 0.3333. Working back from the rounded figures would
    // give Z = 100 * (1 - 0.6666) / 0.3333 = 100.03, which is why the target is compared exactly
    // and not within a tolerance.
    EXPECT_EQ(inLvxy, (std::vector<std::string>{"100.00", "0.3333", "0.3333"}));
    EXPECT_EQ(dialog.getColorSpaceCode(), 1300);
    // Showing the white rounded is no edit: the target is not worked out again from the rounded values.
    EXPECT_EQ(dialog.getTargetXYZ(), (CCalibrationDlg::Values{100.0, 100.0, 100.0}));
}

// Each case presses OK twice: once with a value that is refused, then with a corrected one. The
// corrected value alone must reach the result.
TEST_F(Varo10Test, AValueThatCannotBeTakenKeepsTheDialogOpen) {
    struct Case {
        int edit;
        const char* text;
        const char* prompt;   // a part of the framework's prompt
    };
    const Case cases[] = {
        {kEdits[0], "250", "200"},     // Lv up to 200
        {kEdits[1], "1.5", "0.0001"},  // x up to 1
        {kEdits[2], "0,33", "number"}, // no comma under the C conventions
    };
    CResourceScope resources(driverModule());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CCalibrationDlg dialog;
        // The records are emptied for every case, so the count of one further down covers this
        // case's refusal and would also reveal a second box for the corrected value.
        AfxClearMessageBoxRecords();
        // It starts as false, so only the step after the refused OK, finding the window still
        // visible, can make it true.
        bool stillOpen = false;
        person()
            .onDialog(kCalibrationDialog)
            .setText(c.edit, c.text)
            .click(IDOK)
            .call("still open", [&](HWND d) { return stillOpen = IsWindowVisible(d) != FALSE; })
            .setText(c.edit, c.edit == kEdits[0] ? "60" : "0.3")
            .click(IDOK);

        ASSERT_EQ(dialog.DoModal(), IDOK);

        EXPECT_TRUE(stillOpen);
        const std::vector<CString> boxes = messageBoxTexts();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].Find(c.prompt), -1) << boxes[0].GetString();
        const CCalibrationDlg::Values values = dialog.getValues();
        // The nested choice turns the edit's id back into the index of its value: 0 for the first,
        // 1 for the second, 2 for the third.
        EXPECT_DOUBLE_EQ(values[static_cast<std::size_t>(c.edit == kEdits[0] ? 0 : (c.edit == kEdits[1] ? 1 : 2))],
                         c.edit == kEdits[0] ? 60.0 : 0.3);
    }
}
