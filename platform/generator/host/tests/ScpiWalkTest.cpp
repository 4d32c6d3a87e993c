// The command tree walked in process on the shipped databases: every query answers without an error,
// every enumeration a query reads has a short form for each of its values, and settings reach the rules
// and the front panel's view of the current application.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "CDbParEnumScalar.h"
#include "CDbParNumScalar.h"
#include "CDbParStringScalar.h"
#include "ScpiCommandTree.h"
#include "ScpiOnDatabases.h"
#include "TempHome.h"
#include "generator/BtLogSink.h"

namespace {

// GoogleTest builds a new fixture for each test, so no test sees settings left by another. m_home
// stands before m_scpi because members are constructed in order and destroyed in reverse: the
// temporary home is there before the databases and outlasts them.
class ScpiWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The logs are switched before Start so that messages from starting up already go to
        // memory.
        BtErrorLog().UseMemory();
        BtTraceLog().UseMemory();
        std::string error;
        // A fatal failure here skips the test body, but GoogleTest still runs TearDown, so Stop is
        // also called after a failed Start.
        ASSERT_TRUE(m_scpi.Start(error)) << error;
    }
    void TearDown() override {
        // Stopping comes before the logs are switched back, so that messages from stopping do not
        // reach the files.
        m_scpi.Stop();
        BtErrorLog().UseFile();
        BtTraceLog().UseFile();
    }

    // The database of a command group's partner.
    CSmartPtr<IBTDatabaseGroupNavigation> Database(long key) {
        return CSmartPtr<IBTDatabaseGroupNavigation>(m_scpi.Databases().Database(key));
    }

    testing_support::TempHome m_home{"pavex-scpi-walk"};
    hosttest::ScpiOnDatabases m_scpi;
};

// A header line of the tree as a client types it: optional parts and suffix ranges left out.
std::string Typed(std::string header) {
    // The pattern ends at the first closing bracket, so it expects optional parts that are not
    // nested. For example, "A:B{1:8}[:C]" becomes "A:B{1:8}" here and "A:B" after the next step.
    header = std::regex_replace(header, std::regex(R"(\[[^\]]*\])"), "");
    return std::regex_replace(header, std::regex(R"(\{[0-9:]*\})"), "");
}

// The queries are derived from the tree's own header lines, so a header added there is tried
// without a change here, apart from the expected count.
TEST_F(ScpiWalkTest, EveryQueryOfTheTreeAnswersWithoutError) {
    std::vector<std::string> queries;
    for (const char* line : g_ScpiHeaderLines) {
        std::string header(line);
        if (header.ends_with("/nquery/"))
            continue;  // set-only
        // The suffix of a query-only header contains its question mark. Cutting it off whole
        // leaves the bare header, so both kinds get their "?" in one place below: "A:B?/qonly/"
        // becomes "A:B" and is sent as "A:B?".
        const bool bQueryOnly = header.ends_with("?/qonly/");
        if (bQueryOnly)
            header.resize(header.size() - std::string("?/qonly/").size());
        header = Typed(header);
        // An EDID query is sent with a format argument, once for each of the two formats.
        if (header.find(":EDID:") != std::string::npos) {
            queries.push_back(header + "? ASC");
            queries.push_back(header + "? BIN");
        } else {
            queries.push_back(header + "?");
        }
    }
    // The service queries, each with a board or test that exists.
    queries.push_back("DIAG:EEPR? GBB,1");
    queries.push_back("TEST:DIR? 1,2");
    // The sum is 107 plain queries, 8 for EDID and 2 service queries. The fixed number also
    // catches a filter above that drops too much, which the loop below would not notice.
    EXPECT_EQ(queries.size(), 117u);  // 111 headers with a query, the four EDID ones twice, the service ones

    for (const std::string& query : queries) {
        SCOPED_TRACE(query);
        EXPECT_FALSE(m_scpi.Send(query).empty());
        EXPECT_EQ(m_scpi.Errors(), std::vector<int>{});
    }
}

// Each value is written straight into the database, not through a SCPI setting, so values that no
// setting offers are covered too. The query must then find a short form for it.
TEST_F(ScpiWalkTest, EveryValueOfAnEnumerationAQueryReadsHasAShortForm) {
    using pavexhost::kAvGeneratorKey;
    using pavexhost::kAvPlayerKey;
    // The key picks the database, and the path must name the parameter that the query reads. The
    // answer's text is not compared with the value written, so a row that pairs the wrong two
    // would go unnoticed.
    struct Case {
        long key;
        const char* path;
        const char* query;
    };
    // The queries that answer an enumeration by its mnemonic.
    const Case cases[] = {
        {kAvPlayerKey, "Command", "AVPL:CONF:COMM?"},
        {kAvPlayerKey, "AVPlayer:Source:Standard", "AVPL:CONF:TV:STAN?"},
        {kAvPlayerKey, "AVPlayer:Timing:VideoAspectRatio", "AVPL:CONF:VID:ASP?"},
        {kAvPlayerKey, "AVPlayer:Timing:VideoResolution", "AVPL:CONF:VID:RES?"},
        {kAvPlayerKey, "CommandStatus", "AVPL:READ:COMM?"},
        {kAvPlayerKey, "InterfaceSettings:Component:Color", "AVPL:OUTP:COMP:COL?"},
        {kAvPlayerKey, "InterfaceSettings:Component:RGBSync", "AVPL:OUTP:COMP:SYNC:RGB?"},
        {kAvPlayerKey, "InterfaceSettings:Component:HDTVSync", "AVPL:OUTP:COMP:SYNC:HDTV?"},
        {kAvPlayerKey, "InterfaceSettings:Composite:ColorSystem", "AVPL:OUTP:CVBS:COL?"},
        {kAvPlayerKey, "InterfaceSettings:Composite:NtscPedestal", "AVPL:OUTP:CVBS:NPED?"},
        {kAvPlayerKey, "InterfaceSettings:Sdi:Resolution", "AVPL:OUTP:HDSD:RES?"},
        {kAvPlayerKey, "InterfaceSettings:Scart:MonitorInputSelect", "AVPL:OUTP:SCAR:MSEL?"},
        {kAvPlayerKey, "InterfaceSettings:Ts:Asi", "AVPL:OUTP:TS:ASIF?"},
        {kAvPlayerKey, "InterfaceSettings:Ts:PacketLength", "AVPL:OUTP:TS:PLEN?"},
        {kAvPlayerKey, "InterfaceSettings:Vga:Color", "AVPL:OUTP:VGA:COL?"},
        {kAvPlayerKey, "InterfaceSettings:Yc:ColorSystem", "AVPL:OUTP:YC:COL?"},
        {kAvGeneratorKey, "AVGenerator:Audio:Audio", "AVG:CONF:AUD:SEL?"},
        {kAvGeneratorKey, "Command", "AVG:CONF:COMM?"},
        {kAvGeneratorKey, "AVGenerator:Video:ResolutionClipping", "AVG:CONF:VID:CLIP?"},
        {kAvGeneratorKey, "AVGenerator:Timing:VideoFrameRate", "AVG:CONF:VID:FRAM?"},
        {kAvGeneratorKey, "CommandStatus", "AVG:READ:COMM?"},
        {kAvGeneratorKey, "InterfaceSettings:Component:Color", "AVG:OUTP:COMP:COL?"},
        {kAvGeneratorKey, "InterfaceSettings:Component:RGBSync", "AVG:OUTP:COMP:SYNC:RGB?"},
        {kAvGeneratorKey, "InterfaceSettings:Component:HDTVSync", "AVG:OUTP:COMP:SYNC:HDTV?"},
        {kAvGeneratorKey, "InterfaceSettings:Composite:ColorSystem", "AVG:OUTP:CVBS:COL?"},
        {kAvGeneratorKey, "InterfaceSettings:Composite:NtscPedestal", "AVG:OUTP:CVBS:NPED?"},
        {kAvGeneratorKey, "InterfaceSettings:Scart:MonitorInputSelect", "AVG:OUTP:SCAR:MSEL?"},
        {kAvGeneratorKey, "InterfaceSettings:Ts:Asi", "AVG:OUTP:TS:ASIF?"},
        {kAvGeneratorKey, "InterfaceSettings:Ts:PacketLength", "AVG:OUTP:TS:PLEN?"},
        {kAvGeneratorKey, "InterfaceSettings:Vga:Color", "AVG:OUTP:VGA:COL?"},
        {kAvGeneratorKey, "InterfaceSettings:Yc:ColorSystem", "AVG:OUTP:YC:COL?"},
    };
    for (const Case& c : cases) {
        CSmartPtr<IBTDatabaseGroupNavigation> database = Database(c.key);
        const CParDescription& description = database->GetDatabase()->Describe(c.path);
        // enumValues and enumNumbers run in parallel: entry i gives the text for the trace and the
        // number to write, which is looked up and not taken to be i itself.
        for (size_t i = 0; i < description.enumValues.size(); ++i) {
            SCOPED_TRACE(std::string(c.query) + " with " + description.enumValues[i]);
            CDbTaWrite write(database->GetDatabase()->WriteControl());
            CDbParEnumScalar(write, CBtString(c.path), 0).SetVal(description.enumNumbers[i]);
            // The write has to be finished before the query is sent. If it fails, the test ends
            // here, because the answer would say nothing about value i.
            ASSERT_EQ(write.FinishSync(), S_OK);
            const std::string answer = m_scpi.Send(c.query);
            EXPECT_FALSE(answer.empty());
            EXPECT_EQ(answer.find('"'), std::string::npos);  // a mnemonic, not a quoted text
            EXPECT_EQ(m_scpi.Errors(), std::vector<int>{});
        }
    }
}

// The settings to send are cut out of the syntax lines, so the test follows the tree's own list of
// choices.
TEST_F(ScpiWalkTest, EveryMnemonicOfASettingReachesItsParameter) {
    int settings = 0;
    for (unsigned id = 0; id < kScpiFirstQueryId; ++id) {
        // "<header>[?] A|B|C": the choices of a setting that takes a mnemonic.
        const std::string syntax = g_ScpiSyntaxLines[id];
        // A line without "[?] " offers no choices to a setting that can also be queried, and a "<"
        // after it marks a placeholder in place of fixed words; both are skipped.
        const size_t query = syntax.find("[?] ");
        if (query == std::string::npos || syntax.find('<', query) != std::string::npos) continue;
        const std::string header = Typed(syntax.substr(0, query));
        // The added bar lets the last choice end like the others. From "A:B[?] ON|OFF" the header
        // is "A:B" and the choices are "ON|OFF|", which sends "A:B ON" and then "A:B OFF"; after
        // that the string is empty and the loop ends.
        std::string choices = syntax.substr(query + 4) + "|";
        for (size_t end; (end = choices.find('|')) != std::string::npos; choices.erase(0, end + 1)) {
            const std::string setting = header + " " + choices.substr(0, end);
            SCOPED_TRACE(setting);
            // An accepted setting has an empty answer, so a refusal has to be looked for in the
            // error list as well.
            EXPECT_EQ(m_scpi.Send(setting), "");
            EXPECT_EQ(m_scpi.Errors(), std::vector<int>{});
            ++settings;
        }
    }
    // Without this count the test would also pass if the syntax lines changed their form and no
    // setting were picked out at all.
    EXPECT_EQ(settings, 60);  // the mnemonic choices of the tree's settings, INSTrument:SELect among them
}

// The amplification is sent last, when the levels that limit it are already in place. The 3 is
// accepted without an error and the rule then cuts it to 2.
TEST_F(ScpiWalkTest, AnAmplificationWrittenThroughScpiIsLimitedByTheVideoRule) {
    // Levels of 100 at an amplification of 1 leave room for an amplification of 2 only: 200 / 100.
    for (const char* setting :
         {"AVG:CONF:VID:LEV:Y 100", "AVG:CONF:VID:LEV:CB 100", "AVG:CONF:VID:LEV:CR 100", "AVG:CONF:VID:AMPL:YCBC 3"}) {
        SCOPED_TRACE(setting);
        EXPECT_EQ(m_scpi.Send(setting), "");
        EXPECT_EQ(m_scpi.Errors(), std::vector<int>{});
    }
    EXPECT_EQ(m_scpi.Send("AVG:CONF:VID:AMPL:YCBC?"), "2.000");
    // The colon after each semicolon makes the next header start at the root of the tree again.
    // The levels answer 100 times the amplification of 2, while the internal level read from the
    // database below is still 100.
    EXPECT_EQ(m_scpi.Send("AVG:CONF:VID:LEV:Y?;:AVG:CONF:VID:LEV:CB?;:AVG:CONF:VID:LEV:CR?"), "200.0;200.0;200.0");
    CSmartPtr<IBTDatabaseGroupNavigation> generator = Database(pavexhost::kAvGeneratorKey);
    EXPECT_EQ(CDbParNumScalar<double>(generator, CBtString("AVGenerator:Video:InternalYLevel"), 0).Val(), 100);
    EXPECT_EQ(m_scpi.Errors(), std::vector<int>{});
}

// The same parameter is used from both sides: first SCPI writes and the front panel's database is
// read, then the database is written and SCPI is asked.
TEST_F(ScpiWalkTest, InstrumentSelectionAndTheFrontPanelMeetInOneParameter) {
    CSmartPtr<IUnknown> partner;
    ASSERT_EQ(SearchLinkagePartner(&m_scpi.Linkage(), com::guid("{B93FC9F5-7E98-4986-9789-DA464AD2C3C7}"), &partner),
              S_OK);
    CSmartPtr<IBTDatabaseGroupNavigation> frontPanel;
    ASSERT_EQ(frontPanel.QueryFrom(partner, IID_IBTDatabaseGroupNavigation), S_OK);
    const CBtString current("MappedGroups:ApplicDataSaveRecall:CurrentApplication");

    EXPECT_EQ(m_scpi.Send("INST:SEL AVPL"), "");
    // The parameter holds the application's full name, not the mnemonic that was sent, so the
    // command translates in both directions.
    EXPECT_EQ(CDbParStringScalar(frontPanel, current, 0).Val().ToUtf8(), "AV PLAYER");

    // The front panel chooses by the index of a name in its list.
    CDbParStringArray names(frontPanel, CBtString("MappedGroups:ApplicData:ApplicationNames"), 0);
    // The entries with index 1 and 2 are read below, so a shorter list must end the test here.
    ASSERT_EQ(names.GetSize(), 3);
    // This write goes past the SCPI command. The answer can only change from the player chosen
    // above if the query reads the shared parameter and not a remembered selection.
    CDbParStringScalar(frontPanel, current, 0).SetVal(names.ValString(2));
    EXPECT_EQ(m_scpi.Send("INST:SEL?"), "TSPL");
    CDbParStringScalar(frontPanel, current, 0).SetVal(names.ValString(1));
    EXPECT_EQ(m_scpi.Send("INST:SEL?"), "AVG");
    EXPECT_EQ(m_scpi.Errors(), std::vector<int>{});
}

}  // namespace
