#pragma once
// Inside the platform only: a message box on the screen. Its icon (by the box's MB_ICON... kind), its text,
// its buttons (by the box's type, the default one holding the focus) and its caption, in a dialog centred
// on the window it is about; the person answers it. Esc and the close box answer Cancel, or OK on a box
// whose only button is OK; a button's underlined letter, typed alone or with Alt, presses it.

#include "mfc/AfxMessageBox.h"

namespace ui::detail {

int runMessageBox(const AfxMessageBoxRequest& request);

}  // namespace ui::detail
