// The calibration-channel editor with the scripted operator against the simulated body: which buttons a
// channel allows, the deletion and ID commands, the user calibration's commands, and channel files saved,
// confirmed and written back.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "InstrumentId.h"
#include "SetupStatus.h"
#include "Varo20Fixture.h"
#include "instrumentkit/Fault.h"
#include "win32/CommonControls.h"
#include "win32/Dialogs.h"
#include "win32/Window.h"
#include "DialogItemText.h"

namespace {

// Numbers of the dialogs and controls, written out here. They must agree with the driver's dialog
// resources, or the scripts wait for a dialog or press a button that is not there.
constexpr UINT kEditor = 1201;
constexpr UINT kConfirmation = 2501;
constexpr UINT kEditIdDialog = 1501;
constexpr UINT kCalibrationDialog = 1701;
constexpr int kList = 1202;
constexpr int kEditId = 1203;
constexpr int kSingle = 1204;
constexpr int kMatrix = 1205;
constexpr int kClear = 1206;
constexpr int kClearAll = 1208;
constexpr int kLoad = 1223;
constexpr int kSave = 1224;
constexpr const char* kFileFormat = "Error : File format";
constexpr const char* kOtherBody = "Can not load data since Serial No. disagree.";

bool enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

// Asks the list control itself for the cell, so the tests see what the user sees. The buffer
// starts zeroed and holds 63 characters; a longer text would be cut.
std::string listText(HWND dialog, int row, int column) {
    char text[64] = {};
    LVITEM item;
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessage(GetDlgItem(dialog, kList), LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

// The width must be at least the length of the text: the subtraction is unsigned, so a longer text
// would ask for a huge string and throw. padded("INFO-1", 16) puts ten blanks in front.
std::string padded(const std::string& text, std::size_t width) { return std::string(width - text.size(), ' ') + text; }

// Returns the commands from the first match to the end, the match included, which skips what the
// editor sends while opening. Without a match the result is empty, so callers assert the size
// before they index.
std::vector<std::string> after(const std::vector<std::string>& sent, const std::string& first) {
    for (auto at = sent.begin(); at != sent.end(); ++at)
        if (at->starts_with(first))
            return std::vector<std::string>(at, sent.end());
    return {};
}

// Keeps every command with this prefix, in the order sent. An empty result is how the tests show
// that a command was never sent.
std::vector<std::string> startingWith(const std::vector<std::string>& sent, const std::string& name) {
    std::vector<std::string> found;
    for (const std::string& command : sent)
        if (command.starts_with(name))
            found.push_back(command);
    return found;
}

}  // namespace

class Varo20ChannelEditorTest : public Varo20Test {
protected:
    void SetUp() override {
        Varo20Test::SetUp();
        connectOne();
        // The editor puts the channel in use back when it ends.
        ASSERT_EQ(strategy().checkSetupStatus(), 0);
        // Drops the traffic of connecting and reading the status, so that commands() starts with
        // what the test itself causes.
        forget();
        // The process number keeps test processes that run at the same time out of each other's
        // files.
        m_folder = std::filesystem::temp_directory_path() / ("varo20-channels-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(m_folder);
        Varo20Test::TearDown();
    }

    std::string path(const char* name) const { return (m_folder / name).string(); }
    std::string bodyNo() { return strategy().getInstrumentId()->getBodyNo().str(); }
    // Changes the simulated instrument directly, without a command, under the model's lock. The
    // channel is given as mode, observer digit and ID; here 0 stands for two degrees and 1 for
    // ten, unlike the 2 and 10 of SetupStatus. Leaving out data resets the channel's information
    // fields and values as well.
    void setChannel(int number, varo20sim::CalibrationChannel channel, const varo20sim::ChannelData& data = {}) {
        auto lock = body().lockModel();
        body().model().channels[static_cast<std::size_t>(number)] = channel;
        body().model().channelData[static_cast<std::size_t>(number)] = data;
    }
    // The lines of a channel file of this body: mode, observer, ID, nine information fields, 15 values.
    std::string fileOf(int mode, int observer, const std::string& id, const std::vector<std::string>& info,
                       const std::vector<std::string>& values) {
        std::string text = "[Varo-20 CH Info]\r\n" + bodyNo() + "\r\n" + std::to_string(mode) + "\r\n" +
                           std::to_string(observer) + "\r\n" + id + "\r\n";
        for (const std::string& line : info)
            text += line + "\r\n";
        for (const std::string& line : values)
            text += line + "\r\n";
        return text;
    }
    // Binary mode keeps the CR LF pairs exactly as fileOf wrote them.
    void writeFile(const std::string& name, const std::string& text) { std::ofstream(path(name.c_str()), std::ios::binary) << text; }
    // The editor opened through slot 35: the script picks the channel and does `then`, the editor is cancelled.
    void runEditor(int row, const std::function<void(ui::DialogScript&)>& then) {
        // Nothing runs while the script is being built; the steps are played when
        // setupWhiteCalibrationData opens the dialog. Scripts and answers for dialogs opened from
        // the editor must therefore be registered before this call. The call returns after the
        // editor has closed, so steps may capture the test's locals by reference and the test can
        // read them afterwards.
        ui::DialogScript& script = person().onDialog(kEditor).select(kList, row);
        then(script);
        script.click(IDCANCEL);
        ASSERT_EQ(strategy().setupWhiteCalibrationData(), 0);
    }

    std::filesystem::path m_folder;
};

TEST_F(Varo20ChannelEditorTest, TheButtonsFollowTheChosenChannelAndTheObserverInUse) {
    struct Case {
        const char* what;
        int row;
        int statusObserver;
        bool editable;
        bool calibratable;
    };
    const Case cases[] = {
        {"CH00", 0, 2, false, false},
        {"a ten-degree channel under two degrees", 3, 2, true, false},
        {"a ten-degree channel under ten degrees", 3, 10, true, true},
        {"an empty two-degree channel", 4, 2, true, true},
        {"a channel without observer under ten degrees", 5, 10, true, true},
    };
    // The observer digits matter here: 1 makes row 3 a ten-degree channel, 0 makes row 4 a
    // two-degree one, and 7 leaves row 5 with no observer, so calibration is allowed there under
    // ten degrees.
    setChannel(3, {2, 1, "TEN"});
    setChannel(4, {0, 0, ""});
    setChannel(5, {0, 7, ""});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set in the driver's own status, without a command to the instrument, because the editor
        // compares the channel with that status.
        strategy().getSetupStatus()->setObserver(c.statusObserver);
        std::vector<bool> seen;
        runEditor(c.row, [&](ui::DialogScript& script) {
            script.call("look", [&](HWND d) {
                // The order matches the expected vector below: four buttons that need an editable
                // channel, two that need a calibratable one, and Clear All, which stays enabled
                // even for CH00.
                for (const int id : {kEditId, kClear, kLoad, kSave, kSingle, kMatrix, kClearAll})
                    seen.push_back(enabled(d, id));
                return true;
            });
        });
        const bool e = c.editable;
        const bool k = c.calibratable;
        EXPECT_EQ(seen, (std::vector<bool>{e, e, e, e, k, k, true}));
    }
    EXPECT_TRUE(person().problems().empty());
}

TEST_F(Varo20ChannelEditorTest, CalibratingCh00IsRefusedWhenReachedAnyway) {
    runEditor(0, [](ui::DialogScript& script) {
        script.call("press Single Cal", [](HWND d) {
            // The button is disabled for CH00, so the click is sent to the dialog as a message.
            // This reaches the handler and shows that it has a check of its own, apart from the
            // button state.
            SendMessage(d, WM_COMMAND, MAKEWPARAM(kSingle, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, kSingle)));
            return true;
        });
    });
    EXPECT_EQ(messageBoxTexts(), (std::vector<std::string>{"Can not calibrate in CH00."}));
    EXPECT_TRUE(startingWith(commands(), "UCS").empty());
}

TEST_F(Varo20ChannelEditorTest, ClearDeletesTheChannelWithABlankPaddedNumberAndReadsTheListAgain) {
    setChannel(5, {2, 0, "GONE"});
    person().answerMessageBox("Are you sure you delete calibration channnel data?", IDOK);
    // Starts as a text no cell holds. An empty string at the end then proves that the step ran and
    // found the cell empty.
    std::string shownAfter = "?";
    runEditor(5, [&](ui::DialogScript& script) {
        script.click(kClear).call("look", [&](HWND d) {
            shownAfter = listText(d, 5, 1);
            return true;
        });
    });
    const std::vector<std::string> sent = after(commands(), "CHD");
    ASSERT_GE(sent.size(), 2u);
    // The delete command pads the channel number with a blank, while the read command that follows
    // pads with a zero. The instrument's command format depends on this difference, so both are
    // checked literally.
    EXPECT_EQ(sent[0], "CHD, 5");
    EXPECT_EQ(sent[1], "CHR,00");
    EXPECT_EQ(shownAfter, "");
    auto lock = body().lockModel();
    EXPECT_EQ(body().model().channels[5].modeDigit, 0);
}

TEST_F(Varo20ChannelEditorTest, ClearAllAsksFirstAndCancelSendsNothing) {
    setChannel(9, {1, 0, "KEPT"});
    // The question's default button is Cancel.
    runEditor(9, [](ui::DialogScript& script) { script.click(kClearAll); });
    EXPECT_TRUE(startingWith(commands(), "CAD").empty());
    EXPECT_EQ(messageBoxTexts(), (std::vector<std::string>{"Are you sure you delete all calibration channnel data?"}));

    // Clears the first round's commands and message boxes, so that the CAD found below belongs to
    // the confirmed round.
    forget();
    person().answerMessageBox("Are you sure you delete all calibration channnel data?", IDOK);
    runEditor(9, [](ui::DialogScript& script) { script.click(kClearAll); });
    EXPECT_EQ(startingWith(commands(), "CAD"), (std::vector<std::string>{"CAD"}));
    auto lock = body().lockModel();
    EXPECT_EQ(body().model().channels[9].id, "");
}

TEST_F(Varo20ChannelEditorTest, ADoubleClickEditsTheIdOfTheRow) {
    std::string caption;
    // Registered before the editor is opened, since the double click opens this dialog from inside
    // the editor's script.
    person().onDialog(kEditIdDialog).call("caption", [&](HWND d) {
        char text[64] = {};
        GetWindowText(d, text, sizeof text);
        caption = text;
        return true;
    }).type(1502, "NEW,ID").click(IDOK);
    std::string shown;
    runEditor(6, [&](ui::DialogScript& script) {
        script.call("double click", [](HWND d) {
            // The notification a list control sends its parent on a double click, built by hand.
            // The row comes from iItem, so 6 must agree with the caption and the command checked
            // below.
            NMITEMACTIVATE click{};
            click.hdr.hwndFrom = GetDlgItem(d, kList);
            click.hdr.idFrom = kList;
            click.hdr.code = NM_DBLCLK;
            click.iItem = 6;
            SendMessage(d, WM_NOTIFY, kList, reinterpret_cast<LPARAM>(&click));
            return true;
        }).call("look", [&](HWND d) {
            shown = listText(d, 6, 1);
            return true;
        });
    });
    EXPECT_EQ(caption, "Edit Id(CH06)");
    // The ID is right-aligned in nine characters, three blanks before the six of NEW,ID, and the
    // list shows it without them. A comma is accepted here, though a channel file with a comma in
    // its ID is refused.
    EXPECT_EQ(startingWith(commands(), "CIS"), (std::vector<std::string>{"CIS,06,   NEW,ID"}));
    EXPECT_EQ(shown, "NEW,ID");
}

TEST_F(Varo20ChannelEditorTest, UserCalibrationEntersAndLeavesAndTheListIsReadAgainAsTheModeWants) {
    struct Case {
        const char* what;
        int button;
        bool listReadAgain;
    };
    const Case cases[] = {
        {"single, cancelled", kSingle, false},
        {"matrix, cancelled", kMatrix, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        person().onDialog(kCalibrationDialog).click(IDCANCEL);
        runEditor(8, [&](ui::DialogScript& script) { script.click(c.button); });
        // Starting at the choice of channel 8 leaves out the first reading of the list, which also
        // contains CHR commands.
        const std::vector<std::string> sent = after(commands(), "CHS, 8");
        ASSERT_GE(sent.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 4),
                  (std::vector<std::string>{"CHS, 8", "CHR,99", "UCS,1", "UCS,0"}));
        // The size is tested first because the cancelled single calibration may send nothing after
        // UCS,0. Only the matrix case is expected to go on with a new reading of the list.
        EXPECT_EQ(sent.size() > 4 && sent[4] == "CHR,00", c.listReadAgain);
    }
}

TEST_F(Varo20ChannelEditorTest, SaveThenLoadOfAMatrixChannelWritesItBackWithNineCommands) {
    varo20sim::ChannelData data;
    // Each information field is 16 characters wide. The last one fills the width exactly and has
    // two blanks inside, which shows that inner blanks survive the file and the commands.
    for (std::size_t i = 0; i < data.info.size(); ++i)
        data.info[i] = padded("INFO-" + std::to_string(i + 1), 16);
    data.info[8] = "last field  here";
    // Every value has at most two decimals and an exact binary form. The file writes six decimals
    // and the commands two, so nothing is rounded and the final comparison can be exact.
    data.values = {95.5, 100.25, 108.75, 1.5, 2.25, 3.0, 40.0, 20.5, 1.75, 30.0, 60.0, 10.0, 15.0, 5.5, 80.0};
    setChannel(7, {2, 0, "  MATRIX7"}, data);
    // Two answers for two dialogs, used in order: the first names the file to save, the second the
    // file to load.
    person().answerFileDialog(path("matrix.csc"));
    person().answerFileDialog(path("matrix.csc"));
    person().onDialog(kConfirmation).click(IDOK);
    runEditor(7, [&](ui::DialogScript& script) {
        // Emptying the channel between Save and Load makes the final checks prove that Load wrote
        // it; otherwise the data from the start of the test would satisfy them.
        script.click(kSave).call("the body forgets the channel", [&](HWND) {
            setChannel(7, {0, 0, ""});
            return true;
        }).click(kLoad);
    });

    std::ifstream file(path("matrix.csc"));
    std::vector<std::string> lines;
    // getline removes only the line feed, so the carriage return stays and appears in the expected
    // texts.
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[0], "[Varo-20 CH Info]\r");
    EXPECT_EQ(lines[1], bodyNo() + "\r");
    EXPECT_EQ(lines[4], "MATRIX7\r");         // the ID without its leading blanks
    EXPECT_EQ(lines[5], "          INFO-1\r");  // a field as the instrument gave it
    EXPECT_EQ(lines[15], "100.250000\r");      // "%lf"

    const std::vector<std::string> sent = after(commands(), "CDS");
    // One command for the channel, three for the nine information fields and five for the 15
    // values, three to a command, make nine; the tenth entry is the list being read again.
    ASSERT_GE(sent.size(), 10u);
    EXPECT_EQ(sent[9], "CHR,00");  // nine commands, then the list is read again
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 9),
              (std::vector<std::string>{
                  "CDS,07,2,0,  MATRIX7",                                 // channel, mode, observer, ID
                  "CNT,          INFO-1,          INFO-2,          INFO-3",  // information fields 1 to 3
                  "CNT,          INFO-4,          INFO-5,          INFO-6",
                  "CNT,          INFO-7,          INFO-8,last field  here",
                  "CNT,      95.50,     100.25,     108.75",                 // target X, Y, Z
                  "CNT,       1.50,       2.25,       3.00",                 // white
                  "CNT,      40.00,      20.50,       1.75",                 // red
                  "CNT,      30.00,      60.00,      10.00",                 // green
                  "CNT,      15.00,       5.50,      80.00",                 // blue
              }));
    auto lock = body().lockModel();
    EXPECT_EQ(body().model().channels[7].modeDigit, 2);
    EXPECT_EQ(body().model().channels[7].id, "  MATRIX7");
    EXPECT_EQ(body().model().channelData[7].info, data.info);
    EXPECT_EQ(body().model().channelData[7].values, data.values);
}

TEST_F(Varo20ChannelEditorTest, ASingleChannelFileWritesAllTwelveSettingValuesAndLargeValuesKeepTheirWidth) {
    const std::vector<std::string> info(9, "               x");
    // The first three values sit around the limits where decimals are dropped: exactly 1e9,
    // exactly 1e10, and just below 1e9. The small numbers after them are all different, so a
    // swapped row would show.
    writeFile("single.csc", fileOf(1, 0, "ONE", info,
                                   {"1000000000", "10000000000", "999999999.99", "95", "100", "108", "1", "2", "3", "4",
                                    "5", "6", "7", "8", "9"}));
    person().answerFileDialog(path("single.csc"));
    std::vector<std::string> redRow;
    // The texts are read before OK, while the confirmation is still open.
    person().onDialog(kConfirmation).call("look", [&](HWND d) {
        for (const int id : {2515, 2516, 2517})
            redRow.push_back(testing_support::dialogItemText(d, id));
        return true;
    }).click(IDOK);
    runEditor(2, [](ui::DialogScript& script) { script.click(kLoad); });

    // Only white is shown for a single calibration; all four rows are written.
    EXPECT_EQ(redRow, (std::vector<std::string>{"", "", ""}));
    const std::vector<std::string> sent = after(commands(), "CDS");
    ASSERT_GE(sent.size(), 9u);
    EXPECT_EQ(sent[0], "CDS,02,1,0,      ONE");
    // "%11.1lf" from 1e9, "%11.0lf" from 1e10, "%11.2lf" below.
    EXPECT_EQ(sent[4], "CNT,1000000000.0,10000000000,999999999.99");
    // The ninth command carries values 13 to 15, the last row, although this is a single
    // calibration.
    EXPECT_EQ(sent[8], "CNT,       7.00,       8.00,       9.00");
    auto lock = body().lockModel();
    EXPECT_EQ(body().model().channelData[2].values[14], 9.0);
}

TEST_F(Varo20ChannelEditorTest, ARefusedChannelFileSendsNothing) {
    const std::vector<std::string> info(9, "            info");
    const std::vector<std::string> values(15, "1.000000");
    auto withLine = [&](std::size_t line, const std::string& text) {
        std::istringstream in(fileOf(2, 0, "ID", info, values));
        std::string out;
        std::size_t at = 0;
        for (std::string l; std::getline(in, l); ++at)
            out += (at == line ? text + "\r" : l) + "\n";
        return out;
    };
    const std::string whole = fileOf(2, 0, "ID", info, values);
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"another body", withLine(1, "9999999"), {kOtherBody, kFileFormat}},
        {"a comma in an information field", withLine(7, "       one,two"), {kFileFormat}},
        {"a comma in the ID", withLine(4, "A,B"), {kFileFormat}},
        {"an ID of ten characters", withLine(4, "ABCDEFGHIJ"), {kFileFormat}},
        {"one line short", whole.substr(0, whole.rfind("1.000000")), {kFileFormat}},
        {"a value that is not a number", withLine(20, "nan"), {kFileFormat}},
        {"a value above the limit", withLine(20, "99999000001"), {kFileFormat}},
        {"a negative value", withLine(20, "-0.5"), {kFileFormat}},
        {"another header", withLine(0, "[Varo-20 CH Info] "), {kFileFormat}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The texts are compared as a whole list, so the boxes of the case before must be gone.
        forget();
        writeFile("bad.csc", c.text);
        person().answerFileDialog(path("bad.csc"));
        runEditor(4, [](ui::DialogScript& script) { script.click(kLoad); });
        EXPECT_EQ(messageBoxTexts(), c.messages);
        EXPECT_TRUE(startingWith(commands(), "CDS").empty());
    }
    // Counted over the whole loop: a refused file is stopped before the user is asked to confirm
    // it.
    EXPECT_EQ(person().openings(kConfirmation), 0);
}

TEST_F(Varo20ChannelEditorTest, CancelInTheConfirmationWritesNothingButReadsTheListAgain) {
    // The file is valid, with mode 1 and observer digit 1, so it gets as far as the confirmation
    // and Cancel is the only reason that nothing is written.
    writeFile("keep.csc", fileOf(1, 1, "KEEP", std::vector<std::string>(9, "               -"),
                                 std::vector<std::string>(15, "2.5")));
    person().answerFileDialog(path("keep.csc"));
    person().onDialog(kConfirmation).click(IDCANCEL);
    runEditor(3, [](ui::DialogScript& script) { script.click(kLoad); });
    EXPECT_TRUE(startingWith(commands(), "CDS").empty());
    EXPECT_EQ(startingWith(commands(), "CHR,00").size(), 2u);  // when the editor opened, and after the load
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(Varo20ChannelEditorTest, AnInstrumentThatStoppedAnsweringInTheCalibrationIsNotToldToLeaveIt) {
    // The body stays silent to the measurement of the white point.
    body().kit().injectFault(instrumentkit::Fault::noReply("MES"));
    // The dialogs are nested: the editor opens 1701, and that one opens 1801. Both inner scripts
    // must be in place before runEditor starts, whatever order they are registered in.
    person().onDialog(1801).click(1805).click(IDCANCEL);
    person().onDialog(kCalibrationDialog).click(1728).click(IDCANCEL);
    runEditor(8, [](ui::DialogScript& script) { script.click(kSingle); });
    // Counted from the moment the calibration was entered, so earlier commands cannot affect the
    // two checks below.
    const std::vector<std::string> sent = after(commands(), "UCS,1");
    ASSERT_FALSE(sent.empty());
    EXPECT_TRUE(startingWith(sent, "UCS,0").empty());
    // Shows that the measurement was really requested. Without this, a missing UCS,0 could also
    // mean that the script never got as far as measuring.
    EXPECT_FALSE(startingWith(sent, "MES").empty());
    const std::vector<std::string> boxes = messageBoxTexts();
    // Searches all the boxes instead of comparing the whole list, so other messages shown on the
    // way out do not matter.
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "No response from instrument"), boxes.end());
}
