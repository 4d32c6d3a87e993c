// The date and time picker: one SYSTEMTIME (or none, with DTS_SHOWNONE), an optional allowed range, and
// the text it shows in its display format ("yyyy-MM-dd" by default, "HH:mm:ss" with DTS_TIMEFORMAT).
// A person works it field by field: Left, Right, Home and End choose the field, Up and Down (or the
// arrows of its up-down buttons, DTS_UPDOWN) step the chosen field and wrap within the field's range
// without carrying into the next one, and digits are typed into the field. Every change is reported to
// the parent as DTN_DATETIMECHANGE. A click on a field chooses it.

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "win32/Clock.h"
#include "win32/ControlSupport.h"
#include "win32/DateTimeLook.h"
#include "win32/Focus.h"
#include "win32/Paint.h"
#include "win32/VirtualKeys.h"

namespace win32::detail {

namespace {

enum class Field { Literal, Year, Month, MonthName, Day, DayName, Hour24, Hour12, Minute, Second, AmPm };

// One element of the display format: a field with its letter count, or literal text.
struct Element {
    Field field = Field::Literal;
    int letters = 0;
    std::string text;
};

struct DateTimeState {
    SYSTEMTIME value;
    bool none = false;
    DWORD rangeFlags = 0;
    SYSTEMTIME minimum;
    SYSTEMTIME maximum;
    std::string format;
    std::vector<Element> elements;
    // The chosen field, an index into the editable elements.
    int selected = 0;
    // The digits typed into the chosen field since it was chosen.
    int typedValue = 0;
    int typedDigits = 0;
    HWND arrows = nullptr;
};

constexpr int kArrowsWidth = 16;
// The sunken frame, and the margin before the text.
constexpr int kPickerFrame = 2;
constexpr int kPickerMargin = 2;
constexpr std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                     "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysIn(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return days[month - 1] + (month == 2 && isLeap(year) ? 1 : 0);
}

bool isValid(const SYSTEMTIME& t) {
    if (t.wYear < 1601 || t.wYear > 30827 || t.wMonth < 1 || t.wMonth > 12 || t.wDay < 1) return false;
    return t.wDay <= daysIn(t.wYear, t.wMonth) && t.wHour < 24 && t.wMinute < 60 && t.wSecond < 60 &&
           t.wMilliseconds < 1000;
}

long long keyOf(const SYSTEMTIME& t) {
    return ((((t.wYear * 13LL + t.wMonth) * 32 + t.wDay) * 24 + t.wHour) * 60 + t.wMinute) * 60 + t.wSecond;
}

// Sunday is 0.
WORD dayOfWeek(const SYSTEMTIME& t) {
    static constexpr int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int y = t.wYear - (t.wMonth < 3 ? 1 : 0);
    return static_cast<WORD>((y + y / 4 - y / 100 + y / 400 + offsets[t.wMonth - 1] + t.wDay) % 7);
}

// Today and now on the platform's clock, so that a test's calendar time reaches the picker.
SYSTEMTIME now() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    t.wMilliseconds = 0;
    return t;
}

DWORD styleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

bool timeFormat(HWND hwnd) { return (styleOf(hwnd) & DTS_TIMEFORMAT) == DTS_TIMEFORMAT; }

// The elements of a display format in the picker's notation: d dd ddd dddd, M MM MMM MMMM, y yy yyyy,
// h hh (12-hour), H HH, m mm, s ss, t tt, 'quoted text'; every other character stands for itself.
std::vector<Element> parseFormat(const std::string& format) {
    std::vector<Element> elements;
    const auto literal = [&elements](const std::string& text) {
        if (!elements.empty() && elements.back().field == Field::Literal) {
            elements.back().text += text;
        } else {
            elements.push_back({Field::Literal, 0, text});
        }
    };
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'') {
            const std::size_t end = format.find('\'', i + 1);
            // '' inside or outside quotes is one quote.
            if (end == i + 1) {
                literal("'");
                i += 2;
                continue;
            }
            literal(format.substr(i + 1, (end == std::string::npos ? format.size() : end) - i - 1));
            i = end == std::string::npos ? format.size() : end + 1;
            continue;
        }
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        const int n = static_cast<int>(run);
        Field field = Field::Literal;
        switch (c) {
        case 'd': field = n >= 3 ? Field::DayName : Field::Day; break;
        case 'M': field = n >= 3 ? Field::MonthName : Field::Month; break;
        case 'y': field = Field::Year; break;
        case 'h': field = Field::Hour12; break;
        case 'H': field = Field::Hour24; break;
        case 'm': field = Field::Minute; break;
        case 's': field = Field::Second; break;
        case 't': field = Field::AmPm; break;
        default: break;
        }
        if (field == Field::Literal) {
            literal(format.substr(i, run));
        } else {
            elements.push_back({field, n, {}});
        }
        i += run;
    }
    return elements;
}

void applyFormat(DateTimeState& state, HWND hwnd) {
    const std::string format = !state.format.empty() ? state.format
                               : timeFormat(hwnd)    ? std::string("HH:mm:ss")
                                                     : std::string("yyyy-MM-dd");
    state.elements = parseFormat(format);
    state.selected = 0;
    state.typedDigits = 0;
}

bool editable(const Element& e) { return e.field != Field::Literal && e.field != Field::DayName; }

std::vector<const Element*> editableElements(const DateTimeState& state) {
    std::vector<const Element*> fields;
    for (const Element& e : state.elements) {
        if (editable(e)) fields.push_back(&e);
    }
    return fields;
}

const Element* selectedElement(const DateTimeState& state) {
    const auto fields = editableElements(state);
    if (fields.empty()) return nullptr;
    return fields[static_cast<std::size_t>(std::clamp(state.selected, 0, static_cast<int>(fields.size()) - 1))];
}

std::string number(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// The text one element shows for the time.
std::string elementText(const Element& e, const SYSTEMTIME& t) {
    const int pad = e.letters >= 2 ? 2 : 1;
    switch (e.field) {
    case Field::Literal: return e.text;
    case Field::Year:
        return e.letters >= 3 ? number(t.wYear, 4) : e.letters == 2 ? number(t.wYear % 100, 2) : std::to_string(t.wYear % 100);
    case Field::Month: return number(t.wMonth, pad);
    case Field::MonthName: return e.letters == 3 ? std::string(kMonthNames[t.wMonth - 1u]).substr(0, 3) : kMonthNames[t.wMonth - 1u];
    case Field::Day: return number(t.wDay, pad);
    case Field::DayName: return e.letters == 3 ? std::string(kDayNames[t.wDayOfWeek % 7u]).substr(0, 3) : kDayNames[t.wDayOfWeek % 7u];
    case Field::Hour24: return number(t.wHour, pad);
    case Field::Hour12: return number(t.wHour % 12 == 0 ? 12 : t.wHour % 12, pad);
    case Field::Minute: return number(t.wMinute, pad);
    case Field::Second: return number(t.wSecond, pad);
    case Field::AmPm: return std::string(t.wHour < 12 ? "AM" : "PM").substr(0, e.letters >= 2 ? 2 : 1);
    }
    return {};
}

std::string shownText(const DateTimeState& state) {
    if (state.none) return {};
    std::string text;
    for (const Element& e : state.elements) text += elementText(e, state.value);
    return text;
}

bool withinRange(const DateTimeState& state, const SYSTEMTIME& t) {
    if ((state.rangeFlags & GDTR_MIN) && keyOf(t) < keyOf(state.minimum)) return false;
    if ((state.rangeFlags & GDTR_MAX) && keyOf(t) > keyOf(state.maximum)) return false;
    return true;
}

// Takes the time a person made, when it is a valid one inside the range, and tells the parent.
void change(DateTimeState& state, HWND hwnd, SYSTEMTIME next) {
    if (next.wDay > daysIn(next.wYear, next.wMonth)) next.wDay = static_cast<WORD>(daysIn(next.wYear, next.wMonth));
    if (!isValid(next) || !withinRange(state, next) || keyOf(next) == keyOf(state.value)) return;
    next.wDayOfWeek = dayOfWeek(next);
    state.value = next;
    InvalidateRect(hwnd, nullptr, TRUE);
    NMDATETIMECHANGE changed;
    changed.dwFlags = static_cast<DWORD>(GDT_VALID);
    changed.st = state.value;
    notifyParent(hwnd, changed.nmhdr, DTN_DATETIMECHANGE);
}

int wrapped(int value, int low, int high) {
    const int span = high - low + 1;
    return low + (((value - low) % span) + span) % span;
}

// One step of the chosen field; the field wraps within its own range and leaves the others alone.
void step(DateTimeState& state, HWND hwnd, int delta) {
    const Element* e = selectedElement(state);
    if (!e || state.none) return;
    state.typedDigits = 0;
    SYSTEMTIME t = state.value;
    switch (e->field) {
    case Field::Year: t.wYear = static_cast<WORD>(wrapped(t.wYear + delta, 1601, 9999)); break;
    case Field::Month:
    case Field::MonthName: t.wMonth = static_cast<WORD>(wrapped(t.wMonth + delta, 1, 12)); break;
    case Field::Day: t.wDay = static_cast<WORD>(wrapped(t.wDay + delta, 1, daysIn(t.wYear, t.wMonth))); break;
    case Field::Hour24: t.wHour = static_cast<WORD>(wrapped(t.wHour + delta, 0, 23)); break;
    // The half of the day stays; 11 goes on to 12 of the same half.
    case Field::Hour12: t.wHour = static_cast<WORD>(t.wHour / 12 * 12 + wrapped(t.wHour % 12 + delta, 0, 11)); break;
    case Field::Minute: t.wMinute = static_cast<WORD>(wrapped(t.wMinute + delta, 0, 59)); break;
    case Field::Second: t.wSecond = static_cast<WORD>(wrapped(t.wSecond + delta, 0, 59)); break;
    case Field::AmPm: t.wHour = static_cast<WORD>((t.wHour + 12) % 24); break;
    default: return;
    }
    change(state, hwnd, t);
}

// The field's range and the digits it takes.
struct Limits {
    int low, high, digits;
};

Limits limitsOf(const Element& e, const SYSTEMTIME& t) {
    switch (e.field) {
    case Field::Year: return e.letters >= 3 ? Limits{1601, 9999, 4} : Limits{0, 99, 2};
    case Field::Month:
    case Field::MonthName: return {1, 12, 2};
    case Field::Day: return {1, daysIn(t.wYear, t.wMonth), 2};
    case Field::Hour24: return {0, 23, 2};
    case Field::Hour12: return {1, 12, 2};
    case Field::Minute:
    case Field::Second: return {0, 59, 2};
    default: return {0, 0, 0};
    }
}

// A digit typed into the chosen field: it extends the digits typed so far while the field can hold them,
// otherwise it begins the field anew.
void typeDigit(DateTimeState& state, HWND hwnd, int digit) {
    const Element* e = selectedElement(state);
    if (!e || state.none || e->field == Field::AmPm) return;
    const Limits limits = limitsOf(*e, state.value);
    int value = state.typedValue * 10 + digit;
    if (state.typedDigits == 0 || state.typedDigits >= limits.digits || value > limits.high) {
        value = digit;
        state.typedDigits = 0;
    }
    state.typedValue = value;
    ++state.typedDigits;
    SYSTEMTIME t = state.value;
    switch (e->field) {
    case Field::Year:
        if (limits.digits == 4) {
            if (state.typedDigits < 4) return;  // a year is taken when all four digits are there
            t.wYear = static_cast<WORD>(value);
        } else {
            // Two digits stand for 1930 to 2029.
            t.wYear = static_cast<WORD>(value < 30 ? 2000 + value : 1900 + value);
        }
        break;
    case Field::Month:
    case Field::MonthName: t.wMonth = static_cast<WORD>(value); break;
    case Field::Day: t.wDay = static_cast<WORD>(value); break;
    case Field::Hour24: t.wHour = static_cast<WORD>(value); break;
    case Field::Hour12: t.wHour = static_cast<WORD>(t.wHour / 12 * 12 + value % 12); break;
    case Field::Minute: t.wMinute = static_cast<WORD>(value); break;
    case Field::Second: t.wSecond = static_cast<WORD>(value); break;
    default: return;
    }
    if (value < limits.low) return;  // a leading 0 of a field that begins at 1 waits for its second digit
    change(state, hwnd, t);
}

void typeLetter(DateTimeState& state, HWND hwnd, char letter) {
    const Element* e = selectedElement(state);
    if (!e || state.none || e->field != Field::AmPm) return;
    const bool pm = letter == 'p' || letter == 'P';
    if (!pm && letter != 'a' && letter != 'A') return;
    SYSTEMTIME t = state.value;
    t.wHour = static_cast<WORD>(t.wHour % 12 + (pm ? 12 : 0));
    change(state, hwnd, t);
}

void choose(DateTimeState& state, int field) {
    const int count = static_cast<int>(editableElements(state).size());
    if (count == 0) return;
    state.selected = wrapped(field, 0, count - 1);
    state.typedDigits = 0;
}

DateTimeLook lookOf(const DateTimeState& state, HWND hwnd) {
    DateTimeLook look;
    RECT client{};
    GetClientRect(hwnd, &client);
    look.text = RECT{client.left + kPickerFrame, client.top + kPickerFrame, client.right - kPickerFrame, client.bottom - kPickerFrame};
    if (state.arrows) look.text.right = std::max(look.text.left, client.right - kArrowsWidth);
    look.lineHeight = measureLineHeight(hwnd);
    look.top = static_cast<int>(client.top + client.bottom - look.lineHeight) / 2;
    if (state.none) return look;
    const bool focused = GetFocus() == hwnd;
    int x = static_cast<int>(look.text.left) + kPickerMargin;
    int field = 0;
    for (const Element& e : state.elements) {
        DateTimePiece piece;
        piece.text = elementText(e, state.value);
        piece.left = x;
        piece.field = editable(e);
        if (piece.field) piece.chosen = focused && field++ == state.selected;
        x += measureTextWidth(hwnd, piece.text.c_str(), static_cast<int>(piece.text.size()));
        look.pieces.push_back(std::move(piece));
    }
    return look;
}

// A click chooses the field under it, or the nearest one when it falls between fields.
void clickAt(DateTimeState& state, HWND hwnd, int x) {
    SetFocus(hwnd);
    const DateTimeLook look = lookOf(state, hwnd);
    int best = -1;
    int bestDistance = 0;
    int field = 0;
    for (std::size_t i = 0; i < look.pieces.size(); ++i) {
        const DateTimePiece& piece = look.pieces[i];
        if (!piece.field) continue;
        const int right = i + 1 < look.pieces.size() ? look.pieces[i + 1].left
                                                     : piece.left + measureTextWidth(hwnd, piece.text.c_str(), static_cast<int>(piece.text.size()));
        const int distance = x < piece.left ? piece.left - x : (x >= right ? x - right + 1 : 0);
        if (best < 0 || distance < bestDistance) {
            best = field;
            bestDistance = distance;
        }
        ++field;
    }
    if (best >= 0) choose(state, best);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void placeArrows(const DateTimeState& state, int width, int height) {
    if (state.arrows) MoveWindow(state.arrows, std::max(0, width - kArrowsWidth), 0, std::min(width, kArrowsWidth), height, FALSE);
}

LRESULT handleDateTime(DateTimeState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        state.value = now();
        state.value.wDayOfWeek = dayOfWeek(state.value);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_CREATE: {
        applyFormat(state, hwnd);
        if (styleOf(hwnd) & DTS_UPDOWN) {
            // The up-down buttons are a child of their own, as a person's clicks on them are.
            const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
            state.arrows = CreateWindowEx(0, UPDOWN_CLASS, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hwnd, nullptr, nullptr, nullptr);
            if (state.arrows) {
                SendMessage(state.arrows, UDM_SETRANGE32, static_cast<WPARAM>(-1), 1);
                if (create) placeArrows(state, create->cx, create->cy);
            }
        }
        return 0;
    }
    case WM_SIZE:
        placeArrows(state, LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)));
        return 0;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header && header->hwndFrom == state.arrows && header->code == UDN_DELTAPOS) {
            SetFocus(hwnd);
            step(state, hwnd, reinterpret_cast<NMUPDOWN*>(header)->iDelta > 0 ? 1 : -1);
            return 1;  // the buttons keep no position of their own
        }
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        state.typedDigits = 0;
        InvalidateRect(hwnd, nullptr, TRUE);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: clickAt(state, hwnd, static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam)))); return 0;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_UP: step(state, hwnd, 1); return 0;
        case VK_DOWN: step(state, hwnd, -1); return 0;
        case VK_LEFT: choose(state, state.selected - 1); return 0;
        case VK_RIGHT: choose(state, state.selected + 1); return 0;
        case VK_HOME: choose(state, 0); return 0;
        case VK_END: choose(state, -1); return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
        }
    case WM_CHAR: {
        const char c = static_cast<char>(wParam);
        if (c >= '0' && c <= '9') {
            typeDigit(state, hwnd, c - '0');
        } else {
            typeLetter(state, hwnd, c);
        }
        return 0;
    }
    case WM_GETTEXT: return copyText(shownText(state), wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(shownText(state).size());
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case DTM_GETSYSTEMTIME:
        if (state.none) return GDT_NONE;
        if (auto* out = reinterpret_cast<SYSTEMTIME*>(lParam)) *out = state.value;
        return GDT_VALID;
    case DTM_SETSYSTEMTIME: {
        if (static_cast<LRESULT>(wParam) == GDT_NONE) {
            if (!(styleOf(hwnd) & DTS_SHOWNONE)) return FALSE;
            state.none = true;
            return TRUE;
        }
        const auto* in = reinterpret_cast<const SYSTEMTIME*>(lParam);
        if (!in || !isValid(*in) || !withinRange(state, *in)) return FALSE;
        state.value = *in;
        state.value.wDayOfWeek = dayOfWeek(*in);
        state.none = false;
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case DTM_SETRANGE: {
        const auto* range = reinterpret_cast<const SYSTEMTIME*>(lParam);
        const auto flags = static_cast<DWORD>(wParam);
        if (((flags & GDTR_MIN) && (!range || !isValid(range[0]))) || ((flags & GDTR_MAX) && (!range || !isValid(range[1])))) {
            return FALSE;
        }
        state.rangeFlags = flags;
        if (flags & GDTR_MIN) state.minimum = range[0];
        if (flags & GDTR_MAX) state.maximum = range[1];
        return TRUE;
    }
    case DTM_GETRANGE:
        if (auto* out = reinterpret_cast<SYSTEMTIME*>(lParam)) {
            out[0] = (state.rangeFlags & GDTR_MIN) ? state.minimum : SYSTEMTIME{};
            out[1] = (state.rangeFlags & GDTR_MAX) ? state.maximum : SYSTEMTIME{};
        }
        return state.rangeFlags;
    case DTM_SETFORMAT:
        // A null format goes back to the style's own.
        state.format = textOf(lParam);
        applyFormat(state, hwnd);
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

DateTimeLook dateTimeLookOf(HWND picker) {
    const DateTimeState* state = hasClass(picker, DATETIMEPICK_CLASS) ? controlStateOf<DateTimeState>(picker) : nullptr;
    return state ? lookOf(*state, picker) : DateTimeLook{};
}

void registerDateTimeClass() { registerControlClass(DATETIMEPICK_CLASS, &controlProc<DateTimeState, handleDateTime>); }

}  // namespace win32::detail
