// The SYSTem, DIAGnostic and TEST commands through the parser engine on a small database of the setup
// parameters; the generator software's side is played by values the test sets.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScpiComponentFixture.h"
#include "win32/Module.h"

namespace {

using scpicomponent::CommandCase;

constexpr const char* kBoardData = "DBRemoteGroup:Setup:Service:Hardware:BoardData";
constexpr const char* kBoardId = "DBRemoteGroup:Setup:Service:Hardware:BoardId";
constexpr const char* kScpiError = "DBRemoteGroup:Setup:Service:Hardware:ScpiError";

// The text in testTypes is inserted as it stands for the list of enum values, so it must itself be
// a JSON array. Its length decides whether a test request can be a query, because "Query" is index
// 1.
std::string description(const char* name, const char* testTypes) {
    return std::string(R"({"name": ")") + name + R"(", "parameters": [
      {"path": "DBRemoteGroup:Setup:Communication:SetDefaultComputername", "type": "enum", "values": ["Off", "On"]},
      {"path": "DBRemoteGroup:Setup:Communication:FullComputerName", "type": "string", "initial": "PAVEX-01"},
      {"path": "DBRemoteGroup:Setup:Service:Hardware:Command", "type": "enum", "values": ["Set", "Query"]},
      {"path": "DBRemoteGroup:Setup:Service:Hardware:Board", "type": "enum", "values": ["GBB", "HDD"]},
      {"path": "DBRemoteGroup:Setup:Service:Hardware:BoardId", "type": "int32", "min": 0, "max": 255},
      {"path": "DBRemoteGroup:Setup:Service:Hardware:BoardData", "type": "int8Array", "initial": []},
      {"path": "DBRemoteGroup:Setup:Service:Hardware:ScpiError", "type": "int32", "initial": 0},
      {"path": "DBRemoteGroup:Setup:Service:TestReport:TestDirType", "type": "enum", "values": )" +
           testTypes + R"(},
      {"path": "DBRemoteGroup:Setup:Service:TestReport:TestDirParam1", "type": "int32"},
      {"path": "DBRemoteGroup:Setup:Service:TestReport:TestDirParam2", "type": "int32"},
      {"path": "DBRemoteGroup:Setup:Service:TestReport:TestDirParam3", "type": "string"},
      {"path": "DBRemoteGroup:Setup:Service:TestReport:TestDirData", "type": "string", "initial": "report"}
    ]})";
}

// "#<digits><length>" and the bytes.
std::string block(const std::string& bytes) {
    // The digit after "#" counts the digits of the length, not the bytes: "hello" gives #15hello,
    // 10000 bytes start with #510000, and an empty block is #10.
    const std::string length = std::to_string(bytes.size());
    return "#" + std::to_string(length.size()) + length + bytes;
}

class SystemCommandsTest : public scpicomponent::ScpiComponentFixture {
protected:
    std::string Description() const override { return description("SystemCommandsTest", R"(["Set", "Query"])"); }
};

TEST_F(SystemCommandsTest, CommandsReachTheirParametersAndAnswer) {
    // The longest block that is accepted. With one more byte the command gives -100 and the
    // parameter keeps the 10000 bytes it had.
    const std::string full(10000, 'e');
    // The rows run on one database and depend on their order. The query for HDD,7 answers the
    // block of the row before it, and the two refused writes are recognised by the 10000 bytes
    // still there. A query has no path to read back, hence the nullptr.
    const std::vector<CommandCase> cases = {
        {"SYST:COMM:NETW:SET:COMP", "DBRemoteGroup:Setup:Communication:SetDefaultComputername", "1", 0},
        {"SYST:COMM:NETW:COMP?", nullptr, "\"PAVEX-01\"", 0},
        {"DIAG:EEPR HDD,7," + block("hello"), kBoardData, "5 bytes", 0},
        {"DIAG:EEPR? HDD,7", nullptr, block("hello"), 0},
        {"DIAG:EEPR GBB,1," + block(full), kBoardData, "10000 bytes", 0},
        {"DIAG:EEPR GBB,1," + block(full + "e"), kBoardData, "10000 bytes", -100},  // above the EEPROM limit
        {"DIAG:EEPR GBB,MAX," + block("abc"), kBoardData, "10000 bytes", -100},     // a mnemonic for the board id
        {"DIAG:EEPR GBB,2," + block(""), kBoardData, "0 bytes", 0},
        {"DIAG:EEPR? GBB,2", nullptr, "#10", 0},
        {"TEST:DIR 3,4,\"go\"", "DBRemoteGroup:Setup:Service:TestReport:TestDirParam3", "go", 0},
        {"TEST:DIR? 5,6", nullptr, "\"report\"", 0},
    };
    runCases(cases);
    // These values come from the last row: the query replaced the 3 and 4 of the setting before it
    // and switched the type from Set to Query.
    EXPECT_EQ(value("DBRemoteGroup:Setup:Service:TestReport:TestDirType"), "1");  // Query
    EXPECT_EQ(value("DBRemoteGroup:Setup:Service:TestReport:TestDirParam1"), "5");
    EXPECT_EQ(value("DBRemoteGroup:Setup:Service:TestReport:TestDirParam2"), "6");
}

TEST_F(SystemCommandsTest, TheRequestNamesTheBoardAndTheSoftwaresErrorNumberIsReported) {
    // Stands for the error number the generator software would leave. It is put there before the
    // command and stays in place, which is why the setting and the later query both report 1234.
    put(kScpiError, 1234L);
    EXPECT_EQ(send("DIAG:EEPR HDD,9," + block("xy")), "");
    EXPECT_EQ(value("DBRemoteGroup:Setup:Service:Hardware:Command"), "0");  // Set
    EXPECT_EQ(value("DBRemoteGroup:Setup:Service:Hardware:Board"), "1");    // HDD
    EXPECT_EQ(value(kBoardId), "9");
    EXPECT_EQ(errors(), std::vector<int>{1234});
    // A read answers the block all the same.
    EXPECT_EQ(send("DIAG:EEPR? GBB,9"), block("xy"));
    // The query for GBB answered the block written for HDD because both boards share the one
    // BoardData parameter, and nothing in this test plays the software that would exchange its
    // content.
    EXPECT_EQ(value("DBRemoteGroup:Setup:Service:Hardware:Command"), "1");  // Query
    EXPECT_EQ(errors(), std::vector<int>{1234});
}

TEST_F(SystemCommandsTest, ABoardDataLongerThanTheReadBufferIsRefusedNotCut) {
    // Put directly into the database, because the command itself refuses more than 10000 bytes.
    // The query must then send nothing at all, since a shortened block would look like a complete
    // one.
    put(kBoardData, std::vector<signed char>(10001, 'z'));
    EXPECT_EQ(send("DIAG:EEPR? GBB,1"), "");
    EXPECT_EQ(errors(), std::vector<int>{-100});
}

TEST_F(SystemCommandsTest, AWrongParameterTypeOrCountGivesMinus100) {
    // What the engine lets through is checked again by the handler: a string where the block belongs.
    BT_SCPI_PARAMETER parameters[3] = {};
    // These three records fit the shape of an EEPROM write except for the last. The rows below
    // reuse them with other ids and counts, so some fail by the count and the first by the type.
    parameters[0].eParamType = eBT_SCPI_PARAMTYPE_CHAR;
    parameters[0].udwSubServiceID = 50;  // GBB
    parameters[1].eParamType = eBT_SCPI_PARAMTYPE_NUMB;
    parameters[1].uchAsciiBuf[0] = '1';
    parameters[2].eParamType = eBT_SCPI_PARAMTYPE_STRG;
    LONG suffixes[kScpiSuffixCount] = {};
    const CBtString header(u"DIAG:EEPR");
    struct Case {
        ULONG id;
        bool bQuery;
        ULONG count;
    };
    const Case cases[] = {
        {53, false, 3},  // string for block
        {53, false, 2},  // EEPROM write without its block
        {53, true, 3},   // EEPROM read with three
        {55, false, 2},  // test request without its string
        {55, true, 1},   // test read with one
    };
    for (const Case& c : cases) {
        // The trace number joins id and count: 532 is id 53 with two parameters.
        SCOPED_TRACE(c.id * 10 + c.count);
        // Execute returns S_OK even when it rejects the parameters; the failure shows only in the
        // error queue. Reading the queue also empties it, so every row expects exactly one -100.
        EXPECT_EQ(m_handler->Execute(c.id, c.bQuery ? VARIANT_TRUE : VARIANT_FALSE, suffixes, c.count, parameters, header,
                                     nullptr),
                  S_OK);
        EXPECT_EQ(errors(), std::vector<int>{-100});
    }
    // The array is still as empty as it started, so no rejected write got through to it.
    EXPECT_EQ(value(kBoardData), "0 bytes");
}

// The test report cannot take a query: its refusal ends the read, with a debug line naming the step.
class SystemCommandsRefusalTest : public scpicomponent::ScpiComponentFixture {
protected:
    // With "Set" as the only value there is no index 1, so the database refuses the switch to
    // Query that a test read makes.
    std::string Description() const override { return description("SystemCommandsRefusalTest", R"(["Set"])"); }
};

TEST_F(SystemCommandsRefusalTest, ADatabaseRefusalLeavesADebugLine) {
    setenv("PAVEX_DEBUG_OUTPUT", "1", 1);
    EXPECT_EQ(send("TEST:DIR? 5,6"), "");
    unsetenv("PAVEX_DEBUG_OUTPUT");
    // The refused enum value arrives as -222, the number that a value out of range gives.
    EXPECT_EQ(errors(), std::vector<int>{-222});
    EXPECT_EQ(value("DBRemoteGroup:Setup:Service:TestReport:TestDirParam1"), "0");  // dropped unfinished
    std::ifstream file(pavexHome() + "debug.log");
    std::stringstream log;
    log << file.rdbuf();
    // Searching backwards from position 0 can match only there, so this tests that the log starts
    // with the text. The rest of the line is left open.
    EXPECT_EQ(log.str().rfind("ERROR IN IecSink#", 0), 0u) << log.str();
}

}  // namespace
