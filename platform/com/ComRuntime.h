#pragma once
// The COM library's per-thread initialisation, task memory and the user's locale id. Initialisation is
// counted per thread, as COM does, but nothing here depends on it: every class is in-process.

#include <cstddef>

#include "com/HResults.h"
#include "win32/Locale.h"

constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;
constexpr DWORD COINIT_MULTITHREADED = 0x0;
constexpr HRESULT RPC_E_CHANGED_MODE = static_cast<HRESULT>(0x80010106u);

// S_OK the first time on a thread, S_FALSE when it was initialised already; RPC_E_CHANGED_MODE when the
// thread was initialised with the other concurrency model.
HRESULT CoInitialize(void* reserved);
HRESULT CoInitializeEx(void* reserved, DWORD coInit);
void CoUninitialize();
HRESULT OleInitialize(void* reserved);
void OleUninitialize();

void* CoTaskMemAlloc(std::size_t bytes);
void* CoTaskMemRealloc(void* block, std::size_t bytes);
void CoTaskMemFree(void* block);

// No library is ever unloaded on COM's behalf.
void CoFreeUnusedLibraries();

LCID GetUserDefaultLCID();

namespace com {
// How often the calling thread is initialised (CoInitialize calls not yet balanced).
int threadInitCount();
}  // namespace com
