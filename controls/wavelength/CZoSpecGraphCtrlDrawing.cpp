// The picture: the shared frame, the spectra and what this control adds to them.

#include <cstdio>
#include <string>

#include "CZoSpecGraphCtrl.h"
#include "ZovSpectralGraphIds.h"
#include "gdi/CDC.h"

namespace zovspectralgraph {

std::string CZoSpecGraphCtrl::peakText() {
    // The wavelength at the peak's index, from the wavelengths given when they reach that far.
    const auto wavelengthOfPeak = [this](const graphfw::CSpectralData& spectrum) {
        const int index = spectrum.GetPeakWavelength() - 380;
        return index < wavelengths.GetCount() ? static_cast<int>(wavelengths.GetDisplayValue(index)) : index + 380;
    };
    int sampleValue = 0;
    for (const auto& sample : samples) {
        if (sample->IsActive() && sample->GetCount() > 0) {
            sampleValue = wavelengthOfPeak(*sample);
            break;
        }
    }
    const int targetValue = target.GetCount() > 0 ? wavelengthOfPeak(target) : 0;
    CString none;
    none.LoadString(IDS_NO_PEAK);
    const auto valueText = [&none](int value) {
        if (value == 0) return std::string(none.GetString());
        char text[16];
        std::snprintf(text, sizeof text, "%3d", value);
        return std::string(text);
    };
    CString format;
    format.LoadString(IDS_PEAK_WAVELENGTH);
    CString caption;
    caption.Format(format.GetString(), valueText(sampleValue).c_str(), valueText(targetValue).c_str());
    return caption.GetString();
}

void CZoSpecGraphCtrl::drawGraph(CDC* pMemDC, const CRect& rect) {
    const int peakHeight = m_hasPeakWavelength ? peakCaption.GetTextHeight(pMemDC) : 0;
    if (!drawFrame(pMemDC, rect, {true, peakHeight})) return;
    // The peak caption goes under the colour strip, in the room the layout kept for it.
    const int m = layoutGap(pMemDC);
    graphfw::placeElement(peakCaption, colorBar.left, colorBar.bottom + m, colorBar.right, colorBar.bottom + m + peakHeight);
    drawSpectra(pMemDC, samples, target, wavelengths, [this](graphfw::CSpectralData& sample) {
        if (target.GetCount() > 0) {
            CArray<float> reference;
            target.CopyValues(reference);
            sample.SetReference(reference);
        }
    });
    drawTitleAndStrip(pMemDC);
    if (m_hasPeakWavelength && showsTitleAndStrip()) {
        peakCaption.text = peakText();
        peakCaption.Draw(pMemDC);
    }
}

}  // namespace zovspectralgraph
