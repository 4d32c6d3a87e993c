#pragma once
// What copyToClipboard does in every control of the system: the control draws itself with its own OnDraw
// into a bitmap as large as its last drawing, and the clipboard takes the bitmap as CF_BITMAP and owns it.

#include "com/ui/COleControl.h"

namespace graphfw {

// `lastDraw` is the size of the last drawing at (0, 0); before the first one (`drawn` false) the window's
// present size is used, and without a window the clipboard stays as it is.
void copyControlToClipboard(COleControl& control, const CRect& lastDraw, bool drawn);

}  // namespace graphfw
