#pragma once
// The product's common services: the error state of the generator applications, the current application
// and the start and release of the product with its driver adapter. Callable from any thread; tests read
// the state back.
//
// Errors: SetError makes an error current until ResetError (all, or that one) clears it. A steady error
// stands for a lasting condition and stays through ResetError() until ResetSteadyError. SignalError
// reports a passing event and keeps nothing current. Every error that becomes current, and every
// signalled one, is written to the error log and told to the error listener, if one is set. The number
// 0 is no error and is ignored.

#include <functional>
#include <vector>

#include "generator/PavexError.h"
#include "generator/ServiceInterfaces.h"

namespace PavexCommon {

void SetError(int iError);
void ResetError();
void ResetError(int iError);
void SignalError(int iError);
void SetSteadyError(int iError);
void ResetSteadyError(int iError);

// Who else hears of an error that becomes current or is signalled (a remote interface that queues it for
// its client); steady errors are conditions, not events, and are not told. Called on the reporting thread,
// outside every lock of these services. An empty listener removes it; Reset removes it too.
using ErrorListener = std::function<void(int iError)>;
void SetErrorListener(ErrorListener listener);

// The current errors in the order they were set, the steady ones likewise, and every signalled one.
std::vector<int> GetErrors();
std::vector<int> GetSteadyErrors();
std::vector<int> GetSignalledErrors();

// The application ids of the current application (10101 until one is set).
void SetCurrentApplication(long iApplicationId);
long GetCurrentApplication();

// Starts the product's services with the driver adapter: keeps it and opens it (a null adapter is kept
// as none: S_FALSE). Another start first releases the one before. The adapter's Open result otherwise.
HRESULT DoInitialize(IBTDriverAdapterControl* pDriverAdapterControl);
// Closes and drops the adapter; S_FALSE when none was started.
HRESULT DoRelease();
bool IsInitialized();

// How a board driver binds its functions to the adapter that DoInitialize opened and unbinds them at
// DoRelease. The driver library installs it when it is loaded; nulls remove it. The hooks are called
// outside every lock of these services and survive Reset.
using DriverBindFunction = void (*)(IBTDriverAdapterControl* pDriverAdapterControl);
using DriverUnbindFunction = void (*)();
void SetDriverBinding(DriverBindFunction pfnBind, DriverUnbindFunction pfnUnbind);

// Everything back to the start (a new test, a new host).
void Reset();

}  // namespace PavexCommon
