#pragma once
// The application's save lock: a recursive critical section that File Save, File Save As and the
// auto-save pass take, which also tells whether a save holds it, so that an auto-save pass started from a
// message loop inside a save (a file dialog, a message box) can stand aside instead of entering it again.

#include <atomic>

#include "mfc/AfxSync.h"

class CSaveLock : public CCriticalSection {
public:
    BOOL Lock() { return Lock(INFINITE); }
    BOOL Lock(DWORD timeout) override;
    BOOL Unlock() override;
    // Held by some save at this moment.
    bool IsHeld() const { return m_depth.load() > 0; }

private:
    std::atomic<int> m_depth{0};
};
