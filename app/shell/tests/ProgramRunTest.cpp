// The program as a batch job meets it, run as a process of its own: its exit status and what it says on
// its error stream when a start fails, when a script cannot be read, and when a call goes wrong.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "CLumetraApp.h"
#include "ProgramOutput.h"
#include "TempHome.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;   // both streams
};

class ProgramRunTest : public ::testing::Test {
protected:
    // The program on this test's data folder, with the arguments and further environment settings.
    Outcome Lumetra(const std::string& arguments, const std::string& environment = "") const {
        Outcome outcome;
        outcome.status = testing_support::RunProgram(environment + " LUMETRA_HOME=" + home.path().string() +
                                                         " QT_QPA_PLATFORM=offscreen " LUMETRA_PROGRAM " " + arguments,
                                                     outcome.output);
        return outcome;
    }
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = (home / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // A profile value the program reads at its start, written as a previous run would have.
    void Profile(const char* name, int value) const {
        CLumetraApp writer;
        writer.SetRegistryKey("Lumetra");
        writer.WriteProfileInt(CLumetraApp::kSection, name, value);
    }
    static bool Has(const Outcome& outcome, const std::string& text) {
        return outcome.output.find(text) != std::string::npos;
    }

    testing_support::TempHome home{"lumetra-program"};
};

}  // namespace

TEST_F(ProgramRunTest, AStartThatFailsOnItsDocumentEndsWithOneAndLeavesNothingBehind) {
    const std::string empty = Write("empty.lmd", "");
    const Outcome run = Lumetra("--plain " + empty);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(Has(run, "message: The document " + empty + " could not be opened.")) << run.output;
    EXPECT_FALSE(Has(run, "LeakSanitizer")) << run.output;
}

TEST_F(ProgramRunTest, AScriptThatCannotBeReadEndsWithOneAndSaysWhy) {
    struct Case {
        const char* what;
        std::string script;
        const char* says;
    };
    const Case cases[] = {
        {"a folder", home.path().string(), "is a folder, not a script"},
        {"a missing file", (home / "missing.txt").string(), "cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome run = Lumetra("--script " + c.script);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_TRUE(Has(run, c.says)) << run.output;
    }
}

// The program's own reports of a failure fail the call that caused them, whatever the call returned, and
// end the script there.
TEST_F(ProgramRunTest, ACallDuringWhichTheProgramReportedAFailureEndsTheScriptWithOne) {
    const std::string missing = (home / "missing.lmd").string();
    struct Case {
        const char* what;
        std::string script;
        std::string says;
    };
    const Case cases[] = {
        {"a failed open", "OpenFile \"" + missing + "\"\nGetListCount $n\n",
         "line 1: OpenFile showed the message \"The document " + missing + " could not be opened.\""},
        {"a failed save", "OpenFile \"\" => -1\nSaveFileAs \"" + (home / "no" / "such" / "run.lmd").string() +
                              "\"\nGetListCount $n\n",
         "line 2: SaveFileAs showed the message \"Error: the document could not be saved as " +
             (home / "no" / "such" / "run.lmd").string() + ". Its folder does not exist.\""},
        {"a measurement whose dialog cannot be accepted", "OpenFile \"\" => -1\nConnectInstrument empty\nMeasure\n"
                                                          "GetListCount $n\n",
         "line 3: Measure had dialog 6101 cancelled: its OK button stays disabled"},
    };
    // Contrast documents measure through the attribute dialog, whose OK waits for a measurement of its own.
    Profile("DocumentType", 4);
    Profile("ConnectFlag", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome run = Lumetra("--script " + Write("script.txt", c.script));
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_TRUE(Has(run, c.says)) << run.output;
        EXPECT_FALSE(Has(run, "GetListCount")) << "the script ends at the failed call";
    }
}

// A new account has no documents folder yet: the first save of a new document makes it.
TEST_F(ProgramRunTest, TheFirstSaveOnANewAccountMakesTheDocumentsFolder) {
    const std::filesystem::path user = home / "user";
    std::filesystem::create_directory(user);
    const Outcome run = Lumetra("--script " + Write("script.txt", "OpenFile \"\" => -1\nSaveFile => -1\n"),
                                "env -u XDG_DOCUMENTS_DIR XDG_CONFIG_HOME=" + (user / ".config").string() + " HOME=" + user.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(user / "Documents" / "Lumetra1.lmd")) << run.output;
}

// File New names a document in the template folder without a file behind it: closing it changed asks for a
// name, which the batch operator takes as offered (in the documents folder), instead of writing beside the
// templates.
TEST_F(ProgramRunTest, ClosingAChangedNewDocumentInAScriptSavesItWhereANameIsAsked) {
    const std::filesystem::path user = home / "user";
    std::filesystem::create_directory(user);
    const std::filesystem::path templates = std::filesystem::path(LUMETRA_PROGRAM).parent_path() / "Template";
    const Outcome run = Lumetra("--script " + Write("script.txt", "OpenFile \"\" => -1\nConnectInstrument empty\n"
                                                                  "Measure => -1\nCloseFile => -1\n"),
                                "env -u XDG_DOCUMENTS_DIR XDG_CONFIG_HOME=" + (user / ".config").string() + " HOME=" + user.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(user / "Documents" / "Lumetra1.lmd")) << run.output;
    EXPECT_FALSE(std::filesystem::exists(templates / "Lumetra1"));
    EXPECT_FALSE(std::filesystem::exists(templates.string() + "\\Lumetra1"));
}

// A file of the earlier product line opens as the document the converter writes beside it, which the
// document then is: a measurement saved on closing goes into that document, and the earlier file stays as
// it was, byte for byte. A document of the converted name beside it before is kept too: the converter
// writes "~run.lmd" then, and that is the one saved.
TEST_F(ProgramRunTest, ClosingAChangedDocumentOfAnEarlierFileSavesItsConvertedDocumentNotTheEarlierFile) {
    std::ifstream corpus(LUMETRA_EARLIER_TEXT_FILE, std::ios::binary);
    const std::string earlier((std::istreambuf_iterator<char>(corpus)), {});
    ASSERT_EQ(earlier.size(), 4130u);
    const std::string kept = "a document of the person's";
    struct Case {
        const char* what;
        bool documentBeside;
        const char* saved;
    };
    const Case cases[] = {
        {"nothing beside it", false, "run.lmd"},
        {"a document of its converted name beside it", true, "~run.lmd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path folder = home / (c.documentBeside ? "beside" : "alone");
        std::filesystem::create_directory(folder);
        const std::string run = (folder / "run.lmt").string();
        std::ofstream(run, std::ios::binary) << earlier;
        if (c.documentBeside) std::ofstream(folder / "run.lmd", std::ios::binary) << kept;

        const Outcome measured = Lumetra("--script " + Write("measure.txt", "ConnectInstrument 0 => -1\nOpenFile \"" + run +
                                                                                "\" => -1\nSelectSampleList \"TREE_ALLSAMPLE\" => -1\n"
                                                                                "Measure => -1\nCloseFile => -1\n"));
        EXPECT_EQ(measured.status, 0) << measured.output;
        std::ifstream written(run, std::ios::binary);
        const std::string after((std::istreambuf_iterator<char>(written)), {});
        EXPECT_TRUE(after == earlier) << "the earlier file was written: " << after.size() << " bytes";
        if (c.documentBeside) {
            std::ifstream beside(folder / "run.lmd", std::ios::binary);
            EXPECT_EQ(std::string((std::istreambuf_iterator<char>(beside)), {}), kept);
        }

        // The earlier file's two records (make_seeds.py writes its text record twice) and the measurement.
        const Outcome read = Lumetra("--script " + Write("read.txt", "OpenFile \"" + (folder / c.saved).string() +
                                                                         "\" => -1\nSelectSampleList \"TREE_ALLSAMPLE\" => -1\n"
                                                                         "GetListCount $n => -1\n"));
        EXPECT_EQ(read.status, 0) << read.output;
        EXPECT_TRUE(Has(read, "$n = 3")) << read.output;
    }
}
