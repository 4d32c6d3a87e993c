#pragma once
// The front panel's key bindings and text-key replacements, handed to Paneworks on Connect. Built when the
// module is loaded and kept until the process ends.

#include "QELKeyBinding.h"
#include "QELKeyReplacement.h"

namespace BtPavexMMIStartup {

inline constexpr int kKeyBindingCount = 72;

// The 72 bindings, then the end marker (key -1).
extern QELKeyBinding* KeyBindingTable[kKeyBindingCount + 1];
// Shift+Tab as Up, Tab as Down, then a null end.
extern QELKeyReplacement* TextKeyReplacementTable[3];

}  // namespace BtPavexMMIStartup
