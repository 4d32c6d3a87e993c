// The simulated Varo-20 body, asked directly.

#include <gtest/gtest.h>

#include "varo20/Varo20Model.h"
#include "win32/Clock.h"

using varo20sim::Varo20Model;

namespace {

// Checks the line end once for all tests and returns the reply without it.
std::string ask(Varo20Model& model, const std::string& command) {
    std::string reply = model.respond(command);
    EXPECT_GE(reply.size(), 2u);
    EXPECT_EQ(reply.substr(reply.size() - 2), "\r\n");
    return reply.substr(0, reply.size() - 2);
}

}  // namespace

TEST(Varo20Model, OutsideRemoteModeOnlyRemoteModeIsTaken) {
    Varo20Model model;
    EXPECT_EQ(ask(model, "IDR"), "ER16");
    // "RMT" has its argument checked even outside remote mode, so a bad one gets ER15 and not
    // ER16.
    EXPECT_EQ(ask(model, "RMT,2"), "ER15");
    EXPECT_EQ(ask(model, "RMT,1"), "OK00");
    EXPECT_EQ(ask(model, "IDR"), "OK00,1892-100,110,40123456");
    EXPECT_FALSE(model.serviceGiven);
    EXPECT_EQ(ask(model, "jig,7350"), "OK00");
    EXPECT_TRUE(model.serviceGiven);
    // Leaving remote mode also takes back what "jig" granted.
    EXPECT_EQ(ask(model, "RMT,0"), "OK00");
    EXPECT_FALSE(model.serviceGiven);
    EXPECT_EQ(ask(model, "OBR"), "ER16");
}

TEST(Varo20Model, SettingsAndChannelsAsTheInstrumentTakesThem) {
    Varo20Model model;
    // Set directly, so the cases need no "RMT,1" first.
    model.remoteMode = true;
    model.channels[7] = {1, 1, "     ABC"};
    struct Case {
        const char* command;
        const char* reply;
    };
    // The cases share one model and depend on their order. "SPS,0, 0" leaves the manual time at 5,
    // and "SCS,0" leaves the frequency at 5994, as the reads after them show. "CHR,99" reads the
    // channel that "CHS, 7" chose.
    const Case cases[] = {
        {"LNS,3", "OK00"},          {"LNS,6", "ER15"},           {"LNR", "OK00,3,0"},
        {"SPS,5, 5", "OK00"},       {"SPR", "OK00,5,5"},         {"SPS,0, 0", "OK00"},
        {"SPR", "OK00,0,5"},        {"SCS,1, 5994", "OK00"},     {"SCR", "OK00,1,5994"},
        {"SCS,0,    0", "OK00"},    {"SCR", "OK00,0,5994"},      {"SCS,1, 3999", "ER15"},
        {"CHS, 7", "OK00"},         {"CHR,99", "OK00,07,1,1,     ABC"},
        {"CHR,00", "OK00,00,0,0,"}, {"CHR,21", "ER15"},          {"CHS,21", "ER15"},
        {"OBS,2", "OK00"},          {"OBR", "OK00,2"},           {"XYZ", "ER14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(ask(model, c.command), c.reply);
    }
}

TEST(Varo20Model, AdapterMemoriesAnswerAtTheirCharacterPositions) {
    Varo20Model model;
    model.remoteMode = true;
    EXPECT_EQ(ask(model, "als,1,          YNlens 8mm"), "OK00");
    // Eight lines of five values fill the 40 that follow "als".
    for (int line = 0; line < 8; ++line) {
        std::string command = "cnt";
        for (int i = 0; i < 5; ++i) {
            const int n = line * 5 + i + 1;
            // Each field is ten characters wide: six blanks before "1.50", five before "10.50".
            // Value 2 fills nine digits without decimals, to show that it comes back unrounded.
            command += n == 2 ? ", 123456789" : "," + std::string(n < 10 ? "      " : "     ") + std::to_string(n) + ".50";
        }
        EXPECT_EQ(ask(model, command), "OK00");
    }
    const std::string first = ask(model, "alr,1");
    // Characters counted from 1: the comment from the 6th, value n (1 to 20) from the 27th + 11 (n - 1).
    EXPECT_EQ(first.substr(5, 20), "          YNlens 8mm");
    EXPECT_EQ(first.substr(26, 10), "      1.50");
    EXPECT_EQ(first.substr(37, 10), " 123456789");
    // Value 20 starts at offset 26 + 11 × 19 = 235, and its ten characters end the reply at 245.
    EXPECT_EQ(first.substr(235, 10), "     20.50");
    EXPECT_EQ(first.size(), 245u);
    // The "cnt" reply starts again at value 1, now in the shortest form and without padding.
    EXPECT_EQ(ask(model, "cnt").substr(0, 22), "OK00,1.5,123456789,3.5");
    // "cnt" goes on only right after "alr" or "als".
    EXPECT_EQ(ask(model, "cnt"), "ER15");
    // Writing adapter 1 leaves entry 0 as it was.
    EXPECT_EQ(model.adapters[0].values[0], -1.0);
}

TEST(Varo20Model, ClockIdsAndStoredData) {
    Varo20Model model;
    model.remoteMode = true;
    model.storedSamples = 4;
    model.storedTargets = 2;
    struct Case {
        const char* command;
        const char* reply;
    };
    // The date is sent as year, month, day and read back as day, month, year: 250131 becomes
    // 310125. Month 13 is refused. An ID may hold commas, as all the text after the channel
    // belongs to it.
    const Case cases[] = {
        {"DTS,250131,235958", "OK00"},  {"DTR", "OK00,310125235958"}, {"DTS,251301,000000", "ER15"},
        {"CIS,07,  A,B,C", "OK00"},     {"CHR,07", "OK00,07,0,0,  A,B,C"},
        {"TAD", "OK00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(ask(model, c.command), c.reply);
    }
    // "TAD" clears the targets and leaves the samples.
    EXPECT_EQ(model.storedSamples, 4);
    EXPECT_EQ(model.storedTargets, 0);
}

TEST(Varo20Model, AMeasurementTakesItsTimeOnThePlatformClockAndItsResultIsReadOnce) {
    // Time moves only through advance, so the test can stand one millisecond before the end of the
    // two seconds.
    win32::ManualClock clock;
    win32::ScopedClock installed(clock);
    Varo20Model model;
    model.remoteMode = true;
    model.measuringSeconds = 2;
    model.dataWarning = 12;
    model.xyz = {-1.0, 20.5, 30.25};

    EXPECT_EQ(ask(model, "MDR,3"), "ER20");
    EXPECT_EQ(ask(model, "MES,1"), "OK00,02");
    // A second start while measuring is refused and doesn't count as a measurement.
    EXPECT_EQ(ask(model, "MES,1"), "ER02");
    clock.advance(1999);
    EXPECT_EQ(ask(model, "MDR,3"), "ER02");
    clock.advance(1);
    // Fields: lens, area, speed, manual time, sync, sync frequency x 100, channel, reserved, X, Y, Z.
    EXPECT_EQ(ask(model, "MDR,3"), "OK12,0,0,0,1,0,6000,00,0,-1,20.5,30.25");
    EXPECT_EQ(ask(model, "MDR,3"), "ER20");

    // The key measures only when armed; its result, unread, is what the next "SWE" gets back.
    EXPECT_FALSE(model.pressMeasureKey());
    EXPECT_EQ(ask(model, "SWE,1"), "OK00");
    EXPECT_TRUE(model.pressMeasureKey());
    // While the key's measurement runs, "SWE,0" is refused and the key stays armed.
    EXPECT_EQ(ask(model, "SWE,0"), "ER02");
    clock.advance(2000);
    EXPECT_EQ(ask(model, "SWE,0"), "OK12,0,0,0,1,0,6000,00,0,-1,20.5,30.25");
    // The "SWE,0" that fetched the result did not disarm the key; it takes a second one.
    EXPECT_TRUE(model.keyArmed);
    EXPECT_EQ(ask(model, "SWE,0"), "OK00");
    EXPECT_FALSE(model.keyArmed);

    // "MES,0" ends a measurement without a result.
    EXPECT_EQ(ask(model, "MES,1"), "OK00,02");
    EXPECT_EQ(ask(model, "MES,0"), "OK00");
    // Well past the two seconds, to show that no result turns up after the stop.
    clock.advance(5000);
    EXPECT_EQ(ask(model, "MDR,3"), "ER20");
    // The two accepted "MES,1" and the armed key press count, the stopped one included.
    EXPECT_EQ(model.measurements, 3);
}
