// The settings dialog against the simulated instrument: what it offers, how typed and spun numbers become
// the settings, what it refuses, and what OK leaves in the instrument.

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "CNumericEditCtrl.h"
#include "SetupStatus.h"
#include "Varo30Fixture.h"
#include "mfc/AfxFrameworkTexts.h"
#include "ui/PersonInput.h"
#include "win32/ControlMessages.h"
#include "win32/Focus.h"
#include "win32/Locale.h"
#include "win32/VirtualKeys.h"
#include "win32/Window.h"

namespace {

// Plays a person's steps on the settings dialog and compares what the dialog showed and what then
// reached the simulator. A test prepares the simulator's model, connects, and queues a script for
// the dialog; setupInstrument() then reads the settings, runs the dialog with that script and,
// after OK, writes the settings. The script therefore has to be complete before that call and has
// to end with a click that closes the dialog. Steps made with note() collect what was visible in
// m_notes, and written() picks the settings writes out of the recorded commands. setupInstrument()
// returns 0 after OK and after Cancel alike, so the tests look at the dialog's result as well or
// at what has changed.
constexpr UINT kSettings = 3001;
// The control ids from here on must match those of the dialog, since the helpers below find the
// controls by them.
constexpr int kType = 3002;
constexpr int kSpeed = 3003;
constexpr int kTime = 3004;
constexpr int kTimeSpin = 3005;
constexpr int kLens = 3006;
constexpr int kMode = 3007;
constexpr int kFrequency = 3008;
constexpr int kFrequencySpin = 3009;
constexpr int kCorrectWavelength = 3011;
constexpr int kCorrectLevel = 3012;
constexpr int kCorrectNd = 3013;

// The suffix lets one string check both the content and the usability of a control. An empty
// disabled field therefore reads " (disabled)".
std::string enabling(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) ? "" : " (disabled)"; }

// Gives the text as the person sees it, decimals and separator included, cut at 127 characters by
// the buffer.
std::string textOf(HWND dialog, int id) {
    char text[128] = {};
    GetWindowText(GetDlgItem(dialog, id), text, sizeof text);
    return text + enabling(dialog, id);
}

// "9 8 7*": the codes of a box's items, * on the selected one, then whether it can be used.
std::string codesOf(HWND dialog, int id) {
    const HWND box = GetDlgItem(dialog, id);
    std::string codes;
    const auto count = static_cast<int>(SendMessage(box, CB_GETCOUNT, 0, 0));
    // Without a selection this is CB_ERR, which is -1, so no item gets the star.
    const auto selected = static_cast<int>(SendMessage(box, CB_GETCURSEL, 0, 0));
    for (int i = 0; i < count; ++i)
        codes += (i == 0 ? "" : " ") + std::to_string(SendMessage(box, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) +
                 (i == selected ? "*" : "");
    return codes + enabling(dialog, id);
}

// Names the checked boxes in the fixed order wavelength, ND, level, with a space before each name
// but the first. Mode 22 gives "wavelength level", for example.
std::string corrections(HWND dialog) {
    std::string shown;
    for (const auto& [id, name] : {std::pair{kCorrectWavelength, "wavelength"}, std::pair{kCorrectNd, "ND"},
                                   std::pair{kCorrectLevel, "level"}})
        if (SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED)
            shown += std::string(shown.empty() ? "" : " ") + name;
    // The suffix follows the level box alone.
    return shown + enabling(dialog, kCorrectLevel);
}

// Adds to the instrument fixture the steps and the notes for the dialog. The helpers return
// functions that run later, while the dialog is open, so they capture ids and codes by value.
class SetupDialogTest : public Varo30Test {
protected:
    // A step of the person that writes down what the dialog shows.
    ui::DialogScript::Action note(std::function<std::string(HWND)> look) {
        // Holds the fixture's address, because the note is written into m_notes when the script
        // reaches this step and not when the step is built.
        return [this, look](HWND dialog) {
            m_notes.push_back(look(dialog));
            return true;
        };
    }
    static std::function<std::string(HWND)> field(int id) {
        return [id](HWND dialog) { return textOf(dialog, id); };
    }
    static std::function<std::string(HWND)> box(int id) {
        return [id](HWND dialog) { return codesOf(dialog, id); };
    }

    // The person picks the item with the code, wherever the list has it.
    static ui::DialogScript::Action pick(int id, int code) {
        // The item is looked up when the step runs, because its index depends on the model and on
        // the mode: code 7 is at index 2 in "9 8 7" but at index 1 in "9 7". If the list does not
        // offer the code, the step returns false.
        return [id, code](HWND dialog) {
            const HWND box = GetDlgItem(dialog, id);
            const auto count = static_cast<int>(SendMessage(box, CB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i)
                if (static_cast<int>(SendMessage(box, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == code)
                    return ui::select(ui::findControl(dialog, id), i);
            return false;
        };
    }

    // The settings writes that went to the instrument.
    std::vector<std::string> written() const {
        // Leaves out reads such as "STR" and "SPR" and keeps the order of sending, so that a
        // comparison also checks that "MMS" comes before "SPS".
        std::vector<std::string> found;
        for (const std::string& command : commands())
            if (command.starts_with("MMS") || command.starts_with("SPS"))
                found.push_back(command);
        return found;
    }

    // Filled in the order of the script's steps; loops have to clear it before each case.
    std::vector<std::string> m_notes;
};

}  // namespace

// Each row sets up an instrument, lets the person act, and compares the notes and the writes after
// OK. The notes must stand in the order of the look steps. What OK sends follows from the chosen
// speed and mode as well as from the typed number: speed 7 makes a manual time of mode 8, and
// without it the same mode would send "MMS,0,0".
TEST_F(SetupDialogTest, WhatTheDialogOffersAndWhatOkSends) {
    using Model = varo30sim::Varo30Model;
    // Instrument modes: 0 automatic time, 1 internal synchronisation, 3 manual time.
    const auto manual = [](double seconds) {
        // Captures the number by value, since the function is stored in the table and called long
        // after manual() has returned.
        return [seconds](Model& m) {
            m.mode = 3;
            m.integrationTime = seconds;
        };
    };
    const auto internal = [](double hertz) {
        return [hertz](Model& m) {
            m.mode = 1;
            m.frequency = hertz;
        };
    };
    struct Case {
        const char* what;
        std::function<void(Model&)> instrument;
        std::function<void(ui::DialogScript&)> person;  // OK follows
        std::vector<std::string> shown;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        // Speeds 9 Extra Slow, 8 Long, 7 Manual; syncs 3 internal, 2 external, 8 none.
        {"1 typed for the manual time is 1.000 s; the mode cannot be chosen", manual(2.5),
         [&](ui::DialogScript& s) {
             // The four looks match the four strings: the time, the speeds with 7 chosen, the
             // modes fixed at 8, and a frequency field that is empty and disabled.
             s.call("look", note(field(kTime))).call("look", note(box(kSpeed))).call("look", note(box(kMode)));
             s.call("look", note(field(kFrequency))).setText(kTime, "1");
         },
         {"2.500", "9 8 7*", "3 2 8* (disabled)", " (disabled)"}, {"MMS,3,1.000", "SPS,1"}},
        {"a spin step below 0.040 s stays at 0.040 s", manual(0.04),
         [&](ui::DialogScript& s) { s.spin(kTimeSpin, -1).call("look", note(field(kTime))); },
         {"0.040"}, {"MMS,3,0.040", "SPS,1"}},
        {"spin steps move the time by milliseconds", manual(1.0),
         [&](ui::DialogScript& s) { s.spin(kTimeSpin, 2).call("look", note(field(kTime))); },
         {"1.002"}, {"MMS,3,1.002", "SPS,1"}},
        {"a spin step beyond 60 s stays at 60 s", manual(60.0),
         [&](ui::DialogScript& s) { s.spin(kTimeSpin, 1).call("look", note(field(kTime))); },
         {"60.000"}, {"MMS,3,60.000", "SPS,1"}},
        {"60 typed as the frequency is 6000 hundredths; no manual speed with synchronisation", internal(59.94),
         [&](ui::DialogScript& s) {
             // These looks come before the typing, so they show the 59.94 read from the
             // instrument. The speed list has lost its 7, and "SPS,0" comes from the 9 that is
             // still chosen.
             s.call("look", note(field(kFrequency))).call("look", note(box(kSpeed)));
             s.call("look", note(field(kTime))).setText(kFrequency, "60");
         },
         {"59.94", "9* 8", " (disabled)"}, {"MMS,1,60.00", "SPS,0"}},
        {"a spin step moves the frequency by a hundredth", internal(60.0),
         [&](ui::DialogScript& s) { s.spin(kFrequencySpin, 1).call("look", note(field(kFrequency))); },
         {"60.01"}, {"MMS,1,60.01", "SPS,0"}},
        // Settings without a frequency show 60 Hz, and OK keeps what was shown.
        {"frequency 0 is shown and stored as 60.00", internal(0.0),
         [&](ui::DialogScript& s) { s.call("look", note(field(kFrequency))); },
         {"60.00"}, {"MMS,1,60.00", "SPS,0"}},
        {"choosing the manual speed offers the time and takes the mode away", [](Model& m) { m.mode = 0; },
         [&](ui::DialogScript& s) {
             // The mode box stays at 8 while it is disabled, and 8 together with speed 7 is what
             // sends mode 3. The 1.000 is the integration time that the loop below gives the
             // instrument.
             s.call("7", pick(kSpeed, 7)).call("look", note(box(kMode))).call("look", note(field(kTime)));
         },
         {"3 2 8* (disabled)", "1.000"}, {"MMS,3,1.000", "SPS,1"}},
        {"choosing internal synchronisation offers the frequency and takes the manual speed away",
         [](Model& m) { m.mode = 0; },
         [&](ui::DialogScript& s) {
             // Looks at the speeds before and after the mode is picked: the 7 disappears and the
             // selection stays on 9.
             s.call("look", note(box(kSpeed))).call("3", pick(kMode, 3)).call("look", note(box(kSpeed)));
             s.call("look", note(field(kFrequency)));
         },
         {"9* 8 7", "9* 8", "60.00"}, {"MMS,1,60.00", "SPS,0"}},
        {"the first model has no fast speed and no SPS", [](Model& m) {
             // Code 8 is missing from the first model's list, and OK sends the mode alone.
             m.secondModel = false;
             m.mode = 0;
         },
         [&](ui::DialogScript& s) { s.call("look", note(box(kSpeed))).call("7", pick(kSpeed, 7)); },
         {"9* 7"}, {"MMS,3,1.000"}},
        {"the first model keeps its manual speed chosen", [](Model& m) {
             // The first model refuses "SPR", so the chosen 7 can come only from the instrument's
             // mode 3.
             m.secondModel = false;
             m.mode = 3;
             m.integrationTime = 0.5;
         },
         [&](ui::DialogScript& s) { s.call("look", note(box(kSpeed))); },
         {"9 7*"}, {"MMS,3,0.500"}},
        {"type and lens are shown, the lens cannot be changed", [](Model& m) { m.lensIndex = 1; },
         [&](ui::DialogScript& s) { s.call("look", note(box(kType))).call("look", note(box(kLens))); },
         {"3* (disabled)", "1 8* 9 10 (disabled)"}, {"MMS,1,60.00", "SPS,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            auto lock = sim().lockModel();
            // The instrument as it came, then as the case has it.
            Model& m = sim().model();
            // Each row changes just what it needs, so the rest has to be put back first. The lens
            // row, for example, sets no mode and counts on mode 1 with 60 Hz for its
            // "MMS,1,60.00".
            m.secondModel = true;
            m.mode = 1;
            m.frequency = 60.0;
            m.integrationTime = 1.0;
            m.lensIndex = 0;
            m.speedFlag = 0;
            c.instrument(m);
        }
        // A new strategy: one keeps a manual speed after the instrument has left it.
        createStrategy();
        connect();
        m_notes.clear();
        // The reference is to the script already queued for the dialog: the row adds its steps,
        // and the closing OK is added after them.
        ui::DialogScript& script = person().onDialog(kSettings);
        c.person(script);
        script.click(IDOK);

        // Runs the whole script and returns after the dialog has closed, so the notes are complete
        // from here on.
        EXPECT_EQ(strategy().setupInstrument(), 0);

        // The results of earlier rows stay in the list, so the last one belongs to this row.
        EXPECT_EQ(person().results(kSettings).back(), IDOK);
        EXPECT_EQ(m_notes, c.shown);
        EXPECT_EQ(written(), c.sent);
        strategy().disconnect();
    }
}

// The boxes show the strategy's calibration mode split into its corrections, and the dialog offers
// no way to change them. One connection serves all rows, since the mode is set in the strategy and
// not in the instrument. It must still be the same after Cancel, although opening the dialog has
// read the settings again.
TEST_F(SetupDialogTest, TheCorrectionsInUseAreShownOnly) {
    struct Case {
        int calibrationMode;
        const char* shown;
    };
    const Case cases[] = {{0, " (disabled)"}, {22, "wavelength level (disabled)"}, {9, "ND (disabled)"},
                          {24, "wavelength ND level (disabled)"}};
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calibrationMode);
        m_notes.clear();
        strategy().setCalibrationMode(c.calibrationMode);
        person().onDialog(kSettings).call("look", note(corrections)).click(IDCANCEL);
        EXPECT_EQ(strategy().setupInstrument(), 0);
        EXPECT_EQ(m_notes, std::vector<std::string>{c.shown});
        EXPECT_EQ(strategy().getCalibrationMode(), c.calibrationMode);
    }
}

TEST_F(SetupDialogTest, CancelChangesNothing) {
    {
        auto lock = sim().lockModel();
        sim().model().mode = 3;
        sim().model().integrationTime = 2.5;
    }
    connect();
    ASSERT_EQ(strategy().checkSetupStatus(), 0);
    // A copy is needed: the strategy hands out its live status object, and a kept pointer would
    // compare that object with itself.
    const SetupStatus before = *strategy().getSetupStatus();
    forget();
    // Speed 9 has to be picked before mode 3, because the mode box is disabled as long as the
    // speed is 7.
    person().onDialog(kSettings).setText(kTime, "7").call("9", pick(kSpeed, 9)).call("3", pick(kMode, 3)).click(IDCANCEL);

    EXPECT_EQ(strategy().setupInstrument(), 0);

    EXPECT_EQ(person().results(kSettings), std::vector<INT_PTR>{IDCANCEL});
    // Opening the dialog costs one settings read; after Cancel no write may follow.
    EXPECT_EQ(commands(), (std::vector<std::string>{"STR", "SPR"}));
    const SetupStatus* after = strategy().getSetupStatus();
    EXPECT_EQ(after->getSpeed(), before.getSpeed());
    EXPECT_EQ(after->getSync(), before.getSync());
    EXPECT_EQ(after->getSyncManualParam(), before.getSyncManualParam());
    EXPECT_EQ(after->getSyncInternalParam(), before.getSyncInternalParam());
    EXPECT_EQ(after->getSpeed(), 7);
    auto lock = sim().lockModel();
    EXPECT_EQ(sim().model().mode, 3);
    EXPECT_EQ(sim().model().integrationTime, 2.5);
}

// A time of 70 s is above the limit of 60 s, so neither Return nor the first click on OK closes
// the dialog. Once 12.5 is typed, the second click does, and that value alone is written.
TEST_F(SetupDialogTest, ATimeOutOfRangeKeepsTheDialogOpenUntilItChanges) {
    {
        auto lock = sim().lockModel();
        sim().model().mode = 3;
    }
    connect();
    // The framework's range prompt with the bounds of the time in its three decimals.
    const std::string range = AfxFormatFrameworkText(CNumericEditCtrl::IDP_REAL_RANGE, "0.040", "60.000").str();
    person()
        .onDialog(kSettings)
        .setText(kTime, "70")
        .pressKey(VK_RETURN)
        .call("look", note([](HWND) { return "focus " + std::to_string(GetDlgCtrlID(GetFocus())); }))
        .click(IDOK)
        .setText(kTime, "12.5")
        .click(IDOK);

    EXPECT_EQ(strategy().setupInstrument(), 0);

    // A single result shows that the refused attempts did not end the dialog and open another.
    EXPECT_EQ(person().results(kSettings), std::vector<INT_PTR>{IDOK});
    // 3004 is the time field: after the prompt the focus is back on the number that has to be
    // corrected.
    EXPECT_EQ(m_notes, std::vector<std::string>{"focus 3004"});
    // Once as the focus left for OK after Return, once more as the click took it there.
    EXPECT_EQ(messageBoxTexts(), (std::vector<std::string>{range, range}));
    EXPECT_EQ(written(), (std::vector<std::string>{"MMS,3,12.500", "SPS,1"}));
}

// The dialog follows the user's locale in both directions, while the commands do not. The typed
// "0,5" is 0.500 s, one spin step adds a millisecond, the field shows "0,501" and the instrument
// receives "0.501".
TEST_F(SetupDialogTest, UnderACommaLocaleTheTimeIsShownAndTypedWithAComma) {
    const char* saved = getenv("LC_ALL");
    // Copied before setenv(), which may make the pointer from getenv() invalid. Afterwards the
    // pointer serves only to tell an unset variable from an empty one.
    const std::string previous = saved != nullptr ? saved : "";
    const auto restore = [&] { saved != nullptr ? setenv("LC_ALL", previous.c_str(), 1) : unsetenv("LC_ALL"); };
    // LC_ALL takes precedence over the other locale variables, so setting it alone is enough.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    char separator[8] = {};
    GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator);
    if (std::string(separator) != ",") {
        // GTEST_SKIP() returns from the test, so the environment has to be put back before it.
        restore();
        GTEST_SKIP() << "de_DE.UTF-8 is not generated";
    }
    {
        auto lock = sim().lockModel();
        sim().model().mode = 3;
        sim().model().integrationTime = 1.5;
    }
    connect();
    person()
        .onDialog(kSettings)
        .call("look", note(field(kTime)))
        .setText(kTime, "0,5")
        .spin(kTimeSpin, 1)
        .call("look", note(field(kTime)))
        .click(IDOK);

    EXPECT_EQ(strategy().setupInstrument(), 0);
    // The environment belongs to the whole process, and later tests would otherwise run with the
    // comma. An ASSERT that failed between setenv() and this line would return without restoring
    // it.
    restore();

    EXPECT_EQ(m_notes, (std::vector<std::string>{"1,500", "0,501"}));
    // The instrument still gets its numbers with a point.
    EXPECT_EQ(written(), (std::vector<std::string>{"MMS,3,0.501", "SPS,1"}));
}
