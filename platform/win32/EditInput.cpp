// The edit control worked by a person: typed characters, the keys that move the caret and extend the
// selection, the mouse that places and drags it, and the clipboard.

#include <algorithm>
#include <cctype>
#include <cstring>

#include "win32/Capture.h"
#include "win32/Clipboard.h"
#include "win32/ClipboardMessages.h"
#include "win32/ControlSupport.h"
#include "win32/EditState.h"
#include "win32/Focus.h"
#include "win32/GlobalMemory.h"
#include "win32/KeyboardState.h"
#include "win32/Messages.h"
#include "win32/MessageBeep.h"
#include "win32/Paint.h"
#include "win32/VirtualKeys.h"

namespace win32::detail {

namespace {

// The characters Ctrl with a letter types.
constexpr char kCtrlA = 0x01;
constexpr char kCtrlC = 0x03;
constexpr char kCtrlV = 0x16;
constexpr char kCtrlX = 0x18;

bool readOnly(HWND hwnd) { return (editStyle(hwnd) & ES_READONLY) != 0; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isBreak(char c) { return c == '\r' || c == '\n'; }
bool isWordCharacter(char c) { return !isBlank(c) && !isBreak(c); }

void shown(EditState& state, HWND hwnd) {
    scrollToCaret(state, hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
}

// The caret goes to `position`; the selection follows it, or (extend) keeps its anchor.
void moveCaret(EditState& state, HWND hwnd, std::size_t position, bool extend) {
    state.caret = position;
    if (!extend) state.anchor = position;
    shown(state, hwnd);
}

// The start of the word before the position: back over blanks, then over the word.
std::size_t wordBefore(const std::string& text, std::size_t at) {
    while (at > 0 && isBlank(text[at - 1])) at = previousPosition(text, at);
    if (at > 0 && isBreak(text[at - 1])) return previousPosition(text, at);
    while (at > 0 && isWordCharacter(text[previousPosition(text, at)])) at = previousPosition(text, at);
    return at;
}

// The start of the word after the position: over the rest of the word, then over blanks.
std::size_t wordAfter(const std::string& text, std::size_t at) {
    if (at < text.size() && isBreak(text[at])) return nextPosition(text, at);
    while (at < text.size() && isWordCharacter(text[at])) at = nextPosition(text, at);
    while (at < text.size() && isBlank(text[at])) at = nextPosition(text, at);
    return at;
}

// The position on the line `rows` lines up (negative) or down from the caret's, under the caret.
std::size_t verticalStep(const EditState& state, HWND hwnd, int rows) {
    const auto lines = layOutLines(state, hwnd);
    const std::size_t line = lineOf(lines, state.caret);
    if ((rows < 0 && line == 0) || (rows > 0 && line + 1 >= lines.size())) return state.caret;
    POINT at = pointOf(state, hwnd, lines, state.caret);
    at.y += rows * measureLineHeight(hwnd);
    return positionAt(state, hwnd, lines, at);
}

// Where Home and End go on the caret's line as shown.
std::size_t lineStart(const EditState& state, HWND hwnd) {
    const auto lines = layOutLines(state, hwnd);
    return lines[lineOf(lines, state.caret)].start;
}

std::size_t lineEnd(const EditState& state, HWND hwnd) {
    const auto lines = layOutLines(state, hwnd);
    const std::size_t index = lineOf(lines, state.caret);
    const EditLine& line = lines[index];
    // A wrapped line ends where the next begins; End stays on this one, before its last space.
    if (line.end == line.next && index + 1 < lines.size() && line.end > line.start)
        return previousPosition(state.text, line.end);
    return line.end;
}

// The clipboard keys ask the window itself, as on Windows: a window that takes no WM_PASTE (a subclass that
// swallows it) pastes by no key either.
void askClipboard(HWND hwnd, UINT message) { SendMessage(hwnd, message, 0, 0); }

void deleteAtCaret(EditState& state, HWND hwnd, bool forward) {
    if (readOnly(hwnd)) return;
    if (state.anchor == state.caret) {
        if (forward) {
            if (state.caret >= state.text.size()) return;
            state.caret = nextPosition(state.text, state.caret);
        } else {
            if (state.caret == 0) return;
            state.anchor = previousPosition(state.text, state.caret);
        }
    }
    if (replaceSelection(state, hwnd, {})) changed(state, hwnd);
}

}  // namespace

std::string casedText(HWND hwnd, std::string text) {
    const DWORD style = editStyle(hwnd);
    if (style & ES_UPPERCASE) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    } else if (style & ES_LOWERCASE) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    return text;
}

void changed(EditState& state, HWND hwnd) {
    state.modified = true;
    shown(state, hwnd);
    notifyParent(hwnd, EN_UPDATE);
    notifyParent(hwnd, EN_CHANGE);
}

bool replaceSelection(EditState& state, HWND hwnd, std::string insert) {
    const std::size_t start = state.selectionStart();
    const std::size_t end = state.selectionEnd();
    const std::size_t kept = state.text.size() - (end - start);
    const std::size_t room = state.limit > kept ? state.limit - kept : 0;
    if (insert.size() > room) {
        // Cut at a character's start, so that no lead byte is left alone.
        std::size_t fits = 0;
        while (fits < insert.size()) {
            const std::size_t next = nextPosition(insert, fits);
            if (next > room) break;
            fits = next;
        }
        insert.resize(fits);
        notifyParent(hwnd, EN_MAXTEXT);
    }
    if (insert.empty() && start == end) return false;
    state.text.replace(start, end - start, insert);
    state.anchor = state.caret = start + insert.size();
    return true;
}

void typeCharacter(EditState& state, HWND hwnd, char ch) {
    switch (ch) {
    case kCtrlA:
        state.anchor = 0;
        moveCaret(state, hwnd, state.text.size(), true);
        return;
    case kCtrlC: askClipboard(hwnd, WM_COPY); return;
    case kCtrlV: askClipboard(hwnd, WM_PASTE); return;
    case kCtrlX: askClipboard(hwnd, WM_CUT); return;
    case '\b': deleteAtCaret(state, hwnd, false); return;
    default: break;
    }
    if (readOnly(hwnd)) return;
    const bool multiline = isMultiLine(hwnd);
    const bool newLine = ch == '\r';
    if (newLine) {
        if (!multiline) return;
    } else if (static_cast<unsigned char>(ch) < 0x20 && !(ch == '\t' && multiline)) {
        return;
    } else if ((editStyle(hwnd) & ES_NUMBER) && !std::isdigit(static_cast<unsigned char>(ch))) {
        MessageBeep(0);
        return;
    }
    const std::string insert = newLine ? std::string("\r\n") : std::string(1, ch);
    if (replaceSelection(state, hwnd, casedText(hwnd, insert))) changed(state, hwnd);
}

void pressKey(EditState& state, HWND hwnd, WPARAM key) {
    const bool shift = isKeyHeld(VK_SHIFT);
    const bool control = isKeyHeld(VK_CONTROL);
    const bool multiline = isMultiLine(hwnd);
    const std::string& text = state.text;
    switch (key) {
    case VK_LEFT:
        moveCaret(state, hwnd, control ? wordBefore(text, state.caret) : previousPosition(text, state.caret), shift);
        return;
    case VK_RIGHT:
        moveCaret(state, hwnd, control ? wordAfter(text, state.caret) : nextPosition(text, state.caret), shift);
        return;
    // A single-line edit takes Up and Down as Left and Right.
    case VK_UP:
        moveCaret(state, hwnd, multiline ? verticalStep(state, hwnd, -1) : previousPosition(text, state.caret), shift);
        return;
    case VK_DOWN:
        moveCaret(state, hwnd, multiline ? verticalStep(state, hwnd, 1) : nextPosition(text, state.caret), shift);
        return;
    case VK_PRIOR:
    case VK_NEXT: {
        if (!multiline) return;
        const int page = visibleLines(hwnd);
        moveCaret(state, hwnd, verticalStep(state, hwnd, key == VK_PRIOR ? -page : page), shift);
        return;
    }
    case VK_HOME: moveCaret(state, hwnd, control || !multiline ? 0 : lineStart(state, hwnd), shift); return;
    case VK_END: moveCaret(state, hwnd, control || !multiline ? text.size() : lineEnd(state, hwnd), shift); return;
    case VK_DELETE:
        if (shift) askClipboard(hwnd, WM_CUT);
        else deleteAtCaret(state, hwnd, true);
        return;
    case VK_INSERT:
        if (shift) askClipboard(hwnd, WM_PASTE);
        else if (control) askClipboard(hwnd, WM_COPY);
        return;
    default: return;
    }
}

void pressButton(EditState& state, HWND hwnd, POINT point, bool extend) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    state.selecting = true;
    SetCapture(hwnd);
    moveCaret(state, hwnd, positionAt(state, hwnd, layOutLines(state, hwnd), point), extend);
}

void dragTo(EditState& state, HWND hwnd, POINT point) {
    if (!state.selecting) return;
    const std::size_t at = positionAt(state, hwnd, layOutLines(state, hwnd), point);
    if (at != state.caret) moveCaret(state, hwnd, at, true);
}

// The word under the point with the blanks after it; blanks alone when the point is over blanks.
void selectWordAt(EditState& state, HWND hwnd, POINT point) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    const std::string& text = state.text;
    const std::size_t at = characterAt(state, hwnd, point);
    std::size_t start = at;
    std::size_t end = at;
    if (end < text.size() && isWordCharacter(text[end])) {
        while (start > 0 && isWordCharacter(text[previousPosition(text, start)])) start = previousPosition(text, start);
        while (end < text.size() && isWordCharacter(text[end])) end = nextPosition(text, end);
    } else {
        while (start > 0 && isBlank(text[start - 1])) --start;
    }
    while (end < text.size() && isBlank(text[end])) ++end;
    state.anchor = start;
    moveCaret(state, hwnd, end, true);
}

void copySelection(const EditState& state, HWND hwnd) {
    // A password is never handed out.
    if (state.passwordChar || state.anchor == state.caret) return;
    const std::string selected = state.text.substr(state.selectionStart(), state.selectionEnd() - state.selectionStart());
    if (!OpenClipboard(hwnd)) return;
    EmptyClipboard();
    if (const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, selected.size() + 1)) {
        if (void* bytes = GlobalLock(block)) {
            std::memcpy(bytes, selected.c_str(), selected.size() + 1);
            GlobalUnlock(block);
            if (!SetClipboardData(CF_TEXT, block)) GlobalFree(block);
        } else {
            GlobalFree(block);
        }
    }
    CloseClipboard();
}

void cutSelection(EditState& state, HWND hwnd) {
    if (readOnly(hwnd) || state.passwordChar) return;
    copySelection(state, hwnd);
    clearSelection(state, hwnd);
}

void clearSelection(EditState& state, HWND hwnd) {
    if (readOnly(hwnd) || state.anchor == state.caret) return;
    if (replaceSelection(state, hwnd, {})) changed(state, hwnd);
}

// The clipboard's text in place of the selection; a single-line edit takes its first line.
void paste(EditState& state, HWND hwnd) {
    if (readOnly(hwnd)) return;
    if (!OpenClipboard(hwnd)) return;
    std::string text;
    if (const HANDLE block = GetClipboardData(CF_TEXT)) {
        const auto* bytes = static_cast<const char*>(GlobalLock(block));
        if (bytes != nullptr) text.assign(bytes, strnlen(bytes, GlobalSize(block)));
        GlobalUnlock(block);
    }
    CloseClipboard();
    if (!isMultiLine(hwnd)) text = text.substr(0, text.find_first_of("\r\n"));
    if (text.empty() || !replaceSelection(state, hwnd, casedText(hwnd, text))) return;
    changed(state, hwnd);
}

}  // namespace win32::detail
