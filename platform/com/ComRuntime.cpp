/*
 * Counts COM initialisations in thread-local state and passes task memory on to the C heap. The
 * Ole functions share the Co functions' count, so either kind of call balances the other.
 */
#include "com/ComRuntime.h"

#include <cstdlib>

namespace {

struct ThreadState {
    int count = 0;
    DWORD model = COINIT_APARTMENTTHREADED;
};

thread_local ThreadState t_state;

}  // namespace

HRESULT CoInitializeEx(void* /*reserved*/, DWORD coInit) {
    // Only the apartment bit is kept, so other flags never cause a mode conflict.
    const DWORD model = coInit & COINIT_APARTMENTTHREADED;
    if (t_state.count > 0 && t_state.model != model) return RPC_E_CHANGED_MODE;
    t_state.model = model;
    return t_state.count++ == 0 ? S_OK : S_FALSE;
}

HRESULT CoInitialize(void* reserved) { return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED); }

void CoUninitialize() {
    // Surplus calls are ignored, so the count never goes negative.
    if (t_state.count > 0) --t_state.count;
}

HRESULT OleInitialize(void* reserved) { return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED); }

void OleUninitialize() { CoUninitialize(); }

// Zero bytes become one, so that null can only mean failure.
void* CoTaskMemAlloc(std::size_t bytes) { return std::malloc(bytes == 0 ? 1 : bytes); }

void* CoTaskMemRealloc(void* block, std::size_t bytes) { return std::realloc(block, bytes == 0 ? 1 : bytes); }

void CoTaskMemFree(void* block) { std::free(block); }

void CoFreeUnusedLibraries() {}

LCID GetUserDefaultLCID() { return LOCALE_USER_DEFAULT; }

namespace com {
int threadInitCount() { return t_state.count; }
}  // namespace com
