// Windows paint when asked, erase their background, colour and owner-draw their controls, and render with
// their children as one picture.

#include <gtest/gtest.h>

#include "GdiTestSupport.h"
#include "gdi/CDC.h"
#include "gdi/Painting.h"
#include "gdi/SystemMetrics.h"
#include "gdi/UiDrawing.h"
#include "mfc/CButton.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CView.h"
#include "mfc/CWnd.h"
#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"

namespace {

COLORREF at(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// A plain window class: its windows count their paints and fill what they may paint with their colour,
// kept in the user data.
struct Painted {
    static inline int paints = 0;
    static inline RECT lastPaint{};
    static LRESULT CALLBACK_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_PAINT) {
            ++paints;
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            lastPaint = ps.rcPaint;
            const HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtr(hwnd, GWLP_USERDATA)));
            RECT all{0, 0, 1000, 1000};
            FillRect(dc, &all, brush);
            DeleteObject(brush);
            EndPaint(hwnd, &ps);
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    static const char* className() {
        static const bool registered = [] {
            WNDCLASS wc;
            wc.lpfnWndProc = CALLBACK_proc;
            wc.lpszClassName = "GdiTestPainted";
            RegisterClass(&wc);
            return true;
        }();
        (void)registered;
        return "GdiTestPainted";
    }
};

HWND painted(HWND parent, int x, int y, int w, int h, COLORREF colour, DWORD style = 0) {
    const HWND hwnd = CreateWindowEx(0, Painted::className(), "", style | (parent ? WS_CHILD | WS_VISIBLE : WS_POPUP), x, y, w,
                                     h, parent, nullptr, nullptr, nullptr);
    SetWindowLongPtr(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
    return hwnd;
}

// A parent whose WM_CTLCOLORSTATIC answer is green with red text, and which records WM_DRAWITEM.
struct Parent {
    static inline DRAWITEMSTRUCT lastItem{};
    static inline int items = 0;
    static LRESULT CALLBACK_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        static const HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
        switch (message) {
        case WM_CTLCOLORSTATIC:
            SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 0, 0));
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return reinterpret_cast<LRESULT>(green);
        case WM_DRAWITEM: {
            ++items;
            lastItem = *reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            FillRect(lastItem.hDC, &lastItem.rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            return TRUE;
        }
        default: return DefWindowProc(hwnd, message, wParam, lParam);
        }
    }
    static HWND make() {
        static const bool registered = [] {
            WNDCLASS wc;
            wc.lpfnWndProc = CALLBACK_proc;
            wc.lpszClassName = "GdiTestParent";
            wc.hbrBackground = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(COLOR_WINDOW + 1));
            RegisterClass(&wc);
            return true;
        }();
        (void)registered;
        return CreateWindowEx(0, "GdiTestParent", "", WS_POPUP, 0, 0, 100, 60, nullptr, nullptr, nullptr, nullptr);
    }
};

}  // namespace

TEST(WindowPaint, UpdateWindowPaintsOnlyWhatIsInvalid) {
    const HWND hwnd = painted(nullptr, 0, 0, 50, 40, RGB(0, 0, 255));
    Painted::paints = 0;
    UpdateWindow(hwnd);
    EXPECT_EQ(Painted::paints, 0);  // nothing invalid yet

    const RECT part{10, 5, 20, 15};
    InvalidateRect(hwnd, &part, FALSE);
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
    EXPECT_EQ(update.left, 10);
    EXPECT_EQ(update.bottom, 15);
    UpdateWindow(hwnd);
    EXPECT_EQ(Painted::paints, 1);
    EXPECT_EQ(Painted::lastPaint.right, 20);
    EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
    UpdateWindow(hwnd);
    EXPECT_EQ(Painted::paints, 1);

    // The paint was clipped to the invalid part.
    const QImage picture = gdi::imageOfDC(GetDC(hwnd));
    EXPECT_EQ(at(picture, 15, 10), RGB(0, 0, 255));
    EXPECT_EQ(at(picture, 25, 10), RGB(255, 255, 255));

    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(Painted::paints, 2);
    EXPECT_EQ(at(gdi::renderWindow(hwnd), 49, 39), RGB(0, 0, 255));
    DestroyWindow(hwnd);
}

// What was invalid before a window shrank lies partly outside it afterwards; one paint still leaves
// nothing to paint, whether the window paints itself or leaves it to DefWindowProc (else the loop hands
// out WM_PAINT for ever).
TEST(WindowPaint, APaintAfterTheWindowShrankLeavesNothingInvalid) {
    static const bool registered = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "GdiTestDefaultPaint";
        RegisterClass(&wc);
        return true;
    }();
    (void)registered;
    const HWND parent = Parent::make();
    struct Case {
        const char* what;
        HWND hwnd;
    };
    const Case cases[] = {
        {"its own BeginPaint", painted(parent, 0, 0, 50, 40, RGB(0, 0, 255))},
        {"DefWindowProc", CreateWindowEx(0, "GdiTestDefaultPaint", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 40, parent,
                                         nullptr, nullptr, nullptr)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.hwnd, nullptr);
        InvalidateRect(c.hwnd, nullptr, TRUE);
        SetWindowPos(c.hwnd, nullptr, 0, 0, 30, 20, SWP_NOZORDER | SWP_NOMOVE);
        SendMessage(c.hwnd, WM_PAINT, 0, 0);
        RECT update{};
        EXPECT_FALSE(GetUpdateRect(c.hwnd, &update, FALSE))
            << update.left << "," << update.top << " to " << update.right << "," << update.bottom;
        // Invalidating it again asks for its new size only.
        InvalidateRect(c.hwnd, nullptr, FALSE);
        EXPECT_TRUE(GetUpdateRect(c.hwnd, &update, FALSE));
        EXPECT_EQ(update.right, 30);
        EXPECT_EQ(update.bottom, 20);
        ValidateRect(c.hwnd, nullptr);
    }
    DestroyWindow(parent);
}

TEST(WindowPaint, ChildrenRenderIntoTheParentsPicture) {
    const HWND parent = painted(nullptr, 0, 0, 60, 40, RGB(0, 0, 255));
    const HWND child = painted(parent, 10, 10, 20, 10, RGB(255, 0, 0));
    const HWND grandchild = painted(child, 5, 2, 4, 4, RGB(0, 255, 0));
    const QImage picture = gdi::renderWindow(parent);
    ASSERT_EQ(picture.width(), 60);
    EXPECT_EQ(at(picture, 5, 5), RGB(0, 0, 255));
    EXPECT_EQ(at(picture, 12, 11), RGB(255, 0, 0));
    EXPECT_EQ(at(picture, 16, 13), RGB(0, 255, 0));
    EXPECT_EQ(at(picture, 31, 15), RGB(0, 0, 255));
    gdi::savePng(picture, gdi_test::buildDir() + "/window-family.png");

    // A child's device context reads what lies under it: its (0, 0) is the parent's (10, 10).
    const HDC dc = GetDC(child);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 6, 3), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(dc, 25, 3), CLR_INVALID);  // outside the child
    ReleaseDC(child, dc);

    // A hidden child takes no part.
    ShowWindow(grandchild, SW_HIDE);
    EXPECT_EQ(at(gdi::renderWindow(parent), 16, 13), RGB(255, 0, 0));
    DestroyWindow(parent);
}

// A hidden window draws nothing, whatever it is asked to paint and whoever asks: itself hidden, or lying
// in a hidden one (a panel put aside). Its parent's picture shows what the parent painted there.
TEST(WindowPaint, AHiddenWindowDrawsNothingOnItsParentsPicture) {
    const HWND top = painted(nullptr, 0, 0, 60, 40, RGB(0, 0, 255), WS_CLIPCHILDREN);
    const HWND panel = painted(top, 5, 5, 40, 30, RGB(0, 255, 0));
    const HWND tree = painted(panel, 5, 5, 20, 10, RGB(255, 0, 0));
    gdi::renderWindow(top);
    struct Case {
        const char* what;
        HWND hidden;
    };
    for (const Case& c : {Case{"the tree hidden", tree}, Case{"its panel hidden", panel}}) {
        SCOPED_TRACE(c.what);
        ShowWindow(c.hidden, SW_HIDE);
        RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        // The tree asked to paint itself now, and drawing on its own device context.
        RedrawWindow(tree, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const HDC dc = GetDC(tree);
        const RECT all{0, 0, 20, 10};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(tree, dc);
        const HDC whole = GetWindowDC(top);
        const QImage picture = gdi::imageOfDC(whole);
        ReleaseDC(top, whole);
        EXPECT_EQ(at(picture, 15, 15), c.hidden == tree ? RGB(0, 255, 0) : RGB(0, 0, 255));
        ShowWindow(c.hidden, SW_SHOW);
    }
    DestroyWindow(top);
}

// What a frame's children leave of its client area is erased with the window colour, as with MFC's class
// for frames and views; a window of the plain class, an MDI frame among them, erases nothing.
TEST(WindowPaint, AFramesClientAreaOutsideItsChildrenIsErasedWithTheWindowColour) {
    struct Case {
        const char* what;
        bool frame;
        COLORREF expected;
    };
    const Case cases[] = {
        {"a frame", true, GetSysColor(COLOR_WINDOW)},
        {"a plain window", false, RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFrameWnd* frame = c.frame ? new CFrameWnd : nullptr;
        CWnd plain;
        CWnd& window = frame ? static_cast<CWnd&>(*frame) : plain;
        ASSERT_TRUE(frame ? frame->Create(nullptr, "Frame", WS_POPUP, CRect(0, 0, 60, 40))
                          : plain.CreateEx(0, nullptr, "Plain", WS_POPUP, 0, 0, 60, 40, nullptr, nullptr));
        painted(window.m_hWnd, 0, 0, 60, 20, RGB(255, 0, 0));
        gdi::renderWindow(window.m_hWnd);
        // What was there before is black.
        const HDC dc = GetWindowDC(window.m_hWnd);
        const RECT all{0, 0, 60, 40};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(window.m_hWnd, dc);
        const QImage picture = gdi::renderWindow(window.m_hWnd);
        EXPECT_EQ(at(picture, 30, 10), RGB(255, 0, 0));
        EXPECT_EQ(at(picture, 30, 30), c.expected);
        window.DestroyWindow();
    }
}

TEST(WindowPaint, ClipChildrenLeavesTheChildrensPixels) {
    const HWND parent = painted(nullptr, 0, 0, 40, 30, RGB(0, 0, 255), WS_CLIPCHILDREN);
    const HWND child = painted(parent, 5, 5, 10, 10, RGB(255, 0, 0));
    gdi::renderWindow(parent);
    const HDC dc = GetDC(parent);
    const RECT all{0, 0, 40, 30};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(parent, dc);
    const HDC childDc = GetDC(child);
    EXPECT_EQ(GetPixel(childDc, 2, 2), RGB(255, 0, 0));
    ReleaseDC(child, childDc);
    DestroyWindow(parent);
}

// A child painted on its own (UpdateWindow of the child, as a tree repaints itself when its document window
// becomes active) before its parent, which does not clip its children and paints over it afterwards, is
// painted again after the parent: the child shows, not the parent's background. A parent that clips its
// children leaves them as they are.
TEST(WindowPaint, AChildPaintedBeforeItsParentIsPaintedAgainAfterIt) {
    for (const DWORD parentStyle : {DWORD{0}, DWORD{WS_CLIPCHILDREN}}) {
        SCOPED_TRACE(parentStyle);
        const HWND top = painted(nullptr, 0, 0, 60, 40, RGB(0, 0, 255), parentStyle);
        const HWND child = painted(top, 10, 10, 20, 10, RGB(255, 0, 0));
        gdi::renderWindow(top);
        RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        UpdateWindow(child);
        Painted::paints = 0;
        UpdateWindow(top);
        const HDC dc = GetWindowDC(top);
        const QImage picture = gdi::imageOfDC(dc);
        ReleaseDC(top, dc);
        EXPECT_EQ(at(picture, 15, 15), RGB(255, 0, 0)) << "the child is covered";
        EXPECT_EQ(at(picture, 5, 5), RGB(0, 0, 255));
        // The parent, and the child again where the parent covered it.
        EXPECT_EQ(Painted::paints, parentStyle & WS_CLIPCHILDREN ? 1 : 2);
        RECT left{};
        EXPECT_FALSE(GetUpdateRect(child, &left, FALSE));
        DestroyWindow(top);
    }
}

// A child shows only inside its parent's client area: one that reaches past it (a maximised document
// window's frame reaches past its MDI client's area) leaves the parent's sunken edge to the parent.
TEST(WindowPaint, AChildReachingPastTheClientAreaLeavesTheParentItsEdge) {
    const HWND top = painted(nullptr, 0, 0, 60, 40, RGB(0, 0, 255));
    const HWND edged = CreateWindowEx(WS_EX_CLIENTEDGE, Painted::className(), "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 10,
                                      10, 40, 20, top, nullptr, nullptr, nullptr);
    SetWindowLongPtr(edged, GWLP_USERDATA, static_cast<LONG_PTR>(RGB(0, 255, 0)));
    painted(edged, -4, -4, 44, 24, RGB(255, 0, 0));
    const QImage picture = gdi::renderWindow(top);
    gdi::savePng(picture, gdi_test::buildDir() + "/window-child-past-client.png");
    // The sunken edge: the outer line in the shadow's grey at the top and left, in the highlight at the
    // bottom and right; the inner line darker and lighter.
    EXPECT_EQ(at(picture, 20, 10), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(at(picture, 10, 20), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(at(picture, 20, 11), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(at(picture, 20, 29), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(at(picture, 49, 20), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(at(picture, 48, 20), GetSysColor(COLOR_3DLIGHT));
    // The child fills the client area, and nothing beyond the parent.
    EXPECT_EQ(at(picture, 12, 12), RGB(255, 0, 0));
    EXPECT_EQ(at(picture, 47, 27), RGB(255, 0, 0));
    EXPECT_EQ(at(picture, 20, 9), RGB(0, 0, 255));
    DestroyWindow(top);
}

TEST(WindowPaint, BackgroundsAreErasedWithTheClassBrush) {
    const HWND parent = Parent::make();
    const QImage picture = gdi::renderWindow(parent);
    EXPECT_EQ(at(picture, 50, 30), GetSysColor(COLOR_WINDOW));
    DestroyWindow(parent);

    // A class background names a system colour by its index plus one, or is a brush.
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    struct Case {
        const char* className;
        HANDLE background;
        COLORREF expected;
    };
    const Case cases[] = {
        {"GdiTestWorkspace", reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(COLOR_APPWORKSPACE + 1)),
         GetSysColor(COLOR_APPWORKSPACE)},
        {"GdiTestFace", reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(COLOR_3DFACE + 1)), GetSysColor(COLOR_3DFACE)},
        {"GdiTestRed", red, RGB(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        WNDCLASS wc;
        wc.lpfnWndProc = &DefWindowProc;
        wc.lpszClassName = c.className;
        wc.hbrBackground = c.background;
        RegisterClass(&wc);
        const HWND window = CreateWindowEx(0, c.className, "", WS_POPUP, 0, 0, 40, 30, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(at(gdi::renderWindow(window), 20, 15), c.expected);
        DestroyWindow(window);
    }
    DeleteObject(red);
}

TEST(WindowPaint, ControlsAskTheirParentForColoursAndOwnerDrawing) {
    InitCommonControls();
    const HWND parent = Parent::make();
    const HWND text = CreateWindowEx(0, WC_STATIC, "Hello", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 50, 20, parent,
                                     reinterpret_cast<HMENU>(7), nullptr, nullptr);
    const HWND button = CreateWindowEx(0, WC_BUTTON, "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 60, 10, 30, 20, parent,
                                       reinterpret_cast<HMENU>(8), nullptr, nullptr);
    Parent::items = 0;
    const QImage picture = gdi::renderWindow(parent);
    gdi::savePng(picture, gdi_test::buildDir() + "/window-controls.png");

    // The static's background is the parent's green brush and its text the parent's red.
    EXPECT_EQ(at(picture, 48, 18), RGB(0, 255, 0));
    bool red = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 50; ++x) red = red || at(picture, x, y) == RGB(255, 0, 0);
    EXPECT_TRUE(red);

    // The owner-drawn button asked its parent to draw it.
    EXPECT_EQ(Parent::items, 1);
    EXPECT_EQ(Parent::lastItem.CtlType, ODT_BUTTON);
    EXPECT_EQ(Parent::lastItem.CtlID, 8u);
    EXPECT_EQ(Parent::lastItem.hwndItem, button);
    EXPECT_EQ(Parent::lastItem.rcItem.right, 30);
    EXPECT_EQ(Parent::lastItem.itemState & ODS_DISABLED, 0u);
    EXPECT_EQ(at(picture, 75, 20), RGB(0, 0, 0));
    EXPECT_EQ(at(picture, 95, 20), GetSysColor(COLOR_WINDOW));

    EnableWindow(button, FALSE);
    gdi::renderWindow(parent);
    EXPECT_EQ(Parent::lastItem.itemState & ODS_DISABLED, static_cast<UINT>(ODS_DISABLED));
    (void)text;
    DestroyWindow(parent);
}

namespace {

// MFC controls that answer for themselves: a static with its own brush, a button that draws itself.
class CBlueStatic : public CStatic {
public:
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor) {
        ++calls;
        lastType = nCtlColor;
        pDC->SetBkMode(TRANSPARENT);
        return m_brush;
    }
    int calls = 0;
    UINT lastType = 0;

private:
    CBrush m_brush{RGB(0, 0, 255)};
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBlueStatic, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class CSelfDrawnButton : public CButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        ++draws;
        CDC* dc = CDC::FromHandle(item->hDC);
        dc->FillSolidRect(&item->rcItem, RGB(255, 255, 0));
    }
    int draws = 0;
};

}  // namespace

TEST(WindowPaint, MfcControlsAnswerReflectedColoursAndDrawThemselves) {
    InitCommonControls();
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Frame", WS_POPUP, 0, 0, 80, 40, nullptr, nullptr));
    CBlueStatic note;
    ASSERT_TRUE(note.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 30, 20), &frame, 11));
    CSelfDrawnButton button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(40, 0, 70, 20), &frame, 12));

    const QImage picture = gdi::renderWindow(frame.m_hWnd);
    EXPECT_EQ(note.calls, 1);
    EXPECT_EQ(note.lastType, CTLCOLOR_STATIC);
    EXPECT_EQ(at(picture, 15, 10), RGB(0, 0, 255));
    EXPECT_EQ(button.draws, 1);
    EXPECT_EQ(at(picture, 55, 10), RGB(255, 255, 0));

    // CWnd::Invalidate and UpdateWindow reach the window.
    note.Invalidate();
    note.UpdateWindow();
    EXPECT_EQ(note.calls, 2);
    frame.DestroyWindow();
}

TEST(WindowPaint, ClassicColoursAndScreen) {
    struct Case {
        int index;
        COLORREF colour;
    };
    const Case cases[] = {
        {COLOR_WINDOW, RGB(255, 255, 255)},  {COLOR_WINDOWTEXT, RGB(0, 0, 0)},     {COLOR_BTNFACE, RGB(192, 192, 192)},
        {COLOR_BTNSHADOW, RGB(128, 128, 128)}, {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)}, {COLOR_HIGHLIGHT, RGB(0, 0, 128)},
        {COLOR_3DDKSHADOW, RGB(0, 0, 0)},     {COLOR_GRAYTEXT, RGB(128, 128, 128)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GetSysColor(c.index), c.colour);
        LOGBRUSH brush{};
        GetObject(GetSysColorBrush(c.index), sizeof brush, &brush);
        EXPECT_EQ(brush.lbColor, c.colour);
    }
    // The system's brushes cannot be deleted.
    EXPECT_TRUE(DeleteObject(GetSysColorBrush(COLOR_WINDOW)));
    EXPECT_EQ(GetObjectType(GetSysColorBrush(COLOR_WINDOW)), OBJ_BRUSH);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1024);
    const HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1280);
    ReleaseDC(nullptr, screen);
}

TEST(WindowPaint, RaisedEdgesInTheClassicColours) {
    gdi_test::Canvas canvas(10, 10);
    RECT r{0, 0, 10, 10};
    DrawEdge(canvas.dc(), &r, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    EXPECT_EQ(canvas.at(3, 0), GetSysColor(COLOR_3DLIGHT));      // outer top
    EXPECT_EQ(canvas.at(3, 9), GetSysColor(COLOR_3DDKSHADOW));   // outer bottom
    EXPECT_EQ(canvas.at(3, 1), GetSysColor(COLOR_3DHILIGHT));    // inner top
    EXPECT_EQ(canvas.at(8, 3), GetSysColor(COLOR_3DSHADOW));     // inner right
    EXPECT_EQ(canvas.at(5, 5), GetSysColor(COLOR_3DFACE));       // middle
    EXPECT_EQ(r.left, 2);
    EXPECT_EQ(r.right, 8);
}

TEST(WindowPaint, StandardControlsInTheClassicLook) {
    InitCommonControls();
    const HWND parent = Parent::make();
    const auto make = [&](const char* cls, const char* text, DWORD style, int x, int y, int w, int h) {
        return CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, nullptr, nullptr, nullptr);
    };
    // An edit made before the group box that frames it keeps its pixels.
    make(WC_EDIT, "", 0, 40, 20, 30, 12);
    make(WC_BUTTON, "", BS_GROUPBOX, 30, 10, 60, 40);
    make(WC_BUTTON, "OK", BS_DEFPUSHBUTTON, 0, 0, 25, 20);
    const HWND check = make(WC_BUTTON, "", BS_AUTOCHECKBOX, 0, 30, 20, 16);
    SendMessage(check, BM_SETCHECK, BST_CHECKED, 0);
    const QImage picture = gdi::renderWindow(parent);
    gdi::savePng(picture, gdi_test::buildDir() + "/window-standard-controls.png");

    EXPECT_EQ(at(picture, 0, 0), RGB(0, 0, 0));                        // the default button's frame
    EXPECT_EQ(at(picture, 1, 1), GetSysColor(COLOR_3DHILIGHT));        // its raised face
    EXPECT_EQ(at(picture, 3, 15), GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(at(picture, 3, 17), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(at(picture, 55, 25), GetSysColor(COLOR_WINDOW));         // the edit inside the group box
    EXPECT_EQ(at(picture, 3, 33), GetSysColor(COLOR_WINDOW));          // the check box is white inside...
    int ticked = 0;
    for (int y = 31; y < 44; ++y)
        for (int x = 0; x < 13; ++x) ticked += at(picture, x, y) == GetSysColor(COLOR_WINDOWTEXT) ? 1 : 0;
    EXPECT_GT(ticked, 6);                                             // ...with a tick in it
    DestroyWindow(parent);
}

namespace {

class CCrossView : public CView {
public:
    void OnDraw(CDC* pDC) override {
        ++draws;
        CRect client;
        GetClientRect(&client);
        pDC->FillSolidRect(&client, RGB(255, 255, 255));
        pDC->MoveTo(0, 0);
        pDC->LineTo(client.right, client.bottom);
    }
    static inline int draws = 0;
};

}  // namespace

TEST(WindowPaint, ViewsDrawThroughOnDraw) {
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Frame", WS_POPUP, 0, 0, 40, 40, nullptr, nullptr));
    auto* view = new CCrossView;  // a view deletes itself with its window
    ASSERT_TRUE(view->Create(nullptr, "View", AFX_WS_DEFAULT_VIEW, CRect(5, 5, 25, 25), &frame, 1));
    CCrossView::draws = 0;
    const QImage picture = gdi::renderWindow(frame.m_hWnd);
    EXPECT_EQ(CCrossView::draws, 1);
    EXPECT_EQ(at(picture, 10, 10), RGB(0, 0, 0));   // on the diagonal
    EXPECT_EQ(at(picture, 20, 10), RGB(255, 255, 255));
    frame.DestroyWindow();
}
