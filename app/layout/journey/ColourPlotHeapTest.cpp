// The a*b* colour plot of the chromaticity control, fresh and zoomed into a few units of its circle, drawn as
// a container draws it: the heap it needs at once stays within 50 MB of what the plot without its background
// needs. Under AddressSanitizer every allocation is watched; a single one beyond 2 GB ends the program before
// its memory is touched.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "com/ClassRegistry.h"
#include "com/Dispatch.h"
#include "com/Guid.h"
#include "com/ui/OleInterfaces.h"
#include "gdi/Bitmaps.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Objects.h"

#if defined(__SANITIZE_ADDRESS__)
#include <unistd.h>

#include <cstdlib>

// The sanitizer runtime's allocator hooks (not every compiler ships their header).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* pointer);
#endif

namespace {

constexpr CLSID kChromaticityGraph = com::guid("{E4E33608-0E45-482B-B9B1-6225717E74A9}");
constexpr int kSide = 400;
constexpr long long kAllowance = 50LL << 20;
constexpr size_t kLargestAllocation = size_t{2} << 30;

// The most heap held at once, beyond what was held when measuring began.
class HeapPeak {
public:
    static bool available() {
#if defined(__SANITIZE_ADDRESS__)
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&allocated, &freed) != 0;
        return installed;
#else
        return false;
#endif
    }
    static long long of(const std::function<void()>& work) {
        s_current = 0;
        s_peak = 0;
        s_on = true;
        work();
        s_on = false;
        return s_peak;
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    static void allocated(const volatile void*, size_t size) {
        // Reserved but not yet touched: ending here keeps a runaway picture from taking the machine's memory.
        if (size > kLargestAllocation) {
            static const char message[] = "a single allocation beyond 2 GB\n";
            [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
            std::abort();
        }
        if (!s_on) return;
        const long long now = s_current += static_cast<long long>(size);
        long long peak = s_peak;
        while (now > peak && !s_peak.compare_exchange_weak(peak, now)) {
        }
    }
    static void freed(const volatile void* pointer) {
        if (s_on) s_current -= static_cast<long long>(__sanitizer_get_allocated_size(pointer));
    }
#endif
    static inline std::atomic<bool> s_on{false};
    static inline std::atomic<long long> s_current{0};
    static inline std::atomic<long long> s_peak{0};
};

VARIANT Value(VARTYPE type, double value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = type;
    switch (type) {
    case VT_R4: v.fltVal = static_cast<float>(value); break;
    case VT_I2: v.iVal = static_cast<SHORT>(value); break;
    case VT_BOOL: v.boolVal = value != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
    default: v.lVal = static_cast<LONG>(value); break;
    }
    return v;
}

void Put(IDispatch* control, const char* name, VARIANT value) {
    ASSERT_EQ(com::invokeByName(control, name, DISPATCH_PROPERTYPUT, &value, 1, nullptr), S_OK) << name;
}

// The a*b* plane around (0, 0) showing radius units each way, with grid steps of a fifth and a tenth.
void Window(IDispatch* control, double radius) {
    Put(control, "ScdItemCenter", Value(VT_R4, 0));
    Put(control, "TrdItemCenter", Value(VT_R4, 0));
    Put(control, "ScdTrdItemRangeMax", Value(VT_R4, radius));
    Put(control, "ScdTrdItemMajorUnit", Value(VT_R4, radius / 5));
    Put(control, "ScdTrdItemMinorUnit", Value(VT_R4, radius / 10));
}

// The control drawn twice into a white kSide x kSide picture, as a container draws it: the first paint
// makes the background, the second is what every later paint costs.
long long PeakOfDrawing(const std::function<void(IDispatch*)>& setUp) {
    com::ComPtr<IDispatch> control;
    EXPECT_EQ(CoCreateInstance(kChromaticityGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.putVoid()), S_OK);
    if (!control) return -1;
    setUp(control.get());
    com::ComPtr<IViewObject> view;
    EXPECT_EQ(control->QueryInterface(IID_IViewObject, view.putVoid()), S_OK);
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kSide, kSide);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    const RECTL bounds{0, 0, kSide, kSide};
    const long long peak = HeapPeak::of([&] {
        for (int paint = 0; paint < 2; ++paint) {
            PatBlt(dc, 0, 0, kSide, kSide, WHITENESS);
            EXPECT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0), S_OK);
        }
    });
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DeleteDC(screen);
    return peak;
}

TEST(ColourPlotHeap, FreshAndZoomedAbPlotsDrawWithinFiftyMegabytesOfThePlainPlot) {
    if (!HeapPeak::available()) GTEST_SKIP() << "the heap is watched only under AddressSanitizer";
    const long long plain = PeakOfDrawing([](IDispatch* control) { Put(control, "TemplateNumber", Value(VT_I4, -1)); });
    ASSERT_GE(plain, 0);
    struct Case {
        const char* what;
        std::function<void(IDispatch*)> setUp;
    };
    const std::vector<Case> cases = {
        {"fresh", [](IDispatch*) {}},
        {"+-100", [](IDispatch* control) { Window(control, 100); }},
        {"+-2", [](IDispatch* control) { Window(control, 2); }},
        {"+-0.01", [](IDispatch* control) { Window(control, 0.01); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long long peak = PeakOfDrawing(c.setUp);
        EXPECT_LE(peak, plain + kAllowance) << "the plain plot needs " << plain << " bytes";
    }
}

}  // namespace
