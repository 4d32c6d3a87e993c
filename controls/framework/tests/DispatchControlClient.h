#pragma once
// Reached by different relative paths from the controls' tests, where #pragma once alone is not enough.
#ifndef CONTROLS_FRAMEWORK_TESTS_DISPATCH_CONTROL_CLIENT_H
#define CONTROLS_FRAMEWORK_TESTS_DISPATCH_CONTROL_CLIENT_H
// A graph control as its containers hold it: created by class id and called through IDispatch by name.
// The tests of each control derive their client from this one and add the calls of its own interface.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/Bstr.h"
#include "com/ClassRegistry.h"
#include "com/Dispatch.h"
#include "com/Stream.h"
#include "com/ui/OleInterfaces.h"
#include "gdi/tests/GdiTestSupport.h"
#include "VariantValues.h"

namespace graph_test {

// Arguments of the types the containers pass (VariantValues.h has the common ones).
inline VARIANT uintArg(UINT value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_UINT;
    v.uintVal = value;
    return v;
}
// 1 for on, as the layout passes it.
inline VARIANT layoutFlag(bool on) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BOOL;
    v.boolVal = on ? 1 : 0;
    return v;
}

// A text argument that frees itself.
class TextArg {
public:
    explicit TextArg(const std::string& text) {
        VariantInit(&m_value);
        m_value.vt = VT_BSTR;
        m_value.bstrVal = com::bstrFromUtf8(text);
    }
    ~TextArg() { VariantClear(&m_value); }
    TextArg(const TextArg&) = delete;
    TextArg& operator=(const TextArg&) = delete;
    operator VARIANT() const { return m_value; }

private:
    VARIANT m_value;
};

class DispatchControlClient {
public:
    explicit DispatchControlClient(const CLSID& clsid) {
        EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, m_control.putVoid()), S_OK);
    }

    IDispatch* get() const { return m_control.get(); }

    HRESULT call(const char* name, std::vector<VARIANT> args = {}) {
        return com::invokeByName(m_control.get(), name, DISPATCH_METHOD, args.data(), static_cast<UINT>(args.size()),
                                 nullptr);
    }
    VARIANT property(const char* name) {
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(com::invokeByName(m_control.get(), name, DISPATCH_PROPERTYGET, nullptr, 0, &result), S_OK) << name;
        return result;
    }
    float real(const char* name) { return converted(name, VT_R4).fltVal; }
    long integer(const char* name) { return converted(name, VT_I4).lVal; }
    std::string text(const char* name) {
        VARIANT v = property(name);
        std::string result = v.vt == VT_BSTR ? com::utf8FromUtf16(v.bstrVal) : "<not text>";
        VariantClear(&v);
        return result;
    }
    // The property read and changed to the type.
    VARIANT converted(const char* name, VARTYPE type) {
        VARIANT v = property(name);
        VARIANT result;
        VariantInit(&result);
        VariantChangeType(&result, &v, 0, type);
        VariantClear(&v);
        return result;
    }
    HRESULT put(const char* name, VARIANT value) {
        return com::invokeByName(m_control.get(), name, DISPATCH_PROPERTYPUT, &value, 1, nullptr);
    }
    // Loads the control's properties from a property bag, as a container reopening it does.
    HRESULT loadFrom(IPropertyBag* bag) {
        com::ComPtr<IPersistPropertyBag> persist;
        if (FAILED(m_control->QueryInterface(IID_IPersistPropertyBag, persist.putVoid()))) return E_NOINTERFACE;
        return persist->Load(bag, nullptr);
    }
    bool dirty() {
        com::ComPtr<IPersistStreamInit> persist;
        m_control->QueryInterface(IID_IPersistStreamInit, persist.putVoid());
        return persist->IsDirty() == S_OK;
    }
    // The bytes of the binary stream; saving leaves the control unmodified.
    std::vector<BYTE> save() {
        com::ComPtr<IPersistStreamInit> persist;
        m_control->QueryInterface(IID_IPersistStreamInit, persist.putVoid());
        com::ComPtr<IStream> stream = com::createMemoryStream();
        EXPECT_EQ(persist->Save(stream.get(), TRUE), S_OK);
        return com::memoryStreamBytes(stream.get());
    }
    HRESULT load(const std::vector<BYTE>& bytes) {
        com::ComPtr<IPersistStreamInit> persist;
        m_control->QueryInterface(IID_IPersistStreamInit, persist.putVoid());
        return persist->Load(com::createMemoryStream(bytes).get());
    }
    // Draws the control as a container does, into the canvas at (0, 0, w, h), or at the bounds.
    void draw(gdi_test::Canvas& canvas, int w, int h) { drawAt(canvas, RECTL{0, 0, w, h}); }
    void drawAt(gdi_test::Canvas& canvas, const RECTL& bounds) {
        com::ComPtr<IViewObject> view;
        ASSERT_EQ(m_control->QueryInterface(IID_IViewObject, view.putVoid()), S_OK);
        ASSERT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, canvas.dc(), &bounds, nullptr, nullptr, 0),
                  S_OK);
    }
    // The picture drawn at (0, 0, w, h) on a white canvas.
    QImage picture(int w, int h) {
        gdi_test::Canvas canvas(w, h);
        draw(canvas, w, h);
        return gdi::imageOfBitmap(canvas.bitmap());
    }

protected:
    com::ComPtr<IDispatch> m_control;
};

}  // namespace graph_test

#endif  // CONTROLS_FRAMEWORK_TESTS_DISPATCH_CONTROL_CLIENT_H
