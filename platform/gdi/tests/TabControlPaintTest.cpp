// The tab control on its picture: the tabs with their titles on a raised row, the current one standing
// higher, the panel under the row; a click on a tab asks the parent, turns to it and tells the parent, and
// a parent's refusal keeps the tab.

#include <gtest/gtest.h>

#include <vector>

#include "GdiTestSupport.h"
#include "gdi/Painting.h"
#include "gdi/Pictures.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "mfc/CTreeCtrl.h"
#include "win32/CommonControls.h"
#include "win32/MouseKeys.h"

namespace tabpaint_file {

COLORREF at(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

int inkIn(const QImage& image, const RECT& rect, COLORREF ink) {
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) count += at(image, x, y) == ink ? 1 : 0;
    }
    return count;
}

// The light top edge of a tab, looked for down the tab's middle.
int topEdge(const QImage& image, const RECT& tab) {
    for (int y = 0; y < tab.bottom; ++y) {
        if (at(image, (tab.left + tab.right) / 2, y) == GetSysColor(COLOR_3DHILIGHT)) return y;
    }
    return -1;
}

// The parent writes down the tab notifications and refuses to leave a tab while told to.
struct Parent {
    static inline std::vector<UINT> codes;
    static inline bool refuse = false;
    static LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NOTIFY) {
            const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
            codes.push_back(code);
            return code == TCN_SELCHANGING && refuse ? TRUE : 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    static HWND make() {
        static const bool registered = [] {
            WNDCLASS wc;
            wc.lpfnWndProc = proc;
            wc.lpszClassName = "TabPaintParent";
            RegisterClass(&wc);
            return true;
        }();
        (void)registered;
        return CreateWindowEx(0, "TabPaintParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 240, 120, nullptr, nullptr, nullptr, nullptr);
    }
};

TEST(TabControlPaint, ShowsItsTabsAndTurnsOnAClick) {
    InitCommonControls();
    const HWND parent = Parent::make();
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 240, 120}, CWnd::FromHandle(parent), 10));
    tabs.InsertItem(0, "Files");
    tabs.InsertItem(1, "Measurement");
    RECT first{};
    RECT second{};
    ASSERT_TRUE(tabs.GetItemRect(0, &first));
    ASSERT_TRUE(tabs.GetItemRect(1, &second));
    // Each tab is as wide as its title in the control's font, with the same margins.
    const HDC dc = GetDC(nullptr);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE files{};
    SIZE measurement{};
    GetTextExtentPoint32(dc, "Files", 5, &files);
    GetTextExtentPoint32(dc, "Measurement", 11, &measurement);
    ReleaseDC(nullptr, dc);
    EXPECT_EQ((second.right - second.left) - (first.right - first.left), measurement.cx - files.cx);
    EXPECT_GT(first.right - first.left, files.cx);
    EXPECT_EQ(second.left, first.right);
    const QImage picture = gdi::renderWindow(tabs.m_hWnd);
    gdi::savePng(picture, gdi_test::keptPath("tab-control.png"));
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    EXPECT_GT(inkIn(picture, first, text), 10);
    EXPECT_GT(inkIn(picture, second, text), 10);
    EXPECT_EQ(topEdge(picture, first) + 2, topEdge(picture, second)) << "the current tab stands higher";
    // The panel's light top edge runs under the other tab, not under the current one.
    EXPECT_EQ(at(picture, (second.left + second.right) / 2, second.bottom), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(at(picture, (first.left + first.right) / 2, first.bottom), GetSysColor(COLOR_3DFACE));

    const LPARAM onSecond = MAKELPARAM((second.left + second.right) / 2, (second.top + second.bottom) / 2);
    Parent::codes.clear();
    Parent::refuse = true;
    SendMessage(tabs.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, onSecond);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_EQ(Parent::codes, std::vector<UINT>{TCN_SELCHANGING});
    Parent::codes.clear();
    Parent::refuse = false;
    SendMessage(tabs.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, onSecond);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ((Parent::codes), (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
    const QImage turned = gdi::renderWindow(tabs.m_hWnd);
    EXPECT_EQ(topEdge(turned, second) + 2, topEdge(turned, first));
    DestroyWindow(parent);
}

}  // namespace tabpaint_file
