// The label drawn in boxes a person draws: a value that fits is shown whole, one longer than the box ends
// in "..." inside it rather than being cut through at the box's edges.

#include <gtest/gtest.h>

#include <string>

#include "LabelClient.h"
#include "gdi/TextRecording.h"

namespace label_sizes_test_file {

using namespace label_test;

TEST(LabelSizes, AValueLongerThanTheBoxEndsInAnEllipsisInsideIt) {
    struct Case {
        int width;
        int height;
        const char* value;
        bool whole;
    };
    const Case cases[] = {
        {200, 40, "L*(D65) = 52.37", true},
        {60, 30, "L*(D65) = 52.37", false},
        {100, 80, "Sample 12 of the second bank, measured twice", false},
        {1600, 1200, "Sample 12 of the second bank, measured twice", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Label label;
        label.set("NumericalMode", layoutFlag(true));
        label.set("HasItemName", layoutFlag(false));
        label.callText("setDataString", c.value);
        gdi_test::Canvas canvas(c.width, c.height);
        gdi::TextRecording recording;
        label.draw(canvas, c.width, c.height);
        ASSERT_EQ(recording.texts().size(), 1u);
        const gdi::DrawnText& drawn = recording.texts().front();
        if (c.whole) {
            EXPECT_EQ(drawn.text, c.value);
        } else {
            ASSERT_GT(drawn.text.size(), 3u);
            EXPECT_EQ(drawn.text.substr(drawn.text.size() - 3), "...");
            EXPECT_EQ(std::string(c.value).rfind(drawn.text.substr(0, drawn.text.size() - 3), 0), 0u);
        }
        EXPECT_GE(drawn.box.left, 0);
        EXPECT_LE(drawn.box.right, c.width);
    }
}

}  // namespace label_sizes_test_file
