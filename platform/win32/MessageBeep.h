#pragma once
// MessageBeep: there is no loudspeaker; the sounds asked for are counted so that tests can see them.

#include "win32/WinTypes.h"

BOOL MessageBeep(UINT type);

namespace win32 {

// How many beeps were asked for since the start, and the type of the last one.
unsigned beepCount();
UINT lastBeepType();

}  // namespace win32
