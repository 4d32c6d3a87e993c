// The chromaticity graph drawn at the sizes a person draws it, in the set-ups the layout gives it: the
// L*a*b* colour plot with its L* bar, the xy chromaticity diagram with its loci and labels, and the
// colour-difference plot; each with a target, two samples and a title.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "../../../framework/tests/ReadableAtSizes.h"
#include "XYGraphClient.h"

namespace xy_graph_sizes_test_file {

using namespace xygraph_test;

namespace {

constexpr COLORREF kPlotColour = RGB(201, 202, 203);

struct PlotSetUp {
    const char* name;
    short graphMode;
    SHORT secondThirdDigits;
    std::vector<float> secondThird;  // centres, half range, units
    LONG templateNumber;
    Colours target;
    Colours sample;
};

void prepare(XYGraph& graph, const PlotSetUp& s) {
    graph.put("HasTempImage", boolean(false));
    graph.put("PlotAreaColor", i4(static_cast<LONG>(kPlotColour)));
    graph.put("HasGraphTitle", boolean(true));
    graph.call("setDecimalDigit", {i2(2), i2(s.secondThirdDigits)});
    graph.call("setFstDefaultVal", {r4(0), r4(100), r4(50), r4(25)});
    std::vector<VARIANT> plane;
    for (float v : s.secondThird) plane.push_back(r4(v));
    graph.call("setScdTrdDefaultVal", plane);
    graph.call("setTemplateNo", {i4(s.templateNumber)});
    graph.call("setGraphMode", {i2(s.graphMode)});
    graph.colours("setTarget", s.target, true);
    graph.colours("addData", s.sample, true);
    graph.colours("addData", s.sample, false);
    graph.call("Invalidate");
}

}  // namespace

TEST(XYGraphSizes, EveryPlotReadableFromASmallBoxToAFullPage) {
    const Triple lab{52.0f, 12.0f, -20.0f};
    const Triple labSample{60.0f, 30.0f, 5.0f};
    const Triple xy{40.0f, 0.31f, 0.33f};
    const Triple xySample{42.0f, 0.35f, 0.36f};
    const std::vector<PlotSetUp> setUps = {
        {"colour-plot", 0, 2, {0, 0, 100, 100, 50}, 0, {lab, lab, lab, lab, lab}, {labSample, {}, {}, {}, {}}},
        {"chromaticity", 1, 4, {0.45f, 0.45f, 0.45f, 0.225f, 0.1125f}, 1, {xy, {}, {}, {}, {}}, {xySample, {}, {}, {}, {}}},
    };
    // The templates' diagrams and colour plots.
    const std::vector<graph_test::PictureSize> templates = {{288, 288}, {317, 317}};
    for (const PlotSetUp& s : setUps) {
        SCOPED_TRACE(s.name);
        XYGraph graph;
        prepare(graph, s);
        graph_test::expectReadableAtEverySize(graph, kPlotColour, std::string("xy-") + s.name, templates,
                                              graph_test::kPointPlane);
    }
    // The colour-difference plot the layout's objects drive: L*a*b* around the origin, the target's limit.
    DiffGraph difference;
    difference.put("HasTempImage", boolean(false));
    difference.put("PlotAreaColor", i4(static_cast<LONG>(kPlotColour)));
    difference.put("HasGraphTitle", boolean(true));
    difference.call("setLabMode", {boolean(true)});
    difference.point("setTarget", lab, 0, true);
    difference.call("setDeltaE", {r4(3.0f)});
    difference.point("addData", labSample, 0, true);
    difference.point("addData", labSample, 0, false);
    difference.call("Invalidate");
    graph_test::expectReadableAtEverySize(difference, kPlotColour, "xy-colour-difference", templates, graph_test::kPointPlane);
}

// The chromaticity diagram at sizes where its plane's edges come close to the spectrum locus's wavelength
// labels: every label lies whole inside the plane, clear of its frame, as the pixels of the labels' colour
// show. Nothing else is drawn in that colour (no background picture, no black-body locus, no data), and the
// plane reaches far enough past the locus for its line and dots to keep off the frame.
TEST(XYGraphSizes, TheLocusWavelengthsShowWholeInsideThePlane) {
    constexpr COLORREF kLocus = RGB(255, 0, 255);
    XYGraph graph;
    prepare(graph, {"chromaticity", 1, 4, {0.37f, 0.42f, 0.5f, 0.25f, 0.125f}, 1, {}, {}});
    graph.put("HasBlackBodyLocus", boolean(false));
    graph.put("DomiWaveColor", i4(static_cast<LONG>(kLocus)));
    graph.put("HasGraphTitle", boolean(false));
    for (const graph_test::PictureSize size : {graph_test::PictureSize{100, 80}, {180, 130}, {180, 180}, {300, 250}}) {
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(at);
        const graph_test::SizedDrawing drawing = graph_test::drawRecorded(graph, size);
        drawing.picture.save(QString::fromStdString(gdi_test::keptPath("xy-locus-labels-" + at + ".png")));
        const gdi_test::ColourBox plane = gdi_test::colourBox(drawing.picture, kPlotColour);
        ASSERT_LT(plane.left, plane.right);
        // The first and last columns and rows inside the frame.
        int atEdge = 0;
        for (int y = plane.top; y <= plane.bottom; ++y)
            for (int x = plane.left; x <= plane.right; ++x) {
                const bool edge = x == plane.left || x == plane.right || y == plane.top || y == plane.bottom;
                const QRgb p = drawing.picture.pixel(x, y);
                atEdge += edge && qRed(p) > 150 && qBlue(p) > 150 && qGreen(p) < 110 ? 1 : 0;
            }
        EXPECT_EQ(atEdge, 0) << "a wavelength label runs into the plane's edge";
    }
}

// The colour plot of the templates keeps its plane at a quarter of the frame or more: the gaps close up
// around the labels rather than leave the plane and the L* bar small in the middle of the frame.
TEST(XYGraphSizes, TheColourPlotsPlaneGrowsWithItsFrame) {
    XYGraph graph;
    prepare(graph, {"colour-plot", 0, 2, {0, 0, 100, 100, 50}, 0, {}, {}});
    for (const int side : {288, 400, 800}) {
        SCOPED_TRACE(side);
        const graph_test::SizedDrawing drawing = graph_test::drawRecorded(graph, {side, side});
        const gdi_test::ColourBox plane = gdi_test::colourBox(drawing.picture, kPlotColour);
        EXPECT_GE((plane.right - plane.left + 1) * 4, side) << plane;
    }
}

// The colour plot's scales laid out for the values they show, small and large: no two labels of one axis
// read alike, however fine the ticks are for the digits shown (a vertical axis's labels end at one column,
// a horizontal axis's stand on one row).
TEST(XYGraphSizes, TheColourPlotsAxisLabelsAllReadDifferently) {
    struct Range {
        const char* what;
        Triple target;
        Triple sample;
    };
    const std::vector<Range> ranges = {
        {"L* of a few hundredths", {0.031f, 0.2f, -0.1f}, {0.042f, 0.3f, 0.1f}},
        {"L* of thousandths", {0.0031f, 0.01f, 0.02f}, {0.0044f, 0.02f, 0.03f}},
        {"L* just below one", {0.91f, 1.0f, 1.0f}, {0.97f, 1.2f, 1.1f}},
        {"a dark grey", {12.5f, 0.4f, -0.3f}, {12.9f, 0.5f, -0.2f}},
        {"a mid grey and a red", {52.0f, 12.0f, -20.0f}, {60.0f, 30.0f, 5.0f}},
        {"whites close together", {99.31f, -0.02f, 0.01f}, {99.36f, 0.01f, 0.04f}},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.what);
        XYGraph graph;
        prepare(graph, {"colour-plot", 0, 2, {0, 0, 100, 100, 50}, 0, {r.target, {}, {}, {}, {}}, {r.sample, {}, {}, {}, {}}});
        graph.put("AutoScdTrdItemCenterPt", boolean(true));
        graph.put("AutoScdTrdItemRangeMax", boolean(true));
        graph.put("AutoScdTrdItemMajorUnit", boolean(true));
        graph.call("Invalidate");
        const graph_test::SizedDrawing drawing = graph_test::drawRecorded(graph, {400, 400});
        std::string name = std::string("xy-labels-") + r.what;
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
        drawing.picture.save(QString::fromStdString(gdi_test::keptPath(name + ".png")));
        int numbers = 0;
        for (std::size_t i = 0; i < drawing.texts.size(); ++i) {
            const gdi::DrawnText& a = drawing.texts[i];
            if (a.text.find_first_not_of("-0123456789.") != std::string::npos) continue;
            ++numbers;
            for (std::size_t j = i + 1; j < drawing.texts.size(); ++j) {
                const gdi::DrawnText& b = drawing.texts[j];
                const bool oneAxis = a.box.right == b.box.right || a.box.top == b.box.top;
                EXPECT_FALSE(a.text == b.text && oneAxis)
                    << "\"" << a.text << "\" twice on one axis, at " << a.box.left << "," << a.box.top << " and "
                    << b.box.left << "," << b.box.top;
            }
        }
        EXPECT_GE(numbers, 6) << "too few labels to read the scales by";
    }
}

// The optional tolerance editor's graph, set up as the editor sets it up, in the editor's frame (236 x 236
// dialog units, 354 x 383 pixels): the xy plane alone fills the frame's width but for its axis, and the
// axes carry the names the document gives its items.
TEST(XYGraphSizes, ThePolygonEditorsGraphFillsItsFrameAndNamesTheDocumentsItems) {
    XYGraph graph;
    graph.put("PlotAreaColor", i4(static_cast<LONG>(kPlotColour)));
    graph.call("setDecimalDigit", {i2(2), i2(4)});
    graph.call("setScdTrdDefaultVal", {r4(0.45f), r4(0.45f), r4(0.45f), r4(0.225f), r4(0.1125f)});
    graph.call("setTemplateNo", {i4(1)});
    graph.call("setGraphMode", {i2(1)});
    VARIANT names[3] = {graph_test::bstr("Y(D65)"), graph_test::bstr("x(D65)"), graph_test::bstr("y(D65)")};
    graph.call("setItemNames", {names[0], names[1], names[2]});
    for (VARIANT& name : names) VariantClear(&name);
    for (auto [x, y] : {std::pair{0.30f, 0.30f}, {0.36f, 0.31f}, {0.34f, 0.37f}})
        graph.call("addTolerance", {i2(0), r4(x), r4(y)});

    const graph_test::SizedDrawing drawing = graph_test::drawRecorded(graph, {354, 383});
    drawing.picture.save(QString::fromStdString(gdi_test::keptPath("xy-polygon-editor.png")));
    const gdi_test::ColourBox plane = gdi_test::colourBox(drawing.picture, kPlotColour);
    EXPECT_GE((plane.right - plane.left + 1) * 3, 354 * 2) << plane;
    std::vector<std::string> texts;
    for (const gdi::DrawnText& text : drawing.texts) texts.push_back(text.text);
    for (const char* name : {"x(D65)", "y(D65)"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end()) << name;
    for (const char* name : {"First Item", "Second Item", "Third Item"})
        EXPECT_EQ(std::find(texts.begin(), texts.end(), name), texts.end()) << name;
    EXPECT_EQ(graph_test::coveredTexts(drawing.texts), std::vector<std::string>{});
}

// The chromaticity diagram of a light measured at 208.69 cd/m2 and of a target typed in at 80: the first item's
// numbers are one digit shorter for the second, and the y axis beside the plane must still find room for its
// own labels. Every one of the five is drawn, none left out for the caption beside it.
TEST(XYGraphSizes, TheThirdItemsLabelsAllShowWhateverTheFirstItemsValue) {
    const std::vector<std::string> labels = {"0.0000", "0.2250", "0.4500", "0.6750", "0.9000"};
    for (const float luminance : {208.69f, 80.0f, 5.0f}) {
        XYGraph graph;
        prepare(graph, {"chromaticity", 1, 4, {0.45f, 0.45f, 0.45f, 0.225f, 0.1125f}, 1,
                        {Triple{luminance, 0.313f, 0.3333f}, {}, {}, {}, {}}, {}});
        for (const graph_test::PictureSize size : {graph_test::PictureSize{240, 220}, {288, 288}, {400, 400}}) {
            const std::string at = std::to_string(static_cast<int>(luminance)) + "-" + std::to_string(size.width) +
                                   "x" + std::to_string(size.height);
            SCOPED_TRACE(at);
            const graph_test::SizedDrawing drawing = graph_test::drawRecorded(graph, size);
            drawing.picture.save(QString::fromStdString(gdi_test::keptPath("xy-third-labels-" + at + ".png")));
            const gdi_test::ColourBox plane = gdi_test::colourBox(drawing.picture, kPlotColour);
            ASSERT_LT(plane.left, plane.right);
            std::vector<std::string> leftOfPlane;
            for (const gdi::DrawnText& text : drawing.texts)
                if (text.box.right < plane.left && text.text.find_first_not_of("0123456789.") == std::string::npos)
                    leftOfPlane.push_back(text.text);
            std::sort(leftOfPlane.begin(), leftOfPlane.end());
            EXPECT_EQ(leftOfPlane, labels);
            EXPECT_EQ(graph_test::coveredTexts(drawing.texts), std::vector<std::string>{});
        }
    }
}

}  // namespace xy_graph_sizes_test_file
