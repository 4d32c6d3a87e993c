// The AVPLayer commands through the parser engine on a small database of the player's parameters.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScpiComponentFixture.h"
#include "generator/media/MediaFolder.h"

namespace {

using scpicomponent::CommandCase;

// 256 EDID bytes 0, 1, ..., 255 (as the signed bytes the database keeps).
std::string edidInitial() {
    std::string list;
    // The database keeps int8 values, so bytes from 128 up are written as k - 256: 127 stays 127,
    // 128 becomes -128 and 255 becomes -1. The comma goes in front of each number but the first,
    // which keeps the list valid JSON.
    for (int k = 0; k < 256; ++k) list += (k > 0 ? "," : "") + std::to_string(k < 128 ? k : k - 256);
    return "[" + list + "]";
}

// Describes the database the tests work on. The initial values matter as much as the paths,
// because several cases read a parameter before any command has written it, such as the Scart
// format, whose initial 2 is the third value, 16_9.
class AvPlayerCommandsTest : public scpicomponent::ScpiComponentFixture {
protected:
    std::string Description() const override {
        // The text is two raw literals with the generated EDID list spliced in between, so the
        // JSON has to stay valid across both joints. ServiceSelect counts from 0 and allows up to
        // 98, while ServiceList has five entries; the answer 5 to the MAX query therefore comes
        // from the list and not from the parameter's range.
        return R"({"name": "AvPlayerCommandsTest", "parameters": [
          {"path": "DBRemoteGroup:Command", "type": "enum", "values": ["Stop", "Play", "Pause"], "initial": "Stop"},
          {"path": "DBRemoteGroup:AVPlayer:AbsoluteFileName", "type": "string", "initial": ""},
          {"path": "DBRemoteGroup:AVPlayer:Timing:WindowStartTime", "type": "double", "unit": "s", "min": 0,
           "max": 100, "incr": 0.001, "initial": 1},
          {"path": "DBRemoteGroup:AVPlayer:Source:ServiceSelect", "type": "int32", "min": 0, "max": 98, "initial": 0},
          {"path": "DBRemoteGroup:AVPlayer:Source:ServiceList", "type": "stringArray",
           "initial": ["first", "second", "third", "fourth", "fifth"]},
          {"path": "DBRemoteGroup:DisplayData:Hdmi:EdidString", "type": "string", "initial": "00 FF FF"},
          {"path": "DBRemoteGroup:DisplayData:Hdmi:EdidBinary", "type": "int8Array", "initial": )" +
               edidInitial() + R"(},
          {"path": "DBRemoteGroup:DisplayData:Vga:EdidBinary", "type": "int8Array", "initial": []},
          {"path": "DBRemoteGroup:InterfaceSettings:Scart:Format", "type": "enum", "values": ["Off", "4_3", "16_9"],
           "initial": 2},
          {"path": "DBRemoteGroup:InterfaceSettings:Composite:MacroVision", "type": "enum", "values": ["Off", "On"]},
          {"path": "DBRemoteGroup:InterfaceSettings:HDMIAvailable", "type": "enum",
           "values": [{"text": "Usable", "value": -2}, {"text": "Restricted", "value": -3}]}
        ]})";
    }
};

// The cases form one sequence on one database, and many expectations rest on what an earlier case
// left behind. Moving or removing a case can therefore change the results of later ones.
TEST_F(AvPlayerCommandsTest, CommandsReachTheirParametersAndAnswer) {
    // The binary answer is a SCPI definite length block: # starts it, 3 says that three digits
    // follow, and 256 is the number of data bytes.
    std::string edid = "#3256";
    // The expected bytes are the unsigned form of the signed database values, so -128 has to come
    // back as byte 128. The data contains a NUL and a line feed, which is why it is held in a
    // string with a length.
    for (int k = 0; k < 256; ++k) edid += static_cast<char>(k);
    {
        // The inner block closes the stream, so the file is complete on disk before a command
        // looks for it.
        std::ofstream clip(BtMediaFolder() + "clip.ts");
        clip << "ts";
    }
    // A folder beside the clip gives the PLAY cases a name that exists but is no file, which has
    // to be refused with -256 just as a missing name is.
    std::filesystem::create_directories(BtMediaFolder() + "clips");
    const char* select = "DBRemoteGroup:AVPlayer:Source:ServiceSelect";
    const char* start = "DBRemoteGroup:AVPlayer:Timing:WindowStartTime";
    const char* file = "DBRemoteGroup:AVPlayer:AbsoluteFileName";
    // Each case holds the message, a parameter path or null, the expected text and the expected
    // error code. With a null path the text is the answer to a query; with a path it is the
    // parameter's value afterwards. A refused setting thus also proves that the old value stayed,
    // as with SEEK:STAR 200, which leaves 0.02.
    const std::vector<CommandCase> cases = {
        {"AVPL:READ:SERV:INFO3?", nullptr, "\"third\"", 0},
        {"AVPL:READ:SERV:INFO?", nullptr, "\"first\"", 0},          // no suffix: the first
        {"AVPL:READ:SERV:INFO6?", nullptr, "", -100},               // beyond the list
        {"AVPL:READ:SERV?", nullptr, "5", 0},
        {"AVPL:CONF:SERV:IND MAX", select, "4", 0},                 // 1-based on the wire
        {"AVPL:CONF:SERV:IND?", nullptr, "5", 0},
        {"AVPL:CONF:SERV:IND? MAX", nullptr, "5", 0},
        {"AVPL:CONF:SERV:IND? MIN", nullptr, "1", 0},
        {"AVPL:CONF:SERV:IND? UP", nullptr, "1", -100},            // answers 1 and is still refused
        {"AVPL:CONF:SERV:IND 2", select, "1", 0},
        {"AVPL:CONF:SERV:IND 2.6", select, "2", 0},                 // rounded: the third
        {"AVPL:CONF:SERV:IND 2", select, "1", 0},
        {"AVPL:CONF:SERV:IND UP", select, "1", -141},               // no step defined: nothing written
        {"AVPL:CONF:SERV:IND DEF", select, "0", 0},
        {"AVPL:CONF:SERV:IND 4294967298", select, "0", -222},      // would wrap to 2
        {"AVPL:READ:EDID:HDMI? BIN", nullptr, edid, 0},
        {"AVPL:READ:EDID:HDMI? ASC", nullptr, "\"00 FF FF\"", 0},
        {"AVPL:READ:EDID:VGA? BIN", nullptr, "", -100},             // no EDID read
        {"AVPL:OUTP:SCAR:FORM?", nullptr, "F16_", 0},
        {"AVPL:OUTP:SCAR:FORM F4_3", "DBRemoteGroup:InterfaceSettings:Scart:Format", "1", 0},
        {"AVPL:OUTP:SCAR:FORM?", nullptr, "F4_3", 0},
        {"AVPL:OUTP:CVBS:MVIS ON", "DBRemoteGroup:InterfaceSettings:Composite:MacroVision", "1", 0},
        {"AVPL:OUTP:CVBS:MVIS 0", "DBRemoteGroup:InterfaceSettings:Composite:MacroVision", "0", 0},
        {"AVPL:OUTP:CVBS:MVIS 0.5", "DBRemoteGroup:InterfaceSettings:Composite:MacroVision", "1", 0},  // rounds to 1
        {"AVPL:OUTP:CVBS:MVIS 1E-3", "DBRemoteGroup:InterfaceSettings:Composite:MacroVision", "0", 0},  // rounds to 0
        {"AVPL:OUTP:CVBS:MVIS -1", "DBRemoteGroup:InterfaceSettings:Composite:MacroVision", "1", 0},
        {"AVPL:OUTP:HDMI?", nullptr, "1", 0},                       // -2: usable
        {"AVPL:CONF:COMM PLAY", "DBRemoteGroup:Command", "1", 0},
        {"AVPL:CONF:COMM?", nullptr, "PLAY", 0},
        {"AVPL:CONF:SEEK:STAR 5", start, "1", -221},                // not while playing
        {"AVPL:CONF:COMM PAUS", "DBRemoteGroup:Command", "2", 0},
        {"AVPL:CONF:SEEK:STAR 20 MS", start, "0.02", 0},
        {"AVPL:CONF:SEEK:STAR 200", start, "0.02", -222},           // beyond the maximum
        {"AVPL:CONF:SEEK:STAR?", nullptr, "0.020", 0},
        {"AVPL:CONF:SEEK:STAR? MAX", nullptr, "100.000", 0},
        {"AVPL:CONF:PLAY \"missing.ts\"", file, "", -256},
        {"AVPL:CONF:PLAY \"D:\\..\\clip.ts\"", file, "", -256},    // climbs out: the folder refuses it
        {"AVPL:CONF:PLAY \"clip.ts\"", file, "D:\\clip.ts", 0},
        {"AVPL:CONF:PLAY?", nullptr, "\"D:\\clip.ts\"", 0},
        {"AVPL:CONF:PLAY \"clips\"", file, "D:\\clip.ts", -256},           // a folder
        {std::string("AVPL:CONF:PLAY \"clip.ts\0.avf\"", 30), file, "D:\\clip.ts", -256},  // cut short by the NUL
    };
    runCases(cases);
}

// Calls the handler directly, without the parser engine, so that the test itself decides the type
// and number of the parameter records.
TEST_F(AvPlayerCommandsTest, APlayFileOfAnotherTypeIsReportedAndUsed) {
    {
        std::ofstream clip(BtMediaFolder() + "bars.ts");
        clip << "ts";
    }
    BT_SCPI_PARAMETER name{};
    // The command expects a string parameter; character data makes its type check fail while the
    // name itself stays usable.
    name.eParamType = eBT_SCPI_PARAMTYPE_CHAR;
    std::snprintf(reinterpret_cast<char*>(name.uchAsciiBuf), sizeof name.uchAsciiBuf, "bars.ts");
    LONG suffixes[kScpiSuffixCount] = {};
    const CBtString header(u"AVPL:CONF:PLAY");
    // The null output buffer is enough here because a setting gives no answer.
    EXPECT_EQ(m_handler->Execute(1, VARIANT_FALSE, suffixes, 1, &name, header, nullptr), S_OK);
    EXPECT_EQ(value("DBRemoteGroup:AVPlayer:AbsoluteFileName"), "D:\\bars.ts");
    EXPECT_EQ(errors(), std::vector<int>{});
    int reports = 0;
    for (const std::string& line : BtErrorLog().GetLines()) {
        // The comparison adds 1 for a line that contains the failed condition and 0 for any other,
        // so the sum is the number of matching log lines.
        reports += line.find("eBT_SCPI_PARAMTYPE_STRG == pParams[0].eParamType") != std::string::npos;
    }
    EXPECT_EQ(reports, 1);
    // Two names are one too many.
    BT_SCPI_PARAMETER names[2] = {name, name};
    // S_OK is expected although the command is refused: the refusal shows up as -100 among the
    // errors and not in the return value.
    EXPECT_EQ(m_handler->Execute(1, VARIANT_FALSE, suffixes, 2, names, header, nullptr), S_OK);
    EXPECT_EQ(errors(), std::vector<int>{-100});
}

}  // namespace
