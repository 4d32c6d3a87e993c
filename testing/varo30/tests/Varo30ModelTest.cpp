// The simulated instrument on its own: its answers to command lines, without a driver.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "varo30/Varo30Model.h"

namespace {

using varo30sim::Varo30Model;

// Returns one answer without its closing line end. A failed check does not stop the test: an
// answer shorter than two characters comes back whole, because the length wraps to a huge value
// that substr() limits to the string.
std::string ask(Varo30Model& model, const std::string& command) {
    std::string answer = model.respond(command);
    EXPECT_TRUE(answer.size() >= 2 && answer.compare(answer.size() - 2, 2, "\r\n") == 0) << answer;
    return answer.substr(0, answer.size() - 2);
}

}  // namespace

// One model runs through all rows, so their order counts: the second row opens remote mode for
// those after it, and RMT,0 closes it again, which is why MDD,1 fails at the end.
TEST(Varo30Model, TakesCommandsOnlyInRemoteMode) {
    Varo30Model model;
    struct Case {
        const char* command;
        const char* answer;
        bool remote;  // afterwards
    };
    const Case cases[] = {
        {"BDR,0,0,1", "ER01", false},  // not in remote mode yet
        {"RMT,1", "OK00", true},
        {"RMT,2", "ER01", true},
        {"RMT,", "ER01", true},
        {"&", "ER20", true},            // nothing to transfer
        {"BDR,3,0,1", "ER20", true},    // only the last measurement is kept
        {"BDR,0,0", "ER01", true},
        {"XYZ", "ER01", true},
        {"RMT,0", "OK00", false},
        {"MDD,1", "ER01", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(ask(model, c.command), c.answer);
        EXPECT_EQ(model.remote, c.remote);
    }
}

TEST(Varo30Model, ServesTheLastSpectrumAsTextLinesOrBinaryBlocks) {
    Varo30Model model;
    model.remote = true;
    model.lastHead.modeIndex = 5;
    model.lastHead.integrationTime = 0.25;
    model.lastHead.lensIndex = 3;
    model.lastHead.underexposed = true;

    // After the status come mode index 5, time 0.25, lens 3 and 1 for underexposed. The middle 1
    // of the command is what lastObserverFlag keeps.
    EXPECT_EQ(ask(model, "BDR,0,1,0"), "OK00,5,0.25,3,1");
    EXPECT_EQ(model.lastObserverFlag, 1);
    // 401 points at 28 to a line make 14 full lines and one of 9.
    ASSERT_EQ(model.pending.size(), 15u);
    const std::string first = ask(model, "&");
    EXPECT_EQ(first.substr(0, 22), "0.125,0.25,0.375,0.5,0");
    EXPECT_EQ(std::count(first.begin(), first.end(), ','), 27);
    // Thirteen reads; with the one above they use up 14 lines, or 392 points, and leave the last
    // line.
    for (int line = 3; line <= 15; ++line)
        ask(model, "&");
    // Points 392 to 400.
    EXPECT_EQ(ask(model, "&"), "49.125,49.25,49.375,49.5,49.625,49.75,49.875,50,50.125");
    EXPECT_EQ(ask(model, "&"), "ER20");

    // Cuts the second block to 10 bytes while the later ones keep their sizes. Uncut, the transfer
    // is 6 * 240 + 164 = 1604 bytes, four for each of 401 points.
    model.cutBlock = 2;
    model.cutBlockBytes = 10;
    ask(model, "BDR,0,0,1");
    std::vector<std::size_t> sizes;
    for (int block = 1; block <= 7; ++block)
        sizes.push_back(model.respond("&").size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{240, 10, 240, 240, 240, 240, 164}));
}

TEST(Varo30Model, ReadsAndDeletesStoredRecords) {
    Varo30Model model;
    model.remote = true;
    varo30sim::StoredRecord sample;
    sample.head.modeIndex = 1;
    sample.spectrum = varo30sim::rampSpectrum();
    model.samples[4] = sample;
    varo30sim::StoredRecord target;
    target.xyz = std::array<double, 3>{95.5, 100.0, 108.25};
    model.targets[20] = target;

    EXPECT_EQ(ask(model, "MDR,0,0,1,4"), "OK00,1,0.5,0,0");
    EXPECT_EQ(model.pending.size(), 7u);
    EXPECT_EQ(ask(model, "MDR,0,0,1,5"), "ER20");
    EXPECT_EQ(ask(model, "TDR,1,0,0,20"), "OK00,0,0.5,0,0");
    // Lv, X, Y, Z, then x, y, u', v'.
    EXPECT_TRUE(ask(model, "&").starts_with("OK00,100,95.5,100,108.25,0.31"));
    EXPECT_EQ(ask(model, "TDR,0,0,1,20"), "ER20");  // colour values only

    // Luminance 100 with x = y = 0.3125 gives X = 100 * x / y = 100 and Z = 100 * (1 - x - y) / y
    // = 120. The padding before the number is accepted.
    EXPECT_EQ(ask(model, "TDS,3,0,0,   100.00,0.3125,0.3125"), "OK00");
    ASSERT_TRUE(model.targets[3].xyz);
    EXPECT_DOUBLE_EQ((*model.targets[3].xyz)[0], 100.0);
    EXPECT_DOUBLE_EQ((*model.targets[3].xyz)[2], 120.0);
    EXPECT_EQ(ask(model, "TDS,21,0,0,1.00,0.3125,0.3125"), "ER01");

    EXPECT_EQ(ask(model, "MDD,4"), "OK00");
    EXPECT_TRUE(model.samples.empty());
    EXPECT_EQ(ask(model, "MDD,31"), "ER01");
    EXPECT_EQ(ask(model, "TDD,21"), "ER01");
    EXPECT_EQ(ask(model, "TDD,20"), "OK00");
    // Slot 3 was created by the TDS above, so it too must go before the map is empty.
    EXPECT_EQ(ask(model, "TDD,3"), "OK00");
    EXPECT_TRUE(model.targets.empty());
}

TEST(Varo30Model, KeepsItsSettingsAndMeasures) {
    Varo30Model model;
    model.remote = true;
    struct Case {
        const char* command;
        const char* answer;
        int mode;  // afterwards
        int speedFlag;
    };
    // State carries over between rows. The refused MMS rows must leave mode 1 in place, and the
    // last STR shows 59.94 and 2.5 still kept after the switch to mode 2.
    const Case cases[] = {
        {"STR", "OK00,1,60,1,0,0,0,0", 1, 0},
        {"MMS,3,2.500", "OK00", 3, 0},
        {"MMS,1,59.94", "OK00", 1, 0},
        {"MMS,1,10.00", "ER01", 1, 0},   // below 20 Hz
        {"MMS,3,60.001", "ER01", 1, 0},  // above 60 s
        {"MMS,4,0", "ER01", 1, 0},
        {"MMS,2,x", "ER01", 1, 0},
        {"MMS,2,0", "OK00", 2, 0},
        {"SPR", "OK000", 2, 0},          // the flag follows the status
        {"SPS,1", "OK00", 2, 1},
        {"SPR", "OK001", 2, 1},
        {"SPS,2", "ER01", 2, 1},
        {"STR", "OK00,2,59.94,2.5,0,0,0,0", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(ask(model, c.command), c.answer);
        EXPECT_EQ(model.mode, c.mode);
        EXPECT_EQ(model.speedFlag, c.speedFlag);
    }

    // The refused SPS,0 must leave the fast speed on, because the index 6 expected below depends
    // on it.
    model.secondModel = false;
    EXPECT_EQ(ask(model, "SPR"), "ER01");
    EXPECT_EQ(ask(model, "SPS,0"), "ER01");

    // "MES,1" answers the measuring time after the status, then the completion at once.
    model.measuringSeconds = 2.5;
    model.sceneUnderexposed = true;
    model.lensIndex = 3;
    // Read through respond(), since two lines come in one answer and ask() would strip only the
    // last line end.
    EXPECT_EQ(model.respond("MES,1"), "OK002.5\r\nOK00\r\n");
    EXPECT_EQ(model.measurements, 1);
    EXPECT_EQ(ask(model, "BDR,0,1,1"), "OK00,6,2.5,3,1");  // mode 2 with the fast speed: index 6
    EXPECT_EQ(ask(model, "MES,0"), "OK00");
    EXPECT_TRUE(model.stopped);
    EXPECT_EQ(ask(model, "MES,2"), "ER01");
}
