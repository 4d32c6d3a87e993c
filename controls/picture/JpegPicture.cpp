#include "JpegPicture.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

#include "gdi/Bitmaps.h"
#include "gdi/DeviceContext.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"
#include "win32/Module.h"

namespace imagora {

namespace {

constexpr int kBytesPerPixel = 3;

// The library's standard error manager with the place to jump back to when the decoder gives up.
struct JpegErrorManager {
    jpeg_error_mgr pub;   // first, so that the library's pointer to it is a pointer to the whole
    std::jmp_buf back;
};

// The decoder never returns from an error: its message goes out through its own output routine and the
// loader takes over again where it set its jump.
[[noreturn]] void exitToLoader(j_common_ptr cinfo) {
    (*cinfo->err->output_message)(cinfo);
    std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->back, 1);
}

// Everything a decode holds. Only plain data lives across the jump: whatever the decode acquired is
// released by the caller, from here, whichever way the decode ended.
struct JpegDecode {
    jpeg_decompress_struct cinfo;
    JpegErrorManager error;
    std::FILE* file;
    HBITMAP picture;
};

HBITMAP createBottomUpDib(JDIMENSION width, JDIMENSION height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = static_cast<LONG>(height);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = ::GetDC(nullptr);
    const HBITMAP dib = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, bits, nullptr, 0);
    ::ReleaseDC(nullptr, screen);
    return dib;
}

// Decodes the open file into d.picture. False when the decoder gave up.
bool decode(JpegDecode& d) {
    if (setjmp(d.error.back) != 0) return false;
    jpeg_create_decompress(&d.cinfo);
    jpeg_stdio_src(&d.cinfo, d.file);
    jpeg_read_header(&d.cinfo, TRUE);
    d.cinfo.out_color_space = JCS_RGB;
    // The picture is made before the decoder sets out its buffers, so that a size no bitmap can have costs
    // nothing but the header.
    jpeg_calc_output_dimensions(&d.cinfo);
    const JDIMENSION width = d.cinfo.output_width;
    const JDIMENSION height = d.cinfo.output_height;
    void* bits = nullptr;
    d.picture = createBottomUpDib(width, height, &bits);
    if (d.picture == nullptr || bits == nullptr) {
        d.cinfo.err->msg_parm.i[0] = 0;
        ERREXIT(&d.cinfo, JERR_OUT_OF_MEMORY);
    }
    jpeg_start_decompress(&d.cinfo);
    // A line of other than three components would not fit its row.
    if (d.cinfo.output_components != kBytesPerPixel || d.cinfo.output_width != width ||
        d.cinfo.output_height != height) {
        ERREXIT(&d.cinfo, JERR_CONVERSION_NOTIMPL);
    }

    const std::size_t lineBytes = static_cast<std::size_t>(width) * kBytesPerPixel;
    const std::size_t stride = (lineBytes + 3) & ~static_cast<std::size_t>(3);
    // The line buffer belongs to the decoder's pool and goes with it.
    JSAMPARRAY line = (*d.cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.cinfo), JPOOL_IMAGE,
                                                   static_cast<JDIMENSION>(lineBytes), 1);
    auto* rows = static_cast<unsigned char*>(bits);
    while (d.cinfo.output_scanline < height) {
        if (jpeg_read_scanlines(&d.cinfo, line, 1) != 1) ERREXIT(&d.cinfo, JERR_INPUT_EOF);
        unsigned char* pixel = line[0];
        for (JDIMENSION x = 0; x < width; ++x, pixel += kBytesPerPixel) {
            const unsigned char red = pixel[0];
            pixel[0] = pixel[2];
            pixel[2] = red;
        }
        // Rows are counted from the bottom in memory: the first line of the file is the top row.
        const std::size_t row = height - d.cinfo.output_scanline;
        std::memcpy(rows + row * stride, line[0], lineBytes);
    }
    jpeg_finish_decompress(&d.cinfo);
    return true;
}

}  // namespace

HBITMAP loadJpegPicture(const char* path) {
    if (path == nullptr) return nullptr;
    JpegDecode d{};
    d.file = std::fopen(nativePath(path).c_str(), "rb");
    if (d.file == nullptr) return nullptr;
    d.cinfo.err = jpeg_std_error(&d.error.pub);
    d.error.pub.error_exit = exitToLoader;
    const bool decoded = decode(d);
    jpeg_destroy_decompress(&d.cinfo);
    std::fclose(d.file);
    if (decoded) return d.picture;
    if (d.picture != nullptr) ::DeleteObject(d.picture);
    return nullptr;
}

}  // namespace imagora
