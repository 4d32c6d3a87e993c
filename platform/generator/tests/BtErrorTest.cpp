/*
 * Checks how an error travels from the place that raises it to the result a caller gets and the
 * line in the error log. ThrowError carries its fields in a CBtError to HandleError, which writes
 * the report and picks the result, while RepairError writes its report and lets the code go on.
 * The fixture keeps the log in memory, so most checks compare whole lines without their time
 * stamp. The last two tests write real files in the fixture's private home directory.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LogFixture.h"
#include "generator/BtError.h"
#include "generator/BtResults.h"
#include "generator/TraceCallStack.h"

namespace generatortest {
namespace {

class BtErrorTest : public LogFixture {};

TEST_F(BtErrorTest, ThrownFieldsReachHandleErrorsResultAndItsReport) {
    struct Case {
        const char* condition;
        HRESULT raised;
        HRESULT returned;
    };
    // The raised code and the returned one differ only for success codes: S_FALSE and S_OK both
    // come back as E_FAIL, while failure codes pass unchanged.
    const Case cases[] = {
        {"pTask == NULL", E_POINTER, E_POINTER},
        {"HResult was invalid", static_cast<HRESULT>(0x80001008u), static_cast<HRESULT>(0x80001008u)},
        // A success code raised as a fault must not read as success to the caller.
        {"HResult was invalid", S_FALSE, E_FAIL},
        {"HResult was invalid", S_OK, E_FAIL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        // The log is shared by all rows, so it is emptied for each one; otherwise the check for
        // exactly one line would fail from the second row on.
        BtErrorLog().Clear();
        HRESULT returned = S_OK;
        try {
            ThrowError(c.condition, "CPavexCommand", "Jan  1 2024", 42, false, "task missing", c.raised);
            FAIL() << "ThrowError returned";
        } catch (const CBtError& error) {
            EXPECT_EQ(error.GetCondition(), c.condition);
            EXPECT_EQ(error.GetSourceFile(), "CPavexCommand");
            EXPECT_EQ(error.GetBuildDate(), "Jan  1 2024");
            EXPECT_EQ(error.GetLine(), 42);
            EXPECT_FALSE(error.IsRepaired());
            EXPECT_EQ(error.GetExtraText(), "task missing");
            // The exception keeps the code as raised, even S_OK; the change to E_FAIL happens only
            // in what HandleError returns.
            EXPECT_EQ(error.GetHResult(), c.raised);
            // No call stack is given here, which is why the expected line ends after the extra
            // text, without a calls part.
            returned = HandleError(error, nullptr);
        }
        EXPECT_EQ(returned, c.returned);
        const auto lines = errorLines();
        ASSERT_EQ(lines.size(), 1u);
        char code[16];
        // The report shows the raised code, not the returned one: S_FALSE is logged as 0x00000001
        // although the caller gets E_FAIL. The text takes 10 characters and its terminator, which
        // fits the 16 bytes.
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(c.raised));
        EXPECT_EQ(withoutTime(lines[0]), std::string("ERROR condition=\"") + c.condition + "\" hr=" + code +
                                             " source=CPavexCommand date=\"Jan  1 2024\" line=42 repaired=0"
                                             " extra=\"task missing\"");
    }
}

TEST_F(BtErrorTest, RepairErrorWritesItsReportWithTheOpenCallsAndReturns) {
    // Both entries are opened without an object, so each appears in the report with a question
    // mark in place of a name. Passing the inner one is enough to list both, outermost first.
    CTraceCallStackObject outer(nullptr, IID_IUnknown, "Activate");
    CTraceCallStackObject inner(nullptr, IID_IUnknown, "Init");
    RepairError("\"BtGetRegisteredInterface returned S_FALSE\"", "CBTPavexScpiParser", "Jan  1 2024", 7, true,
                "ScpiParserManagement-Service nicht verfuegbar!", BT_E_SERVICE_NOT_AVAILABLE, &inner);
    const auto lines = errorLines();
    ASSERT_EQ(lines.size(), 1u);
    // The condition already has quotes of its own and is written unescaped, hence the doubled
    // quotes around it.
    EXPECT_EQ(withoutTime(lines[0]),
              "REPAIRED condition=\"\"BtGetRegisteredInterface returned S_FALSE\"\" hr=0x80001008 "
              "source=CBTPavexScpiParser date=\"Jan  1 2024\" line=7 repaired=1 "
              "extra=\"ScpiParserManagement-Service nicht verfuegbar!\" calls=?.Activate > ?.Init");
}

TEST_F(BtErrorTest, TheErrorLogIsAFileInTheGeneratorHome) {
    // SetUp sent the log to memory, so this test has to switch it back to the file before anything
    // is reported.
    BtErrorLog().UseFile();
    RepairError("pInfoManager != NULL", "CBTPavexFSoft", "Jan  1 2024", 3, true, "IBTInfoManagement not available",
                BT_E_SERVICE_NOT_AVAILABLE);
    EXPECT_EQ(BtErrorLog().GetFilePath(), (m_home / "ErrorLog.txt").string());
    std::ifstream file(m_home / "ErrorLog.txt");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("REPAIRED condition=\"pInfoManager != NULL\" hr=0x80001008"), std::string::npos);
    // Each report has to end its line, or the next one appended to the file would run on from it.
    EXPECT_EQ(text.str().back(), '\n');
}

TEST_F(BtErrorTest, AFullLogFileMakesWayForANewOne) {
    CBtLogSink sink("Small.txt");
    // The limit is compared with what the file already holds, not with what it would hold after
    // the write. At 11 bytes the second line still goes in and takes the file to 23; only the
    // third finds it full.
    sink.SetMaxFileBytes(20);
    for (const char* line : {"first line", "second line", "third line"}) sink.Write(line);
    auto read = [](const std::filesystem::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    // The first two lines fill 23 bytes; the third starts a new file.
    EXPECT_EQ(read(m_home / "Small.txt.old"), "first line\nsecond line\n");
    // Only the line that found the file full is in the new one, so no line is lost or written
    // twice across the change.
    EXPECT_EQ(read(m_home / "Small.txt"), "third line\n");
}

}  // namespace
}  // namespace generatortest
