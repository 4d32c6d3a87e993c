// Bitmaps compiled into a module, copies of bitmaps and image lists.

#include <gtest/gtest.h>

#include <vector>

#include "GdiTestSupport.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "gdi/CImageList.h"
#include "gdi/Icons.h"
#include "gdi/Images.h"
#include "gdi/ImageList.h"
#include "gdi/SystemMetrics.h"
#include "mfc/ResourceHandle.h"

using gdi_test::Canvas;

namespace {

// The bitmaps of tests/res, made with ImageMagick: 101 is four 8 x 8 images (red, green, blue, yellow),
// each with a magenta left column; 102 is black, grey 128, grey 192 and white; 103 is an 8 x 8 icon laid
// out as an icon file's image, a green square over its mask, whose left half is white.
constexpr UINT kStrip = 101;
constexpr UINT kGreys = 102;
constexpr UINT kMaskedIcon = 103;
constexpr COLORREF kMagenta = RGB(255, 0, 255);

COLORREF pixelOf(HBITMAP bitmap, int x, int y) {
    const QRgb p = gdi::imageOfBitmap(bitmap).pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

}  // namespace

TEST(Resources, BitmapsAreFoundByModuleAndId) {
    const HBITMAP strip = LoadBitmap(nullptr, MAKEINTRESOURCE(kStrip));
    ASSERT_TRUE(strip);
    BITMAP info{};
    GetObject(strip, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 32);
    EXPECT_EQ(info.bmHeight, 8);
    EXPECT_EQ(pixelOf(strip, 0, 0), kMagenta);
    EXPECT_EQ(pixelOf(strip, 1, 0), RGB(255, 0, 0));
    EXPECT_EQ(pixelOf(strip, 17, 3), RGB(0, 0, 255));
    DeleteObject(strip);

    EXPECT_EQ(LoadBitmap(nullptr, MAKEINTRESOURCE(999)), nullptr);
    // "#101" names the same resource.
    const auto byName = static_cast<HBITMAP>(LoadImage(nullptr, "#101", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_TRUE(byName);
    DIBSECTION section{};
    EXPECT_EQ(GetObject(byName, sizeof section, &section), static_cast<int>(sizeof section));
    EXPECT_EQ(section.dsBm.bmBitsPixel, 24);
    DeleteObject(byName);

    // MFC finds the module that holds the bitmap.
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadBitmap(kGreys));
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(kGreys), RT_BITMAP), AfxGetInstanceHandle());
}

TEST(Resources, MappedBitmapsTakeTheButtonColours) {
    // In the classic scheme black, the greys and white are the button colours themselves.
    const HBITMAP mapped = CreateMappedBitmap(nullptr, kGreys, 0, nullptr, 0);
    ASSERT_TRUE(mapped);
    EXPECT_EQ(pixelOf(mapped, 0, 0), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(pixelOf(mapped, 1, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(pixelOf(mapped, 2, 0), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(pixelOf(mapped, 3, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
    DeleteObject(mapped);

    COLORMAP map{RGB(255, 255, 255), RGB(0, 128, 0)};
    const HBITMAP recoloured = CreateMappedBitmap(nullptr, kGreys, 0, &map, 1);
    EXPECT_EQ(pixelOf(recoloured, 3, 0), RGB(0, 128, 0));
    EXPECT_EQ(pixelOf(recoloured, 0, 0), RGB(0, 0, 0));
    DeleteObject(recoloured);
}

TEST(Resources, CopiesAreScaledAndMayReplaceTheOriginal) {
    const HBITMAP strip = LoadBitmap(nullptr, MAKEINTRESOURCE(kStrip));
    const auto copy = static_cast<HBITMAP>(CopyImage(strip, IMAGE_BITMAP, 64, 16, LR_COPYDELETEORG));
    ASSERT_TRUE(copy);
    BITMAP info{};
    GetObject(copy, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 64);
    EXPECT_EQ(info.bmHeight, 16);
    EXPECT_EQ(pixelOf(copy, 1, 0), kMagenta);      // the magenta column is two pixels wide now
    EXPECT_EQ(pixelOf(copy, 2, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetObjectType(strip), 0u);           // the original is gone
    DeleteObject(copy);
}

TEST(Resources, ImageListsDrawTheirImagesWithTheMaskColourLeftOut) {
    CImageList list;
    ASSERT_TRUE(list.Create(kStrip, 8, 1, kMagenta));
    EXPECT_EQ(list.GetImageCount(), 4);
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(list, &cx, &cy);
    EXPECT_EQ(cx, 8);
    EXPECT_EQ(cy, 8);

    Canvas canvas(20, 10);
    CDC* dc = CDC::FromHandle(canvas.dc());
    ASSERT_TRUE(list.Draw(dc, 2, CPoint(4, 1), ILD_NORMAL));
    EXPECT_EQ(canvas.at(4, 1), RGB(255, 255, 255));  // the magenta column stays transparent
    EXPECT_EQ(canvas.at(5, 1), RGB(0, 0, 255));      // image 2 is the blue one
    EXPECT_EQ(canvas.at(11, 8), RGB(0, 0, 255));
    EXPECT_EQ(canvas.at(12, 1), RGB(255, 255, 255));

    // With a background colour the transparent pixels take it; ILD_TRANSPARENT leaves them out again.
    list.SetBkColor(RGB(0, 0, 0));
    list.Draw(dc, 0, CPoint(0, 0), ILD_NORMAL);
    EXPECT_EQ(canvas.at(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(canvas.at(1, 0), RGB(255, 0, 0));

    EXPECT_TRUE(list.Remove(0));
    EXPECT_EQ(list.GetImageCount(), 3);
    IMAGEINFO info{};
    ASSERT_TRUE(list.GetImageInfo(1, &info));
    EXPECT_EQ(info.rcImage.left, 8);
    EXPECT_EQ(pixelOf(info.hbmImage, 9, 1), RGB(0, 0, 255));
    EXPECT_EQ(pixelOf(info.hbmMask, 8, 1), RGB(255, 255, 255));
    EXPECT_EQ(pixelOf(info.hbmMask, 9, 1), RGB(0, 0, 0));
}

TEST(Resources, AnIconBecomesAnOverlayDrawnOverAnotherImage) {
    CImageList list;
    ASSERT_TRUE(list.Create(kStrip, 8, 1, kMagenta));
    // An 8 x 8 red icon whose left half is transparent (white in its mask).
    std::vector<DWORD> red(64, 0x00FF0000);
    std::vector<DWORD> mask(64, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) mask[static_cast<std::size_t>(y * 8 + x)] = 0x00FFFFFF;
    const HBITMAP colourBits = CreateBitmap(8, 8, 1, 32, red.data());
    const HBITMAP maskBits = CreateBitmap(8, 8, 1, 32, mask.data());
    ICONINFO info;
    info.fIcon = TRUE;
    info.hbmColor = colourBits;
    info.hbmMask = maskBits;
    const HICON icon = CreateIconIndirect(&info);
    DeleteObject(colourBits);
    DeleteObject(maskBits);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(list.Add(icon), 4);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    ASSERT_TRUE(list.SetOverlayImage(4, 1));
    EXPECT_FALSE(list.SetOverlayImage(4, 16)) << "overlays are 1 to 15";

    Canvas canvas(20, 10);
    CDC* dc = CDC::FromHandle(canvas.dc());
    ASSERT_TRUE(list.Draw(dc, 2, CPoint(0, 0), ILD_NORMAL | INDEXTOOVERLAYMASK(1)));
    EXPECT_EQ(canvas.at(0, 0), RGB(255, 255, 255)) << "transparent in both";
    EXPECT_EQ(canvas.at(2, 3), RGB(0, 0, 255)) << "the blue image where the icon is transparent";
    EXPECT_EQ(canvas.at(5, 3), RGB(255, 0, 0)) << "the icon over it";
    ASSERT_TRUE(list.Draw(dc, 2, CPoint(10, 0), ILD_NORMAL));
    EXPECT_EQ(canvas.at(15, 3), RGB(0, 0, 255)) << "no overlay asked for";

    // A module's icon is its bitmap of that id, fitted to the list and opaque: the greys' first columns.
    const HICON greys = LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(kGreys));
    ASSERT_NE(greys, nullptr);
    EXPECT_EQ(LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(999)), nullptr);
    ASSERT_EQ(list.Replace(0, greys), 0);
    DestroyIcon(greys);
    list.Draw(dc, 0, CPoint(0, 0), ILD_NORMAL);
    EXPECT_EQ(canvas.at(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(canvas.at(2, 0), RGB(128, 128, 128));

    // A module's bitmap twice as high as wide holds its mask below the colours: the left half is see-through.
    const HICON masked = LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(kMaskedIcon));
    ASSERT_NE(masked, nullptr);
    const int overlay = list.Add(masked);
    DestroyIcon(masked);
    ASSERT_TRUE(list.SetOverlayImage(overlay, 2));
    ASSERT_TRUE(list.Draw(dc, 2, CPoint(10, 0), ILD_NORMAL | INDEXTOOVERLAYMASK(2)));
    EXPECT_EQ(canvas.at(12, 7), RGB(0, 0, 255)) << "the blue image through the see-through half";
    EXPECT_EQ(canvas.at(15, 7), RGB(0, 255, 0)) << "the icon's opaque half, as high as wide";
}
