#pragma once
// Inside the platform only: text as device contexts draw it, in device pixels.

#include <vector>

#include <QPointF>
#include <QRect>
#include <QString>

#include "gdi/DrawingSupport.h"
#include "gdi/FontEngine.h"

namespace gdi::detail {

// The selected font at the device's size.
DeviceFont selectedFont(const DcObject& dc);
// Turn of the selected font's baseline, degrees counter-clockwise.
double selectedAngle(const DcObject& dc);
// Device pixels of the character extra.
double characterExtra(const DcObject& dc);
double textWidth(const DeviceFont& font, const QString& text, double extra);

struct TextPlacement {
    QPointF reference;   // device pixels
    UINT align = 0;      // TA_ bits
    double angle = 0;
    bool opaqueCell = false;
    COLORREF background = 0;
    QRect clip;          // when valid
};

// Draws the text and answers its advance width in device pixels.
double drawText(Drawing& d, const DeviceFont& font, const QString& text, const std::vector<double>& advances,
                const TextPlacement& placement);

}  // namespace gdi::detail
