#pragma once
// A property bag that writes down what a control saves into it: each name in order, and each value as a
// float where it converts to one (0 where not). It has nothing to read; com::MemoryPropertyBag is the bag
// that keeps values for loading. savedPropertyNames asks a control for its names through one.

#include <string>
#include <vector>

#include "com/Bstr.h"
#include "com/Stream.h"
#include "com/Variant.h"
#include "com/ui/OleInterfaces.h"

namespace testing_support {

class RecordingBag final : public IPropertyBag, public com::RefCounted {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (riid == IID_IUnknown || riid == IID_IPropertyBag) {
            *ppv = static_cast<IPropertyBag*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    COM_REFCOUNT_METHODS()
    HRESULT Read(LPCOLESTR, VARIANT*, IErrorLog*) override { return E_INVALIDARG; }
    HRESULT Write(LPCOLESTR name, VARIANT* value) override {
        names.push_back(com::utf8FromUtf16(name));
        VARIANT copy;
        VariantInit(&copy);
        VariantChangeType(&copy, value, 0, VT_R4);
        reals.push_back(copy.vt == VT_R4 ? copy.fltVal : 0.0f);
        return S_OK;
    }

    std::vector<std::string> names;
    std::vector<float> reals;
};

// The names a control saves into a property bag, in order; none when it saves none or fails.
inline std::vector<std::string> savedPropertyNames(IDispatch* control) {
    com::ComPtr<IPersistPropertyBag> persist;
    if (FAILED(control->QueryInterface(IID_IPersistPropertyBag, persist.putVoid()))) return {};
    auto* bag = new RecordingBag;
    const HRESULT saved = persist->Save(bag, TRUE, TRUE);
    std::vector<std::string> names = bag->names;
    bag->Release();
    return SUCCEEDED(saved) ? names : std::vector<std::string>{};
}

}  // namespace testing_support
