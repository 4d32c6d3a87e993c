#include "generator/PavexCommon.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>

#include "generator/BtLogSink.h"
#include "generator/CSmartPtr.h"

namespace PavexCommon {

namespace {

constexpr long kNoApplication = 10101;

struct State {
    std::vector<int> errors;
    std::vector<int> steadyErrors;
    std::vector<int> signalledErrors;
    long iCurrentApplication = kNoApplication;
    CSmartPtr<IBTDriverAdapterControl> pAdapter;
    bool bInitialized = false;
};

std::mutex g_lock;
State g_state;
DriverBindFunction g_pfnBind = nullptr;
DriverUnbindFunction g_pfnUnbind = nullptr;
ErrorListener g_listener;  // guarded by g_lock

void report(const char* what, int iError) {
    BtErrorLog().Write(BtLogTimeStamp() + " PAVEX " + what + " " + std::to_string(iError));
}

// The listener is copied under the lock and called outside it: it may take locks of its own.
void tell(int iError) {
    ErrorListener listener;
    {
        std::lock_guard lock(g_lock);
        listener = g_listener;
    }
    if (listener) listener(iError);
}

// Adds the error unless it is there; true when added.
bool addOnce(std::vector<int>& list, int iError) {
    if (std::find(list.begin(), list.end(), iError) != list.end()) return false;
    list.push_back(iError);
    return true;
}

void remove(std::vector<int>& list, int iError) {
    list.erase(std::remove(list.begin(), list.end(), iError), list.end());
}

}  // namespace

void SetError(int iError) {
    if (iError == 0) return;
    bool added = false;
    {
        std::lock_guard lock(g_lock);
        added = addOnce(g_state.errors, iError);
    }
    if (!added) return;
    report("error", iError);
    tell(iError);
}

void ResetError() {
    std::lock_guard lock(g_lock);
    g_state.errors.clear();
}

void ResetError(int iError) {
    std::lock_guard lock(g_lock);
    remove(g_state.errors, iError);
}

void SignalError(int iError) {
    if (iError == 0) return;
    {
        std::lock_guard lock(g_lock);
        g_state.signalledErrors.push_back(iError);
    }
    report("signal", iError);
    tell(iError);
}

void SetErrorListener(ErrorListener listener) {
    ErrorListener previous;  // destroyed outside the lock
    std::lock_guard lock(g_lock);
    previous = std::exchange(g_listener, std::move(listener));
}

void SetSteadyError(int iError) {
    if (iError == 0) return;
    bool added = false;
    {
        std::lock_guard lock(g_lock);
        added = addOnce(g_state.steadyErrors, iError);
    }
    if (added) report("steady error", iError);
}

void ResetSteadyError(int iError) {
    std::lock_guard lock(g_lock);
    remove(g_state.steadyErrors, iError);
}

std::vector<int> GetErrors() {
    std::lock_guard lock(g_lock);
    return g_state.errors;
}

std::vector<int> GetSteadyErrors() {
    std::lock_guard lock(g_lock);
    return g_state.steadyErrors;
}

std::vector<int> GetSignalledErrors() {
    std::lock_guard lock(g_lock);
    return g_state.signalledErrors;
}

void SetCurrentApplication(long iApplicationId) {
    std::lock_guard lock(g_lock);
    g_state.iCurrentApplication = iApplicationId;
}

long GetCurrentApplication() {
    std::lock_guard lock(g_lock);
    return g_state.iCurrentApplication;
}

HRESULT DoInitialize(IBTDriverAdapterControl* pDriverAdapterControl) {
    DoRelease();
    CSmartPtr<IBTDriverAdapterControl> adapter(pDriverAdapterControl);
    // The adapter is called outside the lock: a board driver may take its own locks.
    const HRESULT opened = adapter ? adapter->Open() : S_FALSE;
    if (FAILED(opened)) return opened;
    DriverBindFunction bind = nullptr;
    {
        std::lock_guard lock(g_lock);
        g_state.bInitialized = true;
        g_state.pAdapter = adapter;
        bind = g_pfnBind;
    }
    if (bind != nullptr && adapter) bind(adapter);
    return opened;
}

HRESULT DoRelease() {
    CSmartPtr<IBTDriverAdapterControl> adapter;
    bool wasInitialized = false;
    DriverUnbindFunction unbind = nullptr;
    {
        std::lock_guard lock(g_lock);
        adapter = std::move(g_state.pAdapter);
        wasInitialized = std::exchange(g_state.bInitialized, false);
        unbind = g_pfnUnbind;
    }
    // The functions go before the adapter closes, so no call reaches a closed board.
    if (adapter && unbind != nullptr) unbind();
    if (adapter) return adapter->Close();
    return wasInitialized ? S_OK : S_FALSE;
}

void SetDriverBinding(DriverBindFunction pfnBind, DriverUnbindFunction pfnUnbind) {
    std::lock_guard lock(g_lock);
    g_pfnBind = pfnBind;
    g_pfnUnbind = pfnUnbind;
}

bool IsInitialized() {
    std::lock_guard lock(g_lock);
    return g_state.bInitialized;
}

void Reset() {
    DoRelease();
    SetErrorListener({});
    std::lock_guard lock(g_lock);
    g_state = State{};
}

}  // namespace PavexCommon
