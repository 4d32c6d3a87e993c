#pragma once
// Small COM objects for the core's tests: a dispatch object with a value property that also records the
// calls it receives (an event sink), and a creatable class with its factory.

#include <vector>

#include "com/Dispatch.h"

namespace comtest {

inline constexpr IID IID_ITestEvents = com::guid("{6B0C2B43-27A4-4F4E-9E39-0D1B8E0F5A11}");

class CountedDispatch : public IDispatch, public com::RefCounted {
public:
    struct Call {
        DISPID id;
        std::vector<LONG> args;   // in declaration order, as 32-bit integers
    };

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == nullptr) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch || (m_answersEvents && riid == IID_ITestEvents)) {
            *ppv = static_cast<IDispatch*>(this);
            addRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    COM_REFCOUNT_METHODS()

    HRESULT GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                   UINT*) override {
        if (id == DISPID_VALUE && (flags & DISPATCH_PROPERTYGET) != 0) {
            if (result == nullptr) return E_INVALIDARG;
            *result = com::makeVariantI4(m_value);
            return S_OK;
        }
        Call call{id, {}};
        for (UINT i = params->cArgs; i-- > 0;) {
            VARIANT converted;
            VariantInit(&converted);
            VariantChangeType(&converted, &params->rgvarg[i], 0, VT_I4);
            call.args.push_back(converted.lVal);
        }
        m_calls.push_back(call);
        return S_OK;
    }

    LONG m_value = 0;
    bool m_answersEvents = true;
    std::vector<Call> m_calls;
};

}  // namespace comtest
