// The AVGenerator commands through the parser engine on a small database of the generator's parameters.

#include <clocale>
#include <string>
#include <vector>

#include "ScpiComponentFixture.h"
#include "generator/database/CDbParEnumScalar.h"

namespace {

using scpicomponent::CommandCase;

constexpr const char* kSampling = "DBRemoteGroup:AVGenerator:Timing:AudioSamplingRate";
constexpr const char* kFrameRate = "DBRemoteGroup:AVGenerator:Timing:VideoFrameRate";
constexpr const char* kVideoFormat = "DBRemoteGroup:AVGenerator:VideoFormat";

// The descriptions of the eight channel frequencies, Ch1 to Ch8. Each entry ends in a comma, the
// last one too, so the text must be followed by another entry in the list it is placed in.
std::string channels() {
    std::string list;
    for (int n = 1; n <= 8; ++n) {
        list += R"({"path": "DBRemoteGroup:AVGenerator:Audio:Ch)" + std::to_string(n) +
                R"(", "type": "double", "unit": "Hz", "min": 10, "max": 20000, "incr": 1, "initial": 1000},)";
    }
    return list;
}

// Describes the database on which these tests run. Enums given as plain texts count their values
// from 0, so "44.1kHz" is 2 and the frame rate "25Hz" is 2 as well. The resolution spells out its
// values 16, 20 and 24, because they are not consecutive. The expected numbers in the tests rest
// on these positions, so a text inserted in the middle shifts them.
class AvGeneratorCommandsTest : public scpicomponent::ScpiComponentFixture {
protected:
    std::string Description() const override {
        return R"({"name": "AvGeneratorCommandsTest", "parameters": [)" + channels() + R"(
          {"path": "DBRemoteGroup:AVGenerator:Timing:AudioSamplingRate", "type": "enum",
           "values": ["None", "32kHz", "44.1kHz", "48kHz"], "initial": 3},
          {"path": "DBRemoteGroup:AVGenerator:Timing:VideoFrameRate", "type": "enum",
           "values": ["23_97Hz", "24Hz", "25Hz", "29_97Hz", "30Hz", "50Hz", "59_94Hz", "60Hz", "100Hz", "119_88Hz",
                      "120Hz"], "initial": "25Hz"},
          {"path": "DBRemoteGroup:AVGenerator:VideoFormat", "type": "string", "initial": "1920x1080i 25Hz"},
          {"path": "DBRemoteGroup:AVGenerator:Audio:ChAlloc1To8", "type": "enum",
           "values": ["A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11", "A12", "A13", "A14",
                      "A15", "A16", "A17", "A18", "A19", "A20", "A21", "A22", "A23", "A24", "A25", "A26", "A27",
                      "A28", "A29", "A30", "A31"]},
          {"path": "DBRemoteGroup:AVGenerator:Audio:Resolution", "type": "enum",
           "values": [{"text": "16Bit", "value": 16}, {"text": "20Bit", "value": 20}, {"text": "24Bit", "value": 24}]},
          {"path": "DBRemoteGroup:AVGenerator:Timing:PixelshiftHorizontal", "type": "double", "min": -100,
           "max": 100, "initial": 0},
          {"path": "DBRemoteGroup:AVGenerator:Video:Adjustment", "type": "enum", "values": ["Calibrated", "Variable"]},
          {"path": "DBRemoteGroup:AVGenerator:AbsoluteFileName", "type": "string", "initial": ""},
          {"path": "DBRemoteGroup:AVGenerator:Audio:Audio", "type": "enum",
           "values": ["Mute", "SineCh1To8SingleFreq", "SineCh1To8VariousFreq"]}
        ]})";
    }
};

// Sends one command after another to the same database, so the order of the rows matters: a
// refused command is expected to leave the value an earlier row set. After 44100 has stored 2, the
// refused 44000 must still find 2.
TEST_F(AvGeneratorCommandsTest, CommandsReachTheirParametersAndAnswer) {
    const char* allocation = "DBRemoteGroup:AVGenerator:Audio:ChAlloc1To8";
    const char* resolution = "DBRemoteGroup:AVGenerator:Audio:Resolution";
    const char* horizontal = "DBRemoteGroup:AVGenerator:Timing:PixelshiftHorizontal";
    const char* adjustment = "DBRemoteGroup:AVGenerator:Video:Adjustment";
    // Each row holds the command, the parameter to look at, the expected text and the error
    // number. With a parameter the text is its stored value; with a null one it is the answer to
    // the query.
    const std::vector<CommandCase> cases = {
        {"AVG:CONF:AUD:SAMP:RATE 44.1 KHZ", kSampling, "2", 0},
        {"AVG:CONF:AUD:SAMP:RATE 32000", kSampling, "1", 0},
        {"AVG:CONF:AUD:SAMP:RATE 44100", kSampling, "2", 0},
        {"AVG:CONF:AUD:SAMP:RATE 44000", kSampling, "2", -100},
        {"AVG:CONF:AUD:SAMP:RATE?", nullptr, "44100", 0},
        {"AVG:CONF:AUD:SAMP:RATE MAX", kSampling, "3", 0},
        {"AVG:CONF:AUD:SAMP:RATE? MIN", nullptr, "32000", 0},
        {"AVG:CONF:AUD:SAMP:RATE? 48000", nullptr, "", -100},
        {"AVG:CONF:VID:FRAM 59.94", kFrameRate, "6", 0},
        {"AVG:CONF:VID:FRAM 59.95", kFrameRate, "6", -100},
        {"AVG:CONF:VID:FRAM?", nullptr, "59.94", 0},
        {"AVG:CONF:VID:FRAM DEF", kFrameRate, "2", 0},
        {"AVG:CONF:VID:FRAM? MIN", nullptr, "23.97", 0},
        {"AVG:CONF:VID:FRAM? MAX", nullptr, "120.00", 0},
        {"AVG:CONF:VID:FRAM? DEF", nullptr, "25.00", 0},             // the "25Hz" of the video format
        {"AVG:CONF:VID:FRAM? UP", nullptr, "", -100},
        {"AVG:CONF:AUD:FREQ:CH9 1000", nullptr, "", -114},
        {"AVG:CONF:AUD:FREQ:CH3 1.5 KHZ", "DBRemoteGroup:AVGenerator:Audio:Ch3", "1500", 0},
        {"AVG:CONF:AUD:FREQ:CH3?", nullptr, "1500", 0},
        {"AVG:CONF:AUD:FREQ:CH? MAX", nullptr, "20000", 0},           // no suffix: channel 1
        {"AVG:CONF:AUD:CALL 32", allocation, "0", -222},
        {"AVG:CONF:AUD:CALL 31", allocation, "31", 0},
        // IEEE 488.2 rounds a decimal number sent for an integer parameter: 3.7 is 4, 2.5 is 3, -2.5 is -3.
        {"AVG:CONF:AUD:CALL 29.5", allocation, "30", 0},
        {"AVG:CONF:AUD:CALL 31.5", allocation, "30", -222},          // 32
        {"AVG:CONF:AUD:CALL -0.4", allocation, "0", 0},
        {"AVG:CONF:AUD:CALL MIN", allocation, "0", 0},
        {"AVG:CONF:AUD:CALL UP", allocation, "0", -141},
        {"AVG:CONF:AUD:CALL?", nullptr, "0", 0},
        {"AVG:CONF:AUD:CALL? MAX", nullptr, "31", 0},
        {"AVG:CONF:AUD:CALL? 3", nullptr, "", -128},
        {"AVG:CONF:AUD:RES 20", resolution, "20", 0},
        {"AVG:CONF:AUD:RES 18", resolution, "20", -222},
        {"AVG:CONF:AUD:RES 23.5", resolution, "24", 0},
        {"AVG:CONF:AUD:RES 20.4", resolution, "20", 0},
        {"AVG:CONF:AUD:RES MAX", resolution, "24", 0},
        {"AVG:CONF:AUD:RES? DEF", nullptr, "16", 0},
        {"AVG:CONF:PIX:HOR 4294967295", horizontal, "0", -222},     // no int32: refused, not read as -1
        {"AVG:CONF:PIX:HOR 2.5E3", horizontal, "100", 0},            // fits, and is clamped to the maximum
        {"AVG:CONF:PIX:HOR 3.7", horizontal, "4", 0},
        {"AVG:CONF:PIX:HOR 3.2", horizontal, "3", 0},
        {"AVG:CONF:PIX:HOR -2.5", horizontal, "-3", 0},
        {"AVG:CONF:PIX:HOR -5", horizontal, "-5", 0},
        {"AVG:CONF:PIX:HOR?", nullptr, "-5", 0},
        {"AVG:CONF:PIX:HOR? MIN", nullptr, "-100", 0},
        {"AVG:CONF:VID:ADJ VAR", adjustment, "1", 0},
        {"AVG:CONF:VID:ADJ?", nullptr, "VAR", 0},
        {"AVG:CONF:VID:ADJ CAL", adjustment, "0", 0},
        {"AVG:CONF:VID:ADJ?", nullptr, "CAL", 0},
        {"AVG:CONF:AUD:SEL SING", "DBRemoteGroup:AVGenerator:Audio:Audio", "1", 0},
        {"AVG:CONF:AUD:SEL?", nullptr, "SING", 0},
        {"AVG:CONF:PLAY \"bars.avf\"", "DBRemoteGroup:AVGenerator:AbsoluteFileName", "", -256},
    };
    runCases(cases);
}

// Sends each of the eleven rates as typed text and expects the enum value at the same position.
// The list must therefore keep the order of the values in the description: "59.94" stands at 6, as
// "59_94Hz" does.
TEST_F(AvGeneratorCommandsTest, EachFrameRateTypedAsInItsTableReachesItsValue) {
    const char* const rates[] = {"23.97", "24", "25", "29.97", "30", "50", "59.94", "60", "100", "119.88", "120"};
    for (int expected = 0; expected < 11; ++expected) {
        SCOPED_TRACE(rates[expected]);
        put(kFrameRate, 10L - expected);
        // A setting answers nothing, hence the empty text.
        EXPECT_EQ(send(std::string("AVG:CONF:VID:FRAM ") + rates[expected]), "");
        EXPECT_EQ(value(kFrameRate), std::to_string(expected));
    }
    // Checked once after the loop, so an error from any of the rates shows up here.
    EXPECT_EQ(errors(), std::vector<int>{});
}

// The default is taken from the rate at the end of the video format, such as 59.94 in "1280x720p
// 59.94Hz". When the format yields none, the answer depends on which enum values are valid, and
// this is why each case sets both the format and the validity.
TEST_F(AvGeneratorCommandsTest, TheDefaultFrameRateComesFromTheFormatOrTheLowestValidRate) {
    struct Case {
        const char* format;
        bool bAllValid;
        const char* answer;
        int error;
    };
    const Case cases[] = {
        {"1280x720p 59.94Hz", true, "59.94", 0},
        {"PAL", true, "25.00", 0},       // no "Hz": the lowest valid rate, 23.97, answers as 25.00
        {"PAL", false, "", -222},        // nothing valid
        {"Hz", true, "25.00", 0},        // no blank before "Hz"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        put(kVideoFormat, std::string(c.format));
        // Set for every case, since the cases share one database and the one with nothing valid
        // would otherwise spoil the next.
        CDbParEnumScalar(m_database, CBtString(kFrameRate), 0).SetValidityAll(c.bAllValid);
        EXPECT_EQ(send("AVG:CONF:VID:FRAM? DEF"), c.answer);
        // An error of 0 stands for an empty list, not for a list that holds a 0.
        EXPECT_EQ(errors(), c.error == 0 ? std::vector<int>{} : std::vector<int>{c.error});
    }
    // Only 50 Hz and above valid: the lowest valid rate answers itself.
    put(kVideoFormat, std::string("PAL"));
    CDbParEnumScalar frameRate(m_database, CBtString(kFrameRate), 0);
    // Starts from all values valid, so that the loop below alone decides what is left.
    frameRate.SetValidityAll(true);
    // Values 0 to 4 are 23.97 to 30 Hz; without them 50 Hz, value 5, is the lowest valid rate. It
    // is expected for DEF and for MIN, so MIN also follows the validity and not just the list.
    for (long value = 0; value < 5; ++value) frameRate.SetValidity(value, false);
    EXPECT_EQ(send("AVG:CONF:VID:FRAM? DEF"), "50.00");
    EXPECT_EQ(send("AVG:CONF:VID:FRAM? MIN"), "50.00");
}

// Guards the number parsing against the process locale. A reading that follows a comma locale
// would stop at the point: 44.1 KHZ would become 44000, which is no sampling rate, and 2.5 KHZ
// would become 2000 instead of 2500.
TEST_F(AvGeneratorCommandsTest, FrequenciesReadTheSameUnderACommaDecimalLocale) {
    // Copied into a string, because the text setlocale returns may be overwritten by the next
    // call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The test needs this locale installed on the machine; without it the test fails here, before
    // any command is sent.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    EXPECT_EQ(send("AVG:CONF:AUD:SAMP:RATE 44.1 KHZ"), "");
    EXPECT_EQ(send("AVG:CONF:AUD:FREQ:CH2 2.5 KHZ"), "");
    EXPECT_EQ(send("AVG:CONF:AUD:FREQ:CH2?"), "2500");
    // The locale belongs to the whole process, so it is put back for the tests that follow. The
    // checks above are EXPECTs, which carry on after a failure, so this line is still reached when
    // one of them fails.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(value(kSampling), "2");
    EXPECT_EQ(errors(), std::vector<int>{});
}

}  // namespace
