// The edit control: a text with a selection and a caret, typed into, worked with the mouse and scrolled
// to keep the caret in sight; a multi-line edit wraps its lines unless it scrolls them sideways.

#include <algorithm>
#include <cstring>

#include "win32/Capture.h"
#include "win32/ClipboardMessages.h"
#include "win32/ControlSupport.h"
#include "win32/Cursors.h"
#include "win32/EditState.h"
#include "win32/Focus.h"
#include "win32/MouseKeys.h"
#include "win32/Paint.h"
#include "win32/ScrollBars.h"
#include "win32/VirtualKeys.h"

namespace win32::detail {

namespace {

// Lines a notch of the wheel scrolls, as Windows does by default.
constexpr int kWheelLines = 3;

// A position given by a message, moved to the start of the character it falls in; -1 and positions beyond
// the text stand for its end.
std::size_t characterStart(const std::string& text, LONG_PTR position) {
    if (position < 0 || static_cast<std::size_t>(position) >= text.size()) return text.size();
    std::size_t at = 0;
    for (;;) {
        const std::size_t next = nextPosition(text, at);
        if (next > static_cast<std::size_t>(position) || next == at) return at;
        at = next;
    }
}

void afterLayoutChange(EditState& state, HWND hwnd) {
    scrollToCaret(state, hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
}

// Scrolls a multi-line edit by whole lines; the parent hears of it as a person's scrolling.
void scrollLines(EditState& state, HWND hwnd, int lines) {
    if (!isMultiLine(hwnd) || lines == 0) return;
    const int before = state.firstLine;
    state.firstLine += lines;
    updateVerticalScroll(state, hwnd);
    if (state.firstLine != before) InvalidateRect(hwnd, nullptr, TRUE);
}

void scrollBy(EditState& state, HWND hwnd, WPARAM request) {
    const int page = visibleLines(hwnd);
    const int count = static_cast<int>(layOutLines(state, hwnd).size());
    switch (LOWORD(request)) {
    case SB_LINEUP: scrollLines(state, hwnd, -1); break;
    case SB_LINEDOWN: scrollLines(state, hwnd, 1); break;
    case SB_PAGEUP: scrollLines(state, hwnd, -page); break;
    case SB_PAGEDOWN: scrollLines(state, hwnd, page); break;
    case SB_TOP: scrollLines(state, hwnd, -state.firstLine); break;
    case SB_BOTTOM: scrollLines(state, hwnd, count - state.firstLine); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: scrollLines(state, hwnd, static_cast<int>(HIWORD(request)) - state.firstLine); break;
    default: return;
    }
    notifyParent(hwnd, EN_VSCROLL);
}

LRESULT dialogCode(HWND hwnd, LPARAM lParam) {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (!isMultiLine(hwnd)) return code;
    // A multi-line edit takes every key but Tab and Escape, which still move about the dialog, and Enter
    // unless it wants it.
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR)) {
        const WPARAM key = msg->wParam;
        const bool enter = msg->message == WM_KEYDOWN ? key == VK_RETURN : key == '\r';
        const bool tab = msg->message == WM_KEYDOWN ? key == VK_TAB : key == '\t';
        const bool escape = msg->message == WM_KEYDOWN ? key == VK_ESCAPE : key == 0x1B;
        if (tab || escape || (enter && !(editStyle(hwnd) & ES_WANTRETURN))) return code;
    } else if (!(editStyle(hwnd) & ES_WANTRETURN)) {
        return code;
    }
    return code | DLGC_WANTALLKEYS;
}

LRESULT handleEdit(EditState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        state.text = casedText(hwnd, create && create->lpszName ? create->lpszName : "");
        if ((editStyle(hwnd) & ES_PASSWORD) && !isMultiLine(hwnd)) state.passwordChar = '*';
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    case WM_SETTEXT:
        state.text = casedText(hwnd, textOf(lParam));
        state.anchor = state.caret = 0;
        state.modified = false;
        state.scrollX = 0;
        state.firstLine = 0;
        afterLayoutChange(state, hwnd);
        if (!isMultiLine(hwnd)) {
            notifyParent(hwnd, EN_UPDATE);
            notifyParent(hwnd, EN_CHANGE);
        }
        return TRUE;
    case WM_GETTEXT: return copyText(state.text, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(state.text.size());
    case WM_GETDLGCODE: return dialogCode(hwnd, lParam);
    case WM_SIZE:
    case WM_SETFONT: {
        const LRESULT result = message == WM_SETFONT ? DefWindowProc(hwnd, message, wParam, lParam) : 0;
        afterLayoutChange(state, hwnd);
        return result;
    }
    case EM_GETSEL: {
        const auto start = static_cast<DWORD>(state.selectionStart());
        const auto end = static_cast<DWORD>(state.selectionEnd());
        if (auto* out = reinterpret_cast<DWORD*>(wParam)) *out = start;
        if (auto* out = reinterpret_cast<DWORD*>(lParam)) *out = end;
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min<DWORD>(start, 0xFFFF)),
                                             static_cast<WORD>(std::min<DWORD>(end, 0xFFFF))));
    }
    case EM_SETSEL: {
        // The caret goes to the second position; a first position of -1 only takes the selection away.
        const auto start = static_cast<LONG_PTR>(static_cast<int>(wParam));
        if (start == -1) {
            state.anchor = state.caret;
        } else {
            state.anchor = characterStart(state.text, start);
            state.caret = characterStart(state.text, static_cast<int>(lParam));
        }
        scrollToCaret(state, hwnd);
        return 0;
    }
    case EM_REPLACESEL:
        if (replaceSelection(state, hwnd, casedText(hwnd, textOf(lParam)))) changed(state, hwnd);
        return 0;
    case EM_LIMITTEXT:
        state.limit = wParam == 0 ? static_cast<std::size_t>(kEditDefaultLimit) : static_cast<std::size_t>(wParam);
        return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(state.limit);
    case EM_GETMODIFY: return state.modified ? TRUE : FALSE;
    case EM_SETMODIFY: state.modified = wParam != 0; return 0;
    case EM_SETREADONLY: {
        const DWORD style = editStyle(hwnd);
        SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(wParam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
        return TRUE;
    }
    case EM_SETPASSWORDCHAR: {
        // The style follows: a password character makes a password edit, none a plain one.
        state.passwordChar = static_cast<char>(wParam);
        const DWORD style = editStyle(hwnd);
        SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(wParam ? (style | ES_PASSWORD) : (style & ~ES_PASSWORD)));
        afterLayoutChange(state, hwnd);
        return 0;
    }
    case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(state.passwordChar);
    case EM_SCROLLCARET: scrollToCaret(state, hwnd); return TRUE;
    case EM_CANUNDO:
    case EM_UNDO: return FALSE;
    case EM_EMPTYUNDOBUFFER: return 0;
    case EM_GETRECT:
        if (auto* out = reinterpret_cast<RECT*>(lParam)) *out = formatRect(hwnd);
        return 0;
    case EM_GETFIRSTVISIBLELINE: {
        if (isMultiLine(hwnd)) return state.firstLine;
        // A single-line edit answers its first visible character.
        const RECT format = formatRect(hwnd);
        return static_cast<LRESULT>(positionAt(state, hwnd, layOutLines(state, hwnd), POINT{format.left, format.top}));
    }
    case EM_LINESCROLL: scrollLines(state, hwnd, static_cast<int>(lParam)); return isMultiLine(hwnd) ? TRUE : FALSE;
    case EM_GETLINECOUNT: return static_cast<LRESULT>(layOutLines(state, hwnd).size());
    case EM_LINEINDEX: {
        const auto lines = layOutLines(state, hwnd);
        const int line = static_cast<int>(wParam);
        const std::size_t wanted = line < 0 ? lineOf(lines, state.caret) : static_cast<std::size_t>(line);
        return wanted < lines.size() ? static_cast<LRESULT>(lines[wanted].start) : -1;
    }
    case EM_LINEFROMCHAR: {
        const auto lines = layOutLines(state, hwnd);
        const int at = static_cast<int>(wParam);
        return static_cast<LRESULT>(lineOf(lines, at < 0 ? state.selectionStart() : static_cast<std::size_t>(at)));
    }
    case EM_LINELENGTH: {
        // The length of the line that holds the character.
        const auto lines = layOutLines(state, hwnd);
        const int at = static_cast<int>(wParam);
        const EditLine& line = lines[lineOf(lines, at < 0 ? state.caret : static_cast<std::size_t>(at))];
        return static_cast<LRESULT>(line.end - line.start);
    }
    case EM_GETLINE: {
        // The buffer's first word holds its size.
        const auto lines = layOutLines(state, hwnd);
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam >= lines.size()) return 0;
        WORD size = 0;
        std::memcpy(&size, buffer, sizeof size);
        const EditLine& line = lines[wParam];
        const std::size_t count = std::min<std::size_t>(line.end - line.start, size);
        std::memcpy(buffer, state.text.data() + line.start, count);
        return static_cast<LRESULT>(count);
    }
    case EM_POSFROMCHAR: {
        // Also the place after the last character, where the caret stands at the end.
        if (wParam > state.text.size()) return -1;
        const POINT at = pointOf(state, hwnd, layOutLines(state, hwnd), characterStart(state.text, static_cast<LONG_PTR>(wParam)));
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(at.x), static_cast<WORD>(at.y)));
    }
    case EM_CHARFROMPOS: {
        const auto lines = layOutLines(state, hwnd);
        const std::size_t at = positionAt(state, hwnd, lines, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(at), static_cast<WORD>(lineOf(lines, at))));
    }
    case WM_CHAR: typeCharacter(state, hwnd, static_cast<char>(wParam)); return 0;
    case WM_KEYDOWN: pressKey(state, hwnd, wParam); return 0;
    case WM_COPY: copySelection(state, hwnd); return 0;
    case WM_CUT: cutSelection(state, hwnd); return 0;
    case WM_CLEAR: clearSelection(state, hwnd); return 0;
    case WM_PASTE: paste(state, hwnd); return 0;
    case WM_LBUTTONDOWN: pressButton(state, hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, (wParam & MK_SHIFT) != 0); return 0;
    case WM_LBUTTONDBLCLK: selectWordAt(state, hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_MOUSEMOVE: dragTo(state, hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_LBUTTONUP:
        if (state.selecting) {
            state.selecting = false;
            if (GetCapture() == hwnd) ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED: state.selecting = false; return 0;
    case WM_VSCROLL: scrollBy(state, hwnd, wParam); return 0;
    case WM_MOUSEWHEEL:
        if (!isMultiLine(hwnd)) return DefWindowProc(hwnd, message, wParam, lParam);
        scrollLines(state, hwnd, -static_cast<SHORT>(HIWORD(wParam)) * kWheelLines / WHEEL_DELTA);
        return 0;
    case WM_SETFOCUS:
        scrollToCaret(state, hwnd);
        notifyParent(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (state.selecting && GetCapture() == hwnd) ReleaseCapture();
        notifyParent(hwnd, EN_KILLFOCUS);
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerEditClass() { registerControlClass(WC_EDIT, &controlProc<EditState, handleEdit>, IDC_IBEAM); }

}  // namespace win32::detail
