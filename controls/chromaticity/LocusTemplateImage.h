#pragma once
// The chromaticity diagrams behind the xy and u'v' planes: the wheel inside the observer's spectrum locus,
// the plot-area colour outside it. The picture keeps the observer it was built under; the on-screen mask
// follows the current one.

#include <span>

#include "chromaticity/ChromaticityTableData.h"
#include "chromaticity/TemplateImage.h"

namespace zovaroxy {

class CLocusTemplateImage : public CTemplateImage {
public:
    void Draw(CDC* pDC) override;
    void CreateImage() override;

protected:
    using Outline = std::span<const ChromaticityRecord> (*)(bool twoDegree);
    using Wheel = void (*)(const DibPixels&, const RECT&);
    CLocusTemplateImage(Outline outline, Wheel wheel) : CTemplateImage(0.0f, 1.0f, 0.0f, 1.0f), m_outline(outline), m_wheel(wheel) {}

private:
    Outline m_outline;
    Wheel m_wheel;
};

// The xy diagram, outlined by the 74-row xy spectrum locus.
class CXYTemplateImage : public CLocusTemplateImage {
public:
    CXYTemplateImage();
};

// The u'v' diagram, outlined by the 65-row u'v' spectrum locus.
class CUVTemplateImage : public CLocusTemplateImage {
public:
    CUVTemplateImage();
};

}  // namespace zovaroxy
