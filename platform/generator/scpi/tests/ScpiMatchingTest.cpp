// Headers and parameters of program messages against the test tree (ScpiTestTree.h): what reaches the
// command handler, and the error number of what does not.

#include "ScpiServiceFixture.h"

namespace scpitest {
namespace {

using P = RecordedParameter;

P number(const char* text, ULONG unit, bool bDefaultUnit) {
    return {eBT_SCPI_PARAMTYPE_NUMB, 0, text, unit, bDefaultUnit, ""};
}
P mnemonic(ULONG id, const char* text) {
    return {eBT_SCPI_PARAMTYPE_CHAR, id, text, 0, false, ""};
}
P string(const char* text) {
    return {eBT_SCPI_PARAMTYPE_STRG, 0, text, 0, false, ""};
}
P block(std::string bytes) {
    return {eBT_SCPI_PARAMTYPE_BLOCK, 0, "", 0, false, std::move(bytes)};
}

class ScpiMatchingTest : public ScpiServiceFixture {};

TEST_F(ScpiMatchingTest, MessagesReachTheHandlerWithIdQueryFlagSuffixesAndParameters) {
    struct Case {
        const char* message;
        ULONG id;
        bool bQuery;
        LONG suffix;  // the first suffix slot
        std::vector<P> parameters;
    };
    // Unit ids: HZ 10, KHZ 11, GHZ 13, S 19, MS 20; mnemonic ids: MAXimum 7, DEFault 8, FAST 60, ON 21, GBB 50, HDD 51.
    const Case cases[] = {
        {"SOUR:FREQ 10", 0, false, 0, {number("10", 10, true)}},
        {"source:frequency 1.5e3 khz", 0, false, 0, {number("1.5e3", 11, false)}},
        {"Sour:Freq -.5E+2GHZ", 0, false, 0, {number("-.5E+2", 13, false)}},
        {":SOUR:FREQ +7 E-1", 0, false, 0, {number("+7E-1", 10, true)}},  // white space before the exponent
        {"SOUR:FREQ? MAX", 0, true, 0, {mnemonic(7, "MAX")}},       // a query with parameters: the setting id
        {"SOUR:FREQ? maximum", 0, true, 0, {mnemonic(7, "maximum")}},
        {"SOUR:FREQ?", 63, true, 0, {}},
        {"SOURCE:MODE fast", 1, false, 0, {mnemonic(60, "fast")}},
        {"SOUR:LAB 'it''s'", 2, false, 0, {string("it's")}},
        {"SOUR:LAB \"say \"\"hi\"\"\"", 2, false, 0, {string("say \"hi\"")}},
        {"SOUR:LAB ''", 2, false, 0, {string("")}},
        {"MEAS:VOLT?", 60, true, 0, {}},                            // flags 16
        {"MEAS:STAT?", 61, true, 0, {}},                            // flags 20: through [STATe]
        {"MEASURE:STATUS:STATE?", 61, true, 0, {}},
        {"MEAS:STAT:INFO7?", 62, true, 7, {}},                      // flags 24
        {"MEAS:STAT:INFO?", 62, true, 0, {}},
        {"SOUR:OUTP ON", 3, false, 0, {mnemonic(21, "ON")}},        // flags 52, the node itself
        {"SOUR:OUTP 1", 3, false, 0, {number("1", 0, true)}},
        {"SOUR:OUTP? DEF", 3, true, 0, {mnemonic(8, "DEF")}},     // a number takes DEFault outside its group
        {"SOUR:OUTP?", 66, true, 0, {}},
        {"SOUR:OUTP:DEL 5 MS", 4, false, 0, {number("5", 20, false)}},
        {"SOUR:OUTP:DEL 5", 4, false, 0, {number("5", 19, true)}},  // the default unit S
        {"SOUR:CH3 -2.5", 6, false, 3, {number("-2.5", 0, true)}},  // flags 56
        {"SOUR:CHANNEL12?", 69, true, 12, {}},
        {"SOUR:CH?", 69, true, 0, {}},
        {"SOUR:RES", 70, false, 0, {}},                             // flags 192: the id in f0, no query flag
        {"DIAG:EEPR HDD,2,#13xyz", 5, false, 0, {mnemonic(51, "HDD"), number("2", 0, true), block("xyz")}},
        {"DIAG:SERV:EEPR:DATA? GBB , 1", 5, true, 0, {mnemonic(50, "GBB"), number("1", 0, true)}},
        {"DIAGNOSTIC:EEPROM?", 68, true, 0, {}},                    // [SERVice] left out, [DATA] taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_component->m_calls.clear();
        send(std::string(c.message) + "\n");
        ASSERT_EQ(m_component->m_calls.size(), 1u);
        const RecordedCall& call = m_component->m_calls[0];
        EXPECT_EQ(call.commandId, c.id);
        EXPECT_EQ(call.bQuery, c.bQuery);
        EXPECT_EQ(call.suffixes[0], c.suffix);
        EXPECT_EQ(call.parameters, c.parameters);
        EXPECT_EQ(errors(), std::vector<int>{});
    }
}

// Values spelled with more than four capitals are answered in their first four, and must come back so.
TEST_F(ScpiMatchingTest, ValuesTakeTheFourCharactersTheyAreAnsweredInUnlessTwoBeginAlike) {
    ASSERT_EQ(m_component->Deactivate(), S_OK);
    const std::vector<BYTE> tree = NodeTableBytes({
        {"ASPect", 60, 0, 0, 1, 1, 48},      // 0: the only root
        {"D_ASP", 2, 0, 1, 2, 0, 1},         // 1: character data of the group at 2
        {"R16_9", 13, 5, 0, 0, 0, 0},        // 2: the group of five
        {"R16_10", 14, 0, 0, 0, 0, 0},       // 3: begins as R16_9 does
        {"I1080", 15, 0, 0, 0, 0, 0},        // 4
        {"AUTO", 11, 0, 0, 0, 0, 0},         // 5: four capitals, nothing shorter
        {"IRE7_5", 23, 0, 0, 0, 0, 0},       // 6
    });
    ASSERT_EQ(m_component->Activate(m_service, tree), S_OK);
    struct Case {
        const char* message;
        ULONG id;  // 0: refused with -141
    };
    const Case cases[] = {
        {"ASP I108", 15}, {"asp i108", 15}, {"ASP I1080", 15}, {"ASP IRE7", 23}, {"ASP IRE7_5", 23},
        {"ASP R16_9", 13}, {"ASP R16_10", 14},
        {"ASP R16_", 0},   // R16_9 or R16_10
        {"ASP I10", 0},    // the four characters or the whole word, nothing between
        {"ASP I10800", 0}, {"ASP AUT", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_component->m_calls.clear();
        send(std::string(c.message) + "\n");
        if (c.id == 0) {
            EXPECT_TRUE(m_component->m_calls.empty());
            EXPECT_EQ(errors(), std::vector<int>{-141});
            continue;
        }
        ASSERT_EQ(m_component->m_calls.size(), 1u);
        ASSERT_EQ(m_component->m_calls[0].parameters.size(), 1u);
        EXPECT_EQ(m_component->m_calls[0].parameters[0].subServiceId, c.id);
        EXPECT_EQ(errors(), std::vector<int>{});
    }
}

// The largest double is 1.7976931348623157E308, the smallest positive one about 4.9E-324 (IEEE 754
// binary64).
TEST_F(ScpiMatchingTest, NumbersBeyondTheLargestDoubleAreOutOfRange) {
    struct Case {
        const char* number;
        bool bTaken;
    };
    const Case cases[] = {
        {"1E308", true}, {"1.7976931348623157E308", true}, {"-1.7976931348623157E308", true},
        {"0.001E311", true}, {"1E-400", true},  // zero for a double
        {"0E999", true}, {"-0.000E400", true},
        {"1E309", false}, {"-1E400", false}, {"1.8E308", false}, {"1000E306", false}, {"+18.5E307", false}, {"+12.5E307", true},
        {"000000000000000000001E308", true}, {"1E31999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        m_component->m_calls.clear();
        send(std::string("SOUR:FREQ ") + c.number + "\n");
        EXPECT_EQ(m_component->m_calls.size(), c.bTaken ? 1u : 0u);
        EXPECT_EQ(errors(), c.bTaken ? std::vector<int>{} : std::vector<int>{-222});
        if (!c.bTaken) {
            send(std::string("*ESE ") + c.number + "\n");
            EXPECT_EQ(errors(), std::vector<int>{-222});
        }
    }
    EXPECT_EQ(send("*ESE 1E-400;*ESE?\n"), "0\n");
    EXPECT_EQ(errors(), std::vector<int>{});
}

TEST_F(ScpiMatchingTest, TheHandlerGetsTheHeaderAsTyped) {
    send("sour:Frequency? MAX\n");
    ASSERT_EQ(m_component->m_calls.size(), 1u);
    EXPECT_EQ(m_component->m_calls[0].devDepInfo, "sour:Frequency?");
    send(":MEAS:STAT:INFO3?\n");
    EXPECT_EQ(m_component->m_calls.back().devDepInfo, ":MEAS:STAT:INFO3?");
}

TEST_F(ScpiMatchingTest, FaultyMessagesGiveTheirErrorAndReachNoHandler) {
    struct Case {
        std::string message;
        int error;
    };
    const Case cases[] = {
        {"SOUR::FREQ 1", -102},                 // a header separator without a mnemonic
        {"SOUR:FREQ 1,,2", -102},
        {"SOUR:FREQ 1 2", -103},
        {"SOUR:MODE 5", -104},                  // a number where only mnemonics go
        {"SOUR:FREQ 'text'", -104},
        {"SOUR:FREQ #HFF", -104},
        {"SOUR:LAB #12ab", -104},
        {"SOUR:FREQ 1,2", -108},
        {"MEAS:VOLT? 5", -108},                 // a query-only node takes no parameter
        {"SOUR:RES 1", -108},
        {"*IDN? 1", -108},
        {"SOUR:FREQ", -109},
        {"DIAG:EEPR GBB", -109},                // the list may not end after its first parameter
        {"DIAG:EEPR? GBB", -109},
        {"SOURCEVERYLONGNAME:FREQ 1", -112},
        {"SOUR:FRE 10", -113},                  // neither short nor long form
        {"SOUR:FREQUENCYX 10", -113},
        {"MEAS:VOLT 5", -113},                  // no setting form
        {"SOUR:RES?", -113},                    // no query form
        {"MEAS", -113},                         // a node without a command
        {"*XYZ", -113},
        {"*CLS?", -113},
        {"SOUR:CH0 1", -114},                   // 0 stands for "no suffix"
        {"SOUR:CH9999999999 1", -114},
        {"SOUR:FREQ 1..2", -121},
        {"SOUR:FREQ 10 V", -131},
        {"SOUR:FREQ 10 MS", -131},              // a unit of another family
        {"SOUR:CH 10 HZ", -131},              // a descriptor without units
        {"SOUR:FREQ 10 VERYLONGSUFFIX", -134},
        {"SOUR:MODE MEDIUM", -141},
        {"SOUR:MODE MAX", -141},                // a mnemonic-only descriptor takes its group alone
        {"SOUR:OUTP MAXI", -141},
        {"SOUR:LAB 'open", -151},
        {"DIAG:EEPR GBB,1,#3ab", -161},         // fewer length digits than announced
        {"DIAG:EEPR GBB,1,#x", -161},
        {"SOUR:FREQ (1)", -178},
        {"SOUR:FR\xC3\xA9Q 1", -101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_component->m_calls.clear();
        EXPECT_EQ(send(c.message + "\n"), "");
        EXPECT_TRUE(m_component->m_calls.empty());
        EXPECT_EQ(errors(), std::vector<int>{c.error});
    }
}

TEST_F(ScpiMatchingTest, ErrorEntriesNameTheHeaderAsTyped) {
    send("SOUR:FRE 10\nsour:mode medium\n");
    EXPECT_EQ(send("SYST:ERR?\n"), "-113,\"Undefined header;SOUR:FRE\"\n");
    EXPECT_EQ(send("SYST:ERR?\n"), "-141,\"Invalid character data;sour:mode\"\n");
    EXPECT_EQ(send("SYST:ERR?\n"), "0,\"No error\"\n");
}

}  // namespace
}  // namespace scpitest
