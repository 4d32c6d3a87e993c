// The small owner-drawn controls painted into pictures: the colour combo's rows, the point button's states,
// the category button's layout, press offset and focus rectangle, and the static control's colours and
// font. Each picture is kept as a PNG under the build folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "CCustomColorComboBox.h"
#include "CCustomOwnerDrawButton.h"
#include "CEditCtrl.h"
#include "CSXButton.h"
#include "CStaticCtrl.h"
#include "gdi/CDC.h"
#include "gdi/Pictures.h"
#include "gdi/SystemMetrics.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);

// The environment variable must be set before the tests run, because a path cannot be made from
// the null pointer getenv returns for a missing name.
std::string Kept(const std::string& name) {
    return (std::filesystem::path(std::getenv("LUMETRA_TEST_BUILD_DIR")) / name).string();
}

// A memory picture of the given size, filled with one colour, that draw requests paint into.
class Picture {
public:
    // The bitmap is selected before the fill because a new memory context holds just a one-pixel
    // bitmap, so an earlier fill would be lost. The item's rectangle then covers the whole
    // picture, which makes item coordinates and pixel coordinates the same.
    Picture(int width, int height, COLORREF fill) {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateBitmap(width, height, 1, 32, nullptr);
        m_previous = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, width, height, fill);
        m_item.hDC = m_dc.m_hDC;
        m_item.rcItem = RECT{0, 0, width, height};
        m_item.itemAction = ODA_DRAWENTIRE;
    }
    // Members are destroyed in reverse order, the bitmap before the context. Putting the previous
    // bitmap back first keeps m_bitmap from being deleted while it is still selected.
    ~Picture() { m_dc.SelectObject(m_previous); }
    CDC& Dc() { return m_dc; }
    DRAWITEMSTRUCT& Item() { return m_item; }
    COLORREF At(int x, int y) const { return m_dc.GetPixel(x, y); }
    void Keep(const std::string& name) const { gdi::saveBitmapPng(m_bitmap, Kept(name)); }

private:
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_previous = nullptr;
    DRAWITEMSTRUCT m_item;
};

// The controls under test are child windows and need a living parent. A popup without border or
// caption serves, so that its client area starts at 0,0 of the rendered window.
class OwnerDrawnTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "controls", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                    nullptr));
    }
    void TearDown() override { parent.DestroyWindow(); }
    CWnd parent;
};

TEST_F(OwnerDrawnTest, ColourComboPaintsBackgroundAloneForNoItemAndHighlightAroundTheSwatchWhenSelected) {
    CCustomColorComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                             CRect(0, 0, 120, 200), &parent, 100));
    combo.AddColor("Red", kRed);
    combo.AddColor("Grey", kGrey);
    // The second colour added has index 1: without CBS_SORT the rows keep the order in which they
    // were added, and the later tests rely on this when they choose a row by number.
    EXPECT_EQ(combo.GetItemData(1), kGrey);

    // Row 80 x 20: the swatch runs from 2 to the quarter (20), the text from 22.
    Picture none(80, 20, kBlack);
    none.Dc().SetBkColor(RGB(0, 128, 0));
    // An itemID of -1 is how Windows asks for a combo box to be drawn when it has no item to show.
    none.Item().itemID = static_cast<UINT>(-1);
    combo.DrawItem(&none.Item());
    none.Keep("combo-no-item.png");
    // The picture starts black, so green at both outer corners, at 10,10 where a swatch would be
    // and at 40,10 where text would be shows that the background was painted and nothing on top of
    // it.
    for (const POINT p : {POINT{0, 0}, POINT{10, 10}, POINT{40, 10}, POINT{79, 19}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(none.At(p.x, p.y), RGB(0, 128, 0));
    }

    Picture selected(80, 20, kBlack);
    // Blue is neither the highlight nor the swatch colour, so a blue frame can come only from the
    // colour set here, and the checks at the end can tell whether it was restored.
    selected.Dc().SetTextColor(RGB(0, 0, 255));
    selected.Dc().SetBkColor(kWhite);
    selected.Item().itemID = 0;
    selected.Item().itemState = ODS_SELECTED;
    combo.DrawItem(&selected.Item());
    selected.Keep("combo-selected.png");
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(selected.At(0, 0), highlight);
    EXPECT_EQ(selected.At(1, 10), highlight) << "outside the swatch";
    EXPECT_EQ(selected.At(79, 0), highlight);
    // The swatch is inset by 2 from the top and bottom as well. Its right edge 20 and bottom edge
    // 18 are exclusive, so 2,2 and 19,17 are its first and last corner pixels.
    EXPECT_EQ(selected.At(2, 2), RGB(0, 0, 255)) << "the frame in the text colour set before the selection";
    EXPECT_EQ(selected.At(19, 17), RGB(0, 0, 255));
    EXPECT_EQ(selected.At(10, 10), kRed) << "the swatch keeps its colour";
    EXPECT_EQ(selected.Dc().GetTextColor(), RGB(0, 0, 255)) << "colours given back";
    EXPECT_EQ(selected.Dc().GetBkColor(), kWhite);
}

TEST_F(OwnerDrawnTest, ColourComboPaintsEachSwatchInItsDroppedList) {
    CCustomColorComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                             CRect(0, 0, 120, 200), &parent, 100));
    combo.AddColor("Red", kRed);
    combo.AddColor("Grey", kGrey);
    // Selecting the second row leaves the first one plain, so one picture shows both the normal
    // and the highlighted painting.
    combo.SetCurSel(1);
    combo.ShowDropDown(TRUE);
    COMBOBOXINFO parts;
    ASSERT_TRUE(GetComboBoxInfo(combo.m_hWnd, &parts));
    ASSERT_TRUE(IsWindowVisible(parts.hwndList));
    // Here the list window paints itself and sends its own draw requests, whereas the previous
    // test hands DrawItem a request made by hand.
    const QImage rows = gdi::renderWindow(parts.hwndList);
    gdi::savePng(rows, Kept("colour-combo-list.png"));
    const auto row = static_cast<int>(combo.SendMessage(CB_GETITEMHEIGHT, 0, 0));
    // A QRgb keeps red in the high colour byte and a COLORREF keeps it in the low one, so the
    // channels are taken apart and put together again before comparing.
    const auto pixel = [&rows](int x, int y) { return RGB(qRed(rows.pixel(x, y)), qGreen(rows.pixel(x, y)), qBlue(rows.pixel(x, y))); };
    // Inside the list's one-pixel frame each row shows its swatch from two pixels in; the selected row is
    // highlighted past its text.
    EXPECT_EQ(pixel(1 + 6, 1 + row / 2), kRed);
    EXPECT_EQ(pixel(1 + 6, 1 + row + row / 2), kGrey);
    // Three pixels in from the right edge is inside the frame and past the short names, so the
    // row's background is read there and not its text.
    EXPECT_EQ(pixel(rows.width() - 3, 1 + row / 2), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(pixel(rows.width() - 3, 1 + row + row / 2), GetSysColor(COLOR_HIGHLIGHT));
    combo.ShowDropDown(FALSE);
}

TEST_F(OwnerDrawnTest, PointButtonFillsItsEllipseInTheStateColour) {
    CCustomOwnerDrawButton button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 40, 40), &parent, 101));
    EXPECT_EQ(button.GetState(), 1);
    EXPECT_EQ(button.GetText(), "1");
    struct Case {
        int state;
        COLORREF fill;
    };
    const Case cases[] = {
        {0, RGB(255, 0, 0)}, {1, kWhite}, {2, RGB(255, 255, 0)}, {3, RGB(0, 255, 0)},
        {7, kWhite},  // any other state paints as 1
    };
    // One button goes through the states in turn while each state gets a new grey picture, so no
    // colour can be left over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        button.SetState(c.state);
        Picture picture(40, 40, kGrey);
        // Pressed and focused states draw the same.
        picture.Item().itemState = ODS_SELECTED | ODS_FOCUS;
        button.DrawItem(&picture.Item());
        picture.Keep("point-" + std::to_string(c.state) + ".png");
        // In a 40 x 40 item the centre is 20,20. The point 8,20 is 12 pixels from it and inside
        // the ellipse; the corner 0,0 is about 28 away, beyond any radius that fits, and must keep
        // the grey fill.
        EXPECT_EQ(picture.At(8, 20), c.fill) << "inside the ellipse, left of the text";
        EXPECT_EQ(picture.At(0, 0), kGrey) << "the corners stay";
        // Unlike the combo, the button is not expected to give the background colour back: the
        // value left in the context shows what the text was painted on.
        EXPECT_EQ(picture.Dc().GetBkColor(), c.fill) << "the text's background";
    }
}

class CategoryButtonTest : public OwnerDrawnTest {
protected:
    void SetUp() override {
        OwnerDrawnTest::SetUp();
        ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 40, 30), &parent, 102));
        // Dark blue background, white text and red image share no colour, so a single pixel tells
        // which part was painted there.
        button.SetBkColor(RGB(0, 0, 128));
        button.SetTextColor(kWhite);
        // An 8 x 8 red square of the test program's bitmaps.
        ASSERT_TRUE(button.SetBitmap(901, 8, 8));
    }
    // State and action are set anew on every call, so one picture can take a series of requests
    // and show what each adds to the last.
    void Draw(Picture& picture, UINT state, UINT action = ODA_DRAWENTIRE) {
        picture.Item().itemState = state;
        picture.Item().itemAction = action;
        button.DrawItem(&picture.Item());
    }
    CSXButton button;
};

TEST_F(CategoryButtonTest, ImageIsCentredWithoutCaptionAndMovesOnePixelWhenPressed) {
    // (40 - 8) / 2 = 16, (30 - 8) / 2 = 11.
    Picture up(40, 30, kBlack);
    Draw(up, 0);
    up.Keep("sxbutton-up.png");
    // The 8 x 8 square covers x 16 to 23 and y 11 to 18. The points 16,11 and 23,18 are its
    // opposite corners, and 15,11 and 24,18 are the background just beside them.
    EXPECT_EQ(up.At(16, 11), kRed);
    EXPECT_EQ(up.At(23, 18), kRed);
    EXPECT_EQ(up.At(15, 11), RGB(0, 0, 128));
    EXPECT_EQ(up.At(24, 18), RGB(0, 0, 128));

    Picture pressed(40, 30, kBlack);
    Draw(pressed, ODS_SELECTED);
    pressed.Keep("sxbutton-pressed.png");
    // Pressed, the square covers x 17 to 24 and y 12 to 19, so its former first pixel shows the
    // background and 24,19 is its new last one.
    EXPECT_EQ(pressed.At(16, 11), RGB(0, 0, 128));
    EXPECT_EQ(pressed.At(17, 12), kRed);
    EXPECT_EQ(pressed.At(24, 19), kRed);

    EXPECT_FALSE(button.SetBitmap(65000, 8, 8)) << "no such bitmap";
}

TEST_F(CategoryButtonTest, FocusRectangleIsToggledByFocusRequestsAndDrawnOnceOnAFullRedraw) {
    // The rectangle is inset by 3 (the shorter side is 16 or more); its dotted border inverts every other
    // pixel, so one of the two neighbours on its left edge changes.
    auto focusMarked = [](const Picture& p) { return p.At(3, 14) != RGB(0, 0, 128) || p.At(3, 15) != RGB(0, 0, 128); };
    Picture picture(40, 30, kBlack);
    Draw(picture, 0);
    EXPECT_FALSE(focusMarked(picture));
    Draw(picture, ODS_FOCUS, ODA_FOCUS);
    picture.Keep("sxbutton-focus.png");
    EXPECT_TRUE(focusMarked(picture));
    EXPECT_EQ(picture.At(20, 3), RGB(0, 0, 128)) << "only the rectangle changed; the image stays";
    EXPECT_EQ(picture.At(16, 11), kRed);
    // Drawing the rectangle inverts pixels, so the same request a second time restores them. The
    // request that reports the lost focus is therefore what removes the mark.
    Draw(picture, 0, ODA_FOCUS);
    EXPECT_FALSE(focusMarked(picture));

    Picture redrawn(40, 30, kBlack);
    // If the full redraw did not paint the background before its own rectangle, the second
    // inversion would cancel the first and the mark would be gone.
    Draw(redrawn, ODS_FOCUS, ODA_FOCUS);
    Draw(redrawn, ODS_FOCUS);
    EXPECT_TRUE(focusMarked(redrawn)) << "a focused button's full redraw draws it once";

    Picture disabled(40, 30, kBlack);
    Draw(disabled, ODS_DISABLED | ODS_FOCUS);
    EXPECT_FALSE(focusMarked(disabled));
}

TEST_F(CategoryButtonTest, CaptionTooWideForTheRoomStartsAfterTheGap) {
    button.SetWindowText("Wide caption text");
    Picture picture(40, 30, kBlack);
    Draw(picture, 0);
    picture.Keep("sxbutton-caption.png");
    // The image at the margin 4; the caption from 4 + 8 + 8 = 20 to the right edge.
    EXPECT_EQ(picture.At(4, 11), kRed);
    int firstWhite = -1;
    // Columns are searched from the left, so the first white pixel gives the caption's left edge.
    // The break leaves just the inner loop; the outer one ends because firstWhite is no longer
    // negative. Without any white pixel it stays -1 and the lower bound fails.
    for (int x = 0; x < 40 && firstWhite < 0; ++x)
        for (int y = 0; y < 30; ++y)
            if (picture.At(x, y) == kWhite) {
                firstWhite = x;
                break;
            }
    EXPECT_GE(firstWhite, 20);
    EXPECT_LE(firstWhite, 22) << "a glyph's side bearing at most";
}

TEST_F(OwnerDrawnTest, StaticControlPaintsItsColoursAndBoldKeepsTheHeight) {
    CStaticCtrl note;
    ASSERT_TRUE(note.Create("MMMM", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(0, 0, 120, 30), &parent, 103));
    EXPECT_EQ(note.GetTextColor(), GetSysColor(COLOR_WINDOWTEXT));
    note.SetBold(TRUE);
    EXPECT_EQ(note.GetLogFont().lfWeight, 900);
    EXPECT_EQ(note.GetLogFont().lfHeight, 12);
    note.SetBold(FALSE);
    EXPECT_EQ(note.GetLogFont().lfWeight, 400);
    EXPECT_EQ(note.GetLogFont().lfHeight, 12);

    note.SetBkColor(kRed);
    note.SetTextColor(kWhite);
    // Pure white occurs in the text alone, since the background is red. Blended pixels at the
    // glyph edges do not count, which is enough for comparing two weights.
    auto ink = [](const QImage& image) {
        int white = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) white += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        return white;
    };
    // Both renderings are cut to the control's 120 x 30, so the two counts cover the same area.
    const QImage normal = gdi::renderWindow(note.m_hWnd).copy(0, 0, 120, 30);
    note.SetBold(TRUE);
    const QImage heavy = gdi::renderWindow(note.m_hWnd).copy(0, 0, 120, 30);
    gdi::savePng(heavy, Kept("static-heavy.png"));
    // The text is left-aligned, so the last pixel at the bottom right is free of it and shows the
    // background.
    EXPECT_EQ(heavy.pixel(119, 29), qRgb(255, 0, 0)) << "the control's own background";
    EXPECT_GT(ink(normal), 0) << "the text in its colour";
    EXPECT_GT(ink(heavy), ink(normal)) << "the heavy font is the one drawn";
}

TEST_F(OwnerDrawnTest, EditControlKeepsTheWindowBrushEvenWhenReadOnly) {
    // A read-only edit is otherwise coloured as a static control, on the button face.
    CEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY, CRect(0, 0, 100, 20), &parent, 104));
    CEdit plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY, CRect(0, 30, 100, 50), &parent, 105));
    const QImage image = gdi::renderWindow(parent.m_hWnd);
    gdi::savePng(image, Kept("edit-read-only.png"));
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // With equal system colours the two edits would look alike and the checks below could not tell
    // them apart.
    ASSERT_NE(window, face);
    // Both edits are empty and 20 pixels high, at y 0 and y 30, so y 10 and y 40 hit the middle of
    // each, away from border and text.
    EXPECT_EQ(image.pixel(50, 10), qRgb(GetRValue(window), GetGValue(window), GetBValue(window)));
    EXPECT_EQ(image.pixel(50, 40), qRgb(GetRValue(face), GetGValue(face), GetBValue(face)));
}

}  // namespace
