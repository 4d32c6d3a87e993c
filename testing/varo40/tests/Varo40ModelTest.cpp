// The simulated instrument on its own: its answers to command lines, without a driver.

#include <gtest/gtest.h>

#include <chrono>

#include "varo40/Varo40Model.h"

namespace {

using varo40sim::Varo40Model;

// Checks the CR LF ending and strips it, so the tests compare the text alone. An answer shorter
// than two characters fails the check but comes back whole, because the unsigned length wraps
// around.
std::string ask(Varo40Model& model, const std::string& command) {
    std::string answer = model.respond(command);
    EXPECT_TRUE(answer.size() >= 2 && answer.compare(answer.size() - 2, 2, "\r\n") == 0) << answer;
    return answer.substr(0, answer.size() - 2);
}

}  // namespace

TEST(Varo40Model, OutsideRemoteModeEverythingButEnteringItIsRefusedWithEr00) {
    Varo40Model model;
    EXPECT_EQ(ask(model, "IDDR"), "ER00");
    EXPECT_EQ(ask(model, "RMTS,1"), "OK00");
    EXPECT_EQ(ask(model, "IDDR"), "OK00,V40,0,4012345");
    EXPECT_EQ(ask(model, "RMTS,0"), "OK00");
    // Leaving remote mode brings the refusal back.
    EXPECT_EQ(ask(model, "VERR"), "ER00");
}

TEST(Varo40Model, SpeedRepliesAndWritesFollowTheRomVersion) {
    struct Case {
        const char* rom;
        const char* write;
        const char* answer;   // of the write
        const char* read;     // "SPMR" afterwards
    };
    const Case cases[] = {
        {"1.09", "SPMS,2,05", "OK00", "OK00,2,05"},
        {"1.09", "SPMS,4,05,0", "ER01", "OK00,0"},           // no second multi speed before 1.10
        {"1.09", "SPMS,3,001500000,1", "OK00", "OK00,3,001500000,1"},
        {"1.10", "SPMS,2,05,2", "OK00", "OK00,2,05,2"},
        {"1.10", "SPMS,0", "ER01", "OK00,0,0"},              // the built-in ND is missing
        {"1.10", "SPMS,4,16,1", "OK00", "OK00,4,16,1"},
        {"1.10", "SPMS,2,5,0", "ER01", "OK00,0,0"},          // counts are two digits
    };
    // Each case has a fresh model, so the read after a refused write shows the starting settings:
    // "OK00,0" on 1.09, and "OK00,0,0" on 1.10, where the reply also carries the built-in ND.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.write);
        Varo40Model model;
        model.romVersion = c.rom;
        model.remoteMode = true;
        EXPECT_EQ(ask(model, c.write), c.answer);
        EXPECT_EQ(ask(model, "SPMR"), c.read);
    }
}

TEST(Varo40Model, ChannelWritesTakeEffectWhenStored) {
    Varo40Model model;
    model.remoteMode = true;
    EXPECT_EQ(ask(model, "UCPR,1,04,010"), "ER20");
    // 3F800000 is 1.0 in single-precision bits. The write is accepted at once but waits as pending
    // until "UCPS,3".
    EXPECT_EQ(ask(model, "UCPS,1,04,010,3F800000"), "OK00");
    EXPECT_EQ(ask(model, "UCPS,2,04,LAB"), "OK00");
    EXPECT_EQ(ask(model, "UCPR,1,04,010"), "ER20");     // not stored yet
    EXPECT_EQ(ask(model, "UCPS,3"), "OK00");
    EXPECT_EQ(ask(model, "UCPR,1,04,010"), "OK00,3F800000");
    EXPECT_EQ(ask(model, "UCPR,1,04,000"), "OK00,3F800000");   // the rest of a new table is uncorrected
    // The name is padded on the left to ten characters, here seven spaces and "LAB".
    EXPECT_EQ(ask(model, "UCPR,2,04"), "OK00,       LAB");
    EXPECT_EQ(ask(model, "UCPS,2,00,X"), "ER01");        // the factory channel
    EXPECT_EQ(ask(model, "UCCD,04"), "OK00");
    EXPECT_EQ(ask(model, "UCPR,1,04,010"), "ER20");
}

TEST(Varo40Model, AMeasurementIsBusyUntilItsTimeAndThenReportsItsDataOnce) {
    Varo40Model model;
    model.remoteMode = true;
    model.measuringSeconds = 2.5;
    model.nextSpectrum.assign(varo40sim::kPoints, 1.0f);
    model.nextSpectrum[0] = 380.0f;
    EXPECT_EQ(ask(model, "MEAS,1"), "OK00,2.50");
    EXPECT_EQ(ask(model, "MEAS,1"), "ER02");
    EXPECT_EQ(ask(model, "MEDR,0,0,001"), "ER02");
    // Passing the due time itself ends the measurement without waiting the 2.5 seconds.
    EXPECT_EQ(model.finishIfDue(model.due), "OK00\r\n");
    // The fields line up with MeasurementHeader, here at its default values: normal speed,
    // internal sync, 100000 microseconds, angle 2.
    EXPECT_EQ(ask(model, "MEDR,0,0,001"), "OK00,0,1,100000,0,0,0,2,0");
    EXPECT_EQ(ask(model, "MEDR,0,0,001"), "OK00,0,1,100000,0,0,0,2,0");   // new until it is read
    const std::string block1 = ask(model, "MEDR,1,1,1");
    EXPECT_EQ(block1.substr(0, 23), "OK00,43BE0000,3F800000,");  // 380.0, then 1.0
    // "OK00," is 5 characters and each value takes 8 digits and a comma, less the comma after the
    // last: 904 for 100 values.
    EXPECT_EQ(block1.size(), 5u + 100 * 9 - 1);
    // Three blocks of 100 leave 101 of the 401 points for the fourth, so it is 913 characters
    // long.
    EXPECT_EQ(ask(model, "MEDR,1,1,4").size(), 5u + 101 * 9 - 1);
    // Reading block 4, the last, ended the new state, although blocks 2 and 3 had not been read.
    EXPECT_EQ(ask(model, "MEDR,0,0,001"), "ER20");   // reported until taken
    EXPECT_EQ(ask(model, "MEDR,1,1,2").substr(0, 4), "OK00");   // the data stay readable

    // The key measures only while it is armed, and without a completion line.
    const auto now = std::chrono::steady_clock::now();
    EXPECT_FALSE(model.pressMeasureKey(now));
    EXPECT_EQ(ask(model, "MSWE,1"), "OK00");
    EXPECT_TRUE(model.pressMeasureKey(now));
    EXPECT_EQ(model.finishIfDue(model.due), "");
    // The empty line above would also fit a measurement that never ended; a header reported as new
    // again shows that this one did.
    EXPECT_EQ(ask(model, "MEDR,0,0,001").substr(0, 4), "OK00");
}

TEST(Varo40Model, StoredTargetsAreWrittenReadAndDeleted) {
    Varo40Model model;
    model.remoteMode = true;
    EXPECT_EQ(ask(model, "TGDR,03,0,0,001"), "ER20");
    // Values may be padded with spaces; they read back with four decimals.
    EXPECT_EQ(ask(model, "TGDS,0,1,03,01,   95.05,  100.00,  108.88"), "OK00");
    EXPECT_EQ(ask(model, "TGDS,0,3,03,WHITE"), "OK00");
    EXPECT_EQ(ask(model, "TGDR,03,2,0,01"), "OK00,95.0500,100.0000,108.8800");
    // Only observer code 01 was written. For a target that exists, the other code reads as zeros,
    // while a missing spectrum below gives "ER20".
    EXPECT_EQ(ask(model, "TGDR,03,2,0,11"), "OK00,0.0000,0.0000,0.0000");
    EXPECT_EQ(ask(model, "TGDR,03,3"), "OK00,WHITE");
    EXPECT_EQ(ask(model, "TGDR,03,1,1,1"), "ER20");  // no spectrum
    // Targets run from 1 to 20, so 21 is refused as a bad parameter.
    EXPECT_EQ(ask(model, "TGDS,0,1,21,01,1,1,1"), "ER01");
    EXPECT_EQ(ask(model, "TGDD,03"), "OK00");
    EXPECT_EQ(ask(model, "TGDR,03,3"), "ER20");
    // Sample 0 is put straight into the map, so that "STAD" has something to delete.
    model.samples[0] = {};
    EXPECT_EQ(ask(model, "STAD"), "OK00");
    EXPECT_TRUE(model.samples.empty());
}
