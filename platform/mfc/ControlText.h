#pragma once
// Inside the platform only: reading texts out of windows and list controls whatever their length.

#include <string>

#include "mfc/CString.h"
#include "win32/WinTypes.h"

namespace mfc::detail {

std::string windowText(HWND hwnd);
// An item's text through the control's length and text messages (CB_GETLBTEXTLEN and CB_GETLBTEXT, or
// LB_GETTEXTLEN and LB_GETTEXT); empty for an item that does not exist.
CString itemText(HWND control, UINT lengthMessage, UINT textMessage, int index);

}  // namespace mfc::detail
