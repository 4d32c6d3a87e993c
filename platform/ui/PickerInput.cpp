/*
 * Drives a date and time picker with posted key and mouse messages, so the functions return before
 * the picker has handled them. A field is chosen with chooseDateField first; stepDateField and
 * clickDateArrows then act on whichever field the picker has current, as nothing here remembers
 * the choice.
 */
#include "ui/PickerInput.h"
#include "ui/PersonInput.h"

#include <cstdlib>
#include <string_view>

#include "win32/CommonControls.h"
#include "win32/Focus.h"
#include "win32/MouseKeys.h"
#include "win32/VirtualKeys.h"
#include "win32/Window.h"

namespace ui {

namespace {

void postKey(HWND target, UINT virtualKey) {
    PostMessage(target, WM_KEYDOWN, virtualKey, 1);
    // Bit 31 marks the key as being released and bit 30 as down before; the low 1 is the repeat
    // count.
    PostMessage(target, WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001u));
}

HWND arrowsOf(HWND picker) {
    for (HWND child = GetWindow(picker, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassName(child, name, sizeof name);
        if (std::string_view(name) == UPDOWN_CLASS) return child;
    }
    return nullptr;
}

}  // namespace

bool chooseDateField(HWND picker, int field) {
    if (!isUsable(picker) || field < 0) return false;
    SetFocus(picker);
    // Home gives a known start, so field 2 is Home and two Rights whatever was chosen before.
    postKey(picker, VK_HOME);
    for (int i = 0; i < field; ++i) postKey(picker, VK_RIGHT);
    return true;
}

bool stepDateField(HWND picker, int steps) {
    if (!isUsable(picker)) return false;
    SetFocus(picker);
    for (int i = 0; i < std::abs(steps); ++i) postKey(picker, steps > 0 ? VK_UP : VK_DOWN);
    return true;
}

bool clickDateArrows(HWND picker, int steps) {
    const HWND arrows = isUsable(picker) ? arrowsOf(picker) : nullptr;
    if (!isUsable(arrows)) return false;
    RECT area{};
    GetClientRect(arrows, &area);
    const int x = (area.right - area.left) / 2;
    // With arrows 20 pixels high, y is 5 for up and 15 for down.
    const int y = steps > 0 ? (area.bottom - area.top) / 4 : (area.bottom - area.top) * 3 / 4;
    for (int i = 0; i < std::abs(steps); ++i) {
        PostMessage(arrows, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
        PostMessage(arrows, WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    }
    return true;
}

}  // namespace ui
