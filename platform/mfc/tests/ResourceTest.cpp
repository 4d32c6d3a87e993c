#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "mfc/CString.h"
#include "mfc/ResourceHandle.h"
#include "win32/Module.h"
#include "win32/StringTable.h"

namespace {

// Loads the word library by name around one string load, as the libraries of the system do.
CString loadVocabrixWord(UINT id) {
    const HINSTANCE previous = AfxGetResourceHandle();
    const HINSTANCE vocabrix = LoadLibrary("Vocabrix.dll");
    AfxSetResourceHandle(vocabrix);
    CString text;
    text.LoadString(id);
    AfxSetResourceHandle(previous);
    if (vocabrix != nullptr) {
        FreeLibrary(vocabrix);
    }
    return text;
}

// A copy of this program, started in a folder without the resource libraries, runs this before main and
// reports what it loaded.
[[maybe_unused]] const bool kRunsWithoutResources = [] {
    if (std::getenv("LUMETRA_RESOURCE_TEST_CHILD") == nullptr) {
        return false;
    }
    const HMODULE vocabrix = LoadLibrary("Vocabrix.dll");
    std::printf("loaded=%d observer=[%s] message=[%s]\n", vocabrix != nullptr ? 1 : 0,
                loadVocabrixWord(22730).GetString(), loadVocabrixWord(30001).GetString());
    std::fflush(stdout);
    _exit(0);
}();

class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override { m_previous = AfxGetResourceHandle(); }
    void TearDown() override { AfxSetResourceHandle(m_previous); }

    HINSTANCE m_previous = nullptr;
};

CString load(UINT id) {
    CString text("stale");
    text.LoadString(id);
    return text;
}

}  // namespace

TEST_F(ResourceTest, LoadsFromTheCurrentModuleAndSwapsBack) {
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
    const HINSTANCE vocabrix = LoadLibrary("Vocabrix.dll");
    const HINSTANCE texts = LoadLibrary("ResourceTestTexts.dll");
    ASSERT_NE(vocabrix, nullptr);
    ASSERT_NE(texts, nullptr);

    AfxSetResourceHandle(vocabrix);
    EXPECT_EQ(load(22700), "A");
    EXPECT_EQ(load(22703), "D65");
    EXPECT_EQ(load(40001), "");   // only the other module has it

    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(texts);
    EXPECT_EQ(load(22700), "Test A");
    CString text;
    EXPECT_TRUE(text.LoadString(40003));
    EXPECT_EQ(text, "Line one\nLine two\tTabbed \\ backslash");
    EXPECT_TRUE(text.LoadString(40004));   // a string that is empty on purpose
    EXPECT_EQ(text, "");
    EXPECT_FALSE(text.LoadString(40999));
    AfxSetResourceHandle(previous);
    EXPECT_EQ(load(22700), "A");

    // ::LoadString names its module and cuts to the buffer.
    char buffer[4];
    EXPECT_EQ(LoadString(vocabrix, 22731, buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "10 ");
    EXPECT_EQ(LoadString(texts, 22731, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");

    // The program itself has no table; a null module stands for it.
    AfxSetResourceHandle(m_previous);
    EXPECT_EQ(load(22700), "");
    EXPECT_EQ(LoadString(nullptr, 22700, buffer, sizeof buffer), 0);

    // Unloading a library takes its table away.
    EXPECT_TRUE(FreeLibrary(texts));
    EXPECT_TRUE(FreeLibrary(vocabrix));
    EXPECT_EQ(findModuleString(vocabrix, 22700), nullptr);
}

TEST_F(ResourceTest, ALibraryFindsItsOwnModuleAndTexts) {
    const HINSTANCE texts = LoadLibrary("ResourceTestTexts.dll");
    ASSERT_NE(texts, nullptr);
    void* handle = dlopen(moduleFilePath(texts).c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    const auto ownModule = reinterpret_cast<HMODULE (*)()>(dlsym(handle, "resourceTestTextsModule"));
    const auto ownString = reinterpret_cast<const char* (*)(UINT)>(dlsym(handle, "resourceTestTextsOwnString"));
    ASSERT_NE(ownModule, nullptr);
    ASSERT_NE(ownString, nullptr);

    EXPECT_EQ(ownModule(), texts);
    EXPECT_NE(ownModule(), AfxGetResourceHandle());   // whatever module is current
    EXPECT_STREQ(ownString(40001), "Sample %1 of %2");
    dlclose(handle);
    FreeLibrary(texts);
}

TEST_F(ResourceTest, EachThreadHasItsOwnResourceModule) {
    const HINSTANCE vocabrix = LoadLibrary("Vocabrix.dll");
    const HINSTANCE texts = LoadLibrary("ResourceTestTexts.dll");
    ASSERT_NE(texts, nullptr);
    AfxSetResourceHandle(vocabrix);

    CString workerFirst;
    CString workerAfter;
    std::thread worker([&] {
        workerFirst = load(22700);   // starts with the module the main thread made current
        AfxSetResourceHandle(texts);
        workerAfter = load(22700);
    });
    worker.join();
    EXPECT_EQ(workerFirst, "A");
    EXPECT_EQ(workerAfter, "Test A");
    EXPECT_EQ(load(22700), "A");   // the worker's choice stayed with the worker
    AfxSetResourceHandle(m_previous);
    FreeLibrary(texts);
    FreeLibrary(vocabrix);
}

TEST_F(ResourceTest, InsertsTextsForPercentOneAndTwo) {
    const HINSTANCE texts = LoadLibrary("ResourceTestTexts.dll");
    ASSERT_NE(texts, nullptr);
    AfxSetResourceHandle(texts);

    CString text("stale");
    AfxFormatString2(text, 40001, "3", "12");
    EXPECT_EQ(text, "Sample 3 of 12");
    AfxFormatString1(text, 40001, "3");
    EXPECT_EQ(text, "Sample 3 of ?");   // no text for %2
    AfxFormatString2(text, 40002, "one", "two");
    EXPECT_EQ(text, "Only one, not ?");
    AfxFormatString1(text, 40999, "x");
    EXPECT_EQ(text, "");   // no such string

    const LPCTSTR inserts[] = {"a", nullptr, "c"};
    AfxFormatStrings(text, "%3%2%1 100% %0 %", inserts, 3);
    EXPECT_EQ(text, "ca 100% %0 %");

    AfxSetResourceHandle(m_previous);
    FreeLibrary(texts);
}

TEST_F(ResourceTest, WordsComeOutEmptyWhenVocabrixIsMissing) {
    EXPECT_EQ(loadVocabrixWord(22730), "2 Degree");

    // A copy of this program in a folder of its own finds no Vocabrix beside it.
    const testing_support::TempFolder temp("resource-test");
    const std::string folder = temp.path().string();
    const std::string copy = folder + "/platform_mfc_tests";
    std::filesystem::copy_file(moduleFilePath(nullptr), copy);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_all);

    int output[2];
    ASSERT_EQ(pipe(output), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        // The platform libraries come from the build folder; the resource libraries are looked for
        // beside the copy only.
        setenv("LD_LIBRARY_PATH", programFolder().c_str(), 1);
        setenv("LUMETRA_RESOURCE_TEST_CHILD", "1", 1);
        execl(copy.c_str(), copy.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    std::string report;
    char chunk[256];
    for (ssize_t got; (got = read(output[0], chunk, sizeof chunk)) > 0;) {
        report.append(chunk, static_cast<std::size_t>(got));
    }
    close(output[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(report, "loaded=0 observer=[] message=[]\n");
}
