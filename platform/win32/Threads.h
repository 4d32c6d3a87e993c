#pragma once
// Threads behind kernel handles: a thread's handle is signalled when the thread has ended, and its exit
// code is what the thread function returned. Priorities are kept as hints and change no scheduling.

#include <cstddef>

#include "win32/Handles.h"
#include "win32/SecurityAttributes.h"
#include "win32/WinTypes.h"

#ifndef WINAPI
#define WINAPI
#endif

using SIZE_T = std::size_t;
using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID);

constexpr DWORD CREATE_SUSPENDED = 0x00000004;
constexpr DWORD STILL_ACTIVE = 259;

constexpr int THREAD_PRIORITY_IDLE = -15;
constexpr int THREAD_PRIORITY_LOWEST = -2;
constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 1;
constexpr int THREAD_PRIORITY_HIGHEST = 2;
constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;
constexpr int THREAD_PRIORITY_ERROR_RETURN = 0x7FFFFFFF;

// The stack size is left to the system. An exception that leaves the thread function ends the process.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, SIZE_T stackSize, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD creationFlags, LPDWORD threadId);
// Returns the previous suspend count; a thread runs when it reaches 0. Only a thread created suspended
// can be suspended.
DWORD ResumeThread(HANDLE thread);
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
BOOL SetThreadPriority(HANDLE thread, int priority);
int GetThreadPriority(HANDLE thread);

// Thread ids are the platform's own, unique within the process and never 0.
DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();
// A pseudo handle that means the calling thread wherever a thread handle is taken; it needs no closing.
HANDLE GetCurrentThread();
