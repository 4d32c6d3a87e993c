#pragma once
// The label as the layout's label object holds it: created by class id and called through IDispatch by
// name, with the argument types that object passes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/tests/DispatchControlClient.h"
#include "com/Bstr.h"

namespace label_test {

constexpr CLSID kLabelClsid = com::guid("{97757260-78F4-4B77-A141-B54517D10A55}");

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

inline VARIANT i4(LONG value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}
inline VARIANT flag(bool on) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BOOL;
    v.boolVal = on ? 1 : 0;  // 1 for on, as the layout passes it
    return v;
}

class Label : public graph_test::DispatchControlClient {
public:
    Label() : DispatchControlClient(kLabelClsid) {}

    void callText(const char* name, const std::string& text) {
        const TextArg arg(text);
        EXPECT_EQ(call(name, {arg}), S_OK) << name;
    }
    void putText(const char* name, const std::string& text) {
        const TextArg arg(text);
        EXPECT_EQ(put(name, arg), S_OK) << name;
    }
    void set(const char* name, VARIANT value) { EXPECT_EQ(put(name, value), S_OK) << name; }
    // Saves the state, which leaves the control unmodified; the bytes of the binary stream.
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
    // Draws the control as a container does, at the bounds in the canvas.
    void drawAt(gdi_test::Canvas& canvas, const RECTL& bounds) {
        com::ComPtr<IViewObject> view;
        ASSERT_EQ(m_control->QueryInterface(IID_IViewObject, view.putVoid()), S_OK);
        ASSERT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, canvas.dc(), &bounds, nullptr, nullptr, 0),
                  S_OK);
    }
};

}  // namespace label_test
