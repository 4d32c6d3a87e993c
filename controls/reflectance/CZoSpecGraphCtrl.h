#pragma once
// CZoSpecGraphCtrl: the reflectance graph control of the ZoSpectralGraph library. It draws the spectra of
// one target and any number of samples over wavelength as reflectance in percent, K/S or absorbance, with
// the difference bars of the one active sample against the target on a right-hand axis and a wavelength
// colour strip. Its background and its plot area can be left transparent.

#include <memory>
#include <vector>

#include "CSpectralData.h"
#include "framework/WavelengthGraphControl.h"

namespace zospectralgraph {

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

    short m_noneFillBack = 0;
    short m_noneFillPlotAreaBack = 0;

protected:
    bool showsContainerBeneath() override { return m_noneFillBack != 0; }
    bool copiesOutPlainly() override { return true; }
    void drawGraph(CDC* pMemDC, const CRect& rect) override;
    void resetCaptions() override;
    void takePageValues(int kind, CPropertyPage* page) override;
    void applyColors() override;

    void OnGraphModeChanged();

    DECLARE_DISPATCH_MAP()
    // The empty "General" page, the one page listed for a container's property frame.
    DECLARE_PROPPAGEIDS(CZoSpecGraphCtrl)

private:
    void takeDisplayPage(CPropertyPage* page);
    void takeAxisPage(int axis, CPropertyPage* page);
    void takeTransparency(CPropertyPage* page);

    // Widens the data extremes by a spectrum's display extremes.
    void widenData(const CSpectralData& spectrum);
    // Raises diffMax to the largest magnitude of `count` differences spectrum - target.
    void widenDifferences(const CSpectralData& spectrum, int count);
    void computeExtremes() override;
    void autoScale() override;
    void autoScaleThirdAxis();

    std::vector<std::unique_ptr<CSpectralData>> samples;
    CSpectralData target;
    CSpectralData wavelengths;
};

}  // namespace zospectralgraph
