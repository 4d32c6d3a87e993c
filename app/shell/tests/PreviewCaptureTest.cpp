// The preview picture taken of a window: stretched to 150 x 150 with the window's children in it, drawn
// back unscaled, and carried by a saved document in place of the white picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DibBuffer.h"
#include "DocumentTestSupport.h"
#include "gdi/CDC.h"
#include "gdi/Pictures.h"
#include "mfc/MessageMap.h"

namespace {

using Bytes = std::vector<BYTE>;

constexpr COLORREF kCaptureRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kCaptureWhite = RGB(255, 255, 255);

// A window that paints itself in one colour.
class PlainWindow : public CWnd {
public:
    explicit PlainWindow(COLORREF colour) : m_colour(colour) {}
    void OnPaint() {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, m_colour);
    }
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_colour;
};

BEGIN_MESSAGE_MAP(PlainWindow, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// A white window with a black line one pixel wide every four pixels across it: the grid and the strokes of
// texts in a document window.
class LinedWindow : public CWnd {
public:
    void OnPaint() {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(255, 255, 255));
        for (int x = 1; x < client.right; x += 4) dc.FillSolidRect(x, 0, 1, client.bottom, RGB(0, 0, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LinedWindow, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// The pixel of a bottom-up 24-bit picture without colour table.
COLORREF PixelOf(const Bytes& image, int x, int y) {
    const std::size_t row = (DibBuffer::kThumbnailSize * 3 + 3) / 4 * 4;
    const BYTE* p = &image[40 + (DibBuffer::kThumbnailSize - 1 - y) * row + 3 * x];
    return RGB(p[2], p[1], p[0]);
}

Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A 600 x 300 red window whose right half is a blue child window.
class HalvesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "halves", WS_POPUP | WS_VISIBLE, 0, 0, 600, 300, nullptr,
                                    nullptr));
        ASSERT_TRUE(child.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, 300, 0, 300, 300, parent.m_hWnd,
                                   nullptr));
    }
    void TearDown() override { parent.DestroyWindow(); }

    PlainWindow parent{kCaptureRed};
    PlainWindow child{kBlue};
};

TEST_F(HalvesTest, CaptureStretchesTheWindowAndItsChildrenTo150By150) {
    DibBuffer picture;
    picture.CaptureThumbnail(&parent);
    ASSERT_TRUE(picture.HasImage());
    EXPECT_EQ(picture.GetPalette(), nullptr);
    const Bytes& image = picture.GetImage();
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(image.data());
    EXPECT_EQ(header->biSize, 40u);
    EXPECT_EQ(header->biWidth, 150);
    EXPECT_EQ(header->biHeight, 150);
    EXPECT_EQ(header->biBitCount, 24) << "the headless screen's depth";
    EXPECT_EQ(header->biClrUsed, 0u);
    // 150 rows of 452 bytes right after the 40-byte header: no colour table.
    ASSERT_EQ(image.size(), 40u + 150u * 452u);
    // 600 pixels become 150: the child's edge at 300 lands at 75; the height of 300 becomes 150 as well.
    EXPECT_EQ(PixelOf(image, 0, 0), kCaptureRed);
    EXPECT_EQ(PixelOf(image, 74, 149), kCaptureRed);
    EXPECT_EQ(PixelOf(image, 76, 0), kBlue);
    EXPECT_EQ(PixelOf(image, 149, 149), kBlue);
}

// Four window pixels become one of the picture: the fine lines of a window become a shade of what they
// cover, not lost or blown up by the pixel that happens to be taken.
TEST(PreviewCapture, FineLinesBecomeAShadeOfThePixelsTheyCover) {
    LinedWindow window;
    ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), "lines", WS_POPUP | WS_VISIBLE, 0, 0, 600, 300, nullptr, nullptr));
    DibBuffer picture;
    picture.CaptureThumbnail(&window);
    ASSERT_TRUE(picture.HasImage());
    // Three white pixels and one black: 255 x 3 / 4.
    for (int x : {0, 37, 75, 149}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(PixelOf(picture.GetImage(), x, 75), RGB(191, 191, 191));
    }
    window.DestroyWindow();
}

TEST_F(HalvesTest, DrawCopiesTheRowsUnscaledAtTheTopLeft) {
    CLumetraApp app;
    app.m_dib.CaptureThumbnail(&parent);
    // A white window larger than the picture.
    PlainWindow canvas{kCaptureWhite};
    ASSERT_TRUE(canvas.CreateEx(0, AfxRegisterWndClass(0), "canvas", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    canvas.UpdateWindow();
    app.DrawPreviewBitmap(&canvas);
    CClientDC dc(&canvas);
    EXPECT_EQ(dc.GetPixel(0, 0), kCaptureRed);
    EXPECT_EQ(dc.GetPixel(74, 149), kCaptureRed);
    EXPECT_EQ(dc.GetPixel(149, 0), kBlue);
    EXPECT_EQ(dc.GetPixel(150, 0), kCaptureWhite);
    EXPECT_EQ(dc.GetPixel(0, 150), kCaptureWhite);
    canvas.DestroyWindow();
}

TEST(PreviewCapture, AWindowThatCannotBePicturedLeavesNoPicture) {
    DibBuffer picture;
    picture.CaptureThumbnail(nullptr);
    ASSERT_TRUE(picture.HasImage()) << "no window at all: the white picture";
    CWnd never;
    picture.CaptureThumbnail(&never);
    EXPECT_FALSE(picture.HasImage());
}

class TemplatePreviewTest : public document_test::DocumentTest {};

TEST_F(TemplatePreviewTest, ReadFreedAndDrawnLeavesTheWindowAsItWas) {
    DibBuffer red;
    PlainWindow window{kCaptureRed};
    ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 600, 300, nullptr, nullptr));
    red.CaptureThumbnail(&window);
    CMemFile file;
    ASSERT_TRUE(red.Write(&file));
    file.SeekToBegin();

    PlainWindow canvas{kCaptureWhite};
    ASSERT_TRUE(canvas.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    canvas.UpdateWindow();
    ASSERT_TRUE(app->ReadPreviewBitmap(&file));
    app->FreePreviewBitmap();
    app->DrawPreviewBitmap(&canvas);
    EXPECT_EQ(CClientDC(&canvas).GetPixel(10, 10), kCaptureWhite);

    file.SeekToBegin();
    ASSERT_TRUE(app->ReadPreviewBitmap(&file));
    app->DrawPreviewBitmap(&canvas);
    EXPECT_EQ(CClientDC(&canvas).GetPixel(10, 10), kCaptureRed);

    // What is no bitmap gives no picture and no exception.
    CMemFile notABitmap;
    notABitmap.Write("BM\x10\0\0\0\0\0\0\0\x36\0\0\0", 14);
    notABitmap.SeekToBegin();
    EXPECT_FALSE(app->ReadPreviewBitmap(&notABitmap));
    canvas.DestroyWindow();
    window.DestroyWindow();
}

TEST_F(TemplatePreviewTest, SavedDocumentCarriesAPictureOfItsWindow) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    const std::filesystem::path path = Home() / "pictured.lmd";
    ASSERT_TRUE(doc->DoSave(path.c_str(), TRUE));

    // The picture follows the format marker.
    const Bytes bytes = ReadBytes(path);
    const Bytes marker{0x55, 0x66, 0x77, 0x88};
    const auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    ASSERT_NE(at, bytes.end());
    const std::size_t previewAt = static_cast<std::size_t>(at - bytes.begin()) + marker.size();
    DibBuffer white;
    white.CaptureThumbnail(nullptr);
    const Bytes& blank = white.GetImage();
    ASSERT_GE(bytes.size(), previewAt + 14 + blank.size());
    const Bytes saved(bytes.begin() + previewAt + 14, bytes.begin() + previewAt + 14 + blank.size());
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 40), Bytes(blank.begin(), blank.begin() + 40)) << "the same format";
    EXPECT_NE(saved, blank) << "the document window, not the white picture";

    const std::filesystem::path kept = std::filesystem::path(std::getenv("LUMETRA_TEST_BUILD_DIR")) / "saved-preview.bmp";
    std::ofstream(kept, std::ios::binary)
        .write(reinterpret_cast<const char*>(&bytes[previewAt]), static_cast<std::streamsize>(14 + blank.size()));
}

}  // namespace
