// Bitmaps: DIB sections in the Windows layout, transfers between device contexts, bitmap files in and
// out, and PNG pictures.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GdiTestSupport.h"
#include "gdi/Drawing.h"
#include "gdi/Images.h"
#include "TempHome.h"

using gdi_test::Canvas;

namespace {

using Bytes = std::vector<BYTE>;

Bytes hex(const char* text) {
    Bytes out;
    for (const char* p = text; *p;) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        out.push_back(static_cast<BYTE>(std::stoi(std::string(p, 2), nullptr, 16)));
        p += 2;
    }
    return out;
}

// A 2 x 2, 24-bit, bottom-up bitmap file.
const char* const kTwoByTwo =
    "424d 46000000 0000 0000 36000000"         // "BM", file size 70, reserved, pixels at 54
    " 28000000 02000000 02000000 0100 1800"    // header size 40, width 2, height 2 (bottom-up), 1 plane, 24 bits
    " 00000000 10000000 130b0000 130b0000"     // BI_RGB, image size 16, 2835 pixels per metre each way
    " 00000000 00000000"                       // colours used, important
    " ff0000 00ff00 0000"                      // bottom row: blue, green, padding
    " 0000ff ffffff 0000";                     // top row: red, white, padding

std::string writeFile(const testing_support::TempHome& home, const std::string& name, const Bytes& bytes) {
    const std::string path = (home / name).string();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

COLORREF pixelOf(HBITMAP bitmap, int x, int y) {
    const QRgb p = gdi::imageOfBitmap(bitmap).pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<BYTE>(v >> (8 * i));
}

using gdi_test::run;

}  // namespace

TEST(Bitmap, DibSectionBitsAreTheWindowsLayout) {
    BITMAPINFO info{};
    info.bmiHeader.biWidth = 3;
    info.bmiHeader.biHeight = 2;  // bottom-up
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    const HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_TRUE(section);
    ASSERT_TRUE(bits);
    auto* bytes = static_cast<BYTE*>(bits);
    DIBSECTION described{};
    ASSERT_EQ(GetObject(section, sizeof described, &described), static_cast<int>(sizeof described));
    EXPECT_EQ(described.dsBm.bmWidthBytes, 12);  // 3 pixels x 3 bytes, padded to 4
    EXPECT_EQ(described.dsBm.bmBits, bits);

    // Drawn through GDI: the top-left pixel is the first of the last stored row, blue-green-red.
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, section);
    SetPixelV(dc, 0, 0, RGB(1, 2, 3));
    EXPECT_EQ(bytes[12], 3);
    EXPECT_EQ(bytes[13], 2);
    EXPECT_EQ(bytes[14], 1);
    EXPECT_EQ(bytes[9], 0);  // padding untouched
    // Written through the bits: the first stored pixel is the bottom-left one.
    bytes[0] = 10;
    bytes[1] = 20;
    bytes[2] = 30;
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(30, 20, 10));

    // Stretched to twice the size, each pixel becomes a 2 x 2 block.
    Canvas big(6, 4);
    SetStretchBltMode(big.dc(), COLORONCOLOR);
    ASSERT_TRUE(StretchBlt(big.dc(), 0, 0, 6, 4, dc, 0, 0, 3, 2, SRCCOPY));
    for (const POINT p : {POINT{0, 0}, POINT{1, 1}}) EXPECT_EQ(big.at(p.x, p.y), RGB(1, 2, 3));
    for (const POINT p : {POINT{0, 2}, POINT{1, 3}}) EXPECT_EQ(big.at(p.x, p.y), RGB(30, 20, 10));
    EXPECT_EQ(big.at(2, 0), RGB(0, 0, 0));
    big.keep("dib-stretched");

    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(section);
}

TEST(Bitmap, GetDibitsGivesRowsBottomUpOrTopDown) {
    Canvas canvas(2, 2);
    SetPixelV(canvas.dc(), 0, 0, RGB(255, 0, 0));
    SetPixelV(canvas.dc(), 1, 1, RGB(0, 0, 255));
    // The bitmap is selected in the canvas; GetDIBits reads it all the same.
    BITMAPINFO info{};
    ASSERT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 0, 2, nullptr, &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(info.bmiHeader.biWidth, 2);
    EXPECT_EQ(info.bmiHeader.biHeight, 2);
    EXPECT_EQ(info.bmiHeader.biBitCount, 32);

    info.bmiHeader.biBitCount = 24;
    std::array<BYTE, 16> rows{};
    ASSERT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 0, 2, rows.data(), &info, DIB_RGB_COLORS), 2);
    // Bottom row first: white, blue; then the top row: red, white. Each padded to 8 bytes.
    EXPECT_EQ(Bytes(rows.begin(), rows.end()), hex("ffffff ff0000 0000 0000ff ffffff 0000"));
    EXPECT_EQ(info.bmiHeader.biSizeImage, 16u);

    info.bmiHeader.biHeight = -2;
    ASSERT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 0, 1, rows.data(), &info, DIB_RGB_COLORS), 1);
    EXPECT_EQ(Bytes(rows.begin(), rows.begin() + 8), hex("0000ff ffffff 0000"));
}

TEST(Bitmap, MonochromeTransfersTakeTheColoursOfTheDeviceContexts) {
    // A monochrome bitmap: its 0 bits become the text colour, its 1 bits the background colour.
    const BYTE rows[] = {0x40, 0x00};  // one row, x = 1 set
    const HBITMAP mono = CreateBitmap(2, 1, 1, 1, rows);
    HDC monoDc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(monoDc, mono);
    Canvas canvas(2, 1);
    SetTextColor(canvas.dc(), RGB(255, 0, 0));
    SetBkColor(canvas.dc(), RGB(0, 0, 255));
    BitBlt(canvas.dc(), 0, 0, 2, 1, monoDc, 0, 0, SRCCOPY);
    EXPECT_EQ(canvas.at(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(1, 0), RGB(0, 0, 255));

    // Colour to monochrome: the source's background colour becomes white, everything else black.
    SetPixelV(canvas.dc(), 0, 0, RGB(0, 255, 0));
    SetBkColor(canvas.dc(), RGB(0, 255, 0));
    BitBlt(monoDc, 0, 0, 2, 1, canvas.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(monoDc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(monoDc, 1, 0), RGB(0, 0, 0));

    // A fresh memory device context holds a monochrome bitmap, and so is what it makes compatible.
    HDC fresh = CreateCompatibleDC(nullptr);
    const HBITMAP made = CreateCompatibleBitmap(fresh, 4, 4);
    BITMAP described{};
    GetObject(made, sizeof described, &described);
    EXPECT_EQ(described.bmBitsPixel, 1);
    DeleteObject(made);
    DeleteDC(fresh);
    SelectObject(monoDc, old);
    DeleteDC(monoDc);
    DeleteObject(mono);
}

TEST(Bitmap, StretchDibitsDrawsAPackedBitmap) {
    const Bytes file = hex(kTwoByTwo);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(file.data() + 14);
    Canvas canvas(4, 4);
    SetStretchBltMode(canvas.dc(), COLORONCOLOR);
    EXPECT_EQ(StretchDIBits(canvas.dc(), 0, 0, 4, 4, 0, 0, 2, 2, file.data() + 54, info, DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(canvas.at(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(3, 0), RGB(255, 255, 255));
    EXPECT_EQ(canvas.at(0, 3), RGB(0, 0, 255));
    EXPECT_EQ(canvas.at(3, 3), RGB(0, 255, 0));

    // ySource counts from the bottom: the bottom row alone.
    Canvas row(2, 1);
    StretchDIBits(row.dc(), 0, 0, 2, 1, 0, 0, 2, 1, file.data() + 54, info, DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(row.at(0, 0), RGB(0, 0, 255));

    Canvas whole(2, 2);
    SetDIBitsToDevice(whole.dc(), 0, 0, 2, 2, 0, 0, 0, 2, file.data() + 54, info, DIB_RGB_COLORS);
    EXPECT_EQ(whole.at(1, 0), RGB(255, 255, 255));
    EXPECT_EQ(whole.at(1, 1), RGB(0, 255, 0));
}

TEST(Bitmap, BitmapFilesOfEveryDepthLoad) {
    testing_support::TempHome home;
    struct Case {
        const char* what;
        const char* bytes;
        std::vector<COLORREF> pixels;  // row by row from the top
    };
    const Case cases[] = {
        {"24 bits", kTwoByTwo, {RGB(255, 0, 0), RGB(255, 255, 255), RGB(0, 0, 255), RGB(0, 255, 0)}},
        {"8 bits, two colours",
         "424d 40000000 00000000 3e000000"                  // pixels at 62
         " 28000000 02000000 01000000 0100 0800 00000000"   // 2 x 1, 8 bits, BI_RGB
         " 04000000 00000000 00000000 02000000 00000000"    // image 4 bytes, 2 colours used
         " 00008000 00ff0000"                               // colour 0 dark red, colour 1 green
         " 0100 0000",                                      // green, dark red, padding
         {RGB(0, 255, 0), RGB(128, 0, 0)}},
        {"1 bit",
         "424d 42000000 00000000 3e000000"
         " 28000000 03000000 01000000 0100 0100 00000000"   // 3 x 1, 1 bit
         " 04000000 00000000 00000000 00000000 00000000"
         " 00000000 ffffff00"                               // black, white
         " a0000000",                                       // 1 0 1
         {RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255)}},
        {"16 bits 5-5-5",
         "424d 3a000000 00000000 36000000"
         " 28000000 01000000 01000000 0100 1000 00000000"
         " 04000000 00000000 00000000 00000000 00000000"
         " 007c 0000",                                      // 0x7C00: full red
         {RGB(255, 0, 0)}},
        {"32 bits with bit fields",
         "424d 46000000 00000000 42000000"
         " 28000000 01000000 01000000 0100 2000 03000000"   // BI_BITFIELDS
         " 04000000 00000000 00000000 00000000 00000000"
         " 0000ff00 00ff0000 ff000000"                      // red, green, blue masks
         " 99663300",                                       // 0x00336699
         {RGB(0x33, 0x66, 0x99)}},
        {"24 bits top-down",
         "424d 3e000000 00000000 36000000"
         " 28000000 01000000 feffffff 0100 1800 00000000"   // height -2: the first row is the top
         " 08000000 00000000 00000000 00000000 00000000"
         " 0000ff 00  ff0000 00",                           // red above blue
         {RGB(255, 0, 0), RGB(0, 0, 255)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = writeFile(home, "picture.bmp", hex(c.bytes));
        const auto bitmap = static_cast<HBITMAP>(LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
        ASSERT_TRUE(bitmap);
        const QImage image = gdi::imageOfBitmap(bitmap);
        ASSERT_EQ(static_cast<std::size_t>(image.width() * image.height()), c.pixels.size());
        for (std::size_t i = 0; i < c.pixels.size(); ++i)
            EXPECT_EQ(pixelOf(bitmap, static_cast<int>(i) % image.width(), static_cast<int>(i) / image.width()), c.pixels[i]) << i;
        DeleteObject(bitmap);
    }
}

TEST(Bitmap, DamagedBitmapFilesLoadAsNothing) {
    testing_support::TempHome home;
    const Bytes good = hex(kTwoByTwo);
    struct Case {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"pixels cut short", Bytes(good.begin(), good.end() - 4)});
    cases.push_back({"empty", Bytes()});
    cases.push_back({"only a file header", Bytes(good.begin(), good.begin() + 14)});
    const auto patched = [&](const char* what, std::size_t at, std::uint32_t value) {
        Bytes b = good;
        put32(b, at, value);
        cases.push_back({what, b});
    };
    patched("pixels beyond the end", 10, 0xFFFFFFF0);
    patched("pixels inside the header", 10, 20);
    patched("too wide", 18, 40000);
    patched("zero height", 22, 0);
    patched("width that overflows a row", 18, 0x7FFFFFFF);
    patched("run-length compression", 30, 1);
    patched("unknown header size", 14, 20);
    patched("a colour table longer than the file", 46, 300);
    Bytes planes = good;
    planes[26] = 0;
    cases.push_back({"no planes", planes});
    Bytes magic = good;
    magic[1] = 'A';
    cases.push_back({"not BM", magic});
    Bytes depth = good;
    depth[28] = 7;
    cases.push_back({"7 bits per pixel", depth});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = writeFile(home, "damaged.bmp", c.bytes);
        EXPECT_EQ(LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
    }
    EXPECT_EQ(LoadImage(nullptr, (home / "missing.bmp").string().c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

TEST(Bitmap, WrittenFilesAreReadByOtherPrograms) {
    testing_support::TempHome home;
    Canvas canvas(5, 3);
    SetPixelV(canvas.dc(), 0, 0, RGB(255, 0, 0));
    SetPixelV(canvas.dc(), 4, 2, RGB(0, 0, 255));
    const std::string bmp = (home / "written.bmp").string();
    const std::string png = (home / "written.png").string();
    ASSERT_TRUE(gdi::saveBitmapFile(canvas.bitmap(), bmp));
    ASSERT_TRUE(gdi::saveBitmapPng(canvas.bitmap(), png));

    // ImageMagick reads both: format (BMP3: the 40-byte header), size, bits per channel, the corner pixels.
    EXPECT_EQ(run("identify -format '%m %w %h %z' " + bmp), "BMP3 5 3 8");
    EXPECT_EQ(run("identify -format '%m %w %h' " + png), "PNG 5 3");
    EXPECT_EQ(run("convert " + bmp + " -format '%[pixel:p{0,0}] %[pixel:p{4,2}]' info:"), "srgb(255,0,0) srgb(0,0,255)");
    EXPECT_EQ(run("convert " + png + " -format '%[pixel:p{0,0}] %[pixel:p{4,2}]' info:"), "srgb(255,0,0) srgb(0,0,255)");

    // What ImageMagick writes, the system reads.
    const std::string theirs = (home / "theirs.bmp").string();
    run("convert -size 3x2 xc:white -fill 'rgb(10,20,30)' -draw 'point 2,1' -type TrueColor BMP3:" + theirs);
    const auto bitmap = static_cast<HBITMAP>(LoadImage(nullptr, theirs.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(pixelOf(bitmap, 2, 1), RGB(10, 20, 30));
    EXPECT_EQ(pixelOf(bitmap, 0, 0), RGB(255, 255, 255));
    DeleteObject(bitmap);
}
