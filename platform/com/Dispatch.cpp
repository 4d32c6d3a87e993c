/*
 * Late-bound calls pass through here in both directions: the com functions build a DISPPARAMS for
 * a target, and DispGetParam reads one on the receiving side. Callers count arguments in
 * declaration order while rgvarg holds them last first, so one side reverses the array and the
 * other reverses the index. invokeByName only resolves a name to an id and then continues in
 * invokeById.
 */
#include "com/Dispatch.h"

#include <algorithm>
#include <vector>

HRESULT DispGetParam(DISPPARAMS* params, UINT position, VARTYPE vt, VARIANT* result, UINT* argErr) {
    if (params == nullptr || result == nullptr) return E_INVALIDARG;
    // Keeps the unsigned subtraction of the two counts below from wrapping.
    if (params->cNamedArgs > params->cArgs) return E_INVALIDARG;
    UINT index = params->cArgs;   // not found
    for (UINT i = 0; i < params->cNamedArgs; ++i) {
        if (params->rgdispidNamedArgs != nullptr && params->rgdispidNamedArgs[i] == static_cast<DISPID>(position)) {
            index = i;
            break;
        }
    }
    if (index == params->cArgs) {
        // Named arguments fill the front of rgvarg, so positions count back from its end. With
        // cArgs 3 and cNamedArgs 1, position 0 is index 2, position 1 is index 1, and position 2
        // is not found.
        const UINT positional = params->cArgs - params->cNamedArgs;
        if (position >= positional) return DISP_E_PARAMNOTFOUND;
        index = params->cArgs - 1 - position;
    }
    // Whatever result held is overwritten, not released, so it must own nothing on entry.
    VariantInit(result);
    const HRESULT hr = VariantChangeType(result, &params->rgvarg[index], 0, vt);
    if (FAILED(hr)) {
        if (argErr != nullptr) *argErr = index;
        return hr == DISP_E_OVERFLOW ? DISP_E_OVERFLOW : DISP_E_TYPEMISMATCH;
    }
    return S_OK;
}

// SysFreeString accepts null, so a partly filled structure is fine. The reset drops the freed
// pointers, which makes a second call harmless.
void clearExcepInfo(EXCEPINFO* info) {
    if (info == nullptr) return;
    SysFreeString(info->bstrSource);
    SysFreeString(info->bstrDescription);
    SysFreeString(info->bstrHelpFile);
    *info = EXCEPINFO{};
}

namespace com {

HRESULT invokeById(IDispatch* target, DISPID id, WORD flags, VARIANT* argsInOrder, UINT count, VARIANT* result) {
    if (target == nullptr) return E_POINTER;
    std::vector<VARIANT> reversed(argsInOrder, argsInOrder + count);
    std::reverse(reversed.begin(), reversed.end());
    DISPPARAMS params;
    params.rgvarg = reversed.empty() ? nullptr : reversed.data();
    params.cArgs = count;
    // A property put names its new value with this id. The named argument is rgvarg[0], so the
    // caller passes the value last, after any index arguments.
    DISPID putId = DISPID_PROPERTYPUT;
    if ((flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0) {
        params.rgdispidNamedArgs = &putId;
        params.cNamedArgs = 1;
    }
    return target->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, nullptr, nullptr);
}

HRESULT invokeByName(IDispatch* target, std::string_view utf8Name, WORD flags, VARIANT* argsInOrder, UINT count,
                     VARIANT* result) {
    if (target == nullptr) return E_POINTER;
    // Kept in a local because names points into its buffer during the lookup.
    std::u16string name = utf16FromUtf8(utf8Name);
    LPOLESTR names[] = {name.data()};
    DISPID id = DISPID_UNKNOWN;
    const HRESULT hr = target->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr)) return hr;
    return invokeById(target, id, flags, argsInOrder, count, result);
}

}  // namespace com
