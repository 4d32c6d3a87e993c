/*
 * Opens a read transaction on a database of 100 parameters, commits new values for five of them,
 * and then compares all 100 through both views. The navigation must show the commit, the earlier
 * read must not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "CDbParNumScalar.h"
#include "DatabaseFixture.h"

namespace {

// A database larger than one block of the committed state: a commit replaces some entries, readers of
// the earlier state keep seeing it whole.
TEST(DatabaseState, CommitsReplaceEntriesAcrossBlocksAndEarlierReadersKeepTheirState) {
    constexpr int kCount = 100;
    std::string json = R"({"name": "TestLarge", "parameters": [)";
    for (int i = 0; i < kCount; ++i) {
        json += (i == 0 ? "" : ",") + std::string(R"({"path": "Large:P)") + std::to_string(i) +
                R"(", "type": "int32", "initial": )" + std::to_string(i) + "}";
    }
    json += "]}";
    CSmartPtr<IBTDatabaseGroupNavigation> navigation = CreateTestDatabase(json.c_str());
    ASSERT_NE(navigation, nullptr);
    auto path = [](int i) { return CBtString(("Large:P" + std::to_string(i)).c_str()); };

    CDbTaRead before;
    // The read has to be opened before the commit, since it keeps the state that is current at
    // this point.
    ASSERT_EQ(before.Create(navigation->GetDatabase()->ReadControl()), S_OK);
    // The first and last entries, plus a run across index 32, so that changed and unchanged
    // neighbours meet.
    const int written[] = {0, 31, 32, 33, 99};
    {
        CDbTaWrite write(navigation->GetDatabase()->WriteControl());
        for (int i : written) CDbParNumScalar<long>(write, path(i), 0).SetVal(1000 + i);
        ASSERT_EQ(write.FinishSync(), S_OK);
    }
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        const bool changed = std::find(std::begin(written), std::end(written), i) != std::end(written);
        // P31, for example, is now 1031 here but still 31 through the earlier read, while P30 is
        // 30 in both.
        EXPECT_EQ(CDbParNumScalar<long>(navigation, path(i), 0).Val(), changed ? 1000 + i : i);
        EXPECT_EQ(CDbParNumScalar<long>(before, path(i), 0).Val(), i);
    }
}

}  // namespace
