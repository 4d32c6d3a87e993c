// The tool tip window: its text is its window text. The screen shows a borderless popup as a tip, which
// takes no activation.

#include "win32/ControlSupport.h"
#include "win32/ToolTips.h"

namespace win32::detail {

void registerToolTipClass() { registerControlClass(TOOLTIPS_CLASS, &DefWindowProc); }

}  // namespace win32::detail
