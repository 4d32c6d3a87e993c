// The viewer's pictures through its dispatch interface, drawn as a container draws it: the decoded pixels
// of JPEG and bitmap files, which reader a path asks for and what a failure keeps, the fit, the marks, a
// bitmap handed over, and the clipboard after the picture is removed.

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "ImagoraClient.h"
#include "PictureFiles.h"
#include "gdi/Bitmaps.h"
#include "gdi/Objects.h"
#include "win32/Clipboard.h"

namespace {

using gdi_test::ColourBox;
using imagora_test::at;
using imagora_test::Imagora;
using picture_test::Rgb;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr Rgb kBlueRgb{0, 0, 255};
constexpr Rgb kRedRgb{255, 0, 0};

bool near(COLORREF a, Rgb b, int tolerance) {
    return std::abs(GetRValue(a) - b.r) <= tolerance && std::abs(GetGValue(a) - b.g) <= tolerance &&
           std::abs(GetBValue(a) - b.b) <= tolerance;
}

// A solid picture of w x h in the colour, as a bitmap file.
std::string solidBitmap(const std::filesystem::path& folder, const std::string& name, int w, int h, Rgb colour) {
    const std::string path = (folder / name).string();
    picture_test::writeBmp(path, w, h, picture_test::solid(w, h, colour));
    return path;
}

}  // namespace

// Quality 100 without subsampling keeps every decoded level within 8 of the written one; the colours
// differ by far more, so each pixel is its own and in its place (rows top-down, red not swapped with blue).
TEST(ImagoraPicture, ColourAndGreyJpegsAndABitmapAreShownPixelForPixel) {
    const auto folder = picture_test::freshFolder("pixels");
    const std::vector<Rgb> colours = {
        {255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {255, 255, 255},
        {0, 0, 0},     {255, 255, 0}, {0, 255, 255}, {255, 0, 255},
        {128, 128, 128}, {200, 100, 50}, {50, 100, 200}, {100, 200, 50},
    };
    const std::vector<std::uint8_t> greys = {0, 40, 80, 120, 160, 200, 240, 255, 20, 60, 100, 140};
    std::vector<Rgb> greyPixels;
    for (const std::uint8_t g : greys) greyPixels.push_back({g, g, g});
    picture_test::writeRgbJpeg((folder / "colour.jpg").string(), 4, 3, colours);
    picture_test::writeJpeg((folder / "grey.jpg").string(), 4, 3, JCS_GRAYSCALE, 1, greys);
    picture_test::writeBmp((folder / "colour.bmp").string(), 4, 3, colours);

    struct Case {
        const char* file;
        const std::vector<Rgb>& expected;
        int tolerance;
    };
    const Case cases[] = {
        {"colour.jpg", colours, 8},
        {"grey.jpg", greyPixels, 8},
        {"colour.bmp", colours, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Imagora viewer;
        viewer.setPath((folder / c.file).string());
        // A 4 x 3 picture in a 4 x 3 control is drawn 1:1.
        const QImage shown = viewer.picture(4, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                SCOPED_TRACE(::testing::Message() << "pixel " << x << ", " << y);
                EXPECT_TRUE(near(at(shown, x, y), c.expected[static_cast<std::size_t>(y * 4 + x)], c.tolerance));
            }
    }
}

TEST(ImagoraPicture, ThePathsWordingOfJpgOrBmpChoosesTheReaderAndAFailureKeepsThePicture) {
    const auto folder = picture_test::freshFolder("readers");
    const std::string red = solidBitmap(folder, "red.bmp", 8, 8, kRedRgb);
    picture_test::writeRgbJpeg((folder / "blue.JPG").string(), 8, 8, picture_test::solid(8, 8, kBlueRgb));
    picture_test::writeRgbJpeg((folder / "blue.Jpg").string(), 8, 8, picture_test::solid(8, 8, kBlueRgb));
    solidBitmap(folder, "blue.BMP", 8, 8, kBlueRgb);
    std::filesystem::create_directories(folder / "x.jpg");
    solidBitmap(folder / "x.jpg", "blue.bmp", 8, 8, kBlueRgb);
    // Four components: the decoder has no RGB lines for them.
    picture_test::writeJpeg((folder / "cmyk.jpg").string(), 8, 8, JCS_CMYK, 4,
                            std::vector<std::uint8_t>(8 * 8 * 4, 0x80));
    std::ofstream((folder / "broken.jpg").string(), std::ios::binary) << "\xFF\xD8\xFF\xE0 not a picture";
    std::ofstream((folder / "blue.png").string(), std::ios::binary) << "PNG";

    struct Case {
        const char* path;
        bool loaded;
    };
    const Case cases[] = {
        {"blue.JPG", true},
        {"blue.BMP", true},
        {"blue.Jpg", false},          // neither ".jpg" nor ".JPG", nor a bitmap
        {"x.jpg/blue.bmp", false},    // read as JPEG because of its folder, and no JPEG
        {"cmyk.jpg", false},
        {"broken.jpg", false},
        {"missing.jpg", false},
        {"missing.bmp", false},
        {"blue.png", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Imagora viewer;
        viewer.setPath(red);
        viewer.setPath(*c.path != '\0' ? (folder / c.path).string() : std::string());
        const QImage shown = viewer.picture(8, 8);
        EXPECT_TRUE(near(at(shown, 4, 4), c.loaded ? kBlueRgb : kRedRgb, 8));
    }
}

TEST(ImagoraFit, ThePictureKeepsItsProportionsAndIsCentred) {
    const auto folder = picture_test::freshFolder("fit");
    struct Case {
        int pictureW, pictureH, controlW, controlH;
        ColourBox drawn;
    };
    const Case cases[] = {
        {40, 20, 100, 100, {0, 25, 99, 74}},    // wide in a square: the full width, centred down
        {20, 40, 100, 100, {25, 0, 74, 99}},    // tall in a square: the full height, centred across
        {40, 30, 100, 50, {17, 0, 82, 49}},     // wide, but the height limits it: 66 x 50
        {30, 40, 50, 100, {0, 17, 49, 82}},     // tall, but the width limits it: 50 x 66
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pictureW << " x " << c.pictureH << " in " << c.controlW << " x "
                                          << c.controlH);
        Imagora viewer;
        viewer.setPath(solidBitmap(folder, "blue.bmp", c.pictureW, c.pictureH, kBlueRgb));
        EXPECT_EQ(gdi_test::colourBox(viewer.picture(c.controlW, c.controlH), kBlue), c.drawn);
    }
}

TEST(ImagoraMark, HalfAndHalfMarksTheCentreOfTheDrawnPicture) {
    const auto folder = picture_test::freshFolder("centre");
    const std::string picture = solidBitmap(folder, "blue.bmp", 40, 20, kBlueRgb);
    struct Case {
        int w, h;
        int x, y;
    };
    const Case cases[] = {
        {100, 100, 50, 50},   // drawn 100 x 50 at (0, 25)
        {200, 80, 100, 40},   // drawn 160 x 80 at (20, 0)
        {61, 61, 30, 30},     // drawn 61 x 30 at (0, 15): trunc(30.5) + 0 and 15 + trunc(15)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
        Imagora viewer;
        viewer.setPath(picture);
        viewer.setMesPosition(0.5F, 0.5F);
        const ColourBox mark = gdi_test::colourBox(viewer.picture(c.w, c.h), kRed);
        EXPECT_TRUE(imagora_test::circleMarkAround(mark, c.x, c.y)) << mark;
    }
}

TEST(ImagoraMark, EachMarkIdDrawsItsShapeAndAnyOtherTheCircle) {
    const auto folder = picture_test::freshFolder("marks");
    const std::string picture = solidBitmap(folder, "blue.bmp", 40, 40, kBlueRgb);
    struct Case {
        LONG id;
        bool centre;   // the mark crosses its centre
        bool ring;     // the circle's leftmost point
    };
    const Case cases[] = {
        {0, false, true}, {1, true, false}, {2, true, true}, {7, false, true}, {-1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Imagora viewer;
        viewer.setPath(picture);
        viewer.setMesPosition(0.5F, 0.5F);
        EXPECT_EQ(viewer.call("setMarkID", {imagora_test::i4(c.id)}), S_OK);
        const QImage shown = viewer.picture(100, 100);
        EXPECT_EQ(at(shown, 50, 50) == kRed, c.centre);
        EXPECT_EQ(at(shown, 50 - 13, 50) == kRed, c.ring);
    }
}

TEST(ImagoraMark, NoMarkUntilAPositionAndNoneAfterClearMark) {
    const auto folder = picture_test::freshFolder("nomark");
    Imagora viewer;
    viewer.setPath(solidBitmap(folder, "blue.bmp", 40, 40, kBlueRgb));
    EXPECT_EQ(gdi_test::colourBox(viewer.picture(60, 60), kRed), ColourBox{});
    viewer.setMesPosition(0.25F, 0.75F);
    const ColourBox mark = gdi_test::colourBox(viewer.picture(60, 60), kRed);
    EXPECT_TRUE(imagora_test::circleMarkAround(mark, 15, 45)) << mark;
    EXPECT_EQ(viewer.call("clearMark"), S_OK);
    EXPECT_EQ(gdi_test::colourBox(viewer.picture(60, 60), kRed), ColourBox{});
}

TEST(ImagoraClipboard, AfterClearFileTheCopyHoldsOnlyTheBackground) {
    const auto folder = picture_test::freshFolder("clipboard");
    Imagora viewer;
    viewer.setPath(solidBitmap(folder, "blue.bmp", 40, 20, kBlueRgb));
    viewer.setMesPosition(0.5F, 0.5F);
    viewer.picture(60, 40);
    EXPECT_EQ(viewer.call("clearFile"), S_OK);
    EXPECT_EQ(viewer.call("copyToClipboard"), S_OK);

    ASSERT_TRUE(OpenClipboard(nullptr));
    const auto copied = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    const QImage image = copied != nullptr ? gdi::imageOfBitmap(copied) : QImage();
    CloseClipboard();
    ASSERT_EQ(image.width(), 60);
    ASSERT_EQ(image.height(), 40);
    // The window colour inside, the outline of the pen the copy is drawn with (black) around it.
    EXPECT_EQ(gdi_test::colourBox(image, kWhite), (ColourBox{1, 1, 58, 38}));
    EXPECT_EQ(gdi_test::colourBox(image, RGB(0, 0, 0)), (ColourBox{0, 0, 59, 39}));
    EXPECT_EQ(gdi_test::colourBox(image, kBlue), ColourBox{});
    EXPECT_EQ(gdi_test::colourBox(image, kRed), ColourBox{});
}

TEST(ImagoraSetBmpFile, OnlyALiveBitmapIsTakenAndTheViewerOwnsIt) {
    const HBITMAP green = CreateBitmap(4, 4, 1, 32, nullptr);
    {
        HDC dc = CreateCompatibleDC(nullptr);
        const HGDIOBJ old = SelectObject(dc, green);
        const HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
        const RECT all{0, 0, 4, 4};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    const HBITMAP gone = CreateBitmap(4, 4, 1, 32, nullptr);
    DeleteObject(gone);
    const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    const auto handle = [](HGDIOBJ object) { return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(object)); };
    {
        Imagora viewer;
        struct Case {
            const char* what;
            UINT value;
            bool shown;
        };
        const Case cases[] = {
            {"none", 0u, false},
            {"a deleted bitmap", handle(gone), false},
            {"a brush", handle(brush), false},
            {"a number that is no handle", 0x7FFF1234u, false},
            {"a live bitmap", handle(green), true},
            {"the same bitmap again", handle(green), true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(viewer.call("setBmpFile", {imagora_test::uintArg(c.value)}), S_OK);
            EXPECT_EQ(at(viewer.picture(8, 8), 4, 4) == RGB(0, 255, 0), c.shown);
        }
        EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
    }
    // The viewer deleted the bitmap it was given, once, when it went.
    EXPECT_EQ(GetObjectType(green), 0u);
    DeleteObject(brush);
}

// Golden bytes: the version, extent and stock blocks, then MarkSize, MarkColor and MarkId, 32 bits each.
TEST(ImagoraStream, TheMarkPropertiesFollowTheHeaderAsThreeLongs) {
    Imagora viewer;
    viewer.set("MarkSize", imagora_test::i4(12));
    viewer.set("MarkColor", imagora_test::i4(0x00FF00));
    viewer.set("MarkId", imagora_test::i4(2));
    const std::vector<BYTE> bytes = viewer.save();
    EXPECT_EQ(bytes, archive_bytes::hex("00 00 01 00 "      // version 1.0
                                        "00 00 00 00 "      // extent cx
                                        "00 00 00 00 "      // extent cy
                                        "00 00 00 00 "      // no stock properties
                                        "0C 00 00 00 "      // MarkSize 12
                                        "00 FF 00 00 "      // MarkColor
                                        "02 00 00 00"));    // MarkId 2
    EXPECT_FALSE(viewer.dirty());

    Imagora loaded;
    ASSERT_EQ(loaded.load(bytes), S_OK);
    EXPECT_EQ(loaded.integer("MarkSize"), 12);
    EXPECT_EQ(loaded.integer("MarkColor"), 0x00FF00);
    EXPECT_EQ(loaded.integer("MarkId"), 2);
}
