// The AV generator's file rules, run by the parameter database from a small description that binds their
// reference names, on AV files of tests/fixtures (written by make_fixtures.sh) copied into a private media
// folder. Each case is one write transaction on a fresh database, after the writes that make its
// starting state.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RuleDatabaseTest.h"
#include "TempHome.h"
#include "generator/BtError.h"
#include "generator/PavexCommon.h"
#include "generator/media/Avrelo.h"
#include "generator/media/MediaFolder.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace av_file_rules_test_file {

namespace {

// Enum values listed as plain strings count from 0, so "25" in Timing:FrameRate is 2 and "60" is
// 7, the numbers the cases below use. File:Select spells out its values because it needs -1. The
// history holds long_44100.avf twice under different texts, as entries 1 and 3, so that a
// comparison by text can be told from one by file.
const char* const kFileRulesDescription = R"({
  "name": "FileRules",
  "parameters": [
    {"path": "File:Absolute", "type": "string", "initial": ""},
    {"path": "File:Command", "type": "enum", "values": ["Idle", "Load"], "initial": 0},
    {"path": "File:Select", "type": "enum", "initial": 0, "values": [{"text": "Choosing", "value": -1},
      {"text": "None", "value": 0}, {"text": "First", "value": 1}, {"text": "Second", "value": 2},
      {"text": "Third", "value": 3}]},
    {"path": "File:History", "type": "stringArray",
     "initial": ["D:\\clips\\long_44100.avf", "clips/vga_60_rgb.avf", "clips/long_44100.avf"]},
    {"path": "Timing:FrameRate", "type": "enum", "initial": 0,
     "values": ["23.976", "24", "25", "29.97", "30", "50", "59.94", "60", "100", "119.88", "120"]},
    {"path": "Timing:AudioRateInfo", "type": "enum", "values": ["0", "32", "44.1", "48", "88.2", "96", "176.4", "192"],
     "initial": 0},
    {"path": "Interface:ComponentColor", "type": "enum", "values": ["RGB", "YPbPr", "YCbCr"], "initial": 0},
    {"path": "Interface:HdmiDvi", "type": "enum", "values": ["HDMI", "DVI"], "initial": 0},
    {"path": "Video:Color", "type": "enum", "values": ["Component", "RGB"], "initial": 0},
    {"path": "Loop:Frame", "type": "double", "initial": 1},
    {"path": "Loop:Current", "type": "double", "initial": 1},
    {"path": "Info:Video", "type": "string", "initial": ""},
    {"path": "Info:Audio", "type": "string", "initial": ""},
    {"path": "Player:Text", "type": "string", "initial": ""},
    {"path": "Player:Absolute", "type": "string", "initial": ""},
    {"path": "Player:Name", "type": "string", "initial": ""},
    {"path": "Player:Status", "type": "enum", "values": ["Idle", "Playing"], "initial": 1},
    {"path": "Player:Command", "type": "enum", "values": ["Stop", "Play"], "initial": 0}
  ],
  "rules": [
    {"plugin": "PavexNativeDatabase", "export": "DepAbsoluteFileName", "references": ["File:Absolute",
      "Timing:FrameRate", "File:Command", "Interface:ComponentColor", "Video:Color", "Interface:HdmiDvi", "Loop:Frame"]},
    {"plugin": "PavexNativeDatabase", "export": "DepNativeVideoAudioInfo", "references": ["Timing:FrameRate",
      "File:Absolute", "Info:Video", "Info:Audio", "Timing:AudioRateInfo"]},
    {"plugin": "PavexNativeDatabase", "export": "DepNativeCurrentFrame", "references": ["Loop:Frame", "Loop:Current"]},
    {"plugin": "PavexNativeDatabase", "export": "DepNativeFileHistorySelect",
     "references": ["File:Select", "File:Absolute", "File:History"]},
    {"plugin": "PavexNativeDatabase", "export": "DepNativePlayer", "references": ["Player:Text", "Player:Absolute",
      "Player:Name", "Player:Status", "Player:Command"]}
  ]
})";

// SetUp copies each of these by name, and a name without a fixture file makes copy_file throw,
// which fails every test of the class.
const char* const kFixtures[] = {
    "hd_interlaced_25.avf", "vga_60_rgb.avf", "sd_progressive_25.avf", "hd_single_rate.avf", "no_frames.avf",
    "long_44100.avf",       "packed_48000.avf", "odd_44010.avf",      "low_800.avf",
};

using namespace ruletest;

// The value numbers of Timing:FrameRate in the description, in ascending order. A rate added there
// must be added here too, or ValidRates would not ask about it.
std::vector<long> allRates() {
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

// Gives each test its own media files and a clean error list; the base class takes the description
// and runs the cases. The state outside the database, which is the signalled errors and the reader
// factory, is put back in TearDown so that it does not reach the next test.
class AvFileRulesTest : public RuleDatabaseTest {
protected:
    AvFileRulesTest() : RuleDatabaseTest(kFileRulesDescription) {}

    // Runs before each test. copy_file without options throws when the target exists, so the clips
    // folder must not already hold these names.
    void SetUp() override {
        const std::filesystem::path clips = std::filesystem::path(BtMediaFolder()) / "clips";
        std::filesystem::create_directories(clips);
        for (const char* fixture : kFixtures) {
            std::filesystem::copy_file(std::filesystem::path(PAVEX_PLUGIN_FIXTURES) / fixture, clips / fixture);
        }
        // These two copies are taken from the clips folder, so they must follow the loop that
        // fills it. Their names, one without a dot and one with two, serve the player cases; the
        // content does not matter there beyond being a file that exists.
        std::filesystem::copy_file(clips / "long_44100.avf", clips / "noext");
        std::filesystem::copy_file(clips / "long_44100.avf", clips / "take.2.avf");
        PavexCommon::Reset();
    }
    // The factory is cleared here because MissingReaderIsAPlatformError installs one that yields
    // no reader; left in place, it would make the file rules of later tests raise errors.
    void TearDown() override {
        RuleDatabaseTest::TearDown();
        SetAvreloFactory(nullptr, nullptr);
        PavexCommon::Reset();
    }
    // Only the errors the case's own transaction signals count.
    void BeforeCase() override { PavexCommon::Reset(); }

    // Asks the database about each rate and keeps the allowed ones in the order of allRates, so
    // the lists it is compared with must be ascending as well.
    std::vector<long> ValidRates() {
        std::vector<long> valid;
        for (long value : allRates()) {
            if (Valid("Timing:FrameRate", value)) valid.push_back(value);
        }
        return valid;
    }

    // As a member it exists before SetUp asks for the media folder and lasts until after TearDown.
    testing_support::TempHome m_home{"pavex-file-rules"};
};

// Selecting a file is one write of File:Absolute; the rule then narrows the frame rates, picks
// one, and sets loop length, colour and output from the file. What Run cannot compare, the allowed
// rates and the signalled errors, is checked after it.
TEST_F(AvFileRulesTest, SelectedFileSetsFrameRatesLoopColourAndOutput) {
    // Adds to a case the two results that lie outside parameter values. Both lists are compared
    // whole, so order and repeats count, and an empty signalled list demands that no error was
    // signalled.
    struct RateCase {
        Case c;
        std::vector<long> validRates;
        std::vector<int> signalled;
    };
    const RateCase cases[] = {
        {{"1920x1080 interlaced at 25 allows 25, 29.97 and 30 and selects 25",
          {},
          {text("File:Absolute", "clips/hd_interlaced_25.avf")},
          {{"Timing:FrameRate", 2}, {"Loop:Frame", 3}, {"Video:Color", 0}, {"Interface:HdmiDvi", 0},
           {"File:Command", 1}}},
         {2, 3, 4},
         {}},
        {{"640x480 RGB at 60 is a computer format: DVI, RGB colour",
          {},
          {text("File:Absolute", "D:\\clips\\vga_60_rgb.avf")},
          {{"Timing:FrameRate", 7}, {"Interface:HdmiDvi", 1}, {"Video:Color", 1}, {"Interface:ComponentColor", 1},
           {"File:Command", 1}}},
         {6, 7},
         {}},
        {{"720x576 progressive at 25 cannot be carried: 25 alone",
          {},
          {text("File:Absolute", "clips/sd_progressive_25.avf")},
          {{"Timing:FrameRate", 2}, {"File:Command", 1}}},
         {2},
         {303754}},
        {{"a single-rate file at 30000/1001 allows 29.97 alone",
          {},
          {text("File:Absolute", "clips/hd_single_rate.avf")},
          {{"Timing:FrameRate", 3}}},
         {3},
         {}},
        {{"no frames: a loop of 1",
          {num("Loop:Frame", 50)},
          {text("File:Absolute", "clips/no_frames.avf")},
          {{"Loop:Frame", 1}, {"Timing:FrameRate", 2}}},
         {0, 1, 2, 3, 4, 5, 6, 7},
         {}},
        {{"a missing file changes nothing but the command",
          {num("Loop:Frame", 50)},
          {text("File:Absolute", "clips/missing.avf")},
          {{"Loop:Frame", 50}, {"Timing:FrameRate", 0}, {"File:Command", 1}}},
         allRates(),
         {}},
        {{"a name leaving the media folder names no file",
          {},
          {text("File:Absolute", "clips/../../hd_interlaced_25.avf")},
          {{"Timing:FrameRate", 0}, {"File:Command", 1}}},
         allRates(),
         {}},
    };
    for (const RateCase& rc : cases) {
        // Must come before the checks below, since they read the database and the error list that
        // this case leaves behind. The trace then names the case in their failures.
        Run(rc.c);
        SCOPED_TRACE(rc.c.name);
        EXPECT_EQ(ValidRates(), rc.validRates);
        EXPECT_EQ(PavexCommon::GetSignalledErrors(), rc.signalled);
    }
}

// An RGB file bars value 0 of the component colour, so a selection of 0 has to move to 1.
TEST_F(AvFileRulesTest, RgbFileTakesTheFirstComponentFormAway) {
    Run({"RGB frames", {}, {text("File:Absolute", "clips/vga_60_rgb.avf")}, {{"Interface:ComponentColor", 1}}});
    EXPECT_FALSE(Valid("Interface:ComponentColor", 0));

    // Starts from the barred state. A component file allows value 0 again, but the selection stays
    // at 1: permission comes back, the earlier choice does not.
    Run({"component frames after RGB ones",
         {text("File:Absolute", "clips/vga_60_rgb.avf")},
         {text("File:Absolute", "clips/hd_interlaced_25.avf")},
         {{"Video:Color", 0}, {"Interface:ComponentColor", 1}}});
    // Looks at the database of the second run; the check after the first run had to come before
    // this run replaced it.
    EXPECT_TRUE(Valid("Interface:ComponentColor", 0));
}

// The cases with a fifth list also compare string parameters. Most start at 60, so a text computed
// with the old rate would show: 3000 frames would give 50000 ms in place of the 120000 ms at the
// file's own 25. Audio rates map to value numbers, 44.1 to 2 and 48 to 3, while 44.01 has no entry
// and gives 0. Below 1 kHz the text switches to Hz. The last case starts from a file with audio,
// so its 0 and dashes prove that old results are cleared.
TEST_F(AvFileRulesTest, InfoTextsDescribeFramesLoopTimeAndAudio) {
    // Loop times: frames / rate (3000 / 25 s = 120 s; 3000 / 60 s = 50 s; 1 / 25 s = 40 ms).
    const Case cases[] = {
        {"3000 frames at 25 with 44.1 kHz audio",
         {en("Timing:FrameRate", 7)},
         {text("File:Absolute", "clips/long_44100.avf")},
         {{"Timing:AudioRateInfo", 2}},
         {{"Info:Video", " 3000 frames / 120000 ms"}, {"Info:Audio", "Sampling Rate: 44.1 kHz /  CH: 2 / CA: 0x1f"}}},
        {"the same file played at 60",
         {text("File:Absolute", "clips/long_44100.avf")},
         {en("Timing:FrameRate", 7)},
         {{"Timing:AudioRateInfo", 2}},
         {{"Info:Video", " 3000 frames / 50000 ms"}}},
        {"one frame packed in 3D with 48 kHz audio",
         {en("Timing:FrameRate", 7)},
         {text("File:Absolute", "clips/packed_48000.avf")},
         {{"Timing:AudioRateInfo", 3}},
         {{"Info:Video", "3D: Frame packing / 1 frame / 40 ms"},
          {"Info:Audio", "Sampling Rate: 48 kHz /  CH: 8 / CA: 0x13"}}},
        {"an unknown 3D structure and 44.01 kHz",
         {en("Timing:FrameRate", 7)},
         {text("File:Absolute", "clips/odd_44010.avf")},
         {{"Timing:AudioRateInfo", 0}},
         {{"Info:Video", "3D: Format Unknown / 2 frames / 80 ms"},
          {"Info:Audio", "Sampling Rate: 44.01 kHz /  CH: 6 / CA: 0x0"}}},
        {"side by side with a rate below 1 kHz",
         {en("Timing:FrameRate", 7)},
         {text("File:Absolute", "clips/low_800.avf")},
         {},
         {{"Info:Video", "3D: Side-by-Side FC / 2 frames / 80 ms"},
          {"Info:Audio", "Sampling Rate: 800 Hz /  CH: 1 / CA: 0x0"}}},
        {"no audio",
         {en("Timing:FrameRate", 0)},
         {text("File:Absolute", "clips/hd_interlaced_25.avf")},
         {{"Timing:AudioRateInfo", 0}},
         {{"Info:Video", " 3 frames / 120 ms"}, {"Info:Audio", "--- / ---"}}},
        {"a missing file shows nothing",
         {text("File:Absolute", "clips/long_44100.avf")},
         {text("File:Absolute", "clips/missing.avf"), en("Timing:FrameRate", 4)},
         {{"Timing:AudioRateInfo", 0}},
         {{"Info:Video", "--- / ---"}, {"Info:Audio", "--- / ---"}}},
    };
    for (const Case& c : cases) Run(c);
}

// A current frame beyond the new loop goes back to 1 and is not cut to the loop's end: 50 in a
// loop of 20 becomes 1, while 50 in a loop of 60 stays. A loop of 0 is raised to 1, which takes
// the current frame to 1 too.
TEST_F(AvFileRulesTest, CurrentFrameStaysWithinTheLoop) {
    const Case cases[] = {
        {"a loop shorter than the current frame", {num("Loop:Frame", 100), num("Loop:Current", 50)},
         {num("Loop:Frame", 20)}, {{"Loop:Frame", 20}, {"Loop:Current", 1}}},
        {"a loop longer than the current frame", {num("Loop:Frame", 100), num("Loop:Current", 50)},
         {num("Loop:Frame", 60)}, {{"Loop:Frame", 60}, {"Loop:Current", 50}}},
        {"a loop below 1", {num("Loop:Frame", 100), num("Loop:Current", 50)},
         {num("Loop:Frame", 0)}, {{"Loop:Frame", 1}, {"Loop:Current", 1}}},
    };
    for (const Case& c : cases) Run(c);

    // The current frame's limits follow the loop.
    CDbParNumScalar<double> current(m_navigation, CBtString("Loop:Current"), 0);
    // Reads the database left by the last case, whose loop ended at 1, so both limits are 1. A
    // different last case would need a different maximum here.
    EXPECT_DOUBLE_EQ(current.Min(), 1);
    EXPECT_DOUBLE_EQ(current.Max(), 1);
}

// File:Select counts history entries from 1, with 0 for none and -1 while the user is choosing.
// The file is matched by its text: "clips/long_44100.avf" gives 3 although entry 1 names the same
// clip with a drive. A file that exists but is not in the history leaves the selection at 2,
// whereas a missing file clears both selection and name. At -1 the rule leaves everything as
// written, even the name of a missing file.
TEST_F(AvFileRulesTest, HistorySelectsTheEntryOfTheFile) {
    const Case cases[] = {
        {"the third entry", {}, {text("File:Absolute", "clips/long_44100.avf")}, {{"File:Select", 3}}},
        {"the first entry of equal text only", {}, {text("File:Absolute", "D:\\clips\\long_44100.avf")},
         {{"File:Select", 1}}},
        {"no entry: the selection stays",
         {en("File:Select", 2), text("File:Absolute", "clips/hd_interlaced_25.avf")},
         {text("File:Absolute", "clips/no_frames.avf")},
         {{"File:Select", 2}},
         {{"File:Absolute", "clips/no_frames.avf"}}},
        {"a missing file clears selection and name",
         {text("File:Absolute", "clips/vga_60_rgb.avf")},
         {text("File:Absolute", "clips/missing.avf")},
         {{"File:Select", 0}, {"File:Command", 1}},
         {{"File:Absolute", ""}}},
        {"while the user chooses, nothing is kept in step",
         {en("File:Select", -1)},
         {text("File:Absolute", "clips/missing.avf")},
         {{"File:Select", -1}},
         {{"File:Absolute", "clips/missing.avf"}}},
    };
    for (const Case& c : cases) Run(c);
}

// The shown text takes the part before the last dot, found by splitting the name at its dots:
// "take.2.avf" has the parts take, 2 and avf, so it shows 2, and "noext" has a single part, so
// nothing stands before the slash. For a missing file Player:Name keeps the full path exactly as
// written, backslashes included, while Player:Absolute still gets forward slashes.
TEST_F(AvFileRulesTest, PlayerShowsTheFileItPlays) {
    const Case cases[] = {
        {"a Windows name is written back with forward slashes", {}, {text("Player:Absolute", "D:\\clips\\long_44100.avf")},
         {},
         {{"Player:Absolute", "D:/clips/long_44100.avf"}, {"Player:Name", "long_44100.avf"},
          {"Player:Text", "long_44100 / ---"}}},
        {"the second-to-last part of a dotted name", {}, {text("Player:Absolute", "clips/take.2.avf")}, {},
         {{"Player:Name", "take.2.avf"}, {"Player:Text", "2 / ---"}}},
        {"a name without a dot", {}, {text("Player:Absolute", "clips/noext")}, {},
         {{"Player:Name", "noext"}, {"Player:Text", " / ---"}}},
        {"a missing file keeps the name as given", {}, {text("Player:Absolute", "D:\\clips\\gone.avf")}, {},
         {{"Player:Absolute", "D:/clips/gone.avf"}, {"Player:Name", "D:\\clips\\gone.avf"},
          {"Player:Text", "--- / ---"}}},
    };
    for (const Case& c : cases) Run(c);
}

// Player:Status starts as Playing, so writing 0 is a real change and takes the command back to
// Stop. In the second case the player starts idle; Status and Command are then both written as 1
// in one transaction, and the command must survive.
TEST_F(AvFileRulesTest, IdlePlayerStopsTheCommand) {
    const Case cases[] = {
        {"idle while playing", {en("Player:Command", 1)}, {en("Player:Status", 0)}, {{"Player:Command", 0}}},
        {"playing again leaves the command", {en("Player:Command", 1), en("Player:Status", 0)},
         {en("Player:Status", 1), en("Player:Command", 1)}, {{"Player:Command", 1}}},
    };
    for (const Case& c : cases) Run(c);
}

// With no reader to open files, a rule must raise a CBtError out of the transaction and not finish
// quietly. The source file in the error shows which rule raised it. File:Absolute is a reference
// of both rules, and the first case expects DepAbsoluteFileName to be the one that fails.
TEST_F(AvFileRulesTest, MissingReaderIsAPlatformError) {
    // The first function hands out a null reader, and the second has nothing to release. The pair
    // stays installed for both cases, until TearDown clears it.
    SetAvreloFactory([](IAvrelo** reader) { *reader = nullptr; }, [](IAvrelo**) {});
    struct ReaderCase {
        const char* name;
        Write write;
        const char* sourceFile;
    };
    const ReaderCase cases[] = {
        {"file selected", text("File:Absolute", "clips/hd_interlaced_25.avf"), "DepAbsoluteFileName.cpp"},
        {"frame rate chosen", en("Timing:FrameRate", 4), "DepNativeVideoAudioInfo.cpp"},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases call Open and Commit themselves because the exception has to be caught around
        // the commit alone; each gets a fresh database.
        Open();
        // Stops the test here, since the commit below cannot work without a database.
        ASSERT_NE(m_navigation, nullptr);
        try {
            Commit({c.write});
            // Reached when Commit returns normally. Without this line a rule that raised nothing
            // would pass the test.
            ADD_FAILURE() << "no error raised";
        } catch (const CBtError& error) {
            // This is the text of the rule's own check, so renaming that member or rewording the
            // condition in a rule changes it here as well.
            EXPECT_EQ(error.GetCondition(), "m_pIAvrelo == NULL");
            EXPECT_EQ(error.GetHResult(), E_POINTER);
            // Compares the bare file name, because the directory part depends on where the sources
            // were built. For the same reason of staying stable, the line number is merely
            // required to be positive.
            EXPECT_EQ(std::filesystem::path(error.GetSourceFile()).filename(), c.sourceFile);
            EXPECT_GT(error.GetLine(), 0);
        }
    }
}

}  // namespace

}  // namespace av_file_rules_test_file
