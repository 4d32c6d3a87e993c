#include "CXpAnalyzerLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Built beside the test program by its build: a complete library and one lacking only the channel
// configuration.
constexpr const char* kComplete = "xpanalyzer_testcomplete.dll";
constexpr const char* kWithoutChannelConfig = "xpanalyzer_testpartial.dll";
constexpr const char* kAbsent = "xpanalyzer_testabsent.dll";

TEST(CXpAnalyzerLibrary, LoadsWhenEveryEntryPointIsThereAndNotOtherwise) {
    struct Case {
        const char* library;
        bool loaded;
    };
    const std::vector<Case> cases = {
        {kComplete, true},
        {kWithoutChannelConfig, false},
        {kAbsent, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        CXpAnalyzerLibrary library;
        EXPECT_EQ(library.Load(c.library), c.loaded);
        EXPECT_EQ(library.IsLoaded(), c.loaded);

        std::int32_t available = 7;
        library.GetAvDecoderAvailable(&available);
        EXPECT_EQ(available, c.loaded ? 1 : 0);

        const TsLibTree* tree = reinterpret_cast<const TsLibTree*>(1);
        EXPECT_EQ(library.GetTsTree(0, &tree), c.loaded);
        if (c.loaded) {
            ASSERT_NE(tree, nullptr);
            ASSERT_EQ(tree->serviceCount, 1u);
            EXPECT_EQ(tree->services[0].pmtPid, 0x20);
            library.FreeTsTree(tree);
        } else {
            EXPECT_EQ(tree, nullptr);
        }
    }
}

TEST(CXpAnalyzerLibrary, ClearsTheValidWordsOfTheStateWhenAbsent) {
    CXpAnalyzerLibrary library;
    ASSERT_FALSE(library.Load(kWithoutChannelConfig));
    std::int32_t state[20];
    for (std::int32_t& word : state) word = 5;
    library.UpdateAvDecoderState(state);
    EXPECT_EQ(state[0], 0);
    EXPECT_EQ(state[8], 0);
    EXPECT_EQ(state[1], 5);
    std::int32_t progress[4] = {9, 9, 9, 9};
    library.UpdateAvDecoderUpdateState(progress);
    EXPECT_EQ(progress[3], 9);
    library.SetAvDecoderTimingMode(2);  // nothing to call; must not crash
    library.StartAvDecoder(nullptr);
}

TEST(CXpAnalyzerLibrary, PassesRecordsAndTimingModeThrough) {
    CXpAnalyzerLibrary library;
    ASSERT_TRUE(library.Load(kComplete));
    HMODULE module = LoadLibrary(kComplete);
    ASSERT_NE(module, nullptr);
    auto timingMode = GetProcAddress(module, "xpTestTimingMode");
    auto startRecord = reinterpret_cast<const std::uint8_t* (*)()>(reinterpret_cast<void*>(GetProcAddress(module, "xpTestStartRecord")));
    ASSERT_NE(timingMode, nullptr);
    ASSERT_NE(startRecord, nullptr);

    library.SetAvDecoderTimingMode(3);
    EXPECT_EQ(timingMode(), 3);

    const XpDecoderStartRecord record{0x101, 0x102, 0x20, 0, 2, 4, 188, 0, 1};
    library.StartAvDecoder(&record);
    EXPECT_EQ(std::memcmp(startRecord(), &record, sizeof record), 0);

    std::int32_t progress[4] = {};
    library.UpdateAvDecoderUpdateState(progress);
    EXPECT_EQ(progress[2], 3);

    library.Unload();
    EXPECT_FALSE(library.IsLoaded());
    std::int32_t available = 7;
    library.GetAvDecoderAvailable(&available);
    EXPECT_EQ(available, 0);
    FreeLibrary(module);
}

}  // namespace
