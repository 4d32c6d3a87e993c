/*
 * Sets the colours, extended styles and header state of an existing list control in one call.
 */
#include "DriverListStyle.h"

#include "mfc/CHeaderCtrl.h"
#include "win32/CommonControls.h"

namespace driver_list {

namespace {

constexpr COLORREF kListBackground = RGB(192, 192, 192);
constexpr COLORREF kListTextBackground = RGB(210, 210, 210);

}  // namespace

void applyDriverListStyle(CListCtrl& list, DWORD extraStyle) {
    list.SetBkColor(kListBackground);
    list.SetTextBkColor(kListTextBackground);
    // SetExtendedStyle replaces the whole set, so the styles the list already has are merged in.
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | extraStyle);
    if (CHeaderCtrl* header = list.GetHeaderCtrl())
        header->EnableWindow(FALSE);
}

}  // namespace driver_list
