// The trend control drawn at the sizes a person draws it and at the templates' sizes: the trend with its
// title and statistics, the histogram with its normal curve, and the statistics alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../framework/tests/ReadableAtSizes.h"
#include "ChronolaClient.h"

namespace chronola_sizes_test_file {

using namespace chronola_test;

namespace {

constexpr COLORREF kPlotColour = RGB(201, 202, 203);

void fill(Chronola& control, bool trend) {
    control.set("PlotAreaColor", i4(static_cast<long>(kPlotColour)));
    control.set("HasGraphTitle", flag(true));
    control.set("HasStatisticalVal", flag(true));
    control.set("IsTrend", flag(trend));
    control.set("HasNormDist", flag(true));
    VARIANT label = graph_test::bstr("L*(D65) [ Bank 1 ]");
    control.call("setDataLabel", {label});
    VariantClear(&label);
    control.target(52.5f);
    std::vector<float> values;
    for (int i = 0; i < 40; ++i) values.push_back(50.0f + static_cast<float>((i * 7) % 11) * 0.5f);
    control.addAll(values);
    control.add(53.1f, true);
    control.call("Invalidate");
}

}  // namespace

TEST(ChronolaSizes, TrendHistogramAndStatisticsReadableFromASmallBoxToAFullPage) {
    const std::vector<graph_test::PictureSize> templates = {{720, 317}, {355, 317}};
    {
        SCOPED_TRACE("trend");
        Chronola control;
        fill(control, true);
        graph_test::expectReadableAtEverySize(control, kPlotColour, "chronola-trend", templates);
    }
    {
        SCOPED_TRACE("histogram");
        Chronola control;
        fill(control, false);
        graph_test::expectReadableAtEverySize(control, kPlotColour, "chronola-histogram", templates);
    }
}

// The statistics alone have no plot: their lines stay apart and inside the picture, the last ones left out
// where the box is too low for them.
TEST(ChronolaSizes, StatisticsAloneKeepTheirLinesApart) {
    Chronola control;
    fill(control, true);
    control.call("enableStatisticalOnly", {flag(true)});
    for (const graph_test::PictureSize& size : graph_test::sizesToDraw()) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const graph_test::SizedDrawing drawing = graph_test::drawRecorded(control, size);
        EXPECT_EQ(graph_test::coveredTexts(drawing.texts), std::vector<std::string>{});
        EXPECT_FALSE(drawing.texts.empty());
        for (const gdi::DrawnText& text : drawing.texts) EXPECT_LE(text.box.bottom, size.height + 4) << text.text;
    }
}

}  // namespace chronola_sizes_test_file
