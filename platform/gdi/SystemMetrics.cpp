#include "gdi/SystemMetrics.h"

#include <iterator>

#include "gdi/StockObjects.h"
#include "win32/NonClient.h"

namespace {

// The classic "Windows Standard" scheme.
constexpr COLORREF kSysColours[] = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),        // COLOR_3DDKSHADOW
    RGB(223, 223, 223),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(180, 180, 180),  // 25, unnamed
    RGB(0, 0, 255),      // COLOR_HOTLIGHT
    RGB(16, 132, 208),   // COLOR_GRADIENTACTIVECAPTION
    RGB(181, 181, 181),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(0, 0, 128),      // COLOR_MENUHILIGHT
    RGB(192, 192, 192),  // COLOR_MENUBAR
};

struct Metric {
    int index;
    int value;
};

constexpr Metric kMetrics[] = {
    // The frame's metrics are those the window core lays frames out with (win32/NonClient.h).
    {SM_CXSCREEN, 1280},     {SM_CYSCREEN, 1024},       {SM_CXVSCROLL, win32::kScrollBarWidth},
    {SM_CYHSCROLL, win32::kScrollBarWidth},                {SM_CYCAPTION, win32::kCaptionHeight},
    {SM_CXBORDER, win32::kBorderWidth},                    {SM_CYBORDER, win32::kBorderWidth},
    {SM_CXDLGFRAME, win32::kDialogFrameWidth},             {SM_CYDLGFRAME, win32::kDialogFrameWidth},
    {SM_CYVTHUMB, 16},       {SM_CXHTHUMB, 16},         {SM_CXICON, 32},
    {SM_CYICON, 32},         {SM_CXCURSOR, 32},         {SM_CYCURSOR, 32},        {SM_CYMENU, win32::kMenuBarHeight},
    {SM_CXFULLSCREEN, 1280}, {SM_CYFULLSCREEN, 1024 - win32::kCaptionHeight},   {SM_CYVSCROLL, win32::kScrollArrowLength},
    {SM_CXHSCROLL, win32::kScrollArrowLength},
    {SM_CXMIN, 112},         {SM_CYMIN, win32::kCaptionHeight + 2 * win32::kSizingFrameWidth},            {SM_CXSIZE, win32::kCaptionButtonSide}, {SM_CYSIZE, win32::kCaptionButtonSide},
    {SM_CXFRAME, win32::kSizingFrameWidth},                {SM_CYFRAME, win32::kSizingFrameWidth},
    {SM_CXDOUBLECLK, 4},      {SM_CYDOUBLECLK, 4},
    {SM_CXICONSPACING, 75},  {SM_CYICONSPACING, 75},    {SM_CXEDGE, win32::kEdgeWidth}, {SM_CYEDGE, win32::kEdgeWidth},
    {SM_CXSMICON, 16},       {SM_CYSMICON, 16},         {SM_CYSMCAPTION, win32::kSmallCaptionHeight},
    // The buttons of a maximised document on the menu bar: a cell as high as the bar.
    {SM_CXMENUSIZE, win32::kMenuButtonSide}, {SM_CYMENUSIZE, win32::kMenuButtonSide},         {SM_CXMAXIMIZED, 1288},   {SM_CYMAXIMIZED, 1032},
    {SM_CXDRAG, 4},          {SM_CYDRAG, 4},            {SM_CXVIRTUALSCREEN, 1280}, {SM_CYVIRTUALSCREEN, 1024},
    {SM_CMONITORS, 1},
};

}  // namespace

DWORD GetSysColor(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kSysColours))) return 0;
    return kSysColours[index];
}

HBRUSH GetSysColorBrush(int index) { return gdi::detail::sysColourBrush(index); }

int GetSystemMetrics(int index) {
    for (const Metric& m : kMetrics)
        if (m.index == index) return m.value;
    return 0;
}
