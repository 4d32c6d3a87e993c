// The start of the application for automation: the settings it reads and writes, the data capacity, the
// product version from the program's version block, and one running program per data folder.

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "ProgramOutput.h"
#include "TempHome.h"
#include "AutomatedAppTestSupport.h"
#include "NameCommentEditor.h"
#include "VersionValue.h"
#include "win32/Module.h"
#include "win32/VersionInfo.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace startup_test_file {

namespace {

using namespace shell_test;

class ViewSidewaysStart : public AutomatedAppTest {
protected:
    void PrepareProfile() override {
        AutomatedAppTest::PrepareProfile();
        app->WriteProfileInt(CLumetraApp::kSection, "ViewSideways", sideways);
    }
    int sideways = 0;
};

class SidewaysSeven : public ViewSidewaysStart {
protected:
    void SetUp() override {
        sideways = 7;
        ViewSidewaysStart::SetUp();
    }
};

class SidewaysOne : public ViewSidewaysStart {
protected:
    void SetUp() override {
        sideways = 1;
        ViewSidewaysStart::SetUp();
    }
};

// A first start: no "ConnectFlag" at all.
class FirstStart : public AutomatedAppTest {
protected:
    void PrepareProfile() override {}
};

// A version block for the program file (here the test program) while the application starts.
class VersionStart : public AutomatedAppTest {
protected:
    void PrepareProfile() override {
        AutomatedAppTest::PrepareProfile();
        m_registration.emplace(GetModuleHandle(nullptr), VersionBlock{kEnglish, 1, strings(), 1});
    }
    void TearDown() override {
        AutomatedAppTest::TearDown();
        m_registration.reset();
    }
    virtual const VersionStringEntry* strings() const { return kProduct; }

    static constexpr VersionTranslation kEnglish[] = {{0x0409, 1252}};
    static constexpr VersionStringEntry kProduct[] = {{0x0409, 1252, "ProductVersion", "1.50.0004"}};
    static constexpr VersionStringEntry kFileOnly[] = {{0x0409, 1252, "FileVersion", "1.0"}};

private:
    std::optional<VersionInfoRegistration> m_registration;
};

class VersionWithoutProduct : public VersionStart {
protected:
    const VersionStringEntry* strings() const override { return kFileOnly; }
};


}  // namespace

TEST_F(SidewaysSeven, AnyValueButOneIsNormalViewWithTheFullCapacity) {
    EXPECT_FALSE(app->m_bSideways);
    EXPECT_EQ(app->GetProfileInt(CLumetraApp::kSection, "ViewSideways", -1), 0u) << "normalised and written back";
    EXPECT_EQ(app->m_nMaxNumberOfData, 5000);
}

TEST_F(SidewaysOne, SidewaysViewHoldsFourThousandEntriesAList) {
    EXPECT_TRUE(app->m_bSideways);
    EXPECT_EQ(app->m_nMaxNumberOfData, 4000);
}

TEST_F(AutomatedAppTest, AnAutomatedStartShowsNoWindowAndRunsWithoutInstrumentWhenTold) {
    ASSERT_NE(app->GetMainFrame(), nullptr);
    EXPECT_FALSE(app->GetMainFrame()->IsWindowVisible());
    EXPECT_TRUE(app->IsAutomated());
    EXPECT_TRUE(app->m_bDemoMode) << "ConnectFlag 0";
    EXPECT_FALSE(app->m_bConnected);
    EXPECT_EQ(ActiveDocument(), nullptr);
    EXPECT_EQ(app->m_strProductVersion, "") << "the test program has no version block";
}

TEST_F(FirstStart, WithoutAConnectFlagTheInstrumentIsWantedButNotConnectedAutomatically) {
    EXPECT_FALSE(app->m_bDemoMode);
    EXPECT_EQ(app->GetProfileInt(CLumetraApp::kSection, "ConnectFlag", -1), 1u);
    EXPECT_EQ(app->GetProfileInt(CLumetraApp::kSection, "AutoConnect", -1), 0u);
    EXPECT_FALSE(app->m_bConnected);
}

TEST_F(AutomatedAppTest, ASecondProgramOnTheSameDataFolderEndsWithTheRunningMessage) {
    std::string output;
    const std::string command = std::string("LUMETRA_HOME=") + Home().path().string() + " QT_QPA_PLATFORM=offscreen " +
                                LUMETRA_PROGRAM + " --script /dev/null";
    EXPECT_EQ(testing_support::RunProgram(command, output), 1);
    CString running;
    running.LoadString(11070);
    ASSERT_FALSE(running.IsEmpty());
    EXPECT_NE(output.find(running.str()), std::string::npos) << output;
}

// The data folder itself is the program's: another path to it, another runtime folder of the session or
// none at all still finds the running program.
TEST_F(AutomatedAppTest, ASecondProgramReachingTheDataFolderAnotherWayIsRefusedToo) {
    const std::filesystem::path link = Home().path().string() + "-link";
    std::filesystem::create_directory_symlink(Home().path(), link);
    const std::string otherRuntime = Home().path().string() + "-run";
    std::filesystem::create_directory(otherRuntime);
    struct Case {
        const char* what;
        std::string environment;
    };
    const Case cases[] = {
        {"same folder, no runtime folder", "env -u XDG_RUNTIME_DIR LUMETRA_HOME=" + Home().path().string()},
        {"through a link, no runtime folder", "env -u XDG_RUNTIME_DIR LUMETRA_HOME=" + link.string()},
        {"through a link, another runtime folder", "XDG_RUNTIME_DIR=" + otherRuntime + " LUMETRA_HOME=" + link.string()},
    };
    CString running;
    running.LoadString(11070);
    ASSERT_FALSE(running.IsEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string output;
        const std::string command = c.environment + " QT_QPA_PLATFORM=offscreen " + LUMETRA_PROGRAM +
                                    " --script /dev/null";
        EXPECT_EQ(testing_support::RunProgram(command, output), 1) << output;
        EXPECT_NE(output.find(running.str()), std::string::npos) << output;
    }
    std::error_code ignored;
    std::filesystem::remove(link, ignored);
    std::filesystem::remove_all(otherRuntime, ignored);
}

// A data folder that cannot be locked because it cannot be used at all (its name is taken by a file, or
// by a path through one) is not another program running: the message names the folder and the reason.
TEST(PersonStart, ADataFolderThatCannotBeUsedIsNamedWithTheReason) {
    const testing_support::TempHome home;
    const std::filesystem::path file = home / "not-a-folder";
    std::FILE* made = std::fopen(file.c_str(), "w");
    ASSERT_NE(made, nullptr);
    std::fclose(made);
    const std::string reason = std::generic_category().message(ENOTDIR);
    const std::filesystem::path cases[] = {file, file / "below"};
    for (const std::filesystem::path& folder : cases) {
        SCOPED_TRACE(folder.string());
        std::string output;
        const std::string command = "LUMETRA_HOME=" + folder.string() + " QT_QPA_PLATFORM=offscreen " +
                                    LUMETRA_PROGRAM + " --script /dev/null";
        EXPECT_EQ(testing_support::RunProgram(command, output), 1) << output;
        EXPECT_NE(output.find(folder.string() + "/"), std::string::npos) << output;
        EXPECT_NE(output.find(reason), std::string::npos) << output;
        EXPECT_EQ(output.find("already running"), std::string::npos) << output;
    }
}

TEST(PersonStart, WithoutADisplayTheProgramSaysHowToRunHeadlessAndEnds) {
    const testing_support::TempHome home;
    // Display 899 is far from the numbers test servers are started on, and nobody serves it; the offscreen
    // platform shows nothing to anybody.
    const char* const displays[] = {"DISPLAY=:899 QT_QPA_PLATFORM=xcb", "DISPLAY=:899 QT_QPA_PLATFORM=offscreen"};
    for (const char* display : displays) {
        SCOPED_TRACE(display);
        std::string output;
        const std::string command = "LUMETRA_HOME=" + home.path().string() + " " + display + " " + LUMETRA_PROGRAM;
        EXPECT_EQ(testing_support::RunProgram(command, output), 1);
        EXPECT_NE(output.find("no display"), std::string::npos) << output;
        EXPECT_NE(output.find("lumetra --script FILE"), std::string::npos) << output;
    }
}

TEST(ProductVersion, FromTheTranslationAFallbackPairOrNothing) {
    const std::string path = moduleFilePath(GetModuleHandle(nullptr));
    const std::string exe = "C:\\Lumetra\\" + path.substr(path.find_last_of('/') + 1) + ".exe";
    const VersionTranslation japanese[] = {{0x0411, 932}};
    const VersionTranslation english[] = {{0x0409, 1252}};
    const VersionStringEntry underJapanese[] = {{0x0411, 932, "ProductVersion", "1.50.0004"}};
    // 1031 with code page 1252: the fallback lists try code page 0 and 932 first, then 1252 with 1025 on.
    const VersionStringEntry underGerman[] = {{1031, 1252, "ProductVersion", "2.00"}};
    const VersionStringEntry otherValue[] = {{0x0409, 1252, "FileVersion", "1.0"}};
    struct Case {
        const char* what;
        VersionBlock block;
        VersionValueResult result;
        const char* text;
    };
    const Case cases[] = {
        {"by the translation", {japanese, 1, underJapanese, 1}, VersionValueResult::Found, "1.50.0004"},
        {"by a fallback pair", {english, 1, underGerman, 1}, VersionValueResult::Found, "2.00"},
        {"missing", {english, 1, otherValue, 1}, VersionValueResult::Missing, ""},
        {"no translation", {english, 0, underJapanese, 1}, VersionValueResult::Unreadable, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VersionInfoRegistration registration(GetModuleHandle(nullptr), c.block);
        CString text;
        EXPECT_EQ(ReadVersionValue(exe.c_str(), "ProductVersion", text), c.result);
        EXPECT_EQ(text, c.text);
    }
    CString text;
    EXPECT_EQ(ReadVersionValue(exe.c_str(), "ProductVersion", text), VersionValueResult::Unreadable) << "no block";
}

TEST_F(VersionStart, TheProductVersionComesFromTheProgramsBlock) {
    EXPECT_EQ(app->m_strProductVersion, "1.50.0004");
}

TEST_F(VersionWithoutProduct, ABlockWithoutProductVersionGivesStringTen) {
    CString missing;
    missing.LoadString(10);
    ASSERT_FALSE(missing.IsEmpty());
    EXPECT_EQ(app->m_strProductVersion, missing);
}

// The application names new data through its name dialog: the model's editor, which a duplicate name or a
// rename goes through, is the dialog the start installed.
TEST_F(AutomatedAppTest, TheNameDialogIsTheModelsEditorWhileTheApplicationRuns) {
    CString name = "Sample1";
    CString comment = "first\r\nline";
    const std::size_t before = person.log().size();
    EXPECT_TRUE(EditNameAndComment(name, comment));
    ASSERT_EQ(person.log().size(), before + 1);
    EXPECT_EQ(person.log().back(), "dialog 1001: IDOK");
    EXPECT_EQ(name, "Sample1");
    EXPECT_EQ(comment, "first\nline") << "a comment keeps line feeds only";
}

}  // namespace startup_test_file
