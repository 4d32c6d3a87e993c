#pragma once
// Inside the platform only: what a device context draws on. Everything arrives in device pixels with the
// clip already worked out; a raster canvas (a bitmap, a window's picture) sets pixels itself and uses Qt
// only to find which pixels a shape or a text covers, a printer canvas hands the same requests to a
// QPainter on a PDF page.

#include <memory>
#include <vector>

#include <QFont>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include "gdi/BitmapObject.h"

namespace gdi::detail {

// A brush as it is drawn: its colours resolved in the device context it is used in.
struct Fill {
    enum class Type { None, Solid, Hatch, Pattern };
    Type type = Type::None;
    COLORREF colour = 0;
    int hatch = 0;
    std::shared_ptr<const BitmapObject> pattern;
    COLORREF foreground = 0;   // a monochrome pattern's 0 bits
    COLORREF background = 0;   // its 1 bits, and a hatch's gaps when `opaque`
    bool opaque = false;
    QPoint origin;             // brush origin, device pixels
    int rop2 = 13;             // R2_COPYPEN

    // The colour at a device pixel; false where a hatch leaves the pixel alone.
    bool colourAt(int x, int y, COLORREF& colour) const;
};

// A pen one pixel wide as it is drawn.
struct ThinLine {
    COLORREF colour = 0;
    int style = 0;           // PS_SOLID ... PS_ALTERNATE
    bool opaque = false;     // gaps take `background`
    COLORREF background = 0;
    int rop2 = 13;
};

// Where the dots and dashes of a styled line stand; runs on from segment to segment.
struct StyleCursor {
    int index = 0;
    int used = 0;
};

struct TextRun {
    QString text;
    QFont font;
    QPointF origin;              // the start of the baseline, device pixels
    double angle = 0;            // degrees counter-clockwise
    std::vector<double> advances;  // per character when not empty
    COLORREF colour = 0;
    QRect clip;                  // also clipped to this when valid
};

// Pixels a block transfer reads: a copy, so that source and destination may be the same bitmap.
struct SourcePixels {
    std::vector<COLORREF> pixels;
    int width = 0;
    int height = 0;
    bool monochrome = false;
    COLORREF at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct BlitRequest {
    QRect destination;        // device pixels, normalised
    bool mirrorX = false;
    bool mirrorY = false;
    const SourcePixels* source = nullptr;  // null for operations without a source
    QRect sourceRect;         // within the source, normalised
    DWORD rop = 0x00CC0020;
    const Fill* pattern = nullptr;
    int stretchMode = 3;      // COLORONCOLOR
    // A monochrome source's 0 and 1 bits in a colour destination.
    COLORREF monoZero = 0;
    COLORREF monoOne = 0xFFFFFF;
    // A colour source's colour that becomes white in a monochrome destination.
    COLORREF sourceBackground = 0xFFFFFF;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    // Device pixels that may be drawn; set before each request.
    void setClip(const QRegion& clip) {
        m_clip = clip;
        m_clipIsRect = clip.rectCount() <= 1;
        m_clipRect = clip.boundingRect();
    }
    const QRegion& clip() const { return m_clip; }

    virtual void fillRect(const QRect& rect, const Fill& fill) = 0;
    virtual void fillRegion(const QRegion& region, const Fill& fill) = 0;
    // The pixels whose centres lie inside the path.
    virtual void fillPath(const QPainterPath& path, Qt::FillRule rule, const Fill& fill) = 0;
    // Pixel centres are at integer points: the points are pixels. The last point is left out of an
    // open line; a closed one returns to the first point.
    virtual void thinLine(const std::vector<QPoint>& points, bool closed, const ThinLine& pen, StyleCursor& cursor) = 0;
    // A one-pixel outline Qt traces for curves (arcs, ellipses, rounded rectangles).
    virtual void tracePath(const QPainterPath& outline, const ThinLine& pen) = 0;
    virtual void text(const TextRun& run) = 0;
    virtual void setPixel(int x, int y, COLORREF colour) = 0;
    virtual COLORREF pixel(int x, int y) const = 0;
    virtual bool readable() const = 0;
    virtual bool monochrome() const = 0;
    // The device pixels of the rectangle (clipped to the canvas, the rest white).
    virtual SourcePixels read(const QRect& rect) const = 0;
    virtual void blit(const BlitRequest& request) = 0;

protected:
    QRegion m_clip;
    // The clip when it is a single rectangle (or empty), for pixel-by-pixel tests.
    bool m_clipIsRect = true;
    QRect m_clipRect;
};

// Dash patterns of one-pixel pens, in pixels: on, off, on, off...
const std::vector<int>& dashPattern(int style);

}  // namespace gdi::detail
