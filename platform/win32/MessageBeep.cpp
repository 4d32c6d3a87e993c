/*
 * Plays nothing: a beep overwrites the last type, then raises the count, both atomics readable
 * from any thread.
 */
#include "win32/MessageBeep.h"

#include <atomic>

namespace {
std::atomic<unsigned> g_beeps{0};
std::atomic<UINT> g_lastType{0};
}  // namespace

BOOL MessageBeep(UINT type) {
    g_lastType = type;
    ++g_beeps;
    return TRUE;
}

namespace win32 {

unsigned beepCount() { return g_beeps; }
UINT lastBeepType() { return g_lastType; }

}  // namespace win32
