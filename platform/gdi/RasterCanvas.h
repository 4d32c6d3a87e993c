#pragma once
// Inside the platform only: drawing into pixels (a bitmap, or a window's area of its top-level window's
// picture). Qt renders each shape or text into a coverage mask without smoothing; the pixels it covers are
// then mixed with the destination by the mix mode, one by one, inside the clip.

#include <functional>

#include <QImage>

#include "gdi/Canvas.h"

class QPainter;

namespace gdi::detail {

class RasterCanvas : public Canvas {
public:
    // `origin`: where device pixel (0, 0) lies in the buffer.
    RasterCanvas(const PixelBuffer& buffer, QPoint origin) : m_px(buffer), m_origin(origin) {}

    void fillRect(const QRect& rect, const Fill& fill) override;
    void fillRegion(const QRegion& region, const Fill& fill) override;
    void fillPath(const QPainterPath& path, Qt::FillRule rule, const Fill& fill) override;
    void thinLine(const std::vector<QPoint>& points, bool closed, const ThinLine& pen, StyleCursor& cursor) override;
    void tracePath(const QPainterPath& outline, const ThinLine& pen) override;
    void text(const TextRun& run) override;
    void setPixel(int x, int y, COLORREF colour) override;
    COLORREF pixel(int x, int y) const override;
    bool readable() const override { return true; }
    bool monochrome() const override { return m_px.monochrome; }
    SourcePixels read(const QRect& rect) const override;
    void blit(const BlitRequest& request) override;

private:
    // Covered pixels of `bounds` (device pixels) as drawn by `draw`, which paints in a QPainter translated
    // so that it works in device pixels.
    // The mask is valid until the next call on this thread; only its first bounds.size() pixels count.
    const QImage& coverage(const QRect& bounds, const std::function<void(QPainter&)>& draw) const;
    void compositeMask(const QImage& mask, const QRect& bounds, const QRegion& clip,
                       const std::function<void(int, int)>& plotAt);
    // Covered pixels of the mask inside `clip` set to `colour` (a solid copy, no mixing).
    void copyMask(const QImage& mask, const QRect& bounds, const QRegion& clip, COLORREF colour);
    // Device pixels [x0, x1) of row y set to `colour`, where they lie in the buffer.
    void copySpan(int x0, int x1, int y, COLORREF colour);
    void mix(int x, int y, COLORREF colour, int rop2);
    bool inClip(int x, int y) const;

    PixelBuffer m_px;
    QPoint m_origin;
};

// This thread's mask image for rendering coverage: at least `size`, its top-left `size` pixels transparent,
// the rest left over from earlier use. Valid until the next call on the thread.
QImage& scratchMask(QSize size);

// The mix of a pen or brush colour with the destination (SetROP2 codes).
COLORREF mixRop2(int rop2, COLORREF pen, COLORREF destination);
// A ternary raster operation (its index byte) of pattern, source and destination.
COLORREF ternaryRop(DWORD rop, COLORREF pattern, COLORREF source, COLORREF destination);
bool ropUsesSource(DWORD rop);
bool ropUsesPattern(DWORD rop);

}  // namespace gdi::detail
