#pragma once
// IDispatch of a command target, worked out from its dispatch maps: Invoke, GetIDsOfNames and the type
// information of its dispatch interface. Used by the dispatch object of every CCmdTarget and by classes
// that answer IDispatch themselves.

#include <string>
#include <vector>

#include "com/TypeInfo.h"
#include "com/ui/DispatchCall.h"
#include "mfc/CCmdTarget.h"

// Arguments in rgvarg in reverse order; named arguments only for a property put. A member that raises
// any exception gives DISP_E_EXCEPTION (with the description in *excepInfo); nothing is thrown.
HRESULT AfxDispatchInvoke(CCmdTarget* target, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                          EXCEPINFO* excepInfo, UINT* argErr);
// Calls a typed member with the arguments of params (reverse order, none named) coerced to vtsParams,
// the result converted to vtResult; the same errors as AfxDispatchInvoke.
HRESULT AfxDispatchCall(CCmdTarget* target, AfxDispGet call, const char* vtsParams, VARTYPE vtResult,
                        DISPPARAMS* params, VARIANT* result, EXCEPINFO* excepInfo, UINT* argErr);
HRESULT AfxDispatchGetIDsOfNames(CCmdTarget* target, LPOLESTR* names, UINT count, DISPID* ids);
// Functions in map order with their parameter types, properties as variables (read-only without a setter).
com::ComPtr<ITypeInfo> AfxDispatchTypeInfo(CCmdTarget* target);

std::vector<std::string> AfxSplitParamNames(const char* names);
std::vector<VARTYPE> AfxParamTypes(const char* vts);
