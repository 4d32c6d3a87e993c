/*
 * Counts successful locks up and unlocks down, for IsHeld to read.
 */
#include "CSaveLock.h"

BOOL CSaveLock::Lock(DWORD timeout) {
    const BOOL locked = CCriticalSection::Lock(timeout);
    if (locked) ++m_depth;
    return locked;
}

BOOL CSaveLock::Unlock() {
    --m_depth;
    return CCriticalSection::Unlock();
}
