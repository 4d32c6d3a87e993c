// Fonts, text placement and measurement.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "GdiTestSupport.h"
#include "gdi/Drawing.h"
#include "gdi/Fonts.h"
#include "gdi/Text.h"
#include "gdi/TextRecording.h"

using gdi_test::Canvas;
using gdi_test::Selected;

namespace {

HFONT font(const char* face, int height, int escapement = 0, BYTE charSet = ANSI_CHARSET) {
    return CreateFont(height, 0, escapement, escapement, FW_NORMAL, 0, 0, 0, charSet, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

// The inked pixels of a picture, as a black-and-white image to compare shapes.
QImage ink(const QImage& picture) {
    QImage out(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            out.setPixel(x, y, picture.pixel(x, y) == qRgb(255, 255, 255) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return out;
}

}  // namespace

TEST(Text, DefaultGuiFontIsMsUiGothic) {
    LOGFONT logFont;
    ASSERT_EQ(GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont), static_cast<int>(sizeof logFont));
    EXPECT_STREQ(logFont.lfFaceName, "MS UI Gothic");
    EXPECT_EQ(logFont.lfHeight, -12);
    EXPECT_EQ(logFont.lfCharSet, SHIFTJIS_CHARSET);
}

TEST(Text, CodePage932TextDrawsInIpaGothic) {
    // "あ" in code page 932 (Python: "あ".encode("cp932") == b"\x82\xa0"), drawn in MS UI Gothic...
    Canvas canvas(40, 40);
    Selected chosen(canvas.dc(), font("MS UI Gothic", -24, 0, SHIFTJIS_CHARSET));
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextAlign(canvas.dc(), TA_BASELINE | TA_LEFT);
    TextOut(canvas.dc(), 5, 30, "\x82\xa0", 2);
    canvas.keep("text-a-ms-ui-gothic");

    // ...is the character U+3042 as Qt draws it in IPAGothic at the same size without smoothing.
    QImage reference(40, 40, QImage::Format_RGB32);
    reference.fill(Qt::white);
    {
        QPainter painter(&reference);
        QFont ipa(QStringLiteral("IPAGothic"));
        ipa.setPixelSize(24);
        ipa.setStyleStrategy(QFont::NoAntialias);
        ipa.setKerning(false);
        painter.setFont(ipa);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(5, 30), QString(QChar(0x3042)));
    }
    const QImage drawn = ink(gdi::imageOfDC(canvas.dc()));
    EXPECT_EQ(drawn, ink(reference));
    EXPECT_NE(canvas.inkBox().right, -1);
}

TEST(Text, ABackslashInAJapaneseFaceIsDrawnAsABackslashInItsOwnAdvance) {
    // Byte 0x5C, the path separator, which the IPA faces draw as a yen sign (as Japanese fonts do).
    for (const char* face : {"MS UI Gothic", "MS Gothic"}) {
        SCOPED_TRACE(face);
        const HFONT japanese = font(face, -24, 0, SHIFTJIS_CHARSET);
        Canvas canvas(40, 40);
        Selected chosen(canvas.dc(), japanese);
        SetBkMode(canvas.dc(), TRANSPARENT);
        SetTextAlign(canvas.dc(), TA_BASELINE | TA_LEFT);
        TextOut(canvas.dc(), 5, 30, "\\", 1);
        canvas.keep(std::string("text-backslash-") + face);
        // A backslash: one stroke falling from the top left to the bottom right, never wider than a pen or
        // two (a yen sign has two crossbars across its stem).
        const QImage drawn = ink(gdi::imageOfDC(canvas.dc()));
        int firstRow = -1;
        int lastRow = -1;
        int topMiddle = 0;
        int bottomMiddle = 0;
        int widest = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            int count = 0;
            int sum = 0;
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) == qRgb(0, 0, 0)) {
                    ++count;
                    sum += x;
                }
            if (count == 0) continue;
            widest = std::max(widest, count);
            if (firstRow < 0) {
                firstRow = y;
                topMiddle = sum / count;
            }
            lastRow = y;
            bottomMiddle = sum / count;
        }
        ASSERT_GE(firstRow, 0) << "nothing drawn";
        EXPECT_GT(lastRow - firstRow, 12);
        EXPECT_GT(bottomMiddle - topMiddle, 6);
        EXPECT_LE(widest, 4);
        // Its advance is the face's own: IPAGothic's backslash, as Qt measures it.
        SIZE extent{};
        GetTextExtentPoint32(canvas.dc(), "\\", 1, &extent);
        QFont ipa(QStringLiteral("IPAGothic"));
        ipa.setPixelSize(24);
        ipa.setKerning(false);
        EXPECT_EQ(extent.cx, QFontMetrics(ipa).horizontalAdvance(QChar(u'\\')));
    }
}

TEST(Text, AlignmentPlacesTheReferencePoint) {
    struct Case {
        UINT align;
        // Where the inked box of "HI" (no descenders) lies against the reference point (20, 30).
        bool rightOfX;
        bool leftOfX;
        bool belowY;
        bool aboveY;
    };
    const Case cases[] = {
        {TA_LEFT | TA_TOP, true, false, true, false},
        {TA_RIGHT | TA_TOP, false, true, true, false},
        {TA_LEFT | TA_BOTTOM, true, false, false, true},
        {TA_LEFT | TA_BASELINE, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        Canvas canvas(60, 60);
        Selected chosen(canvas.dc(), font("Arial", -16));
        SetTextAlign(canvas.dc(), c.align);
        SetBkMode(canvas.dc(), TRANSPARENT);
        TextOut(canvas.dc(), 20, 30, "HI", 2);
        const RECT box = canvas.inkBox();
        if (c.rightOfX) {
            EXPECT_GE(box.left, 20);
        }
        if (c.leftOfX) {
            EXPECT_LE(box.right, 20);
        }
        if (c.belowY) {
            EXPECT_GE(box.top, 30);
        }
        if (c.aboveY) {
            EXPECT_LE(box.bottom, 31);
        }
    }
    // Centred text stands on both sides of x; baseline text has its descender below y.
    Canvas canvas(60, 60);
    Selected chosen(canvas.dc(), font("Arial", -16));
    SetTextAlign(canvas.dc(), TA_CENTER | TA_BASELINE);
    TextOut(canvas.dc(), 30, 30, "Hgg", 3);
    const RECT box = canvas.inkBox();
    EXPECT_LT(box.left, 30);
    EXPECT_GT(box.right, 30);
    EXPECT_LT(box.top, 30);
    EXPECT_GT(box.bottom, 31);
}

TEST(Text, EscapementNineHundredReadsUpwards) {
    const auto drawn = [](const char* text) {
        Canvas canvas(60, 80);
        Selected chosen(canvas.dc(), font("Arial", -14, 900));
        SetBkMode(canvas.dc(), TRANSPARENT);
        SetTextAlign(canvas.dc(), TA_LEFT | TA_BASELINE);
        TextOut(canvas.dc(), 30, 70, text, static_cast<int>(std::strlen(text)));
        canvas.keep(std::strlen(text) > 1 ? "text-upwards-long" : "text-upwards-short");
        return canvas.inkBox();
    };
    const RECT one = drawn("W");
    const RECT four = drawn("WWWW");
    // The baseline runs up from the reference point: more text reaches higher, the start stays put.
    EXPECT_LE(one.bottom, 71);
    EXPECT_LT(four.top, one.top - 20);
    EXPECT_EQ(four.bottom, one.bottom);
    // Letters stand on the baseline's left: the ink lies left of x = 30.
    EXPECT_LE(four.right, 31);
    EXPECT_GT(four.bottom - four.top, four.right - four.left);
}

TEST(Text, OpaqueBackgroundAndClipping) {
    Canvas canvas(80, 30);
    HDC dc = canvas.dc();
    Selected chosen(dc, font("Arial", -14));
    SetBkColor(dc, RGB(0, 0, 255));
    const RECT clip{10, 5, 30, 25};
    ExtTextOut(dc, 12, 8, ETO_OPAQUE | ETO_CLIPPED, &clip, "WWWWWWWW", 8, nullptr);
    EXPECT_EQ(canvas.at(10, 5), RGB(0, 0, 255));   // the rectangle is filled
    EXPECT_EQ(canvas.at(29, 24), RGB(0, 0, 255));
    const RECT box = canvas.inkBox();
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.right, 30);   // nothing past the clip

    // In OPAQUE mode plain text fills its cell with the background colour.
    Canvas cell(60, 30);
    Selected other(cell.dc(), font("Arial", -14));
    SetBkColor(cell.dc(), RGB(0, 255, 0));
    SetTextAlign(cell.dc(), TA_LEFT | TA_TOP);
    TextOut(cell.dc(), 2, 2, "i", 1);
    EXPECT_EQ(cell.at(2, 2), RGB(0, 255, 0));
}

TEST(Text, MeasurementsAreLogicalUnits) {
    Canvas canvas(10, 10);
    HDC dc = canvas.dc();
    Selected chosen(dc, font("Arial", 20));  // a positive height is the cell: ascent plus descent
    TEXTMETRIC metrics;
    ASSERT_TRUE(GetTextMetrics(dc, &metrics));
    EXPECT_NEAR(metrics.tmHeight, 20, 1);
    EXPECT_EQ(metrics.tmAscent + metrics.tmDescent, metrics.tmHeight);
    SIZE one{};
    SIZE two{};
    GetTextExtentPoint32(dc, "W", 1, &one);
    GetTextExtentPoint32(dc, "WW", 2, &two);
    EXPECT_EQ(two.cx, 2 * one.cx);
    EXPECT_EQ(one.cy, metrics.tmHeight);

    // Twice the scale, half the logical size.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1, 1, nullptr);
    SetViewportExtEx(dc, 2, 2, nullptr);
    Selected big(dc, font("Arial", -20));
    SIZE scaled{};
    GetTextExtentPoint32(dc, "WW", 2, &scaled);
    SetMapMode(dc, MM_TEXT);
    SIZE plain{};
    GetTextExtentPoint32(dc, "WW", 2, &plain);
    EXPECT_NEAR(scaled.cx * 2, plain.cx * 2, 2);
    char face[LF_FACESIZE] = {};
    GetTextFace(dc, LF_FACESIZE, face);
    EXPECT_STREQ(face, "Arial");
}

TEST(Text, DrawTextPlacesLinesInTheRectangle) {
    Canvas canvas(100, 60);
    HDC dc = canvas.dc();
    Selected chosen(dc, font("Arial", -12));
    SetBkMode(dc, TRANSPARENT);
    RECT r{0, 0, 100, 60};
    const int height = DrawText(dc, "Mid", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_GT(height, 0);
    const RECT box = canvas.inkBox();
    EXPECT_NEAR((box.left + box.right) / 2, 50, 3);
    EXPECT_NEAR((box.top + box.bottom) / 2, 30, 4);

    // DT_CALCRECT draws nothing and sizes the rectangle: two lines are twice one line's height.
    Canvas empty(10, 10);
    Selected same(empty.dc(), font("Arial", -12));
    RECT one{0, 0, 0, 0};
    RECT two{0, 0, 0, 0};
    DrawText(empty.dc(), "A", -1, &one, DT_CALCRECT);
    DrawText(empty.dc(), "A\r\nBB", -1, &two, DT_CALCRECT);
    EXPECT_EQ(two.bottom, 2 * one.bottom);
    EXPECT_GT(two.right, one.right);
    EXPECT_EQ(empty.inkBox().right, -1);

    // "&" underlines the next letter; "&&" is one ampersand.
    RECT plain{0, 0, 0, 0};
    RECT prefixed{0, 0, 0, 0};
    DrawText(empty.dc(), "Save", -1, &plain, DT_CALCRECT | DT_SINGLELINE);
    DrawText(empty.dc(), "&Save", -1, &prefixed, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(plain.right, prefixed.right);
}

// A text wider than its rectangle is shortened with "..." as Windows does: at its end, or in the middle of
// a path so that the file's name stays; one that fits, or that is only measured, stays whole.
TEST(Text, DrawTextShortensWhatDoesNotFitWithAnEllipsis) {
    Canvas canvas(300, 20);
    HDC dc = canvas.dc();
    Selected chosen(dc, font("Arial", -12));
    const auto width = [&](const char* text) {
        SIZE size{};
        GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size);
        return static_cast<LONG>(size.cx);
    };
    struct Case {
        const char* text;
        UINT format;
        LONG room;
        const char* drawn;
    };
    const Case cases[] = {
        {"Connection(Demo)", DT_END_ELLIPSIS, width("Connection(Demo)"), "Connection(Demo)"},
        {"Connection(Demo)", DT_END_ELLIPSIS, width("Connection(D..."), "Connection(D..."},
        {"Connection(Demo)", DT_END_ELLIPSIS, width("Connection(D...") - 1, "Connection(..."},
        {"Connection(Demo)", DT_WORD_ELLIPSIS, width("Connection(D..."), "Connection(D..."},
        {"Connection(Demo)", 0, width("Connection"), "Connection(Demo)"},
        {"C:\\data\\light\\tiles.lmd", DT_PATH_ELLIPSIS, width("C:\\dat...\\tiles.lmd"), "C:\\dat...\\tiles.lmd"},
        {"Connection(Demo)", DT_END_ELLIPSIS | DT_CALCRECT, width("Conn"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.room));
        RECT r{0, 0, c.room, 20};
        std::vector<gdi::DrawnText> texts;
        {
            gdi::TextRecording recording;
            DrawText(dc, c.text, -1, &r, c.format | DT_SINGLELINE | DT_NOPREFIX);
            texts = recording.texts();
        }
        if (!c.drawn) {
            EXPECT_TRUE(texts.empty());
            EXPECT_EQ(r.right, width(c.text)) << "measuring gives the whole text's room";
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.drawn);
    }
}
