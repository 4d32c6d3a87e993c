// The label through its dispatch interface, drawn as a container draws it: which text it shows in each
// mode, where the text stands, that it stays inside its box, which calls modify it, and version 1.0 data.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "LabelClient.h"
#include "gdi/Fonts.h"
#include "win32/MulDiv.h"
#include "gdi/Text.h"

namespace {

using label_test::layoutFlag;
using label_test::i4;
using label_test::Label;

constexpr int kWidth = 160;
constexpr int kHeight = 30;

QImage pictureOf(Label& label, int w = kWidth, int h = kHeight) {
    gdi_test::Canvas canvas(w, h);
    label.draw(canvas, w, h);
    return gdi::imageOfBitmap(canvas.bitmap());
}

// A label in string mode showing the text as its name: what a label showing that text looks like.
QImage nameAlone(const std::string& text) {
    Label reference;
    reference.putText("ItemName", text);
    return pictureOf(reference);
}

// The columns holding ink, as [first, last]; {-1, -1} for none.
std::pair<int, int> inkColumns(const QImage& image) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

}  // namespace

TEST(LabelText, TheDelimiterStandsOnlyBetweenAShownNameAndAValue) {
    struct Case {
        const char* what;
        bool numerical;
        bool hasName;
        bool hasValue;
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {"data mode, name and value", true, true, true, "12.5", "Lx = 12.5"},
        {"data mode, empty value: the name alone", true, true, true, "", "Lx"},
        {"data mode without the name: the value alone", true, false, true, "12.5", "12.5"},
        {"data mode without the value", true, true, false, "12.5", "Lx"},
        {"string mode ignores the value", false, true, true, "12.5", "Lx"},
        {"string mode without the name shows nothing", false, false, true, "12.5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Label label;
        label.putText("ItemName", "Lx");
        label.set("NumericalMode", layoutFlag(c.numerical));
        label.set("HasItemName", layoutFlag(c.hasName));
        label.set("HasItemVal", layoutFlag(c.hasValue));
        label.callText("setDataString", c.value);

        EXPECT_TRUE(pictureOf(label) == nameAlone(c.shown));
    }
}

// The name in the label's font at its size (9 points, the default GUI font's, at 96 pixels per inch),
// centred across the box, its cell centred down it.
TEST(LabelDrawing, StringModeDrawsTheNameCentredInTheLabelFont) {
    Label label;
    label.putText("ItemName", "Sample 1");
    EXPECT_EQ(label.integer("LabelFontSize"), 9);
    const QImage drawn = pictureOf(label);

    gdi_test::Canvas expected(kWidth, kHeight);
    LOGFONT font{};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    font.lfHeight = -MulDiv(9, 96, 72);
    gdi_test::Selected selected(expected.dc(), ::CreateFontIndirect(&font));
    ::SetBkMode(expected.dc(), TRANSPARENT);
    ::SetTextAlign(expected.dc(), TA_CENTER | TA_TOP);
    TEXTMETRIC metrics{};
    ::GetTextMetrics(expected.dc(), &metrics);
    const RECT box{0, 0, kWidth, kHeight};
    ::ExtTextOut(expected.dc(), kWidth / 2, (kHeight - metrics.tmExternalLeading - metrics.tmHeight) / 2, ETO_CLIPPED,
                 &box, "Sample 1", 8, nullptr);

    EXPECT_NE(inkColumns(drawn).first, -1);
    EXPECT_TRUE(drawn == gdi::imageOfBitmap(expected.bitmap()));
}

TEST(LabelDrawing, TextAlignPlacesTheTextAndOtherValuesCentreIt) {
    struct Case {
        LONG align;
        const char* where;
    };
    const Case cases[] = {{0, "centre"}, {1, "left"}, {2, "right"}, {3, "centre"}, {-1, "centre"}};
    Label centred;
    centred.putText("ItemName", "Lx");
    const QImage centredPicture = pictureOf(centred);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        Label label;
        label.putText("ItemName", "Lx");
        label.set("FrameSize", i4(4));
        label.set("TextAlign", i4(c.align));
        const QImage picture = pictureOf(label);
        const auto [first, last] = inkColumns(picture);
        ASSERT_NE(first, -1);
        const std::string where = c.where;
        if (where == "centre") {
            EXPECT_TRUE(picture == centredPicture);
            EXPECT_LE(std::abs((first + last + 1) - kWidth), 3);
        } else if (where == "left") {
            // Without a frame the box is the bounds; the text starts the frame size in, past a glyph's
            // side bearing of a pixel or two.
            EXPECT_GE(first, 4);
            EXPECT_LE(first, 6);
        } else {
            EXPECT_LE(last, kWidth - 1 - 4);
            EXPECT_GE(last, kWidth - 1 - 6);
        }
    }
}

// Its start and "..." (LabelSizesTest has the texts).
TEST(LabelDrawing, TextLongerThanItsBoxStaysInTheBox) {
    Label label;
    label.putText("ItemName", "MeasuringPositionCaption");
    gdi_test::Canvas canvas(120, 40);
    const RECTL bounds{30, 10, 70, 30};
    label.drawAt(canvas, bounds);
    canvas.keep("label-clipped");

    const RECT ink = canvas.inkBox();
    EXPECT_GE(ink.right - ink.left, 20);
    EXPECT_GE(ink.left, 30);
    EXPECT_LE(ink.right, 70);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 30);
}

TEST(LabelModified, ThePushesRedrawWithoutModifyingTheLabelItsPropertiesModifyIt) {
    Label pushed;
    pushed.save();
    pushed.callText("setItemString", "Pushed");
    pushed.set("NumericalMode", layoutFlag(true));
    pushed.save();
    pushed.callText("setDataString", "1.5");
    pushed.callText("setDelimiString", ": ");
    EXPECT_EQ(pushed.call("setNumericalMode", {layoutFlag(true)}), S_OK);
    EXPECT_EQ(pushed.call("setLabelColors", {i4(0x0000FF), i4(0x00FF00)}), S_OK);
    EXPECT_FALSE(pushed.dirty());
    EXPECT_EQ(pushed.text("ItemName"), "Pushed");
    EXPECT_EQ(pushed.integer("StringColor"), 0x0000FF);
    EXPECT_EQ(pushed.integer("BkColor"), 0x00FF00);

    Label named;
    named.putText("ItemName", "Pushed");
    named.set("NumericalMode", layoutFlag(true));
    named.putText("DelimiString", ": ");
    named.set("StringColor", i4(0x0000FF));
    named.set("BkColor", i4(0x00FF00));
    EXPECT_TRUE(named.dirty());
    named.callText("setDataString", "1.5");
    EXPECT_TRUE(pictureOf(pushed) == pictureOf(named));
}

// Version 1.0 data: the stock header, the properties up to the font, and neither the font size nor the
// alignment. Loaded, the label takes the default GUI font's size and centres; saved again, it writes
// version 1.1 with both appended.
TEST(LabelStream, VersionOneDataTakesTheDefaultSizeAndIsSavedAsVersionOnePointOne) {
    const std::string body =
        "50 00 00 00 14 00 00 00 "   // extent 80 x 20
        "00 00 00 00 "               // no stock properties
        "02 4C 78 "                  // ItemName "Lx"
        "FF 00 00 00 "               // StringColor
        "00 00 FF 00 "               // FrameColor
        "7D 9E C0 00 "               // BkColor
        "00 00 "                     // NoneFill off
        "01 3A "                     // DelimiString ":"
        "01 00 01 00 "               // HasItemName, HasItemVal
        "03 00 00 00 "               // FrameSize 3
        "00 00 01 00 "               // NoneFrame off, NumericalMode on
        "01 80 00 00 90 01 C0 D4 01 00 "   // font: version 1, charset 128, style 0, weight 400, 12 pt
        "0C 4D 53 20 55 49 20 47 6F 74 68 69 63 ";   // its face "MS UI Gothic"
    Label label;
    ASSERT_EQ(label.load(archive_bytes::hex("00 00 01 00 " + body)), S_OK);

    EXPECT_EQ(label.integer("LabelFontSize"), 9);
    EXPECT_EQ(label.integer("TextAlign"), 0);
    EXPECT_EQ(label.text("ItemName"), "Lx");
    EXPECT_EQ(label.text("DelimiString"), ":");
    EXPECT_EQ(label.integer("FrameSize"), 3);
    EXPECT_EQ(label.integer("NumericalMode"), -1);
    EXPECT_EQ(label.save(), archive_bytes::hex("01 00 01 00 " + body + "09 00 00 00 00 00 00 00"));
}

TEST(LabelStream, ANewLabelHasTheDefaultsOfItsStrings) {
    Label label;
    EXPECT_EQ(label.text("ItemName"), "Label");
    EXPECT_EQ(label.text("DelimiString"), " = ");
    EXPECT_EQ(label.integer("BkColor"), 0x00C09E7D);
    EXPECT_EQ(label.integer("NoneFill"), -1);
    EXPECT_EQ(label.integer("NoneFrame"), -1);
    EXPECT_EQ(label.integer("FrameSize"), 1);
    EXPECT_EQ(label.integer("NumericalMode"), 0);
    VARIANT font = label.property("LabelFont");
    EXPECT_TRUE(font.vt == VT_DISPATCH && font.pdispVal == nullptr);
    VariantClear(&font);
}
