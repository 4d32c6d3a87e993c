// The multi-point measurement as `lumetra --script` meets it on a document made here: the entries of the
// current list handed to the dialog as its points and back, and a measurement of targets.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "CBaseData.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"
#include "ProgramOutput.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace multi_point_script_test_file {

namespace {

using document_test::DocumentTest;

struct ScriptRun {
    int status = -1;
    std::string output;
};

class MultiPointScript : public DocumentTest {
protected:
    // A five-point document of seven samples, each a flat spectrum of its own level, saved.
    std::string SevenSamplesOfFivePoints() {
        CLumetraDoc* document = NewDocument();
        EXPECT_NE(document, nullptr);
        if (document == nullptr) return {};
        document->SetMultiPoint(5);
        CListManager& lists = document->GetListManager();
        for (int i = 1; i <= 7; ++i) {
            list_test::AddEntry(lists, &document->GetSerializeData(), CBaseData::kSample, ("S" + std::to_string(i)).c_str(),
                                1, 2, 1000.0 * i);
        }
        const std::string path = (Home() / "points.lmd").string();
        EXPECT_TRUE(document->DoSave(path.c_str(), TRUE));
        document->OnCloseDocument();
        return path;
    }
    // The script run by the program on the demonstration instrument, on this test's data folder.
    ScriptRun Script(const std::string& lines) {
        const std::string script = (Home() / "script.txt").string();
        std::ofstream(script) << "ConnectInstrument 0 => -1\n" << lines;
        ScriptRun run;
        run.status = testing_support::RunProgram("LUMETRA_HOME=" + Home().path().string() +
                                                     " QT_QPA_PLATFORM=offscreen '" LUMETRA_PROGRAM "' --script " + script,
                                                 run.output);
        return run;
    }
    std::vector<std::string> Lines(const std::string& name) const {
        std::ifstream in(Home() / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

}  // namespace

// Seven samples in a five-point document: the first five are its points, handed to the dialog and back
// unchanged when it is accepted without measuring; the last two are no point and stay as they are.
TEST_F(MultiPointScript, AcceptingThePreloadedPointsLeavesEveryEntryAsItWas) {
    const std::string path = SevenSamplesOfFivePoints();
    const ScriptRun run = Script("OpenFile \"" + path + "\" => -1\nSelectSampleList \"TREE_ALLSAMPLE\" => -1\n" +
                           "csv \"" + (Home() / "before.csv").string() + "\"\nMeasure => -1\n" + "csv \"" +
                           (Home() / "after.csv").string() + "\"\nGetListCount $samples => -1\n");

    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("$samples = 7\n"), std::string::npos) << run.output;
    const std::vector<std::string> before = Lines("before.csv");
    const std::vector<std::string> after = Lines("after.csv");
    // A header and the seven entries, each of its own values.
    ASSERT_EQ(before.size(), 8u);
    EXPECT_NE(before[1], before[7]);
    EXPECT_EQ(after, before);
}

// With all targets on show the dialog opens without points taken from a list; nobody measures in a batch
// run, so its OK stays disabled and the call fails saying so (it used to answer done without a dialog).
TEST_F(MultiPointScript, MeasuringTargetsOpensTheDialogWhichABatchRunCannotAccept) {
    const std::string path = SevenSamplesOfFivePoints();
    const ScriptRun run = Script("OpenFile \"" + path + "\" => -1\nSelectTargetList => -1\nMeasure\n");

    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("Measure had dialog 6001 cancelled: its OK button stays disabled"), std::string::npos)
        << run.output;
}

}  // namespace multi_point_script_test_file
