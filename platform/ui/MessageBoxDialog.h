#pragma once
// Inside the platform only: a message box on the screen. Its text, its buttons (by the box's type, the
// default one holding the focus) and its caption, in a dialog owned by the window it is about; the person
// answers it. Esc and the close box answer Cancel, or OK on a box whose only button is OK.

#include "mfc/AfxMessageBox.h"

namespace ui::detail {

int runMessageBox(const AfxMessageBoxRequest& request);

}  // namespace ui::detail
