// The reflectance graph driven through IDispatch by name, with arguments built as the layout and the Varo-20
// display build them, and drawn as a container draws it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CSpectralData.h"
#include "RecordingBag.h"
#include "ReflectanceGraphClient.h"
#include "com/Bstr.h"
#include "com/ui/OleInterfaces.h"
#include "gdi/Fonts.h"
#include "win32/MulDiv.h"
#include "gdi/Text.h"

using namespace reflectance_test;

namespace {

// The x axis labels: runs of ink in the rows under the axis line, each with its first and last column.
struct InkRun {
    int first;
    int last;
};

std::vector<InkRun> labelRuns(const QImage& image, const Box& plot) {
    std::vector<InkRun> runs;
    const auto inked = [&](int x) {
        // The labels stand 2 pixels below ticks of 5 points (7 pixels) and are 9 points high.
        for (int y = plot.bottom + 8; y < plot.bottom + 21; ++y)
            if (pixel(image, x, y) == 0) return true;
        return false;
    };
    for (int x = plot.left - 30; x < plot.right + 30; ++x) {
        if (!inked(x)) continue;
        if (!runs.empty() && x - runs.back().last <= 4) runs.back().last = x;
        else runs.push_back({x, x});
    }
    return runs;
}

int textWidth(const char* text) {
    gdi_test::Canvas canvas(10, 10);
    LOGFONT font{};
    font.lfHeight = -MulDiv(9, GetDeviceCaps(canvas.dc(), LOGPIXELSY), 72);
    std::strcpy(font.lfFaceName, "Arial");
    gdi_test::Selected selected(canvas.dc(), CreateFontIndirect(&font));
    SIZE size{};
    GetTextExtentPoint32(canvas.dc(), text, static_cast<int>(std::strlen(text)), &size);
    return size.cx;
}

}  // namespace

TEST(ReflectanceGraphPicture, AFreshControlSpans360To740WithTwoDecimalLabelsAt400To700) {
    ReflectanceGraph graph;
    gdi_test::Canvas canvas(640, 480);

    graph.draw(canvas, 640, 480);

    canvas.keep("reflectance-fresh");
    EXPECT_EQ(graph.text("GraphTitle"), "Spectral Chart");
    EXPECT_EQ(graph.text("FstLabel"), "Wavelength(nm)");
    EXPECT_EQ(graph.text("ScdLabel"), "Reflectance(%)");
    EXPECT_EQ(graph.text("TrdLabel"), "Delta-Reflectance(%)");
    const QImage image = gdi::imageOfBitmap(canvas.bitmap());
    EXPECT_EQ(pixel(image, 1, 1), kBackground);
    const Box plot = boxOf(image, kPlotArea);
    ASSERT_FALSE(plot.empty());
    const std::vector<InkRun> runs = labelRuns(image, plot);
    // 400, 500, 600 and 700: 360 and 740 are no multiples of the unit counted from 0.
    ASSERT_EQ(runs.size(), 4u);
    const int twoDecimals = textWidth("400.00");
    const int oneDecimal = textWidth("400.0");
    const double pixelsPerNm = (plot.right - plot.left) / 380.0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        const int ink = runs[i].last - runs[i].first + 1;
        EXPECT_GT(ink, oneDecimal);
        EXPECT_LE(ink, twoDecimals);
        const double centre = (runs[i].first + runs[i].last) / 2.0;
        EXPECT_NEAR(centre, plot.left + (40.0 + 100.0 * static_cast<double>(i)) * pixelsPerNm, 3.0);
    }
}

TEST(ReflectanceGraphData, KubelkaMunkAndAbsorbanceOfReflectancesInPercent) {
    // Expected values from tools/reflectance_graph/display_values.py (numpy, float32 as the graph holds them).
    struct Case {
        int mode;
        float percent;
        float shown;
    };
    const Case cases[] = {
        {1, 100.0f, 0.0f}, {1, 50.0f, 0.25f}, {1, 20.0f, 1.6f},   // K/S
        {2, 100.0f, 0.0f}, {2, 10.0f, 1.0f},  {2, 1.0f, 2.0f},    // absorbance
        {0, 37.5f, 37.5f}, {7, 37.5f, 37.5f},                     // reflectance, and any other mode
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.percent));
        zospectralgraph::CSpectralData spectrum(&c.percent, 1, 0, TRUE);
        spectrum.SetMode(c.mode);
        EXPECT_EQ(spectrum.GetDisplayValue(0), c.shown);
        EXPECT_EQ(spectrum.GetDisplayMax(), c.shown);
        EXPECT_EQ(spectrum.GetDisplayMin(), c.shown);
    }
    // No value is passed over: a no-value marker counts as the largest value.
    const float withMarker[] = {40.0f, FLT_MAX, 60.0f};
    const zospectralgraph::CSpectralData marked(withMarker, 3, 0, TRUE);
    EXPECT_EQ(marked.GetDisplayMax(), FLT_MAX);
    EXPECT_EQ(marked.GetDisplayMin(), 40.0f);
}

TEST(ReflectanceGraphScale, AutomaticScalesFollowTheTable) {
    struct Case {
        const char* name;
        bool wavelengthsAutomatic;
        float firstValue;
        float lastValue;
        // The axis that follows: x for the wavelengths case, y for the targets.
        float min, max, major, minor;
    };
    const Case cases[] = {
        // 400 nm span, decade 100 (q = 4): unit 100; 800 is one unit above 780, 300 the unit below 380.
        {"wavelengths 380 to 780", true, 0.0f, 87.0f, 300.0f, 800.0f, 100.0f, 100.0f},
        // Span 87, decade 10 (q = 8.7): unit 10; trunc(87 / 10) + 1 = 9 units.
        {"target 0 to 87 %", false, 0.0f, 87.0f, 0.0f, 90.0f, 10.0f, 10.0f},
        // Span 100, decade 100 (q = 1): half decades; trunc(100 x (1 / 50)) = 2 in double precision, plus 1.
        {"target 0 to 100 %", false, 0.0f, 100.0f, 0.0f, 150.0f, 50.0f, 25.0f},
        // Equal extremes of 0: no decade, and q = 0 / 0 is no number, so it is not below 2: the lowest unit
        // 10^-2 as major and minor unit; max one unit above 0.
        {"flat target at 0 %", false, 0.0f, 0.0f, 0.0f, 0.01f, 0.01f, 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReflectanceGraph graph;
        std::vector<float> wavelengths = ramp(380.0f, 780.0f, 401);
        std::vector<float> target = ramp(c.firstValue, c.lastValue, 401);
        if (c.wavelengthsAutomatic) {
            ASSERT_EQ(graph.setFlag("AutoFstMin", true), S_OK);
            ASSERT_EQ(graph.setFlag("AutoFstMax", true), S_OK);
        }
        ASSERT_EQ(graph.callWithValues("setWaveLength", wavelengths), S_OK);
        EXPECT_EQ(graph.real("FirstItemMin"), 360.0f);   // wavelengths alone rescale nothing

        ASSERT_EQ(graph.setTarget(target), S_OK);

        const char* axis = c.wavelengthsAutomatic ? "FirstItem" : "ScdItem";
        EXPECT_FLOAT_EQ(graph.real((std::string(axis) + "Min").c_str()), c.min);
        EXPECT_FLOAT_EQ(graph.real((std::string(axis) + "Max").c_str()), c.max);
        EXPECT_FLOAT_EQ(graph.real((std::string(axis) + "MajorUnit").c_str()), c.major);
        EXPECT_FLOAT_EQ(graph.real((std::string(axis) + "MinorUnit").c_str()), c.minor);
        EXPECT_TRUE(graph.dirty());
    }
}

TEST(ReflectanceGraphScale, ExtremesOnlyWidenUntilClearAll) {
    ReflectanceGraph graph;
    std::vector<float> wavelengths = ramp(380.0f, 780.0f, 41);
    std::vector<float> high = ramp(0.0f, 100.0f, 41);
    std::vector<float> low = ramp(0.0f, 87.0f, 41);
    graph.callWithValues("setWaveLength", wavelengths);
    ASSERT_EQ(graph.setTarget(high), S_OK);
    ASSERT_EQ(graph.real("ScdItemMax"), 150.0f);

    // A lower target keeps the extremes of the higher one; after clearAll it scales alone.
    ASSERT_EQ(graph.setTarget(low), S_OK);
    EXPECT_FLOAT_EQ(graph.real("ScdItemMax"), 150.0f);
    ASSERT_EQ(graph.call("clearAll"), S_OK);
    graph.callWithValues("setWaveLength", wavelengths);
    ASSERT_EQ(graph.setTarget(low), S_OK);
    EXPECT_FLOAT_EQ(graph.real("ScdItemMax"), 90.0f);
}

TEST(ReflectanceGraphPersistence, EachStoredVersionLoadsOnlyWhatItCarries) {
    struct Case {
        const char* name;
        LONG version;
        bool sizes;
        bool nonActiveColour;
        bool modeAndOwnCaptions;
        bool transparency;
    };
    const Case cases[] = {
        {"1.0", 0x00010000, false, false, false, false},
        {"1.1", 0x00010001, true, false, false, false},
        {"1.2", 0x00010002, true, true, false, false},
        {"1.3", 0x00010003, true, true, true, false},
        {"1.4", 0x00010004, true, true, true, true},
    };
    ReflectanceGraph reference;
    const long guiSize = reference.integer("TitleFontSize");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* bag = new com::MemoryPropertyBag;
        const auto write = [bag](const char16_t* name, VARIANT value) {
            bag->Write(name, &value);
            VariantClear(&value);
        };
        write(u"_Version", ReflectanceGraph::colour(c.version));
        write(u"GridColor", ReflectanceGraph::colour(0x123456));
        write(u"ScdLabel", graph_test::bstr("K/S"));
        write(u"TrdLabel", graph_test::bstr("Delta-K/S"));
        write(u"TitleFontSize", ReflectanceGraph::colour(guiSize + 7));
        write(u"NonActiveSampleColor", ReflectanceGraph::colour(0x00FFFF));
        write(u"GraphMode", ReflectanceGraph::shortValue(1));
        write(u"NoneFillBack", ReflectanceGraph::shortValue(1));
        write(u"NoneFillPlotAreaBack", ReflectanceGraph::shortValue(1));
        ReflectanceGraph graph;

        const HRESULT loaded = graph.loadFrom(bag);

        bag->Release();
        ASSERT_EQ(loaded, S_OK);
        EXPECT_EQ(graph.integer("GridColor"), 0x123456);   // every version carries it
        EXPECT_EQ(graph.integer("TitleFontSize"), c.sizes ? guiSize + 7 : guiSize);
        EXPECT_EQ(graph.integer("NonActSampleColor"), c.nonActiveColour ? 0x00FFFF : 0xA0A0A4);
        EXPECT_EQ(graph.integer("GraphMode"), c.modeAndOwnCaptions ? 1 : 0);
        EXPECT_EQ(graph.text("ScdLabel"), c.modeAndOwnCaptions ? "K/S" : "Reflectance(%)");
        EXPECT_EQ(graph.text("TrdLabel"), c.modeAndOwnCaptions ? "Delta-K/S" : "Delta-Reflectance(%)");
        EXPECT_EQ(graph.integer("NoneFillBack") != 0, c.transparency);
        EXPECT_EQ(graph.integer("NoneFillPlotAreaBack") != 0, c.transparency);
    }
}

TEST(ReflectanceGraphPersistence, PropertiesAreStoredInTableOrderWithTheMarksBeforeTheSizes) {
    ReflectanceGraph graph;
    const std::vector<std::string> expected = {
        "_Version",         "HasGrid",          "HasGraphTitle",      "HasColorBar",        "HasRefDiff",
        "FirstItemMin",     "FirstItemMax",     "FirstItemMajorUnit", "FirstItemMinorUnit", "AutoFstMin",
        "AutoFstMax",       "AutoFstMajorUnit", "AutoFstMinorUnit",   "FstLabelColor",      "FstAxisColor",
        "FstLabel",         "ScdItemMin",       "ScdItemMax",         "ScdItemMajorUnit",   "ScdItemMinorUnit",
        "AutoScdMin",       "AutoScdMax",       "AutoScdMajorUnit",   "AutoScdMinorUnit",   "ScdLabelColor",
        "ScdAxisColor",     "ScdLabel",         "TrdItemMin",         "TrdItemMax",         "TrdItemMajorUnit",
        "TrdItemMinorUnit", "AutoTrdMin",       "AutoTrdMax",         "AutoTrdMajorUnit",   "AutoTrdMinorUnit",
        "TrdLabelColor",    "TrdAxisColor",     "TrdLabel",           "GraphTitle",         "GraphTitleColor",
        "BkColor",          "PlotAreaColor",    "PlotAreaFrmColor",   "GridColor",          "TargetColor",
        "SampleColor",      "TargetMark",       "SampleMark",         "AllData",            "TitleFont",
        "FstLabelFont",     "ScdLabelFont",     "TrdLabelFont",       "TitleFontSize",      "FstLabelFontSize",
        "ScdLabelFontSize", "TrdLabelFontSize", "NonActiveSampleColor", "GraphMode",        "NoneFillBack",
        "NoneFillPlotAreaBack",
    };
    EXPECT_EQ(testing_support::savedPropertyNames(graph.get()), expected);
}

TEST(ReflectanceGraphPersistence, ASavedStateCarriesEveryPropertyAtVersion14) {
    com::ComPtr<IStream> stream = com::createMemoryStream();
    {
        ReflectanceGraph graph;
        graph.put("GraphMode", ReflectanceGraph::shortValue(2));
        graph.setFlag("NoneFillPlotAreaBack", true);
        graph.put("TitleFontSize", ReflectanceGraph::colour(20));
        graph.put("NonActSampleColor", ReflectanceGraph::colour(0x0000FF));
        com::ComPtr<IPersistStreamInit> persist;
        ASSERT_EQ(graph.get()->QueryInterface(IID_IPersistStreamInit, persist.putVoid()), S_OK);
        ASSERT_EQ(persist->Save(stream.get(), TRUE), S_OK);
    }
    com::ComPtr<IStream> reread = com::createMemoryStream(com::memoryStreamBytes(stream.get()));
    ReflectanceGraph graph;
    com::ComPtr<IPersistStreamInit> persist;
    ASSERT_EQ(graph.get()->QueryInterface(IID_IPersistStreamInit, persist.putVoid()), S_OK);

    ASSERT_EQ(persist->Load(reread.get()), S_OK);

    EXPECT_EQ(graph.integer("GraphMode"), 2);
    EXPECT_EQ(graph.text("ScdLabel"), "Absorbance");
    EXPECT_NE(graph.integer("NoneFillPlotAreaBack"), 0);
    EXPECT_EQ(graph.integer("NoneFillBack"), 0);
    EXPECT_EQ(graph.integer("TitleFontSize"), 20);
    EXPECT_EQ(graph.integer("NonActSampleColor"), 0x0000FF);
}

TEST(ReflectanceGraphNotifications, GraphModeThroughTheInterfaceChangesOnlyTheDataCaption) {
    struct Case {
        SHORT mode;
        const char* caption;
    };
    for (const Case& c : {Case{1, "K/S"}, Case{2, "Absorbance"}, Case{0, "Reflectance(%)"}, Case{7, "Reflectance(%)"}}) {
        SCOPED_TRACE(c.mode);
        ReflectanceGraph graph;
        std::vector<float> wavelengths = ramp(380.0f, 780.0f, 41);
        std::vector<float> target = ramp(20.0f, 100.0f, 41);
        graph.callWithValues("setWaveLength", wavelengths);
        ASSERT_EQ(graph.setTarget(target), S_OK);
        gdi_test::Canvas before(640, 480);
        graph.draw(before, 640, 480);

        ASSERT_EQ(graph.put("GraphMode", ReflectanceGraph::shortValue(c.mode)), S_OK);

        EXPECT_EQ(graph.text("ScdLabel"), c.caption);
        EXPECT_EQ(graph.text("TrdLabel"), "Delta-Reflectance(%)");
        EXPECT_FLOAT_EQ(graph.real("ScdItemMax"), 110.0f);
        gdi_test::Canvas after(640, 480);
        graph.draw(after, 640, 480);
        after.keep("reflectance-mode-" + std::to_string(c.mode) + "-by-interface");
        // The same plot in the same place: the labels kept their decimals (their width sets the plot's left
        // edge) and the curve its values. Only the caption left of the axis may differ.
        const QImage b = gdi::imageOfBitmap(before.bitmap());
        const QImage a = gdi::imageOfBitmap(after.bitmap());
        const Box plot = boxOf(b, kPlotArea);
        ASSERT_FALSE(plot.empty());
        EXPECT_EQ(boxOf(a, kPlotArea).left, plot.left);
        EXPECT_TRUE(b.copy(plot.left - 5, 0, 640 - plot.left + 5, 480) == a.copy(plot.left - 5, 0, 640 - plot.left + 5, 480));
    }
}

TEST(ReflectanceGraphPicture, TransparencyShowsTheContainersPixelsAndTheCurvesOverThem) {
    constexpr COLORREF kContainer = RGB(200, 0, 200);
    constexpr COLORREF kMark = RGB(0, 200, 200);
    struct Case {
        const char* name;
        bool noneFillBack;
        bool noneFillPlot;
        COLORREF corner;   // in the margin, where the container drew its mark
        bool greyPlot;
        COLORREF inPlot;
    };
    const Case cases[] = {
        {"filled", false, false, kBackground, true, kPlotArea},
        {"transparent background", true, false, kMark, true, kPlotArea},
        {"transparent background and plot area", true, true, kMark, false, kContainer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The container's picture: all magenta with a cyan square near where the control's corner goes.
        gdi_test::Canvas canvas(500, 380);
        {
            gdi_test::Selected brush(canvas.dc(), CreateSolidBrush(kContainer));
            PatBlt(canvas.dc(), 0, 0, 500, 380, PATCOPY);
        }
        {
            gdi_test::Selected brush(canvas.dc(), CreateSolidBrush(kMark));
            PatBlt(canvas.dc(), 30, 25, 10, 10, PATCOPY);
        }
        ReflectanceGraph graph;
        ASSERT_EQ(graph.setFlag("NoneFillBack", c.noneFillBack), S_OK);
        ASSERT_EQ(graph.setFlag("NoneFillPlotAreaBack", c.noneFillPlot), S_OK);
        // No colour strip, whose green would mix with the target's; the data axis fixed at 0 to 100.
        ASSERT_EQ(graph.setFlag("HasColorBar", false), S_OK);
        ASSERT_EQ(graph.setFlag("AutoScdMin", false), S_OK);
        ASSERT_EQ(graph.setFlag("AutoScdMax", false), S_OK);
        std::vector<float> wavelengths = ramp(360.0f, 740.0f, 39);
        std::vector<float> target(39, 50.0f);
        graph.callWithValues("setWaveLength", wavelengths);
        ASSERT_EQ(graph.setTarget(target), S_OK);
        com::ComPtr<IViewObject> view;
        ASSERT_EQ(graph.get()->QueryInterface(IID_IViewObject, view.putVoid()), S_OK);
        const RECTL bounds{20, 15, 480, 365};

        ASSERT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, canvas.dc(), &bounds, nullptr, nullptr, 0),
                  S_OK);

        canvas.keep(std::string("reflectance-transparent-") + std::to_string(&c - cases));
        const QImage image = gdi::imageOfBitmap(canvas.bitmap());
        EXPECT_EQ(pixel(image, 35, 30), c.corner);
        EXPECT_EQ(pixel(image, 10, 10), kContainer);   // outside the control
        EXPECT_EQ(!boxOf(image, kPlotArea).empty(), c.greyPlot);
        // The target lies flat at 50 % across the plot, on whatever is beneath it.
        const Box curve = boxOf(image, kTargetGreen);
        ASSERT_FALSE(curve.empty());
        EXPECT_LE(curve.bottom - curve.top, 3);
        // Between the curve and the gridline above it, clear of the vertical gridlines.
        EXPECT_EQ(pixel(image, curve.left + 5, curve.top - 20), c.inPlot);
    }
}

TEST(ReflectanceGraphFaults, ASingleWavelengthDrawsWithoutReadingASecondOne) {
    ReflectanceGraph graph;
    std::vector<float> wavelength{550.0f};
    std::vector<float> target{50.0f};
    std::vector<float> sample{60.0f};
    ASSERT_EQ(graph.setFlag("HasColorBar", false), S_OK);   // the strip has every wavelength's colour
    graph.callWithValues("setWaveLength", wavelength);
    ASSERT_EQ(graph.setTarget(target), S_OK);
    ASSERT_EQ(graph.addData(sample, true), S_OK);
    gdi_test::Canvas canvas(400, 300);

    graph.draw(canvas, 400, 300);

    canvas.keep("reflectance-single-wavelength");
    // The bar has no width: nothing of it is filled in the wavelength's colour, RGB(85, 255, 0) at 550 nm.
    EXPECT_TRUE(boxOf(gdi::imageOfBitmap(canvas.bitmap()), RGB(85, 255, 0)).empty());
    EXPECT_FLOAT_EQ(graph.real("TrdItemMax"), 20.0f);   // a difference of 10: unit 10 (q = 1), one unit above
}

TEST(ReflectanceGraphFaults, EqualNegativeExtremesTakeTheDecadeOfTheirMagnitude) {
    // The absorbance of a flat 1000 % is -1 everywhere: a decade of 1 and q = -1 give half a decade.
    ReflectanceGraph graph;
    std::vector<float> wavelengths = ramp(380.0f, 780.0f, 41);
    std::vector<float> target(41, 1000.0f);
    ASSERT_EQ(graph.put("GraphMode", ReflectanceGraph::shortValue(2)), S_OK);
    graph.callWithValues("setWaveLength", wavelengths);

    ASSERT_EQ(graph.setTarget(target), S_OK);

    EXPECT_FLOAT_EQ(graph.real("ScdItemMajorUnit"), 0.5f);
    EXPECT_FLOAT_EQ(graph.real("ScdItemMinorUnit"), 0.25f);
    EXPECT_FLOAT_EQ(graph.real("ScdItemMax"), -1.0f);
}

TEST(ReflectanceGraphFaults, ASampleLongerThanTheTargetFailsTheCallButStaysInTheList) {
    ReflectanceGraph graph;
    std::vector<float> wavelengths = ramp(380.0f, 780.0f, 41);
    std::vector<float> target(41, 50.0f);
    std::vector<float> sample(50, 20.0f);
    // The data axis fixed at 0 to 100, so that the sample's values cannot move it.
    ASSERT_EQ(graph.setFlag("AutoScdMin", false), S_OK);
    ASSERT_EQ(graph.setFlag("AutoScdMax", false), S_OK);
    ASSERT_EQ(graph.setFlag("HasRefDiff", false), S_OK);   // no bars beside the curve
    ASSERT_EQ(graph.setFlag("HasColorBar", false), S_OK);
    graph.callWithValues("setWaveLength", wavelengths);
    ASSERT_EQ(graph.setTarget(target), S_OK);
    gdi_test::Canvas before(500, 380);
    graph.draw(before, 500, 380);
    ASSERT_TRUE(boxOf(gdi::imageOfBitmap(before.bitmap()), kSampleBlue).empty());

    // Its difference to the target reads past the target's 41 values.
    EXPECT_EQ(graph.addData(sample, true), DISP_E_EXCEPTION);

    // The sample was appended before the difference failed: it is drawn, flat at 20 % below the target.
    gdi_test::Canvas after(500, 380);
    graph.draw(after, 500, 380);
    after.keep("reflectance-longer-sample-kept");
    const QImage image = gdi::imageOfBitmap(after.bitmap());
    const Box sampleCurve = boxOf(image, kSampleBlue);
    const Box targetCurve = boxOf(image, kTargetGreen);
    ASSERT_FALSE(sampleCurve.empty());
    ASSERT_FALSE(targetCurve.empty());
    EXPECT_LE(sampleCurve.bottom - sampleCurve.top, 4);
    EXPECT_GT(sampleCurve.top, targetCurve.bottom);
    // Inactive, the same sample takes no difference and is accepted.
    EXPECT_EQ(graph.addData(sample, false), S_OK);
}

TEST(ReflectanceGraphFaults, InfiniteKubelkaMunkAndAbsorbanceStayOffTheScaleAndThePlot) {
    // A reflectance of 0 % has an infinite K/S and absorbance. The graph whose sample has a 0 % at 580 nm
    // must scale as the one without it (the finite values alone set the axes), and neither its curve nor
    // its difference bar may run up to the point.
    struct Case {
        const char* name;
        SHORT mode;
    };
    for (const Case& c : {Case{"K/S", 1}, Case{"absorbance", 2}}) {
        SCOPED_TRACE(c.name);
        const auto scaled = [&](bool withZero) {
            auto graph = std::make_unique<ReflectanceGraph>();
            EXPECT_EQ(graph->setFlag("HasColorBar", false), S_OK);
            EXPECT_EQ(graph->put("GraphMode", ReflectanceGraph::shortValue(c.mode)), S_OK);
            std::vector<float> wavelengths = ramp(380.0f, 780.0f, 41);
            std::vector<float> target = ramp(30.0f, 60.0f, 41);
            std::vector<float> sample = ramp(40.0f, 70.0f, 41);
            if (withZero) sample[20] = 0.0f;
            graph->callWithValues("setWaveLength", wavelengths);
            EXPECT_EQ(graph->setTarget(target), S_OK);
            EXPECT_EQ(graph->addData(sample, true), S_OK);
            return graph;
        };
        const std::unique_ptr<ReflectanceGraph> plain = scaled(false);
        const std::unique_ptr<ReflectanceGraph> withZero = scaled(true);

        for (const char* axis : {"ScdItem", "TrdItem"})
            for (const char* property : {"Min", "Max", "MajorUnit", "MinorUnit"}) {
                const std::string name = std::string(axis) + property;
                SCOPED_TRACE(name);
                EXPECT_TRUE(std::isfinite(withZero->real(name.c_str())));
                // The value and difference left out lie inside the range of the others: the same scale.
                EXPECT_EQ(withZero->real(name.c_str()), plain->real(name.c_str()));
            }
        gdi_test::Canvas canvas(500, 380);
        withZero->draw(canvas, 500, 380);
        canvas.keep(std::string("reflectance-zero-") + std::to_string(c.mode));
        const QImage image = gdi::imageOfBitmap(canvas.bitmap());
        const Box plot = boxOf(image, kPlotArea);
        ASSERT_FALSE(plot.empty());
        // The curves lie well below the top of the plot (its maximum is a unit above theirs): along the top
        // there is nothing but the plot area and its black frame and grid lines.
        int foreign = 0;
        for (int y = plot.top + 1; y < plot.top + 6; ++y)
            for (int x = plot.left + 1; x < plot.right - 1; ++x) {
                const COLORREF p = pixel(image, x, y);
                foreign += p == kPlotArea || p == 0 ? 0 : 1;
            }
        EXPECT_EQ(foreign, 0);
    }
}

TEST(ReflectanceGraphScale, ANoValueMarkLeavesTheDataMaximumUnsetUntilTheNextSpectrum) {
    ReflectanceGraph graph;
    std::vector<float> wavelengths = ramp(380.0f, 780.0f, 41);
    std::vector<float> high = ramp(0.0f, 87.0f, 41);
    std::vector<float> marked = ramp(0.0f, 50.0f, 41);
    marked[10] = FLT_MAX;
    std::vector<float> low = ramp(0.0f, 40.0f, 41);
    graph.callWithValues("setWaveLength", wavelengths);
    ASSERT_EQ(graph.setTarget(high), S_OK);
    ASSERT_FLOAT_EQ(graph.real("ScdItemMax"), 90.0f);

    // The mark is the target's display maximum: the data maximum is raised to FLT_MAX, which is unset, so
    // the data axis is not scaled and keeps its range.
    ASSERT_EQ(graph.setTarget(marked), S_OK);
    EXPECT_FLOAT_EQ(graph.real("ScdItemMax"), 90.0f);

    // Unset, the maximum takes the next spectrum's as it is: 40 over a minimum of 0 gives units of 10 and
    // a maximum one unit above 40. Had the mark been passed over, 87 would still give 90.
    ASSERT_EQ(graph.addData(low, false), S_OK);
    EXPECT_FLOAT_EQ(graph.real("ScdItemMax"), 50.0f);
    EXPECT_FLOAT_EQ(graph.real("ScdItemMajorUnit"), 10.0f);
}
