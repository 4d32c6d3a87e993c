// The picture: the shared frame, the spectra and what this control adds to them.

#include "CZoSpecGraphCtrl.h"
#include "gdi/CDC.h"

namespace zospectralgraph {

void CZoSpecGraphCtrl::applyColors() {
    CWavelengthGraphControl::applyColors();
    plotArea.noFill = m_noneFillPlotAreaBack != 0;
}

void CZoSpecGraphCtrl::drawGraph(CDC* pMemDC, const CRect& rect) {
    if (!drawFrame(pMemDC, rect, {})) return;
    drawSpectra(pMemDC, samples, target, wavelengths, [](const CSpectralData&) {});
    drawTitleAndStrip(pMemDC);
}

}  // namespace zospectralgraph
