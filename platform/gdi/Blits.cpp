// Block transfers: patterns, device-to-device copies and device-independent bitmaps onto devices.

#include <limits>

#include "gdi/DibCodec.h"
#include "gdi/Drawing.h"
#include "gdi/DrawingSupport.h"
#include "gdi/RasterCanvas.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace {

// The device rectangle of a logical one given by corner and size; mirrored when the mapping turns it.
struct DeviceArea {
    // Device pixels, both corners inclusive as QRect stores them; a logical width or height of 0
    // gives an empty rectangle, which callers treat as nothing to draw.
    QRect rect;
    bool mirrorX = false;
    bool mirrorY = false;
};

// Maps the two opposite corners instead of scaling the size, so the mapping's scale and direction
// are both accounted for. A negative size and an axis that runs backwards each swap the corners,
// and together they cancel out.
DeviceArea deviceArea(const DcState& s, int x, int y, int width, int height) {
    const QPoint a = toDevice(s, x, y);
    const QPoint b = toDevice(s, x + width, y + height);
    DeviceArea area;
    area.mirrorX = b.x() < a.x();
    area.mirrorY = b.y() < a.y();
    // The far edge is exclusive while QRect's second corner is inclusive, hence the - 1. Unscaled,
    // x 10 with width 5 maps to 10 and 15 and covers pixels 10 to 14; width -5 maps to 10 and 5,
    // covers 5 to 9 and sets mirrorX.
    area.rect = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
    return area;
}

// Shared last step of the transfers here: it gathers the destination DC's brush, colours and
// stretch mode into one request for the canvas. A DC without a canvas or an empty destination
// counts as success with nothing drawn. The request points at `pattern` and `source`, so both must
// outlive the blit call.
BOOL transfer(Drawing& d, const DeviceArea& to, const SourcePixels* source, const QRect& sourceRect, bool sourceMirrorX,
              bool sourceMirrorY, DWORD rop, COLORREF sourceBackground) {
    if (!d.canvas || to.rect.isEmpty()) return TRUE;
    const Fill pattern = fillOf(*d.dc, d.state().brush.get(), R2_COPYPEN);
    BlitRequest request;
    request.destination = to.rect;
    // Turning source and destination alike cancels out: widths of -10 on both sides give an
    // unmirrored copy, on one side a mirrored one.
    request.mirrorX = to.mirrorX != sourceMirrorX;
    request.mirrorY = to.mirrorY != sourceMirrorY;
    request.source = source;
    request.sourceRect = sourceRect;
    request.rop = rop;
    request.pattern = &pattern;
    request.stretchMode = d.state().stretchMode;
    // GDI's rule for a monochrome source: 0 bits take the destination's text colour and 1 bits its
    // background colour.
    request.monoZero = d.state().textColour;
    request.monoOne = d.state().bkColour;
    request.sourceBackground = sourceBackground;
    d.canvas->blit(request);
    return TRUE;
}

}  // namespace

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    // There is no source to read here, so an operation that needs one is refused before the DC is
    // touched.
    if (ropUsesSource(rop)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto d = beginDrawing(dc);
    if (!d) return FALSE;
    return transfer(*d, deviceArea(d->state(), x, y, width, height), nullptr, QRect(), false, false, rop, 0);
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSource, int ySource, int widthSource,
                int heightSource, DWORD rop) {
    // An operation without a source never looks at `source`, which may then be null. PatBlt
    // accepts exactly these operations, so the two functions do not call each other in a circle.
    if (!ropUsesSource(rop)) return PatBlt(dc, x, y, width, height, rop);
    auto d = beginDrawing(dc);
    auto s = beginDrawing(source);
    if (!d || !s) return FALSE;
    if (!s->canvas || !s->canvas->readable()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Each rectangle goes through its own DC's mapping, so source and destination may use
    // different scales.
    const DeviceArea from = deviceArea(s->state(), xSource, ySource, widthSource, heightSource);
    if (from.rect.isEmpty()) return TRUE;
    // The source area is copied out before anything is drawn, so a copy within one DC whose areas
    // overlap still sees the old pixels. The copy starts at 0, 0, which is why the source
    // rectangle passed on does too.
    const SourcePixels pixels = s->canvas->read(from.rect);
    return transfer(*d, deviceArea(d->state(), x, y, width, height), &pixels, QRect(0, 0, pixels.width, pixels.height),
                    from.mirrorX, from.mirrorY, rop, s->state().bkColour);
}

BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSource, int ySource, DWORD rop) {
    return StretchBlt(dc, x, y, width, height, source, xSource, ySource, width, height, rop);
}

int StretchDIBits(HDC dc, int x, int y, int width, int height, int xSource, int ySource, int widthSource,
                  int heightSource, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    DibFormat format;
    // The call carries no length for the header, so no real limit can be given; the caller must
    // supply a complete header, colour table and pixel block.
    if (!bits || !info ||
        !readDibFormat(reinterpret_cast<const std::uint8_t*>(info), std::numeric_limits<std::size_t>::max(), usage, format)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto d = beginDrawing(dc);
    if (!d) return 0;
    const SourcePixels pixels = decodeDib(format, static_cast<const std::uint8_t*>(bits));
    // ySource counts from the bottom of a bottom-up picture.
    const int top = format.topDown ? ySource : format.height - ySource - heightSource;
    // In a bottom-up picture 100 rows high, ySource 10 and heightSource 20 give top 70, so rows 70
    // to 89 are read. With ySource 30 and heightSource -20 top is 90, and the minimum of 90 and 70
    // names the same rows, now mirrored.
    const QRect sourceRect(std::min(xSource, xSource + widthSource), std::min(top, top + heightSource), std::abs(widthSource),
                           std::abs(heightSource));
    // A picture in memory has no DC to supply a background colour, so white stands in.
    transfer(*d, deviceArea(d->state(), x, y, width, height), &pixels, sourceRect, widthSource < 0, heightSource < 0, rop,
             RGB(255, 255, 255));
    return std::abs(heightSource);
}

// Only the corner x, y goes through the mapping; width and height are device pixels and are not
// scaled. The size check comes first because both are later narrowed to int.
int SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int xSource, int ySource, UINT startScan,
                      UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage) {
    DibFormat format;
    if (!bits || !info ||
        !readDibFormat(reinterpret_cast<const std::uint8_t*>(info), std::numeric_limits<std::size_t>::max(), usage, format) ||
        width > static_cast<DWORD>(kMaxBitmapSide) || height > static_cast<DWORD>(kMaxBitmapSide)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto d = beginDrawing(dc);
    if (!d) return 0;
    // The bits hold scanLines rows from row startScan on (counted from the bottom of a bottom-up
    // picture); the rest of the picture is left out.
    SourcePixels pixels;
    pixels.width = format.width;
    pixels.height = format.height;
    // Rows that the caller did not supply keep CLR_INVALID, so the picture has its full height
    // whatever band arrives.
    pixels.pixels.assign(static_cast<std::size_t>(format.width) * static_cast<std::size_t>(format.height), CLR_INVALID);
    // The comparison guards the unsigned subtraction, which would wrap for a startScan past the
    // end. With height 100, startScan 90 and scanLines 20 leave 10 lines; startScan 100 leaves
    // none.
    const UINT lines = startScan < static_cast<UINT>(format.height) ? std::min<UINT>(scanLines, format.height - startScan) : 0;
    for (UINT line = 0; line < lines; ++line) {
        // `bits` begins at row startScan, so the source offset counts from `line` alone while the
        // target row adds startScan. Bottom-up with height 100 and startScan 90, the first line
        // lands in row 9.
        const int y0 = format.topDown ? static_cast<int>(startScan + line) : format.height - 1 - static_cast<int>(startScan + line);
        const auto* row = static_cast<const std::uint8_t*>(bits) + line * format.stride;
        for (int x0 = 0; x0 < format.width; ++x0)
            pixels.pixels[static_cast<std::size_t>(y0) * format.width + x0] = dibPixel(format, row, x0);
    }
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const int top = format.topDown ? ySource : format.height - ySource - h;
    DeviceArea to;
    const QPoint at = toDevice(d->state(), x, y);
    to.rect = QRect(at.x(), at.y(), w, h);
    transfer(*d, to, &pixels, QRect(xSource, top, w, h), false, false, SRCCOPY, RGB(255, 255, 255));
    return static_cast<int>(lines);
}

BOOL GdiFlush() { return TRUE; }
