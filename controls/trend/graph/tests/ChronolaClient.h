/*
 * Drives the control through its automation interface and measures what it has drawn. One class
 * wraps the calls and checks their results, with helpers that build arguments of an exact variant
 * type. The other reads a canvas bitmap and answers where, how often and in which rows a colour
 * occurs. Colours are compared exactly, so a blended pixel counts as a different colour.
 */
#pragma once
// The trend control as the layout's trend and statistic objects hold it: created by class id and called
// through IDispatch by name with the argument types those objects pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../../framework/tests/DispatchControlClient.h"

namespace chronola_test {

// Spelled out a second time: it has to equal CLSID_Chronola, or the client asks for another class.
constexpr CLSID kControlClsid = com::guid("{5A2B319C-30BD-48F9-AF46-00C0C26A22A9}");

// The type tag and the union member must agree, so the member is picked at compile time. A type
// other than the five listed still compiles, but its value is not stored.
template <VARTYPE type, typename T>
VARIANT arg(T value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = type;
    if constexpr (type == VT_R4) v.fltVal = static_cast<float>(value);
    else if constexpr (type == VT_I2) v.iVal = static_cast<SHORT>(value);
    else if constexpr (type == VT_I4) v.lVal = static_cast<LONG>(value);
    else if constexpr (type == VT_UINT) v.uintVal = static_cast<UINT>(value);
    else if constexpr (type == VT_BOOL) v.boolVal = static_cast<VARIANT_BOOL>(value);  // 1 for on, as the layout
    return v;
}
inline VARIANT r4(float value) { return arg<VT_R4>(value); }
inline VARIANT i2(int value) { return arg<VT_I2>(value); }
inline VARIANT i4(long value) { return arg<VT_I4>(value); }
// Passes 1 where VARIANT_TRUE is -1, so the control must take any nonzero value as on.
inline VARIANT flag(bool on) { return arg<VT_BOOL>(on ? 1 : 0); }

class Chronola : public graph_test::DispatchControlClient {
public:
    Chronola() : DispatchControlClient(kControlClsid) {}

    void add(float value, bool active = false) {
        // A failed call is recorded and the test goes on.
        EXPECT_EQ(call("addData", {r4(value), arg<VT_UINT>(0u), flag(active)}), S_OK);
    }
    void addAll(const std::vector<float>& values) {
        for (const float v : values) add(v);
    }
    void target(float value) { EXPECT_EQ(call("setTarget", {r4(value), arg<VT_UINT>(0u), flag(true)}), S_OK); }
    void set(const char* name, VARIANT value) { EXPECT_EQ(put(name, value), S_OK) << name; }
    // Saves the state, which leaves the control unmodified.
    void clean() {
        com::ComPtr<IPersistStreamInit> persist;
        m_control->QueryInterface(IID_IPersistStreamInit, persist.putVoid());
        com::ComPtr<IStream> stream = com::createMemoryStream();
        // TRUE asks for the modified flag to be cleared; the stream itself is thrown away.
        persist->Save(stream.get(), TRUE);
    }
};

// Where a colour lies in a picture.
struct Box {
    // The edges start inside out, so the first matching pixel sets all four. An empty box
    // therefore has a meaningless width of -1048576; ask empty() first.
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;
    int count = 0;
    bool empty() const { return count == 0; }
    // Both edges belong to the box: left 3 and right 3 make a width of 1.
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

class Pixels {
public:
    explicit Pixels(const gdi_test::Canvas& canvas) : m_image(gdi::imageOfBitmap(canvas.bitmap())) {}
    COLORREF at(int x, int y) const {
        const QRgb p = m_image.pixel(x, y);
        // The two formats order the bytes differently and the alpha is dropped: a QRgb of
        // 0xFF7D9EC0 becomes 0xC09E7D.
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
    // One box encloses every matching pixel, even when they form separate areas; count tells how
    // many there are.
    Box box(COLORREF colour) const {
        Box b;
        for (int y = 0; y < m_image.height(); ++y)
            for (int x = 0; x < m_image.width(); ++x) {
                if (at(x, y) != colour) continue;
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
                ++b.count;
            }
        return b;
    }
    // Counts matches over the full height, whether or not they touch.
    int inColumn(COLORREF colour, int x) const {
        int n = 0;
        for (int y = 0; y < m_image.height(); ++y) n += at(x, y) == colour ? 1 : 0;
        return n;
    }
    // The middle rows of the horizontal bands in which at least `least` pixels of a row have the colour.
    std::vector<double> bands(COLORREF colour, int least) const {
        std::vector<double> middles;
        int first = -1;
        // Runs one row past the picture. That row counts 0 pixels and so closes a band reaching
        // the bottom edge. It works only with `least` at 1 or more, as 0 would never end a band.
        for (int y = 0; y <= m_image.height(); ++y) {
            int n = 0;
            for (int x = 0; y < m_image.height() && x < m_image.width(); ++x) n += at(x, y) == colour ? 1 : 0;
            if (n >= least && first < 0) first = y;
            if (n < least && first >= 0) {
                // Here y is the first row after the band: rows 10 to 12 end at y 13 and give 11,
                // rows 10 and 11 give 10.5.
                middles.push_back((first + y - 1) / 2.0);
                first = -1;
            }
        }
        return middles;
    }

private:
    QImage m_image;
};

// Picture colours as COLORREFs.
constexpr COLORREF kBackground = 0xC09E7D;
constexpr COLORREF kPlotArea = 0xC0C0C0;
constexpr COLORREF kPass = 0x008000;
constexpr COLORREF kFail = 0x00008B;
// The red byte is the lowest in a COLORREF, so this is pure blue, and the limit line's 0x0000FF is
// red.
constexpr COLORREF kSample = 0xFF0000;
constexpr COLORREF kLimitLine = 0x0000FF;
constexpr COLORREF kWarningLine = 0x00FFFF;
constexpr COLORREF kHistogram = 0x00FF00;

}  // namespace chronola_test
