// The colour well: the operator answers its palette, and the chosen colour reaches the parent as 1125
// with the well's control id.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gdi/Pictures.h"
#include "gdi/SystemMetrics.h"
#include "grid/SECWellButton.h"
#include "mfc/MessageMap.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"
#include "win32/ControlMessages.h"
#include "win32/Focus.h"

namespace {

constexpr UINT kWellId = 1502;

class ColourPage : public CWnd {
public:
    // Every report in order of arrival, as control id and colour. The tests compare the whole
    // list, so a second report of the same choice would fail them.
    std::vector<std::pair<WPARAM, COLORREF>> reported;

protected:
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam) {
        reported.emplace_back(wParam, static_cast<COLORREF>(lParam));
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColourPage, CWnd)
    ON_MESSAGE(1125, OnColorChanged)
END_MESSAGE_MAP()

class ColourWellTest : public testing::Test {
protected:
    // The order matters: the page must exist before its child, and the child must be released by
    // its CButton before the well attaches to it by id. RGB(50, 100, 50) is the starting colour
    // that the tests later look for.
    void SetUp() override {
        ASSERT_TRUE(m_page.CreateEx(0, nullptr, "Page", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(m_button.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 40, 30), &m_page, kWellId));
        m_button.UnsubclassWindow();
        ASSERT_TRUE(m_well.Attach(kWellId, &m_page, RGB(50, 100, 50)));
    }
    void TearDown() override { m_page.DestroyWindow(); }

    ui::ScriptedOperator m_operator;
    // Declared after m_operator so that it is destroyed first and never refers to an operator that
    // is gone.
    ui::ScopedOperator m_installed{m_operator};
    ColourPage m_page;
    CButton m_button;
    SECWellButton m_well;
};

}  // namespace

TEST_F(ColourWellTest, PickedColourReachesTheParentAs1125) {
    EXPECT_EQ(SEC_WM_COLORCHANGED, 1125u);
    // The answer is scripted before the click because the palette opens and closes within
    // ui::click; the result is checked straight afterwards. Index 4 of the palette is pure red.
    m_operator.onDialog(SEC_IDD_WELLPALETTE).click(SEC_IDC_WELLCOLOR_FIRST + 4);
    ASSERT_TRUE(ui::click(m_well));
    const std::vector<std::pair<WPARAM, COLORREF>> expected = {{kWellId, RGB(255, 0, 0)}};
    EXPECT_EQ(m_page.reported, expected);
    EXPECT_EQ(m_well.GetColor(), RGB(255, 0, 0));
    EXPECT_TRUE(m_operator.problems().empty());
}

TEST_F(ColourWellTest, OtherAsksForRedGreenAndBlue) {
    bool redFocused = false;
    DWORD start = 0;
    DWORD end = 0;
    m_operator.onDialog(SEC_IDD_WELLPALETTE).click(SEC_IDC_WELLOTHER).thenWait();
    // The first OK meets red 999, above the limit of 255, so the dialog remains open and the
    // script goes on in the same window. All three fields are then filled in and the second OK
    // closes it.
    m_operator.onDialog(SEC_IDD_WELLOTHER)
        .setText(SEC_IDC_WELLGREEN, "20")
        .setText(SEC_IDC_WELLRED, "999")  // refused: the dialog says why and stays open
        .click(IDOK)
        .call("look at the refused field",
              [&](HWND d) {
                  const HWND red = GetDlgItem(d, SEC_IDC_WELLRED);
                  // Focus and selection are read here, while the dialog still exists; the checks
                  // on them wait until the click has returned.
                  redFocused = GetFocus() == red;
                  SendMessage(red, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
                  return true;
              })
        .setText(SEC_IDC_WELLRED, "10")
        .setText(SEC_IDC_WELLGREEN, "20")
        .setText(SEC_IDC_WELLBLUE, "30")
        .click(IDOK);
    ASSERT_TRUE(ui::click(m_well));
    const std::vector<std::pair<WPARAM, COLORREF>> expected = {{kWellId, RGB(10, 20, 30)}};
    EXPECT_EQ(m_page.reported, expected);
    // One result for two presses of OK shows that the refused one did not end the dialog.
    EXPECT_EQ(m_operator.results(SEC_IDD_WELLOTHER), (std::vector<INT_PTR>{IDOK}));
    EXPECT_EQ(m_operator.messageBoxTexts(), (std::vector<std::string>{"Type a whole number from 0 to 255."}));
    EXPECT_TRUE(redFocused);
    // The selection from 0 to 3 covers all of "999", so the next typing would replace the refused
    // text.
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(DWORD{0}, DWORD{3}));
}

TEST_F(ColourWellTest, CancelChangesNothing) {
    m_operator.onDialog(SEC_IDD_WELLPALETTE).click(IDCANCEL);
    ASSERT_TRUE(ui::click(m_well));
    EXPECT_TRUE(m_page.reported.empty());
    EXPECT_EQ(m_well.GetColor(), RGB(50, 100, 50));
}

TEST_F(ColourWellTest, TheWellAndThePalettesButtonsShowTheirColours) {
    // Reads the pixel at the middle of a control. GetWindowRect answers in screen coordinates, so
    // the client origin of the top window is subtracted to get a place in the picture: the well,
    // at 10 to 40 across and 10 to 30 down, is read at (25, 20). The colour is rebuilt with RGB
    // because QRgb and COLORREF keep red and blue in opposite bytes.
    const auto colourAt = [](const QImage& picture, HWND control, HWND top) {
        RECT r{};
        GetWindowRect(control, &r);
        POINT origin{0, 0};
        ClientToScreen(top, &origin);
        const QRgb p = picture.pixel((r.left + r.right) / 2 - origin.x, (r.top + r.bottom) / 2 - origin.y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    };
    EXPECT_EQ(colourAt(gdi::renderWindow(m_page.m_hWnd), m_well.m_hWnd, m_page.m_hWnd), RGB(50, 100, 50));
    // A disabled well shows no colour.
    m_well.EnableWindow(FALSE);
    EXPECT_EQ(colourAt(gdi::renderWindow(m_page.m_hWnd), m_well.m_hWnd, m_page.m_hWnd), GetSysColor(COLOR_3DFACE));
    // Enabled again because the click further down has to open the palette, and a disabled window
    // takes no mouse input.
    m_well.EnableWindow(TRUE);

    std::vector<COLORREF> shown;
    m_operator.onDialog(SEC_IDD_WELLPALETTE)
        .call("look at the colours",
              [&](HWND d) {
                  const QImage picture = gdi::renderWindow(d);
                  for (int i = 0; i < SEC_WELL_PALETTE_SIZE; ++i)
                      shown.push_back(colourAt(picture, GetDlgItem(d, SEC_IDC_WELLCOLOR_FIRST + i), d));
                  return true;
              })
        .click(IDCANCEL);
    ASSERT_TRUE(ui::click(m_well));
    // Stops the test if the callback did not run or ran more than once, before the loop indexes
    // into the list.
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(SEC_WELL_PALETTE_SIZE));
    for (int i = 0; i < SEC_WELL_PALETTE_SIZE; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[static_cast<std::size_t>(i)], SECWellButton::PaletteColor(i));
    }
}
