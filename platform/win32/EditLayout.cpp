// Where the edit control's characters show: its lines, the position under a point, scrolling to the caret,
// and the look its painting draws.

#include <algorithm>

#include "win32/CodePage.h"
#include "win32/ControlSupport.h"
#include "win32/EditLook.h"
#include "win32/EditState.h"
#include "win32/Focus.h"
#include "win32/Paint.h"
#include "win32/ScrollBars.h"

namespace win32::detail {

namespace {

bool wraps(HWND hwnd) { return isMultiLine(hwnd) && !(editStyle(hwnd) & ES_AUTOHSCROLL); }

// The characters between two positions, each shown as one password character.
std::size_t characterCount(const std::string& text, std::size_t from, std::size_t to) {
    std::size_t count = 0;
    for (std::size_t at = from; at < to; at = nextPosition(text, at)) ++count;
    return count;
}

// The line as shown from `from` to `to`.
std::string shownText(const EditState& state, std::size_t from, std::size_t to) {
    if (state.passwordChar) return std::string(characterCount(state.text, from, to), state.passwordChar);
    return state.text.substr(from, to - from);
}

// The shift of a centred or right-aligned line that is narrower than the formatting rectangle.
int alignment(const EditState& state, HWND hwnd, const EditLine& line) {
    const DWORD style = editStyle(hwnd);
    if (!(style & (ES_CENTER | ES_RIGHT))) return 0;
    const RECT format = formatRect(hwnd);
    const int room = static_cast<int>(format.right - format.left) - widthBetween(state, hwnd, line.start, line.end);
    if (room <= 0) return 0;
    return (style & ES_CENTER) ? room / 2 : room;
}

// Wraps one paragraph [from, end) into lines that fit `width`, breaking after the spaces that end a word; a
// word longer than the width is broken where it must be.
void wrapParagraph(const EditState& state, HWND hwnd, std::size_t from, std::size_t end, std::size_t after, int width,
                   std::vector<EditLine>& lines) {
    const std::string& text = state.text;
    std::size_t start = from;
    for (;;) {
        std::size_t fits = start;
        while (fits < end) {
            const std::size_t next = std::min(nextPosition(text, fits), end);
            if (fits > start && widthBetween(state, hwnd, start, next) > width) break;
            fits = next;
        }
        if (fits >= end) {
            lines.push_back({start, end, after});
            return;
        }
        std::size_t lineEnd = fits;
        for (std::size_t at = fits; at > start; --at) {
            if (text[at - 1] == ' ') {
                lineEnd = at;
                break;
            }
        }
        while (lineEnd < end && text[lineEnd] == ' ') ++lineEnd;
        if (lineEnd >= end) {
            lines.push_back({start, end, after});
            return;
        }
        lines.push_back({start, lineEnd, lineEnd});
        start = lineEnd;
    }
}

// The position under x on the line: the nearest character boundary, or (`within`) the start of the
// character x falls in.
std::size_t positionOnLine(const EditState& state, HWND hwnd, const EditLine& line, int x, bool within) {
    const RECT format = formatRect(hwnd);
    const int left = static_cast<int>(format.left) + alignment(state, hwnd, line) - state.scrollX;
    std::size_t at = line.start;
    int atX = left;
    while (at < line.end) {
        const std::size_t next = std::min(nextPosition(state.text, at), line.end);
        const int nextX = left + widthBetween(state, hwnd, line.start, next);
        if (x < (within ? nextX : (atX + nextX) / 2)) return at;
        at = next;
        atX = nextX;
    }
    return at;
}

}  // namespace

DWORD editStyle(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

bool isMultiLine(HWND hwnd) { return (editStyle(hwnd) & ES_MULTILINE) != 0; }

std::size_t nextPosition(const std::string& text, std::size_t at) {
    if (at >= text.size()) return text.size();
    if (text.compare(at, 2, "\r\n") == 0) return at + 2;
    return static_cast<std::size_t>(CharNext(text.c_str() + at) - text.c_str());
}

std::size_t previousPosition(const std::string& text, std::size_t at) {
    at = std::min(at, text.size());
    if (at == 0) return 0;
    if (at >= 2 && text.compare(at - 2, 2, "\r\n") == 0) return at - 2;
    return static_cast<std::size_t>(CharPrev(text.c_str(), text.c_str() + at) - text.c_str());
}

RECT formatRect(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    // A pixel of margin inside the client area; the edge is the window's frame.
    const LONG inset = 1;
    r.left += inset;
    r.top += inset;
    r.right = std::max(r.left, r.right - inset);
    r.bottom = std::max(r.top, r.bottom - inset);
    return r;
}

int visibleLines(HWND hwnd) {
    const RECT format = formatRect(hwnd);
    return std::max(1, static_cast<int>(format.bottom - format.top) / measureLineHeight(hwnd));
}

std::vector<EditLine> layOutLines(const EditState& state, HWND hwnd) {
    const std::string& text = state.text;
    std::vector<EditLine> lines;
    if (!isMultiLine(hwnd)) {
        lines.push_back({0, text.size(), text.size()});
        return lines;
    }
    const RECT format = formatRect(hwnd);
    const int width = std::max(1, static_cast<int>(format.right - format.left));
    const bool wrap = wraps(hwnd);
    std::size_t from = 0;
    for (;;) {
        const std::size_t found = text.find("\r\n", from);
        const std::size_t end = found == std::string::npos ? text.size() : found;
        const std::size_t after = found == std::string::npos ? text.size() : found + 2;
        if (wrap) wrapParagraph(state, hwnd, from, end, after, width, lines);
        else lines.push_back({from, end, after});
        if (found == std::string::npos) return lines;
        from = after;
    }
}

std::size_t lineOf(const std::vector<EditLine>& lines, std::size_t position) {
    std::size_t line = 0;
    while (line + 1 < lines.size() && lines[line + 1].start <= position) ++line;
    return line;
}

int widthBetween(const EditState& state, HWND hwnd, std::size_t from, std::size_t to) {
    if (to <= from) return 0;
    const std::string shown = shownText(state, from, to);
    return measureTextWidth(hwnd, shown.c_str(), static_cast<int>(shown.size()));
}

POINT pointOf(const EditState& state, HWND hwnd, const std::vector<EditLine>& lines, std::size_t position) {
    const RECT format = formatRect(hwnd);
    const std::size_t index = lineOf(lines, position);
    const EditLine& line = lines[index];
    const int x = static_cast<int>(format.left) + alignment(state, hwnd, line) +
                  widthBetween(state, hwnd, line.start, std::min(position, line.end)) - state.scrollX;
    const int y = static_cast<int>(format.top) + (static_cast<int>(index) - state.firstLine) * measureLineHeight(hwnd);
    return POINT{x, y};
}

std::size_t positionAt(const EditState& state, HWND hwnd, const std::vector<EditLine>& lines, POINT point) {
    const RECT format = formatRect(hwnd);
    const int height = measureLineHeight(hwnd);
    const int offset = static_cast<int>(point.y - format.top);
    const int row = offset >= 0 ? offset / height : -((-offset + height - 1) / height);
    const int last = static_cast<int>(lines.size()) - 1;
    const auto index = static_cast<std::size_t>(std::clamp(state.firstLine + row, 0, last));
    const EditLine& line = lines[index];
    const std::size_t at = positionOnLine(state, hwnd, line, static_cast<int>(point.x), false);
    // Past the end of a wrapped line the caret stays on it, before the space the line was broken after.
    if (at == line.end && line.end == line.next && index + 1 < lines.size() && at > line.start)
        return previousPosition(state.text, at);
    return at;
}

std::size_t characterAt(const EditState& state, HWND hwnd, POINT point) {
    const auto lines = layOutLines(state, hwnd);
    const std::size_t nearest = positionAt(state, hwnd, lines, point);
    const EditLine& line = lines[lineOf(lines, nearest)];
    const std::size_t at = positionOnLine(state, hwnd, line, static_cast<int>(point.x), true);
    // Past the end of its line the point is over the line's last character, as on Windows.
    return at == line.end && at > line.start ? previousPosition(state.text, at) : at;
}

bool scrollToCaret(EditState& state, HWND hwnd) {
    const int oldX = state.scrollX;
    const int oldLine = state.firstLine;
    const auto lines = layOutLines(state, hwnd);
    const std::size_t index = lineOf(lines, state.caret);
    if (isMultiLine(hwnd)) {
        const int caretLine = static_cast<int>(index);
        const int shown = visibleLines(hwnd);
        if (caretLine < state.firstLine) state.firstLine = caretLine;
        else if (caretLine >= state.firstLine + shown) state.firstLine = caretLine - shown + 1;
    }
    if (wraps(hwnd)) {
        state.scrollX = 0;
    } else {
        const RECT format = formatRect(hwnd);
        const int width = static_cast<int>(format.right - format.left);
        const EditLine& line = lines[index];
        const int caretX = alignment(state, hwnd, line) + widthBetween(state, hwnd, line.start, state.caret);
        // The caret is a pixel wide: it shows at caretX inside the width.
        if (caretX - state.scrollX > width - 1) state.scrollX = caretX - width + 1;
        if (caretX < state.scrollX) state.scrollX = caretX;
        int widest = 0;
        for (const EditLine& each : lines) widest = std::max(widest, widthBetween(state, hwnd, each.start, each.end));
        state.scrollX = std::clamp(state.scrollX, 0, std::max(0, widest - width + 1));
    }
    updateVerticalScroll(state, hwnd);
    return state.scrollX != oldX || state.firstLine != oldLine;
}

void updateVerticalScroll(EditState& state, HWND hwnd) {
    if (!isMultiLine(hwnd)) {
        state.firstLine = 0;
        return;
    }
    const int count = static_cast<int>(layOutLines(state, hwnd).size());
    const int shown = visibleLines(hwnd);
    state.firstLine = std::clamp(state.firstLine, 0, std::max(0, count - shown));
    if (!(editStyle(hwnd) & WS_VSCROLL)) return;
    SCROLLINFO info;
    // As on Windows, an edit's bar stays in its frame while all the text shows, disabled.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    info.nMax = count - 1;
    info.nPage = static_cast<UINT>(shown);
    info.nPos = state.firstLine;
    SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
}

EditLook editLookOf(HWND edit) {
    EditLook look;
    const EditState* state = hasClass(edit, WC_EDIT) ? controlStateOf<EditState>(edit) : nullptr;
    if (!state) return look;
    look.format = formatRect(edit);
    look.lineHeight = measureLineHeight(edit);
    const auto lines = layOutLines(*state, edit);
    const bool focused = GetFocus() == edit;
    const std::size_t selectionStart = state->selectionStart();
    const std::size_t selectionEnd = state->selectionEnd();
    for (std::size_t index = static_cast<std::size_t>(state->firstLine); index < lines.size(); ++index) {
        const EditLine& line = lines[index];
        EditLookLine shown;
        shown.origin = pointOf(*state, edit, lines, line.start);
        if (shown.origin.y >= look.format.bottom) break;
        shown.text = shownText(*state, line.start, line.end);
        const std::size_t from = std::clamp(selectionStart, line.start, line.end);
        const std::size_t to = std::clamp(selectionEnd, line.start, line.end);
        if (focused && from < to) {
            shown.selectedFrom = state->passwordChar ? characterCount(state->text, line.start, from) : from - line.start;
            shown.selectedTo = state->passwordChar ? characterCount(state->text, line.start, to) : to - line.start;
            shown.selectionLeft = static_cast<int>(shown.origin.x) + widthBetween(*state, edit, line.start, from);
            shown.selectionRight = static_cast<int>(shown.origin.x) + widthBetween(*state, edit, line.start, to);
        }
        look.lines.push_back(std::move(shown));
    }
    look.caretShown = focused;
    look.caret = pointOf(*state, edit, lines, state->caret);
    return look;
}

}  // namespace win32::detail
