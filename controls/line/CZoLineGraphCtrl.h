#pragma once
// CZoLineGraphCtrl: the line graph control of the ZoLineGraph library. It draws named series of targets and
// samples over a row of named columns, one value per column, with an alarm band per column and a value axis
// that scales itself from the data unless its limits and units are fixed.

#include <memory>
#include <vector>

#include "CAlarmZoneBand.h"
#include "CLineColumn.h"
#include "CLineData.h"
#include "CLineSeries.h"
#include "framework/AxisPageCheck.h"
#include "framework/GraphAxis.h"
#include "framework/GraphControl.h"
#include "framework/GraphGrid.h"
#include "framework/GraphTitle.h"
#include "framework/PlotArea.h"

namespace zolinegraph {

class CZoLineGraphCtrl : public graphfw::CGraphControl {
    DECLARE_DYNCREATE(CZoLineGraphCtrl)
    BEGIN_OLEFACTORY(CZoLineGraphCtrl)
    END_OLEFACTORY(CZoLineGraphCtrl)
public:
    CZoLineGraphCtrl();
    ~CZoLineGraphCtrl() override;

    void DoPropExchange(CPropExchange* pPX) override;

    // Dispatch methods. None reports an error; indexes outside the columns are ignored.
    void AboutBox();
    void addData(float* pfDat, long nCount, LPCTSTR strName, BOOL bSample, BOOL bActive);
    void clearAll();
    void addColumn(LPCTSTR strCol);
    // Computes the data extremes and the value range again, then redraws.
    void invalidateGraph();
    void copyToClipboard() { CGraphControl::copyToClipboard(); }
    void setDataLabel(LPCTSTR strName);
    void setAlarmZone(long nColumn, float fLower, float fUpper);
    void enableGrid(BOOL bEnable);
    short getHasGrid() { return m_hasGrid; }
    void showProperty();
    void enableTolerance(BOOL bEnable);
    short getHasTolerance() { return m_hasTolerance; }
    void setDecimalDigit(short nDigit);
    void setDescribeMode(short nMode);

    // Properties; every Boolean one is a 16-bit value of its own.
    OLE_COLOR m_bkColor;
    OLE_COLOR m_plotAreaColor;
    OLE_COLOR m_plotAreaFrmColor = 0;
    OLE_COLOR m_gridColor = 0;
    CString m_graphTitle;
    OLE_COLOR m_alarmZoneColor;
    short m_hasGrid = 1;
    short m_hasTitle = 0;
    OLE_COLOR m_targetColor;
    OLE_COLOR m_sampleColor;
    OLE_COLOR m_nonActSampleColor;
    float m_dataRangeMax = 1.0f;
    float m_dataRangeMin = -1.0f;
    float m_dataRangeMjUnit = 1.0f;
    float m_dataRangeMiUnit = 0.5f;
    short m_autoRangeMax = 1;
    short m_autoRangeMin = 1;
    short m_autoRangeMjUnit = 1;
    short m_autoRangeMiUnit = 1;
    short m_displayAllData = 0;
    short m_hasTolerance = 1;
    LONG m_dataLabelFontSize;
    LONG m_titleFontSize;
    LONG m_columnLabelFontSize;
    OLE_COLOR m_dataAxisColor = 0;
    OLE_COLOR m_dataLabelColor = 0;
    OLE_COLOR m_columnLabelColor = 0;
    OLE_COLOR m_graphTitleColor = 0;
    short m_dataDecimalDigit = 2;
    short m_noneFillBack = 0;
    short m_noneFillPlotAreaBack = 0;

    LOGFONT titleFont;
    LOGFONT dataLabelFont;
    LOGFONT columnLabelFont;

    // The value axis' scale as its page shows it.
    graphfw::AxisPageScale dataScale() const;

protected:
    OLE_COLOR graphBackColor() override { return m_bkColor; }
    bool showsContainerBeneath() override { return m_noneFillBack != 0; }
    bool copiesOutPlainly() override { return true; }
    void drawGraph(CDC* pMemDC, const CRect& rect) override;
    void resetCaptions() override;
    void takePageValues(int kind, CPropertyPage* page) override;

    void OnPropertyChanged();

    DECLARE_DISPATCH_MAP()
    // The empty "General" page, the one page listed for a container's property frame.
    DECLARE_PROPPAGEIDS(CZoLineGraphCtrl)

private:
    void setupElements();
    void takeFonts();
    void computeExtremes();
    void updateRange();
    void applyColors();
    void applyScales();
    // What the layout leaves out, level by level, where the plot would be too small to read.
    enum LayoutLevel { kWholeLayout, kNoTitle, kNoCaption, kNoAxisLabels, kNoColumnLabels, kLayoutLevels };
    // Places the elements at m_layoutLevel and answers the plot rectangle.
    RECT layout(CDC* pDC, const CRect& c);
    // The column labels, every one or every 2nd, 5th ... where their names would run into each other.
    void drawColumnLabels(CDC* pDC);
    int m_layoutLevel = kWholeLayout;
    // The sheet's pages hand everything back at once, whichever of them is applied.
    void applySheet();

    graphfw::CPlotArea plotArea;
    graphfw::CGraphTitle title;
    graphfw::CGraphTitle caption;
    graphfw::CGraphAxis majorAxis;
    graphfw::CGraphAxis minorAxis;
    graphfw::CGraphGrid majorGrid;
    graphfw::CGraphGrid minorGrid;
    CLineSeries seriesPainter;
    CAlarmZoneBand alarmPainter;

    LineColumnList columns;
    LineDataList samples;
    LineDataList targets;
    // FLT_MAX while there is nothing to count.
    float dataMax;
    float dataMin;
    short describeMode = 0;
    CString dataLabel;
};

}  // namespace zolinegraph
