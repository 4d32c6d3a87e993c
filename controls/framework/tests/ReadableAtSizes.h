#pragma once
// Reached by different relative paths from the controls' tests, where #pragma once alone is not enough.
#ifndef CONTROLS_FRAMEWORK_TESTS_READABLE_AT_SIZES_H
#define CONTROLS_FRAMEWORK_TESTS_READABLE_AT_SIZES_H
// A graph drawn at the sizes a person draws it: no two of its texts cover each other, its plot area is
// there to read, and the picture is not blank. The texts are those the control drew, as the device
// context recorded them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CoveredTexts.h"
#include "DispatchControlClient.h"
#include "gdi/TextRecording.h"
#include "gdi/tests/GdiTestSupport.h"

namespace graph_test {

struct PictureSize {
    int width;
    int height;
};

// From the smallest box a person draws to a full page, and the sizes of the templates' graphs.
inline const std::vector<PictureSize>& sizesToDraw() {
    static const std::vector<PictureSize> sizes = {
        {100, 80}, {125, 145}, {180, 130}, {280, 130}, {200, 200}, {320, 240}, {480, 200},
        {640, 480}, {800, 600}, {1024, 300}, {1600, 1200},
    };
    return sizes;
}

using testing_support::coveredTexts;
using testing_support::joined;

// What one drawing at a size showed.
struct SizedDrawing {
    QImage picture;
    std::vector<gdi::DrawnText> texts;
    bool saysTooSmall() const {
        for (const gdi::DrawnText& text : texts)
            if (text.text == "too small") return true;
        return false;
    }
};

inline SizedDrawing drawRecorded(DispatchControlClient& control, const PictureSize& size) {
    SizedDrawing drawing;
    gdi_test::Canvas canvas(size.width, size.height);
    {
        gdi::TextRecording recording;
        control.draw(canvas, size.width, size.height);
        drawing.texts = recording.texts();
    }
    drawing.picture = gdi::imageOfBitmap(canvas.bitmap());
    return drawing;
}

// The smallest plot of curves a person can follow, and the smallest plane of points.
inline constexpr PictureSize kCurvePlot{60, 40};
inline constexpr PictureSize kPointPlane{40, 40};

// Draws the control at every size and checks each picture: no texts over each other, a plot area of the
// plot colour at least `minimum` (or the frame saying "too small", at the smallest sizes only), more than
// the background. `name` keeps the pictures under the build folder.
inline void expectReadableAtEverySize(DispatchControlClient& control, COLORREF plotColour, const std::string& name,
                                      const std::vector<PictureSize>& extra = {}, PictureSize minimum = kCurvePlot) {
    std::vector<PictureSize> sizes = sizesToDraw();
    sizes.insert(sizes.end(), extra.begin(), extra.end());
    for (const PictureSize& size : sizes) {
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(name + " at " + at);
        const SizedDrawing drawing = drawRecorded(control, size);
        drawing.picture.save(QString::fromStdString(gdi_test::keptPath(name + "-" + at + ".png")));
        EXPECT_EQ(coveredTexts(drawing.texts), std::vector<std::string>{}) << joined(coveredTexts(drawing.texts));
        const gdi_test::ColourBox plot = gdi_test::colourBox(drawing.picture, plotColour);
        const int plotWidth = plot.right - plot.left + 1;
        const int plotHeight = plot.bottom - plot.top + 1;
        if (drawing.saysTooSmall()) {
            EXPECT_LE(size.width * size.height, 100 * 80) << "a graph this large says it is too small";
        } else {
            // The fill inside the frame's one-pixel line.
            EXPECT_GE(plotWidth, minimum.width - 2) << "plot area " << plot;
            EXPECT_GE(plotHeight, minimum.height - 2) << "plot area " << plot;
        }
        std::set<QRgb> colours;
        for (int y = 0; y < drawing.picture.height() && colours.size() < 3; ++y)
            for (int x = 0; x < drawing.picture.width(); ++x) colours.insert(drawing.picture.pixel(x, y));
        EXPECT_GE(colours.size(), 3u) << "a blank picture";
    }
}

}  // namespace graph_test

#endif  // CONTROLS_FRAMEWORK_TESTS_READABLE_AT_SIZES_H
