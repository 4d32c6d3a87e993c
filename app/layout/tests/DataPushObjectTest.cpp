// The spectral, colour-plot and colour-plot-2 objects: what each push of the document's lists sends to a
// recording control.

#include <gtest/gtest.h>

#include "CDrawOleCrm2Obj.h"
#include "CDrawOleCrmObj.h"
#include "CDrawOleRefObj.h"
#include "DataPushTestSupport.h"
#include "gdi/CDC.h"

namespace {

using layout_test::CLSID_CurveRecorder;
using layout_test::CLSID_PointRecorder;
using layout_test::CPushRecorder;
using layout_test::DataPushTest;
using layout_test::Measurement;
using layout_test::Names;
using layout_test::PushedCall;
using EntryList = CListManager::EntryList;

// Five values, so the format that Entries::Add derives for them runs from 380 to 420 in steps of
// 10, one wavelength per value.
const std::vector<double> kSpectrum = {0.1, 0.2, 0.3, 0.4, 0.5};

// Compares the whole ordered sequence of method names, so an extra call or a changed order fails
// as surely as a missing one. AddPushObject empties the recorder, which is why the cases can share
// one document without seeing each other's calls.
TEST_F(DataPushTest, SpectralPushesByListsBanksAndRecords) {
    struct Case {
        const char* what;
        int bank;
        bool targetList;
        std::vector<Measurement> targets;
        bool sampleList;
        std::vector<Measurement> samples;
        Names expected;
    };
    // The measurement that can be sent as a curve: five values and the default record kind 0. The
    // two below it each differ in one property that keeps them from being sent, the number of
    // values or the kind of record.
    const Measurement spectral{.selected = true, .spectrum = kSpectrum};
    const Measurement tristimulus{.spectrum = {1, 2, 3}};
    const Measurement notSpectral{.spectrum = kSpectrum, .recordKind = 1};
    const Names head = {"clearAll", "setGroupName"};
    // Puts a case's own calls between the two opening calls and the closing Invalidate. With an
    // empty tail the expectation is clearAll, setGroupName, Invalidate, which is what a list whose
    // entries are all passed over yields.
    auto with = [&](Names tail) {
        Names all = head;
        all.insert(all.end(), tail.begin(), tail.end());
        all.push_back("Invalidate");
        return all;
    };
    // A null list and an empty one are different inputs. With an empty target list the samples
    // still go out, while with both lists null a second clearAll follows the opening calls. In the
    // targets-only case three targets lead to one setTarget: the tristimulus one is passed over,
    // the first selected spectral one is sent and the next selected one is not.
    const std::vector<Case> cases = {
        {"empty target list, two samples", 1, true, {}, true, {spectral, spectral},
         with({"addData", "setWaveLength", "addData", "setWaveLength"})},
        {"a target and a sample", 1, true, {spectral}, true, {spectral},
         with({"setTarget", "setWaveLength", "addData", "setWaveLength"})},
        {"targets only: the first selected", 1, true, {tristimulus, spectral, spectral}, false, {},
         with({"setTarget", "setWaveLength"})},
        {"three values are tristimulus data", 1, false, {}, true, {tristimulus, spectral},
         with({"addData", "setWaveLength"})},
        {"a record not of a spectral kind", 1, false, {}, true, {notSpectral}, with({})},
        {"bank of no child", 4, false, {}, true, {spectral}, with({"addData", "setWaveLength"})},
        {"no lists at all", 1, false, {}, false, {}, with({"clearAll"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* object = AddPushObject<CDrawOleRefObj>(CLSID_CurveRecorder);
        object->SetBank(c.bank);
        // SetData takes the addresses of the lists, so both are built as locals that outlive the
        // call, even when the case then passes null in their place.
        EntryList targets = entries->List(c.targets);
        EntryList samples = entries->List(c.samples);
        object->SetData(c.targetList ? &targets : nullptr, c.sampleList ? &samples : nullptr, {}, 0);
        EXPECT_EQ(PushedNames(), c.expected);
        if (c.bank == 4) {
            // No matching child: no arrays, count 0, colour 0.
            const PushedCall& added = *Calls("addData").at(0);
            // The values are array, count, colour and selection flag. The entry is still pushed
            // although its bank finds no child, and the flag stays 1.
            EXPECT_EQ(added.values, (std::vector<double>{0, 0, 0, 1}));
            EXPECT_EQ(Calls("setWaveLength").at(0)->values, (std::vector<double>{0, 0}));
        }
    }
}

// Follows one unselected sample through both calls and checks the argument types too, since a
// control reads its arguments by their variant type.
TEST_F(DataPushTest, SpectrumGoesOutWithItsWavelengthsAndColour) {
    auto* object = AddPushObject<CDrawOleRefObj>(CLSID_CurveRecorder);
    EntryList samples{entries->Add({{.selected = false, .colour = RGB(10, 20, 30), .spectrum = kSpectrum}})};
    object->SetData(nullptr, &samples, {}, 0);
    const PushedCall& added = *Calls("addData").at(0);
    // The curve travels as a reference to 4-byte floats, which carries no length of its own; the
    // count in the next argument tells the control how far to read.
    EXPECT_EQ(added.types, (std::vector<VARTYPE>{VT_BYREF | VT_R4, VT_I4, VT_UINT, VT_BOOL}));
    EXPECT_EQ(added.values[1], 5);
    EXPECT_EQ(added.values[2], RGB(10, 20, 30));
    EXPECT_EQ(added.values[3], 0);   // not selected
    // The record holds doubles and the call sends floats, so the expected values are float
    // literals: 0.1 narrowed to float equals 0.1f exactly.
    EXPECT_EQ(added.arrays.at(0), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f}));
    EXPECT_EQ(Calls("setWaveLength").at(0)->arrays.at(0), (std::vector<float>{380, 390, 400, 410, 420}));
}

// The format gives (400 - 380) / 10 + 1 = 3 wavelengths and the spectrum has 5 values, so 3 is the
// count for both calls. A count of 5 in either would let the control pair values with wavelengths
// that do not exist.
TEST_F(DataPushTest, SpectrumLongerThanItsFormatSendsTheSmallerCountToBothCalls) {
    auto* object = AddPushObject<CDrawOleRefObj>(CLSID_CurveRecorder);
    EntryList samples{entries->Add({{.spectrum = kSpectrum}})};
    FormatMap format;
    format.pitch = 10;
    format.shortWave = 380;
    format.longWave = 400;   // three wavelengths for five values
    // Has to follow Add, which has already given the record a format fitted to its five values.
    // The entry points to this same record, so the push sees the replacement.
    entries->LastRecord().SetDataFormat(format);
    object->SetData(nullptr, &samples, {}, 0);
    EXPECT_EQ(Calls("addData").at(0)->values[1], 3);
    EXPECT_EQ(Calls("addData").at(0)->arrays.at(0), (std::vector<float>{0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(Calls("setWaveLength").at(0)->values[1], 3);
}

// Tells apart the two target calls: setTarget for the selected target and setMstTarget for the
// unlinked one, when there are several targets.
TEST_F(DataPushTest, ColourPlotChoosesTargetsBySelectionAndLink) {
    struct Case {
        const char* what;
        bool targetList;
        std::vector<Measurement> targets;
        bool sampleList;
        Names expected;
    };
    const Measurement selected{.selected = true, .lab = {50, 1, 2}};
    const Measurement unlinked{.unlinked = true, .lab = {60, 3, 4}};
    const Measurement plain{.lab = {70, 5, 6}};
    // With three targets the plain one causes no call. A single target goes out through setTarget
    // even when it is unlinked and not selected. Without a sample list the unlinked target is
    // dropped as well, leaving the selected one, which stands second in its list to show that
    // position does not decide.
    const std::vector<Case> cases = {
        {"three targets, one selected, one unlinked", true, {selected, unlinked, plain}, true,
         {"setTarget", "setMstTarget", "addData"}},
        {"one target of any kind", true, {unlinked}, true, {"setTarget", "addData"}},
        {"an empty target list", true, {}, true, {"addData"}},
        {"targets without samples: selected only", true, {plain, selected, unlinked}, false, {"setTarget"}},
        {"no target list", false, {}, true, {"addData"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* object = AddPushObject<CDrawOleCrmObj>(CLSID_PointRecorder);
        EntryList targets = entries->List(c.targets);
        EntryList samples{entries->Add({plain})};
        object->SetData(c.targetList ? &targets : nullptr, c.sampleList ? &samples : nullptr, {}, 0);
        Names points;
        // Keeps just the calls that place a point, so other setup calls between clearAll and
        // Invalidate may change without breaking the table. The two ends of the full sequence are
        // checked separately below.
        for (const std::string& name : PushedNames()) {
            if (name == "setTarget" || name == "setMstTarget" || name == "addData") points.push_back(name);
        }
        EXPECT_EQ(points, c.expected);
        EXPECT_EQ(PushedNames().front(), "clearAll");
        EXPECT_EQ(PushedNames().back(), "Invalidate");
    }
}

// The pass and fail colours come from the document's settings and differ from the measurement's
// RGB(7, 8, 9), so the colour in the call shows which source was used.
TEST_F(DataPushTest, ColourPointTakesItsColourFromTheJudgement) {
    doc->GetSerializeData().SetPassTextBackColor(RGB(0, 200, 0));
    doc->GetSerializeData().SetFailTextBackColor(RGB(200, 0, 0));
    struct Case {
        int judge;
        double passFail;
        COLORREF colour;
    };
    // A warning still switches pass/fail display on, but takes neither settings colour and goes
    // out as 0, black. Without a judgement the display is switched off.
    const Case cases[] = {
        {ItemComponent::kPass, 1, RGB(0, 200, 0)},
        {ItemComponent::kFail, 1, RGB(200, 0, 0)},
        {ItemComponent::kWarning, 1, 0},
        {ItemComponent::kNoJudgement, 0, RGB(7, 8, 9)},   // the measurement's own colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.judge);
        auto* object = AddPushObject<CDrawOleCrmObj>(CLSID_PointRecorder);
        EntryList samples{entries->Add({{.selected = true, .judge = c.judge, .colour = RGB(7, 8, 9), .lab = {50, 1, 2}}})};
        object->SetData(nullptr, &samples, {}, 0);
        EXPECT_EQ(Calls("enablePassFail").at(0)->values, (std::vector<double>{c.passFail}));
        // The first three values are the measurement's L*a*b* and the fourth the colour. The
        // colour needs the explicit conversion because a braced list of doubles does not accept a
        // non-constant integer.
        EXPECT_EQ(Calls("addData").at(0)->values, (std::vector<double>{50, 1, 2, double(c.colour), 1, 0}));
    }
}

// ---- colour plot 2 ----

TEST_F(DataPushTest, ColourPlot2WithBankZeroSendsTolerancesOnly) {
    // Three corners, which account for the three addTolerance calls expected below.
    OptionalTolerancePolygon polygon;
    polygon.inUse = 1;
    polygon.points = {{0.3, 0.3, 0}, {0.4, 0.3, 0}, {0.35, 0.4, 0}};
    doc->GetSerializeData().SetOptionalTolerance(2, 1, polygon);
    auto* object = AddPushObject<CDrawOleCrm2Obj>(CLSID_PointRecorder, 1300);
    object->SetBank(0);
    // Target and sample both carry a group and colour values, so it is the bank of 0 that keeps
    // setTarget and addData out of the sequence, not a lack of data.
    EntryList targets{entries->Add({{.group = 501, .lab = {1, 2, 3}}})};
    EntryList samples{entries->Add({{.group = 501, .lab = {1, 2, 3}}})};
    object->SetData(&targets, &samples, {}, 0);
    EXPECT_EQ(PushedNames(), (Names{"clearAll", "setItemNames", "clearTolerance", "addTolerance", "addTolerance",
                                    "addTolerance", "Invalidate"}));
    const PushedCall& first = *Calls("addTolerance").at(0);
    EXPECT_EQ(first.types, (std::vector<VARTYPE>{VT_I2, VT_R4, VT_R4}));
    // The coordinates pass through 4-byte floats before the recorder widens them to double. The
    // expectation has to be 0.3f, since 0.3f widened is not equal to the double 0.3.
    EXPECT_EQ(first.values, (std::vector<double>{1, 0.3f, 0.3f}));
}

TEST_F(DataPushTest, ColourPlot2FillsEachDisplayColourFromTheFirstChildOfItsGroup) {
    auto* object = AddPushObject<CDrawOleCrm2Obj>(CLSID_PointRecorder);
    // The sum is 15, which leaves bit 16 out; the child of group 502 depends on that.
    object->SetBank(1 | 2 | 4 | 8);
    // One entry with five children, not five entries, so a single addData carries all the display
    // colours together.
    EntryList samples{entries->Add({
        {.selected = true, .group = 503, .lab = {11, 12, 13}},
        {.group = 503, .lab = {21, 22, 23}},              // red again: the first one stays
        {.group = 501, .lab = {FLT_MAX, 1, 2}},           // no value: white stays empty
        {.group = 505, .lab = {31, 32, 33}},
        {.group = 502, .lab = {41, 42, 43}},              // bit 16 is not in the bank value
    })};
    object->SetData(nullptr, &samples, {}, 0);
    const PushedCall& added = *Calls("addData").at(0);
    // Groups 503 and 505 fill the third and fifth places. Black and green stay 0: no child has a
    // matching group within the bank.
    EXPECT_EQ(added.values, (std::vector<double>{0, 0, 1, 0, 1, 1}));   // white, black, red, green, blue, active
    // The array list keeps a place for the empty colours, so red is at index 2 and blue at 4. The
    // assertion stops the test before a shorter list is indexed.
    ASSERT_EQ(added.arrays.size(), 5u);
    EXPECT_EQ(added.arrays[2], (std::vector<float>{11, 12, 13}));
    EXPECT_EQ(added.arrays[4], (std::vector<float>{31, 32, 33}));
}

TEST_F(DataPushTest, ColourPlot2DrawnUnderTheTenDegreeObserverTellsTheControlBetweenDrawings) {
    // Written before the document is created, because a new document takes its observer from the
    // profile.
    app->WriteProfileInt(CLumetraApp::kSection, "Observer", 10);
    CLumetraDoc* tenDegree = NewDocument();
    ASSERT_NE(tenDegree, nullptr);
    ASSERT_EQ(tenDegree->GetObserver(), 10);
    // AddPushObject works on the fixture's current document, so the new one must take its place
    // before the object is added.
    doc = tenDegree;
    auto* object = AddPushObject<CDrawOleCrm2Obj>(CLSID_PointRecorder);
    CDC dc;
    dc.Attach(CreateCompatibleDC(nullptr));
    object->Draw(&dc);
    // Detach hands the device context back, so it is deleted here once and dc no longer holds it.
    DeleteDC(dc.Detach());
    ASSERT_EQ(Calls("setObserver").size(), 1u);
    EXPECT_EQ(Calls("setObserver")[0]->values, (std::vector<double>{0}));
}

TEST_F(DataPushTest, ColourPlot2GraphModeIsFixedForTheDiagramItems) {
    struct Case {
        int itemId;
        Names expected;
    };
    // Items 1300 and 1500 get setGraphMode with a 16-bit argument, while 1100, the default id of
    // AddPushObject, gets the differently named settingGraphMode.
    const Case cases[] = {{1300, {"setGraphMode"}}, {1500, {"setGraphMode"}}, {1100, {"settingGraphMode"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        auto* object = AddPushObject<CDrawOleCrm2Obj>(CLSID_PointRecorder, c.itemId);
        object->SettingGraphMode();
        EXPECT_EQ(PushedNames(), c.expected);
        if (c.itemId != 1100) {
            EXPECT_EQ(CPushRecorder::s_calls[0].types, (std::vector<VARTYPE>{VT_I2}));
        }
    }
}

}  // namespace
