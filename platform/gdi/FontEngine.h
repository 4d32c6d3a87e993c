#pragma once
// Inside the platform only: how a LOGFONT becomes a Qt font at a device's size, and narrow texts Qt
// strings.

#include <QFont>
#include <QString>

#include "gdi/Fonts.h"

namespace gdi::detail {

struct DeviceFont {
    QFont font;
    int em = 0;  // pixels
    int ascent = 0;
    int descent = 0;
    int externalLeading = 0;
    int averageWidth = 0;
    int maxWidth = 0;
    int height() const { return ascent + descent; }
};

// The installed family that draws the face (see gdi/Fonts.h).
QString familyFor(const LOGFONT& logFont);
// `yScale` and `xScale`: device pixels per logical unit (their size counts); `dpiY` sets the default height.
DeviceFont deviceFont(const LOGFONT& logFont, double xScale, double yScale, int dpiY);
// Code page 932 to UTF-16.
QString decodeText(const char* text, int count);

}  // namespace gdi::detail
