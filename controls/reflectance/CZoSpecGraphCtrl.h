#pragma once
// CZoSpecGraphCtrl: the reflectance graph control of the ZoSpectralGraph library. It draws the spectra of
// one target and any number of samples over wavelength as reflectance in percent, K/S or absorbance, with
// the difference bars of the one active sample against the target on a right-hand axis and a wavelength
// colour strip. Its background and its plot area can be left transparent.

#include <memory>
#include <vector>

#include "CSpectralData.h"
#include "framework/AxisPageCheck.h"
#include "framework/ColorBar.h"
#include "framework/DataSeries.h"
#include "framework/DiffBars.h"
#include "framework/GraphAxis.h"
#include "framework/GraphControl.h"
#include "framework/GraphGrid.h"
#include "framework/GraphTitle.h"
#include "framework/PlotArea.h"

namespace zospectralgraph {

class CZoSpecGraphCtrl : public graphfw::CGraphControl {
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
    void enableGrid(BOOL bGrid);
    void enableRefDiff(BOOL bRefDiff);
    void copyToClipboard() { CGraphControl::copyToClipboard(); }
    void setWaveLength(float* fWave, long nCount);
    void invalidateGraph() { InvalidateControl(); }
    void setTarget(float* fDat, long nCount, OLE_COLOR clrDat);
    void addData(float* fDat, long nCount, OLE_COLOR clrDat, BOOL bActive);
    void clearAll();
    short getHasGrid() { return m_hasGrid; }
    short getHasRefDiff() { return m_hasRefDiff; }
    void setGroupName(LPCTSTR strName);

    // Properties; every Boolean one is a 16-bit value of its own.
    short m_hasGrid = 1;
    short m_hasGraphTitle = 0;
    short m_hasColorBar = 1;
    short m_hasRefDiff = 1;
    float m_firstItemMin = 360.0f;
    float m_firstItemMax = 740.0f;
    float m_firstItemMajorUnit = 100.0f;
    float m_firstItemMinorUnit = 50.0f;
    short m_autoFstMin = 0;
    short m_autoFstMax = 0;
    short m_autoFstMajorUnit = 1;
    short m_autoFstMinorUnit = 1;
    OLE_COLOR m_fstLabelColor = 0;
    OLE_COLOR m_fstAxisColor = 0;
    CString m_fstLabel;
    float m_scdItemMin = 0.0f;
    float m_scdItemMax = 100.0f;
    float m_scdItemMajorUnit = 20.0f;
    float m_scdItemMinorUnit = 10.0f;
    short m_autoScdMin = 1;
    short m_autoScdMax = 1;
    short m_autoScdMajorUnit = 1;
    short m_autoScdMinorUnit = 1;
    OLE_COLOR m_scdLabelColor = 0;
    OLE_COLOR m_scdAxisColor = 0;
    CString m_scdLabel;
    float m_trdItemMin = -10.0f;
    float m_trdItemMax = 10.0f;
    float m_trdItemMajorUnit = 10.0f;
    float m_trdItemMinorUnit = 5.0f;
    short m_autoTrdMin = 1;
    short m_autoTrdMax = 1;
    short m_autoTrdMajorUnit = 1;
    short m_autoTrdMinorUnit = 1;
    OLE_COLOR m_trdLabelColor = 0;
    OLE_COLOR m_trdAxisColor = 0;
    CString m_trdLabel;
    CString m_graphTitle;
    OLE_COLOR m_graphTitleColor = 0;
    OLE_COLOR m_bkColor;
    OLE_COLOR m_plotAreaColor;
    OLE_COLOR m_plotAreaFrmColor = 0;
    OLE_COLOR m_gridColor = 0;
    OLE_COLOR m_targetColor;
    OLE_COLOR m_sampleColor;
    LONG m_targetMark = 3;
    LONG m_sampleMark = 3;
    short m_allData = 0;
    LONG m_titleFontSize;
    LONG m_fstLabelFontSize;
    LONG m_scdLabelFontSize;
    LONG m_trdLabelFontSize;
    OLE_COLOR m_nonActSampleColor;
    short m_graphMode = 0;
    short m_noneFillBack = 0;
    short m_noneFillPlotAreaBack = 0;

    LOGFONT titleFont;
    LOGFONT xLabelFont;
    LOGFONT yLabelFont;
    LOGFONT diffLabelFont;

    // Decimals of the y and difference axes and the y grids: 2 for reflectances, 4 for K/S and absorbance.
    int yDecimals = 2;

    // Extremes; FLT_MAX: not known.
    float dataMax;
    float dataMin;
    float diffMax;
    float waveMax;
    float waveMin;

    // The scale of an axis (0 the first, 1 the second, 2 the third) as its page shows it.
    graphfw::AxisPageScale axisScale(int axis);

protected:
    OLE_COLOR graphBackColor() override { return m_bkColor; }
    bool showsContainerBeneath() override { return m_noneFillBack != 0; }
    bool copiesOutPlainly() override { return true; }
    void drawGraph(CDC* pMemDC, const CRect& rect) override;
    void resetCaptions() override;
    void takePageValues(int kind, CPropertyPage* page) override;

    void OnPropertyChanged();
    void OnGraphModeChanged();

    DECLARE_DISPATCH_MAP()

private:
    // The properties of one axis, 0 the first, 1 the second, 2 the third.
    struct AxisProperties {
        short& autoMin;
        short& autoMax;
        short& autoMajor;
        short& autoMinor;
        float& min;
        float& max;
        float& major;
        float& minor;
        CString& label;
        OLE_COLOR& labelColor;
        OLE_COLOR& axisColor;
        LOGFONT& font;
        LONG& fontSize;
    };
    AxisProperties axisProperties(int axis);
    void setAxisScale(int axis, const graphfw::AxisPageScale& scale);
    void takeDisplayPage(CPropertyPage* page);
    void takeAxisPage(int axis, CPropertyPage* page);
    void takeTitlePage(CPropertyPage* page);
    void takeColorPage(CPropertyPage* page);

    void setupElements();
    void takeFonts();
    void takeMarks();
    // Widens the data extremes by a spectrum's display extremes.
    void widenData(const CSpectralData& spectrum);
    // Raises diffMax to the largest magnitude of `count` differences spectrum - target.
    void widenDifferences(const CSpectralData& spectrum, int count);
    void computeExtremes();
    void autoScale();
    void autoScaleThirdAxis();
    void applyColors();
    void applyRanges();
    void layout(CDC* pDC, const CRect& r);

    graphfw::CGraphTitle title;
    graphfw::CPlotArea plotArea;
    graphfw::CGraphAxis xAxis;
    graphfw::CGraphAxis xMinorAxis;
    graphfw::CGraphGrid xGrid;
    graphfw::CGraphGrid xMinorGrid;
    graphfw::CGraphTitle xCaption;
    graphfw::CGraphAxis yAxis;
    graphfw::CGraphAxis yMinorAxis;
    graphfw::CGraphGrid yGrid;
    graphfw::CGraphGrid yMinorGrid;
    graphfw::CGraphTitle yCaption;
    graphfw::CGraphAxis diffAxis;
    graphfw::CGraphAxis diffMinorAxis;
    graphfw::CGraphTitle diffCaption;
    graphfw::CColorBar colorBar;
    graphfw::CDataSeries targetSeries;
    graphfw::CDataSeries sampleSeries;
    graphfw::CDiffBars diffBars;

    std::vector<std::unique_ptr<CSpectralData>> samples;
    CSpectralData target;
    CSpectralData wavelengths;
};

}  // namespace zospectralgraph
