#pragma once
// The spectral graph as its containers hold it: created by class id and called through IDispatch by name,
// spectra passed as VT_BYREF|VT_R4 to the first value with a count, as the layout passes them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/ClassRegistry.h"
#include "com/Dispatch.h"
#include "com/Stream.h"
#include "com/ui/OleInterfaces.h"
#include "gdi/tests/GdiTestSupport.h"

namespace {

constexpr CLSID kControlClsid = com::guid("{511363F8-896A-496A-99FF-8DF1AEC19C72}");

class SpectralGraph {
public:
    SpectralGraph() {
        EXPECT_EQ(CoCreateInstance(kControlClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, m_control.putVoid()),
                  S_OK);
    }

    IDispatch* get() const { return m_control.get(); }

    HRESULT call(const char* name, std::vector<VARIANT> args = {}) {
        return com::invokeByName(m_control.get(), name, DISPATCH_METHOD, args.data(), static_cast<UINT>(args.size()),
                                 nullptr);
    }
    // setTarget, addData and setWaveLength take the first value by reference and a count.
    HRESULT callWithValues(const char* name, std::vector<float>& values, std::vector<VARIANT> more = {}) {
        std::vector<VARIANT> args(2);
        args[0].vt = VT_BYREF | VT_R4;
        args[0].pfltVal = values.data();
        args[1].vt = VT_I4;
        args[1].lVal = static_cast<LONG>(values.size());
        args.insert(args.end(), more.begin(), more.end());
        return call(name, args);
    }
    HRESULT setTarget(std::vector<float>& values) { return callWithValues("setTarget", values, {colour(0x123456)}); }
    HRESULT addData(std::vector<float>& values, bool active) {
        VARIANT flag;
        VariantInit(&flag);
        flag.vt = VT_BOOL;
        flag.boolVal = active ? VARIANT_TRUE : VARIANT_FALSE;
        return callWithValues("addData", values, {colour(0x0000FF), flag});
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
    HRESULT putText(const char* name, const char16_t* text) {
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_BSTR;
        v.bstrVal = SysAllocString(text);
        const HRESULT hr = put(name, v);
        VariantClear(&v);
        return hr;
    }
    bool dirty() {
        com::ComPtr<IPersistStreamInit> persist;
        m_control->QueryInterface(IID_IPersistStreamInit, persist.putVoid());
        return persist->IsDirty() == S_OK;
    }
    // Draws the control as a container does, into the canvas at (0, 0, w, h).
    void draw(gdi_test::Canvas& canvas, int w, int h) {
        com::ComPtr<IViewObject> view;
        ASSERT_EQ(m_control->QueryInterface(IID_IViewObject, view.putVoid()), S_OK);
        const RECTL bounds{0, 0, w, h};
        ASSERT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, canvas.dc(), &bounds, nullptr, nullptr, 0),
                  S_OK);
    }

    static VARIANT colour(LONG value) {
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_I4;
        v.lVal = value;
        return v;
    }
    static VARIANT shortValue(SHORT value) {
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_I2;
        v.iVal = value;
        return v;
    }

private:
    com::ComPtr<IDispatch> m_control;
};

}  // namespace
