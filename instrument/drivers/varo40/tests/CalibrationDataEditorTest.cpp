// The user-calibration editor, opened by slot 35 with the scripted operator against the simulated
// instrument: which buttons a channel allows, its ID, its deletion, channel files written into and saved
// from a channel, the calibrations of a channel, and lens and ND correction files.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "CCorrectLevelDlg.h"
#include "CCorrectWavelengthDlg.h"
#include "CEditCalDataVaro40Dlg.h"
#include "CEditCalIdDlg.h"
#include "UserCalData.h"
#include "Varo40Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/CArchive.h"
#include "mfc/CFile.h"
#include "ui/ScriptedOperator.h"
#include "win32/CommonControls.h"
#include "win32/Dialogs.h"
#include "win32/Window.h"

using instrumentkit::Fault;
using Editor = zeltvaro40::CEditCalDataVaro40Dlg;

namespace {

// One point per nm from 380 to 780 nm, both ends included.
constexpr int kPoints = 401;
// The channel most tests edit; it appears as "03" in the expected command texts.
constexpr int kChannel = 3;
constexpr const char* kFileFormat = "Error : File format";

// Asks the window itself, so it sees what the user would: a button greyed by the dialog reads as
// false.
bool enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

// Reads a cell through the list's own message. The text is cut to the 64 bytes of the buffer,
// which is enough for IDs and ON or OFF.
std::string listText(HWND dialog, int row, int column) {
    char text[64] = {};
    LVITEM item;
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessage(GetDlgItem(dialog, Editor::IDC_LIST), LVM_GETITEMTEXT, static_cast<WPARAM>(row),
                reinterpret_cast<LPARAM>(&item));
    return text;
}

// The nominal wavelength of every point plus the same shift: 0.5 gives 380.5 to 780.5. The order
// stays rising, and a shift up to 2 stays within the driver's limit.
std::vector<float> wavelengthsShiftedBy(float shift) {
    std::vector<float> values;
    for (int i = 0; i < kPoints; ++i)
        values.push_back(380.0f + static_cast<float>(i) + shift);
    return values;
}

// Read in binary so that zero bytes and line ends arrive unchanged; a file that cannot be opened
// gives an empty string.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// What clearing the instrument's active channel did, with the question answered.
struct ClearingSeen {
    // Stays -1 when the script never got as far as looking, which no expected channel number
    // matches.
    int activeAfterClear = -1;
    std::vector<std::string> boxes;
    // The table, ID and commit commands only; the deletion has another prefix and is recorded in
    // its own flag.
    std::vector<std::string> writes;
    bool deleted = false;
    bool levelsKept = false;
};

// Each test prepares the simulator's model, scripts the dialogs in advance and then calls
// setupWhiteCalibrationData, which runs the editor until the script cancels it. What happened is
// read afterwards from three places: the command transcript, the recorded message boxes and the
// model. A dialog the operator could not handle shows up in problems().
class CalibrationDataEditorTest : public Varo40Test {
protected:
    void SetUp() override {
        Varo40Test::SetUp();
        m_files = folder() / "files";
        std::filesystem::create_directories(m_files);
        connectWithRom("1.10");
        // The settings as the application reads them after connecting, the channel in use among them.
        ASSERT_EQ(strategy().checkSetupStatus(), 0);
        // Taken only after the exchanges above are over, because the simulator needs the model to
        // answer them.
        auto lock = sim().lockModel();
        sim().model().measuringSeconds = 0.25;
    }

    std::string file(const std::string& name) const { return (m_files / name).string(); }

    // Changes the model directly, so nothing appears in the transcript and the driver learns of it
    // only by reading the channel. An absent table is nullopt, which is different from a table of
    // neutral values.
    void setChannel(int number, std::optional<std::vector<float>> wavelengths, std::optional<std::vector<float>> levels,
                    const std::string& id) {
        auto lock = sim().lockModel();
        varo40sim::CalibrationChannel& channel = sim().model().channels[static_cast<std::size_t>(number)];
        channel.wavelengths = std::move(wavelengths);
        channel.levels = std::move(levels);
        channel.id = id;
    }
    // Sets the channel in the instrument and then lets the driver read it, so both sides agree on
    // the active channel.
    void setActiveChannel(int number) {
        {
            // The inner block releases the lock before checkActiveCh; held across it, the
            // simulator could not reach its model to answer.
            auto lock = sim().lockModel();
            sim().model().activeChannel = number;
        }
        ASSERT_EQ(strategy().checkActiveCh(), 0);
    }
    // The archive is closed before the file goes out of scope, so buffered data reaches the disk.
    // The record is not const because Serialize also loads.
    static void writeChannelFile(const std::string& path, UserCalData& record) {
        CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive archive(&out, CArchive::store);
        record.Serialize(archive);
        archive.Close();
    }
    // The markers are right in every record made here, so a refusal in a test comes from the ID, a
    // flag or a table.
    static UserCalData channelFile(const char* id, int waveFlag, const std::vector<double>& wave, int levelFlag,
                                   const std::vector<double>& level) {
        UserCalData record;
        record.setId(id);
        record.setWaveMarker("[Wave]");
        record.setLevelMarker("[Level]");
        record.setWaveFlag(waveFlag);
        record.setWaveTable(wave);
        record.setLevelFlag(levelFlag);
        record.setLevelTable(level);
        return record;
    }
    // The editor through slot 35, the channel's row chosen first; the script goes on from there and the
    // editor is cancelled after it.
    ui::DialogScript& editor(int row) {
        // Returns the script by reference so that calls can be chained. A test has to end its
        // chain with IDCANCEL, or the modal editor stays open.
        return m_operator.onDialog(Editor::IDD).select(Editor::IDC_LIST, row);
    }
    // Keeps the order of sending, so the result can be compared with an expected sequence and not
    // only counted. A shorter prefix catches more: "UCPS" takes points, ID and commit together.
    std::vector<std::string> commandsStarting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& command : commands())
            if (command.starts_with(prefix))
                found.push_back(command);
        return found;
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (const CString& text : messageBoxTexts())
            texts.push_back(text.str());
        return texts;
    }
    // Called after the preparation and before the action under test; otherwise commands and boxes
    // of the connection or of an earlier case would be counted too.
    void forget() {
        sim().kit().clearTranscript();
        AfxClearMessageBoxRecords();
    }
    // Channel 3, the instrument's active one, cleared in the editor.
    ClearingSeen clearActiveChannel(int answer);

    std::filesystem::path m_files;
    // Declared before m_installed, which refers to it: members are destroyed in reverse order, so
    // the operator is uninstalled while it still exists.
    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

// Every channel but 0 can be edited. The wavelength calibration needs a channel without any table,
// the level calibration one without level factors, so channel 2 with wavelengths alone still
// allows the second.
TEST_F(CalibrationDataEditorTest, TheChannelButtonsFollowTheChosenRow) {
    struct Case {
        const char* what;
        int row;
        const char* wavelength;
        const char* level;
        bool editable, waveCal, levelCal;
    };
    const Case cases[] = {
        {"CH00, the instrument's own", 0, "OFF", "OFF", false, false, false},
        {"level factors only (mode 4)", 1, "OFF", "ON", true, false, false},
        {"a wavelength table only", 2, "ON", "OFF", true, false, true},
        {"both tables", 4, "ON", "ON", true, false, false},
        {"an empty channel", 5, "OFF", "OFF", true, true, true},
    };
    // Channels 0 and 5 are left as the simulator starts them, which is what the first and last
    // case rely on.
    setChannel(1, std::nullopt, std::vector<float>(kPoints, 2.0f), "LEVEL");
    setChannel(2, wavelengthsShiftedBy(0.5f), std::nullopt, "WAVE");
    setChannel(4, wavelengthsShiftedBy(0.5f), std::vector<float>(kPoints, 2.0f), "BOTH");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lambda holds references to the case and runs only inside setupWhiteCalibrationData
        // below, within the same turn of the loop.
        editor(c.row)
            .call("read the row and the buttons",
                  [&](HWND d) {
                      EXPECT_EQ(listText(d, c.row, 2), c.wavelength);
                      EXPECT_EQ(listText(d, c.row, 3), c.level);
                      for (const int id : {Editor::IDC_EDIT_ID, Editor::IDC_CLEAR, Editor::IDC_LOAD, Editor::IDC_SAVE})
                          EXPECT_EQ(enabled(d, id), c.editable) << id;
                      EXPECT_EQ(enabled(d, Editor::IDC_WAVE_CAL), c.waveCal);
                      EXPECT_EQ(enabled(d, Editor::IDC_LEVEL_CAL), c.levelCal);
                      // A double click on the row, as the list reports it.
                      NMHDR click;
                      click.hwndFrom = GetDlgItem(d, Editor::IDC_LIST);
                      click.idFrom = Editor::IDC_LIST;
                      click.code = NM_DBLCLK;
                      // SendMessage returns only after the editor has handled the double click, so
                      // an ID dialog it opens has come and gone before the script moves on to
                      // Cancel.
                      SendMessage(d, WM_NOTIFY, Editor::IDC_LIST, reinterpret_cast<LPARAM>(&click));
                      return true;
                  })
            .click(IDCANCEL);
        m_operator.onDialog(CEditCalIdDlg::IDD).click(IDCANCEL);
        // The operator counts openings over the whole test, so the check uses the difference: one
        // more for an editable row, none for row 0.
        const int idOpenings = m_operator.openings(CEditCalIdDlg::IDD);

        EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);

        EXPECT_EQ(m_operator.openings(CEditCalIdDlg::IDD), idOpenings + (c.editable ? 1 : 0));
    }
    EXPECT_TRUE(m_operator.problems().empty());
}

// The ID is typed without blanks and shown so in the list, but travels padded to ten characters.
TEST_F(CalibrationDataEditorTest, EditIdWritesThePaddedIdAndShowsIt) {
    setChannel(kChannel, std::nullopt, std::nullopt, "LAMP");
    std::string caption, given, shown;
    // Scripted before the editor's own script because the ID dialog opens from inside it, while
    // the editor is waiting.
    m_operator.onDialog(CEditCalIdDlg::IDD)
        .call("read the caption and the ID",
              [&](HWND d) {
                  char text[64] = {};
                  GetWindowText(d, text, sizeof text);
                  caption = text;
                  GetDlgItemText(d, CEditCalIdDlg::IDC_ID, text, sizeof text);
                  given = text;
                  return true;
              })
        .type(CEditCalIdDlg::IDC_ID, "NEW-ID")
        .click(IDOK);
    editor(kChannel)
        .click(Editor::IDC_EDIT_ID)
        .call("read the row", [&](HWND d) { shown = listText(d, kChannel, 1); return true; })
        .click(IDCANCEL);
    // Placed last in the preparation, so the transcript holds just the commands of this one editor
    // session.
    forget();

    EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);

    EXPECT_EQ(caption, "Edit Id(CH03)");
    EXPECT_EQ(given, "LAMP");
    EXPECT_EQ(shown, "NEW-ID");
    // "NEW-ID" has six characters, so four blanks come first. The second command stores the
    // channel; the equality also proves that no table point is written.
    EXPECT_EQ(commandsStarting("UCPS"), (std::vector<std::string>{"UCPS,2,03,    NEW-ID", "UCPS,3"}));
    auto lock = sim().lockModel();
    EXPECT_EQ(sim().model().channels[kChannel].id, "NEW-ID");
}

// Shared by the two clearing tests, which differ only in the answer to the question. The channel
// starts with both tables, so a deletion can be seen in the model.
ClearingSeen CalibrationDataEditorTest::clearActiveChannel(int answer) {
    setChannel(kChannel, wavelengthsShiftedBy(0.5f), std::vector<float>(kPoints, 2.0f), "GONE");
    setActiveChannel(kChannel);
    forget();
    // The answer is registered before the editor runs, since the box appears in the middle of the
    // click on Clear.
    m_operator.answerMessageBox(Editor::IDS_CLEAR_CHANNEL, answer);
    ClearingSeen seen;
    editor(kChannel)
        .click(Editor::IDC_CLEAR)
        .call("look at the instrument",
              [&](HWND) {
                  auto lock = sim().lockModel();
                  // Read while the editor is still open: once it has ended, the slot may select a
                  // channel again and hide what the clearing did.
                  seen.activeAfterClear = sim().model().activeChannel;
                  return true;
              })
        .click(IDCANCEL);
    EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);
    seen.boxes = boxes();
    seen.writes = commandsStarting("UCPS");
    const std::vector<std::string> sent = commands();
    // The whole command is compared, so the deletion of another channel would not count.
    seen.deleted = std::find(sent.begin(), sent.end(), "UCCD,03") != sent.end();
    auto lock = sim().lockModel();
    seen.levelsKept = sim().model().channels[kChannel].levels.has_value();
    return seen;
}

// The answer decides only about the writes and the deletion; the switch away from the channel
// happens with either answer.
TEST_F(CalibrationDataEditorTest, ClearingTheActiveChannelMakesChannel00ActiveEvenWhenCancelled) {
    const ClearingSeen seen = clearActiveChannel(IDCANCEL);
    EXPECT_EQ(seen.activeAfterClear, 0);
    EXPECT_EQ(seen.boxes, std::vector<std::string>{"Are you sure you delete calibration channnel data?"});
    EXPECT_TRUE(seen.writes.empty());
    EXPECT_FALSE(seen.deleted);
    EXPECT_TRUE(seen.levelsKept);
    EXPECT_TRUE(m_operator.problems().empty());
}

// The same steps as above with the question confirmed, so the writes and the deletion now follow.
TEST_F(CalibrationDataEditorTest, ClearingResetsTheTablesAndDeletesTheChannel) {
    const ClearingSeen seen = clearActiveChannel(IDOK);
    EXPECT_EQ(seen.activeAfterClear, 0);
    // The tables back to the identity (380 nm is 43BE0000, 1.0 is 3F800000), then the deletion.
    ASSERT_EQ(seen.writes.size(), 802u);
    // Clearing sends one whole table after the other: entries 0 to 400 are wavelengths and 401
    // starts the levels. With 2 x 401 points the count of 802 leaves no room for a commit command.
    EXPECT_EQ(seen.writes.front(), "UCPS,0,03,000,43BE0000");
    EXPECT_EQ(seen.writes[401], "UCPS,1,03,000,3F800000");
    EXPECT_TRUE(seen.deleted);
    EXPECT_FALSE(seen.levelsKept);
    EXPECT_TRUE(m_operator.problems().empty());
}

// The link fails at the very first point. The test shows that no second point is tried and that
// the deletion, which would follow the writes, is not sent.
TEST_F(CalibrationDataEditorTest, AnInstrumentSilentWhileClearingEndsTheClearingThere) {
    setChannel(kChannel, wavelengthsShiftedBy(0.5f), std::vector<float>(kPoints, 2.0f), "KEPT");
    forget();
    // The first write gets no answer; the wait for it is broken off, as the link's time-out would.
    sim().kit().injectFault(Fault::noReply("UCPS,0,03,000"));
    // Shared by two threads, hence atomic. It lets the canceller leave its loop if the editor ends
    // without having written anything.
    std::atomic<bool> editorEnded{false};
    std::thread canceller([this, &editorEnded] {
        // Waits until the unanswered command is in the transcript, so the connection is broken off
        // during the wait for its reply and not before the editor has reached it.
        while (!editorEnded && commandsStarting("UCPS").empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        strategy().cancelConnection();
    });
    m_operator.answerMessageBox(Editor::IDS_CLEAR_CHANNEL, IDOK);
    editor(kChannel).click(Editor::IDC_CLEAR).click(IDCANCEL);

    strategy().setupWhiteCalibrationData();
    // Must be set before the join; if no write had been sent, the thread would otherwise poll for
    // ever.
    editorEnded = true;
    canceller.join();

    // Exactly one write: the driver gave up at the point that got no answer.
    EXPECT_EQ(commandsStarting("UCPS"), std::vector<std::string>{"UCPS,0,03,000,43BE0000"});
    EXPECT_TRUE(commandsStarting("UCCD").empty());
    auto lock = sim().lockModel();
    // The levels set at the start are still there, so the channel was not deleted in the
    // instrument.
    EXPECT_TRUE(sim().model().channels[kChannel].levels.has_value());
}

// Each case loads one file into an empty channel. Bad IDs stop everything before the first point,
// a bad point stops the writing there, and only a complete list ends with ID and commit.
TEST_F(CalibrationDataEditorTest, AChannelFileIsCheckedPointByPointAsItIsWritten) {
    std::vector<double> wave;
    // Every wavelength lies 0.25 nm above its nominal value, from 380.25 to 780.25, so the table
    // passes both the shift and the order rule.
    for (int i = 0; i < kPoints; ++i)
        wave.push_back(380.25 + i);
    std::vector<double> shiftedAt10 = wave;
    // The shift is 2.5 nm. Point 9 with 389.25 still passes, being below its neighbour, so exactly
    // points 0 to 9 are written.
    shiftedAt10[10] = 392.5;  // more than 2 nm from 390
    const std::vector<double> level(kPoints, 0.5);
    struct Case {
        const char* what;
        UserCalData record;
        std::size_t pointsWritten;  // UCPS,0 and UCPS,1 lines before the ID
        bool committed;
    };
    // Both tables give 2 x 401 = 802 points; with both flags 0 only the ID and the commit remain.
    // In the last case the first factor is already above 1000, so nothing is written.
    const Case cases[] = {
        {"both tables", channelFile("LAMP-A", 1, wave, 1, level), 802, true},
        {"point 10 at 392.5 nm", channelFile("LAMP-B", 1, shiftedAt10, 0, level), 10, false},
        {"both flags 0", channelFile("  LAMP-C", 0, wave, 0, level), 0, true},
        {"an ID with a comma", channelFile("AB,C", 1, wave, 1, level), 0, false},
        {"an ID holding a carriage return", channelFile("AB\rC", 1, wave, 1, level), 0, false},
        {"an ID of eleven characters", channelFile("ABCDEFGHIJK", 1, wave, 1, level), 0, false},
        {"a level factor of 1000.5", channelFile("LAMP-D", 0, wave, 1, std::vector<double>(kPoints, 1000.5)), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the channel again, so tables left by the previous case cannot pass for those of
        // this one.
        setChannel(kChannel, std::nullopt, std::nullopt, "");
        // A copy, since the cases are const and Serialize is not.
        UserCalData record = c.record;
        writeChannelFile(file("channel.ucf"), record);
        forget();
        m_operator.answerFileDialog(file("channel.ucf"));
        editor(kChannel).click(Editor::IDC_LOAD).click(IDCANCEL);

        EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);

        const std::vector<std::string> writes = commandsStarting("UCPS");
        // Counts the table points by leaving out the ID and the commit; what remains has table
        // number 0 or 1.
        const std::size_t points = static_cast<std::size_t>(
            std::count_if(writes.begin(), writes.end(), [](const std::string& w) { return !w.starts_with("UCPS,2") && w != "UCPS,3"; }));
        EXPECT_EQ(points, c.pointsWritten);
        if (c.pointsWritten > 0) {
            // The first 14 characters hold table, channel and point. A full file ends with level
            // 400 because each level follows its wavelength; the broken one ends with wavelength
            // 9.
            EXPECT_EQ(writes[c.pointsWritten - 1].substr(0, 14), c.committed ? "UCPS,1,03,400," : "UCPS,0,03,009,");
        }
        if (c.committed) {
            // The file's ID is sent without padding, unlike one typed in the ID dialog, so "
            // LAMP-C" becomes "LAMP-C" on the wire and in the channel.
            const std::string id = c.record.getId().TrimLeft(' ').str();
            ASSERT_GE(writes.size(), 2u);
            EXPECT_EQ(writes[writes.size() - 2], "UCPS,2,03," + id);
            EXPECT_EQ(writes.back(), "UCPS,3");
            EXPECT_TRUE(boxes().empty());
            // The tables of the file, as singles, in the channel.
            auto lock = sim().lockModel();
            const varo40sim::CalibrationChannel& channel = sim().model().channels[kChannel];
            EXPECT_EQ(channel.id, id);
            if (c.record.getWaveFlag() != 0) {
                ASSERT_TRUE(channel.wavelengths.has_value());
                // 780.25 and 0.5 are exact as singles, so the comparison needs no tolerance.
                EXPECT_EQ(channel.wavelengths->back(), 780.25f);
            }
            if (c.record.getLevelFlag() != 0) {
                ASSERT_TRUE(channel.levels.has_value());
                EXPECT_EQ(channel.levels->front(), 0.5f);
            }
        } else {
            // Nothing follows the points already sent: neither the ID nor the commit, and the user
            // gets one message.
            EXPECT_EQ(writes.size(), c.pointsWritten);
            EXPECT_EQ(boxes(), std::vector<std::string>{kFileFormat});
        }
    }
    EXPECT_TRUE(m_operator.problems().empty());
}

// Two runs: a good channel is saved and read back, then a read that breaks off must not leave a
// file behind.
TEST_F(CalibrationDataEditorTest, SaveWritesTheChannelThatLoadsBackEqualAndNothingWhenTheReadFails) {
    const std::vector<float> wavelengths = wavelengthsShiftedBy(0.25f);
    std::vector<float> levels;
    for (int i = 0; i < kPoints; ++i)
        levels.push_back(0.5f + 0.001f * static_cast<float>(i));
    setChannel(kChannel, wavelengths, levels, "SAVE-ME");
    m_operator.answerFileDialog(file("saved.ucf"));
    editor(kChannel).click(Editor::IDC_SAVE).click(IDCANCEL);

    EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);

    const std::string bytes = fileBytes(file("saved.ucf"));
    // The exact size guards the file layout: a field added or widened would show here before the
    // contents are compared. It is an ASSERT because substr below needs the bytes.
    ASSERT_EQ(bytes.size(), 6464u);
    // ID (20 bytes) and the wavelength marker (10 bytes), zero-padded.
    EXPECT_EQ(bytes.substr(0, 30), std::string("SAVE-ME\0\0\0\0\0\0\0\0\0\0\0\0\0[Wave]\0\0\0\0", 30));
    UserCalData loaded;
    {
        // The block closes the file again before the second save begins.
        CFile in(file("saved.ucf").c_str(), CFile::modeRead);
        CArchive archive(&in, CArchive::load);
        loaded.Serialize(archive);
    }
    EXPECT_EQ(loaded.getId(), "SAVE-ME");
    EXPECT_EQ(loaded.getLevelMarker(), "[Level]");
    EXPECT_EQ(loaded.getWaveFlag(), 1);
    EXPECT_EQ(loaded.getLevelFlag(), 1);
    for (int i = 0; i < kPoints; ++i) {
        // The channel holds singles and the file doubles. Widening a single is exact, so equality
        // is the right test and any rounding on the way would fail it.
        ASSERT_EQ(loaded.getWaveTable()[static_cast<std::size_t>(i)], static_cast<double>(wavelengths[static_cast<std::size_t>(i)])) << i;
        ASSERT_EQ(loaded.getLevelTable()[static_cast<std::size_t>(i)], static_cast<double>(levels[static_cast<std::size_t>(i)])) << i;
    }

    // The instrument refuses point 5 of the level table: no file.
    strategy().setErrorVisible(false);
    // Table 1 is read for channel 3, so the wavelengths have come through and the failure falls in
    // the middle of the levels.
    sim().kit().injectFault(Fault::errorReply("ER10", "UCPR,1,03,005"));
    m_operator.answerFileDialog(file("failed.ucf"));
    editor(kChannel).click(Editor::IDC_SAVE).click(IDCANCEL);

    EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);

    EXPECT_FALSE(std::filesystem::exists(file("failed.ucf")));
    EXPECT_TRUE(m_operator.problems().empty());
}

// The order of the channel selections is the point of this test: the calibration has to measure
// without user calibration and then put the channel in use back, whatever the user does.
TEST_F(CalibrationDataEditorTest, AWavelengthCalibrationEndingWithOkOpensTheLevelCalibrationOnItsChannel) {
    {
        // One emission line: 1 at 500 nm, 3 at 501 nm, so its centre of gravity is 500.75 nm.
        auto lock = sim().lockModel();
        sim().model().nextSpectrum.assign(kPoints, 0.0f);
        // Index 120 is 500 nm and 121 is 501 nm, counted from 380; all other points are 0, so
        // nothing else in the range moves the centre.
        sim().model().nextSpectrum[120] = 1.0f;
        sim().model().nextSpectrum[121] = 3.0f;
    }
    struct Case {
        const char* what;
        int wavelengthEnd;
        std::vector<std::string> selections;
        int levelOpenings;
    };
    const Case cases[] = {
        {"cancelled", IDCANCEL, {"UCCS,00", "UCCS,02", "UCCS,02"}, 0},
        // Without user calibration for the measurement, then the channel in use, then the edited channel for
        // the level calibration, the channel in use again, and the slot's own.
        {"ended with OK", IDOK, {"UCCS,00", "UCCS,02", "UCCS,03", "UCCS,02", "UCCS,02"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setChannel(kChannel, std::nullopt, std::nullopt, "HG");
        // Channel 2 is in use while channel 3 is edited, so a mix-up of the two shows in the
        // selections.
        setActiveChannel(2);
        forget();
        ui::DialogScript& wavelength = m_operator.onDialog(CCorrectWavelengthDlg::IDD);
        if (c.wavelengthEnd == IDOK) {
            // The measurement comes first because the line is picked from its spectrum. The range
            // 490 to 510 encloses both lit points, and the standard 501 against the centre 500.75
            // asks for a shift of 0.25 nm.
            wavelength.click(CCorrectWavelengthDlg::IDC_MEASURE)
                .setText(CCorrectWavelengthDlg::IDC_BEGIN, "490")
                .setText(CCorrectWavelengthDlg::IDC_END, "510")
                .click(CCorrectWavelengthDlg::IDC_ADD)
                .setText(CCorrectWavelengthDlg::IDC_STANDARD[0], "501")
                .click(IDOK);
            // The level dialog is scripted only in the case that is meant to open it.
            m_operator.onDialog(CCorrectLevelDlg::IDD).click(IDCANCEL);
        } else {
            wavelength.click(IDCANCEL);
        }
        const int levelBefore = m_operator.openings(CCorrectLevelDlg::IDD);
        editor(kChannel).click(Editor::IDC_WAVE_CAL).click(IDCANCEL);

        EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);

        EXPECT_EQ(commandsStarting("UCCS"), c.selections);
        EXPECT_EQ(m_operator.openings(CCorrectLevelDlg::IDD), levelBefore + c.levelOpenings);
        auto lock = sim().lockModel();
        // Only OK writes the wavelength table; cancelling leaves the channel as empty as it was.
        EXPECT_EQ(sim().model().channels[kChannel].wavelengths.has_value(), c.wavelengthEnd == IDOK);
    }
    EXPECT_TRUE(m_operator.problems().empty());
}

// The ND cases fix how strictly the name line is read: case and trailing blanks count, leading
// blanks do not. The lens cases show that any name line will do there. Factors must be above 0 and
// at most 1, which a NaN fails as well.
TEST_F(CalibrationDataEditorTest, CorrectionFilesNeedTheirNameLineAndFactorsAboveZeroUpToOne) {
    struct Case {
        const char* what;
        bool nd;
        const char* fileName;
        const char* nameLine;
        const char* factor;  // every point's
        bool accepted;
    };
    const Case cases[] = {
        {"ND1 named [ND1]", true, "ND1.ncf", "[ND1]", "1.0000000000", true},
        {"ND1 named [nd1]", true, "ND1.ncf", "[nd1]", "0.5000000000", false},
        {"ND1 named [ND1] and blanks", true, "ND1.ncf", "[ND1] ", "0.5000000000", false},
        {"ND1 named with leading blanks", true, "ND1.ncf", "  [ND1]", "1.0000000000", true},
        {"ND1 with factors of 0", true, "ND1.ncf", "[ND1]", "0.0000000000", false},
        {"ND1 with factors not a number", true, "ND1.ncf", "[ND1]", "nan", false},
        {"lens with factors of 1", false, "close.lcf", "anything", "1.0000000000", true},
        {"lens with factors above 1", false, "close.lcf", "anything", "1.0001000000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name line and 401 factors, each ended by CR LF. The file is written in binary so
        // that no further CR is added.
        std::string text = std::string(c.nameLine) + "\r\n";
        for (int i = 0; i < kPoints; ++i)
            text += std::string(c.factor) + "\r\n";
        // The stream is a temporary: it is destroyed at the end of the statement, so the file is
        // complete before the editor opens it.
        std::ofstream(file(c.fileName), std::ios::binary) << text;
        forget();
        m_operator.answerFileDialog(file(c.fileName));
        // Row 0 will do although its channel buttons are off, because the correction factors
        // belong to the lens and filters, not to a channel.
        editor(0).click(c.nd ? Editor::IDC_ND_WRITE : Editor::IDC_LENS_WRITE).click(IDCANCEL);

        EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);

        const std::vector<std::string> writes = commandsStarting(c.nd ? "NFCS" : "ALFS");
        if (c.accepted) {
            // 401 points for each of the three angles, each angle stored.
            EXPECT_EQ(writes.size(), 3u * 402u);
            // The first line shows angle 0, for ND also filter 1, then point 000 and 1.0 as a
            // single.
            EXPECT_EQ(writes.front(), c.nd ? "NFCS,0,1,000,3F800000" : "ALFS,0,000,3F800000");
            EXPECT_TRUE(boxes().empty());
        } else {
            EXPECT_TRUE(writes.empty());
            EXPECT_EQ(boxes(), std::vector<std::string>{kFileFormat});
        }
    }
    EXPECT_TRUE(m_operator.problems().empty());
}

// Whether a filter can be checked must follow the data the instrument holds for it, and be renewed
// after a write without reopening the editor.
TEST_F(CalibrationDataEditorTest, WritingFilter2WhileOnlyFilter1HadDataLetsBothBeChecked) {
    {
        auto lock = sim().lockModel();
        // The map key is angle and filter number. Only filter 1 gets data, for the angle now set,
        // so filter 2 starts without any.
        sim().model().ndFactors[{sim().model().angle, 1}] = std::vector<float>(kPoints, 0.5f);
    }
    std::string text = "[ND2]\r\n";
    for (int i = 0; i < kPoints; ++i)
        text += "0.2500000000\r\n";
    std::ofstream(file("ND2.ncf"), std::ios::binary) << text;
    m_operator.answerFileDialog(file("ND2.ncf"));
    std::vector<bool> checkEnabled;
    // Records the state of the Check button at four moments of the script; the order of the calls
    // gives the order of the expected list.
    auto look = [&](HWND d) { checkEnabled.push_back(enabled(d, Editor::IDC_ND_CHECK)); return true; };
    std::vector<std::string> shown;
    // This dialog appears after the click on Check. It is scripted beforehand and closes itself
    // with OK, so the editor's script can go on.
    m_operator.onDialog(17009).call("read the list", [&](HWND d) {
        // The first and the last of the 401 rows, each with both columns, which gives the four
        // texts in the order compared below.
        for (const int row : {0, 400})
            for (const int column : {0, 1}) {
                char value[32] = {};
                LVITEM item;
                item.iSubItem = column;
                item.pszText = value;
                item.cchTextMax = sizeof value;
                SendMessage(GetDlgItem(d, 6235), LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
                shown.push_back(value);
            }
        return true;
    }).click(IDOK);
    // Uses the editor's dialog directly since no channel row has to be chosen. The filter list
    // counts from 0, so entry 1 is filter 2.
    m_operator.onDialog(Editor::IDD)
        .call("filter 1", look)
        .select(Editor::IDC_ND_FILTER, 1)
        .call("filter 2 before", look)
        .click(Editor::IDC_ND_WRITE)
        .call("filter 2 after", look)
        .select(Editor::IDC_ND_FILTER, 0)
        .call("filter 1 again", look)
        .select(Editor::IDC_ND_FILTER, 1)
        .click(Editor::IDC_ND_CHECK)
        .click(IDCANCEL);

    EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);

    // Filter 1 has data from the start, filter 2 only after the write, and going back shows that
    // filter 1 did not lose its own.
    EXPECT_EQ(checkEnabled, (std::vector<bool>{true, false, true, true}));
    // The factor 0.25 from the file comes back with six decimals at both ends of the spectrum, so
    // Check showed the data just written and not the 0.5 of filter 1.
    EXPECT_EQ(shown, (std::vector<std::string>{"380nm", "0.250000", "780nm", "0.250000"}));
    EXPECT_TRUE(m_operator.problems().empty());
}
