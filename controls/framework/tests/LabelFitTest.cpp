// The framework's fitting of texts: the step that thins tick labels, the ellipsis of a text longer than its
// room, the texts a paint's space refuses, and an axis drawn too short for all its labels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/GraphAxis.h"
#include "framework/LabelFit.h"
#include "gdi/Fonts.h"
#include "gdi/Text.h"
#include "gdi/TextRecording.h"
#include "gdi/tests/GdiTestSupport.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace label_fit_test_file {

using namespace graphfw;

namespace {

// Labels `width` pixels wide whose left edges lie `pitch` apart, one for each index.
std::vector<TickLabel> row(const std::vector<int>& indexes, int pitch, int width) {
    std::vector<TickLabel> labels;
    for (const int index : indexes) {
        TickLabel label;
        label.index = index;
        label.box = RECT{index * pitch, 0, index * pitch + width, 12};
        labels.push_back(label);
    }
    return labels;
}

HFONT arial(int height) {
    return CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
}

}  // namespace

TEST(LabelFit, ThinningTakesTheSmallestStepOfOneTwoFiveThatKeepsLabelsApart) {
    struct Case {
        const char* what;
        std::vector<int> indexes;
        int pitch;
        int width;
        int gap;
        int step;
    };
    const std::vector<Case> cases = {
        {"room for all", {0, 1, 2, 3}, 40, 30, 3, 1},
        {"a gap too small", {0, 1, 2, 3}, 40, 38, 3, 2},
        {"twice the pitch still covers", {0, 1, 2, 3, 4, 5}, 20, 45, 3, 5},
        {"below the base too", {-4, -3, -2, -1, 0, 1, 2}, 20, 30, 3, 2},
        {"ticks from 4 up: 400, 500, 600, 700", {4, 5, 6, 7}, 30, 40, 3, 2},
        {"ten times the pitch", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 10, 95, 0, 10},
        {"one label", {3}, 10, 500, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ThinningStep(row(c.indexes, c.pitch, c.width), c.gap), c.step);
    }
}

TEST(LabelFit, ThinningForDistinctLabelsLeavesNoTwoNeighboursReadingAlike) {
    // Ticks every 0.005 labelled with two decimals (printf rounds half to even on the binary value).
    struct Case {
        const char* what;
        std::vector<const char*> texts;  // from index 0 up
        int step;
    };
    const std::vector<Case> cases = {
        {"all different", {"0.03", "0.04", "0.05"}, 1},
        {"0.030 0.035 0.040 0.045", {"0.03", "0.04", "0.04", "0.04"}, 2},
        {"the same text thrice", {"1", "1", "1", "2", "2", "2"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> indexes;
        for (std::size_t i = 0; i < c.texts.size(); ++i) indexes.push_back(static_cast<int>(i));
        std::vector<TickLabel> labels = row(indexes, 40, 30);
        for (std::size_t i = 0; i < labels.size(); ++i) labels[i].text = c.texts[i];
        EXPECT_EQ(ThinningStep(labels, 3, true), c.step);
        // Names of banks may repeat: without asking for distinct texts only the room counts.
        EXPECT_EQ(ThinningStep(labels, 3), 1);
    }
}

TEST(LabelFit, ATextLongerThanItsRoomEndsInAnEllipsis) {
    gdi_test::Canvas canvas(10, 10);
    const gdi_test::Selected font(canvas.dc(), arial(-12));
    const auto width = [&canvas](const std::string& text) {
        SIZE size{};
        GetTextExtentPoint32(canvas.dc(), text.c_str(), static_cast<int>(text.size()), &size);
        return static_cast<int>(size.cx);
    };
    const std::string caption = "Delta-Absolute";
    EXPECT_EQ(FitText(canvas.dc(), caption, width(caption)), caption);
    EXPECT_EQ(FitText(canvas.dc(), caption, width("Delta-A...")), "Delta-A...");
    EXPECT_EQ(FitText(canvas.dc(), caption, width("Delta-A...") - 1), "Delta-...");
    EXPECT_EQ(FitText(canvas.dc(), caption, width("D...")), "D...");
    EXPECT_EQ(FitText(canvas.dc(), caption, width("D...") - 1), "");
    // Code page 932: a cut never splits a double-byte character (0x82 0xA0 is one kana).
    const std::string kana = "\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0";
    const std::string fitted = FitText(canvas.dc(), kana, width(kana) / 2);
    ASSERT_GE(fitted.size(), 5u);
    EXPECT_EQ(fitted.substr(fitted.size() - 3), "...");
    EXPECT_EQ((fitted.size() - 3) % 2, 0u);
}

TEST(LabelFit, TheSpaceRefusesTextsOverOthersOrOutsideThePicture) {
    CLabelSpace space(RECT{0, 0, 200, 100});
    EXPECT_EQ(CLabelSpace::Current(), &space);
    EXPECT_TRUE(space.Claim(RECT{10, 10, 60, 22}));
    EXPECT_FALSE(space.Claim(RECT{50, 15, 90, 27})) << "over the first";
    EXPECT_FALSE(space.Claim(RECT{60, 10, 90, 22})) << "side by side without a pixel between";
    EXPECT_TRUE(space.Claim(RECT{61, 10, 90, 22}));
    EXPECT_TRUE(space.Claim(RECT{10, 22, 60, 34})) << "the next row";
    EXPECT_TRUE(space.Claim(RECT{100, -3, 140, 9})) << "a quarter of its height above the picture";
    EXPECT_FALSE(space.Claim(RECT{150, -4, 190, 8})) << "more than a quarter";
    EXPECT_FALSE(space.Claim(RECT{180, 50, 230, 62})) << "past the right edge";
}

// A vertical axis from 0 to 100 with a tick every 5 in 60 pixels: ticks 3 pixels apart and labels 12 high,
// so every 5th tick (15 pixels) is the first of 1, 2, 5 that keeps them apart: 0, 25, 50, 75 and 100.
TEST(LabelFit, AnAxisTooShortForAllItsLabelsThinsThemAndDrawsNoneOverAnother) {
    gdi_test::Canvas canvas(120, 100);
    CDC dc;
    dc.m_hDC = canvas.dc();
    CGraphAxis axis;
    axis.SetHorizontal(false);
    axis.SetRange(0.0f, 100.0f);
    axis.SetMajorUnit(5.0f);
    axis.SetDecimals(2);
    const RECT rect{60, 20, 70, 79};
    axis.SetRect(&rect);
    std::vector<gdi::DrawnText> texts;
    {
        const CLabelSpace space(RECT{0, 0, 120, 100});
        gdi::TextRecording recording;
        axis.Draw(&dc);
        texts = recording.texts();
    }
    dc.m_hDC = nullptr;
    std::vector<std::string> shown;
    for (const gdi::DrawnText& text : texts) shown.push_back(text.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"0.00", "25.00", "50.00", "75.00", "100.00"}));
}

}  // namespace label_fit_test_file
