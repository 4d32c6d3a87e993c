#pragma once
// CZoSpecGraphCtrl: the spectral graph control of the ZovSpectralGraph library. It draws the spectra of one
// target and any number of samples over wavelength in one of three display modes (0 Absolute, 1 Relative,
// 2 Ratio), with the difference bars of the one active sample against the target on a right-hand axis, a
// wavelength colour strip and a caption with the peak wavelengths.

#include <memory>
#include <string>
#include <vector>

#include "framework/WavelengthGraphControl.h"
#include "framework/WavelengthData.h"

namespace zovspectralgraph {

class CZoSpecGraphCtrl : public graphfw::CWavelengthGraphControl {
    DECLARE_DYNCREATE(CZoSpecGraphCtrl)
    BEGIN_OLEFACTORY(CZoSpecGraphCtrl)
    END_OLEFACTORY(CZoSpecGraphCtrl)
public:
    CZoSpecGraphCtrl();
    ~CZoSpecGraphCtrl() override;

    void DoPropExchange(CPropExchange* pPX) override;

    // Dispatch methods.
    void AboutBox();
    // Runs the control's own sheet: display, the three axes, title and colours.
    void showProperty();
    void setWaveLength(float* fWave, long nCount);
    void setTarget(float* fDat, long nCount, OLE_COLOR clrDat);
    void addData(float* fDat, long nCount, OLE_COLOR clrDat, BOOL bActive);
    void clearAll();
    void setGroupName(LPCTSTR strName);

    short m_hasPeakWavelength = 1;

    // The text of the peak caption as the last drawing wrote it.
    const std::string& peakCaptionText() const { return peakCaption.text; }

protected:
    void drawGraph(CDC* pMemDC, const CRect& rect) override;
    void resetCaptions() override;
    void takePageValues(int kind, CPropertyPage* page) override;
    void takeFonts() override;

    void OnGraphModeChanged();

    DECLARE_DISPATCH_MAP()
    // The empty "General" page, the one page listed for a container's property frame.
    DECLARE_PROPPAGEIDS(CZoSpecGraphCtrl)

private:
    void takeDisplayPage(CPropertyPage* page);
    void takeAxisPage(int axis, CPropertyPage* page);

    void computeExtremes() override;
    void autoScale() override;
    void autoScaleFirstAxis();
    void autoScaleSecondAxis();
    void autoScaleThirdAxis();
    std::string peakText();

    graphfw::CGraphTitle peakCaption;

    std::vector<std::unique_ptr<graphfw::CSpectralData>> samples;
    graphfw::CSpectralData target;
    graphfw::CSpectralData wavelengths;
};

}  // namespace zovspectralgraph
