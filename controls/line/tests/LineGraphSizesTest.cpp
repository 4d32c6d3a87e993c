// The line graph drawn at the sizes a person draws it, with as many banks as a document has columns: the
// bank names thinned where they would run into each other.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/tests/ReadableAtSizes.h"
#include "LineGraphClient.h"

namespace line_graph_sizes_test_file {

using namespace line_test;

namespace {

constexpr COLORREF kPlotColour = RGB(201, 202, 203);

void fill(LineGraph& graph, int columnCount) {
    EXPECT_EQ(graph.set("PlotAreaColor", i4(static_cast<LONG>(kPlotColour))), S_OK);
    EXPECT_EQ(graph.set("HasTitle", flag(true)), S_OK);
    VARIANT title = bstr("L*(D65) of every bank");
    EXPECT_EQ(graph.set("GraphTitle", title), S_OK);
    VariantClear(&title);
    std::vector<std::string> columns;
    std::vector<float> target, sample;
    for (int i = 0; i < columnCount; ++i) {
        columns.push_back("Bank " + std::to_string(i + 1));
        target.push_back(50.0f + static_cast<float>(i % 3));
        sample.push_back(51.0f + static_cast<float>(i % 4) * 0.5f);
    }
    graph.push(0, "L*(D65)", columns, {Series(target, false), Series(sample, true, true, {{0, 49.0f, 53.0f}})});
}

}  // namespace

TEST(LineGraphSizes, ReadableFromASmallBoxToAFullPage) {
    for (const int columns : {3, 12}) {
        SCOPED_TRACE(columns);
        LineGraph graph;
        fill(graph, columns);
        graph_test::expectReadableAtEverySize(graph, kPlotColour, "line-" + std::to_string(columns));
    }
}

// Twelve bank names under a 320-pixel plot: too long to stand under every column, they come every
// second, fifth ... column, each whole.
TEST(LineGraphSizes, BankNamesAreThinnedWhereAllWouldRunTogether) {
    LineGraph graph;
    fill(graph, 12);
    const graph_test::SizedDrawing drawing = graph_test::drawRecorded(graph, {320, 240});
    std::vector<int> shown;
    for (const gdi::DrawnText& text : drawing.texts)
        if (text.text.rfind("Bank ", 0) == 0) shown.push_back(std::stoi(text.text.substr(5)) - 1);
    ASSERT_GE(shown.size(), 2u);
    ASSERT_LT(shown.size(), 12u);
    const int step = shown[1] - shown[0];
    EXPECT_GT(step, 1);
    for (const int column : shown) EXPECT_EQ(column % step, 0) << column;
}

}  // namespace line_graph_sizes_test_file
