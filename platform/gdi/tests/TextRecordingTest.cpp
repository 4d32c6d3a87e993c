// The record of drawn texts: where each text's cell lies on the device, whatever the alignment, turn and
// clip, and which device context it was drawn on.

#include <gtest/gtest.h>

#include "GdiTestSupport.h"
#include "gdi/Fonts.h"
#include "gdi/Text.h"
#include "gdi/TextRecording.h"

using gdi_test::Canvas;
using gdi_test::Selected;

namespace {

HFONT arial(int height, int escapement = 0) {
    return CreateFont(height, 0, escapement, escapement, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
}

// Give or take the pixel of a letter's edge that the box's rounding to whole pixels cuts.
bool holds(const RECT& outer, const RECT& inner) {
    return outer.left - 1 <= inner.left && outer.top - 1 <= inner.top && outer.right + 1 >= inner.right &&
           outer.bottom + 1 >= inner.bottom;
}

}  // namespace

// The box holds the text's ink and is as long as the measured extent.
TEST(TextRecording, BoxHoldsTheTextAsAlignedAndTurned) {
    struct Case {
        const char* name;
        UINT align;
        int escapement;
    };
    const Case cases[] = {
        {"left top", TA_LEFT | TA_TOP, 0},
        {"centre top", TA_CENTER | TA_TOP, 0},
        {"right bottom", TA_RIGHT | TA_BOTTOM, 0},
        {"reading upwards", TA_CENTER | TA_TOP, 900},
        {"reading downwards", TA_CENTER | TA_TOP, 2700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(200, 200);
        const Selected font(canvas.dc(), arial(-16, c.escapement));
        SetTextAlign(canvas.dc(), c.align);
        SIZE extent{};
        GetTextExtentPoint32(canvas.dc(), "Wavelength", 10, &extent);
        gdi::TextRecording recording;
        TextOut(canvas.dc(), 100, 100, "Wavelength", 10);
        ASSERT_EQ(recording.texts().size(), 1u);
        const gdi::DrawnText& drawn = recording.texts().front();
        EXPECT_EQ(drawn.text, "Wavelength");
        EXPECT_TRUE(holds(drawn.box, canvas.inkBox()));
        const int along = c.escapement == 0 ? drawn.box.right - drawn.box.left : drawn.box.bottom - drawn.box.top;
        EXPECT_NEAR(along, extent.cx, 1);
    }
}

TEST(TextRecording, ClipCutsTheBoxAndATextClippedAwayIsNotRecorded) {
    Canvas canvas(200, 100);
    const Selected font(canvas.dc(), arial(-16));
    IntersectClipRect(canvas.dc(), 0, 0, 50, 100);
    gdi::TextRecording recording;
    TextOut(canvas.dc(), 30, 10, "Absolute", 8);
    TextOut(canvas.dc(), 120, 10, "Ratio", 5);
    ASSERT_EQ(recording.texts().size(), 1u);
    EXPECT_EQ(recording.texts().front().box.left, 30);
    EXPECT_EQ(recording.texts().front().box.right, 50);
}

TEST(TextRecording, TellsDeviceContextsApartAndNestedRecordingsTakeTheirOwnTexts) {
    Canvas first(100, 50);
    Canvas second(100, 50);
    gdi::TextRecording outer;
    TextOut(first.dc(), 0, 0, "one", 3);
    {
        gdi::TextRecording inner;
        TextOut(second.dc(), 0, 0, "two", 3);
        ASSERT_EQ(inner.texts().size(), 1u);
        EXPECT_EQ(inner.texts().front().text, "two");
    }
    TextOut(second.dc(), 0, 20, "three", 5);
    ASSERT_EQ(outer.texts().size(), 2u);
    EXPECT_NE(outer.texts()[0].surface, outer.texts()[1].surface);
    EXPECT_EQ(outer.texts()[1].text, "three");
}
