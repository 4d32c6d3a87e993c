// One picture of the chromaticity graph at 800 x 800 with 1,000 samples of five colours (5,000 points) over
// the xy background with both loci, drawn as a container draws it and written as a PNG. The background is
// built before timing starts. Target: at most 60 ms per picture in an optimised build.
// One picture of the a*b* plot zoomed to two units each way around the grey axis, where the plot shows a
// sliver of its circle 100 units away, drawn as a container draws it. Target: at most 100 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "com/ClassRegistry.h"
#include "com/Dispatch.h"
#include "com/ui/OleInterfaces.h"
#include "gdi/Bitmaps.h"
#include "gdi/DeviceContext.h"
#include "gdi/Objects.h"
#include "gdi/Pictures.h"

namespace {

constexpr CLSID kControlClsid = com::guid("{E4E33608-0E45-482B-B9B1-6225717E74A9}");
constexpr int kSide = 800;
constexpr int kSamples = 1000;

VARIANT typed(VARTYPE type, LONG value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = type;
    if (type == VT_BOOL) {
        v.boolVal = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    } else {
        v.lVal = value;
    }
    return v;
}

void call(IDispatch* control, const char* name, std::vector<VARIANT> args) {
    com::invokeByName(control, name, DISPATCH_METHOD, args.data(), static_cast<UINT>(args.size()), nullptr);
}

// Five colours near the display primaries and white, spread a little from sample to sample.
com::ComPtr<IDispatch> filledGraph() {
    com::ComPtr<IDispatch> control;
    if (CoCreateInstance(kControlClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.putVoid()) != S_OK)
        return control;
    call(control.get(), "setTemplateNo", {typed(VT_I4, 1)});
    const float centres[5][3] = {{100, 0.3127f, 0.3290f}, {0.5f, 0.30f, 0.31f}, {25, 0.64f, 0.33f},
                                 {70, 0.30f, 0.60f}, {7, 0.15f, 0.06f}};
    for (int s = 0; s < kSamples; ++s) {
        const float shift = 0.00002f * static_cast<float>(s % 100);
        std::vector<std::vector<float>> colours(5);
        std::vector<VARIANT> args;
        for (int c = 0; c < 5; ++c) {
            colours[static_cast<size_t>(c)] = {centres[c][0], centres[c][1] + shift, centres[c][2] - shift};
            VARIANT v;
            VariantInit(&v);
            v.vt = VT_BYREF | VT_R4;
            v.pfltVal = colours[static_cast<size_t>(c)].data();
            args.push_back(v);
        }
        args.push_back(typed(VT_BOOL, s % 2));
        call(control.get(), "addData", args);
    }
    call(control.get(), "Invalidate", {});
    return control;
}

class Picture {
public:
    Picture() : m_dc(CreateCompatibleDC(nullptr)) {
        HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        m_bitmap = CreateCompatibleBitmap(screen, kSide, kSide);
        DeleteDC(screen);
        m_old = SelectObject(m_dc, m_bitmap);
    }
    ~Picture() {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    void draw(IViewObject* view) {
        const RECTL bounds{0, 0, kSide, kSide};
        view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, m_dc, &bounds, nullptr, nullptr, 0);
    }
    HBITMAP bitmap() const { return m_bitmap; }

private:
    HDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

void BM_DrawFiveThousandPointsAndWritePng(benchmark::State& state) {
    const com::ComPtr<IDispatch> control = filledGraph();
    if (!control) {
        state.SkipWithError("the control's class is not registered");
        return;
    }
    com::ComPtr<IViewObject> view;
    control->QueryInterface(IID_IViewObject, view.putVoid());
    Picture picture;
    picture.draw(view.get());   // builds the background once
    const char* folder = std::getenv("TMPDIR");
    const std::string path = std::string(folder != nullptr ? folder : "/tmp") + "/xygraph-bench.png";
    for (auto _ : state) {
        picture.draw(view.get());
        gdi::saveBitmapPng(picture.bitmap(), path);
    }
}
BENCHMARK(BM_DrawFiveThousandPointsAndWritePng)->Unit(benchmark::kMillisecond);

void put(IDispatch* control, const char* name, VARTYPE type, float value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = type;
    if (type == VT_R4) {
        v.fltVal = value;
    } else {
        v.lVal = static_cast<LONG>(value);
    }
    com::invokeByName(control, name, DISPATCH_PROPERTYPUT, &v, 1, nullptr);
}

void BM_DrawAbPlotZoomedToTwoUnits(benchmark::State& state) {
    com::ComPtr<IDispatch> control;
    if (CoCreateInstance(kControlClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.putVoid()) != S_OK) {
        state.SkipWithError("the control's class is not registered");
        return;
    }
    put(control.get(), "TemplateNumber", VT_I4, 0);
    put(control.get(), "ScdItemCenter", VT_R4, 0);
    put(control.get(), "TrdItemCenter", VT_R4, 0);
    put(control.get(), "ScdTrdItemRangeMax", VT_R4, 2);
    put(control.get(), "ScdTrdItemMajorUnit", VT_R4, 0.5f);
    put(control.get(), "ScdTrdItemMinorUnit", VT_R4, 0.1f);
    com::ComPtr<IViewObject> view;
    control->QueryInterface(IID_IViewObject, view.putVoid());
    Picture picture;
    picture.draw(view.get());   // builds the background once
    for (auto _ : state) picture.draw(view.get());
}
BENCHMARK(BM_DrawAbPlotZoomedToTwoUnits)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
