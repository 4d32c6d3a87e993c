// Judging values, records and entries: pass, fail, warning and no judgement, and which one wins.

#include <cfloat>
#include <cmath>
#include <string>

#include "ItemCompositeTestSupport.h"

namespace {

using item_test::ItemModelTest;
using item_test::Property;
using item_test::Tolerance;

// Pins down how verdicts arise and combine, from one value against its limits up to an entry of
// several records. A record's verdict draws on its item tolerances, its free ellipse and the
// polygons of the document. JudgeChildren then forms one result for the entry and writes it to
// every child, so captions and colours of a child are read after it. A missing value or a disabled
// tolerance yields no judgement, not a failure. Helpers build the ellipse and the slot differences
// that several tests share.
constexpr int kPass = ItemComponent::kPass;
constexpr int kFail = ItemComponent::kFail;
constexpr int kWarning = ItemComponent::kWarning;
constexpr int kNone = ItemComponent::kNoJudgement;

// Centred, unrotated, semi-axes 1: J = dL*^2 + da*^2 + db*^2 of a slot.
std::vector<float> UnitEllipse() {
    // Fifteen numbers: three for the centre, nine for the rotation, here the identity, and three
    // semi-axes.
    return {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1};
}

// dL*, da*, db* of a slot.
std::vector<std::pair<int, double>> Differences(int slot, double dL, double da = 0.0, double db = 0.0) {
    // Slot 1 gives 10000 + 1101 = 11101 and so the code -11101 for dL*; slot 2 gives -21101.
    const int offset = slot * 10000;
    return {{-(offset + 1101), dL}, {-(offset + 1102), da}, {-(offset + 1103), db}};
}

TEST_F(ItemModelTest, RangeIncludesBothLimits) {
    AddRecord();
    const ItemComponent& component = Component();
    struct Case {
        float upper;
        float lower;
        double value;
        int expected;
    };
    // 1 and -1 are exact as float, so a value on a limit really equals it. NaN compares false with
    // both limits and therefore counts as outside.
    const Case cases[] = {
        {1.0f, -1.0f, 0.0, kPass},  {1.0f, -1.0f, 1.0, kPass},  {1.0f, -1.0f, -1.0, kPass},
        {1.0f, -1.0f, 1.001, kFail}, {1.0f, -1.0f, -1.5, kFail}, {1.0f, -1.0f, std::nan(""), kFail},
        {-1.0f, 1.0f, 0.0, kFail},  // a lower limit above the upper one fails every value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(component.JudgeRange(0, Tolerance(c.upper, c.lower), c.value), c.expected);
    }
}

TEST_F(ItemModelTest, ItemJudgements) {
    CBaseData& record = AddRecord({{11101, 50.0}, {11102, 2.0}, {11103, FLT_MAX}, {11104, 0.0}});
    record.SetTolerance(11101, Tolerance(60.0f, 40.0f));
    record.SetTolerance(11102, Tolerance(1.0f, -1.0f));
    record.SetTolerance(11103, Tolerance(1.0f, -1.0f));
    record.SetTolerance(11104, Tolerance(1.0f, -1.0f, false));
    const ItemComponent& component = Component();
    struct Case {
        int code;
        double value;
        int result;
        const char* text;
    };
    // Value and verdict are separate answers. 11104 reports its 0.0 without a verdict because its
    // tolerance is off, and 11105, which the record does not hold, reports FLT_MAX.
    const Case cases[] = {
        {11101, 50.0, kPass, "Pass"},  {11102, 2.0, kFail, "Fail"},   {11103, FLT_MAX, kNone, "-"},
        {11104, 0.0, kNone, "-"},      {11105, FLT_MAX, kNone, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        double value = 0;
        int result = -1;
        component.JudgeItemValue(c.code, value, result);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(result, c.result);
        CString shown;
        component.GetItemJudgeText(c.code, shown);
        EXPECT_EQ(shown, c.text);
    }
}

TEST_F(ItemModelTest, FreeEllipseJudgements) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> values;
        std::vector<float> ellipse;
        int expected;
    };
    // Takes the first list by value and appends to that copy, so one record can carry the
    // differences of two slots.
    auto join = [](std::vector<std::pair<int, double>> a, const std::vector<std::pair<int, double>>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The settings' defaults: warnings on, at 80 % of the tolerance.
    const Case cases[] = {
        {"inside", Differences(1, 0.5), UnitEllipse(), kPass},
        {"in the warning zone: J 0.9025 >= 80 %", Differences(1, 0.95), UnitEllipse(), kWarning},
        {"on the ellipse, J 1: inside, in the warning zone", Differences(1, 1.0), UnitEllipse(), kWarning},
        {"outside", Differences(1, 0.6, 0.8, 0.1), UnitEllipse(), kFail},
        {"fails in slot 1, warns in slot 2", join(Differences(1, 2.0), Differences(2, 0.95)), UnitEllipse(), kWarning},
        {"no slot differences", {}, UnitEllipse(), kNone},
        {"slot without db*", {{-11101, 0.5}, {-11102, 0.0}}, UnitEllipse(), kNone},
        {"missing dL*", Differences(1, FLT_MAX), UnitEllipse(), kNone},
        {"fourteen values", Differences(1, 0.5), std::vector<float>(14, 1.0f), kNone},
        {"no values", Differences(1, 0.5), {}, kNone},
        {"a zero semi-axis", Differences(1, 0.5), {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1}, kFail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        records.clear();
        entries.clear();
        // Fresh settings bring back the warning defaults on which the expected results rest.
        settings = std::make_unique<CSerializeData>();
        CBaseData& record = AddRecord(c.values);
        record.SetFreeEllipse(c.ellipse);
        // The ellipse takes part only with this flag set. The next test leaves it off to judge by
        // items alone.
        record.SetFreeEllipseFlag(true);
        EXPECT_EQ(Component().JudgeFreeEllipse(), c.expected);
    }
}

TEST_F(ItemModelTest, RecordJudgementPrecedence) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> values;
        // Switches the ellipse on for the case. The ellipse values are stored either way.
        bool ellipse;
        int expected;
    };
    // 11101 passes at 50, fails at 70 (limits 40 .. 60); 11102 has a disabled tolerance.
    const Case cases[] = {
        {"one passing item", {{11101, 50.0}}, false, kPass},
        {"one failing item", {{11101, 70.0}}, false, kFail},
        {"a failing item among passing ones", {{11101, 70.0}, {11103, 0.0}}, false, kFail},
        {"only a disabled tolerance", {{11102, 99.0}}, false, kNone},
        {"a missing value", {{11101, FLT_MAX}}, false, kNone},
        {"a value without tolerance", {{11105, 1.0}}, false, kNone},
        {"ellipse warning, item passes", {{11101, 50.0}, {-11101, 0.95}, {-11102, 0.0}, {-11103, 0.0}}, true, kWarning},
        {"ellipse warning, item fails", {{11101, 70.0}, {-11101, 0.95}, {-11102, 0.0}, {-11103, 0.0}}, true, kFail},
        {"ellipse passes alone", {{-11101, 0.5}, {-11102, 0.0}, {-11103, 0.0}}, true, kPass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBaseData& record = AddRecord(c.values);
        record.SetTolerance(11101, Tolerance(60.0f, 40.0f));
        // 99 lies far outside these limits, yet the case with this item alone gives no judgement,
        // because a disabled tolerance is not consulted.
        record.SetTolerance(11102, Tolerance(1.0f, -1.0f, false));
        record.SetTolerance(11103, Tolerance(1.0f, -1.0f));
        record.SetFreeEllipse(UnitEllipse());
        record.SetFreeEllipseFlag(c.ellipse);
        // Component() takes the record added last, so records of earlier cases do not affect the
        // result.
        EXPECT_EQ(Component().JudgeRecord(), c.expected);
    }
}

TEST_F(ItemModelTest, EntryTakesTheCommonResultOfItsRecords) {
    struct Case {
        std::vector<double> values;  // 11101 of each record; limits 40 .. 60, FLT_MAX for not judged
        int expected;
    };
    // One failing record fails the entry, and a record that could not be judged does not hold back
    // a pass. No judgement remains only when no record has one.
    const Case cases[] = {
        {{70.0, 50.0, 50.0}, kFail},
        {{50.0, 50.0}, kPass},
        {{FLT_MAX, 50.0}, kPass},
        {{FLT_MAX, FLT_MAX}, kNone},
    };
    for (const Case& c : cases) {
        records.clear();
        entries.clear();
        for (double value : c.values) AddRecord({{11101, value}}).SetTolerance(11101, Tolerance(60.0f, 40.0f));
        ItemComposite& entry = MakeEntry();
        EXPECT_EQ(entry.JudgeChildren(), c.expected);
        int index = 0;
        for (entry.First(); !entry.IsDone(); entry.Next(), ++index) {
            // The common result replaces each child's own. In the first case the two records at 50
            // read fail as well, because the one at 70 failed.
            EXPECT_EQ(entry.CurrentItem()->GetJudgeResult(), c.expected);
            EXPECT_EQ(entry.CurrentItem()->GetIndex(), index);
        }
    }
    records.clear();
    // An empty list means "all records made so far" to MakeEntry, so the records are cleared first
    // to get an entry without children.
    EXPECT_EQ(MakeEntry({}).JudgeChildren(), kNone);
}

TEST_F(ItemModelTest, EntryWarningOutranksPassButNotFailure) {
    AddRecord({{11101, 50.0}}).SetTolerance(11101, Tolerance(60.0f, 40.0f));
    // 0.95 squared is 0.9025, inside the unit ellipse but beyond 80 % of it, so this record warns.
    CBaseData& warned = AddRecord({{-11101, 0.95}, {-11102, 0.0}, {-11103, 0.0}});
    warned.SetFreeEllipse(UnitEllipse());
    warned.SetFreeEllipseFlag(true);
    EXPECT_EQ(MakeEntry().JudgeChildren(), kWarning);
    AddRecord({{11101, 70.0}}).SetTolerance(11101, Tolerance(60.0f, 40.0f));
    // Without arguments MakeEntry gathers the records anew, so this entry also holds the failing
    // one just added.
    EXPECT_EQ(MakeEntry().JudgeChildren(), kFail);
}

TEST_F(ItemModelTest, JudgeCaptionsAndColours) {
    AddRecord();
    ItemComponent& component = Component();
    struct Case {
        int result;
        const char* text;
        COLORREF textColor;
        COLORREF backColor;
    };
    // A warning has no caption or colours of its own here: it looks the same as no judgement. The
    // result code is what tells them apart.
    const Case cases[] = {
        {kPass, "Pass", RGB(255, 255, 255), RGB(50, 100, 50)},
        {kFail, "Fail", RGB(255, 255, 255), RGB(150, 40, 40)},
        {kWarning, "-", RGB(0, 0, 0), RGB(255, 255, 255)},
        {kNone, "-", RGB(0, 0, 0), RGB(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        component.SetJudgeResult(c.result);
        CString shown;
        // Both start at 1, which is none of the expected colours, so an output left unwritten is
        // noticed.
        COLORREF textColor = 1;
        COLORREF backColor = 1;
        component.GetJudgeTextAndColors(shown, textColor, backColor);
        EXPECT_EQ(shown, c.text);
        EXPECT_EQ(textColor, c.textColor);
        EXPECT_EQ(backColor, c.backColor);
    }
}

TEST_F(ItemModelTest, OptionalTolerancePolygons) {
    // A square around x 0.3, y 0.3 for the groups 0 and 501 (bit 0).
    OptionalTolerancePolygon square;
    square.name = "square";
    square.inUse = 1;
    square.groupFlags = 1;
    // Corners in order around the square, as x and y. It spans 0.25 to 0.35 in both directions.
    square.points = {{0.25, 0.25, 0}, {0.35, 0.25, 0}, {0.35, 0.35, 0}, {0.25, 0.35, 0}};
    // Slot 0 is the one whose verdict column 1011 shows below.
    settings->SetOptionalTolerance(2, 0, square);
    struct Case {
        double x;
        double y;
        int group;
        int judged;
        const char* caption;
    };
    // x 0.30 lies inside the square and 0.40 to the right of it. A group without its bit in the
    // flags, or a missing coordinate, gives no judgement instead of a failure.
    const Case cases[] = {
        {0.30, 0.31, 501, kPass, "Pass"},
        {0.40, 0.31, 501, kFail, "Fail"},
        {0.40, 0.31, 503, kNone, "-"},   // the polygon is not for group 503
        {FLT_MAX, 0.31, 501, kNone, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.group);
        CBaseData& record = AddRecord({{11302, c.x}, {11303, c.y}, {11101, 50.0}});
        record.SetProperties({Property(2010, c.group, "")});
        record.SetTolerance(11101, Tolerance(60.0f, 40.0f));
        ItemComponent& component = Component();
        EXPECT_EQ(component.JudgeOptionalTolerance(c.group), c.judged);
        CString shown;
        COLORREF textColor = 0;
        COLORREF backColor = 0;
        component.GetOptionalToleranceJudge(1011, shown, textColor, backColor);
        EXPECT_EQ(shown, c.caption);
        // A point outside the polygon fails the record whatever its items say.
        EXPECT_EQ(component.JudgeRecord(), c.judged == kFail ? kFail : kPass);
    }
}

TEST_F(ItemModelTest, ALampWithNothingToBeJudgedAgainstIsNotJudgedUnlessADocumentPolygonHoldsIt) {
    // Lamps at x 0.3329, y 0.3572 of a single-bank document (group 0): one without a target (no limits),
    // one whose target has its limits off, and the column of polygon slot 0, which holds none.
    struct Case {
        const char* lamp;
        bool limitsOff;
    };
    const Case cases[] = {{"measured into No target", false}, {"its target has no limit ticked", true}};
    // A polygon the person drew in slot 2 around the lamps, for group 1 (which a single bank's records
    // take as theirs).
    OptionalTolerancePolygon around;
    around.name = "lamps";
    around.inUse = 1;
    around.groupFlags = 1;
    // The triangle holds the lamps: at y 0.3572 it reaches from about x 0.324 to 0.376, and they
    // lie at 0.3329.
    around.points = {{0.30, 0.30, 0}, {0.40, 0.30, 0}, {0.35, 0.42, 0}};
    // The run without a polygon has to come first, since a polygon stays in the settings once it
    // is set.
    for (const bool polygon : {false, true}) {
        if (polygon) settings->SetOptionalTolerance(2, 2, around);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.lamp) + (polygon ? ", a polygon in slot 2" : ""));
            CBaseData& record = AddRecord({{11302, 0.3329}, {11303, 0.3572}, {12161, 5500.0}});
            record.SetProperties({Property(2010, 0, "")});
            // Both values would meet these limits: 0.3329 lies within 0.332 .. 0.334 and 5500
            // within 5000 .. 6000. The missing verdict is thus due to the limits being switched
            // off.
            if (c.limitsOff) {
                record.SetTolerance(11302, Tolerance(0.334f, 0.332f, false));
                record.SetTolerance(12161, Tolerance(6000.0f, 5000.0f, false));
            }
            ItemComposite& entry = MakeEntry({&record});
            // Without a polygon nothing judges the lamp; a polygon of the document that holds it passes it,
            // target or not (every enabled polygon of the record's group judges every record).
            EXPECT_EQ(entry.JudgeChildren(), polygon ? kPass : kNone);
            entry.First();
            CString text;
            COLORREF textColor = 0;
            COLORREF backColor = 0;
            entry.CurrentItem()->GetJudgeTextAndColors(text, textColor, backColor);
            EXPECT_EQ(text, polygon ? "Pass" : "-");
            // The column of the empty slot 0 judges nothing either way.
            entry.CurrentItem()->GetOptionalToleranceJudge(1011, text, textColor, backColor);
            EXPECT_EQ(text, "-");
            EXPECT_EQ(backColor, RGB(255, 255, 255));
        }
    }
}

TEST_F(ItemModelTest, UserFormulaItems) {
    CBaseData& record = AddRecord({{42501, 0.5}, {42502, 3.0}, {42503, FLT_MAX}, {11101, 50.0}});
    record.SetTolerance(42501, Tolerance(1.0f, 0.0f));
    record.SetTolerance(42502, Tolerance(1.0f, 0.0f));
    record.SetTolerance(42503, Tolerance(1.0f, 0.0f));
    record.SetTolerance(11101, Tolerance(60.0f, 40.0f));
    // Gives 42501 three decimals. 42502 is not listed and appears with two, as 3.00: unlike the
    // ordinary value columns, a formula text does not need a place in the list.
    ShowItems({{42501, 3}});
    ItemComponent& component = Component();
    struct Case {
        int code;
        double value;
        const char* text;
        const char* judgeText;
        COLORREF textColor;
        bool enabled;
    };
    // The formula readers ignore other codes: 11101 holds 50.0 with a passing tolerance but is
    // reported as missing. 42503 has no value, yet its tolerance still counts as enabled.
    const Case cases[] = {
        {42501, 0.5, "0.500", "Pass", RGB(50, 100, 50), true},
        {42502, 3.0, "3.00", "Fail", RGB(150, 40, 40), true},
        {42503, FLT_MAX, "-", "-", RGB(0, 0, 0), true},     // missing: default text and colours
        {11101, FLT_MAX, "-", "-", RGB(0, 0, 0), false},    // not a formula item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(component.GetFormulaValue(c.code), c.value);
        CString shown;
        component.GetFormulaText(c.code, shown, false);
        EXPECT_EQ(shown, c.text);
        // With true as the last argument the same call gives the verdict instead of the number.
        component.GetFormulaText(c.code, shown, true);
        EXPECT_EQ(shown, c.judgeText);
        double value = 0;
        COLORREF textColor = 1;
        COLORREF backColor = 1;
        bool enabled = false;
        component.JudgeFormulaValue(c.code, value, textColor, backColor, enabled);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(textColor, c.textColor);
        EXPECT_EQ(backColor, RGB(255, 255, 255));
        EXPECT_EQ(enabled, c.enabled);
    }
    component.SetFormulaItemValue(42503, 0.25);
    component.SetFormulaItemValue(11101, 0.25);  // not a formula item: unchanged
    // 42506 is a code that the record has no value for.
    component.SetFormulaItemValue(42501 + 5, 1.0);
    EXPECT_EQ(component.GetItemValue(42503), 0.25);
    EXPECT_EQ(component.GetItemValue(11101), 50.0);
}

TEST_F(ItemModelTest, ToleranceLimitsOfTheGraphs) {
    CBaseData& record = AddRecord();
    record.SetTolerance(-21101, Tolerance(0.8f, -0.8f));
    record.SetTolerance(-21102, Tolerance(0.5f, -0.5f, false));
    record.SetTolerance(-21202, Tolerance(0.25f, -0.25f));
    record.SetTolerance(-26000, Tolerance(2.0f, 0.0f, false));
    record.SetTolerance(-16001, Tolerance(1.5f, 0.0f));
    record.SetWeights({2.0f});
    const ItemComponent& component = Component();
    // The slot counts from 0 and is folded into the code: slot 1 turns -1101 into -21101. Slot 0
    // would be -11101, which has no tolerance here.
    EXPECT_TRUE(component.IsToleranceEnabledFor(1, -1101));
    EXPECT_FALSE(component.IsToleranceEnabledFor(1, -1102));
    EXPECT_FALSE(component.IsToleranceEnabledFor(0, -1101));

    double u1, l1, u2, l2, u3, l3;
    // Reads the three limits of the group, -21101 to -21103. One that is disabled or absent comes
    // back as FLT_MAX, so a graph can tell it from a real limit.
    component.GetBoxTolerance(1, 1100, u1, l1, u2, l2, u3, l3);
    EXPECT_FLOAT_EQ(u1, 0.8f);
    EXPECT_FLOAT_EQ(l1, -0.8f);
    EXPECT_EQ(u2, FLT_MAX);  // disabled
    EXPECT_EQ(u3, FLT_MAX);  // none
    component.GetDeltaLchTolerance(1, u1, l1, u2, l2, u3, l3);
    // Comes from -21202, the second of the three in this group.
    EXPECT_FLOAT_EQ(u2, 0.25f);
    EXPECT_EQ(l3, FLT_MAX);

    double limit = 0;
    component.GetDeltaETolerance(1, 1100, limit);
    // The limit for group 1100 in slot 1 is kept under -26000.
    EXPECT_EQ(limit, 2.0);  // enabled or not
    component.GetDeltaETolerance(1, 1600, limit);
    // Without an entry the total difference falls back to 1.0, whereas the box limits above fall
    // back to FLT_MAX.
    EXPECT_EQ(limit, 1.0);  // no entry
    double l = 0;
    double c = 0;
    component.GetCmcTolerance(0, limit, l, c);
    EXPECT_EQ(limit, 1.5);
    EXPECT_EQ(l, 1.0);  // one weight is not enough for CMC
    EXPECT_EQ(c, 1.0);
    // Each weight equals its position, so a result shows where it was read: CIEDE2000 takes kL
    // from the sixth and kH from the eighth, CIE94 takes kL from the third.
    record.SetWeights({1, 2, 3, 4, 5, 6, 7, 8});
    double kL, kC, kH;
    component.GetDeltaE00Tolerance(0, limit, kL, kC, kH);
    EXPECT_EQ(kL, 6.0);
    EXPECT_EQ(kH, 8.0);
    component.GetDeltaE94Tolerance(0, limit, kL, kC, kH);
    EXPECT_EQ(kL, 3.0);
}

TEST_F(ItemModelTest, ColourSpaceTriples) {
    AddRecord({{11301, 120.0}, {11302, 0.31}, {11303, 0.32}, {11002, 45.0},  // Y of XYZ comes later: it wins
               {-21101, 1.0}, {-21102, 2.0}, {-21103, 3.0}});
    const ItemComponent& component = Component();
    double c1, c2, c3;
    component.GetColorSpaceTriple(0, 1300, c1, c2, c3);
    // The record holds Y twice, as 11301 with 120 and as 11002 with 45. The later entry in the
    // record counts.
    EXPECT_EQ(c1, 45.0);
    EXPECT_EQ(c2, 0.31);
    EXPECT_EQ(c3, 0.32);
    // A negative group addresses differences, with the slot moving the code away from zero: -1100
    // in slot 1 leads to -21101 to -21103.
    component.GetColorSpaceTriple(1, -1100, c1, c2, c3);
    EXPECT_EQ(c1, 1.0);
    EXPECT_EQ(c3, 3.0);
    component.GetColorSpaceTriple(0, 1301, c1, c2, c3);  // not a group
    EXPECT_EQ(c1, FLT_MAX);
    component.GetColorSpaceTriple(2, 1100, c1, c2, c3);
    // The group is valid, but the record has no values for slot 2, so the result is the same as
    // for an unknown group.
    EXPECT_EQ(c2, FLT_MAX);
}

}  // namespace
