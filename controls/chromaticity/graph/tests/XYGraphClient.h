#pragma once
// The chromaticity graph as its containers hold it: created by class id and called through IDispatch by
// name, each colour's three values passed as VT_BYREF|VT_R4 to the first of them.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "../../../framework/tests/DispatchControlClient.h"

namespace xygraph_test {

constexpr CLSID kControlClsid = com::guid("{E4E33608-0E45-482B-B9B1-6225717E74A9}");

using Triple = std::array<float, 3>;
// White, black, red, green, blue; an empty one is passed as a null pointer.
using Colours = std::array<std::optional<Triple>, 5>;

using graph_test::i2;
using graph_test::i4;
using graph_test::r4;
inline VARIANT boolean(bool value) { return graph_test::flag(value); }

class XYGraph : public graph_test::DispatchControlClient {
public:
    XYGraph() : DispatchControlClient(kControlClsid) {}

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
    void clean() {
        com::ComPtr<IPersistStreamInit> persist;
        m_control->QueryInterface(IID_IPersistStreamInit, persist.putVoid());
        com::ComPtr<IStream> stream = com::createMemoryStream();
        persist->Save(stream.get(), TRUE);
    }
};

// The graph's colour-difference variant, as the layout's colour-difference objects hold it: each point
// three values, a colour, an active flag and its value set's index.
constexpr CLSID kDiffControlClsid = com::guid("{C63AD84B-BAE3-4393-8C88-2A8366CB0C09}");

class DiffGraph : public graph_test::DispatchControlClient {
public:
    DiffGraph() : DispatchControlClient(kDiffControlClsid) {}
    // setTarget, setMstTarget or addData of one value set.
    HRESULT point(const char* name, Triple values, UINT colour, bool active, short index = 0) {
        return call(name, {r4(values[0]), r4(values[1]), r4(values[2]), graph_test::uintArg(colour), boolean(active), i2(index)});
    }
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
