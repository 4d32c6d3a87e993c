// The simulated Varo-20 body, asked directly.

#include <gtest/gtest.h>

#include "varo20/Varo20Model.h"

using varo20sim::Varo20Model;

namespace {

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
    EXPECT_EQ(ask(model, "RMT,2"), "ER15");
    EXPECT_EQ(ask(model, "RMT,1"), "OK00");
    EXPECT_EQ(ask(model, "IDR"), "OK00,1892-100,110,40123456");
    EXPECT_FALSE(model.serviceGiven);
    EXPECT_EQ(ask(model, "jig,7350"), "OK00");
    EXPECT_TRUE(model.serviceGiven);
    EXPECT_EQ(ask(model, "RMT,0"), "OK00");
    EXPECT_FALSE(model.serviceGiven);
    EXPECT_EQ(ask(model, "OBR"), "ER16");
}

TEST(Varo20Model, SettingsAndChannelsAsTheInstrumentTakesThem) {
    Varo20Model model;
    model.remoteMode = true;
    model.channels[7] = {1, 1, "     ABC"};
    struct Case {
        const char* command;
        const char* reply;
    };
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
