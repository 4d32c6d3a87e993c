// The tool tip window: its text is its window text. The screen shows a borderless popup as a tip, which
// takes no activation.

#include <string>

#include "win32/ControlSupport.h"
#include "win32/Paint.h"
#include "win32/ToolTips.h"
#include "win32/Window.h"

namespace {

// The tip's place below the mouse, its margin, and a line's height without the drawing side.
constexpr int kTipBelowMouse = 20;
constexpr int kTipMargin = 4;
constexpr int kUnmeasuredLineHeight = 13;

// The text as the tip shows it.
std::string shownText(HWND tip, LPCSTR text) {
    if (GetWindowLong(tip, GWL_STYLE) & TTS_NOPREFIX) return text;
    std::string shown;
    for (const char* c = text; *c; ++c) {
        if (*c == '&' && c[1]) ++c;
        shown += *c;
    }
    return shown;
}

}  // namespace

namespace win32::detail {

void registerToolTipClass() { registerControlClass(TOOLTIPS_CLASS, &DefWindowProc); }

}  // namespace win32::detail

namespace win32 {

void showToolTipBelow(HWND tip, LPCSTR text, POINT mouse) {
    SetWindowText(tip, text);
    const std::string shown = shownText(tip, text);
    const int width = measureTextWidth(tip, shown.c_str(), static_cast<int>(shown.size()));
    const auto lineHeight = paintHooks().lineHeight;
    const int measured = lineHeight ? lineHeight(tip) : 0;
    const int height = measured > 0 ? measured : kUnmeasuredLineHeight;
    SetWindowPos(tip, nullptr, mouse.x, mouse.y + kTipBelowMouse, width + 2 * kTipMargin, height + kTipMargin,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(tip, SW_SHOWNA);
}

}  // namespace win32
