// Invoke over dispatch maps: argument count and coercion, the call, and exceptions turned into
// DISP_E_EXCEPTION.
#include <exception>

#include "com/ui/AfxDispatch.h"
#include "com/ui/COleDispatchException.h"
#include "com/ui/DispatchMap.h"

namespace afxdisp {

// Reads the field that the tag names and widens it to 64 bits. Types not listed give 0, and
// floating values lose their fraction: 2.7 becomes 2 and -2.7 becomes -2.
std::int64_t integerOf(const VARIANT& v) {
    switch (v.vt) {
    case VT_BOOL: return v.boolVal != 0 ? 1 : 0;   // 1 and VARIANT_TRUE are both TRUE
    case VT_I1: return v.cVal;
    case VT_UI1: return v.bVal;
    case VT_I2: return v.iVal;
    case VT_UI2: return v.uiVal;
    case VT_I4: return v.lVal;
    case VT_UI4: return v.ulVal;
    case VT_INT: return v.intVal;
    case VT_UINT: return v.uintVal;
    case VT_ERROR: return v.scode;
    case VT_I8: return v.llVal;
    // Values from 2^63 up turn negative here, but the bits survive, so casting back to an unsigned
    // 64-bit parameter restores them.
    case VT_UI8: return static_cast<std::int64_t>(v.ullVal);
    case VT_R4: return static_cast<std::int64_t>(v.fltVal);
    case VT_R8: return static_cast<std::int64_t>(v.dblVal);
    default: return 0;
    }
}

double realOf(const VARIANT& v) {
    switch (v.vt) {
    case VT_R4: return v.fltVal;
    case VT_R8:
    case VT_DATE: return v.dblVal;
    // Handled apart from the other integers because integerOf would make large values negative:
    // 2^63 must stay about 9.22e18.
    case VT_UI8: return static_cast<double>(v.ullVal);
    default: return static_cast<double>(integerOf(v));
    }
}

// Takes over value on every path: it is moved into result or cleared. result, when given, must
// already be an initialised variant, since its old content is cleared.
HRESULT putConverted(VARIANT& value, VARTYPE vt, VARIANT* result) {
    if (result == nullptr || vt == VT_EMPTY || vt == VT_VOID) {
        VariantClear(&value);
        return S_OK;
    }
    if (vt == VT_VARIANT || value.vt == vt) {
        // The plain assignment moves strings and references without copying them, so value must
        // not be cleared afterwards.
        VariantClear(result);
        *result = value;
        return S_OK;
    }
    const HRESULT hr = VariantChangeType(result, &value, 0, vt);
    VariantClear(&value);
    return hr;
}

}  // namespace afxdisp

namespace {

// The declared parameters of a call, converted; references and variants the caller owns are only lent.
class Arguments {
public:
    // The slots are sized once and never grow, so pointers into them, including the converted
    // texts, hold until the call has returned.
    explicit Arguments(std::size_t count) : m_args(count), m_owned(count, false) {}
    ~Arguments() {
        for (std::size_t i = 0; i < m_args.size(); ++i) {
            if (m_owned[i]) VariantClear(&m_args[i].v);
        }
    }
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    AfxDispArg* data() { return m_args.data(); }

    // A declared reference is lent from the caller, while any other type becomes an own copy that
    // the destructor clears. source must outlive the call, because a lent target can point to it.
    HRESULT convert(std::size_t i, VARIANT& source, VARTYPE declared) {
        VARIANT& target = m_args[i].v;
        VariantInit(&target);
        if (declared == (VT_BYREF | VT_VARIANT)) {
            if (source.vt == declared) {
                target = source;
            } else {
                target.vt = declared;   // a variant passed by value is handed over as itself
                target.pvarVal = &source;
            }
            return S_OK;
        }
        if ((declared & VT_BYREF) != 0) {
            const VARIANT* actual = &source;
            if (source.vt == (VT_BYREF | VT_VARIANT) && source.pvarVal != nullptr) actual = source.pvarVal;
            // The member will write straight into the caller's variable, so the types must match
            // exactly. A coerced temporary would lose what was written. One enclosing variant
            // reference is looked through first.
            if (actual->vt != declared) return DISP_E_TYPEMISMATCH;
            target = *actual;
            return S_OK;
        }
        // Set before converting, so the destructor clears the slot even after a failure. That is
        // harmless for a slot still empty from VariantInit.
        m_owned[i] = true;
        // VariantCopyInd also follows references, so the member gets a value of its own and not a
        // pointer into the caller's data.
        if (declared == VT_VARIANT) return VariantCopyInd(&target, &source);
        const HRESULT hr = VariantChangeType(&target, &source, 0, declared);
        // Overflow keeps its own code, as when 70000 is passed for VT_I2. Other failures are
        // reported as a type mismatch.
        return hr == DISP_E_OVERFLOW ? DISP_E_OVERFLOW : (FAILED(hr) ? DISP_E_TYPEMISMATCH : S_OK);
    }

private:
    std::vector<AfxDispArg> m_args;
    // True for slots holding their own copy. Clearing a lent slot would free data that belongs to
    // the caller.
    std::vector<bool> m_owned;
};

void describe(EXCEPINFO* info, SCODE scode, WORD code, const char* description) {
    if (info == nullptr) return;
    clearExcepInfo(info);
    info->wCode = code;
    // EXCEPINFO carries either wCode or scode, so a nonzero code sets scode to 0.
    info->scode = code != 0 ? 0 : scode;
    info->bstrDescription = com::bstrFromAnsi(description != nullptr ? description : "");
}

// Keeps C++ exceptions from crossing the COM boundary. A caller that passes no EXCEPINFO still
// gets DISP_E_EXCEPTION, just without the details. The MFC exceptions are thrown as pointers, so
// each handler has to call Delete once it has read them.
template <class Call>
HRESULT guarded(EXCEPINFO* info, Call&& call) {
    try {
        return call();
    } catch (COleDispatchException* e) {
        describe(info, e->m_scError != 0 ? e->m_scError : E_FAIL, e->m_wCode, e->m_strDescription.GetString());
        if (info != nullptr && !e->m_strSource.IsEmpty()) info->bstrSource = com::bstrFromAnsi(e->m_strSource.GetString());
        e->Delete();
    } catch (COleException* e) {
        describe(info, e->m_sc, 0, "");
        e->Delete();
    } catch (CException* e) {
        char message[256] = "";
        e->GetErrorMessage(message, sizeof message);
        describe(info, E_FAIL, 0, message);
        e->Delete();
    } catch (const std::exception& e) {
        describe(info, E_FAIL, 0, e.what());
    } catch (...) {
        describe(info, E_UNEXPECTED, 0, "");
    }
    return DISP_E_EXCEPTION;
}

const AfxDispatchMember* findMember(const std::vector<AfxDispatchMember>& members, DISPID id) {
    for (const AfxDispatchMember& m : members) {
        if (m.dispid == id) return &m;
    }
    return nullptr;
}

}  // namespace

// Looks the member up, then either sets a property here or leaves reads and method calls to
// AfxDispatchCall. Checks run before conversion and conversion before the call, so a rejected
// request never reaches the target.
HRESULT AfxDispatchInvoke(CCmdTarget* target, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                          EXCEPINFO* excepInfo, UINT* argErr) {
    if (params == nullptr) return E_INVALIDARG;
    if (params->cArgs > 0 && params->rgvarg == nullptr) return E_INVALIDARG;
    if (params->cNamedArgs > params->cArgs) return E_INVALIDARG;
    const std::vector<AfxDispatchMember> members = AfxDispatchMembers(target);
    const AfxDispatchMember* member = findMember(members, id);
    if (member == nullptr) return DISP_E_MEMBERNOTFOUND;
    const AFX_DISPMAP_ENTRY& entry = *member->entry;

    // Initialised, not cleared: result is an output whose previous content may be garbage.
    if (result != nullptr) VariantInit(result);

    const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    if (entry.kind == AfxDisp_property) {
        if (put) {
            if (entry.pfnSet == nullptr) return DISP_E_MEMBERNOTFOUND;
            if (params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
            // The new value may come unnamed or under DISPID_PROPERTYPUT, the name automation
            // clients give it. Any other name is refused.
            if (params->cNamedArgs > 1 ||
                (params->cNamedArgs == 1 && params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)) {
                return DISP_E_PARAMNOTFOUND;
            }
            Arguments value(1);
            const HRESULT hr = value.convert(0, params->rgvarg[0], entry.vt);
            if (FAILED(hr)) {
                if (argErr) *argErr = 0;
                return hr;
            }
            return guarded(excepInfo, [&] { return entry.pfnSet(target, value.data()[0]); });
        }
        // A read, also when called as a method without arguments.
        if (entry.pfnGet == nullptr) return DISP_E_MEMBERNOTFOUND;
        // No arguments also means no named ones, as the count check above ensures, so the
        // named-argument test in AfxDispatchCall passes.
        if (params->cArgs != 0) return DISP_E_BADPARAMCOUNT;
        return AfxDispatchCall(target, entry.pfnGet, nullptr, entry.vt, params, result, excepInfo, argErr);
    }

    if (put) return DISP_E_MEMBERNOTFOUND;
    return AfxDispatchCall(target, entry.pfnGet, entry.lpszParams, entry.vt, params, result, excepInfo, argErr);
}

// Needs exactly as many arguments as the VTS_ string declares, without optional or named ones. A
// result passed in must be an initialised variant.
HRESULT AfxDispatchCall(CCmdTarget* target, AfxDispGet call, const char* vtsParams, VARTYPE vtResult,
                        DISPPARAMS* params, VARIANT* result, EXCEPINFO* excepInfo, UINT* argErr) {
    if (params == nullptr || call == nullptr) return E_INVALIDARG;
    if (params->cArgs > 0 && params->rgvarg == nullptr) return E_INVALIDARG;
    if (params->cNamedArgs != 0) return DISP_E_NONAMEDARGS;
    const std::vector<VARTYPE> types = AfxParamTypes(vtsParams);
    if (params->cArgs != types.size()) return DISP_E_BADPARAMCOUNT;
    Arguments args(types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        // DISPPARAMS stores arguments last first: with three of them, parameter 0 is at rgvarg[2].
        // argErr reports this array position, not the parameter's number.
        const UINT position = params->cArgs - 1 - static_cast<UINT>(i);
        const HRESULT hr = args.convert(i, params->rgvarg[position], types[i]);
        if (FAILED(hr)) {
            if (argErr) *argErr = position;
            return hr;
        }
    }
    VARIANT scratch;
    VariantInit(&scratch);
    // When the caller wants no result, the value still gets a place to go, and clearing scratch
    // afterwards frees any string or reference in it.
    VARIANT* out = result != nullptr ? result : &scratch;
    const HRESULT hr = guarded(excepInfo, [&] { return call(target, args.data(), out, vtResult); });
    VariantClear(&scratch);
    return hr;
}
