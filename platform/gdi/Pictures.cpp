/*
 * Copies the pixels of bitmaps and device contexts into Qt images, and writes them out as PNG or
 * bitmap files. Both kinds of source go through imageOfPixels, and a window is repainted first and
 * then read through its own device context. A handle that cannot be resolved gives a null image or
 * an empty byte vector, which the saving functions turn into false, so the steps between need no
 * checks. createPageDC goes the other way and supplies a bitmap to draw a page on.
 */
#include "gdi/Pictures.h"

#include <algorithm>
#include <fstream>

#include "gdi/Bitmaps.h"
#include "gdi/BmpFile.h"
#include "gdi/DcObject.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"
#include "gdi/QtApplication.h"

using namespace gdi::detail;

namespace {

QImage imageOfPixels(const PixelBuffer& px, const QRect& area) {
    QImage image(area.size(), QImage::Format_RGB32);
    // The columns of the area inside the buffer, the same for every row; the rest is white.
    const int x0 = std::clamp(-area.left(), 0, area.width());
    // An area starting at -2, 10 wide, over a buffer 5 wide gives x0 = 2 and x1 = 7: columns 2 to
    // 6 take buffer columns 0 to 4. An area wholly to one side gives x0 == x1, and its rows are
    // all white.
    const int x1 = std::clamp(px.width - area.left(), x0, area.width());
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int by = area.top() + y;
        if (by < 0 || by >= px.height || x0 == x1) {
            std::fill(line, line + area.width(), qRgb(255, 255, 255));
            continue;
        }
        std::fill(line, line + x0, qRgb(255, 255, 255));
        const std::uint8_t* p = px.at(area.left() + x0, by);
        // The buffer stores blue, green, red in that order, and the step follows its own pixel
        // size.
        for (int x = x0; x < x1; ++x, p += px.bytesPerPixel) line[x] = qRgb(p[2], p[1], p[0]);
        std::fill(line + x1, line + area.width(), qRgb(255, 255, 255));
    }
    return image;
}

}  // namespace

namespace gdi {

QImage imageOfBitmap(HBITMAP bitmap) {
    const auto b = findBitmap(bitmap);
    if (!b) return QImage();
    return imageOfPixels(b->pixels(), QRect(0, 0, b->width, b->height));
}

QImage imageOfDC(HDC dc) {
    const auto found = findDc(dc);
    if (!found) return QImage();
    switch (found->type) {
    case DcType::Memory:
        return found->state.bitmap ? imageOfPixels(found->state.bitmap->pixels(), QRect(0, 0, found->state.bitmap->width, found->state.bitmap->height))
                                   : QImage();
    case DcType::Window:
    case DcType::Display: {
        if (!found->surface) return QImage();
        // A window's surface is the picture shared by its whole top-level family, so origin and
        // extent cut its part out; the screen has no window and takes the device's size.
        const QSize size = found->window ? found->extent : QSize(found->device.width, found->device.height);
        return imageOfPixels(found->surface->pixels(), QRect(found->origin, size));
    }
    default: return QImage();
    }
}

QImage renderWindow(HWND hwnd) {
    if (!IsWindow(hwnd)) return QImage();
    // RDW_UPDATENOW paints before the call returns, so the picture is up to date when it is read
    // below.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const HDC dc = GetWindowDC(hwnd);
    QImage image = imageOfDC(dc);
    ReleaseDC(hwnd, dc);
    return image;
}

namespace {
constexpr int kPngQuality = 80;
}  // namespace

bool savePng(const QImage& image, const std::string& path) {
    if (image.isNull()) return false;
    ensureQt();
    // Qt maps quality 80 to zlib's fastest level: the pictures stay lossless, written in a fraction of the time
    // of the default level for a slightly larger file.
    return image.save(QString::fromLocal8Bit(path.c_str()), "PNG", kPngQuality);
}

bool saveBitmapPng(HBITMAP bitmap, const std::string& path) { return savePng(imageOfBitmap(bitmap), path); }

bool saveWindowPng(HWND hwnd, const std::string& path) { return savePng(renderWindow(hwnd), path); }

std::vector<BYTE> bitmapFileBytes(HBITMAP bitmap) {
    const auto b = findBitmap(bitmap);
    if (!b) return {};
    return bmpFileBytes(*b);
}

bool saveBitmapFile(HBITMAP bitmap, const std::string& path) {
    const std::vector<BYTE> bytes = bitmapFileBytes(bitmap);
    // Returning before the stream is opened keeps an existing file from being truncated when there
    // is nothing to write.
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

HDC createPageDC(int width, int height, int dotsPerInch) {
    // The resolution divides the page size below, so zero must not get through.
    if (dotsPerInch <= 0) return nullptr;
    const HBITMAP bitmap = CreateBitmap(width, height, 1, 32, nullptr);
    const auto b = findBitmap(bitmap);
    // A stock bitmap must be neither painted white nor owned by this device context.
    if (!b || b->stock) return nullptr;
    std::fill(b->bits.begin(), b->bits.end(), std::uint8_t{0xFF});
    const HDC dc = CreateCompatibleDC(nullptr);
    const auto found = findDc(dc);
    SelectObject(dc, bitmap);
    found->ownedBitmap = bitmap;
    DeviceInfo& d = found->device;
    d.technology = DT_RASPRINTER;
    d.dpiX = dotsPerInch;
    d.dpiY = dotsPerInch;
    d.width = width;
    d.height = height;
    d.physicalWidth = width;
    d.physicalHeight = height;
    // Works in tenths of a millimetre and rounds: 2550 pixels at 300 per inch give 2159 tenths, so
    // 216 mm. The LL keeps the product from overflowing an int.
    d.widthMm = static_cast<int>((width * 254LL / dotsPerInch + 5) / 10);
    d.heightMm = static_cast<int>((height * 254LL / dotsPerInch + 5) / 10);
    d.bitsPixel = 32;
    return dc;
}

}  // namespace gdi
