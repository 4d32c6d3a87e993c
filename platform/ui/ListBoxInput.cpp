/*
 * Turns a wanted set of list box items into clicks, checking the list and all indexes first so
 * that a bad request leaves the selection untouched.
 */
#include "ui/ListBoxInput.h"

#include "ui/ListClicks.h"
#include "ui/PersonInput.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/MouseKeys.h"
#include "win32/Window.h"

namespace ui {

namespace {

bool isItem(HWND list, int index) {
    return index >= 0 && index < static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
}

}  // namespace

bool selectItems(HWND list, const std::vector<int>& indexes) {
    if (!isUsable(list) || indexes.empty()) return false;
    for (const int index : indexes) {
        if (!isItem(list, index)) return false;
    }
    const bool several = (GetWindowLong(list, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    if (!several) return indexes.size() == 1 && select(list, indexes.front());
    // The first item is chosen alone, the others are added with Ctrl held.
    if (!select(list, indexes.front())) return false;
    // An LBS_MULTIPLESEL list toggles an item on a plain click; an extended one would drop the
    // earlier items unless Ctrl is held.
    const UINT add = (GetWindowLong(list, GWL_STYLE) & LBS_EXTENDEDSEL) ? MK_CONTROL : 0;
    for (std::size_t i = 1; i < indexes.size(); ++i) {
        // A further click would deselect an item that is already selected, so in {2, 5, 2} the
        // second 2 is skipped.
        if (SendMessage(list, LB_GETSEL, static_cast<WPARAM>(indexes[i]), 0) > 0) continue;
        clickListBoxItem(list, indexes[i], add);
    }
    return true;
}

bool doubleClickItem(HWND list, int index) {
    return isUsable(list) && isItem(list, index) && doubleClickListBoxItem(list, index);
}

}  // namespace ui
