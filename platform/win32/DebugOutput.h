#pragma once
// Debug output. There is no debugger channel here: with PAVEX_DEBUG_OUTPUT set to 1 the texts are
// appended as lines to debug.log in PAVEX_HOME; otherwise they go nowhere.

#include "win32/WinTypes.h"

void OutputDebugStringA(LPCSTR outputString);
