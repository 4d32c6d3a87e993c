// The colour-difference object: which targets take the master calls, the tolerances of a target in their
// order, the dE00 call of samples, its record of version 1.1 and the view's master-swap command.

#include <gtest/gtest.h>

#include <algorithm>

#include "ArchiveBytes.h"
#include "CDrawOleCrmDiffObj.h"
#include "DataPushTestSupport.h"

namespace {

using archive_bytes::Bytes;
using archive_bytes::hex;
using layout_test::CheckProbe;
using layout_test::CLSID_PointRecorder;
using layout_test::CPushRecorder;
using layout_test::DataPushTest;
using layout_test::Measurement;
using layout_test::Names;
using layout_test::PushedCall;
using layout_test::RoundTrip;
using layout_test::Stored;
using EntryList = CListManager::EntryList;

// Tolerance codes of value set 0.
constexpr int kBoxL = -11101, kBoxA = -11102, kBoxB = -11103, kDeltaE = -16000, kDeltaE00 = -16003;

// The calls of a push without the bracket and caption every push has.
Names Middle(const Names& all) {
    Names middle;
    for (const std::string& name : all) {
        if (name != "clearAll" && name != "setItemNames" && name != "Invalidate" && name != "enablePassFail") {
            middle.push_back(name);
        }
    }
    return middle;
}

TEST_F(DataPushTest, DifferencePushSendsTargetsThroughMasterCallsByLinkAndSwap) {
    struct Case {
        const char* what;
        bool swap;
        bool targetList;
        std::vector<Measurement> targets;
        std::vector<Measurement> samples;
        Names expected;
    };
    const Measurement chosen{.selected = true, .lab = {50, 1, 2}, .enabledTolerances = {kDeltaE}};
    const Measurement unlinked{.unlinked = true, .lab = {60, 3, 4}, .enabledTolerances = {kDeltaE}};
    const Measurement sample{.selected = true, .lab = {55, 2, 3}};
    const Measurement idle{.lab = {55, 2, 3}, .enabledTolerances = {kDeltaE00}};
    const std::vector<Case> cases = {
        {"swap clear: the unlinked target is the master", false, true, {chosen, unlinked}, {sample},
         {"setTarget", "setWarningLevel", "setDeltaE", "setMstTarget", "setWarningLevel", "setMstDeltaE", "addData"}},
        {"swap set: the chosen target is the master", true, true, {chosen, unlinked}, {sample},
         {"setMstTarget", "setWarningLevel", "setMstDeltaE", "setTarget", "setWarningLevel", "setDeltaE", "addData"}},
        {"a single target never", true, true, {chosen}, {sample}, {"setTarget", "setWarningLevel", "setDeltaE", "addData"}},
        {"box enabled on all three axes", false, true,
         {{.selected = true, .lab = {50, 1, 2}, .enabledTolerances = {kBoxL, kBoxA, kBoxB}}}, {},
         {"setTarget", "setWarningLevel", "setBoxTolerance", "setBoxTolerance", "setBoxTolerance"}},
        {"an inactive sample sends no dE00", false, true, {}, {idle}, {"addData"}},
        {"no target list: the samples are not shown", false, false, {}, {sample}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* object = AddPushObject<CDrawOleCrmDiffObj>(CLSID_PointRecorder);
        object->SetMasterSwap(c.swap);
        EntryList targets = entries->List(c.targets);
        EntryList samples = entries->List(c.samples);
        object->SetData(c.targetList ? &targets : nullptr, &samples, {}, 0);
        EXPECT_EQ(Middle(PushedNames()), c.expected);
        EXPECT_EQ(PushedNames().front(), "clearAll");
        EXPECT_EQ(PushedNames().back(), "Invalidate");
    }
}

TEST_F(DataPushTest, DifferenceToleranceValuesGoOutInTheirOrder) {
    auto* object = AddPushObject<CDrawOleCrmDiffObj>(CLSID_PointRecorder);
    EntryList targets{entries->Add({{.selected = true, .lab = {50, 1, 2}, .enabledTolerances = {kBoxA}}})};
    // e0 .. e14 = 0 .. 14
    std::vector<float> ellipse(15);
    for (int i = 0; i < 15; ++i) ellipse[i] = static_cast<float>(i);
    entries->LastRecord().SetFreeEllipse(ellipse);
    entries->LastRecord().SetFreeEllipseFlag(true);
    EntryList samples;
    object->SetData(&targets, &samples, {}, 0);
    // Only the second axis has a limit (upper 1.5, lower -0.5); the others are not set.
    const float none = FLT_MAX;
    EXPECT_EQ(Calls("setBoxTolerance").at(0)->values,
              (std::vector<double>{none, none, 1.5, -0.5, none, none}));
    const PushedCall& free = *Calls("setFreeEllipse").at(0);
    EXPECT_EQ(free.arrays, (std::vector<std::vector<float>>{{3, 6, 9}, {4, 7, 10}, {5, 8, 11}, {0, 1, 2}, {12, 13, 14}}));
    EXPECT_EQ(free.types, std::vector<VARTYPE>(5, VT_BYREF | VT_R4));
}

TEST_F(DataPushTest, FreeEllipseWithTooFewValuesIsNotSent) {
    auto* object = AddPushObject<CDrawOleCrmDiffObj>(CLSID_PointRecorder);
    EntryList targets{entries->Add({{.selected = true, .lab = {50, 1, 2}}})};
    entries->LastRecord().SetFreeEllipse(std::vector<float>(14, 1.0f));
    entries->LastRecord().SetFreeEllipseFlag(true);
    EntryList samples;
    object->SetData(&targets, &samples, {}, 0);
    EXPECT_EQ(Middle(PushedNames()), (Names{"setTarget", "setWarningLevel"}));
}

TEST_F(DataPushTest, ActiveSampleSendsDeltaE00LimitWeightsAndItsComponents) {
    auto* object = AddPushObject<CDrawOleCrmDiffObj>(CLSID_PointRecorder);
    EntryList samples{entries->Add({{.selected = true, .lab = {55, 2, 3}, .enabledTolerances = {kDeltaE00}}})};
    EntryList targets;
    object->SetData(&targets, &samples, {}, 0);
    // Limit 1.5; weights 1 each for a record without weights.
    EXPECT_EQ(Calls("setDeltaE00").at(0)->values, (std::vector<double>{1.5, 1, 1, 1, 55, 2, 3}));
}

TEST_F(DataPushTest, DifferenceRecordEndsWithValueSetsAndMasterSwap) {
    auto* object = AddPushObject<CDrawOleCrmDiffObj>(CLSID_PointRecorder);
    object->SetMasterSwap(TRUE);
    const Bytes bytes = Stored(*object, doc);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), hex("0100 0100"));   // version 1.1
    const Bytes tail = hex("00"           // all sets
                           "00000000"     // value set 0
                           "01"           // second set
                           "00"           // third set
                           "01");         // master swap
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(Bytes(bytes.end() - static_cast<long>(tail.size()), bytes.end()), tail);

    // The same record as version 1.0 ends before the swap.
    Bytes older(bytes.begin(), bytes.end() - 1);
    older[2] = 0;
    auto* loaded = RoundTrip<CDrawOleCrmDiffObj>(older, doc, [](CDrawOleCrmDiffObj& o) { o.SetMasterSwap(TRUE); });
    EXPECT_FALSE(loaded->GetMasterSwap());
    EXPECT_EQ(loaded->GetValueSets().secondSet, 1);

    EXPECT_TRUE(RoundTrip<CDrawOleCrmDiffObj>(bytes, doc)->GetMasterSwap());
}

TEST_F(DataPushTest, MasterSwapCommandTurnsTheSwapOverAndPushesAgain) {
    auto* object = AddPushObject<CDrawOleCrmDiffObj>(CLSID_PointRecorder);
    CheckProbe before;
    before.m_nID = CLumetraView::kMasterSwap;
    before.DoUpdate(view, FALSE);
    EXPECT_FALSE(before.enabled);   // nothing selected

    view->Select(object, false);
    doc->SetModifiedFlag(FALSE);
    view->SendMessage(WM_COMMAND, CLumetraView::kMasterSwap, 0);
    EXPECT_TRUE(object->GetMasterSwap());
    EXPECT_TRUE(doc->IsModified());
    const Names pushed = PushedNames();
    EXPECT_NE(std::find(pushed.begin(), pushed.end(), "Invalidate"), pushed.end());

    CheckProbe after;
    after.m_nID = CLumetraView::kMasterSwap;
    after.DoUpdate(view, FALSE);
    EXPECT_TRUE(after.enabled);
    EXPECT_EQ(after.checked, 1);
}

}  // namespace
