#pragma once
// Tool-tip notifications: the owner of a tool is asked for its text with TTN_NEEDTEXT (WM_NOTIFY); idFrom
// is the tool's id, or its window handle with TTF_IDISHWND.

#include "win32/CommonControls.h"

// The window class of a tool tip: a borderless popup that shows its window text on the info colours and
// takes neither activation nor the mouse. It shows a text's "&" as a menu marks a letter with it, left
// out ("&&" shows one), unless its style has TTS_NOPREFIX.
constexpr const char* TOOLTIPS_CLASS = "tooltips_class32";
constexpr DWORD TTS_NOPREFIX = 0x02;

namespace win32 {

// Gives the tip window the text and shows it, without activating it, just below the mouse (screen
// coordinates), as large as the text in the tip's font with a margin around it.
void showToolTipBelow(HWND tip, LPCSTR text, POINT mouse);

}  // namespace win32

constexpr UINT TTN_FIRST = 0U - 520U;
constexpr UINT TTN_GETDISPINFO = TTN_FIRST - 0;
constexpr UINT TTN_NEEDTEXT = TTN_GETDISPINFO;
constexpr UINT TTN_SHOW = TTN_FIRST - 1;
constexpr UINT TTN_POP = TTN_FIRST - 2;

constexpr UINT TTF_IDISHWND = 0x0001;
constexpr UINT TTF_CENTERTIP = 0x0002;

// The answer goes into szText, or lpszText points at it (or, with hinst, is a string id of that module).
struct NMTTDISPINFO {
    NMHDR hdr;
    LPSTR lpszText = nullptr;
    char szText[80] = {};
    HINSTANCE hinst = nullptr;
    UINT uFlags = 0;
    LPARAM lParam = 0;
};
using LPNMTTDISPINFO = NMTTDISPINFO*;
using TOOLTIPTEXT = NMTTDISPINFO;
using LPTOOLTIPTEXT = NMTTDISPINFO*;
