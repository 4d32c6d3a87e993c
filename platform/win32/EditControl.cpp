// The edit control: a text with a selection, typed into character by character.

#include <algorithm>
#include <cctype>
#include <cstring>

#include "win32/Clipboard.h"
#include "win32/ClipboardMessages.h"
#include "win32/ControlSupport.h"
#include "win32/Cursors.h"
#include "win32/MessageBeep.h"
#include "win32/VirtualKeys.h"

namespace win32::detail {

namespace {

struct EditState {
    std::string text;
    std::size_t selStart = 0;
    std::size_t selEnd = 0;
    std::size_t limit = static_cast<std::size_t>(kEditDefaultLimit);
    bool modified = false;
    char passwordChar = 0;
};

DWORD styleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

std::string cased(HWND hwnd, std::string text) {
    const DWORD style = styleOf(hwnd);
    if (style & ES_UPPERCASE) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    } else if (style & ES_LOWERCASE) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    return text;
}

void changed(HWND hwnd) {
    notifyParent(hwnd, EN_UPDATE);
    notifyParent(hwnd, EN_CHANGE);
}

// Puts `insert` in place of the selection, cut to the limit; false when nothing could be inserted and
// nothing was selected.
bool replaceSelection(EditState& state, HWND hwnd, std::string insert) {
    const std::size_t start = std::min(state.selStart, state.selEnd);
    const std::size_t end = std::max(state.selStart, state.selEnd);
    const std::size_t kept = state.text.size() - (end - start);
    const std::size_t room = state.limit > kept ? state.limit - kept : 0;
    const bool cut = insert.size() > room;
    if (cut) {
        insert.resize(room);
        notifyParent(hwnd, EN_MAXTEXT);
    }
    if (insert.empty() && start == end) {
        return false;
    }
    state.text.replace(start, end - start, insert);
    state.selStart = state.selEnd = start + insert.size();
    return true;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find("\r\n", from);
        lines.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return lines;
        from = at + 2;
    }
}

// The clipboard's text in place of the selection, unchecked; a single-line edit takes its first line.
void paste(EditState& state, HWND hwnd) {
    if (styleOf(hwnd) & ES_READONLY) return;
    if (!OpenClipboard(hwnd)) return;
    std::string text;
    if (const HANDLE block = GetClipboardData(CF_TEXT)) {
        const auto* bytes = static_cast<const char*>(GlobalLock(block));
        if (bytes != nullptr) text.assign(bytes, strnlen(bytes, GlobalSize(block)));
        GlobalUnlock(block);
    }
    CloseClipboard();
    if (!(styleOf(hwnd) & ES_MULTILINE)) text = text.substr(0, text.find_first_of("\r\n"));
    if (text.empty() || !replaceSelection(state, hwnd, cased(hwnd, text))) return;
    state.modified = true;
    changed(hwnd);
}

void typeCharacter(EditState& state, HWND hwnd, char ch) {
    constexpr char kCtrlV = 0x16;
    if (ch == kCtrlV) {
        paste(state, hwnd);
        return;
    }
    const DWORD style = styleOf(hwnd);
    if (style & ES_READONLY) {
        return;
    }
    const bool multiline = (style & ES_MULTILINE) != 0;
    if (ch == '\b') {
        if (state.selStart == state.selEnd) {
            if (state.selStart == 0) return;
            state.selStart -= 1;
        }
        replaceSelection(state, hwnd, {});
    } else if (ch == '\r' && multiline) {
        if (!replaceSelection(state, hwnd, "\r\n")) return;
    } else if (static_cast<unsigned char>(ch) < 0x20 && !(ch == '\t' && multiline)) {
        return;
    } else {
        if ((style & ES_NUMBER) && !std::isdigit(static_cast<unsigned char>(ch))) {
            MessageBeep(0);
            return;
        }
        if (!replaceSelection(state, hwnd, cased(hwnd, std::string(1, ch)))) return;
    }
    state.modified = true;
    changed(hwnd);
}

void pressKey(EditState& state, HWND hwnd, WPARAM key) {
    const std::size_t caret = state.selEnd;
    switch (key) {
    case VK_DELETE:
        if (styleOf(hwnd) & ES_READONLY) return;
        if (state.selStart == state.selEnd) {
            if (caret >= state.text.size()) return;
            state.selEnd = caret + 1;
        }
        replaceSelection(state, hwnd, {});
        state.modified = true;
        changed(hwnd);
        return;
    case VK_LEFT: state.selStart = state.selEnd = caret > 0 ? caret - 1 : 0; return;
    case VK_RIGHT: state.selStart = state.selEnd = std::min(caret + 1, state.text.size()); return;
    case VK_HOME: state.selStart = state.selEnd = 0; return;
    case VK_END: state.selStart = state.selEnd = state.text.size(); return;
    default: return;
    }
}

LRESULT handleEdit(EditState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        state.text = cased(hwnd, create && create->lpszName ? create->lpszName : "");
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    case WM_SETTEXT:
        state.text = cased(hwnd, textOf(lParam));
        state.selStart = state.selEnd = 0;
        state.modified = false;
        if (!(styleOf(hwnd) & ES_MULTILINE)) changed(hwnd);
        return TRUE;
    case WM_GETTEXT: return copyText(state.text, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(state.text.size());
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        if ((styleOf(hwnd) & (ES_MULTILINE | ES_WANTRETURN)) == (ES_MULTILINE | ES_WANTRETURN)) {
            code |= DLGC_WANTALLKEYS;
        }
        return code;
    }
    case EM_GETSEL: {
        const auto start = static_cast<DWORD>(std::min(state.selStart, state.selEnd));
        const auto end = static_cast<DWORD>(std::max(state.selStart, state.selEnd));
        if (auto* out = reinterpret_cast<DWORD*>(wParam)) *out = start;
        if (auto* out = reinterpret_cast<DWORD*>(lParam)) *out = end;
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min<DWORD>(start, 0xFFFF)),
                                             static_cast<WORD>(std::min<DWORD>(end, 0xFFFF))));
    }
    case EM_SETSEL: {
        const auto size = static_cast<LONG_PTR>(state.text.size());
        const auto clamp = [size](LONG_PTR v) { return static_cast<std::size_t>(v < 0 || v > size ? size : v); };
        const auto start = static_cast<LONG_PTR>(static_cast<int>(wParam));
        if (start == -1) {
            state.selStart = state.selEnd;
            return 0;
        }
        state.selStart = clamp(start);
        state.selEnd = clamp(static_cast<int>(lParam));
        return 0;
    }
    case EM_REPLACESEL:
        if (replaceSelection(state, hwnd, cased(hwnd, textOf(lParam)))) {
            state.modified = true;
            changed(hwnd);
        }
        return 0;
    case EM_LIMITTEXT:
        state.limit = wParam == 0 ? static_cast<std::size_t>(kEditDefaultLimit) : static_cast<std::size_t>(wParam);
        return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(state.limit);
    case EM_GETMODIFY: return state.modified ? TRUE : FALSE;
    case EM_SETMODIFY: state.modified = wParam != 0; return 0;
    case EM_SETREADONLY: {
        const DWORD style = styleOf(hwnd);
        SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(wParam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
        return TRUE;
    }
    case EM_SETPASSWORDCHAR: state.passwordChar = static_cast<char>(wParam); return 0;
    case EM_SCROLLCARET: return TRUE;
    case EM_CANUNDO:
    case EM_UNDO: return FALSE;
    case EM_EMPTYUNDOBUFFER: return 0;
    case EM_GETLINECOUNT: return static_cast<LRESULT>(linesOf(state.text).size());
    case EM_LINEINDEX: {
        const auto lines = linesOf(state.text);
        const int line = static_cast<int>(wParam);
        std::size_t index = 0;
        const std::size_t wanted = line < 0 ? 0 : static_cast<std::size_t>(line);
        if (wanted >= lines.size()) return -1;
        for (std::size_t i = 0; i < wanted; ++i) index += lines[i].size() + 2;
        return static_cast<LRESULT>(index);
    }
    case EM_LINELENGTH: return static_cast<LRESULT>(linesOf(state.text).front().size());
    case EM_GETLINE: {
        // The buffer's first word holds its size.
        const auto lines = linesOf(state.text);
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam >= lines.size()) return 0;
        WORD size = 0;
        std::memcpy(&size, buffer, sizeof size);
        const std::size_t count = std::min<std::size_t>(lines[wParam].size(), size);
        std::memcpy(buffer, lines[wParam].data(), count);
        return static_cast<LRESULT>(count);
    }
    case WM_CHAR: typeCharacter(state, hwnd, static_cast<char>(wParam)); return 0;
    case WM_PASTE: paste(state, hwnd); return 0;
    case WM_KEYDOWN: pressKey(state, hwnd, wParam); return 0;
    case WM_SETFOCUS: notifyParent(hwnd, EN_SETFOCUS); return 0;
    case WM_KILLFOCUS: notifyParent(hwnd, EN_KILLFOCUS); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerEditClass() { registerControlClass(WC_EDIT, &controlProc<EditState, handleEdit>, IDC_IBEAM); }

}  // namespace win32::detail
