// The pictures of a combo box's dropped list: its rows with the highlighted one in the highlight colours,
// and an image combo box's images before each item's text, in its field as in its list.

#include <gtest/gtest.h>

#include "GdiTestSupport.h"
#include "gdi/CImageList.h"
#include "gdi/Painting.h"
#include "gdi/Pictures.h"
#include "gdi/SystemMetrics.h"
#include "mfc/CComboBoxEx.h"
#include "win32/ComboBoxLook.h"
#include "win32/CommonControls.h"
#include "win32/ControlStyles.h"
#include "win32/Paint.h"

namespace {

COLORREF colourAt(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

class ComboParent {
public:
    ComboParent() {
        static const bool registered = [] {
            WNDCLASS wc;
            wc.lpfnWndProc = DefWindowProc;
            wc.lpszClassName = "ComboPaintParent";
            RegisterClass(&wc);
            return true;
        }();
        (void)registered;
        InitCommonControls();
        hwnd = CreateWindowEx(0, "ComboPaintParent", "", WS_POPUP | WS_VISIBLE, 50, 50, 200, 150, nullptr, nullptr, nullptr, nullptr);
    }
    ~ComboParent() { DestroyWindow(hwnd); }
    HWND hwnd;
};

// A 16-pixel image list of two images: red, then blue.
HIMAGELIST redAndBlue() {
    const HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24, 2, 0);
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP strip = CreateCompatibleBitmap(screen, 32, 16);
    const HGDIOBJ old = SelectObject(dc, strip);
    const RECT left{0, 0, 16, 16};
    const RECT right{16, 0, 32, 16};
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, &left, red);
    FillRect(dc, &right, blue);
    SelectObject(dc, old);
    ImageList_Add(list, strip, nullptr);
    DeleteObject(red);
    DeleteObject(blue);
    DeleteObject(strip);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return list;
}

TEST(ComboBoxPaint, TheDroppedListShowsItsRowsWithTheHighlightedOneInTheHighlightColours) {
    ComboParent parent;
    const HWND combo = CreateWindowEx(0, WC_COMBOBOX, "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 10, 10, 150, 120,
                                      parent.hwnd, reinterpret_cast<HMENU>(10), nullptr, nullptr);
    for (const char* item : {"D65", "D50", "A"}) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    const HWND list = win32::detail::droppedListOf(combo);
    ASSERT_NE(list, nullptr);
    const QImage picture = gdi::renderWindow(list);
    gdi::savePng(picture, gdi_test::keptPath("combo-dropped-list.png"));
    const int row = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
    // A frame in the window frame colour, then the rows from the pixel inside it; the right end of a row
    // is past its text.
    EXPECT_EQ(colourAt(picture, 0, 0), GetSysColor(COLOR_WINDOWFRAME));
    const int x = picture.width() - 4;
    EXPECT_EQ(colourAt(picture, x, 1 + row / 2), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(colourAt(picture, x, 1 + row + row / 2), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(colourAt(picture, x, 1 + 2 * row + row / 2), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(picture.height(), 3 * row + 2);
    SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST(ComboBoxPaint, AnImageComboBoxShowsEachItemsImageBeforeItsText) {
    ComboParent parent;
    CComboBoxEx combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, RECT{10, 10, 160, 130}, CWnd::FromHandle(parent.hwnd), 10));
    CImageList images;
    images.Attach(redAndBlue());
    combo.SetImageList(&images);
    for (int i = 0; i < 2; ++i) {
        COMBOBOXEXITEM item;
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = i;
        item.pszText = const_cast<char*>(i == 0 ? "Red" : "Blue");
        item.iImage = item.iSelectedImage = i;
        combo.InsertItem(&item);
    }
    combo.SetCurSel(1);
    // Rows as high as the images with a pixel above and below, unless the font's lines are higher.
    const int row = std::max(win32::measureLineHeight(combo.m_hWnd), 16) + 2;
    EXPECT_EQ(combo.SendMessage(CB_GETITEMHEIGHT, 0, 0), row);

    // The field: the selected item's image two pixels inside the item's place (frame 2, margin 1).
    const QImage field = gdi::renderWindow(combo.m_hWnd);
    gdi::savePng(field, gdi_test::keptPath("combo-images-field.png"));
    EXPECT_EQ(colourAt(field, 3 + 2 + 8, field.height() / 2), RGB(0, 0, 255));

    combo.ShowDropDown(TRUE);
    const HWND list = win32::detail::droppedListOf(combo.m_hWnd);
    ASSERT_NE(list, nullptr);
    const QImage rows = gdi::renderWindow(list);
    gdi::savePng(rows, gdi_test::keptPath("combo-images-list.png"));
    EXPECT_EQ(colourAt(rows, 1 + 2 + 8, 1 + row / 2), RGB(255, 0, 0));
    EXPECT_EQ(colourAt(rows, 1 + 2 + 8, 1 + row + row / 2), RGB(0, 0, 255));
    combo.ShowDropDown(FALSE);
    combo.DestroyWindow();
}

}  // namespace
