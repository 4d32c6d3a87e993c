#pragma once
// The look the drivers' list views share: grey backgrounds, whole rows selected with grid lines, and a
// header that takes no clicks, so that the columns keep their widths and order.

#include "mfc/CListCtrl.h"

namespace driver_list {

// `extraStyle`: further extended styles of the list (its check boxes, say).
void applyDriverListStyle(CListCtrl& list, DWORD extraStyle = 0);

}  // namespace driver_list
