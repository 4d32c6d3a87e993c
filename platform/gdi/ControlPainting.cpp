// The painting of the standard controls in the classic look. Each asks its parent for its colours
// (WM_CTLCOLOR...), and owner-drawn ones ask it to draw them (WM_DRAWITEM).

#include "gdi/ControlPainting.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Fonts.h"
#include "gdi/Icons.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"
#include "gdi/RectFunctions.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "gdi/UiDrawing.h"
#include "win32/ComboBoxLook.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/Focus.h"
#include "win32/ScrollBars.h"
#include "win32/ToolTips.h"

using namespace gdi::detail;

namespace {

DWORD styleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

// The buffer has one byte more than the reported length for the terminator. Cutting it to the
// count GetWindowText really copied drops that byte, and also fits a text that became shorter
// between the two calls.
std::string textOf(HWND hwnd) {
    std::string text(static_cast<std::size_t>(std::max(0, GetWindowTextLength(hwnd))) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

namespace gdi::detail {

// Asks the parent for the control's background brush. While answering, the parent may also set the
// text and background colours in dc, so painters call this before they draw text, even where they
// do not use the brush. The brush still belongs to whoever supplied it, so callers do not delete
// it.
HBRUSH controlBrush(HWND hwnd, HDC dc, UINT message) {
    LRESULT answer = 0;
    if (const HWND parent = GetParent(hwnd))
        answer = SendMessage(parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd));
    // With no parent, or a parent that answers 0, the default colours for that message apply.
    if (!answer) answer = defaultControlColourOf(message, dc);
    return reinterpret_cast<HBRUSH>(answer);
}

// Describes one item to the parent with WM_DRAWITEM. The structure lives on this stack and
// SendMessage returns only after the parent has handled it, so the parent must not keep the
// pointer. A control without a parent gets nothing drawn.
void drawItem(HWND hwnd, UINT type, UINT itemId, UINT state, HDC dc, const RECT& rect, ULONG_PTR data, UINT action) {
    DRAWITEMSTRUCT item;
    item.CtlType = type;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    item.itemID = itemId;
    item.itemAction = action;
    item.itemState = state;
    item.hwndItem = hwnd;
    item.hDC = dc;
    item.rcItem = rect;
    item.itemData = data;
    if (const HWND parent = GetParent(hwnd)) SendMessage(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

}  // namespace gdi::detail

namespace {

// Selects the control's font (WM_SETFONT, else the default GUI font) for the whole paint.
void selectFont(HWND hwnd, HDC dc) {
    HFONT font = reinterpret_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0));
    SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
}

bool enabled(HWND hwnd) { return IsWindowEnabled(hwnd) != FALSE; }

// Draws a caption without filling behind it. An enabled control uses the colour already selected
// in dc; a disabled one gets an embossed look from two passes.
void text(HDC dc, HWND hwnd, const std::string& caption, RECT rect, UINT format) {
    if (caption.empty()) return;
    SetBkMode(dc, TRANSPARENT);
    if (enabled(hwnd)) {
        DrawText(dc, caption.c_str(), static_cast<int>(caption.size()), &rect, format);
        return;
    }
    // The highlight copy goes first, one pixel right and down, and the grey text then covers most
    // of it, leaving a light rim. In the other order the highlight would lie over the grey.
    const COLORREF saved = SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
    RECT raised = rect;
    raised.left += 1;
    raised.top += 1;
    raised.right += 1;
    raised.bottom += 1;
    DrawText(dc, caption.c_str(), static_cast<int>(caption.size()), &raised, format);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawText(dc, caption.c_str(), static_cast<int>(caption.size()), &rect, format);
    // The caller's colour comes back, so the emboss does not show in what it draws next.
    SetTextColor(dc, saved);
}

// The state an owner-drawn button tells its owner.
UINT ownerDrawnButtonState(HWND hwnd) {
    // Used by the full paint and by drawButtonFocus, so the owner hears the same state from both.
    UINT itemState = 0;
    if (SendMessage(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED) itemState |= ODS_SELECTED;
    if (GetFocus() == hwnd) itemState |= ODS_FOCUS;
    if (!enabled(hwnd)) itemState |= ODS_DISABLED;
    return itemState;
}

// Owner-drawn buttons, push buttons and group boxes each return from their own branch; whatever
// type is left is drawn as a check box or a radio button.
void paintButton(HWND hwnd, HDC dc, const RECT& client) {
    const DWORD style = styleOf(hwnd);
    const DWORD type = style & BS_TYPEMASK;
    const UINT state = static_cast<UINT>(SendMessage(hwnd, BM_GETSTATE, 0, 0));
    const bool pushed = state & BST_PUSHED;
    const bool focused = GetFocus() == hwnd;
    if (type == BS_OWNERDRAW) {
        FillRect(dc, &client, controlBrush(hwnd, dc, WM_CTLCOLORBTN));
        drawItem(hwnd, ODT_BUTTON, 0, ownerDrawnButtonState(hwnd), dc, client, 0);
        return;
    }
    const std::string caption = textOf(hwnd);
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
        // Called only so that the parent gets its message: the brush is dropped because
        // DrawFrameControl paints the face, and the text colour is set again below.
        controlBrush(hwnd, dc, WM_CTLCOLORBTN);
        RECT face = client;
        if (type == BS_DEFPUSHBUTTON) {
            // The black frame takes the outermost pixel and the face shrinks by one on each side,
            // so the label and focus rectangle, both derived from face, move in with it.
            FrameRect(dc, &face, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            InflateRect(&face, -1, -1);
        }
        DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
        RECT label = face;
        // The label follows the pushed face by a pixel, while the focus rectangle below is taken
        // from face and stays in place.
        if (pushed) OffsetRect(&label, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        text(dc, hwnd, caption, label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (focused) {
            RECT focus = face;
            InflateRect(&focus, -3, -3);
            DrawFocusRect(dc, &focus);
        }
        return;
    }
    if (type == BS_GROUPBOX) {
        // A group box leaves its inside alone: the controls it frames may have painted there already.
        SIZE extent{};
        GetTextExtentPoint32(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        RECT frame = client;
        // Starting half a text line down makes the top edge run through the middle of the caption:
        // a text 16 high moves it down by 8.
        frame.top += extent.cy / 2;
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        if (!caption.empty()) {
            // The label is 4 pixels wider than the text, 2 on each side, and filling it wipes out
            // the etched line behind the caption. For a text 50 wide in a client area starting at
            // 0, the gap runs from 8 to 62 and the text from 10 to 60. The frame must therefore be
            // drawn first.
            RECT label{client.left + 8, client.top, client.left + 8 + extent.cx + 4, client.top + extent.cy};
            FillRect(dc, &label, controlBrush(hwnd, dc, WM_CTLCOLORSTATIC));
            label.left += 2;
            text(dc, hwnd, caption, label, DT_LEFT | DT_TOP | DT_SINGLELINE);
        }
        return;
    }
    FillRect(dc, &client, controlBrush(hwnd, dc, WM_CTLCOLORSTATIC));
    // Check boxes and radio buttons: a 13-pixel box, then the caption.
    const int box = 13;
    const bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    const bool rightButton = style & BS_LEFTTEXT;
    // Centres the box: in a client area 21 high it starts at (21 - 13) / 2 = 4 and ends at 17.
    const int top = client.top + (client.bottom - client.top - box) / 2;
    // BS_LEFTTEXT puts the box at the right edge, with the caption to its left.
    RECT mark{rightButton ? client.right - box : client.left, top, rightButton ? client.right : client.left + box, top + box};
    // The low two bits hold the check state; the mask keeps the pushed and focus bits out of the
    // comparisons.
    const UINT check = state & 3;
    UINT frameState = radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
    if (check == BST_CHECKED) frameState |= DFCS_CHECKED;
    // The third state needs both flags: a checked mark drawn in the three-state manner.
    if (check == BST_INDETERMINATE) frameState |= DFCS_CHECKED | DFCS_BUTTON3STATE;
    if (pushed) frameState |= DFCS_PUSHED;
    if (!enabled(hwnd)) frameState |= DFCS_INACTIVE;
    DrawFrameControl(dc, &mark, DFC_BUTTON, frameState);
    RECT label = client;
    // Leaves 4 pixels between box and caption, so the caption loses 17 on the side of the box.
    if (rightButton) label.right -= box + 4;
    else label.left += box + 4;
    text(dc, hwnd, caption, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (focused && !caption.empty()) {
        SIZE extent{};
        GetTextExtentPoint32(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        // Repeats the centring of DT_VCENTER so that the focus rectangle fits round the text: for
        // a label 20 high from 0 and a text 16 high, y is 2 and the rectangle runs from 1 to 19.
        const int y = label.top + (label.bottom - label.top - extent.cy) / 2;
        RECT focus{label.left - 1, y - 1, label.left + extent.cx + 1, y + extent.cy + 1};
        DrawFocusRect(dc, &focus);
    }
}

void paintStatic(HWND hwnd, HDC dc, const RECT& client) {
    const DWORD style = styleOf(hwnd);
    const DWORD type = style & SS_TYPEMASK;
    // Asked for before the type is looked at, so that an owner-drawn static's parent can set its
    // colours in dc before WM_DRAWITEM arrives. The plain rectangles and frames below ignore the
    // brush.
    const HBRUSH brush = controlBrush(hwnd, dc, WM_CTLCOLORSTATIC);
    if (type == SS_OWNERDRAW) {
        drawItem(hwnd, ODT_STATIC, 0, enabled(hwnd) ? 0 : ODS_DISABLED, dc, client, 0);
        return;
    }
    switch (type) {
    // The black, grey and white types take system colours, so they follow the colour scheme and
    // need not be those exact colours.
    case SS_BLACKRECT: FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME)); return;
    case SS_GRAYRECT: FillRect(dc, &client, GetSysColorBrush(COLOR_3DSHADOW)); return;
    case SS_WHITERECT: FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW)); return;
    case SS_BLACKFRAME: FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME)); return;
    case SS_GRAYFRAME: FrameRect(dc, &client, GetSysColorBrush(COLOR_3DSHADOW)); return;
    case SS_WHITEFRAME: FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOW)); return;
    case SS_ETCHEDFRAME: {
        RECT r = client;
        DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
        return;
    }
    case SS_ETCHEDHORZ: {
        RECT r = client;
        DrawEdge(dc, &r, EDGE_ETCHED, BF_TOP);
        return;
    }
    case SS_ETCHEDVERT: {
        RECT r = client;
        DrawEdge(dc, &r, EDGE_ETCHED, BF_LEFT);
        return;
    }
    case SS_ICON:
        FillRect(dc, &client, brush);
        // The icon goes to the top left corner; without one, only the background is painted.
        if (const auto icon = reinterpret_cast<HICON>(SendMessage(hwnd, STM_GETICON, 0, 0))) DrawIcon(dc, 0, 0, icon);
        return;
    default: break;
    }
    FillRect(dc, &client, brush);
    // DT_NOCLIP lets text run past the rectangle; the clip of the paint context still keeps it
    // inside the client area.
    UINT format = DT_NOCLIP;
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    if (type == SS_CENTER) format |= DT_CENTER | DT_WORDBREAK;
    else if (type == SS_RIGHT) format |= DT_RIGHT | DT_WORDBREAK;
    else if (type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) format |= DT_LEFT | DT_SINGLELINE;
    else format |= DT_LEFT | DT_WORDBREAK;
    // DT_VCENTER works only together with DT_SINGLELINE, so word breaking is given up for a
    // centred text.
    if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    const std::string caption = textOf(hwnd);
    if (caption.empty()) return;
    RECT r = client;
    if (enabled(hwnd)) {
        DrawText(dc, caption.c_str(), static_cast<int>(caption.size()), &r, format);
    } else {
        // Set after controlBrush, so the grey replaces any text colour the parent chose. A
        // disabled static is plain grey, without the emboss that text() gives to buttons.
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        DrawText(dc, caption.c_str(), static_cast<int>(caption.size()), &r, format);
    }
}


// The items from the top index, each in its own rectangle (LB_GETITEMRECT); an owner-drawn list has its
// owner draw them. The caret's item carries the focus rectangle while the list has the focus.
void paintListBox(HWND hwnd, HDC dc, const RECT& client) {
    const DWORD style = styleOf(hwnd);
    // The edge (WS_BORDER, WS_EX_CLIENTEDGE, WS_EX_STATICEDGE) is the window's frame, outside the client area.
    const RECT inside = client;
    FillRect(dc, &inside, controlBrush(hwnd, dc, WM_CTLCOLORLISTBOX));
    const auto count = static_cast<int>(SendMessage(hwnd, LB_GETCOUNT, 0, 0));
    // A negative answer is taken as the first item, so the loop never starts below index 0.
    const auto top = std::max(0, static_cast<int>(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0)));
    const bool multiple = style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL);
    const auto current = static_cast<int>(SendMessage(hwnd, LB_GETCURSEL, 0, 0));
    const auto caret = static_cast<int>(SendMessage(hwnd, LB_GETCARETINDEX, 0, 0));
    const bool focused = GetFocus() == hwnd;
    const int saved = SaveDC(dc);
    // Keeps a row cut by the bottom edge, and whatever an owner draws for it, inside the client
    // area.
    IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
    for (int i = top; i < count; ++i) {
        RECT item{};
        SendMessage(hwnd, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        // Rows are taken to run downwards, so the first one that starts at or below the bottom
        // ends the loop; a row that is only partly visible is still drawn.
        if (item.top >= inside.bottom) break;
        // With multiple selection the current item does not tell what is selected, so each item is
        // asked. The test is for more than 0 because LB_ERR is negative and would otherwise count
        // as selected.
        const bool selected = multiple ? SendMessage(hwnd, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0 : i == current;
        const bool hasCaret = focused && i == caret;
        if (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) {
            const auto data = static_cast<ULONG_PTR>(SendMessage(hwnd, LB_GETITEMDATA, static_cast<WPARAM>(i), 0));
            UINT state = selected ? ODS_SELECTED : 0;
            if (hasCaret) state |= ODS_FOCUS;
            if (!enabled(hwnd)) state |= ODS_DISABLED;
            drawItem(hwnd, ODT_LISTBOX, static_cast<UINT>(i), state, dc, item, data);
            continue;
        }
        const auto length = static_cast<int>(SendMessage(hwnd, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0));
        // One byte more for the terminator that LB_GETTEXT writes. A failed length of -1 counts as
        // 0, which gives an empty entry instead of a huge size.
        std::string entry(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
        SendMessage(hwnd, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry.data()));
        entry.resize(static_cast<std::size_t>(std::max(length, 0)));
        // Saved for each row, so the highlight's text colour does not carry over to the next row.
        const int itemSaved = SaveDC(dc);
        if (selected) {
            FillRect(dc, &item, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        }
        // Comes after the highlight colour, so a disabled list shows grey text on its selected
        // rows too.
        if (!enabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        SetBkMode(dc, TRANSPARENT);
        RECT label = item;
        label.left += 2;
        DrawText(dc, entry.c_str(), static_cast<int>(entry.size()), &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // Restored before the focus rectangle, which is then drawn with the list's own colours and
        // over the finished row.
        RestoreDC(dc, itemSaved);
        if (hasCaret) DrawFocusRect(dc, &item);
    }
    // A focused empty list shows its focus on the first row.
    if (count == 0 && focused && !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE))) {
        RECT first{};
        SendMessage(hwnd, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
        DrawFocusRect(dc, &first);
    }
    // Undoes the clip set before the loop, along with any state saved since then and not yet
    // restored.
    RestoreDC(dc, saved);
}

void paintProgress(HWND hwnd, HDC dc, const RECT& client) {
    RECT inside = client;
    // BF_ADJUST shrinks inside to the area within the edge, so the fills below do not paint over
    // the edge.
    DrawEdge(dc, &inside, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    FillRect(dc, &inside, GetSysColorBrush(COLOR_3DFACE));
    PBRANGE range{};
    SendMessage(hwnd, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    const auto position = static_cast<int>(SendMessage(hwnd, PBM_GETPOS, 0, 0));
    // An empty or reversed range shows an empty trough; going on would divide by zero or by a
    // negative span.
    if (range.iHigh <= range.iLow) return;
    RECT bar = inside;
    const long long span = range.iHigh - range.iLow;
    // Multiplying before dividing keeps the fraction that whole numbers would lose: 200 pixels, a
    // range of 0 to 50 and a position of 20 give 200 * 20 / 50 = 80. The clamp keeps the bar
    // inside the trough when the position lies outside the range.
    bar.right = inside.left + static_cast<LONG>((inside.right - inside.left) * (std::clamp(position, range.iLow, range.iHigh) - range.iLow) / span);
    FillRect(dc, &bar, GetSysColorBrush(COLOR_HIGHLIGHT));
}

// A tool tip: its text on the info colours inside a thin frame.
void paintToolTip(HWND hwnd, HDC dc, const RECT& client) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
    // This brush is made here and so must be deleted here, unlike the ones from GetSysColorBrush,
    // which belong to the system.
    const HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_INFOTEXT));
    FrameRect(dc, &client, frame);
    DeleteObject(frame);
    // Holds 511 characters and the terminator; a longer tip is cut there.
    char text[512] = {};
    const int length = GetWindowText(hwnd, text, sizeof text);
    if (length <= 0) return;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    RECT place = client;
    // Without TTS_NOPREFIX an ampersand is taken as a prefix and removed but nothing is
    // underlined, so "&Open" shows as "Open".
    const UINT prefix = (GetWindowLong(hwnd, GWL_STYLE) & TTS_NOPREFIX) ? DT_NOPREFIX : DT_HIDEPREFIX;
    DrawText(dc, text, length, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE | prefix);
}

}  // namespace

namespace gdi::detail {

// Paints a window when its class is one of the standard controls, choosing the painter by class
// name. False means the class is not known here and nothing was touched, so the caller still has
// to handle the paint; true means it has been dealt with.
bool paintStandardControl(HWND hwnd) {
    char name[64] = {};
    GetClassName(hwnd, name, sizeof name);
    // As a string_view, == compares the characters; comparing the array itself with the class
    // constants would compare addresses.
    const std::string_view kind(name);
    void (*painter)(HWND, HDC, const RECT&) = nullptr;
    if (kind == WC_BUTTON) painter = paintButton;
    else if (kind == WC_STATIC) painter = paintStatic;
    else if (kind == WC_EDIT) painter = paintEdit;
    else if (kind == WC_COMBOBOX) painter = paintComboBox;
    else if (kind == win32::detail::kComboListClass) painter = paintComboList;
    else if (kind == WC_LISTBOX) painter = paintListBox;
    else if (kind == PROGRESS_CLASS) painter = paintProgress;
    else if (kind == WC_LISTVIEW) painter = paintListView;
    else if (kind == WC_HEADER) painter = paintHeader;
    else if (kind == WC_TREEVIEW) painter = paintTreeView;
    else if (kind == DATETIMEPICK_CLASS) painter = paintDateTime;
    else if (kind == WC_TABCONTROL) painter = paintTabControl;
    else if (kind == TOOLTIPS_CLASS) painter = paintToolTip;
    else if (kind == WC_SCROLLBAR) painter = paintScrollBarControl;
    else if (kind == UPDOWN_CLASS) painter = paintUpDown;
    // Must come before BeginPaint, which marks the window as painted: an unknown class would
    // otherwise lose its update region.
    if (!painter) return false;
    PAINTSTRUCT paint;
    // Each successful BeginPaint is paired with the EndPaint below. The painters return early in
    // many places, so the pair stands here and not in them.
    const HDC dc = BeginPaint(hwnd, &paint);
    if (!dc) return true;
    RECT client{};
    GetClientRect(hwnd, &client);
    // Selected before the painter runs, because painters measure text as well as draw it and both
    // need the control's font.
    selectFont(hwnd, dc);
    painter(hwnd, dc, client);
    EndPaint(hwnd, &paint);
    return true;
}

// Lets the owner of an owner-drawn button show a focus change at once, outside WM_PAINT. It passes
// ODA_FOCUS as the action, and unlike paintButton it neither fills the background nor asks for
// colours, so the owner draws over what is already there.
void drawButtonFocus(HWND hwnd) {
    if (!IsWindowVisible(hwnd)) return;
    const HDC dc = GetDC(hwnd);
    if (!dc) return;
    RECT client{};
    GetClientRect(hwnd, &client);
    selectFont(hwnd, dc);
    drawItem(hwnd, ODT_BUTTON, 0, ownerDrawnButtonState(hwnd), dc, client, 0, ODA_FOCUS);
    // A context from GetDC must be given back with ReleaseDC; EndPaint is only for those from
    // BeginPaint.
    ReleaseDC(hwnd, dc);
}

}  // namespace gdi::detail
