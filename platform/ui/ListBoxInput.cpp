#include "ui/ListBoxInput.h"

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

void notifyParent(HWND list, WORD code) {
    if ((GetWindowLong(list, GWL_STYLE) & LBS_NOTIFY) == 0) return;
    SendMessage(GetParent(list), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(list)), code),
                reinterpret_cast<LPARAM>(list));
}

}  // namespace

bool selectItems(HWND list, const std::vector<int>& indexes) {
    if (!isUsable(list) || indexes.empty()) return false;
    for (const int index : indexes) {
        if (!isItem(list, index)) return false;
    }
    const bool several = (GetWindowLong(list, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    if (!several) return indexes.size() == 1 && select(list, indexes.front());
    SendMessage(list, LB_SETSEL, FALSE, -1);
    for (const int index : indexes) {
        SendMessage(list, LB_SETSEL, TRUE, index);
        notifyParent(list, LBN_SELCHANGE);
    }
    return true;
}

bool doubleClickItem(HWND list, int index) {
    if (!isUsable(list) || !isItem(list, index) || !select(list, index)) return false;
    SendMessage(list, WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
    return true;
}

}  // namespace ui
