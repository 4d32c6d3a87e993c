// The script client of `lumetra --script`: what it writes for each call, and the lines that end a script.

#include <sstream>

#include "AutomatedAppTestSupport.h"
#include "ScriptRunner.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace script_runner_test_file {

namespace {

using namespace shell_test;

// Feeds short scripts to a ScriptRunner over the test application's automation object and compares
// its return value, output stream and error stream. Run gives 0 for a script that reached its end
// and 1 for one stopped by a bad line.
class ScriptRunnerTest : public AutomatedAppTest {
protected:
    int Run(const std::string& script) {
        // The table test calls Run once per case, so the texts of the run before are dropped
        // first.
        out.str("");
        err.str("");
        std::istringstream in(script);
        ScriptRunner runner(out, err);
        const int result = runner.run(object, in);
        // The runner goes out of scope with this call, so the variable's text is taken out now.
        nameText = runner.variableText("name");
        return result;
    }
    std::ostringstream out;
    std::ostringstream err;
    std::string nameText;
};

}  // namespace

TEST_F(ScriptRunnerTest, CallsAndOutputsAreWrittenLineByLine) {
    EXPECT_EQ(Run("# a comment\n\nOpenFile \"\" => -1\nGetListCount $n => -1\nGetItemCount byref:i4:0 => -1\n"
                  "OpenFileAsDialog => true\nGetItem i2:1 0 1 $name => 999\n"),
              0)
        << err.str();
    // A call is echoed as written, then " -> " and its result, then the $ variable it filled. The
    // byref:i4:0 argument names no variable, so nothing follows its result.
    EXPECT_EQ(out.str(),
              "OpenFile \"\" => -1 -> -1\n"
              "GetListCount $n => -1 -> -1; $n = 0\n"
              "GetItemCount byref:i4:0 => -1 -> -1\n"
              "OpenFileAsDialog => true -> true\n"
              "GetItem i2:1 0 1 $name => 999 -> 999; $name = empty\n");
    EXPECT_EQ(nameText, "empty");
}

TEST_F(ScriptRunnerTest, TheFirstBadLineEndsTheScript) {
    struct Case {
        const char* line;
        const char* error;   // the start of what goes to standard error
    };
    const Case cases[] = {
        {"Measure => -1", "line 1: expected -1, got 100"},
        {"NoSuchMethod", "line 1: NoSuchMethod could not be called"},
        {"OpenFile \"unterminated", "line 1: cannot read"},
        {"OpenFile x:1", "line 1: cannot read the argument \"x:1\""},
        {"Measure => maybe", "line 1: cannot read the expected result"},
        {"csv out.csv", "line 1: csv takes one quoted file name"},
        {"csv \"out.csv\"", "line 1: the current list cannot be counted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The second line would open a document if the script went on, which the check of
        // ActiveDocument would notice.
        EXPECT_EQ(Run(std::string(c.line) + "\nOpenFile \"\" => -1\n"), 1);
        // A search from the back limited to position 0 matches at the start or not at all, so only
        // the beginning of the message is compared.
        EXPECT_EQ(err.str().rfind(c.error, 0), 0u) << err.str();
        EXPECT_EQ(ActiveDocument(), nullptr) << "nothing after the bad line ran";
    }
}

}  // namespace script_runner_test_file
