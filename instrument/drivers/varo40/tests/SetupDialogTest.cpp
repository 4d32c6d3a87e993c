// The instrument settings dialog against the simulated instrument: what it offers, how the typed numbers
// become the settings, what it refuses, and what OK leaves in the instrument.

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Varo40Fixture.h"
#include "mfc/AfxFrameworkTexts.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"
#include "win32/ControlMessages.h"
#include "win32/Focus.h"
#include "win32/Locale.h"
#include "win32/VirtualKeys.h"
#include "win32/Window.h"
#include "DialogItemText.h"

namespace {

// The scripts are registered under this id. The numbers below it are controls inside that dialog,
// reached through GetDlgItem or named in a script step, so they have to follow the dialog's
// resource.
constexpr UINT kSettings = 17020;
constexpr int kType = 1002;
constexpr int kSpeed = 1003;
constexpr int kSpeedValue = 1004;
constexpr int kSpeedSpin = 1005;
constexpr int kFrequency = 1007;
constexpr int kLens = 1009;
constexpr int kChannel = 1011;
constexpr int kNd = 1013;
constexpr int kAngle = 6236;
constexpr int kOff = 6012;
constexpr int kOn = 6228;
constexpr int kAuto = 6248;
constexpr int kCorrectWavelength = 6222;
constexpr int kCorrectLevel = 6223;

// What the dialog shows, in a few words.
std::string enabling(HWND control) { return IsWindowEnabled(control) ? "" : " (disabled)"; }

// Works for the built-in ND buttons and for the two correction boxes alike, as both answer
// BM_GETCHECK. An indeterminate box counts as not checked.
bool checked(HWND dialog, int id) { return SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// "OFF* ON AUTO (disabled)": the visible buttons, * on the checked one.
std::string builtInNd(HWND dialog) {
    std::string shown;
    // The buttons are walked in a fixed order, so the text can be compared as a whole. It keeps
    // hidden and disabled apart: a hidden button is missing from the text, a disabled one is named
    // with its suffix.
    for (const auto& [id, name] : {std::pair{kOff, "OFF"}, std::pair{kOn, "ON"}, std::pair{kAuto, "AUTO"}}) {
        const HWND button = GetDlgItem(dialog, id);
        if (!IsWindowVisible(button))
            continue;
        // The blank goes before a name, and only if something is already there, so a hidden button
        // leaves no gap. With AUTO hidden and ON checked the result is "OFF ON*".
        shown += (shown.empty() ? "" : " ") + std::string(name) + (checked(dialog, id) ? "*" : "") + enabling(button);
    }
    return shown;
}

// "0 16": the codes of a box's items, then whether it can be used.
std::string codesOf(HWND dialog, int id) {
    // The codes come from the item data, not from the item texts, so the check does not depend on
    // wording. They stay in list order, and an empty box leaves just the enabling suffix.
    const HWND box = GetDlgItem(dialog, id);
    std::string codes;
    const auto count = static_cast<int>(SendMessage(box, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        codes += (i == 0 ? "" : " ") + std::to_string(SendMessage(box, CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
    return codes + enabling(box);
}

std::string itemText(HWND box, int index) {
    // CB_GETLBTEXT is given no buffer length, so an entry must fit in 127 characters and its
    // terminator. The zeros make the result an empty string when the box has no item at the index.
    char text[128] = {};
    SendMessage(box, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

// "CH00 : |CH03 : LAB-A": the entries of the channel box.
std::string channelsOf(HWND dialog) {
    const HWND box = GetDlgItem(dialog, kChannel);
    std::string entries;
    const auto count = static_cast<int>(SendMessage(box, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        entries += (i == 0 ? "" : "|") + itemText(box, i);
    return entries;
}

std::string chosenChannel(HWND dialog) {
    // With nothing selected CB_GETCURSEL gives -1, for which there is no item text, so the note
    // would read "chosen " and fail the comparison.
    const HWND box = GetDlgItem(dialog, kChannel);
    return "chosen " + itemText(box, static_cast<int>(SendMessage(box, CB_GETCURSEL, 0, 0)));
}

std::string corrections(HWND dialog) {
    return std::string("wavelength ") + (checked(dialog, kCorrectWavelength) ? "on" : "off") + ", level " +
           (checked(dialog, kCorrectLevel) ? "on" : "off");
}

// The focus is asked of the thread, so the dialog handle is not needed. The parameter is there to
// give the function the shape note() takes. The number is a control id: "focus 1004" means
// kSpeedValue.
std::string focusOf(HWND) { return "focus " + std::to_string(GetDlgCtrlID(GetFocus())); }

// Drives the settings dialog by script. A test prepares the simulator's model, connects, registers
// the person's steps with m_operator and only then calls setupInstrument(), which runs those steps
// while the dialog is open. What the steps see is collected in m_notes and compared after the call
// has returned, together with the commands in the simulator's transcript.
class SetupDialogTest : public Varo40Test {
protected:
    // A new instrument in its initial state, and a new strategy for it.
    void freshInstrument() {
        // The order matters: the old strategy goes before the simulator it was working with, and
        // the new one is created only when the port name already leads to the new simulator.
        m_strategy.reset();
        m_sim = std::make_unique<varo40sim::Varo40Simulator>();
        writePortName(m_sim->devicePath());
        createStrategy();
    }

    // A step of the person that writes down what the dialog shows.
    ui::DialogScript::Action note(std::function<std::string(HWND)> look) {
        // The step runs later, inside setupInstrument(), when the function that built the script
        // has long returned. That is why look is captured by value. Looking cannot fail, so the
        // step reports true.
        return [this, look](HWND dialog) {
            m_notes.push_back(look(dialog));
            return true;
        };
    }

    // The person picks the item with the code, wherever the list has it.
    static ui::DialogScript::Action pick(int id, int code) {
        // The index is looked up when the step runs, because a code's place depends on what the
        // instrument offers. With channels 0, 3 and 5 listed, code 5 is at index 2. If no item
        // carries the code the step reports false instead of choosing something else.
        return [id, code](HWND dialog) {
            const HWND box = GetDlgItem(dialog, id);
            const auto count = static_cast<int>(SendMessage(box, CB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i)
                if (static_cast<int>(SendMessage(box, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == code)
                    return ui::select(ui::findControl(dialog, id), i);
            return false;
        };
    }

    // The settings writes that went to the instrument, of the given kinds.
    std::vector<std::string> sent(const std::vector<std::string>& kinds) const {
        // The result follows the order in which the commands were sent, whatever the order of the
        // kinds, so comparing it also checks the sequence of the writes. The kinds must not be
        // prefixes of one another, or a command would be listed twice.
        std::vector<std::string> found;
        for (const std::string& command : commands())
            for (const std::string& kind : kinds)
                if (command.starts_with(kind))
                    found.push_back(command);
        return found;
    }

    // Tells a settings write by its fourth letter: SPMS and UCCS count, while a read such as TGDR
    // does not. The length is checked first, so that a command of three letters or fewer is not
    // indexed past its text.
    bool anythingWritten() const {
        for (const std::string& command : commands())
            if (command.size() > 3 && command[3] == 'S')
                return true;
        return false;
    }

    // Filled by note() in the order of the steps. It lasts for the whole test, so a test with
    // several cases has to clear it before each one.
    std::vector<std::string> m_notes;
    ui::ScriptedOperator m_operator;
    // Declared after m_operator because it is built from it. Members are destroyed in reverse
    // order, so the operator is uninstalled while it still exists.
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

// Each row starts from a fresh instrument, changes its model, lets the person act and presses OK.
// It then compares three things: the notes taken in the dialog, the writes in their order, and the
// built-in ND the strategy holds afterwards.
TEST_F(SetupDialogTest, WhatTheDialogOffersAndWhatItsChoicesBecome) {
    using Model = varo40sim::Varo40Model;
    struct Case {
        const char* what;
        const char* rom;
        std::function<void(Model&)> instrument;
        std::function<void(ui::DialogScript&)> person;  // OK follows
        std::vector<std::string> shown;
        std::vector<std::string> written;                // of SPMS, SCMS, NDFS, UCCS
        // Compared with getInsertNd(): 0, 1 and 2 stand for OFF, ON and AUTO, and -1 for a speed
        // that has no built-in ND at all.
        int builtInNd;
    };
    // The instrument's speed mode 3 is the dialog's speed 7, the one with a typed time. 1500000
    // microseconds appear in the field as "1.500000" seconds.
    const auto manualTime = [](Model& m) {
        m.speedMode = 3;
        m.manualMicroseconds = 1500000;
    };
    // How to read the writes: "SPMS,3,002000000,0" is the speed mode, the time in nine digits of
    // microseconds and the built-in ND. "SPMS,0" has no ND field because that ROM has none for the
    // speed. SCMS carries the frequency in hundredths with five digits, and UCCS the channel with
    // two.
    const std::vector<Case> cases = {
        {"speed 7 turns AUTO into OFF, speed 3 keeps OFF", "1.10", [](Model& m) { m.builtInNd = 2; },
         [&](ui::DialogScript& s) {
             // The instrument starts in AUTO. Choosing 7 moves the check to OFF and disables AUTO.
             // Going back to 3 enables AUTO again but does not restore the earlier check, so OK
             // sends 0.
             s.call("look", note(builtInNd)).call("7", pick(kSpeed, 7)).call("look", note(builtInNd));
             s.call("3", pick(kSpeed, 3)).call("look", note(builtInNd));
         },
         {"OFF ON AUTO*", "OFF* ON AUTO (disabled)", "OFF* ON AUTO"}, {"SPMS,0,0", "SCMS,1,06000", "UCCS,00", "NDFS,0"}, 0},
        {"before ROM 1.10 speed 3 has no built-in ND", "1.09", [](Model&) {},
         [&](ui::DialogScript& s) { s.call("look", note(builtInNd)); },
         {"OFF (disabled) ON (disabled)"}, {"SPMS,0", "SCMS,1,06000", "UCCS,00", "NDFS,0"}, -1},
        // The instrument's speed 3 leaves the settings' manual time at its 60 s.
        {"before ROM 1.10 speed 7 checks ON", "1.09", [](Model&) {},
         [&](ui::DialogScript& s) { s.call("7", pick(kSpeed, 7)).call("look", note(builtInNd)); },
         {"OFF ON*"}, {"SPMS,3,060000000,1", "SCMS,1,06000", "UCCS,00", "NDFS,0"}, 1},
        {"2 typed for speed 7 is 2 000 000 microseconds", "1.10", manualTime,
         [&](ui::DialogScript& s) {
             // The note is taken before the typing, so it shows the time read from the instrument,
             // while the SPMS command shows the typed one.
             s.call("look", note([](HWND d) { return testing_support::dialogItemText(d, kSpeedValue); }));
             s.setText(kSpeedValue, "2");
         },
         {"1.500000"}, {"SPMS,3,002000000,0", "SCMS,1,06000", "UCCS,00", "NDFS,0"}, 0},
        {"0.5 typed for speed 7 is 500 000 microseconds", "1.10", manualTime,
         [&](ui::DialogScript& s) { s.setText(kSpeedValue, "0.5"); },
         {}, {"SPMS,3,000500000,0", "SCMS,1,06000", "UCCS,00", "NDFS,0"}, 0},
        {"a spin step moves the time by a microsecond", "1.10", manualTime,
         [&](ui::DialogScript& s) {
             // One step up turns 1500000 into 1500001 microseconds. The last of the six decimals
             // must change and nothing else.
             s.spin(kSpeedSpin, 1).call("look", note([](HWND d) { return testing_support::dialogItemText(d, kSpeedValue); }));
         },
         {"1.500001"}, {"SPMS,3,001500001,0", "SCMS,1,06000", "UCCS,00", "NDFS,0"}, 0},
        {"a spin step beyond 120 s stays at 120 s", "1.10", manualTime,
         [&](ui::DialogScript& s) {
             // 120 s is 120000000 microseconds, the upper bound. The step would give 120000001, so
             // the field and the command both keep the bound.
             s.setText(kSpeedValue, "120").spin(kSpeedSpin, 1);
             s.call("look", note([](HWND d) { return testing_support::dialogItemText(d, kSpeedValue); }));
         },
         {"120.000000"}, {"SPMS,3,120000000,0", "SCMS,1,06000", "UCCS,00", "NDFS,0"}, 0},
        {"a count is spun as a whole number", "1.10",
         [](Model& m) {
             // In speed mode 2 the number is a count of integrations and not a time. It is
             // therefore shown without decimals and sent with two digits.
             m.speedMode = 2;
             m.speedCount = 5;
         },
         [&](ui::DialogScript& s) {
             s.call("look", note([](HWND d) { return testing_support::dialogItemText(d, kSpeedValue); }));
             // Two steps down take 5 to 3, which goes out as "SPMS,2,03,0".
             s.spin(kSpeedSpin, -2).call("look", note([](HWND d) { return testing_support::dialogItemText(d, kSpeedValue); }));
         },
         {"5", "3"}, {"SPMS,2,03,0", "SCMS,1,06000", "UCCS,00", "NDFS,0"}, 0},
        {"60 typed as the frequency is 6000 hundredths", "1.10", [](Model& m) { m.syncHundredthsHz = 5994; },
         [&](ui::DialogScript& s) {
             // 5994 hundredths are shown as "59.94". The typed "60" has no decimals, and it still
             // has to become 60 times 100, sent as "06000".
             s.call("look", note([](HWND d) { return testing_support::dialogItemText(d, kFrequency); }));
             s.setText(kFrequency, "60");
         },
         {"59.94"}, {"SPMS,0,0", "SCMS,1,06000", "UCCS,00", "NDFS,0"}, 0},
        {"without ND filter 1 data only 0 and 16 are offered", "1.10",
         [](Model& m) { m.ndFactors[{2, 2}] = tableOf(10.0f, 0.0f); },
         [&](ui::DialogScript& s) { s.call("look", note([](HWND d) { return codesOf(d, kNd); })); },
         {"0 16"}, {"SPMS,0,0", "SCMS,1,06000", "UCCS,00", "NDFS,0"}, 0},
        // The instrument answers "no data" (ER05) for the missing tables, which is no error.
        {"without close-up lens data the lens stays; type and angle are only shown", "1.10", [](Model&) {},
         [&](ui::DialogScript& s) {
             // Each box is left with a single code, 1 for the lens and 3 for the type, and both
             // are disabled. codesOf() adds the suffix to each box, which is why it appears twice
             // in the note.
             s.call("look", note([](HWND d) { return codesOf(d, kLens) + " " + codesOf(d, kType); }));
             s.call("look", note([](HWND d) { return testing_support::dialogItemText(d, kAngle) + enabling(GetDlgItem(d, kAngle)); }));
             // Asked while the dialog is open, so it shows the state left by connecting and by
             // filling the dialog. The 200 is what getErrorCode() gives when no error is pending.
             s.call("look", note([this](HWND) {
                 return "error " + std::to_string(strategy().getInstrumentState()->getErrorCode());
             }));
         },
         {"1 (disabled) 3 (disabled)", "2 degrees (disabled)", "error 200"}, {"SPMS,0,0", "SCMS,1,06000", "UCCS,00", "NDFS,0"}, 0},
        // Channel 4 has no correction and is not listed: the entry before it is chosen and OK selects it.
        {"channels without correction are not listed, channel 0 always", "1.10",
         [](Model& m) {
             // This correction table is what gets channel 3 into the list. The active channel 4
             // has none, so OK writes "UCCS,03" although the person touched nothing.
             m.channels[3].wavelengths = tableOf(380.5f, 1.0f);
             m.channels[3].id = "LAB-A";
             m.activeChannel = 4;
         },
         [&](ui::DialogScript& s) {
             s.call("look", note(channelsOf)).call("look", note(chosenChannel)).call("look", note(corrections));
         },
         {"CH00 : |CH03 : LAB-A", "chosen CH03 : LAB-A", "wavelength on, level off"},
         {"SPMS,0,0", "SCMS,1,06000", "UCCS,03", "NDFS,0"}, 0},
        // With ND filter 1 in use every channel corrects ND: those without tables have mode 9.
        {"channels of mode 9 are not listed; each listed one shows its corrections", "1.10",
         [](Model& m) {
             m.ndFilter = 1;
             // The second number of the key is the filter. With {2, 2} alone, in an earlier case,
             // only the codes 0 and 16 were offered, so {2, 1} is what makes filter 1 usable here.
             m.ndFactors[{2, 1}] = tableOf(10.0f, 0.0f);
             m.channels[3].wavelengths = tableOf(380.5f, 1.0f);
             m.channels[3].id = "LAB-A";
             m.channels[5].levels = tableOf(1.0f, 0.0f);
             m.channels[5].levels->at(399) = 0.98f;
             m.channels[5].id = "FIELD";
             m.activeChannel = 3;
         },
         [&](ui::DialogScript& s) {
             s.call("look", note(channelsOf)).call("look", note(corrections));
             // Choosing another channel must refresh both check boxes: channel 3 has a wavelength
             // table only, channel 5 a level table only. OK then sends "UCCS,05" instead of the
             // active channel 3.
             s.call("5", pick(kChannel, 5)).call("look", note(corrections));
         },
         {"CH00 : |CH03 : LAB-A|CH05 : FIELD", "wavelength on, level off", "wavelength off, level on"},
         {"SPMS,0,0", "SCMS,1,06000", "UCCS,05", "NDFS,1"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // OK writes settings into the simulator, so a case that reused it would start from what
        // the one before had chosen.
        freshInstrument();
        {
            // The lock ends with this block, so the model is free again when connecting makes the
            // simulator answer from it.
            auto lock = sim().lockModel();
            c.instrument(sim().model());
        }
        connectWithRom(c.rom);
        m_notes.clear();
        // The script has to be registered before setupInstrument(), because that call does not
        // return until the dialog is closed.
        ui::DialogScript& script = m_operator.onDialog(kSettings);
        c.person(script);
        script.click(IDOK);

        EXPECT_EQ(strategy().setupInstrument(), 0);

        EXPECT_EQ(m_notes, c.shown);
        EXPECT_EQ(sent({"SPMS", "SCMS", "UCCS", "NDFS"}), c.written);
        EXPECT_EQ(strategy().getInsertNd(), c.builtInNd);
        EXPECT_TRUE(m_operator.problems().empty());
        // Ends the connection while this case's simulator still exists; the next freshInstrument()
        // replaces it.
        strategy().disconnect();
    }
}

// Unlike the table above, these cases share one instrument and one connection. That works because
// none of them may write anything, which is checked after each case.
TEST_F(SetupDialogTest, RefusedValuesAndADeclinedLensChangeKeepTheDialogOpen) {
    struct Case {
        const char* what;
        std::function<void(ui::DialogScript&)> person;  // then OK, then Cancel
        std::vector<std::string> shown;
        std::vector<std::string> boxes;
    };
    // The framework's range prompt with the bounds of the manual time in its six decimals.
    const std::string timeRange = AfxFormatFrameworkText(AFX_IDP_PARSE_REAL_RANGE, "0.005000", "120.000000").str();
    const std::vector<Case> cases = {
        // Leaving the field warns and brings the focus back; OK leaves it once more and warns again.
        {"200 s and Tab", [&](ui::DialogScript& s) {
             // The typed 200 lies above the 120 s bound. Tab brings the first warning and the
             // focus returns to 1004. The OK that follows leaves the field again and brings the
             // second, hence two texts in the list.
             s.setText(kSpeedValue, "200").pressKey(VK_TAB).call("look", note(focusOf));
         },
         {"focus 1004"}, {timeRange, timeRange}},
        // Enter takes the focus to OK first, so the field is checked before anything is taken.
        {"200 s and Enter", [&](ui::DialogScript& s) {
             s.setText(kSpeedValue, "200").pressKey(VK_RETURN).call("look", note(focusOf));
         },
         {"focus 1004"}, {timeRange, timeRange}},
        {"the close-up lens, declined", [&](ui::DialogScript& s) { s.call("11", pick(kLens, 11)); },
         {}, {"Are you sure you change Lens? "}},
    };
    {
        // The manual speed gives the field a time to be refused, and the lens table is what makes
        // code 11 available in the lens box.
        auto lock = sim().lockModel();
        sim().model().speedMode = 3;
        sim().model().lensFactors[2] = tableOf(1.05f, 0.0f);
    }
    connectWithRom("1.10");
    // Answers only boxes whose text contains "Lens", so the range prompts are not touched by it.
    // Cancel here means the person does not want the lens changed.
    m_operator.answerMessageBoxContaining("Lens", IDCANCEL);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_notes.clear();
        AfxClearMessageBoxRecords();
        ui::DialogScript& script = m_operator.onDialog(kSettings);
        c.person(script);
        // The second click can only be carried out if the refused OK left the dialog open, so the
        // IDCANCEL result below proves the refusal.
        script.click(IDOK).click(IDCANCEL);

        // Cancelling is no failure: the call returns 0 just as it does after OK.
        EXPECT_EQ(strategy().setupInstrument(), 0);

        EXPECT_EQ(m_operator.results(kSettings).back(), IDCANCEL);
        EXPECT_EQ(m_notes, c.shown);
        std::vector<std::string> boxes;
        for (const CString& text : messageBoxTexts())
            boxes.emplace_back(text.str());
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_FALSE(anythingWritten());
        // anythingWritten() looks through the whole transcript, so each case has to leave it empty
        // for the next.
        sim().kit().clearTranscript();
    }
    EXPECT_TRUE(m_operator.problems().empty());
}

// Follows the choices all the way into the simulator's model, where the dialog's codes turn into
// the instrument's own numbers: lens 11 becomes 1, ND 16 becomes 2 and speed 13 becomes mode 4.
TEST_F(SetupDialogTest, AfterOkTheInstrumentHoldsTheChosenSettings) {
    {
        auto lock = sim().lockModel();
        auto& m = sim().model();
        // Without these tables the script would have nothing to pick: they bring lens code 11, the
        // ND filters and channel 2 into their lists.
        m.lensFactors[2] = tableOf(1.05f, 0.0f);
        m.ndFactors[{2, 1}] = tableOf(10.0f, 0.0f);
        m.ndFactors[{2, 2}] = tableOf(100.0f, 0.0f);
        m.channels[2].levels = tableOf(1.0f, 0.0f);
        m.channels[2].levels->at(350) = 1.02f;
        m.channels[2].id = "LAB-B";
    }
    connectWithRom("1.10");
    m_operator.answerMessageBoxContaining("Lens", IDOK);
    // The speed is chosen before the number is typed, so that 12 is taken as a count for speed 13
    // and not as seconds.
    m_operator.onDialog(kSettings)
        .call("close-up", pick(kLens, 11))
        .call("ND 2", pick(kNd, 16))
        .call("speed 13", pick(kSpeed, 13))
        .setText(kSpeedValue, "12")
        .setText(kFrequency, "59.94")
        .call("channel 2", pick(kChannel, 2))
        .click(kOn)
        .click(IDOK);

    EXPECT_EQ(strategy().setupInstrument(), 0);

    // The exact list also proves that the dialog was opened once and closed by OK.
    EXPECT_EQ(m_operator.results(kSettings), (std::vector<INT_PTR>{IDOK}));
    const SetupStatus* status = strategy().getSetupStatus();
    EXPECT_EQ(status->getCalibrationCh(), 2);
    EXPECT_EQ(status->getCalibrationMode(), 23);  // level, with ND filter 2 in use
    EXPECT_EQ(status->getCalibrationId(), "LAB-B");
    auto lock = sim().lockModel();
    const auto& m = sim().model();
    EXPECT_EQ(m.lens, 1);
    EXPECT_EQ(m.ndFilter, 2);
    EXPECT_EQ(m.speedMode, 4);  // the second multi-integration speed
    EXPECT_EQ(m.speedCount, 12);
    EXPECT_EQ(m.builtInNd, 1);
    EXPECT_EQ(m.syncMode, 1);
    EXPECT_EQ(m.syncHundredthsHz, 5994);
    EXPECT_EQ(m.activeChannel, 2);
}

TEST_F(SetupDialogTest, UnderACommaLocaleTheTimeIsShownAndTypedWithAComma) {
    const char* saved = getenv("LC_ALL");
    // Copied because the pointer from getenv may no longer hold the old text after setenv. Later
    // on, saved is only compared with null.
    const std::string previous = saved != nullptr ? saved : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    char separator[8] = {};
    GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator);
    // Where the locale is not generated the separator stays a point and the test would prove
    // nothing. The environment is put back first, because GTEST_SKIP leaves the test at once.
    if (std::string(separator) != ",") {
        saved != nullptr ? setenv("LC_ALL", previous.c_str(), 1) : unsetenv("LC_ALL");
        GTEST_SKIP() << "de_DE.UTF-8 is not generated";
    }
    {
        auto lock = sim().lockModel();
        sim().model().speedMode = 3;
        sim().model().manualMicroseconds = 1500000;
    }
    connectWithRom("1.10");
    m_operator.onDialog(kSettings)
        .call("look", note([](HWND d) { return testing_support::dialogItemText(d, kSpeedValue) + " " + testing_support::dialogItemText(d, kFrequency); }))
        .setText(kSpeedValue, "0,5")
        .click(IDOK);

    EXPECT_EQ(strategy().setupInstrument(), 0);
    // A variable that was not set before is removed rather than set to an empty text. This is done
    // before the comparisons, so that the tests that follow see the old locale.
    saved != nullptr ? setenv("LC_ALL", previous.c_str(), 1) : unsetenv("LC_ALL");

    EXPECT_EQ(m_notes, (std::vector<std::string>{"1,500000 60,00"}));
    // The instrument still gets its digits with no separator at all.
    EXPECT_EQ(sent({"SPMS"}), (std::vector<std::string>{"SPMS,3,000500000,0"}));
}
