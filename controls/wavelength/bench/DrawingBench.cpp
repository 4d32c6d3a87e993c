// One picture of the spectral graph at 800 x 600 with a target and 11 samples of 401 points (about 5,000
// points), drawn as a container draws it, and the same with the PNG written. Targets: drawing at most
// 25 ms, with the PNG at most 50 ms, in an optimised build.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "com/ClassRegistry.h"
#include "com/Dispatch.h"
#include "com/ui/OleInterfaces.h"
#include "gdi/Bitmaps.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Objects.h"
#include "gdi/Pictures.h"

namespace {

constexpr CLSID kControlClsid = com::guid("{511363F8-896A-496A-99FF-8DF1AEC19C72}");
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kPoints = 401;
constexpr int kSamples = 11;

// Calls a method whose arguments begin with a spectrum: the values, their count, then whatever
// `more` holds, in that order.
void callWithValues(IDispatch* control, const char* name, std::vector<float>& values, std::vector<VARIANT> more) {
    std::vector<VARIANT> args(2);
    // Only the address of the first float is passed, so the vector must be non-empty and outlive
    // the call; the count in the next argument tells how far to read.
    args[0].vt = VT_BYREF | VT_R4;
    args[0].pfltVal = values.data();
    args[1].vt = VT_I4;
    args[1].lVal = static_cast<LONG>(values.size());
    args.insert(args.end(), more.begin(), more.end());
    com::invokeByName(control, name, DISPATCH_METHOD, args.data(), static_cast<UINT>(args.size()), nullptr);
}

VARIANT integer(VARTYPE type, LONG value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = type;
    // A VARIANT_BOOL is 16 bits wide and its true is -1, so the flag is converted rather than
    // stored through lVal.
    if (type == VT_BOOL) {
        v.boolVal = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    } else {
        v.lVal = value;
    }
    return v;
}

// A graph holding the wavelengths, a target and the samples, the first of them active.
com::ComPtr<IDispatch> filledGraph() {
    // Stays empty when the class cannot be created, which both benchmarks test before they draw.
    com::ComPtr<IDispatch> control;
    if (CoCreateInstance(kControlClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.putVoid()) != S_OK)
        return control;
    std::vector<float> wavelengths(kPoints);
    std::vector<float> target(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        // One value per nanometre: index 0 is 380 and index 400 is 780.
        wavelengths[static_cast<std::size_t>(i)] = 380.0f + static_cast<float>(i);
        // The sine runs over 0 to 10 radians, so the target swings between 30 and 70.
        target[static_cast<std::size_t>(i)] = 50.0f + 20.0f * std::sin(static_cast<float>(i) / 40.0f);
    }
    callWithValues(control.get(), "setWaveLength", wavelengths, {});
    callWithValues(control.get(), "setTarget", target, {integer(VT_I4, 0)});
    for (int s = 0; s < kSamples; ++s) {
        std::vector<float> sample(target);
        // Sample s is the target raised by s, so the 11 curves lie apart, the last one 10 above
        // the target.
        for (float& v : sample) v += static_cast<float>(s);
        callWithValues(control.get(), "addData", sample, {integer(VT_I4, 0), integer(VT_BOOL, s == 0 ? 1 : 0)});
    }
    VARIANT all = integer(VT_BOOL, 1);
    com::invokeByName(control.get(), "AllData", DISPATCH_PROPERTYPUT, &all, 1, nullptr);
    return control;
}

// An off-screen picture of the benchmark's size, owning its memory context and bitmap; copying is
// deleted because two owners would release the same handles twice.
class Picture {
public:
    Picture() : m_dc(CreateCompatibleDC(nullptr)) {
        // A new memory context holds a monochrome bitmap, and one made compatible with it would be
        // monochrome too; the screen's context gives a colour one.
        HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        m_bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
        DeleteDC(screen);
        m_old = SelectObject(m_dc, m_bitmap);
    }
    ~Picture() {
        // The original bitmap goes back first, since a bitmap still selected into a context cannot
        // be deleted.
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    void draw(IViewObject* view) {
        // The bounds match the bitmap, so the graph fills it from corner to corner.
        const RECTL bounds{0, 0, kWidth, kHeight};
        view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, m_dc, &bounds, nullptr, nullptr, 0);
    }
    HBITMAP bitmap() const { return m_bitmap; }

private:
    HDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

// Twelve spectra are the target and 11 samples: 12 x 401 = 4,812 points.
void BM_DrawTwelveSpectra(benchmark::State& state) {
    const com::ComPtr<IDispatch> control = filledGraph();
    if (!control) {
        state.SkipWithError("the control's class is not registered");
        return;
    }
    com::ComPtr<IViewObject> view;
    control->QueryInterface(IID_IViewObject, view.putVoid());
    Picture picture;
    // Creating and filling the control happens before the loop, so only the drawing is timed.
    for (auto _ : state) picture.draw(view.get());
}
BENCHMARK(BM_DrawTwelveSpectra)->Unit(benchmark::kMillisecond);

void BM_DrawTwelveSpectraAndWritePng(benchmark::State& state) {
    const com::ComPtr<IDispatch> control = filledGraph();
    if (!control) {
        state.SkipWithError("the control's class is not registered");
        return;
    }
    com::ComPtr<IViewObject> view;
    control->QueryInterface(IID_IViewObject, view.putVoid());
    Picture picture;
    const char* folder = std::getenv("TMPDIR");
    // The path is built once outside the timing, and each pass writes to the same file.
    const std::string path = std::string(folder != nullptr ? folder : "/tmp") + "/spectral-bench.png";
    for (auto _ : state) {
        picture.draw(view.get());
        // Drawing and saving are timed together, so the PNG's share is the difference from the
        // benchmark above.
        gdi::saveBitmapPng(picture.bitmap(), path);
    }
}
BENCHMARK(BM_DrawTwelveSpectraAndWritePng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
