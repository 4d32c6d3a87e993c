/*
 * Drives the control from outside for the tests and turns its drawing into pixels they can
 * measure. LineGraph wraps each dispatch call and frees the strings it allocates; push sends a
 * whole data set from Series and Zone values and ends with Invalidate, after which the tests read
 * the computed range. Picture then draws that same graph once into a canvas, and its queries work
 * on the copied image, so later changes to the graph do not show in it.
 */
#pragma once
// The line graph as the layout's line object holds it: created by class id and called through IDispatch by
// name, in the object's order (clearAll, setDescribeMode, setDataLabel, the columns, each series' alarm zones
// and then its values, Invalidate), and drawn as a container draws it.

#include <cfloat>
#include <string>
#include <utility>
#include <vector>

#include "../../framework/tests/DispatchControlClient.h"
#include "../../framework/tests/VariantValues.h"
#include "gdi/tests/GdiTestSupport.h"

namespace line_test {

constexpr CLSID kControlClsid = com::guid("{7565137B-87ED-438C-BED7-7FC29AD08099}");
// Stands for a column without a value: the drawing leaves a gap there and the value range ignores
// it.
constexpr float kNoValue = FLT_MAX;

using graph_test::bstr;
using graph_test::flag;
using graph_test::i2;
using graph_test::i4;
using graph_test::r4;

// column counts from 0, while lower and upper are in the units of the value axis.
struct Zone {
    int column;
    float lower;
    float upper;
};

// Giving only the values makes an active sample without zones; a target needs sample set to false.
struct Series {
    Series(std::vector<float> seriesValues, bool isSample = true, bool isActive = true, std::vector<Zone> seriesZones = {},
           std::string seriesName = "series")
        : values(std::move(seriesValues)),
          sample(isSample),
          active(isActive),
          zones(std::move(seriesZones)),
          name(std::move(seriesName)) {}

    std::vector<float> values;
    bool sample;
    bool active;
    std::vector<Zone> zones;
    std::string name;
};

class LineGraph : public graph_test::DispatchControlClient {
public:
    LineGraph() : DispatchControlClient(kControlClsid) {}

    // The string allocated for the argument is freed here whatever the call returns.
    HRESULT callWithText(const char* name, const std::string& value) {
        VARIANT v = bstr(value);
        const HRESULT hr = call(name, {v});
        VariantClear(&v);
        return hr;
    }
    // The values go as a bare pointer into the vector plus a count, so the vector must stay alive
    // and unresized during the call. Only the name is cleared afterwards, because a VT_BYREF
    // variant does not own what it points to. The series is not const because pfltVal points to
    // writable floats.
    HRESULT addData(Series& series) {
        VARIANT values;
        VariantInit(&values);
        values.vt = VT_BYREF | VT_R4;
        values.pfltVal = series.values.data();
        VARIANT name = bstr(series.name);
        const HRESULT hr = call("addData", {values, i4(static_cast<LONG>(series.values.size())), name,
                                            flag(series.sample), flag(series.active)});
        VariantClear(&name);
        return hr;
    }
    // Everything the line object sends for one push.
    void push(short mode, const std::string& label, const std::vector<std::string>& columns, std::vector<Series> series) {
        EXPECT_EQ(call("clearAll"), S_OK);
        EXPECT_EQ(call("setDescribeMode", {i2(mode)}), S_OK);
        EXPECT_EQ(callWithText("setDataLabel", label), S_OK);
        for (const std::string& column : columns) EXPECT_EQ(callWithText("addColumn", column), S_OK);
        // Zones go out before the values of their own series. A failed step is recorded but does
        // not stop the rest of the push.
        for (Series& s : series) {
            for (const Zone& z : s.zones) EXPECT_EQ(call("setAlarmZone", {i4(z.column), r4(z.lower), r4(z.upper)}), S_OK);
            EXPECT_EQ(addData(s), S_OK);
        }
        EXPECT_EQ(call("Invalidate"), S_OK);
    }
    HRESULT set(const char* name, VARIANT value) { return put(name, value); }
};

// The pixels of a drawing, read once.
class Picture {
public:
    explicit Picture(LineGraph& graph, const std::string& name, int width = 600, int height = 400) {
        gdi_test::Canvas canvas(width, height);
        graph.draw(canvas, width, height);
        canvas.keep(name);
        m_image = gdi::imageOfBitmap(canvas.bitmap());
    }
    // QRgb and COLORREF hold red and blue in opposite places, so the channels are repacked; alpha
    // is dropped.
    COLORREF at(int x, int y) const {
        const QRgb p = m_image.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
    // The smallest box (right and bottom exclusive) of a colour within columns [x0, x1); empty when none.
    struct Box {
        // Starting with left and top far beyond a picture and right and bottom at 0 lets the first
        // match set all four. One pixel at (5, 7) gives 5, 7, 6, 8; no match leaves right below
        // left, which empty() reports.
        int left = 1 << 20, top = 1 << 20, right = 0, bottom = 0;
        bool empty() const { return right <= left; }
    };
    // A negative x1 means up to the right edge. x0 and x1 are not clamped, so callers keep them
    // inside the picture.
    Box box(COLORREF colour, int x0 = 0, int x1 = -1) const {
        Box b;
        for (int y = 0; y < m_image.height(); ++y)
            for (int x = x0; x < (x1 < 0 ? m_image.width() : x1); ++x) {
                if (at(x, y) != colour) continue;
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x + 1);
                b.bottom = std::max(b.bottom, y + 1);
            }
        return b;
    }
    // Takes the same column range as box, with x1 exclusive.
    int count(COLORREF colour, int x0 = 0, int x1 = -1) const {
        int n = 0;
        for (int y = 0; y < m_image.height(); ++y)
            for (int x = x0; x < (x1 < 0 ? m_image.width() : x1); ++x) n += at(x, y) == colour ? 1 : 0;
        return n;
    }
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
};

}  // namespace line_test
