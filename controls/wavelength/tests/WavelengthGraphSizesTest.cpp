// The spectral graph drawn at the sizes a person draws it and at the template's size.

#include <gtest/gtest.h>

#include "../../framework/tests/WavelengthGraphSizes.h"
#include "GraphControlClient.h"

TEST(WavelengthGraphSizes, ReadableFromASmallBoxToAFullPage) {
    SpectralGraph graph;
    graph_test::fillAsTheLayoutDoes(graph);
    VARIANT bank = graph_test::bstr(" [ Bank 1 ]");
    EXPECT_EQ(graph.call("setGroupName", {bank}), S_OK);
    VariantClear(&bank);
    graph_test::expectReadableAtEverySize(graph, graph_test::kSpectralPlotColour, "spectral", {{384, 317}});
}

// At 280 x 130 the wavelength labels come every second tick, each whole, and the difference caption is cut
// with "..." or left out rather than run past the picture.
TEST(WavelengthGraphSizes, ASmallGraphThinsItsWavelengthsAndKeepsItsCaptionsWhole) {
    SpectralGraph graph;
    graph_test::fillAsTheLayoutDoes(graph);
    const graph_test::SizedDrawing drawing = graph_test::drawRecorded(graph, {280, 130});
    std::vector<std::string> wavelengths;
    for (const gdi::DrawnText& text : drawing.texts) {
        EXPECT_GE(text.box.left, 0) << text.text;
        EXPECT_LE(text.box.right, 280) << text.text;
        if (text.text.size() == 6 && text.text[3] == '.' && text.text[0] >= '4' && text.text[0] <= '7')
            wavelengths.push_back(text.text);
    }
    EXPECT_EQ(wavelengths, (std::vector<std::string>{"400.00", "600.00"}));
}

// A box lower than any layout's plot can be read in: the graph's frame with "too small" in it, nothing else.
TEST(WavelengthGraphSizes, ABoxTooLowForAnyPlotSaysTooSmall) {
    SpectralGraph graph;
    graph_test::fillAsTheLayoutDoes(graph);
    const graph_test::SizedDrawing drawing = graph_test::drawRecorded(graph, {90, 50});
    ASSERT_EQ(drawing.texts.size(), 1u);
    EXPECT_EQ(drawing.texts.front().text, "too small");
    // The plot area's fill inside its frame, two pixels in from the picture's edges.
    const gdi_test::ColourBox plot = gdi_test::colourBox(drawing.picture, graph_test::kSpectralPlotColour);
    EXPECT_EQ(plot, (gdi_test::ColourBox{3, 3, 86, 46}));
}
