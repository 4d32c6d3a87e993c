// The spectral graph driven through IDispatch by name, with arguments built as the layout builds them
// (spectra as VT_BYREF|VT_R4 to the first value), and drawn as a container draws it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "com/ClassRegistry.h"
#include "com/Dispatch.h"
#include "com/Stream.h"
#include "com/ui/OleInterfaces.h"
#include "GraphControlClient.h"
#include "framework/WavelengthToColor.h"
#include "gdi/tests/GdiTestSupport.h"

namespace {

// A spectrum of 401 values from 380 to 780 nm.
std::vector<float> spectrum(float (*value)(int nm)) {
    std::vector<float> values;
    for (int nm = 380; nm <= 780; ++nm) values.push_back(value(nm));
    return values;
}

// The canvas's pixels as COLORREFs, read once.
class Pixels {
public:
    explicit Pixels(const gdi_test::Canvas& canvas) : m_image(gdi::imageOfBitmap(canvas.bitmap())) {}
    COLORREF at(int x, int y) const {
        const QRgb p = m_image.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    // How many pixels of the rows above `below` pass the test.
    template <class Test>
    int count(Test test, int below = -1) const {
        int n = 0;
        for (int y = 0; y < (below < 0 ? height() : below); ++y)
            for (int x = 0; x < width(); ++x) n += test(at(x, y)) ? 1 : 0;
        return n;
    }
    int count(COLORREF colour) const {
        return count([colour](COLORREF c) { return c == colour; });
    }

private:
    QImage m_image;
};

constexpr COLORREF kBackground = 0xC09E7D;   // the BkColor default as COLORREF
constexpr COLORREF kPlotArea = 0xC0C0C0;
constexpr COLORREF kTargetGreen = 0x00FF00;
constexpr COLORREF kSampleBlue = 0xFF0000;   // COLORREF: blue in the high byte

}  // namespace

TEST(WavelengthGraphDispatch, MembersHaveTheirIdsAndTheMissingOnesAreUnknown) {
    SpectralGraph graph;
    struct Member {
        const char16_t* name;
        DISPID dispid;
    };
    const std::vector<Member> members = {
        {u"HasGrid", 1},      {u"HasRefDiff", 4},      {u"FstLabel", 15},          {u"BkColor", 40},
        {u"showProperty", 46}, {u"enableGrid", 47},    {u"copyToClipboard", 49},  {u"setWaveLength", 52},
        {u"Invalidate", 53},  {u"setTarget", 54},      {u"addData", 55},           {u"clearAll", 56},
        {u"getHasGrid", 57},  {u"getHasRefDiff", 58},  {u"AllData", 59},           {u"setGroupName", 64},
        {u"NonActSampleColor", 65}, {u"GraphMode", 66}, {u"HasPeakWavelength", 67}, {u"AboutBox", -552},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(com::utf8FromUtf16(m.name));
        DISPID found = 0;
        auto* name = const_cast<LPOLESTR>(m.name);
        EXPECT_EQ(graph.get()->GetIDsOfNames(IID_NULL, &name, 1, 0, &found), S_OK);
        EXPECT_EQ(found, m.dispid);
    }
    for (const char16_t* missing : {u"setData", u"setWarningLevel"}) {
        DISPID found = 0;
        auto* name = const_cast<LPOLESTR>(missing);
        EXPECT_EQ(graph.get()->GetIDsOfNames(IID_NULL, &name, 1, 0, &found), DISP_E_UNKNOWNNAME);
    }
}

TEST(WavelengthGraphDispatch, DefaultsAndCaptionsFromTheStrings) {
    SpectralGraph graph;
    struct Real {
        const char* name;
        float value;
    };
    for (const Real& r : {Real{"FirstItemMin", 380}, Real{"FirstItemMax", 780}, Real{"FirstItemMajorUnit", 100},
                          Real{"ScdItemMin", 0}, Real{"ScdItemMax", 100}, Real{"TrdItemMin", -10},
                          Real{"TrdItemMax", 10}}) {
        EXPECT_EQ(graph.real(r.name), r.value) << r.name;
    }
    EXPECT_EQ(graph.integer("BkColor"), 0xC09E7D);
    EXPECT_EQ(graph.integer("NonActSampleColor"), 0xA0A0A4);
    EXPECT_EQ(graph.integer("TitleFontSize"), 9);   // the default GUI font's points
    EXPECT_EQ(graph.text("GraphTitle"), "Spectral Chart");
    EXPECT_EQ(graph.text("FstLabel"), "Wavelength(nm)");
    EXPECT_EQ(graph.text("ScdLabel"), "Absolute");
    EXPECT_EQ(graph.text("TrdLabel"), "Delta-Absolute");
    EXPECT_FALSE(graph.dirty());
}

TEST(SpectralGraphScale, ATargetFrom0To0_0123ScalesTheDataAxisByHalfDecades) {
    SpectralGraph graph;
    std::vector<float> wavelengths = spectrum([](int nm) { return static_cast<float>(nm); });
    // 0 at 380 nm rising to 0.0123 at 780 nm.
    std::vector<float> values = spectrum([](int nm) { return 0.0123f * static_cast<float>(nm - 380) / 400.0f; });
    ASSERT_EQ(graph.callWithValues("setWaveLength", wavelengths), S_OK);

    ASSERT_EQ(graph.setTarget(values), S_OK);

    // 0.0123 is 1.23 decades of 0.01: half a decade as major unit, max the next whole step above.
    EXPECT_NEAR(graph.real("ScdItemMajorUnit"), 0.005f, 1e-9f);
    EXPECT_NEAR(graph.real("ScdItemMinorUnit"), 0.0025f, 1e-9f);
    EXPECT_NEAR(graph.real("ScdItemMax"), 0.015f, 1e-9f);
    EXPECT_EQ(graph.real("ScdItemMin"), 0.0f);
    EXPECT_TRUE(graph.dirty());
}

TEST(SpectralGraphScale, AFlatTargetAt0TakesTheSmallestUnitForBothUnits) {
    SpectralGraph graph;
    std::vector<float> wavelengths = spectrum([](int nm) { return static_cast<float>(nm); });
    std::vector<float> values = spectrum([](int) { return 0.0f; });
    ASSERT_EQ(graph.callWithValues("setWaveLength", wavelengths), S_OK);

    ASSERT_EQ(graph.setTarget(values), S_OK);

    // Equal extremes of 0: no decade, and q = 0 / 0 is no number, so it is not below 2: the major unit is
    // the smallest one, 10^-7, and the minor unit equals it; max lies one unit above 0.
    EXPECT_NEAR(graph.real("ScdItemMajorUnit"), 1e-7f, 1e-12f);
    EXPECT_NEAR(graph.real("ScdItemMinorUnit"), 1e-7f, 1e-12f);
    EXPECT_NEAR(graph.real("ScdItemMax"), 1e-7f, 1e-12f);
    EXPECT_EQ(graph.real("ScdItemMin"), 0.0f);
}

TEST(SpectralGraphNotifications, WhatMarksTheControlModified) {
    struct Case {
        const char* name;
        std::function<void(SpectralGraph&)> act;
        bool dirty;
    };
    const std::vector<Case> cases = {
        {"enableGrid", [](SpectralGraph& g) { g.call("enableGrid", {SpectralGraph::shortValue(0)}); }, false},
        {"enableRefDiff", [](SpectralGraph& g) { g.call("enableRefDiff", {SpectralGraph::shortValue(0)}); }, false},
        {"setGroupName", [](SpectralGraph& g) { g.putText("FstLabel", u"x"); }, true},
        {"a colour", [](SpectralGraph& g) { g.put("GridColor", SpectralGraph::colour(0x808080)); }, true},
        {"GraphMode", [](SpectralGraph& g) { g.put("GraphMode", SpectralGraph::shortValue(1)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpectralGraph graph;
        c.act(graph);
        EXPECT_EQ(graph.dirty(), c.dirty);
    }
    SpectralGraph graph;
    graph.call("enableGrid", {SpectralGraph::shortValue(0)});
    EXPECT_EQ(graph.integer("getHasGrid"), 0);
}

TEST(SpectralGraphNotifications, GraphModeThroughTheInterfaceChangesOnlyTheDataCaption) {
    struct Case {
        SHORT mode;
        const char* caption;
    };
    for (const Case& c : {Case{1, "Relative"}, Case{2, "Ratio"}, Case{0, "Absolute"}, Case{7, "Absolute"}}) {
        SCOPED_TRACE(c.mode);
        SpectralGraph graph;
        ASSERT_EQ(graph.put("GraphMode", SpectralGraph::shortValue(c.mode)), S_OK);
        EXPECT_EQ(graph.text("ScdLabel"), c.caption);
        EXPECT_EQ(graph.text("TrdLabel"), "Delta-Absolute");
    }
}

TEST(SpectralGraphCaptions, SetGroupNameFollowsTheWavelengthCaptionDirectly) {
    struct Case {
        const char16_t* name;
        const char* caption;
    };
    for (const Case& c : {Case{u"Lot 7", "Wavelength(nm)Lot 7"}, Case{u"", "Wavelength(nm)"}}) {
        SpectralGraph graph;
        VARIANT name;
        VariantInit(&name);
        name.vt = VT_BSTR;
        name.bstrVal = SysAllocString(c.name);
        EXPECT_EQ(graph.call("setGroupName", {name}), S_OK);
        VariantClear(&name);
        EXPECT_EQ(graph.text("FstLabel"), c.caption);
    }
}

TEST(SpectralGraphPersistence, SaveAndReloadKeepTheSettingsAndResetTheFontSizes) {
    com::ComPtr<IStream> stream = com::createMemoryStream();
    {
        SpectralGraph graph;
        graph.put("GridColor", SpectralGraph::colour(0x123456));
        graph.put("FirstItemMin", SpectralGraph::colour(400));
        graph.put("GraphMode", SpectralGraph::shortValue(2));
        graph.put("TitleFontSize", SpectralGraph::colour(20));
        com::ComPtr<IPersistStreamInit> persist;
        ASSERT_EQ(graph.get()->QueryInterface(IID_IPersistStreamInit, persist.putVoid()), S_OK);
        ASSERT_EQ(persist->Save(stream.get(), TRUE), S_OK);
    }
    com::ComPtr<IStream> reread = com::createMemoryStream(com::memoryStreamBytes(stream.get()));
    SpectralGraph graph;
    com::ComPtr<IPersistStreamInit> persist;
    ASSERT_EQ(graph.get()->QueryInterface(IID_IPersistStreamInit, persist.putVoid()), S_OK);

    ASSERT_EQ(persist->Load(reread.get()), S_OK);

    EXPECT_EQ(graph.integer("GridColor"), 0x123456);
    EXPECT_EQ(graph.real("FirstItemMin"), 400.0f);
    EXPECT_EQ(graph.integer("GraphMode"), 2);
    EXPECT_EQ(graph.text("ScdLabel"), "Ratio");
    EXPECT_EQ(graph.integer("TitleFontSize"), 9);   // version 1.0 does not carry the sizes
}

TEST(SpectralGraphPicture, DefaultsDrawTheBackgroundPlotAreaAndColourStrip) {
    SpectralGraph graph;
    gdi_test::Canvas canvas(640, 480);

    graph.draw(canvas, 640, 480);

    canvas.keep("spectral-defaults");
    const Pixels pixels(canvas);
    EXPECT_EQ(pixels.at(1, 1), kBackground);
    EXPECT_EQ(pixels.at(638, 478), kBackground);
    EXPECT_GT(pixels.count(kPlotArea), 100000);
    // The colour strip: a row of the lower third with both a red and a blue wavelength colour.
    bool strip = false;
    for (int y = 320; y < 480 && !strip; ++y) {
        bool red = false;
        bool blue = false;
        for (int x = 0; x < 640; ++x) {
            const COLORREF c = pixels.at(x, y);
            red = red || (GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60);
            blue = blue || (GetBValue(c) > 200 && GetRValue(c) < 100 && GetGValue(c) < 60);
        }
        strip = red && blue;
    }
    EXPECT_TRUE(strip);
}

TEST(SpectralGraphPicture, OneActiveSampleDrawsBarsAndItsCurveTwoActiveDrawNoBars) {
    struct Case {
        const char* name;
        std::vector<bool> active;
        bool bars;
    };
    const std::vector<Case> cases = {
        {"one active, one inactive", {true, false}, true},
        {"two active", {true, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpectralGraph graph;
        // 41 wavelengths 10 nm apart, so that each bar is wide enough to show its colour.
        std::vector<float> wavelengths;
        std::vector<float> target;
        std::vector<float> sample;
        for (int i = 0; i <= 40; ++i) {
            wavelengths.push_back(380.0f + 10.0f * static_cast<float>(i));
            target.push_back(55.0f);
            sample.push_back(50.0f + 0.5f * static_cast<float>(i));
        }
        graph.callWithValues("setWaveLength", wavelengths);
        graph.setTarget(target);
        for (const bool active : c.active) ASSERT_EQ(graph.addData(sample, active), S_OK);
        gdi_test::Canvas canvas(640, 480);

        graph.draw(canvas, 640, 480);

        canvas.keep(std::string("spectral-bars-") + (c.bars ? "one" : "two"));
        const Pixels pixels(canvas);
        EXPECT_GT(pixels.count(kTargetGreen), 200);
        EXPECT_GT(pixels.count(kSampleBlue), 200);
        // Bars in wavelength colours: yellow to orange pixels above the colour strip, which nothing else
        // there has.
        const int barPixels = pixels.count(
            [](COLORREF p) { return GetRValue(p) > 200 && GetGValue(p) > 100 && GetBValue(p) < 50; }, 400);
        EXPECT_EQ(barPixels > 50, c.bars) << barPixels;
    }
}

// A target with a value of 0 gives a sample no ratio there (the missing value FLT_MAX): Ratio mode breaks the
// sample's line and draws no difference bar at that wavelength, where a line and a bar would run to the top.
TEST(SpectralGraphPicture, RatioModeLeavesAGapWhereTheTargetIsZero) {
    SpectralGraph graph;
    ASSERT_EQ(graph.put("GraphMode", SpectralGraph::shortValue(2)), S_OK);
    // 41 wavelengths 10 nm apart; the target 1 but 0 at 580 nm, the sample 3 throughout.
    std::vector<float> wavelengths;
    std::vector<float> target;
    std::vector<float> sample;
    for (int i = 0; i <= 40; ++i) {
        wavelengths.push_back(380.0f + 10.0f * static_cast<float>(i));
        target.push_back(i == 20 ? 0.0f : 1.0f);
        sample.push_back(3.0f);
    }
    graph.callWithValues("setWaveLength", wavelengths);
    ASSERT_EQ(graph.setTarget(target), S_OK);
    ASSERT_EQ(graph.addData(sample, true), S_OK);
    gdi_test::Canvas canvas(640, 480);

    graph.draw(canvas, 640, 480);

    canvas.keep("spectral-ratio-gap");
    const Pixels pixels(canvas);
    // The rows the sample's line takes: a flat line at the ratio 3 takes its pen's width, not the height of
    // the plot.
    int top = pixels.height();
    int bottom = -1;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (pixels.at(x, y) == kSampleBlue) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, 0) << "no sample line";
    EXPECT_LT(bottom - top, 10) << "the line runs from row " << top << " to row " << bottom;
    // The bars keep their wavelengths' colours; the one of 580 nm is missing above the colour strip.
    const COLORREF at580 = graphfw::WavelengthToColor(580.0f);
    const COLORREF at570 = graphfw::WavelengthToColor(570.0f);
    EXPECT_GT(pixels.count([&](COLORREF p) { return p == at570; }, 400), 50) << "no bar at 570 nm";
    EXPECT_EQ(pixels.count([&](COLORREF p) { return p == at580; }, 400), 0) << "a bar at 580 nm";
}

TEST(SpectralGraphFaults, ASampleShorterThanTheWavelengthsFailsTheCall) {
    SpectralGraph graph;
    std::vector<float> wavelengths = spectrum([](int nm) { return static_cast<float>(nm); });
    std::vector<float> target = spectrum([](int) { return 50.0f; });
    std::vector<float> shortSample(10, 40.0f);
    graph.callWithValues("setWaveLength", wavelengths);
    ASSERT_EQ(graph.setTarget(target), S_OK);

    EXPECT_EQ(graph.addData(shortSample, true), DISP_E_EXCEPTION);
}

TEST(SpectralGraphPicture, ThePeakCaptionNamesTheWavelengthAtThePeaksIndex) {
    // The same spectra once at 1-nm and once at 10-nm pitch: both peak at 780 nm, the target at 380 nm.
    // The 10-nm sample peaks at index 40, which is 780 nm in its wavelengths (420 nm if counted from 380
    // in 1-nm steps). A sample peaking at 380 nm gives another caption.
    const auto caption = [](int pitch, bool rising) {
        SpectralGraph graph;
        std::vector<float> wavelengths;
        std::vector<float> target;
        std::vector<float> sample;
        for (int nm = 380; nm <= 780; nm += pitch) {
            wavelengths.push_back(static_cast<float>(nm));
            target.push_back(55.0f);
            const float step = static_cast<float>(nm - 380) / 20.0f;
            sample.push_back(rising ? 50.0f + step : 70.0f - step);
        }
        graph.callWithValues("setWaveLength", wavelengths);
        graph.setTarget(target);
        graph.addData(sample, true);
        gdi_test::Canvas canvas(640, 480);
        graph.draw(canvas, 640, 480);
        canvas.keep("spectral-peak-" + std::to_string(pitch) + (rising ? "-rising" : "-falling"));
        // The caption's rows, under the colour strip.
        const QImage all = gdi::imageOfBitmap(canvas.bitmap());
        return all.copy(0, 455, 640, 25);
    };
    const QImage oneNm = caption(1, true);
    const QImage tenNm = caption(10, true);
    const QImage falling = caption(10, false);

    EXPECT_TRUE(oneNm == tenNm);
    EXPECT_FALSE(falling == tenNm);
}

// A difference axis whose ticks step in ten-thousandths from -0.0003 labels its middle tick, where the
// differences are none, as a zero without a minus sign: read from the pixels of the label beside the axis's
// middle tick, whose first character is a "0", not a dash.
TEST(SpectralGraphPicture, TheDifferenceAxisLabelsItsZeroWithoutAMinusSign) {
    constexpr COLORREF kDifferenceAxis = RGB(255, 0, 255);
    const auto isAxisInk = [](COLORREF c) { return GetRValue(c) > 150 && GetBValue(c) > 150 && GetGValue(c) < 110; };
    SpectralGraph graph;
    std::vector<float> target = spectrum([](int nm) { return 0.002f + 0.001f * std::sin(static_cast<float>(nm) / 40.0f); });
    std::vector<float> sample = spectrum([](int nm) { return 0.0021f + 0.001f * std::sin(static_cast<float>(nm) / 38.0f); });
    std::vector<float> wavelengths = spectrum([](int nm) { return static_cast<float>(nm); });
    graph.setTarget(target);
    graph.callWithValues("setWaveLength", wavelengths);
    graph.addData(sample, true);
    graph.callWithValues("setWaveLength", wavelengths);
    graph.call("enableRefDiff", {SpectralGraph::shortValue(1)});
    graph.put("TrdAxisColor", SpectralGraph::colour(static_cast<LONG>(kDifferenceAxis)));
    for (const char* automatic : {"AutoTrdMin", "AutoTrdMax", "AutoTrdMajorUnit"}) graph.put(automatic, graph_test::flag(false));
    graph.put("TrdItemMin", graph_test::r4(-0.0003f));
    graph.put("TrdItemMax", graph_test::r4(0.0003f));
    graph.put("TrdItemMajorUnit", graph_test::r4(0.0001f));
    gdi_test::Canvas canvas(480, 360);
    graph.draw(canvas, 480, 360);
    gdi::imageOfBitmap(canvas.bitmap()).save(QString::fromStdString(gdi_test::keptPath("spectral-difference-zero.png")));
    const Pixels pixels(canvas);
    const auto ink = [&](int x, int y) { return x >= 0 && y >= 0 && x < pixels.width() && y < pixels.height() && isAxisInk(pixels.at(x, y)); };

    // The axis's line: the longest column of its colour.
    int lineX = -1, lineTop = 0, lineBottom = -1;
    for (int x = 0; x < pixels.width(); ++x) {
        int top = -1;
        for (int y = 0; y <= pixels.height(); ++y) {
            if (y < pixels.height() && ink(x, y)) {
                if (top < 0) top = y;
                continue;
            }
            if (top >= 0 && y - top > lineBottom - lineTop + 1) lineX = x, lineTop = top, lineBottom = y - 1;
            top = -1;
        }
    }
    ASSERT_GT(lineBottom - lineTop, 100) << "no difference axis";
    // Right of the line: its middle tick, a gap, then the label's first character.
    const int middle = (lineTop + lineBottom) / 2;
    const auto columnInk = [&](int x) {
        for (int y = middle - 8; y <= middle + 8; ++y)
            if (ink(x, y)) return true;
        return false;
    };
    int x = lineX + 1;
    while (x < pixels.width() && columnInk(x)) ++x;
    while (x < pixels.width() && !columnInk(x)) ++x;
    ASSERT_LT(x, pixels.width()) << "no label beside the middle tick";
    // The first two columns of a "0" reach over most of the digits' height; those of a dash over a row.
    int inkTop = pixels.height(), inkBottom = -1;
    for (const int column : {x, x + 1})
        for (int y = middle - 8; y <= middle + 8; ++y)
            if (ink(column, y)) inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y);
    EXPECT_GE(inkBottom - inkTop + 1, 4) << "the zero's label begins with a dash";
}
