#pragma once
// Inside the platform only: drawing on a PDF page. The page is a picture of device pixels (600 per inch)
// whose shapes, texts and images stay vectors and text; it cannot be read back, and raster operations
// other than copies have no meaning on paper and are left out.

#include "gdi/Canvas.h"

class QPainter;
class QBrush;

namespace gdi::detail {

class PdfCanvas : public Canvas {
public:
    explicit PdfCanvas(QPainter& painter) : m_painter(painter) {}

    void fillRect(const QRect& rect, const Fill& fill) override;
    void fillRegion(const QRegion& region, const Fill& fill) override;
    void fillPath(const QPainterPath& path, Qt::FillRule rule, const Fill& fill) override;
    void thinLine(const std::vector<QPoint>& points, bool closed, const ThinLine& pen, StyleCursor& cursor) override;
    void tracePath(const QPainterPath& outline, const ThinLine& pen) override;
    void text(const TextRun& run) override;
    void setPixel(int x, int y, COLORREF colour) override;
    COLORREF pixel(int, int) const override { return CLR_INVALID; }
    bool readable() const override { return false; }
    bool monochrome() const override { return false; }
    SourcePixels read(const QRect&) const override { return SourcePixels(); }
    void blit(const BlitRequest& request) override;

private:
    // Brushes that only change what is there (XOR and the like) draw nothing on paper.
    bool paints(const Fill& fill) const;
    void fillWith(const QPainterPath& path, const Fill& fill);

    QPainter& m_painter;
};

}  // namespace gdi::detail
