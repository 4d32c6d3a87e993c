#pragma once
// The reflectance graph as its containers hold it, and what its pictures are read with.

#include <functional>
#include <string>
#include <vector>

#include "../../framework/tests/SpectralGraphClient.h"
#include "gdi/tests/GdiTestSupport.h"

namespace reflectance_test {

constexpr CLSID kControlClsid = com::guid("{F6AA0860-D840-44CC-A107-C159C0F6FCB5}");

constexpr COLORREF kBackground = 0xC09E7D;   // the BkColor default as COLORREF
constexpr COLORREF kPlotArea = 0xC0C0C0;
constexpr COLORREF kTargetGreen = 0x00FF00;
constexpr COLORREF kSampleBlue = 0xFF0000;   // COLORREF: blue in the high byte

class ReflectanceGraph : public graph_test::SpectralGraphClient {
public:
    ReflectanceGraph() : SpectralGraphClient(kControlClsid) {}

    HRESULT setFlag(const char* name, bool on) { return put(name, graph_test::flag(on)); }
};

// `count` values from `first` to `last`, evenly spaced.
inline std::vector<float> ramp(float first, float last, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(first + (last - first) * static_cast<float>(i) / static_cast<float>(count - 1));
    return values;
}

// The smallest box (right and bottom exclusive) holding every pixel of a colour; empty when there is none.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool empty() const { return right <= left; }
};

inline Box boxOf(const QImage& image, COLORREF colour) {
    Box box{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (RGB(qRed(p), qGreen(p), qBlue(p)) != colour) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
}

inline COLORREF pixel(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

}  // namespace reflectance_test
