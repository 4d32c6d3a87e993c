// Message-map entries a drawing view relies on: tool-tip text requests, losing the mouse capture, and the
// mouse, key and focus handlers.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mfc/CWaitCursor.h"
#include "mfc/CWnd.h"
#include "win32/Cursors.h"
#include "win32/Capture.h"
#include "win32/MouseKeys.h"
#include "win32/ToolTips.h"

namespace {

// Sends window messages to small canvas windows and checks which handlers the message map picks
// and with what arguments. SendMessage returns only after the handler has run, so the results can
// be read on the next line. The last test covers the wait cursor, which nests by count and shares
// one current cursor with the rest of the program.
constexpr UINT kToolId = 0;

// Each handler adds an entry to m_calls, so a test can compare both the order of the calls and
// their decoded arguments.
class CCanvas : public CWnd {
public:
    BOOL CreateCanvas() { return CreateEx(0, nullptr, "Canvas", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr); }
    std::vector<std::string> m_calls;
    // Starts as this, a value no test expects, so a null set by the handler differs from a handler
    // that never ran.
    CWnd* m_captureTakenBy = this;

protected:
    BOOL OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult) {
        // NMHDR is the first member of TOOLTIPTEXT, so the header pointer is also the address of
        // the whole structure.
        auto* info = reinterpret_cast<TOOLTIPTEXT*>(pNMHDR);
        std::strcpy(info->szText, "Spectrum");
        *pResult = 0;
        m_calls.push_back("tool tip");
        // TRUE marks the notification as handled and ends its routing.
        return TRUE;
    }
    void OnCaptureChanged(CWnd* pWnd) {
        m_captureTakenBy = pWnd;
        m_calls.push_back("capture lost");
    }
    void OnLButtonDown(UINT nFlags, CPoint point) {
        m_calls.push_back("down " + std::to_string(point.x) + "," + std::to_string(point.y) + (nFlags & MK_CONTROL ? " ctrl" : ""));
    }
    void OnMouseMove(UINT, CPoint point) { m_calls.push_back("move " + std::to_string(point.x)); }
    void OnLButtonUp(UINT, CPoint) { m_calls.push_back("up"); }
    void OnLButtonDblClk(UINT, CPoint) { m_calls.push_back("double"); }
    void OnKeyDown(UINT nChar, UINT, UINT) { m_calls.push_back("key down " + std::to_string(nChar)); }
    void OnKeyUp(UINT nChar, UINT, UINT) { m_calls.push_back("key up " + std::to_string(nChar)); }
    void OnContextMenu(CWnd*, CPoint pos) { m_calls.push_back("context " + std::to_string(pos.x)); }

    DECLARE_MESSAGE_MAP()
};

// The notification entry matches on code and control id together, so the sender has to use
// kToolId. The parameter lists of the handlers must fit their macros.
BEGIN_MESSAGE_MAP(CCanvas, CWnd)
    ON_NOTIFY_EX(TTN_NEEDTEXT, kToolId, OnToolTipText)
    ON_WM_CAPTURECHANGED()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

LPARAM pointParam(int x, int y) { return static_cast<LPARAM>(MAKELONG(x, y)); }

}  // namespace

TEST(LayoutMessages, AToolTipAsksItsOwnerForTheText) {
    CCanvas canvas;
    ASSERT_TRUE(canvas.CreateCanvas());
    TOOLTIPTEXT info;
    info.hdr.hwndFrom = canvas.m_hWnd;
    info.hdr.idFrom = kToolId;
    info.hdr.code = TTN_NEEDTEXT;
    // The handler writes into info through the pointer in LPARAM, so info has to live until the
    // call returns.
    canvas.SendMessage(WM_NOTIFY, kToolId, reinterpret_cast<LPARAM>(&info));
    EXPECT_STREQ(info.szText, "Spectrum");
    EXPECT_EQ(canvas.m_calls, std::vector<std::string>{"tool tip"});
    canvas.DestroyWindow();
}

TEST(LayoutMessages, TheWindowLosingTheCaptureLearnsWhoTookIt) {
    CCanvas first;
    CCanvas second;
    ASSERT_TRUE(first.CreateCanvas());
    ASSERT_TRUE(second.CreateCanvas());
    // SetCapture returns the previous owner, and there is none yet.
    EXPECT_EQ(first.SetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), &first);
    // Taking the capture sends WM_CAPTURECHANGED to first, naming second as the new owner.
    second.SetCapture();
    EXPECT_EQ(first.m_captureTakenBy, &second);
    ::ReleaseCapture();
    // A plain release has no new owner, so the handler receives null.
    EXPECT_EQ(second.m_captureTakenBy, nullptr);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    first.DestroyWindow();
    second.DestroyWindow();
}

TEST(LayoutMessages, MouseKeyAndContextMessagesReachTheirHandlers) {
    CCanvas canvas;
    ASSERT_TRUE(canvas.CreateCanvas());
    // The point travels with x in the low word and y in the high word, and the map splits it into
    // a CPoint again.
    canvas.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, pointParam(12, 34));
    canvas.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, pointParam(15, 34));
    canvas.SendMessage(WM_LBUTTONUP, 0, pointParam(15, 34));
    canvas.SendMessage(WM_LBUTTONDBLCLK, 0, pointParam(15, 34));
    canvas.SendMessage(WM_KEYDOWN, 46, 0);
    canvas.SendMessage(WM_KEYUP, 46, 0);
    canvas.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(canvas.m_hWnd), pointParam(70, 80));
    EXPECT_EQ(canvas.m_calls, (std::vector<std::string>{"down 12,34 ctrl", "move 15", "up", "double", "key down 46",
                                                         "key up 46", "context 70"}));
    canvas.DestroyWindow();
}

TEST(LayoutMessages, AWaitCursorShowsWhileItLivesAndPutsTheFormerCursorBack) {
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    // The cursor found here is put back on the last line, so that other tests are not affected.
    const HCURSOR before = SetCursor(arrow);
    {
        CWaitCursor outer;
        EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_WAIT));
        {
            CWaitCursor inner;
            SetCursor(LoadCursor(nullptr, IDC_CROSS));   // a handler changed it meanwhile
            // Shows the wait cursor again without changing the count.
            inner.Restore();
            EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_WAIT));
        }
        // The end of inner lowers the count from 2 to 1, so the wait cursor stays until outer ends
        // too.
        EXPECT_EQ(AfxGetWaitCursorCount(), 1);
    }
    EXPECT_EQ(GetCursor(), arrow);
    EXPECT_EQ(AfxGetWaitCursorCount(), 0);
    SetCursor(before);
}
