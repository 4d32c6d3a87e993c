#pragma once
// The count of live objects that keep the library loaded: DllCanUnloadNow answers S_OK only at zero.

#include <atomic>

namespace pavexfsoft {

std::atomic<long>& ModuleLockCount();

// Holds the library while the object that has it as a member lives.
class CModuleLock {
public:
    CModuleLock() { ++ModuleLockCount(); }
    ~CModuleLock() { --ModuleLockCount(); }
    CModuleLock(const CModuleLock&) = delete;
    CModuleLock& operator=(const CModuleLock&) = delete;
};

}  // namespace pavexfsoft
