// The measurement record: defaults, kinds, property and tolerance lookups, and copying.

#include <cfloat>

#include "CBaseData.h"
#include "gtest/gtest.h"

namespace {

// Unset values are told apart from real ones: target and link numbers read -1, a picture position
// that was never set reads FLT_MAX in both coordinates, and the weights are eight ones, not an
// empty vector.
TEST(BaseData, Defaults) {
    const CBaseData record;
    EXPECT_EQ(record.GetNumber(), -1);
    EXPECT_EQ(record.GetDataClass(), CBaseData::kSample);
    EXPECT_EQ(record.GetKind(), 2);
    EXPECT_EQ(record.GetColor(), RGB(136, 136, 136));
    // Both start at 0 so that FLT_MAX can only come from GetPicturePosition writing to its
    // reference arguments.
    float x = 0;
    float y = 0;
    record.GetPicturePosition(x, y);
    EXPECT_EQ(x, FLT_MAX);
    EXPECT_EQ(y, FLT_MAX);
    EXPECT_EQ(record.GetWeights(), std::vector<float>(8, 1.0f));
    EXPECT_EQ(record.GetTargetNo(), -1);
    EXPECT_EQ(record.GetLinkNo(), -1);
    EXPECT_EQ(record.GetBank(), 1);
    EXPECT_FALSE(record.HasFreeEllipse());
}

TEST(BaseData, KindsCarryingTristimulusValuesAndBankKinds) {
    // The range runs from -1 to 13, so kinds below and above the listed ones are covered too: both
    // ends count as flagged. Kind 5 is a bank kind that carries tristimulus values, while kind 4
    // is a bank kind that does not.
    for (int kind = -1; kind <= 13; ++kind) {
        SCOPED_TRACE(kind);
        CBaseData record;
        record.SetKind(kind);
        const bool tristimulus = kind == 1 || kind == 3 || kind == 5 || kind == 9 || kind == 10 || kind == 12;
        EXPECT_EQ(record.IsKindFlagged(), !tristimulus);
        EXPECT_EQ(record.IsBankKind(), kind == 4 || kind == 5);
    }
}

TEST(BaseData, PropertyLookupsUseTheFirstRowOfAnId) {
    CBaseData record;
    EXPECT_TRUE(record.GetGroupText().IsEmpty());
    std::vector<PropertyMap> rows(3);
    // Row 0 has another id, so the group text has to be found by id 2010 and not by position.
    rows[0].id = 2000;
    rows[1].id = 2010;
    rows[1].text = "Group A";
    rows[2].id = 2010;
    rows[2].text = "Group B";
    record.SetProperties(rows);
    EXPECT_EQ(record.GetGroupText(), "Group A");

    // One call replaces both the value and the text of the first matching row. The second row with
    // id 2010 keeps "Group B".
    record.SetPropertyValue(2010, 502, "Bank 2");
    record.SetPropertyValue(2099, 1, "none");  // no such row: nothing happens
    EXPECT_EQ(record.FindProperty(2010)->value, 502);
    EXPECT_EQ(record.GetGroupText(), "Bank 2");
    EXPECT_EQ(record.GetProperties()[2].text, "Group B");
    // A missing id gives the end iterator, so callers must compare before dereferencing the
    // result.
    EXPECT_EQ(record.FindProperty(2099), record.GetProperties().end());
}

TEST(BaseData, ToleranceMap) {
    CBaseData record;
    record.SetTolerance(11101, {1.0f, -1.0f, 0.0f, 0.0f, true});
    record.SetTolerance(11101, {2.0f, -2.0f, 0.0f, 0.0f, false});  // overwrites
    // The sign is part of the key: 11101 and -11101 are two entries, and removing the first leaves
    // the second in place.
    record.SetTolerance(-11101, {3.0f, 0.0f, 0.0f, 0.0f, true});
    ASSERT_TRUE(record.FindTolerance(11101).has_value());
    EXPECT_EQ(record.FindTolerance(11101)->upper, 2.0f);
    EXPECT_FALSE(record.FindTolerance(11102).has_value());
    record.RemoveTolerance(11101);
    EXPECT_FALSE(record.HasTolerance(11101));
    EXPECT_TRUE(record.HasTolerance(-11101));
    record.ClearTolerances();
    EXPECT_TRUE(record.GetTolerances().empty());
}

TEST(BaseData, CopyingCopiesEveryFieldTheComputedValuesIncluded) {
    CBaseData original;
    original.SetName("T");
    original.SetDataClass(CBaseData::kTarget);
    original.SetSpectrum({1.0, 2.0});
    original.SetTolerance(11101, {1.0f, -1.0f, 4.0f, -4.0f, true});
    original.SetFreeEllipse({0.1f});
    // GetColorValues and GetColor return references that can be written through, which is how this
    // test sets the computed values.
    original.GetColorValues().push_back({12.5, 11101});
    original.GetColor() = RGB(1, 2, 3);

    // Copy construction and assignment are separate paths, so both results go through the same
    // checks.
    CBaseData copy(original);
    CBaseData assigned;
    assigned = original;
    for (const CBaseData* r : {&copy, &assigned}) {
        EXPECT_EQ(r->GetName(), "T");
        EXPECT_EQ(r->GetDataClass(), CBaseData::kTarget);
        EXPECT_EQ(r->GetSpectrum(), (std::vector<double>{1.0, 2.0}));
        ASSERT_TRUE(r->FindTolerance(11101).has_value());
        EXPECT_EQ(r->FindTolerance(11101)->lower2, -4.0f);
        EXPECT_EQ(r->GetFreeEllipse(), std::vector<float>{0.1f});
        ASSERT_EQ(r->GetColorValues().size(), 1u);
        EXPECT_EQ(r->GetColorValues()[0].code, 11101);
        EXPECT_EQ(r->GetColorValues()[0].value, 12.5);
        EXPECT_EQ(r->GetColor(), RGB(1, 2, 3));
    }
    // The copy owns its data.
    copy.GetColorValues().clear();
    EXPECT_EQ(original.GetColorValues().size(), 1u);
}

}  // namespace
