/*
 * Turns C++ variable arguments into a VARIANT array, makes the call through IDispatch::Invoke, and
 * turns the answer back into a C++ value or a thrown exception. AfxInvokeHelperV does this work;
 * the other entry points start the argument list and, for the CWnd members, look up the hosted
 * control's dispatch pointer first. ArgumentBlock owns the converted arguments for the length of
 * the call, while storeResult and throwFailure each use up what Invoke handed back.
 */
#include "com/ui/InvokeHelper.h"

#include <vector>

#include "com/BstrCodePage.h"
#include "com/ComRuntime.h"
#include "com/ui/AfxDispatch.h"
#include "com/ui/COleControlSite.h"
#include "com/ui/COleDispatchException.h"
#include "mfc/CString.h"

namespace {

// The arguments of one call, in Invoke's reverse order, cleared afterwards.
class ArgumentBlock {
public:
    // Checks every type before reading an argument, because a constructor that throws gets no
    // destructor call and would leave filled variants behind. Argument i goes to slot size - 1 -
    // i: of three arguments the first lands in slot 2 and the last in slot 0.
    ArgumentBlock(const BYTE* pbParamInfo, va_list argList) {
        const std::vector<VARTYPE> types = AfxParamTypes(reinterpret_cast<const char*>(pbParamInfo));
        for (VARTYPE vt : types) {
            if ((vt & VT_BYREF) == 0 && !known(vt)) AfxThrowOleException(DISP_E_BADVARTYPE);
        }
        m_args.resize(types.size());
        for (std::size_t i = 0; i < types.size(); ++i) {
            VARIANT& v = m_args[types.size() - 1 - i];
            VariantInit(&v);
            v.vt = types[i];
            if ((types[i] & VT_BYREF) != 0) {
                // Only the pointer is stored. VariantClear leaves the target of a by-reference
                // variant alone, so the value stays the caller's.
                v.byref = va_arg(argList, void*);
                continue;
            }
            switch (types[i]) {
            // Types narrower than int are promoted when passed through the ellipsis, so they must
            // be read as int and narrowed afterwards.
            case VT_I2: v.iVal = static_cast<SHORT>(va_arg(argList, int)); break;
            // A BOOL of 1 must become VARIANT_TRUE, which is -1; copying the number would give a
            // variant that compares unequal to it.
            case VT_BOOL: v.boolVal = va_arg(argList, int) != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
            case VT_I1:
            case VT_UI1:
            case VT_UI2:
            case VT_I4:
            case VT_UI4:
            case VT_INT:
            case VT_UINT:
            case VT_ERROR: v.lVal = va_arg(argList, int); break;
            case VT_R4: v.fltVal = static_cast<float>(va_arg(argList, double)); break;
            case VT_R8:
            case VT_DATE: v.dblVal = va_arg(argList, double); break;
            case VT_BSTR: {
                const char* text = va_arg(argList, const char*);
                // The variant owns the new BSTR and the destructor frees it. A null pointer never
                // reaches the converter.
                v.bstrVal = com::bstrFromAnsi(text != nullptr ? text : "");
                break;
            }
            case VT_DISPATCH:
            case VT_UNKNOWN: {
                // Lent for the call: the variant holds its own reference, released with it.
                v.punkVal = va_arg(argList, IUnknown*);
                if (v.punkVal != nullptr) v.punkVal->AddRef();
                break;
            }
            case VT_VARIANT: {
                const VARIANT* value = va_arg(argList, const VARIANT*);
                // VariantCopy clears its destination first, so the variant needs a valid type
                // before the call. A null pointer leaves the argument VT_EMPTY.
                v.vt = VT_EMPTY;
                if (value != nullptr) VariantCopy(&v, value);
                break;
            }
            default: break;
            }
        }
    }
    ~ArgumentBlock() {
        for (VARIANT& v : m_args) VariantClear(&v);
    }
    ArgumentBlock(const ArgumentBlock&) = delete;
    ArgumentBlock& operator=(const ArgumentBlock&) = delete;

    VARIANT* data() { return m_args.data(); }
    UINT count() const { return static_cast<UINT>(m_args.size()); }

private:
    // Lists the by-value types that the constructor's switch reads, and the two must stay in step.
    // A type added only here would reach the default case with its argument unread, and every
    // later va_arg would then fetch the wrong one.
    static bool known(VARTYPE vt) {
        switch (vt) {
        case VT_I2: case VT_BOOL: case VT_I1: case VT_UI1: case VT_UI2: case VT_I4: case VT_UI4: case VT_INT:
        case VT_UINT: case VT_ERROR: case VT_R4: case VT_R8: case VT_DATE: case VT_BSTR: case VT_DISPATCH:
        case VT_UNKNOWN: case VT_VARIANT: return true;
        default: return false;
        }
    }

    std::vector<VARIANT> m_args;
};

// Uses up result: on return or throw it holds nothing that still needs freeing. pvRet must not be
// null. Its target is overwritten without being cleared, so an interface pointer or VARIANT held
// there before is not released.
void storeResult(VARIANT& result, VARTYPE vtRet, void* pvRet) {
    if (vtRet == VT_VARIANT) {
        *static_cast<VARIANT*>(pvRet) = result;
        // The bitwise copy moved any string or reference to the caller; marking the source empty
        // keeps it from being freed twice.
        result.vt = VT_EMPTY;
        return;
    }
    // Converts in place when the member answered with another type: a VT_I2 of 7 asked for as
    // VT_I4 is stored as the LONG 7. If no conversion exists, the value is freed before the throw.
    if (result.vt != vtRet) {
        const HRESULT hr = VariantChangeType(&result, &result, 0, vtRet);
        if (FAILED(hr)) {
            VariantClear(&result);
            AfxThrowOleException(hr);
        }
    }
    switch (vtRet) {
    case VT_I2: *static_cast<SHORT*>(pvRet) = result.iVal; break;
    case VT_I4:
    case VT_INT: *static_cast<LONG*>(pvRet) = result.lVal; break;
    case VT_UI4:
    case VT_UINT: *static_cast<DWORD*>(pvRet) = result.ulVal; break;
    // The comparison turns VARIANT_TRUE, -1, into a BOOL of 1.
    case VT_BOOL: *static_cast<BOOL*>(pvRet) = result.boolVal != 0; break;
    case VT_R4: *static_cast<float*>(pvRet) = result.fltVal; break;
    case VT_R8: *static_cast<double*>(pvRet) = result.dblVal; break;
    case VT_BSTR: *static_cast<CString*>(pvRet) = CString(com::ansiFromBstr(result.bstrVal).c_str()); break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        *static_cast<IUnknown**>(pvRet) = result.punkVal;
        result.vt = VT_EMPTY;   // the caller's reference now
        break;
    default: break;
    }
    VariantClear(&result);
}

// Frees the contents of info on both paths. Only DISP_E_EXCEPTION comes with details from the
// member; other codes become a plain OLE exception.
[[noreturn]] void throwFailure(HRESULT hr, EXCEPINFO& info) {
    if (hr != DISP_E_EXCEPTION) {
        clearExcepInfo(&info);
        AfxThrowOleException(hr);
    }
    // A server may put off filling in the texts until asked, so this has to run before any field
    // is read.
    if (info.pfnDeferredFillIn != nullptr) info.pfnDeferredFillIn(&info);
    // Thrown by pointer, as MFC exceptions are, so whoever catches it must delete it. The texts
    // are taken out of info before clearExcepInfo frees them.
    auto* e = new COleDispatchException(com::ansiFromBstr(info.bstrDescription).c_str(), info.dwHelpContext, info.wCode);
    e->m_scError = info.scode;
    e->m_strSource = com::ansiFromBstr(info.bstrSource).c_str();
    e->m_strHelpFile = com::ansiFromBstr(info.bstrHelpFile).c_str();
    clearExcepInfo(&info);
    throw e;
}

// Ends the variable arguments however the call ends (the calls throw their failures).
struct ArgumentList {
    // va_start has to be called in the function that has the ellipsis, so each user starts the
    // list itself, directly after declaring this. Anything that throws in between would make the
    // destructor end a list that was never started.
    va_list args;
    ~ArgumentList() { va_end(args); }
};

// Prefers the site attached to the window object and falls back to the one recorded for its
// handle, which covers controls created from a dialog description. Throws instead of returning
// null, so callers use the result unchecked.
IDispatch* hostedDispatch(const CWnd* wnd) {
    const auto* site = dynamic_cast<const COleControlSite*>(wnd->m_pCtrlSite.get());
    if (site == nullptr) site = COleControlSite::FromHostWindow(wnd->m_hWnd);
    IDispatch* dispatch = site != nullptr ? site->GetDispatch() : nullptr;
    if (dispatch == nullptr) AfxThrowOleException(CO_E_OBJNOTCONNECTED);
    return dispatch;
}

}  // namespace

void AfxInvokeHelperV(IDispatch* dispatch, DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                      const BYTE* pbParamInfo, va_list argList) {
    if (dispatch == nullptr) AfxThrowOleException(E_POINTER);
    ArgumentBlock args(pbParamInfo, argList);
    DISPPARAMS params;
    params.rgvarg = args.data();
    params.cArgs = args.count();
    DISPID named = DISPID_PROPERTYPUT;
    // A property put must name its new value DISPID_PROPERTYPUT, and named arguments come first in
    // rgvarg. Because of the reversed order that is the last declared argument: for (index,
    // value), slot 0 holds value and slot 1 the index.
    if ((wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0) {
        params.rgdispidNamedArgs = &named;
        params.cNamedArgs = 1;
    }
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO info;
    UINT argErr = 0;
    const HRESULT hr = dispatch->Invoke(dwDispID, IID_NULL, GetUserDefaultLCID(), wFlags, &params,
                                        vtRet == VT_EMPTY ? nullptr : &result, &info, &argErr);
    if (FAILED(hr)) {
        // throwFailure does not return, so result is cleared first; the arguments are cleared by
        // unwinding.
        VariantClear(&result);
        throwFailure(hr, info);
    }
    clearExcepInfo(&info);
    // With a null pvRet and a real vtRet, the member still produced a value, which must be freed.
    if (vtRet == VT_EMPTY || pvRet == nullptr) {
        VariantClear(&result);
        return;
    }
    storeResult(result, vtRet, pvRet);
}

void AfxInvokeHelper(IDispatch* dispatch, DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                     const BYTE* pbParamInfo, ...) {
    ArgumentList list;
    va_start(list.args, pbParamInfo);
    AfxInvokeHelperV(dispatch, dwDispID, wFlags, vtRet, pvRet, pbParamInfo, list.args);
}

// The control is looked up before the list is started, so a window without one throws with nothing
// to end.
void CWnd::InvokeHelper(LONG dwDispID, WORD wFlags, WORD vtRet, void* pvRet, const BYTE* pbParamInfo, ...) {
    IDispatch* dispatch = hostedDispatch(this);
    ArgumentList list;
    va_start(list.args, pbParamInfo);
    AfxInvokeHelperV(dispatch, dwDispID, wFlags, vtRet, pvRet, pbParamInfo, list.args);
}

// A property get takes no arguments here, hence the null parameter string; vtProp is the type the
// value is converted to.
void CWnd::GetProperty(LONG dwDispID, WORD vtProp, void* pvProp) const {
    AfxInvokeHelper(hostedDispatch(this), dwDispID, DISPATCH_PROPERTYGET, vtProp, pvProp, nullptr);
}

void CWnd::SetProperty(LONG dwDispID, WORD vtProp, ...) {
    IDispatch* dispatch = hostedDispatch(this);
    // Builds a parameter string of one type and its closing 0. vtProp must fit in a byte, since
    // the cast drops higher bits.
    const BYTE paramInfo[2] = {static_cast<BYTE>(vtProp), 0};
    ArgumentList list;
    va_start(list.args, vtProp);
    // Only VT_DISPATCH is put by reference; other types, VT_UNKNOWN included, go as a plain put.
    AfxInvokeHelperV(dispatch, dwDispID, vtProp == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT,
                     VT_EMPTY, nullptr, paramInfo, list.args);
}
