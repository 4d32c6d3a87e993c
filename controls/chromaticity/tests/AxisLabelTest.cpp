/*
 * Checks an axis with its general labels switched on: the ink width of the labels it draws, the
 * number formats it picks and the label width it reports. textWidth measures the expected widths
 * at run time, with the axis's own font settings on the same picture's device context, so they are
 * not tied to one font.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/GraphAxis.h"
#include "chromaticity/tests/Picture.h"

using chromaticity_test::Picture;
using graphfw::CGraphAxis;

namespace {

// The width of a text in the axis's 9-point label font.
int textWidth(Picture& picture, const CGraphAxis& axis, const std::string& text) {
    LOGFONT font = axis.labelFont;
    // A negative height asks for the character height without internal leading. Only the local
    // copy changes, so the axis keeps its own font.
    font.lfHeight = -picture.pixels(9);
    const HFONT handle = ::CreateFontIndirect(&font);
    const HGDIOBJ previous = ::SelectObject(picture.dc.m_hDC, handle);
    SIZE size{};
    ::GetTextExtentPoint32(picture.dc.m_hDC, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(picture.dc.m_hDC, previous);
    ::DeleteObject(handle);
    return size.cx;
}

}  // namespace

TEST(GeneralLabels, TicksOfAQuarterCarryNoTrailingZeros) {
    // Rectangle 20..419 over 0..1: ticks at 20, 120, 220, 320 and (held) 419. Each label is centred on its
    // tick; "0.50" would be wider than "0.5".
    struct Case { float value; int tick; std::string label; std::string longer; };
    const std::vector<Case> cases = {
        {0.0f, 20, "0", "0.00"}, {0.25f, 120, "0.25", "0.250"}, {0.5f, 220, "0.5", "0.50"},
        {0.75f, 320, "0.75", "0.750"},
    };
    Picture picture(440, 60);
    CGraphAxis axis;
    axis.generalLabels = true;
    axis.SetDecimals(2);
    const RECT r{20, 10, 419, 30};
    axis.SetRect(&r);
    axis.SetRange(0.0f, 1.0f);
    axis.SetBase(0.0f);
    axis.SetMajorUnit(0.25f);
    axis.Draw(&picture.dc);
    picture.keep("chromaticity-axis-general-labels");
    const int labelTop = 12;  // labels start two pixels below the line at row 10; the ticks reach up
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        int first = -1;
        int last = -1;
        // With ticks 100 pixels apart and a reach of 40, the scan meets a neighbour's label only
        // if that label extends 60 pixels from its own tick.
        for (int x = c.tick - 40; x <= c.tick + 40; ++x)
            if (picture.inkIn(x, labelTop, x + 1, 60)) {
                if (first < 0) first = x;
                last = x;
            }
        ASSERT_GE(first, 0);
        const int inked = last - first + 1;
        // A text's extent includes blank space at its sides, so the ink should fit within it; the
        // 2 pixels taken off the longer text allow for that space.
        EXPECT_LE(inked, textWidth(picture, axis, c.label));
        EXPECT_LT(inked, textWidth(picture, axis, c.longer) - 2);
    }
}

TEST(GeneralLabels, ValueFormatHasOnlyTheLargeMagnitudeRule) {
    CGraphAxis axis;
    axis.generalLabels = true;
    axis.SetDecimals(2);
    // The magnitude decides, not the sign: 99999 stays fixed and -100000 turns to exponent form,
    // while 0.001 keeps two decimals although it then prints as 0.00.
    EXPECT_EQ(axis.GetValueFormat(0.001f), "%.2f");
    EXPECT_EQ(axis.GetValueFormat(99999.0f), "%.2f");
    EXPECT_EQ(axis.GetValueFormat(-100000.0f), "%.3e");
    EXPECT_EQ(axis.GetFixedFormat(), "%g");
}

TEST(GeneralLabels, LabelWidthMeasuresTheLargerMagnitudeWithoutItsSign) {
    struct Case { float min, max; std::string text; };
    // For -120..80 the larger magnitude is 120, printed with two decimals and padded by three
    // dashes.
    const std::vector<Case> cases = {
        {-120.0f, 80.0f, "120.00---"},
        {-80.0f, 80.0f, "80.00---"},
        {-80.0f, 120.0f, "120.00---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Picture picture(10, 10);
        CGraphAxis axis;
        axis.generalLabels = true;
        axis.SetDecimals(2);
        axis.SetRange(c.min, c.max);
        EXPECT_EQ(axis.GetLabelWidth(&picture.dc), textWidth(picture, axis, c.text));
    }
}
