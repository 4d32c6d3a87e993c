// The date and time picker: one SYSTEMTIME (or none, with DTS_SHOWNONE), an optional allowed range, and
// the text it shows ("2024-05-01", or "13:45:00" with DTS_TIMEFORMAT).

#include <cstdio>
#include <ctime>

#include "win32/ControlSupport.h"

namespace win32::detail {

namespace {

struct DateTimeState {
    SYSTEMTIME value;
    bool none = false;
    DWORD rangeFlags = 0;
    SYSTEMTIME minimum;
    SYSTEMTIME maximum;
    std::string format;
};

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool isValid(const SYSTEMTIME& t) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (t.wYear < 1601 || t.wYear > 30827 || t.wMonth < 1 || t.wMonth > 12 || t.wDay < 1) return false;
    const int last = days[t.wMonth - 1] + (t.wMonth == 2 && isLeap(t.wYear) ? 1 : 0);
    return t.wDay <= last && t.wHour < 24 && t.wMinute < 60 && t.wSecond < 60 && t.wMilliseconds < 1000;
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

SYSTEMTIME now() {
    const std::time_t clock = std::time(nullptr);
    std::tm local{};
    localtime_r(&clock, &local);
    SYSTEMTIME t;
    t.wYear = static_cast<WORD>(local.tm_year + 1900);
    t.wMonth = static_cast<WORD>(local.tm_mon + 1);
    t.wDay = static_cast<WORD>(local.tm_mday);
    t.wDayOfWeek = static_cast<WORD>(local.tm_wday);
    t.wHour = static_cast<WORD>(local.tm_hour);
    t.wMinute = static_cast<WORD>(local.tm_min);
    t.wSecond = static_cast<WORD>(local.tm_sec);
    return t;
}

std::string shownText(const DateTimeState& state, HWND hwnd) {
    if (state.none) return {};
    char text[32];
    const SYSTEMTIME& t = state.value;
    if ((static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & DTS_TIMEFORMAT) == DTS_TIMEFORMAT) {
        std::snprintf(text, sizeof text, "%02u:%02u:%02u", t.wHour, t.wMinute, t.wSecond);
    } else {
        std::snprintf(text, sizeof text, "%04u-%02u-%02u", t.wYear, t.wMonth, t.wDay);
    }
    return text;
}

LRESULT handleDateTime(DateTimeState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: state.value = now(); return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_GETTEXT: return copyText(shownText(state, hwnd), wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(shownText(state, hwnd).size());
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case DTM_GETSYSTEMTIME:
        if (state.none) return GDT_NONE;
        if (auto* out = reinterpret_cast<SYSTEMTIME*>(lParam)) *out = state.value;
        return GDT_VALID;
    case DTM_SETSYSTEMTIME: {
        if (static_cast<LRESULT>(wParam) == GDT_NONE) {
            if (!(GetWindowLong(hwnd, GWL_STYLE) & DTS_SHOWNONE)) return FALSE;
            state.none = true;
            return TRUE;
        }
        const auto* in = reinterpret_cast<const SYSTEMTIME*>(lParam);
        if (!in || !isValid(*in)) return FALSE;
        if ((state.rangeFlags & GDTR_MIN) && keyOf(*in) < keyOf(state.minimum)) return FALSE;
        if ((state.rangeFlags & GDTR_MAX) && keyOf(*in) > keyOf(state.maximum)) return FALSE;
        state.value = *in;
        state.value.wDayOfWeek = dayOfWeek(*in);
        state.none = false;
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
    case DTM_SETFORMAT: state.format = textOf(lParam); return TRUE;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerDateTimeClass() { registerControlClass(DATETIMEPICK_CLASS, &controlProc<DateTimeState, handleDateTime>); }

}  // namespace win32::detail
