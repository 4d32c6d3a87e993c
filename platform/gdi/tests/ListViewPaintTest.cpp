// A list view with the colours a driver's calibration list sets, and its header disabled, as a picture.

#include <gtest/gtest.h>

#include "GdiTestSupport.h"
#include "gdi/Pictures.h"
#include "gdi/SystemMetrics.h"
#include "mfc/CListCtrl.h"
#include "win32/CommonControls.h"
#include "win32/ControlStyles.h"

namespace {

// Paints a report list inside a popup window into an image and compares single pixels with the
// colours that were set. The helpers supply the parent window and turn an image pixel into a
// COLORREF, so it compares directly with RGB and GetSysColor values. Colours, columns, items and
// the header's state must be set before the picture is taken, since it does not follow later
// changes. Destroying the parent at the end of each test takes its child windows with it.
COLORREF at(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

HWND makeParent() {
    // The static initialiser runs once per process, so the second test to call this does not
    // register the same class name again.
    static const bool registered = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "ListPaintParent";
        RegisterClass(&wc);
        return true;
    }();
    (void)registered;
    return CreateWindowEx(0, "ListPaintParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, nullptr, nullptr, nullptr,
                          nullptr);
}

}  // namespace

TEST(ListViewPaint, ColoursAndADisabledHeader) {
    InitCommonControls();
    const HWND parent = makeParent();
    CListCtrl list;
    // The list starts at (0, 0) and is as large as its parent, so picture coordinates are also
    // list coordinates.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{0, 0, 200, 120}, CWnd::FromHandle(parent), 10));
    EXPECT_EQ(list.GetBkColor(), RGB(255, 255, 255));  // a new list: the window colour
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    EXPECT_TRUE(list.SetBkColor(RGB(192, 192, 192)));
    // Deliberately different from the list's background, so a sampled pixel tells which of the two
    // was painted.
    EXPECT_TRUE(list.SetTextBkColor(RGB(210, 210, 210)));
    list.InsertColumn(0, "CH", LVCFMT_CENTER, 60);
    list.InsertColumn(1, "ID", LVCFMT_CENTER, 60);
    list.InsertItem(0, "00");
    list.InsertItem(1, "01");
    CHeaderCtrl* header = list.GetHeaderCtrl();
    ASSERT_NE(header, nullptr);
    header->EnableWindow(FALSE);

    const QImage picture = gdi::renderWindow(parent);
    gdi::savePng(picture, gdi_test::buildDir() + "/list-view-colours.png");

    EXPECT_EQ(list.GetBkColor(), RGB(192, 192, 192));
    EXPECT_EQ(list.GetTextBkColor(), RGB(210, 210, 210));
    EXPECT_EQ(header->GetItemCount(), 2);
    EXPECT_FALSE(header->IsWindowEnabled());
    RECT band{};
    header->GetClientRect(&band);
    // The header's client area starts at 0, so its bottom is its height; 3 pixels further down
    // lies in item 0.
    const int firstRow = band.bottom + 3;
    EXPECT_EQ(at(picture, 55, band.bottom / 2), GetSysColor(COLOR_3DFACE));          // the titles' band
    // The second column spans x 60 to 119, and 110 is to the right of its short centred text.
    EXPECT_EQ(at(picture, 110, firstRow), RGB(210, 210, 210));                        // behind an item's texts
    EXPECT_EQ(at(picture, 150, firstRow), RGB(192, 192, 192));                        // right of the columns
    EXPECT_EQ(at(picture, 30, 110), RGB(192, 192, 192));                              // below the items
    DestroyWindow(parent);
}

TEST(ListViewPaint, AListWithoutColumnTitlesHasNoHeader) {
    InitCommonControls();
    const HWND parent = makeParent();
    CListCtrl list;
    // Callers must therefore expect a null header pointer for this style.
    ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT | LVS_NOCOLUMNHEADER, RECT{0, 0, 100, 50}, CWnd::FromHandle(parent), 11));
    EXPECT_EQ(list.GetHeaderCtrl(), nullptr);
    DestroyWindow(parent);
}
