#include "win32/ScrollBars.h"

#include "win32/Window.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace {

struct Bar {
    int minPos = 0;
    int maxPos = 0;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
};

std::mutex& barsMutex() {
    static std::mutex mutex;
    return mutex;
}

// Keyed by window and bar. Window handles are never reused, so an entry of a window that is gone is never
// met again.
std::map<std::pair<HWND, int>, Bar>& bars() {
    static auto* all = new std::map<std::pair<HWND, int>, Bar>;
    return *all;
}

bool validBar(HWND hwnd, int bar) { return (bar == SB_HORZ || bar == SB_VERT || bar == SB_CTL) && IsWindow(hwnd); }

void clamp(Bar& b) {
    const long long span = static_cast<long long>(b.maxPos) - b.minPos + 1;
    if (span <= 0) {
        b.page = 0;
    } else if (b.page > span) {
        b.page = static_cast<UINT>(span);
    }
    const long long last = b.maxPos - std::max<long long>(static_cast<long long>(b.page) - 1, 0);
    b.pos = static_cast<int>(std::clamp<long long>(b.pos, b.minPos, std::max<long long>(b.minPos, last)));
}

}  // namespace

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    if (!IsWindow(hwnd)) return FALSE;
    DWORD bits = 0;
    switch (bar) {
    case SB_HORZ: bits = WS_HSCROLL; break;
    case SB_VERT: bits = WS_VSCROLL; break;
    case SB_BOTH: bits = WS_HSCROLL | WS_VSCROLL; break;
    default: return FALSE;
    }
    const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(show ? (style | bits) : (style & ~bits)));
    return TRUE;
}

int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL) {
    if (!info || !validBar(hwnd, bar)) return 0;
    std::lock_guard lock(barsMutex());
    Bar& b = bars()[{hwnd, bar}];
    if (info->fMask & SIF_RANGE) {
        b.minPos = info->nMin;
        b.maxPos = info->nMax;
    }
    if (info->fMask & SIF_PAGE) b.page = info->nPage;
    if (info->fMask & SIF_POS) b.pos = info->nPos;
    clamp(b);
    return b.pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
    if (!info || !validBar(hwnd, bar)) return FALSE;
    std::lock_guard lock(barsMutex());
    const Bar b = bars()[{hwnd, bar}];
    if (info->fMask & SIF_RANGE) {
        info->nMin = b.minPos;
        info->nMax = b.maxPos;
    }
    if (info->fMask & SIF_PAGE) info->nPage = b.page;
    if (info->fMask & SIF_POS) info->nPos = b.pos;
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = b.pos;
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    const int previous = GetScrollPos(hwnd, bar);
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return previous;
}

int GetScrollPos(HWND hwnd, int bar) {
    SCROLLINFO info;
    info.fMask = SIF_POS;
    return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
    if (!validBar(hwnd, bar)) return FALSE;
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = minPos;
    info.nMax = maxPos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    if (!GetScrollInfo(hwnd, bar, &info)) return FALSE;
    if (minPos) *minPos = info.nMin;
    if (maxPos) *maxPos = info.nMax;
    return TRUE;
}
