#include <gtest/gtest.h>

#include "Bank.h"
#include "CSerializeData.h"
#include "ModelTestSupport.h"

namespace {

constexpr int kMarkedCode = 11001;

// Settings whose stored sets are those of a file written with count banks: set i holds kMarkedCode with
// upper limit 10 + i and weights starting with i.
void loadStoredSets(CSerializeData& settings, int count) {
    CSerializeData writer;
    writer.EnsureToleranceSets(count);
    for (int i = 0; i < count; ++i) {
        writer.SetDefaultTolerance(i, kMarkedCode, {10.0f + static_cast<float>(i), 0.0f, 0.0f, 0.0f, true});
        writer.SetToleranceWeights(i, {static_cast<float>(i)});
    }
    const model_test::Bytes block = model_test::stored([&](CArchive& ar) { writer.Serialize(ar, nullptr); });
    model_test::load(block, [&](CArchive& ar) { settings.Serialize(ar, nullptr); });
}

// For every set: the upper limit of kMarkedCode (-1 without it) and the first weight.
std::vector<std::pair<float, float>> markers(const CSerializeData& settings) {
    std::vector<std::pair<float, float>> result;
    for (int i = 0; i < settings.GetToleranceSetCount(); ++i) {
        ToleranceEntry entry;
        std::vector<float> weights;
        settings.GetDefaultTolerance(i, kMarkedCode, entry);
        settings.GetToleranceWeights(i, weights);
        result.emplace_back(entry.upper, weights.front());
    }
    return result;
}

std::vector<ItemMap> items(std::initializer_list<int> ids) {
    std::vector<ItemMap> list;
    for (int id : ids) list.push_back({id, "", 2, 0});
    return list;
}

}  // namespace

TEST(ToleranceStoreResize, SetsFollowTheBankCount) {
    using Markers = std::vector<std::pair<float, float>>;
    struct Case { int stored; int banks; Markers sets; };
    const Case cases[] = {
        {2, 3, {{10, 0}, {10, 0}, {10, 0}}},  // fewer stored sets than banks: all copies of the first
        {5, 3, {{10, 0}, {11, 1}, {12, 2}}},  // more: the first ones
        {3, 3, {{10, 0}, {11, 1}, {12, 2}}},
        {5, 5, {{10, 0}, {11, 1}, {12, 2}, {13, 3}, {14, 4}}},
        {2, 1, {{10, 0}}},
        {2, 0, {}},
        {2, -4, {}},
        {1, 1000000, Markers(6, {10, 0})},  // a bank value from a damaged file makes at most six
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " stored, " << c.banks << " banks");
        CSerializeData settings;
        loadStoredSets(settings, c.stored);
        settings.ResizeToleranceSets(c.banks);
        EXPECT_EQ(markers(settings), c.sets);
        std::vector<float> weights;
        EXPECT_FALSE(settings.GetStoredWeights(weights));  // taken over, then forgotten
    }
}

TEST(ToleranceStoreResize, NothingStoredLeavesTheSetsAlone) {
    CSerializeData settings;
    settings.EnsureToleranceSets(2);
    settings.SetDefaultTolerance(1, kMarkedCode, {42.0f, 0.0f, 0.0f, 0.0f, true});
    settings.ResizeToleranceSets(5);
    EXPECT_EQ(markers(settings), (std::vector<std::pair<float, float>>{{-1, 1}, {42, 1}}));
}

TEST(ToleranceStoreResize, StoredSetsOfTheSixBankFormat) {
    CSerializeData settings;
    loadStoredSets(settings, 6);
    ToleranceMap set;
    ASSERT_TRUE(settings.GetStoredToleranceSet(3, set));
    EXPECT_FLOAT_EQ(set.at(kMarkedCode).upper, 13.0f);
    EXPECT_FALSE(settings.GetStoredToleranceSet(6, set));
    std::vector<float> weights;
    ASSERT_TRUE(settings.GetStoredWeights(weights));
    EXPECT_FLOAT_EQ(weights.front(), 0.0f);

    CSerializeData five;
    loadStoredSets(five, 5);
    EXPECT_FALSE(five.GetStoredToleranceSet(0, set));
}

TEST(ToleranceStoreResize, BankNotificationMakesAlignedSets) {
    CSerializeData settings;
    settings.SetItemList(items({-11101, 11101, 42501, -11651, 1000}));
    Bank bank;
    bank.Attach(&settings);
    bank.SetMeasurementType(5);  // the measurement type alone makes nothing
    EXPECT_EQ(settings.GetToleranceSetCount(), 0);

    bank.SetBank(3);
    ASSERT_EQ(settings.GetToleranceSetCount(), 3);
    for (int set = 0; set < 3; ++set) {
        SCOPED_TRACE(set);
        ToleranceEntry entry;
        EXPECT_TRUE(settings.GetDefaultTolerance(set, -11101, entry));
        EXPECT_TRUE(settings.GetDefaultTolerance(set, 42501, entry));
        EXPECT_FALSE(settings.GetDefaultTolerance(set, 11101, entry));   // shown, not judged
        EXPECT_FALSE(settings.GetDefaultTolerance(set, -11651, entry));  // a difference never judged
        std::vector<float> weights;
        EXPECT_TRUE(settings.GetToleranceWeights(set, weights));
        EXPECT_EQ(weights, std::vector<float>(8, 1.0f));
    }
    settings.EnsureToleranceSets(5);  // sets exist: nothing changes
    EXPECT_EQ(settings.GetToleranceSetCount(), 3);
    bank.Detach(&settings);
}

TEST(ToleranceStoreResize, BankNotificationTakesOverStoredSets) {
    CSerializeData settings;
    loadStoredSets(settings, 2);
    Bank bank;
    bank.Attach(&settings);
    bank.SetBank(2);
    // The sets' limits stay as the file holds them, X's too, although X gets no default tolerance.
    EXPECT_EQ(markers(settings), (std::vector<std::pair<float, float>>{{10, 0}, {11, 1}}));
    bank.Detach(&settings);
}

TEST(ToleranceStoreResize, SyncWithTheItemList) {
    CSerializeData settings;
    settings.EnsureToleranceSets(2);
    settings.SetDefaultTolerance(0, 555, {1.0f, 0.0f, 0.0f, 0.0f, true});
    settings.SetDefaultTolerance(0, 11101, {1.0f, 0.0f, 0.0f, 0.0f, true});
    settings.SetDefaultTolerance(1, 11101, {1.0f, 0.0f, 0.0f, 0.0f, true});
    settings.SetDefaultTolerance(0, -11101, {3.0f, -3.0f, 0.0f, 0.0f, true});

    std::vector<int> added;
    settings.SyncDefaultTolerances(
        items({-11101, 11101, 42501, 42120, -11651, -21662, -31653, -41651, -10000, 12110, 42501}), added);
    // Judged: user formulas, 42120 and differences below -10000 other than -x1651..-x1653, -x1661,
    // -x1662 of slots 1 to 3.
    EXPECT_EQ(added, (std::vector<int>{-11101, 42501, 42120, -41651}));  // -11101 for set 1 only

    // Entries of items not judged by default, or no longer listed, stay as the person set them.
    ToleranceEntry entry;
    ASSERT_TRUE(settings.GetDefaultTolerance(0, 555, entry));
    EXPECT_TRUE(entry.enabled);
    for (int set = 0; set < 2; ++set) {
        SCOPED_TRACE(set);
        ASSERT_TRUE(settings.GetDefaultTolerance(set, 11101, entry));
        EXPECT_TRUE(entry.enabled);
    }

    ASSERT_TRUE(settings.GetDefaultTolerance(0, -11101, entry));
    EXPECT_FLOAT_EQ(entry.upper, 3.0f);  // an existing entry stays as it is
    ASSERT_TRUE(settings.GetDefaultTolerance(1, -11101, entry));
    EXPECT_FLOAT_EQ(entry.upper, 0.8f);
}
