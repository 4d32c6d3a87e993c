#pragma once
// The viewer as the layout's picture object holds it: created by class id and called through IDispatch by
// name, with the argument types that object passes.

#include <gtest/gtest.h>

#include <string>

#include "../../framework/tests/DispatchControlClient.h"

namespace imagora_test {

constexpr CLSID kImagoraClsid = com::guid("{68F8C0D3-7B19-4A9F-A058-797F0E67E2CE}");
constexpr DISPID kChangeMesPos = 13;

using graph_test::i4;
using graph_test::r4;
using graph_test::uintArg;

class Imagora : public graph_test::DispatchControlClient {
public:
    Imagora() : DispatchControlClient(kImagoraClsid) {}

    void setPath(const std::string& path) {
        const graph_test::TextArg text(path);
        EXPECT_EQ(call("setPath", {text}), S_OK) << path;
    }
    void setMesPosition(float x, float y) { EXPECT_EQ(call("setMesPosition", {r4(x), r4(y)}), S_OK); }
    void set(const char* name, VARIANT value) { EXPECT_EQ(put(name, value), S_OK) << name; }
};

inline COLORREF at(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// The circle mark of half-size 13 pixels (10 points at 96 pixels per inch) around (x, y): its ellipse
// spans x - 13 to x + 12, of which the drawn curve may leave the last column and row unpainted.
inline bool circleMarkAround(const gdi_test::ColourBox& b, int x, int y) {
    return b.left == x - 13 && b.top == y - 13 && (b.right == x + 12 || b.right == x + 11) &&
           (b.bottom == y + 12 || b.bottom == y + 11);
}

}  // namespace imagora_test
