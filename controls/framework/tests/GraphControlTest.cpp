// The graph controls' shell: the double-buffered drawing at any bounds, the copy of the last drawing to the
// clipboard, the fonts' defaults and exchange, and the control's own property sheet.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/GraphControl.h"
#include "framework/GraphFonts.h"
#include "gdi/CDC.h"
#include "gdi/ClipboardPictures.h"
#include "gdi/tests/GdiTestSupport.h"
#include "mfc/CMemFile.h"
#include "mfc/CPropertySheet.h"
#include "ui/ScriptedOperator.h"
#include "win32/Clipboard.h"

namespace {

// Drives a small control derived from the graph shell and checks what it leaves on a canvas, on
// the clipboard, in a font record and in a running property sheet. The derived control paints
// known colours at known pixels and records the pages handed to it, so results can be compared
// exactly. A drawing leaves a remembered rectangle behind, and a copy to the clipboard made
// afterwards has that size; without a drawing the window's size counts. The clipboard outlives a
// single test, so the tests look at it only after putting something there themselves.
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

constexpr UINT kSheetTitle = 930;
constexpr UINT kAxisTitle = 931;
constexpr UINT kScalePage = 910;
constexpr UINT kColoursPage = 920;
constexpr int kApply = 0x3021;

// A control on the shell whose picture is a 4 x 4 red square at (3, 2) on a blue background.
class CSquareCtrl : public graphfw::CGraphControl {
public:
    // Kind and page of each takePageValues call, in call order. The test reads the pointers after
    // the sheet has closed, so it only compares them with null and does not follow them.
    std::vector<std::pair<int, CPropertyPage*>> m_taken;
    std::vector<CPropertyPage*> m_slotsWhileOpen;

    INT_PTR showSheet() {
        std::vector<graphfw::GraphPage> pages;
        pages.push_back({0, std::make_unique<CPropertyPage>(kScalePage), kAxisTitle});
        // The kinds 0 and 5 leave a gap on purpose of the check: a lookup by position in the list
        // would find this page under 1, not under 5.
        pages.push_back({5, std::make_unique<CPropertyPage>(kColoursPage), 0});
        return runPropertySheet(kSheetTitle, std::move(pages));
    }

protected:
    OLE_COLOR graphBackColor() override { return kBlue; }
    // Covers columns 3 to 6 and rows 2 to 5 in the control's own coordinates. The place on the
    // target is not added here, so the shell has to bring it in.
    void drawGraph(CDC* pMemDC, const CRect&) override { pMemDC->FillSolidRect(3, 2, 4, 4, kRed); }
    void takePageValues(int kind, CPropertyPage* page) override { m_taken.emplace_back(kind, page); }
};

// A control made as its factory makes one, released at the end of the scope.
class Made {
public:
    Made() : m_control(new CSquareCtrl) {}
    ~Made() { m_control->ExternalRelease(); }
    // Two holders of one control would each call ExternalRelease and give up the same reference
    // twice, so copying is ruled out.
    Made(const Made&) = delete;
    Made& operator=(const Made&) = delete;
    CSquareCtrl* operator->() const { return m_control; }

private:
    CSquareCtrl* m_control;
};

// The picture of the square control placed at (left, top).
void expectSquareAt(const gdi_test::Canvas& canvas, int left, int top, int w, int h) {
    EXPECT_EQ(canvas.at(left, top), kBlue);
    EXPECT_EQ(canvas.at(left + w - 1, top + h - 1), kBlue);
    EXPECT_EQ(canvas.at(left + 3, top + 2), kRed);
    EXPECT_EQ(canvas.at(left + 6, top + 5), kRed);
    // The first column right of the square (3 + 4 = 7) and the first row below it (2 + 4 = 6) must
    // be background again; a stretched picture would show red here.
    EXPECT_EQ(canvas.at(left + 7, top + 2), kBlue);
    EXPECT_EQ(canvas.at(left + 3, top + 6), kBlue);
    // Pixels just outside the control keep the canvas's white, which catches a fill that is one
    // pixel too large.
    EXPECT_EQ(canvas.at(left - 1, top), kWhite);
    EXPECT_EQ(canvas.at(left + w, top), kWhite);
    EXPECT_EQ(canvas.at(left, top + h), kWhite);
}

BITMAP bitmapOnClipboard() {
    BITMAP info{};
    // A clipboard that cannot be opened or holds no bitmap gives a zeroed BITMAP, so a caller's
    // comparison of sizes fails instead of reading leftovers.
    if (!OpenClipboard(nullptr)) return info;
    // The handle stays the clipboard's property: it is read before the clipboard is closed and is
    // not deleted here.
    if (const HANDLE bitmap = GetClipboardData(CF_BITMAP)) GetObject(bitmap, sizeof info, &info);
    CloseClipboard();
    return info;
}

void putTextOnClipboard(const char* text) {
    // A failed ASSERT leaves only this helper; the test that called it runs on.
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Drops every format an earlier test left, so that afterwards a bitmap can only come from the
    // control.
    EmptyClipboard();
    // SetClipboardData wants movable memory, and CF_TEXT ends at a zero byte, hence the extra one.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::memcpy(GlobalLock(block), text, std::strlen(text) + 1);
    GlobalUnlock(block);
    // From a successful call on, the block belongs to the system and must not be freed here.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

}  // namespace

TEST(GraphShellDrawing, BoundsInEitherOrderDrawThePicture1To1OverItsBackground) {
    struct Case {
        const char* name;
        CRect bounds;
    };
    // Both cases mean columns 10 to 39 and rows 20 to 44. In the second the corners are swapped,
    // so its plain width is 10 - 40 = -30 until the rectangle is normalized.
    const std::vector<Case> cases = {
        {"offset by (10, 20)", CRect(10, 20, 40, 45)},
        {"given right to left, bottom to top", CRect(40, 45, 10, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gdi_test::Canvas canvas(60, 50);
        CDC dc;
        dc.m_hDC = canvas.dc();
        Made control;

        control->OnDraw(&dc, c.bounds, c.bounds);

        // The canvas owns the device context; detaching it keeps the destructor of dc from
        // deleting it.
        dc.m_hDC = nullptr;
        canvas.keep("graph-shell-offset");
        expectSquareAt(canvas, 10, 20, 30, 25);
        // The remembered rectangle starts at the origin and keeps only the size: 40 - 10 = 30 by
        // 45 - 20 = 25.
        EXPECT_EQ(control->lastDrawRect(), CRect(0, 0, 30, 25));
    }
}

TEST(GraphShellClipboard, HoldsABitmapEqualToTheLastDrawing) {
    gdi_test::Canvas canvas(60, 50);
    CDC dc;
    dc.m_hDC = canvas.dc();
    Made control;
    // The invalid part is a single pixel, yet the whole picture is compared below, so drawing must
    // not be limited to it.
    control->OnDraw(&dc, CRect(10, 20, 40, 45), CRect(0, 0, 1, 1));
    dc.m_hDC = nullptr;
    const std::string drawn = gdi_test::keptPath("graph-shell-drawn.png");
    ASSERT_TRUE(gdi::saveBitmapPng(canvas.bitmap(), drawn));

    control->copyToClipboard();

    ASSERT_TRUE(OpenClipboard(nullptr));
    const std::string copied = gdi_test::keptPath("graph-shell-clipboard.bmp");
    // The result is kept and asserted after CloseClipboard, because an ASSERT failing in between
    // would leave the clipboard open for the tests that follow.
    const bool saved = gdi::saveDibFile(GetClipboardData(CF_DIB), copied);
    CloseClipboard();
    ASSERT_TRUE(saved);
    EXPECT_EQ(gdi_test::run("identify -format '%w %h' '" + copied + "'"), "30 25");
    // The control's part of the drawing, cut out of the canvas.
    EXPECT_EQ(gdi_test::run("compare -metric AE '" + copied + "' '" + drawn + "[30x25+10+20]' null: 2>&1"), "0");
}

TEST(GraphShellClipboard, BeforeTheFirstDrawingTheWindowsSizeIsUsedAndWithoutAWindowNothingChanges) {
    putTextOnClipboard("kept");
    Made control;

    control->copyToClipboard();

    // The text serves as a marker: finding it still there shows that the copy did not even empty
    // the clipboard.
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));

    // A popup without border or caption has a client area as large as its window, so 24 x 16 is
    // right whichever of the two is measured.
    ASSERT_TRUE(control->CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP, 0, 0, 24, 16, nullptr, 0));
    control->copyToClipboard();

    const BITMAP copied = bitmapOnClipboard();
    EXPECT_EQ(copied.bmWidth, 24);
    EXPECT_EQ(copied.bmHeight, 16);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    // The rectangle now has the window's size although the test has not called OnDraw.
    EXPECT_EQ(control->lastDrawRect(), CRect(0, 0, 24, 16));
    control->DestroyWindow();
}

TEST(GraphShellFonts, TheDefaultGuiFontIs90000CyAnd9Points) {
    // The default GUI font is 12 pixels high on a 96-dpi screen: 12 x 720000 / 96 = 90000, 9 points.
    EXPECT_EQ(graphfw::fontSizeCy(graphfw::defaultGuiLogFont()), 90000);
    EXPECT_EQ(graphfw::defaultGuiFontPoints(), 9);

    LOGFONT font{};
    // This exchange loads defaults instead of stored values, so the zeroed font must come back
    // filled with the GUI font.
    CResetPropExchange reset;
    ASSERT_TRUE(graphfw::PX_LogFont(&reset, "TitleFont", font));
    const LOGFONT gui = graphfw::defaultGuiLogFont();
    EXPECT_EQ(font.lfHeight, gui.lfHeight);
    EXPECT_EQ(font.lfWeight, gui.lfWeight);
    EXPECT_EQ(font.lfCharSet, gui.lfCharSet);
    EXPECT_STREQ(font.lfFaceName, gui.lfFaceName);
}

TEST(GraphShellFonts, AStoredFontComesBackAsItsLogfont) {
    LOGFONT stored{};
    // A negative height means character height rather than cell height, so the sign has to survive
    // the round trip too.
    stored.lfHeight = -16;
    stored.lfWeight = FW_BOLD;
    stored.lfItalic = 1;
    stored.lfCharSet = ANSI_CHARSET;
    std::strcpy(stored.lfFaceName, "Arial");

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        ASSERT_TRUE(graphfw::PX_LogFont(&px, "xLabelFont", stored));
        // Closing flushes the archive's buffer into the file; only then is the file complete for
        // reading back.
        ar.Close();
    }
    file.SeekToBegin();
    LOGFONT loaded{};
    {
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        ASSERT_TRUE(graphfw::PX_LogFont(&px, "xLabelFont", loaded));
    }

    EXPECT_EQ(loaded.lfHeight, -16);
    EXPECT_EQ(loaded.lfWeight, FW_BOLD);
    EXPECT_EQ(loaded.lfItalic, 1);
    EXPECT_STREQ(loaded.lfFaceName, "Arial");
}

TEST(GraphShellSheet, PagesSitInTheirSlotsWhileTheSheetRunsAndApplyGoesByKind) {
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    Made control;
    // The steps are laid down before the sheet opens, since showSheet is modal and returns only
    // once the last step has pressed Cancel.
    op.onDialog(kSheetTitle)
        .call("both pages are in their slots",
              [&control](HWND) { return control->pageOfKind(0) != nullptr && control->pageOfKind(5) != nullptr; })
        .call("the first page has its title",
              [](HWND sheet) {
                  char text[64] = "";
                  GetWindowText(sheet, text, sizeof text);
                  return std::string(text) == "Test Graph";
              })
        .call("apply the first page",
              [&control](HWND) {
                  control->applyPage(0);
                  return true;
              })
        .click(IDCANCEL);
    const int invalidationsBefore = control->GetInvalidateCount();

    EXPECT_EQ(control->showSheet(), IDCANCEL);

    // Exactly one entry: applying kind 0 does not touch the page of kind 5, and leaving with
    // Cancel takes no values either.
    ASSERT_EQ(control->m_taken.size(), 1u);
    EXPECT_EQ(control->m_taken[0].first, 0);
    EXPECT_NE(control->m_taken[0].second, nullptr);
    EXPECT_TRUE(control->IsModified());
    EXPECT_GT(control->GetInvalidateCount(), invalidationsBefore);
    // The slots are empty once the sheet has ended, so no pointer to a page of a closed sheet can
    // be picked up through them.
    EXPECT_EQ(control->pageOfKind(0), nullptr);
    EXPECT_EQ(control->pageOfKind(5), nullptr);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}
