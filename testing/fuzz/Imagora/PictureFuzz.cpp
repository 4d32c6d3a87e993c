/*
 * Writes the input to a file in a temporary folder, has a COM control load it by path, draws the
 * control into a 24 x 16 bitmap and clears the file again. Control and folder are created on first
 * use and shared by later runs, so each run overwrites the file of the same name. JPEG input first
 * has its header read by libjpeg.
 */
#include "PictureFuzz.h"

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <string>

#include <jpeglib.h>

#include "TempHome.h"
#include "com/BstrCodePage.h"
#include "com/ClassRegistry.h"
#include "com/Dispatch.h"
#include "com/ui/OleInterfaces.h"
#include "gdi/Bitmaps.h"
#include "gdi/DeviceContext.h"
#include "gdi/Objects.h"

namespace {

constexpr CLSID kImagoraClsid = com::guid("{68F8C0D3-7B19-4A9F-A058-797F0E67E2CE}");
constexpr std::size_t kMaxInput = std::size_t{1} << 20;
// A header may claim a picture far larger than its data, which the decoder then fills line by line: past
// this many pixels a run only costs time.
constexpr unsigned long long kMaxJpegPixels = 1ull << 22;

struct Viewer {
    // A failed creation leaves control empty; showAndDraw tests for that and skips the run.
    Viewer() { CoCreateInstance(kImagoraClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.putVoid()); }
    com::ComPtr<IDispatch> control;
};

Viewer& TheViewer() {
    static Viewer viewer;
    return viewer;
}

// The files are written into a folder of the run's own, removed at exit.
const testing_support::TempHome& TheFolder() {
    static const testing_support::TempHome home("imagora-fuzz");
    return home;
}

struct HeaderErrors {
    // Must stay the first member: error_exit only gets cinfo->err, which points here and is cast
    // back to the whole struct.
    jpeg_error_mgr pub;
    std::jmp_buf back;
};

[[noreturn]] void backToCheck(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<HeaderErrors*>(cinfo->err)->back, 1); }

// The picture size the JPEG header claims, 0 when there is no header to read.
unsigned long long claimedPixels(const std::uint8_t* data, std::size_t size) {
    jpeg_decompress_struct cinfo{};
    HeaderErrors errors{};
    cinfo.err = jpeg_std_error(&errors.pub);
    // libjpeg expects error_exit not to return, and its default ends the process; the jump turns a
    // bad header into a result of 0.
    errors.pub.error_exit = backToCheck;
    errors.pub.output_message = [](j_common_ptr) {};
    unsigned long long pixels = 0;
    if (setjmp(errors.back) == 0) {
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
        jpeg_read_header(&cinfo, TRUE);
        // Assigned after the last call that can jump back, so a jump finds pixels still 0.
        pixels = static_cast<unsigned long long>(cinfo.image_width) * cinfo.image_height;
    }
    jpeg_destroy_decompress(&cinfo);
    return pixels;
}

int showAndDraw(const std::uint8_t* data, std::size_t size, const char* name) {
    if (size > kMaxInput || !TheViewer().control) return 0;
    const std::string path = (TheFolder() / name).string();
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!file) return 0;
    }
    IDispatch* viewer = TheViewer().control.get();
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = com::bstrFromAnsi(path);
    com::invokeByName(viewer, "setPath", DISPATCH_METHOD, &text, 1, nullptr);
    VariantClear(&text);

    com::ComPtr<IViewObject> view;
    if (SUCCEEDED(viewer->QueryInterface(IID_IViewObject, view.putVoid()))) {
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP canvas = CreateBitmap(24, 16, 1, 32, nullptr);
        const HGDIOBJ previous = SelectObject(dc, canvas);
        const RECTL bounds{0, 0, 24, 16};
        view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0);
        // A bitmap cannot be deleted while it is selected into a device context, so the old one
        // goes back first.
        SelectObject(dc, previous);
        DeleteObject(canvas);
        DeleteDC(dc);
    }
    // The viewer outlives this run, so the picture is dropped before the next input arrives.
    com::invokeByName(viewer, "clearFile", DISPATCH_METHOD, nullptr, 0, nullptr);
    return 0;
}

}  // namespace

int fuzzJpegFile(const std::uint8_t* data, std::size_t size) {
    // 2048 x 2048 is exactly the limit and passes, 2049 x 2048 does not. An unreadable header
    // counts as 0 and still reaches the viewer.
    if (claimedPixels(data, size) > kMaxJpegPixels) return 0;
    return showAndDraw(data, size, "fuzz-input.jpg");
}

int fuzzBitmapFile(const std::uint8_t* data, std::size_t size) { return showAndDraw(data, size, "fuzz-input.bmp"); }
