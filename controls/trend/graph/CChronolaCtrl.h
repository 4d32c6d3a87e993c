#pragma once
// CChronolaCtrl: the trend and histogram control of the Chronola library. It shows single values against
// their running number (marks joined by a line, or bars) or as a histogram with a normal curve, with a
// target line, limit and warning lines, a title and a block of statistics; or the statistics alone. Values
// are judged against the limits as they are added. Nothing is recomputed until Invalidate.

#include <cfloat>

#include "ChronolaPageValues.h"
#include "com/ui/CFontHolder.h"
#include "framework/GraphAxis.h"
#include "framework/GraphControl.h"
#include "framework/GraphGrid.h"
#include "framework/GraphTitle.h"
#include "framework/PlotArea.h"
#include "trend/CHistogramBars.h"
#include "trend/CNormalCurve.h"
#include "trend/CTrendChart.h"
#include "trend/CTrendData.h"
#include "trend/CValueLine.h"

namespace chronola {

class CChronolaCtrl : public graphfw::CGraphControl {
    DECLARE_DYNCREATE(CChronolaCtrl)
    BEGIN_OLEFACTORY(CChronolaCtrl)
    END_OLEFACTORY(CChronolaCtrl)
public:
    CChronolaCtrl();
    ~CChronolaCtrl() override;
    CChronolaCtrl(const CChronolaCtrl&) = delete;
    CChronolaCtrl& operator=(const CChronolaCtrl&) = delete;

    void DoPropExchange(CPropExchange* pPX) override;
    void OnDraw(CDC* pdc, const CRect& rcBounds, const CRect& rcInvalid) override;

    // Dispatch methods.
    void AboutBox();
    BOOL setGraphMode(BOOL mode);
    void setTarget(float data, OLE_COLOR clrDat, BOOL bActive);
    void setUpperLimit(float data);
    void setLowerLimit(float data);
    void enableGrid(BOOL visible);
    void showProperty();
    void copyToClipboard() { CGraphControl::copyToClipboard(); }
    void clearAll();
    void enableNormDist(BOOL bVisible);
    short getGraphMode() { return m_isTrend; }
    void setDataLabel(LPCTSTR strLabel);
    short getNormDistMode() { return m_hasNormDist; }
    short getHasGrid() { return m_hasGrid; }
    short getStatisticalMode() { return m_hasStatisticalVal; }
    void enableStatisticalVal(short iVal);
    void setDecimalDigit(short nDigit);
    void addData(float fDat, OLE_COLOR clrDat, BOOL bActive);
    void invalidateGraph();
    void setPassFailColor(OLE_COLOR clrPass, OLE_COLOR clrFail);
    void enableStatisticalOnly(BOOL bStatistical);
    void setWarningLevel(long nLevel);

    LPDISPATCH GetTitleFont();
    void SetTitleFont(LPDISPATCH newValue);

    // Reads every open page in turn, runs the statistics, redraws and is modified.
    void ApplyPages();
    OpenPages openPages;

    bool IsWithinLimits(float v) const;
    // The number of bins the statistics run makes of `DivCount`.
    static LONG BinCount(LONG divisions);
    // The statistics run; false only without records and target.
    bool ComputeStatistics();
    void AutoRange();

    // Properties; every Boolean one is a 16-bit value of its own.
    short m_isTrend = 1;
    short m_hasNormDist = 1;
    CString m_graphTitle;
    CString m_dataLabel;
    CString m_trendLabel;
    short m_hasGraphTitle = 0;
    short m_hasGrid = 1;
    short m_hasStatisticalVal = 0;
    OLE_COLOR m_backColor;
    OLE_COLOR m_plotAreaColor;
    OLE_COLOR m_plotAreaFrmColor = 0;
    OLE_COLOR m_gridColor = 0;
    float m_axisMax = 1.0f;
    float m_axisMin = 0.0f;
    float m_axisMajorUnit = 0.5f;
    float m_axisMinorUnit = 0.25f;
    short m_autoRangeMax = 1;
    short m_autoRangeMin = 1;
    short m_autoRangeMajorUnit = 1;
    short m_autoRangeMinorUnit = 1;
    short m_hasTarget = 1;
    short m_hasUpperLimit = 0;
    short m_hasLowerLimit = 0;
    OLE_COLOR m_dataAxisColor = 0;
    OLE_COLOR m_dataLabelColor = 0;
    OLE_COLOR m_trendAxisColor = 0;
    OLE_COLOR m_trendLabelColor = 0;
    OLE_COLOR m_graphTitleColor = 0;
    CString m_freqLabel;
    LONG m_divCount = 10;
    short m_isSigmaInterval = 0;
    OLE_COLOR m_histgramColor;
    OLE_COLOR m_histgramFrmColor = 0;
    OLE_COLOR m_targetDataColor;
    OLE_COLOR m_upLimitDataColor;
    OLE_COLOR m_lowLimitDataColor;
    OLE_COLOR m_sampleDataColor;
    short m_dataDecimalDigit = 2;
    short m_dataMarkSize = 3;
    LONG m_titleFontSize = 0;
    LONG m_dataLabelFontSize = 0;
    LONG m_trendLabelFontSize = 0;
    short m_plotType = 0;
    short m_showAllData = 1;
    short m_statisticalOnlyMode = 0;
    short m_noneFillBack = 0;
    short m_noneFillPlotAreaBack = 0;

    // State.
    CTrendDataList records;
    std::unique_ptr<CTrendData> target;
    float dataMax = FLT_MAX;
    float dataMin = FLT_MAX;
    float stdDeviation = FLT_MAX;
    float mean = FLT_MAX;
    float divisionWidth = FLT_MAX;
    float rangeMax = FLT_MAX;
    float rangeMin = FLT_MAX;
    float upperLimit = FLT_MAX;
    float lowerLimit = FLT_MAX;
    int valueCount = 0;
    int maxFrequency = 0;
    float peakDensity = 1.0f;
    COLORREF passColor = 0x008000;
    COLORREF failColor = 0x00008B;
    bool judged = false;
    int warningLevel = 100;
    int firstActiveIndex = -1;

    LOGFONT titleFont;
    LOGFONT dataLabelFont;
    LOGFONT trendLabelFont;

protected:
    OLE_COLOR graphBackColor() override { return m_backColor; }
    void drawGraph(CDC* pMemDC, const CRect& rect) override;
    void resetCaptions() override;
    void takePageValues(int, CPropertyPage*) override { ApplyPages(); }

    void OnPropertyChanged();
    void OnTitleFontChanged();

    DECLARE_DISPATCH_MAP()
    // The empty "General" page, the one page listed for a container's property frame.
    DECLARE_PROPPAGEIDS(CChronolaCtrl)

private:
    // The statistics-only sheet, or the sheet of the two views; the slots point at the pages while it runs.
    void showStatisticsSheet();
    void showGraphSheet();
    void setupElements();
    float RoundToDigits(float v) const;
    void takeStatisticsFont();
    void takeSampleLook();
    void applyDisplayPage(const DisplayPageValues& page);
    void applyTitlePage(const TitlePageValues& page);
    void applyValueAxisPage(const ValueAxisPageValues& page);
    void applyCategoryAxisPage(const CategoryAxisPageValues& page);
    void applyColorPage(const ColorPageValues& page);
    void applyStatisticsPage(const StatisticsPageValues& page);

    // The paint steps.
    void Orientation();
    void ApplyColors();
    void ApplyScales(CDC* pDC);
    // What the layout leaves out, level by level, where the plot would be too small to read.
    enum LayoutLevel {
        kWholeLayout,
        kNoTitleOrStatistics,
        kNoCaptions,
        kNoLeftLabels,
        kNoBottomLabels,
        kLayoutLevels
    };
    // Places the elements at m_layoutLevel and answers the plot rectangle.
    RECT LayoutElements(CDC* pDC, const CRect& r);
    void LayoutStatisticsOnly(CDC* pDC, const CRect& r);
    void DrawElements(CDC* pDC);
    void DrawStatistics(CDC* pDC, bool withDivision);

    graphfw::CGraphTitle title;
    graphfw::CPlotArea plotArea;
    graphfw::CGraphAxis dataAxis;
    graphfw::CGraphAxis dataMinorAxis;
    graphfw::CGraphGrid dataGrid;
    graphfw::CGraphGrid dataMinorGrid;
    graphfw::CGraphTitle dataCaption;
    graphfw::CGraphAxis trendAxis;
    graphfw::CGraphAxis trendMinorAxis;
    graphfw::CGraphGrid trendGrid;
    graphfw::CGraphGrid trendMinorGrid;
    graphfw::CGraphTitle trendCaption;
    CTrendChart trendPlot;
    CHistogramBars histogram;
    CNormalCurve normalCurve;
    graphfw::CGraphTitle meanText;
    graphfw::CGraphTitle sdText;
    graphfw::CGraphTitle minText;
    graphfw::CGraphTitle maxText;
    graphfw::CGraphTitle divisionText;
    graphfw::CGraphTitle statisticsTitle;
    CValueLine targetLine;
    CValueLine upperLine;
    CValueLine lowerLine;
    CValueLine upperWarningLine;
    CValueLine lowerWarningLine;

    CFontHolder m_titleFontHolder;
    // The value axis's labels keep their stored 10-pixel height until they draw for the first time.
    bool m_dataAxisDrawn = false;
    int m_layoutLevel = kWholeLayout;
    // The container's picture under the control, for a transparent background.
    CDC* m_targetDC = nullptr;
    CPoint m_targetOrigin;
};

}  // namespace chronola
