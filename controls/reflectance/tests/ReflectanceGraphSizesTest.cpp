// The reflectance graph drawn at the sizes a person draws it and at the reflectance template's size.

#include <gtest/gtest.h>

#include "../../framework/tests/WavelengthGraphSizes.h"
#include "ReflectanceGraphClient.h"

using reflectance_test::ReflectanceGraph;

TEST(ReflectanceGraphSizes, ReadableFromASmallBoxToAFullPage) {
    ReflectanceGraph graph;
    graph_test::fillAsTheLayoutDoes(graph);
    graph_test::expectReadableAtEverySize(graph, graph_test::kSpectralPlotColour, "reflectance", {{384, 317}});
}

// At 180 x 130 the graph keeps a plot a person can follow, and its value axis' labels, where it used to
// shrink the plot to a vertical line between its axes' labels.
TEST(ReflectanceGraphSizes, ASmallGraphKeepsItsPlotAndItsValueLabels) {
    ReflectanceGraph graph;
    graph_test::fillAsTheLayoutDoes(graph);
    const graph_test::SizedDrawing drawing = graph_test::drawRecorded(graph, {180, 130});
    const gdi_test::ColourBox plot = gdi_test::colourBox(drawing.picture, graph_test::kSpectralPlotColour);
    EXPECT_GE(plot.right - plot.left + 1, 60 - 2) << plot;
    bool valueLabel = false;
    for (const gdi::DrawnText& text : drawing.texts) valueLabel = valueLabel || text.text == "60.00";
    EXPECT_TRUE(valueLabel);
}
