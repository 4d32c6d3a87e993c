#pragma once
// The coloured picture behind a colour plane: a hue wheel computed once into a square bitmap as large as the
// smaller screen side, stretched into the element's rectangle on every draw. Subclasses give the plane, the
// wheel and the outline outside which the plot-area colour covers the picture.

#include <functional>

#include "chromaticity/HueWheel.h"
#include "framework/GraphElement.h"
#include "gdi/CBitmap.h"

namespace zovaroxy {

class CTemplateImage : public graphfw::CXYScale {
public:
    // Stretches the visible part of the picture into the rectangle; nothing while there is no picture.
    void Draw(CDC* pDC) override;
    // Builds the picture unless it is there.
    virtual void CreateImage() {}
    // The picture pixel of a plane point, r being the picture's rectangle.
    POINT ImageValueToPoint(float x, float y, const RECT& r) const;

    CBitmap image;
    bool twoDegree = true;
    COLORREF outsideColor = 0x808080;
    COLORREF outlineColor = 0;
    float imageXMin;
    float imageXMax;
    float imageYMin;
    float imageYMax;

protected:
    CTemplateImage(float xMinIn, float xMaxIn, float yMinIn, float yMaxIn)
        : imageXMin(xMinIn), imageXMax(xMaxIn), imageYMin(yMinIn), imageYMax(yMaxIn) {}

    // Unless the picture is there, creates the N x N bitmap and lets render paint it through a memory DC
    // and its pixel block, over the rectangle (0, 0, N, N).
    void buildImage(const std::function<void(CDC&, const DibPixels&, const RECT&)>& render);
    // Paints the DC's area outside region with outsideColor: Rectangle(box) through a clip of everything
    // but the region, outlined in outlineColor or with no pen. The DC's clip is given back.
    void paintOutside(CDC& dc, HRGN region, const RECT& box, bool outline) const;
};

// A new 24-bit bottom-up DIB section, or null (the last error tells why).
CBitmap* CreateImageBitmap(int width, int height);

}  // namespace zovaroxy
