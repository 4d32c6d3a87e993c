// Events and mutexes.

#include <unistd.h>

#include <string>

#include "win32/KernelLock.h"
#include "win32/LastError.h"
#include "win32/NamedObjects.h"
#include "win32/Sync.h"
#include "win32/Threads.h"

namespace {

using win32::KernelObject;

class EventObject final : public KernelObject {
public:
    EventObject(bool manualReset, bool signalled) : m_manualReset(manualReset), m_signalled(signalled) {}
    bool isSignalled(DWORD) const override { return m_signalled; }
    // A satisfied wait uses up the signal of an auto-reset event, while a manual-reset event stays
    // set for the next waiter.
    void acquire(DWORD, bool&) override {
        if (!m_manualReset)
            m_signalled = false;
    }
    void set(bool signalled) { m_signalled = signalled; }

private:
    bool m_manualReset;
    bool m_signalled;
};

// An owner of 0 means free. Otherwise m_count is the number of acquires the owner has yet to
// release, and the two return to 0 together.
class MutexObject final : public KernelObject {
public:
    explicit MutexObject(int processClaim) : m_processClaim(processClaim) {}
    ~MutexObject() override {
        // The object owns this descriptor; a negative value, as for an unnamed mutex, means there
        // is nothing to close.
        if (m_processClaim >= 0)
            close(m_processClaim);
    }
    // The owner also finds it signalled, so a thread that waits again on a mutex it holds does not
    // block itself.
    bool isSignalled(DWORD threadId) const override { return m_owner == 0 || m_owner == threadId; }
    void acquire(DWORD threadId, bool& abandoned) override {
        // The mark is handed over once and cleared, so only the first acquirer after an
        // abandonment is told.
        abandoned = m_abandoned;
        m_abandoned = false;
        m_owner = threadId;
        ++m_count;
    }
    // Undoes one acquire, for the owner alone. After three acquires the mutex stays owned through
    // two releases and becomes free at the third.
    bool release(DWORD threadId) {
        if (m_owner != threadId || m_count == 0)
            return false;
        if (--m_count == 0)
            m_owner = 0;
        return true;
    }
    // Drops all nested acquires at once, since the ending thread cannot release them, and leaves
    // the mark that the next acquire reports.
    void abandonIfOwnedBy(DWORD threadId) {
        if (m_owner == threadId && m_count > 0) {
            m_owner = 0;
            m_count = 0;
            m_abandoned = true;
        }
    }

private:
    int m_processClaim;
    DWORD m_owner = 0;
    unsigned m_count = 0;
    bool m_abandoned = false;
};

// Opens a handle to the named object of type T when the name exists (ERROR_ALREADY_EXISTS), or fails
// when the name belongs to another kind of object. Returns false when the caller must create it. Lock held.
template <class T>
bool openExisting(const std::string& name, HANDLE& handle) {
    // A true result does not mean success: for a name of another kind the handle is null, and the
    // caller returns it as it is.
    auto existing = win32::detail::findNamedLocked(name);
    if (!existing)
        return false;
    if (std::dynamic_pointer_cast<T>(existing)) {
        handle = win32::detail::openHandleLocked(std::move(existing));
        SetLastError(ERROR_ALREADY_EXISTS);
    } else {
        handle = nullptr;
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return true;
}

template <class T>
std::shared_ptr<T> objectAs(HANDLE handle) {
    return std::dynamic_pointer_cast<T>(win32::detail::objectOfLocked(handle));
}

}  // namespace

HANDLE CreateEvent(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR name) {
    // Declared before the lock so that it is destroyed after it: if this is the last reference,
    // the object's destructor runs without the kernel mutex held.
    std::shared_ptr<EventObject> event;
    std::lock_guard lock(win32::detail::kernelMutex());
    HANDLE handle = nullptr;
    if (name && openExisting<EventObject>(name, handle))
        return handle;
    event = std::make_shared<EventObject>(manualReset != FALSE, initialState != FALSE);
    if (name)
        win32::detail::addNamedLocked(name, event);
    // Cleared so that a caller can tell a new event from an opened one, which leaves
    // ERROR_ALREADY_EXISTS.
    SetLastError(0);
    return win32::detail::openHandleLocked(event);
}

namespace {

BOOL setEventState(HANDLE handle, bool signalled) {
    std::shared_ptr<EventObject> event;
    std::lock_guard lock(win32::detail::kernelMutex());
    event = objectAs<EventObject>(handle);
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    event->set(signalled);
    // Only setting can let a waiter continue, so a reset wakes nobody.
    if (signalled)
        win32::detail::notifyWaitersLocked();
    return TRUE;
}

}  // namespace

BOOL SetEvent(HANDLE event) { return setEventState(event, true); }

BOOL ResetEvent(HANDLE event) { return setEventState(event, false); }

HANDLE CreateMutex(LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCSTR name) {
    std::shared_ptr<MutexObject> mutex;
    std::lock_guard lock(win32::detail::kernelMutex());
    HANDLE handle = nullptr;
    if (name && openExisting<MutexObject>(name, handle))
        return handle;
    bool heldElsewhere = false;
    // Reached only when this process has no object of that name, so the claim settles whether
    // another process has it.
    const int claim = name ? win32::detail::claimProcessName(name, heldElsewhere) : -1;
    mutex = std::make_shared<MutexObject>(claim);
    if (name)
        win32::detail::addNamedLocked(name, mutex);
    // Another process's mutex is not ours to own; the handle only keeps the name alive.
    if (initialOwner && !heldElsewhere) {
        bool abandoned = false;
        mutex->acquire(GetCurrentThreadId(), abandoned);
    }
    // A name held by another process still yields a valid handle; the error code alone tells the
    // caller that it was not first.
    SetLastError(heldElsewhere ? ERROR_ALREADY_EXISTS : 0);
    return win32::detail::openHandleLocked(mutex);
}

BOOL ReleaseMutex(HANDLE handle) {
    std::shared_ptr<MutexObject> mutex;
    std::lock_guard lock(win32::detail::kernelMutex());
    mutex = objectAs<MutexObject>(handle);
    if (!mutex) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!mutex->release(GetCurrentThreadId())) {
        SetLastError(ERROR_NOT_OWNER);
        return FALSE;
    }
    win32::detail::notifyWaitersLocked();
    return TRUE;
}

// Visits the kernel objects under one lock and frees the mutexes this thread still owns. Without
// the notification, waiters could sleep on for an owner that no longer exists.
void win32::detail::abandonMutexesOf(DWORD threadId) {
    std::lock_guard lock(kernelMutex());
    forEachObjectLocked([threadId](KernelObject& object) {
        if (auto* mutex = dynamic_cast<MutexObject*>(&object))
            mutex->abandonIfOwnedBy(threadId);
    });
    notifyWaitersLocked();
}
