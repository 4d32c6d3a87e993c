#pragma once
// The colour circle behind the a*b* plane: the wheel inside chroma 100, the plot-area colour outside.

#include "chromaticity/TemplateImage.h"

namespace zovaroxy {

class CABTemplateImage : public CTemplateImage {
public:
    CABTemplateImage() : CTemplateImage(-100.0f, 100.0f, -100.0f, 100.0f) {}
    void Draw(CDC* pDC) override;
    void CreateImage() override;
};

}  // namespace zovaroxy
