// The targets' tolerances when the items chosen for the lists change: what a target holds stays, what it
// lacks comes from the default sets.

#include <vector>

#include "ListManagerTestSupport.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace list_manager_tolerances_test_file {

using namespace list_test;

namespace {

std::vector<ItemMap> Items(const std::vector<int>& codes) {
    std::vector<ItemMap> items;
    for (const int code : codes) items.push_back({code, CString(), 0, 0});
    return items;
}

ToleranceEntry Held(ItemComposite& target, int code) {
    ToleranceEntry entry{};
    target.First();
    EXPECT_TRUE(target.CurrentItem()->GetToleranceEntry(code, entry)) << code;
    return entry;
}

}  // namespace

TEST_F(ListManagerTest, AChangeOfItemsKeepsTheLimitsATargetHoldsAndAddsOnlyWhatItLacks) {
    // A lamp's target as a display lab set it: x within 0.3320 .. 0.3340 and dx within -0.0010 .. 0.0050,
    // the default sets holding x (as a template gives them) but not dx.
    settings->EnsureToleranceSets(1);
    settings->SetDefaultTolerance(0, 11302, {0.8f, 0.0f, 1.0f, 0.0f, false});
    Add(CBaseData::kTarget, "T1");
    ItemComposite& target = *manager.GetAllTargetList()->front();
    target.First();
    target.CurrentItem()->SetTolerance(11302, {0.334f, 0.332f, 1.0f, 0.0f, true});
    target.CurrentItem()->SetTolerance(-11302, {0.005f, -0.001f, 0.2f, -0.2f, true});

    // Colour Items: dx and dy added to x.
    std::vector<int> added;
    settings->SyncDefaultTolerances(Items({11302, -11302, -11303}), added);
    manager.ApplyTolerances(settings.get(), added, {}, false);

    EXPECT_EQ(added, (std::vector<int>{-11302, -11303}));
    const ToleranceEntry x = Held(target, 11302);
    EXPECT_FLOAT_EQ(x.upper, 0.334f);
    EXPECT_FLOAT_EQ(x.lower, 0.332f);
    EXPECT_TRUE(x.enabled);
    const ToleranceEntry dx = Held(target, -11302);
    EXPECT_FLOAT_EQ(dx.upper, 0.005f);
    EXPECT_FLOAT_EQ(dx.lower, -0.001f);
    EXPECT_TRUE(dx.enabled);
    // dy comes with the defaults of a chromaticity difference: +-0.01, not in use.
    const ToleranceEntry dy = Held(target, -11303);
    EXPECT_FLOAT_EQ(dy.upper, 0.01f);
    EXPECT_FLOAT_EQ(dy.lower, -0.01f);
    EXPECT_FALSE(dy.enabled);

    // Leaving x out of the items keeps its limit too, in the target and in the default set.
    added.clear();
    settings->SyncDefaultTolerances(Items({-11302, -11303}), added);
    manager.ApplyTolerances(settings.get(), added, {}, false);
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(Held(target, 11302).enabled);
    ToleranceEntry kept;
    EXPECT_TRUE(settings->GetDefaultTolerance(0, 11302, kept));
}

}  // namespace list_manager_tolerances_test_file
