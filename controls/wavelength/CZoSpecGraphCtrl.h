#pragma once
// CZoSpecGraphCtrl: the spectral graph control of the ZovSpectralGraph library. It draws the spectra of one
// target and any number of samples over wavelength in one of three display modes (0 Absolute, 1 Relative,
// 2 Ratio), with the difference bars of the one active sample against the target on a right-hand axis, a
// wavelength colour strip and a caption with the peak wavelengths.

#include <memory>
#include <vector>

#include "framework/AxisPageCheck.h"
#include "framework/ColorBar.h"
#include "framework/DataSeries.h"
#include "framework/DiffBars.h"
#include "framework/GraphAxis.h"
#include "framework/GraphControl.h"
#include "framework/GraphGrid.h"
#include "framework/GraphTitle.h"
#include "framework/PlotArea.h"
#include "framework/WavelengthData.h"

namespace zovspectralgraph {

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
    short m_hasPeakWavelength = 1;
    short m_hasRefDiff = 1;
    float m_firstItemMin = 380.0f;
    float m_firstItemMax = 780.0f;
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

    LOGFONT titleFont;
    LOGFONT xLabelFont;
    LOGFONT yLabelFont;
    LOGFONT diffLabelFont;

    // Decimals of the y and difference axes and the y grids: 2 in Relative mode, else 6.
    int yDecimals = 6;

    // Extremes; FLT_MAX: not known.
    float dataMax;
    float dataMin;
    float diffMax;
    float waveMax;
    float waveMin;

    // The scale of an axis (0 the first, 1 the second, 2 the third) as its page shows it.
    graphfw::AxisPageScale axisScale(int axis);

    // The text of the peak caption as the last drawing wrote it.
    const std::string& peakCaptionText() const { return peakCaption.text; }

protected:
    OLE_COLOR graphBackColor() override { return m_bkColor; }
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
    void computeExtremes();
    void autoScale();
    void autoScaleFirstAxis();
    void autoScaleSecondAxis();
    void autoScaleThirdAxis();
    void applyColors();
    void applyRanges();
    void layout(CDC* pDC, const CRect& r);
    std::string peakText();

    graphfw::CGraphTitle title;
    graphfw::CPlotArea plotArea;
    graphfw::CGraphTitle peakCaption;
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

    std::vector<std::unique_ptr<graphfw::CSpectralData>> samples;
    graphfw::CSpectralData target;
    graphfw::CSpectralData wavelengths;
};

}  // namespace zovspectralgraph
