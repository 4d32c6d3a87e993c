#pragma once
// Reached by different relative paths from the controls' tests, where #pragma once alone is not enough.
#ifndef CONTROLS_FRAMEWORK_TESTS_PROPERTY_NAME_RECORDER_H
#define CONTROLS_FRAMEWORK_TESTS_PROPERTY_NAME_RECORDER_H
// A property bag that writes down the names a control saves, in order, for the tests of each control's
// stored properties.

#include <string>
#include <vector>

#include "com/Bstr.h"
#include "com/Stream.h"
#include "com/ui/OleInterfaces.h"

namespace graph_test {

class PropertyNameRecorder final : public IPropertyBag, public com::RefCounted {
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
    HRESULT Write(LPCOLESTR name, VARIANT*) override {
        names.push_back(com::utf8FromUtf16(name));
        return S_OK;
    }

    std::vector<std::string> names;
};

// The names a control saves into a property bag, in order.
inline std::vector<std::string> savedPropertyNames(IDispatch* control) {
    com::ComPtr<IPersistPropertyBag> persist;
    if (FAILED(control->QueryInterface(IID_IPersistPropertyBag, persist.putVoid()))) return {};
    auto* bag = new PropertyNameRecorder;
    const HRESULT saved = persist->Save(bag, TRUE, TRUE);
    std::vector<std::string> names = bag->names;
    bag->Release();
    return SUCCEEDED(saved) ? names : std::vector<std::string>{};
}

}  // namespace graph_test

#endif  // CONTROLS_FRAMEWORK_TESTS_PROPERTY_NAME_RECORDER_H
