// The toolkit's bars on the frame's picture: the status bar's panes with their borders, texts, colours
// and bitmaps, and the repaint of one pane when its text changes.

#include <gtest/gtest.h>

#include <memory>

#include <QImage>

#include "TempHome.h"
#include "gdi/CBitmap.h"
#include "gdi/Pictures.h"
#include "gdi/SystemMetrics.h"
#include "grid/SECMDIFrameWnd.h"
#include "grid/SECStatusBar.h"
#include "mfc/CWinApp.h"
#include "win32/Paint.h"

namespace barpaint_file {

COLORREF pixel(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

int inkIn(const QImage& image, const CRect& rect, COLORREF ink) {
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) count += pixel(image, x, y) == ink ? 1 : 0;
    }
    return count;
}

void keep(const QImage& image, const char* name) {
    if (const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR")) gdi::savePng(image, std::string(folder) + "/" + name + ".png");
}

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class BarPaint : public testing::Test {
protected:
    void SetUp() override {
        m_frame = new SECMDIFrameWnd;
        ASSERT_TRUE(m_frame->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
    }
    void TearDown() override {
        if (m_status.m_hWnd) m_status.DestroyWindow();
        m_frame->DestroyWindow();
    }

    testing_support::TempHome m_home{"grid-bar-paint"};
    CWinApp m_app{"Lumetra"};
    SECMDIFrameWnd* m_frame = nullptr;
    SECStatusBar m_status;
};

TEST_F(BarPaint, StatusBarShowsItsPanes) {
    // A message pane that stretches, a normal pane, a pane in its own colours with a bitmap, a disabled one.
    const UINT ids[] = {0, 0, 0, 0};
    ASSERT_TRUE(m_status.Create(m_frame));
    ASSERT_TRUE(m_status.SetIndicators(ids, 4));
    m_status.SetPaneInfo(0, 0, SBPS_STRETCH | SBPS_NOBORDERS, 1);
    m_status.SetPaneInfo(1, 0, SBPS_NORMAL, 60);
    m_status.SetPaneInfo(2, 0, SBPS_NORMAL, 60);
    m_status.SetPaneInfo(3, 0, SBPS_DISABLED, 40);
    const char* texts[] = {"Ready", "Normal", "WWW", "Off"};
    for (int i = 0; i < 4; ++i) m_status.SetPaneText(i, texts[i]);
    CBitmap mark;
    const std::vector<DWORD> blue(8 * 8, 0x000000FF);  // 32-bit pixels are stored blue, green, red
    ASSERT_TRUE(mark.CreateBitmap(8, 8, 1, 32, blue.data()));
    SECPaneInfoEx colours;
    colours.mask = SBP_BKCOLOR | SBP_TEXTCOLOR | SBP_BITMAP;
    colours.bkColor = kRed;
    colours.textColor = kWhite;
    colours.pBitmap = &mark;
    m_status.SetPaneInfoEx(2, colours);

    const QImage picture = gdi::renderWindow(m_frame->m_hWnd);
    keep(picture, "status-bar");
    CRect client;
    m_frame->GetClientRect(&client);
    CRect bar;
    m_status.GetWindowRect(&bar);
    m_frame->ScreenToClient(&bar);
    ASSERT_EQ(bar.bottom, client.bottom);
    ASSERT_GT(bar.Height(), 12);
    CRect panes[4];
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(m_status.GetItemRect(i, &panes[i]));
        panes[i].OffsetRect(bar.left, bar.top);
    }
    // The panes fill the bar from the left; the first stretches so that the last ends near the right.
    EXPECT_LT(panes[0].left, 4);
    EXPECT_GT(panes[3].right, client.right - 5);
    EXPECT_LE(panes[3].right, client.right);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    EXPECT_EQ(pixel(picture, panes[0].left, panes[0].top), face) << "the message pane has no border";
    EXPECT_EQ(pixel(picture, panes[1].left, panes[1].top + 5), shadow) << "sunken: dark on the left";
    EXPECT_EQ(pixel(picture, panes[1].right - 1, panes[1].top + 5), light) << "and light on the right";
    EXPECT_GT(inkIn(picture, panes[0], text), 10);
    EXPECT_GT(inkIn(picture, panes[1], text), 10);
    EXPECT_GT(inkIn(picture, panes[2], kRed), 100);
    EXPECT_GT(inkIn(picture, panes[2], kWhite), 10) << "the pane's own text colour";
    EXPECT_EQ(inkIn(picture, panes[2], RGB(0, 0, 255)), 64) << "the 8 x 8 bitmap";
    EXPECT_EQ(inkIn(picture, panes[3], text), 0) << "a disabled pane shows no text";

    // A new text repaints its pane only.
    m_status.SetPaneText(1, "Changed");
    RECT update;
    ASSERT_TRUE(GetUpdateRect(m_status.m_hWnd, &update, FALSE));
    CRect expected;
    m_status.GetItemRect(1, &expected);
    EXPECT_EQ(CRect(update), expected);
    m_status.SetPaneText(2, "WWW");
    ASSERT_TRUE(GetUpdateRect(m_status.m_hWnd, &update, FALSE));
    EXPECT_EQ(CRect(update), expected) << "the same text again asks for no paint";
}

}  // namespace barpaint_file
