#pragma once
// Reached by different relative paths from the controls' tests, where #pragma once alone is not enough.
#ifndef CONTROLS_FRAMEWORK_TESTS_SPECTRAL_GRAPH_SIZES_H
#define CONTROLS_FRAMEWORK_TESTS_SPECTRAL_GRAPH_SIZES_H
// Either spectral graph as the layout's spectral object fills it: a target and an active sample over 380 to
// 780 nm, a caption with the bank's name, the title shown; then drawn at every size.

#include <cmath>
#include <string>
#include <vector>

#include "ReadableAtSizes.h"
#include "SpectralGraphClient.h"

namespace graph_test {

inline constexpr COLORREF kSpectralPlotColour = RGB(201, 202, 203);

inline void fillAsTheLayoutDoes(SpectralGraphClient& graph) {
    EXPECT_EQ(graph.put("HasGraphTitle", flag(true)), S_OK);
    EXPECT_EQ(graph.put("PlotAreaColor", SpectralGraphClient::colour(static_cast<LONG>(kSpectralPlotColour))), S_OK);
    std::vector<float> wavelengths, target, sample;
    for (int nm = 380; nm <= 780; ++nm) {
        wavelengths.push_back(static_cast<float>(nm));
        target.push_back(50.0f + 30.0f * std::sin(static_cast<float>(nm) / 40.0f));
        sample.push_back(52.0f + 28.0f * std::sin(static_cast<float>(nm) / 38.0f));
    }
    EXPECT_EQ(graph.setTarget(target), S_OK);
    EXPECT_EQ(graph.callWithValues("setWaveLength", wavelengths), S_OK);
    EXPECT_EQ(graph.addData(sample, true), S_OK);
    EXPECT_EQ(graph.callWithValues("setWaveLength", wavelengths), S_OK);
    EXPECT_EQ(graph.putText("GraphTitle", u"Spectral reflectance of the samples against the target"), S_OK);
}

}  // namespace graph_test

#endif  // CONTROLS_FRAMEWORK_TESTS_SPECTRAL_GRAPH_SIZES_H
