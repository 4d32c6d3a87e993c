#pragma once
// The viewer as the layout's picture object holds it: created by class id and called through IDispatch by
// name, with the argument types that object passes; and its pictures read back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/tests/DispatchControlClient.h"
#include "com/Bstr.h"

namespace imagora_test {

constexpr CLSID kImagoraClsid = com::guid("{68F8C0D3-7B19-4A9F-A058-797F0E67E2CE}");
constexpr DISPID kChangeMesPos = 13;

inline VARIANT r4(float value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_R4;
    v.fltVal = value;
    return v;
}
inline VARIANT i4(LONG value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}
inline VARIANT uint(UINT value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_UINT;
    v.uintVal = value;
    return v;
}

class Imagora : public graph_test::DispatchControlClient {
public:
    Imagora() : DispatchControlClient(kImagoraClsid) {}

    void setPath(const std::string& path) {
        VARIANT text;
        VariantInit(&text);
        text.vt = VT_BSTR;
        text.bstrVal = com::bstrFromUtf8(path);
        EXPECT_EQ(call("setPath", {text}), S_OK) << path;
        VariantClear(&text);
    }
    void setMesPosition(float x, float y) { EXPECT_EQ(call("setMesPosition", {r4(x), r4(y)}), S_OK); }
    void set(const char* name, VARIANT value) { EXPECT_EQ(put(name, value), S_OK) << name; }
    // The picture drawn at (0, 0, w, h) on a white canvas.
    QImage picture(int w, int h) {
        gdi_test::Canvas canvas(w, h);
        draw(canvas, w, h);
        return gdi::imageOfBitmap(canvas.bitmap());
    }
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
};

inline COLORREF at(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// Where a colour lies in a picture: its bounding box, right and bottom inclusive; left > right when absent.
struct Box {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;
    bool operator==(const Box&) const = default;
};

inline Box boxOf(const QImage& image, COLORREF colour) {
    Box b;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (at(image, x, y) != colour) continue;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
        }
    return b;
}

// The circle mark of half-size 13 pixels (10 points at 96 pixels per inch) around (x, y): its ellipse
// spans x - 13 to x + 12, of which the drawn curve may leave the last column and row unpainted.
inline bool circleMarkAround(const Box& b, int x, int y) {
    return b.left == x - 13 && b.top == y - 13 && (b.right == x + 12 || b.right == x + 11) &&
           (b.bottom == y + 12 || b.bottom == y + 11);
}

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.top << ") to (" << b.right << ", " << b.bottom << ")";
}

}  // namespace imagora_test
