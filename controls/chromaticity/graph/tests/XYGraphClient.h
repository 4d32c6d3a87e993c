#pragma once
// The chromaticity graph as its containers hold it: created by class id and called through IDispatch by
// name, each colour's three values passed as VT_BYREF|VT_R4 to the first of them.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "com/ClassRegistry.h"
#include "com/Dispatch.h"
#include "com/Stream.h"
#include "com/ui/OleInterfaces.h"
#include "gdi/tests/GdiTestSupport.h"

namespace xygraph_test {

constexpr CLSID kControlClsid = com::guid("{E4E33608-0E45-482B-B9B1-6225717E74A9}");

using Triple = std::array<float, 3>;
// White, black, red, green, blue; an empty one is passed as a null pointer.
using Colours = std::array<std::optional<Triple>, 5>;

inline VARIANT i2(SHORT value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I2;
    v.iVal = value;
    return v;
}
inline VARIANT i4(LONG value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}
inline VARIANT r4(float value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_R4;
    v.fltVal = value;
    return v;
}
inline VARIANT boolean(bool value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BOOL;
    v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

class XYGraph {
public:
    XYGraph() {
        EXPECT_EQ(CoCreateInstance(kControlClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, m_control.putVoid()),
                  S_OK);
    }
    IDispatch* get() const { return m_control.get(); }

    HRESULT call(const char* name, std::vector<VARIANT> args = {}) {
        return com::invokeByName(m_control.get(), name, DISPATCH_METHOD, args.data(), static_cast<UINT>(args.size()),
                                 nullptr);
    }
    // setTarget or addData with the colours given.
    HRESULT colours(const char* name, Colours values, bool active) {
        std::vector<VARIANT> args;
        for (auto& value : values) {
            VARIANT v;
            VariantInit(&v);
            v.vt = VT_BYREF | VT_R4;
            v.pfltVal = value ? value->data() : nullptr;
            args.push_back(v);
        }
        args.push_back(boolean(active));
        return call(name, args);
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
    bool dirty() {
        com::ComPtr<IPersistStreamInit> persist;
        m_control->QueryInterface(IID_IPersistStreamInit, persist.putVoid());
        return persist->IsDirty() == S_OK;
    }
    void clean() {
        com::ComPtr<IPersistStreamInit> persist;
        m_control->QueryInterface(IID_IPersistStreamInit, persist.putVoid());
        com::ComPtr<IStream> stream = com::createMemoryStream();
        persist->Save(stream.get(), TRUE);
    }
    void draw(gdi_test::Canvas& canvas, int w, int h) {
        com::ComPtr<IViewObject> view;
        ASSERT_EQ(m_control->QueryInterface(IID_IViewObject, view.putVoid()), S_OK);
        const RECTL bounds{0, 0, w, h};
        ASSERT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, canvas.dc(), &bounds, nullptr, nullptr, 0),
                  S_OK);
    }

private:
    com::ComPtr<IDispatch> m_control;
};

// The canvas's pixels as COLORREFs.
class Pixels {
public:
    explicit Pixels(const gdi_test::Canvas& canvas) : m_image(gdi::imageOfBitmap(canvas.bitmap())) {}
    COLORREF at(int x, int y) const {
        const QRgb p = m_image.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
    int count(COLORREF colour) const {
        int n = 0;
        for (int y = 0; y < m_image.height(); ++y)
            for (int x = 0; x < m_image.width(); ++x) n += at(x, y) == colour ? 1 : 0;
        return n;
    }

private:
    QImage m_image;
};

}  // namespace xygraph_test
