// A picture put on the clipboard as a bitmap and read back as a device-independent bitmap, written as a
// bitmap file and checked by ImageMagick against the picture saved as PNG.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "GdiTestSupport.h"
#include "gdi/ClipboardPictures.h"
#include "win32/Clipboard.h"

namespace {

using gdi_test::keptPath;
using gdi_test::run;

// A 13 x 7 picture (odd width: every row of the DIB is padded) with a red bar, a blue corner and a grey
// pixel, on a bitmap of its own.
HBITMAP picture() {
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 13, 7);
    DeleteDC(screen);
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, 13, 7, 0x00FF0062);   // WHITENESS
    for (int x = 2; x < 11; ++x) SetPixel(dc, x, 3, RGB(200, 0, 0));
    SetPixel(dc, 0, 0, RGB(0, 0, 255));
    SetPixel(dc, 12, 6, RGB(128, 128, 128));
    SelectObject(dc, old);
    DeleteDC(dc);
    return bitmap;
}

}  // namespace

TEST(ClipboardPicture, ABitmapIsReadBackAsA24BitDibOfTheSamePixels) {
    const HBITMAP bitmap = picture();
    const std::string png = keptPath("clipboard-source.png");
    ASSERT_TRUE(gdi::saveBitmapPng(bitmap, png));

    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    ASSERT_EQ(SetClipboardData(CF_BITMAP, bitmap), bitmap);
    CloseClipboard();
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));

    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(EnumClipboardFormats(CF_BITMAP), static_cast<UINT>(CF_DIB));
    const HANDLE dib = GetClipboardData(CF_DIB);
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(GetClipboardData(CF_DIB), dib);   // made once
    // Information header (40) and 7 rows of 13 pixels, each row padded from 39 to 40 bytes.
    EXPECT_EQ(GlobalSize(dib), 40u + 7u * 40u);
    const std::string bmp = keptPath("clipboard-dib.bmp");
    ASSERT_TRUE(gdi::saveDibFile(dib, bmp));
    EmptyClipboard();   // deletes the bitmap and frees the DIB
    CloseClipboard();
    EXPECT_EQ(GlobalSize(dib), 0u);
    EXPECT_EQ(GetObjectType(bitmap), 0u);

    // Three 8-bit channels and no alpha: 24 bits a pixel, in a Windows 3 bitmap file.
    EXPECT_EQ(run("identify -format '%w %h %[channels] %z %m' '" + bmp + "'"), "13 7 srgb 8 BMP3");
    EXPECT_EQ(run("od -An -tu2 -j28 -N2 '" + bmp + "' | tr -d ' \\n'"), "24");   // biBitCount
    EXPECT_EQ(run("compare -metric AE '" + bmp + "' '" + png + "' null: 2>&1"), "0");
}

TEST(ClipboardPicture, ADibThatLiesAboutItsSizesIsNotWritten) {
    HGLOBAL dib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 48);
    auto* bytes = static_cast<BYTE*>(GlobalLock(dib));
    bytes[0] = 40;                 // header size
    bytes[4] = 100;                // width 100
    bytes[8] = 100;                // height 100: 30000 bytes of pixels that are not there
    bytes[12] = 1;                 // planes
    bytes[14] = 24;                // bits per pixel
    GlobalUnlock(dib);
    EXPECT_FALSE(gdi::saveDibFile(dib, keptPath("clipboard-lying.bmp")));
    EXPECT_FALSE(std::filesystem::exists(keptPath("clipboard-lying.bmp")));
    GlobalFree(dib);
    EXPECT_FALSE(gdi::saveDibFile(nullptr, keptPath("clipboard-none.bmp")));
}
