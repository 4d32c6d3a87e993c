// The chromaticity graph driven through IDispatch by name, as the layout and the tolerance dialog drive it,
// and drawn as a container draws it. Expected scales are worked out by hand from the scale rules in the
// comments beside them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include <QImage>

#include "../../../framework/tests/ControlLibraryLookup.h"
#include "RecordingBag.h"
#include "XYGraphClient.h"
#include "gdi/Pictures.h"
#include "gdi/TextRecording.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace xy_graph_control_test_file {

using namespace xygraph_test;

namespace {

// A COLORREF holds blue in its high byte, so 0xC09E7D is red 125, green 158, blue 192. No test
// sets it: the picture test reads it at a corner pixel of a graph whose BkColor was never put.
constexpr COLORREF kBackground = 0xC09E7D;

}  // namespace

TEST(XYGraphLibrary, TheGeneralPageIsTheOnePageTheControlLists) {
    control_test::expectGeneralPage(kControlClsid, com::guid("{B1BF94DF-BF80-4CCA-83ED-EF7285029664}"), 200, 200);
}

// Looks each name up through GetIDsOfNames, as a late-bound caller does. Both halves matter: the
// listed names must give exactly these ids, and the colour-difference names must fail, so a call
// meant for the variant cannot land on this control.
TEST(XYGraphDispatch, MembersHaveTheirIdsAndTheColourDifferenceNamesAreUnknown) {
    XYGraph graph;
    struct Member {
        const char16_t* name;
        DISPID dispid;
    };
    // Clients may bind to the numbers instead of the names, so renumbering a member breaks them
    // even when its name still resolves. The gaps are part of the table, and -552 is the standard
    // id of AboutBox.
    const std::vector<Member> members = {
        {u"HasGrid", 1},          {u"TrdItemCenter", 15},      {u"BkColor", 29},        {u"HasTempImage", 34},
        {u"showProperty", 35},    {u"HasBrightBar", 36},      {u"enableGrid", 37},     {u"getHasGrid", 38},
        {u"copyToClipboard", 39}, {u"clearAll", 40},          {u"TargetColor", 43},    {u"Invalidate", 45},
        {u"setItemNames", 46},    {u"setDecimalDigit", 47},   {u"AllData", 48},        {u"setTemplateNo", 49},
        {u"TemplateNumber", 50},  {u"PropertyCaption", 55},   {u"setPropertyCaption", 56},
        {u"setGraphTitle", 57},   {u"settingGraphMode", 58},  {u"GraphMode", 59},      {u"setFstDefaultVal", 62},
        {u"setScdTrdDefaultVal", 63}, {u"setTarget", 64},     {u"addData", 65},        {u"NonActColor", 66},
        {u"addTolerance", 68},    {u"clearTolerance", 69},    {u"DomiWaveColor", 73},  {u"setGraphMode", 74},
        {u"setObserver", 75},     {u"AboutBox", -552},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(com::utf8FromUtf16(m.name));
        DISPID found = 0;
        // GetIDsOfNames takes an array of non-const strings, hence the cast of the literal; the
        // count of 1 makes this one pointer the whole array.
        auto* name = const_cast<LPOLESTR>(m.name);
        EXPECT_EQ(graph.get()->GetIDsOfNames(IID_NULL, &name, 1, 0, &found), S_OK);
        EXPECT_EQ(found, m.dispid);
    }
    for (const char16_t* missing : {u"setData", u"setWarningLevel", u"setDeltaE", u"setCMC", u"setBoxTolerance",
                                    u"setLabMode", u"enableShowTolerance", u"getHasTolerance", u"enablePassFail"}) {
        SCOPED_TRACE(com::utf8FromUtf16(missing));
        DISPID found = 0;
        auto* name = const_cast<LPOLESTR>(missing);
        EXPECT_EQ(graph.get()->GetIDsOfNames(IID_NULL, &name, 1, 0, &found), DISP_E_UNKNOWNNAME);
    }
}

// Two sets of defaults exist. A newly created control has the reset values, while loading a bag
// that holds nothing puts the load's own fallbacks in their place: the title becomes "Color
// Absolute Graph" and the caption turns empty instead of staying "Color Graph".
TEST(XYGraphPersistence, ResetNamesTheGraphButAStoredStateWithoutTitleKeepsTheExchangeDefault) {
    XYGraph fresh;
    EXPECT_EQ(fresh.text("GraphTitle"), "Color Graph");
    EXPECT_EQ(fresh.text("PropertyCaption"), "Color Graph");
    // The title has a text from the start but is not shown until HasGraphTitle is put.
    EXPECT_EQ(fresh.integer("HasGraphTitle"), 0);

    XYGraph loaded;
    com::ComPtr<IPersistPropertyBag> persist;
    ASSERT_EQ(loaded.get()->QueryInterface(IID_IPersistPropertyBag, persist.putVoid()), S_OK);
    auto* bag = new com::MemoryPropertyBag;
    // The result is kept and the bag released before the ASSERT, because a failing ASSERT returns
    // from the test at once and would leave the bag's reference behind.
    const HRESULT loadedResult = persist->Load(bag, nullptr);
    bag->Release();
    ASSERT_EQ(loadedResult, S_OK);
    EXPECT_EQ(loaded.text("GraphTitle"), "Color Absolute Graph");
    EXPECT_EQ(loaded.text("PropertyCaption"), "");
}

// The property's name and its stored name differ: what is put as TrdItemCenter must be written as
// TrdItemMax. Renaming the stored entry to match the property would lose the value in layouts
// already saved.
TEST(XYGraphPersistence, TheThirdItemCentreIsStoredAsTrdItemMaxBetweenItsNeighbours) {
    XYGraph graph;
    graph.put("TrdItemCenter", r4(0.25f));
    com::ComPtr<IPersistPropertyBag> persist;
    ASSERT_EQ(graph.get()->QueryInterface(IID_IPersistPropertyBag, persist.putVoid()), S_OK);
    auto* bag = new testing_support::RecordingBag;
    // The last TRUE asks for all properties, including those still at their defaults; the checks
    // on order below need the full list.
    const HRESULT saved = persist->Save(bag, TRUE, TRUE);
    // The lists are copied out because Release may destroy the bag that holds them.
    const std::vector<std::string> names = bag->names;
    const std::vector<float> reals = bag->reals;
    bag->Release();
    ASSERT_EQ(saved, S_OK);

    EXPECT_EQ(std::find(names.begin(), names.end(), "TrdItemCenter"), names.end());
    const auto at = std::find(names.begin(), names.end(), "TrdItemMax");
    ASSERT_NE(at, names.end());
    // These two guards keep at - 1 and at + 1 inside the list before they are dereferenced.
    ASSERT_NE(at, names.begin());
    ASSERT_NE(at + 1, names.end());
    EXPECT_EQ(*(at - 1), "ScdItemCenter");
    EXPECT_EQ(*(at + 1), "ScdTrdItemMajorUnit");
    // The names and the reals share one index, so the value is looked up by the name's position.
    // 0.25 is exact in binary, which lets EXPECT_EQ compare floats here.
    EXPECT_EQ(reals[static_cast<size_t>(at - names.begin())], 0.25f);
    // The fonts come before the template number, the four sizes after it, the locus colours last.
    const auto index = [&names](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    // A name that was not written gets the index names.size(), so a missing ScdTrdDecimalDigit or
    // TrdLabelFont fails its comparison instead of passing as early.
    EXPECT_LT(index("ScdTrdDecimalDigit"), index("TitleFont"));
    EXPECT_LT(index("TrdLabelFont"), index("TemplateNumber"));
    EXPECT_EQ(index("TemplateNumber") + 1, index("TitleFontSize"));
    EXPECT_EQ(names.back(), "DomiWaveColor");
}

// The second setTarget passes null pointers for four colours, which must leave the stored ones
// alone. The first items are then 60, 20, 30, 40, 50. Had the nulls erased them, only 60 would be
// left and the minimum would be 60, not 20; had the white not been replaced, its 10 would pull the
// minimum lower.
TEST(XYGraphData, AWhiteOnlyTargetKeepsTheOtherColours) {
    XYGraph graph;
    graph.colours("setTarget", {Triple{10, .3f, .3f}, Triple{20, .3f, .3f}, Triple{30, .6f, .3f},
                                Triple{40, .3f, .6f}, Triple{50, .15f, .06f}}, true);
    graph.colours("setTarget", {Triple{60, .3f, .3f}, {}, {}, {}, {}}, true);
    // Rebuilds the range from the target alone: first items 20 (black) to 60 (the new white).
    graph.call("setGraphMode", {i2(0)});
    // NiceScale(60, 20, 2): p = 10, top 70, bottom 20, span 50, k = 5: units 10 and 10; max 70, min 20.
    // Snapped with the unit 10: max (7 + 1) x 10 = 80, min 2 x 10 = 20.
    EXPECT_FLOAT_EQ(graph.real("FirstItemMin"), 20.0f);
    EXPECT_FLOAT_EQ(graph.real("FirstItemMax"), 80.0f);
    EXPECT_FLOAT_EQ(graph.real("FirstItemMajorUnit"), 10.0f);
}

// Two routes to a scale are compared on the same data. Invalidate counts the inactive sample's 90
// along with the target's 50, while setGraphMode rebuilds the range without that sample, with
// AllData off.
TEST(XYGraphData, AnInactiveSampleWidensTheRangeUntilThePlotTypeRebuildsIt) {
    XYGraph graph;
    graph.put("AllData", boolean(false));
    graph.colours("setTarget", {Triple{50, .3f, .3f}, {}, {}, {}, {}}, true);
    graph.colours("addData", {Triple{90, .3f, .3f}, {}, {}, {}, {}}, false);
    EXPECT_FLOAT_EQ(graph.real("FirstItemMax"), 100.0f);   // adding data does not scale
    graph.call("Invalidate");
    // NiceScale(90, 50, 2): units 10, max 100, min 50; snapped: max (10 + 1) x 10 = 110, min 50.
    EXPECT_FLOAT_EQ(graph.real("FirstItemMax"), 110.0f);
    EXPECT_FLOAT_EQ(graph.real("FirstItemMin"), 50.0f);

    graph.call("setGraphMode", {i2(0)});
    // Only the target's 50 remains: NiceScale(50, 50, 2) has span 1: units 0.5 and 0.25, max 50.5, min 50;
    // snapped: max (101 + 1) x 0.5 = 51, min 100 x 0.5 = 50.
    EXPECT_FLOAT_EQ(graph.real("FirstItemMax"), 51.0f);
    EXPECT_FLOAT_EQ(graph.real("FirstItemMin"), 50.0f);
    EXPECT_FLOAT_EQ(graph.real("FirstItemMajorUnit"), 0.5f);
    EXPECT_FLOAT_EQ(graph.real("FirstItemMinorUnit"), 0.25f);
}

// Removing the data does not return the axis to its initial maximum of 100. With nothing to scale,
// Invalidate leaves the last computed scale standing.
TEST(XYGraphData, ClearAllThenInvalidateKeepsTheScales) {
    XYGraph graph;
    graph.colours("addData", {Triple{42, .3f, .3f}, {}, {}, {}, {}}, true);
    graph.call("Invalidate");
    // A single 42: NiceScale(42, 42, 2) gives units 0.5 and 0.25, max 42.5, min 42; snapped: 43 and 42.
    EXPECT_FLOAT_EQ(graph.real("FirstItemMax"), 43.0f);
    EXPECT_FLOAT_EQ(graph.real("FirstItemMin"), 42.0f);

    graph.call("clearAll");
    graph.call("Invalidate");
    EXPECT_FLOAT_EQ(graph.real("FirstItemMax"), 43.0f);
    EXPECT_FLOAT_EQ(graph.real("FirstItemMin"), 42.0f);
    EXPECT_FLOAT_EQ(graph.real("FirstItemMajorUnit"), 0.5f);
}

TEST(XYGraphProperties, WritesSetTheModifiedFlagAndDefaultValuesOnlyStore) {
    struct Case {
        const char* what;
        std::function<void(XYGraph&)> write;
    };
    const std::vector<Case> cases = {
        {"PropertyCaption", [](XYGraph& g) {
             VARIANT v;
             VariantInit(&v);
             v.vt = VT_BSTR;
             v.bstrVal = SysAllocString(u"Sheet");
             // The test owns this string: it is allocated here, lent to put, and freed by
             // VariantClear after the call.
             g.put("PropertyCaption", v);
             VariantClear(&v);
         }},
        {"setTemplateNo", [](XYGraph& g) { g.call("setTemplateNo", {i4(3)}); }},
        {"BkColor", [](XYGraph& g) { g.put("BkColor", i4(0x102030)); }},
        {"setGraphMode", [](XYGraph& g) { g.call("setGraphMode", {i2(1)}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own graph, saved once with the clear-dirty flag. The ASSERT_FALSE
        // then proves the flag was down, so only the write under test can have raised it.
        XYGraph graph;
        graph.clean();
        ASSERT_FALSE(graph.dirty());
        c.write(graph);
        EXPECT_TRUE(graph.dirty());
    }
    XYGraph graph;
    graph.call("setFstDefaultVal", {r4(1), r4(9), r4(2), r4(1)});
    EXPECT_FLOAT_EQ(graph.real("FirstItemMax"), 9.0f);
    graph.call("Invalidate");   // no data: nothing is scaled
    EXPECT_FLOAT_EQ(graph.real("FirstItemMax"), 9.0f);
}

TEST(XYGraphPicture, AControlTooSmallForAnyLayoutShowsItsPlotAreaFrameWithoutText) {
    constexpr COLORREF kFrame = RGB(255, 0, 255);
    XYGraph graph;
    graph.put("PlotAreaFrmColor", i4(static_cast<LONG>(kFrame)));
    gdi_test::Canvas canvas(40, 30);
    // The recorder is created before the draw, whose text output it collects.
    gdi::TextRecording texts;
    graph.draw(canvas, 40, 30);
    const Pixels pixels(canvas);
    // The frame two pixels in from the edges; "too small" does not fit in it.
    EXPECT_EQ(pixels.at(2, 2), kFrame);
    // Columns run from 0 to 39 and rows from 0 to 29, so two pixels in from the far corner is 39 -
    // 2 = 37 and 29 - 2 = 27.
    EXPECT_EQ(pixels.at(37, 27), kFrame);
    EXPECT_EQ(pixels.at(0, 0), kBackground);
    EXPECT_TRUE(texts.texts().empty());
}

TEST(XYGraphPicture, LociAndTolerancesFollowTheTemplateNumberAndIgnoreListsOutsideFive) {
    constexpr COLORREF kBlackBody = RGB(255, 0, 255);
    constexpr COLORREF kTolerance = RGB(0, 255, 0);
    struct Case {
        const char* what;
        LONG templateNumber;
        std::vector<SHORT> lists;
        bool blackBody;
        bool tolerance;
    };
    // The last row uses the numbers just outside the valid lists 0 to 4, one on each side. Its
    // black body locus must still be drawn, which shows that the plane was painted and only the
    // tolerances were ignored.
    const std::vector<Case> cases = {
        {"xy plane, five lists", 1, {0, 1, 2, 3, 4}, true, true},
        {"colour circle", 0, {0, 1, 2, 3, 4}, false, false},
        {"lists 5 and -1", 1, {5, -1}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XYGraph graph;
        // The checks below count exact colours over the whole canvas, so the picture and the
        // wavelength locus are switched off to keep their pixels out of the counts.
        graph.put("HasTempImage", boolean(false));
        graph.put("HasDominantWavelength", boolean(false));
        graph.put("BlackBodyColor", i4(static_cast<LONG>(kBlackBody)));
        graph.put("ToleranceColor", i4(static_cast<LONG>(kTolerance)));
        // The first three values are the centre in x and y and half the plane's width, so both
        // axes run from 0.35 - 0.2 = 0.15 to 0.55.
        graph.call("setScdTrdDefaultVal", {r4(0.35f), r4(0.35f), r4(0.2f), r4(0.1f), r4(0.05f)});
        graph.call("setTemplateNo", {i4(c.templateNumber)});
        for (SHORT n : c.lists) {
            // Each list gets a triangle of its own size. List 4 has d = 0.06 and corners from 0.24
            // to 0.36; list 5 would have d = 0.07 and corners from 0.23 to 0.37, and list -1 d =
            // 0.01. All lie inside the plane, so missing tolerance pixels mean a rejected list,
            // not a triangle out of view.
            const float d = 0.01f * static_cast<float>(n + 2);
            // The first element spells out std::pair because the braces after it have no type of
            // their own to deduce from.
            for (auto [x, y] : {std::pair{0.3f - d, 0.3f - d}, {0.3f + d, 0.3f - d}, {0.3f + d, 0.3f + d}})
                graph.call("addTolerance", {i2(n), r4(x), r4(y)});
        }
        gdi_test::Canvas canvas(500, 400);
        graph.draw(canvas, 500, 400);
        const Pixels pixels(canvas);
        EXPECT_EQ(pixels.count(kBlackBody) > 0, c.blackBody);
        EXPECT_EQ(pixels.count(kTolerance) > 0, c.tolerance);
    }
}

// A graph first painted without a background picture (template -1) gets the picture of the template it is
// given later, at its next paint: the xy diagram's greens show on the plane.
TEST(XYGraphPicture, ATemplateGivenAfterAPaintWithoutOneGetsItsPicture) {
    const auto greenPixels = [](XYGraph& graph) {
        gdi_test::Canvas canvas(500, 400);
        graph.draw(canvas, 500, 400);
        const QImage picture = gdi::imageOfBitmap(canvas.bitmap());
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                // Green must lead both red and blue by more than 40, so greys never count. The
                // default background does not either: its green of 158 is below its blue of 192.
                count += qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40 ? 1 : 0;
            }
        return count;
    };
    XYGraph graph;
    // The plane from 0 to 1 in x and y, the whole diagram.
    graph.call("setScdTrdDefaultVal", {r4(0.5f), r4(0.5f), r4(0.5f), r4(0.1f), r4(0.05f)});
    graph.call("setTemplateNo", {i4(-1)});
    EXPECT_EQ(greenPixels(graph), 0) << "a plain plot area";
    // The paint before this call is essential: it makes the control draw once with no picture, and
    // a control that settled the matter at that first paint would show none now.
    graph.call("setTemplateNo", {i4(1)});
    // The canvas has 500 x 400 = 200000 pixels, so the bound asks for just over one percent of it.
    EXPECT_GT(greenPixels(graph), 2000) << "the xy diagram's picture";
}

// TitleFontSize is stored at once but reaches the drawn font only through a load. The first graph
// therefore still draws the old size after the put, and a second graph loaded from its saved state
// draws the new one.
TEST(XYGraphPicture, TitleOnlyWhenShownAndItsSizeOnlyAfterALoad) {
    constexpr COLORREF kTitle = RGB(255, 0, 0);
    const auto titlePixels = [](XYGraph& graph) {
        gdi_test::Canvas canvas(500, 400);
        graph.draw(canvas, 500, 400);
        return Pixels(canvas).count(kTitle);
    };
    com::ComPtr<IStream> stream = com::createMemoryStream();
    int shownSize10 = 0;
    {
        XYGraph graph;
        graph.put("HasTempImage", boolean(false));
        graph.put("GraphTitleColor", i4(static_cast<LONG>(kTitle)));
        EXPECT_EQ(titlePixels(graph), 0);
        graph.put("HasGraphTitle", boolean(true));
        shownSize10 = titlePixels(graph);
        EXPECT_GT(shownSize10, 0);
        graph.put("TitleFontSize", i4(24));
        EXPECT_EQ(titlePixels(graph), shownSize10);   // the text keeps its size until a load or apply
        com::ComPtr<IPersistStreamInit> persist;
        ASSERT_EQ(graph.get()->QueryInterface(IID_IPersistStreamInit, persist.putVoid()), S_OK);
        ASSERT_EQ(persist->Save(stream.get(), TRUE), S_OK);
    }
    // Saving leaves the first stream positioned at its end, so the bytes are put into a new stream
    // to be read from the start.
    com::ComPtr<IStream> reread = com::createMemoryStream(com::memoryStreamBytes(stream.get()));
    XYGraph graph;
    com::ComPtr<IPersistStreamInit> persist;
    ASSERT_EQ(graph.get()->QueryInterface(IID_IPersistStreamInit, persist.putVoid()), S_OK);
    ASSERT_EQ(persist->Load(reread.get()), S_OK);
    EXPECT_EQ(graph.integer("TitleFontSize"), 24);
    graph.put("HasTempImage", boolean(false));
    // Neither the title's colour nor HasGraphTitle is put on this graph, so red pixels appear only
    // if both came back from the stream. The factor of two separates the larger font from small
    // differences in rendering.
    EXPECT_GT(titlePixels(graph), shownSize10 * 2);
}

TEST(XYGraphPicture, PlotTypeOneDropsTheFirstItemAndStartsAtTheLeftEdge) {
    constexpr COLORREF kFirstAxis = RGB(255, 0, 255);
    constexpr COLORREF kPlaneCaption = RGB(0, 0, 255);
    struct Case {
        short mode;
        bool firstItem;
        bool captionAtEdge;
    };
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}}) {
        SCOPED_TRACE(c.mode);
        XYGraph graph;
        graph.put("HasTempImage", boolean(false));
        graph.put("FirstItemAxisColor", i4(static_cast<LONG>(kFirstAxis)));
        graph.put("ScdTrdItemLabelColor", i4(static_cast<LONG>(kPlaneCaption)));
        graph.put("GraphMode", i2(c.mode));
        // Taller than wide: the square fills the width and the horizontal offset is 0.
        gdi_test::Canvas canvas(400, 600);
        graph.draw(canvas, 400, 600);
        const Pixels pixels(canvas);
        EXPECT_EQ(pixels.count(kFirstAxis) > 0, c.firstItem);
        // Starts at 400, one past the last column, so a caption that was never drawn cannot pass
        // for one at the left edge in plot type 1.
        int leftmostCaption = 400;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 400; ++x)
                if (pixels.at(x, y) == kPlaneCaption) leftmostCaption = std::min(leftmostCaption, x);
        EXPECT_EQ(leftmostCaption < 20, c.captionAtEdge) << leftmostCaption;
    }
}

}  // namespace xy_graph_control_test_file
