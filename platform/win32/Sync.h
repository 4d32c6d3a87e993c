#pragma once
// Critical sections, events, mutexes and the waits on kernel objects.
//
// Events and mutexes may be named. Names are one namespace per process for every kind of object; a named
// mutex is also seen by other processes of the user (CreateMutex then reports ERROR_ALREADY_EXISTS there),
// through a lock file that the system releases when the holding process ends, crash included. Ownership of
// a mutex stays within the process.

#include <cstddef>

#include "win32/Handles.h"
#include "win32/SecurityAttributes.h"
#include "win32/WinTypes.h"

#ifndef WINAPI
#define WINAPI
#endif

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0x00000000;
constexpr DWORD WAIT_ABANDONED = 0x00000080;
constexpr DWORD WAIT_ABANDONED_0 = 0x00000080;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;

// Recursive, as on Windows: the owning thread may enter again and leaves as often as it entered.
struct CRITICAL_SECTION {
    alignas(std::max_align_t) unsigned char opaque[64];
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;

void InitializeCriticalSection(LPCRITICAL_SECTION section);
BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION section, DWORD spinCount);
void DeleteCriticalSection(LPCRITICAL_SECTION section);
void EnterCriticalSection(LPCRITICAL_SECTION section);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);

// A manual-reset event stays signalled until ResetEvent and releases every waiter; an auto-reset event
// releases one wait and resets itself, however often it was set before.
HANDLE CreateEvent(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

HANDLE CreateMutex(LPSECURITY_ATTRIBUTES attributes, BOOL initialOwner, LPCSTR name);
BOOL ReleaseMutex(HANDLE mutex);

// Time-outs run on the platform clock (win32/Clock.h).
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);
