// A bar's row of buttons: laid out from the left (from the top on a bar docked at a side), separators as
// gaps with an etched line, each button's image (embossed grey while disabled) or text, sunken while
// pressed or checked. A click that ends on the button it began on sends the command to the bar's owner.

#include <algorithm>

#include "gdi/Bitmaps.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/ImageList.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "gdi/UiDrawing.h"
#include "grid/SECControlBar.h"
#include "grid/ToolBarImages.h"
#include "mfc/CCmdUI.h"
#include "mfc/CFrameWnd.h"
#include "win32/Capture.h"
#include "win32/CommonControls.h"
#include "win32/Cursors.h"
#include "win32/MouseKeys.h"
#include "win32/Timers.h"
#include "win32/ToolTips.h"

using grid::detail::ToolButtonFace;

namespace {

// Room around the row, and the width of a separator.
constexpr int kRowEdge = 2;
constexpr int kSeparatorWidth = 8;
// Room beside a button's text.
constexpr int kTextRoom = 6;
// The timer of the mouse's rest on a button.
constexpr UINT_PTR kToolTipTimer = 0xE0F1;

// A floating bar counts as horizontal even when its dock bar id still names the left or right
// side.
bool isVertical(UINT dockBar, BOOL floating) {
    return !floating && (dockBar == AFX_IDW_DOCKBAR_LEFT || dockBar == AFX_IDW_DOCKBAR_RIGHT);
}

// Draws one image with its top left corner at x, y. An enabled image goes straight to the target,
// a disabled one through a bitmap of its own that DrawState can emboss.
void drawImage(HDC dc, const ToolButtonFace& face, int x, int y, int width, int height) {
    if (face.enabled) {
        ImageList_Draw(face.images, face.image, dc, x, y, ILD_TRANSPARENT);
        return;
    }
    // The disabled look embosses the picture as it stands on the face colour.
    const HDC memory = CreateCompatibleDC(dc);
    // Made to match dc, not memory: a fresh memory context holds a monochrome bitmap, and a bitmap
    // compatible with it would lose the colours.
    const HBITMAP picture = CreateCompatibleBitmap(dc, width, height);
    const HGDIOBJ old = SelectObject(memory, picture);
    const RECT all{0, 0, width, height};
    // A new bitmap's pixels are undefined and the image is drawn transparently, so the background
    // has to be filled first.
    FillRect(memory, &all, GetSysColorBrush(COLOR_BTNFACE));
    ImageList_Draw(face.images, face.image, memory, 0, 0, ILD_TRANSPARENT);
    // A bitmap can be selected into one device context at a time, so it leaves this one before
    // DrawState uses it.
    SelectObject(memory, old);
    DeleteDC(memory);
    DrawState(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(picture), 0, x, y, width, height, DST_BITMAP | DSS_DISABLED);
    DeleteObject(picture);
}

// Paints one button over the already filled bar. An image that can be drawn wins over text. Held
// or checked, the button gets a sunken edge and its content moves one pixel right and down.
void drawButton(HDC dc, const ToolButtonFace& face, const CRect& rect, bool held) {
    const bool down = held || face.checked;
    if (face.checked && !held) {
        CRect inside(rect);
        inside.DeflateRect(1, 1);
        FillRect(dc, &inside, GetSysColorBrush(COLOR_3DLIGHT));
    }
    if (down) {
        RECT edge = rect;
        DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
    }
    const int shift = down ? 1 : 0;
    int width = 0;
    int height = 0;
    // The index is checked against the list, and the size is read last so that width and height
    // are set whenever the branch is taken. A 16x15 image in a 24x22 button lands 4 pixels in and
    // 3 down, or 5 and 4 when sunken.
    if (face.images != nullptr && face.image >= 0 && face.image < ImageList_GetImageCount(face.images) &&
        ImageList_GetIconSize(face.images, &width, &height)) {
        drawImage(dc, face, rect.left + (rect.Width() - width) / 2 + shift, rect.top + (rect.Height() - height) / 2 + shift,
                  width, height);
        return;
    }
    if (face.text.IsEmpty()) return;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(face.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    CRect place(rect);
    place.OffsetRect(shift, shift);
    DrawText(dc, face.text.GetString(), face.text.GetLength(), &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

// A plain bar has no buttons; a derived bar overrides this. With an empty result there are no
// rectangles, no hits, and painting is left to the default handling.
std::vector<ToolButtonFace> SECControlBar::GetButtonFaces() const { return {}; }

HWND SECControlBar::OwnerFrameWindow() const {
    if (!m_hWnd) return nullptr;
    CWnd* owner = GetOwner();
    if (owner == nullptr) owner = GetParent();
    return owner != nullptr ? owner->m_hWnd : nullptr;
}

void SECControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

// Computes the rectangles afresh from the current faces, in client coordinates. The result is
// either empty or has one rectangle per face at the same index, which the callers rely on when
// they index both. It is empty while the bar has no window, since measuring text needs its device
// context.
std::vector<CRect> SECControlBar::GetButtonRects() const {
    const std::vector<ToolButtonFace> faces = GetButtonFaces();
    std::vector<CRect> rects;
    if (faces.empty() || !m_hWnd) return rects;
    const bool vertical = isVertical(m_nDockBarId, m_bFloating);
    const CSize button = GetButtonSize();
    const HDC dc = ::GetDC(m_hWnd);
    // Text is measured in the font that OnButtonsPaint draws with; another font here would make
    // the widths wrong.
    const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    int along = kRowEdge;
    for (const ToolButtonFace& face : faces) {
        int length = button.cx;
        if (face.separator) {
            length = kSeparatorWidth;
        } else if (face.window != nullptr) {
            length = face.windowWidth;
        } else if (face.image < 0 && !face.text.IsEmpty()) {
            SIZE extent{};
            GetTextExtentPoint32(dc, face.text.GetString(), face.text.GetLength(), &extent);
            // Text widens a button but doesn't narrow it: with a standard width of 24, text 30
            // wide gives 30 + 2 * 6 = 42, and text 10 wide stays at 24.
            length = std::max<int>(button.cx, extent.cx + 2 * kTextRoom);
        }
        // In a column the position advances by height. With buttons 22 high the first spans 2 to
        // 24, a separator after it 24 to 32, and the next button starts at 32.
        if (vertical && face.window == nullptr) {
            rects.emplace_back(kRowEdge, along, kRowEdge + button.cx, along + (face.separator ? length : button.cy));
            along += face.separator ? length : button.cy;
        } else {
            rects.emplace_back(along, kRowEdge, along + length, kRowEdge + button.cy);
            along += length;
        }
    }
    SelectObject(dc, oldFont);
    ::ReleaseDC(m_hWnd, dc);
    return rects;
}

// Separators and buttons with a window of their own are no hits; the latter get their mouse
// messages themselves. PtInRect leaves out the right and bottom edges, so a point on the border of
// two neighbours belongs to the second.
int SECControlBar::ButtonFromPoint(CPoint point) const {
    const std::vector<ToolButtonFace> faces = GetButtonFaces();
    const std::vector<CRect> rects = GetButtonRects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (!faces[i].separator && faces[i].window == nullptr && rects[i].PtInRect(point)) return static_cast<int>(i);
    }
    return -1;
}

void SECControlBar::RedrawButton(int nIndex) {
    if (!m_hWnd) return;
    const std::vector<CRect> rects = GetButtonRects();
    if (nIndex < 0 || nIndex >= static_cast<int>(rects.size())) return;
    InvalidateRect(&rects[static_cast<std::size_t>(nIndex)], TRUE);
}

// Moves the buttons' own windows to their places in the row. It has to run whenever the row or the
// bar's size changes, because painting skips these buttons.
void SECControlBar::PlaceButtonWindows() {
    const std::vector<ToolButtonFace> faces = GetButtonFaces();
    const std::vector<CRect> rects = GetButtonRects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (faces[i].window == nullptr) continue;
        RECT now{};
        ::GetWindowRect(faces[i].window, &now);
        const CRect& place = rects[i];
        CRect current(now);
        // GetWindowRect answers in screen coordinates, while the row and MoveWindow use the bar's
        // client coordinates. Windows already in place are not moved, which spares them a repaint.
        ScreenToClient(&current);
        if (current.left != place.left || current.top != place.top || current.Width() != place.Width()) {
            // The combo box keeps its drop-down height.
            ::MoveWindow(faces[i].window, place.left, place.top, place.Width(), std::max(current.Height(), place.Height()), TRUE);
        }
        // The window's own style bit is tested, so a hidden bar doesn't make its children look
        // hidden. SW_SHOWNA shows without taking the activation.
        if (!(::GetWindowLongPtr(faces[i].window, GWL_STYLE) & WS_VISIBLE)) ::ShowWindow(faces[i].window, SW_SHOWNA);
    }
}

void SECControlBar::OnButtonsPaint(const std::vector<ToolButtonFace>& faces) {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(m_hWnd, &paint);
    if (dc == nullptr) return;
    const CRect update(paint.rcPaint);
    FillRect(dc, &update, GetSysColorBrush(COLOR_BTNFACE));
    const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    const std::vector<CRect> rects = GetButtonRects();
    const bool vertical = isVertical(m_nDockBarId, m_bFloating);
    // Both sizes bound the loop because the rectangles come from a second call of GetButtonFaces,
    // not from the faces passed in.
    for (std::size_t i = 0; i < rects.size() && i < faces.size(); ++i) {
        const CRect& rect = rects[i];
        CRect reached;
        if (!reached.IntersectRect(rect, update) || faces[i].window != nullptr) continue;
        if (faces[i].separator) {
            RECT line = rect;
            if (vertical) {
                // The etched line is two pixels thick, so starting one before the middle centres
                // it: in a gap of 8 it covers pixels 3 and 4.
                line.top += rect.Height() / 2 - 1;
                DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
            } else {
                line.left += rect.Width() / 2 - 1;
                DrawEdge(dc, &line, EDGE_ETCHED, BF_LEFT);
            }
            continue;
        }
        drawButton(dc, faces[i], rect, static_cast<int>(i) == m_nPressedButton && m_bPressedShown);
    }
    SelectObject(dc, oldFont);
    ::EndPaint(m_hWnd, &paint);
}

// Message map handlers come first, and the switch sees what they leave. A case that returns has
// finished the message; one that breaks passes it on to DefWindowProc.
LRESULT SECControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result)) return result;
    // The coordinates are signed: while the mouse is captured it can be left of or above the bar,
    // and 0xFFFB must read as -5, not 65531.
    const CPoint point(static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam))),
                       static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lParam))));
    switch (message) {
    case WM_ERASEBKGND: {
        CRect client;
        GetClientRect(&client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        return TRUE;
    }
    case WM_PAINT: {
        const std::vector<ToolButtonFace> faces = GetButtonFaces();
        if (faces.empty()) break;
        OnButtonsPaint(faces);
        return 0;
    }
    case WM_SIZE:
        PlaceButtonWindows();
        break;
    case WM_IDLEUPDATECMDUI: {
        CWnd* owner = GetOwner();
        auto* frame = dynamic_cast<CFrameWnd*>(owner != nullptr ? owner : GetParent());
        // A hidden bar skips the update, as does one whose owner, or parent when it has no owner,
        // is not a frame.
        if (frame != nullptr && (GetStyle() & WS_VISIBLE)) OnUpdateCmdUI(frame, static_cast<BOOL>(wParam));
        return 0;
    }
    case WM_LBUTTONDOWN:
    // The second press of a fast pair arrives as a double click; handled like a press, it makes
    // two quick clicks send two commands.
    case WM_LBUTTONDBLCLK: {
        const int index = ButtonFromPoint(point);
        const std::vector<ToolButtonFace> faces = GetButtonFaces();
        // A click takes the tip away until the mouse rests on a button again.
        TrackToolTip(-1);
        if (index < 0 || !faces[static_cast<std::size_t>(index)].enabled) break;
        m_nPressedButton = index;
        m_bPressedShown = true;
        ::SetCapture(m_hWnd);
        RedrawButton(index);
        return 0;
    }
    case WM_TIMER:
        if (wParam == kToolTipTimer) {
            OnToolTipTimer();
            return 0;
        }
        break;
    case WM_DESTROY:
        // The tip is a popup owned by the bar, so it is taken down and its handle forgotten before
        // the bar is gone.
        HideToolTip();
        break;
    case WM_MOUSEMOVE:
        if (m_dwBarStyle & CBRS_TOOLTIPS) TrackToolTip(ButtonFromPoint(point));
        if (m_nPressedButton >= 0) {
            // The press stays with the button it began on. Dragging off raises the button and
            // dragging back sinks it again, with a repaint just when that changes.
            const bool over = ButtonFromPoint(point) == m_nPressedButton;
            if (over != m_bPressedShown) {
                m_bPressedShown = over;
                RedrawButton(m_nPressedButton);
            }
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (m_nPressedButton >= 0) {
            const int index = m_nPressedButton;
            const bool over = ButtonFromPoint(point) == index;
            // Cleared before the capture is released, because ReleaseCapture sends
            // WM_CAPTURECHANGED at once and that case would otherwise treat the press as still
            // running.
            m_nPressedButton = -1;
            m_bPressedShown = false;
            ::ReleaseCapture();
            RedrawButton(index);
            const std::vector<ToolButtonFace> faces = GetButtonFaces();
            // The faces are fetched anew, so the index is checked again before its command id is
            // read.
            if (over && index < static_cast<int>(faces.size())) {
                CWnd* owner = GetOwner();
                if (owner == nullptr) owner = GetParent();
                if (owner != nullptr) owner->SendMessage(WM_COMMAND, MAKEWPARAM(faces[static_cast<std::size_t>(index)].id, 0), 0);
            }
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        // Another window took the capture during a press: the button comes up and no command is
        // sent.
        if (m_nPressedButton >= 0 && reinterpret_cast<HWND>(lParam) != m_hWnd) {
            const int index = m_nPressedButton;
            m_nPressedButton = -1;
            m_bPressedShown = false;
            RedrawButton(index);
        }
        break;
    default:
        break;
    }
    return DefWindowProc(message, wParam, lParam);
}

// Called with the button under the mouse, or -1 for none. Moves within one button return early and
// so don't restart the wait; a change of button hides the old tip and sets the timer again, which
// replaces the running one.
void SECControlBar::TrackToolTip(int nButton) {
    if (nButton == m_nTipButton) return;
    HideToolTip();
    m_nTipButton = nButton;
    if (nButton >= 0) {
        ::SetTimer(m_hWnd, kToolTipTimer, kToolTipDelay, nullptr);
    } else {
        ::KillTimer(m_hWnd, kToolTipTimer);
    }
}

void SECControlBar::HideToolTip() {
    if (m_hTip == nullptr) return;
    const HWND tip = m_hTip;
    // Forgotten before the window is destroyed, so a nested call finds no tip and doesn't destroy
    // it twice.
    m_hTip = nullptr;
    ::DestroyWindow(tip);
}

void SECControlBar::OnToolTipTimer() {
    POINT mouse{};
    ::GetCursorPos(&mouse);
    CPoint inside(mouse);
    ScreenToClient(&inside);
    const int over = ButtonFromPoint(inside);
    if (over != m_nTipButton || over < 0) {
        // The mouse left without a move over the bar: no tip, and no more looking.
        HideToolTip();
        m_nTipButton = -1;
        ::KillTimer(m_hWnd, kToolTipTimer);
        return;
    }
    if (m_hTip != nullptr) return;  // shown; the timer keeps looking whether the mouse stays
    const std::vector<ToolButtonFace> faces = GetButtonFaces();
    const CString text = grid::detail::commandShortText(faces[static_cast<std::size_t>(over)].id, OwnerFrameWindow());
    // A command without text shows nothing; the timer runs on and the text is asked for again at
    // the next tick.
    if (text.IsEmpty()) return;
    // Registers the tooltip window class, without which the creation below fails.
    InitCommonControls();
    m_hTip = ::CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, "", WS_POPUP, 0, 0, 0, 0, m_hWnd, nullptr, nullptr, nullptr);
    if (m_hTip != nullptr) win32::showToolTipBelow(m_hTip, text.GetString(), mouse);
}
