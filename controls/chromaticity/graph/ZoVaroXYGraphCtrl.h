#pragma once
// ZoVaroXYGraphCtrl: the chromaticity graph control of the ZoVaroXYGraph library. It plots one target and any
// number of samples of five display colours: the first item on a vertical bar scale beside a lightness bar,
// the second and third items as points in a square plane over a chromaticity background, with the loci and
// five tolerance polygons.

#include <memory>

#include "chromaticity/BlackBodyLocus.h"
#include "chromaticity/DisplayColorData.h"
#include "chromaticity/DominantWavelengthLocus.h"
#include "chromaticity/FirstItemDataPlot.h"
#include "chromaticity/LightnessBar.h"
#include "chromaticity/PlaneDataPlot.h"
#include "chromaticity/TemplateImage.h"
#include "chromaticity/TolerancePolygon.h"
#include "chromaticity/XYAutoScale.h"
#include "chromaticity/XYDataRange.h"
#include "framework/GraphAxis.h"
#include "framework/GraphControl.h"
#include "framework/GraphGrid.h"
#include "framework/GraphTitle.h"
#include "framework/PlotArea.h"
#include "mfc/CObList.h"

namespace zovaroxygraph {

inline constexpr int kToleranceLists = 5;

class ZoVaroXYGraphCtrl : public graphfw::CGraphControl {
    DECLARE_DYNCREATE(ZoVaroXYGraphCtrl)
    BEGIN_OLEFACTORY(ZoVaroXYGraphCtrl)
    END_OLEFACTORY(ZoVaroXYGraphCtrl)
public:
    ZoVaroXYGraphCtrl();
    ~ZoVaroXYGraphCtrl() override;
    ZoVaroXYGraphCtrl(const ZoVaroXYGraphCtrl&) = delete;
    ZoVaroXYGraphCtrl& operator=(const ZoVaroXYGraphCtrl&) = delete;

    void DoPropExchange(CPropExchange* pPX) override;
    void OnBackColorChanged() override;

    // Dispatch methods.
    void AboutBox();
    void showProperty();
    void enableGrid(BOOL bVisible);
    short getHasGrid() { return m_hasGrid; }
    void copyToClipboard() { CGraphControl::copyToClipboard(); }
    void clearAll();
    void invalidateGraph();
    void setItemNames(LPCTSTR strFstName, LPCTSTR strScdName, LPCTSTR strTrdName);
    void setDecimalDigit(short nFstDigit, short nScdTrdDigit);
    void setTemplateNo(long nTemplate);
    void setPropertyCaption(LPCTSTR strCaption);
    void setGraphTitle(LPCTSTR strTitle);
    void settingGraphMode();
    void setFstDefaultVal(float fMin, float fMax, float fMjUnit, float fMiUnit);
    void setScdTrdDefaultVal(float fCenterX, float fCenterY, float fMax, float fMjUnit, float fMiUnit);
    void setTarget(float* pfWhite, float* pfBlack, float* pfRed, float* pfGreen, float* pfBlue, BOOL bActive);
    void addData(float* pfWhite, float* pfBlack, float* pfRed, float* pfGreen, float* pfBlue, BOOL bActive);
    void addTolerance(short nNo, float fX, float fY);
    void clearTolerance();
    void setGraphMode(short nMode);
    void setObserver(BOOL Is2degree);

    // Properties; every Boolean one is a 16-bit value of its own.
    short m_hasGrid = 1;
    short m_hasGraphTitle = 0;
    float m_firstItemMin = 0.0f;
    float m_firstItemMax = 100.0f;
    float m_firstItemMajorUnit = 50.0f;
    float m_firstItemMinorUnit = 25.0f;
    OLE_COLOR m_firstItemAxisColor = 0;
    CString m_firstItemLabel;
    OLE_COLOR m_firstItemLabelColor = 0;
    short m_autoFirstItemMin = 1;
    short m_autoFirstItemMax = 1;
    short m_autoFirstItemMajorUnit = 1;
    short m_autoFirstItemMinorUnit = 1;
    float m_scdItemCenter = 0.5f;
    float m_trdItemCenter = 0.5f;
    float m_scdTrdItemMajorUnit = 0.5f;
    float m_scdTrdItemMinorUnit = 0.25f;
    OLE_COLOR m_scdTrdItemAxisColor = 0;
    CString m_secondItemLabel;
    OLE_COLOR m_scdTrdItemLabelColor = 0;
    short m_autoScdTrdItemCenterPt = 0;
    short m_autoScdTrdItemRangeMax = 0;
    short m_autoScdTrdItemMajorUnit = 0;
    short m_autoScdTrdItemMinorUnit = 0;
    float m_scdTrdItemRangeMax = 0.5f;
    CString m_thirdItemLabel;
    CString m_graphTitle;
    OLE_COLOR m_graphTitleColor = 0;
    OLE_COLOR m_bkColor;
    OLE_COLOR m_plotAreaColor;
    OLE_COLOR m_plotAreaFrmColor = 0;
    OLE_COLOR m_gridColor = 0;
    LONG m_markSize = 3;
    short m_hasTempImage = 1;
    short m_hasBrightBar = 1;
    OLE_COLOR m_targetColor;
    OLE_COLOR m_sampleColor;
    short m_allData = 1;
    LONG m_templateNumber = 0;
    LONG m_titleFontSize = 10;
    LONG m_fstLabelFontSize = 10;
    LONG m_scdLabelFontSize = 10;
    LONG m_trdLabelFontSize = 10;
    CString m_propertyCaption;
    short m_graphMode = 0;
    short m_fstDecimalDigit = 2;
    short m_scdTrdDecimalDigit = 2;
    OLE_COLOR m_nonActColor;
    OLE_COLOR m_toleranceColor;
    short m_hasBlackBodyLocus = 1;
    short m_hasDominantWavelength = 1;
    OLE_COLOR m_blackBodyColor = 0;
    OLE_COLOR m_domiWaveColor = 0;

    LOGFONT titleFont;
    LOGFONT fstLabelFont;
    LOGFONT scdLabelFont;
    LOGFONT trdLabelFont;

    // The data range seen so far, the 2-degree observer flag and the background made at the first paint
    // that has a template for it.
    zovaroxy::XYDataRange dataRange;
    bool twoDegree = true;
    const zovaroxy::CTemplateImage* background() const { return m_background.get(); }
    // The item shown at a place: 0 the first-item axis, 1 the horizontal, 2 the vertical plane caption.
    CString GetItemLabel(int place) const;

    // Read back by tests: the last laid out rectangles and texts.
    const graphfw::CGraphTitle& titleElement() const { return title; }
    const graphfw::CGraphTitle& thirdCaptionElement() const { return trdCaption; }
    const graphfw::CPlotArea& plotAreaElement() const { return plotArea; }
    bool laidOut() const { return m_laidOut; }

    // Reads the page values that are open; then AutoScale, repaint and modified.
    void ApplyPropertyPages();
    // The data range from nothing, from the data held; then AutoScale.
    virtual void RecomputeDataRange();
    virtual void AutoScale();

protected:
    OLE_COLOR graphBackColor() override { return m_bkColor; }
    void drawGraph(CDC* pMemDC, const CRect& rect) override;
    void resetCaptions() override;
    void takePageValues(int, CPropertyPage*) override { ApplyPropertyPages(); }

    void OnPropertyChanged();
    void OnModifiedOnly();
    // The target and the samples, last of the picture, over everything else; on the first item's column
    // too when it is shown.
    virtual void DrawData(CDC* pDC, bool firstColumn);

    DECLARE_DISPATCH_MAP()
    // The empty "General" page, the one page listed for a container's property frame.
    DECLARE_PROPPAGEIDS(ZoVaroXYGraphCtrl)

    // What a variant of the graph draws with.
    static void deleteAll(CObList& list);
    void setupElements();
    void takeFontSizes();
    void createBackground();
    void ApplyColors();
    virtual void ApplyScales();
    // What a layout shows around the plane. Where the whole layout leaves the plane too small to read, or
    // under a third of the frame, the gaps close up around labels measured as drawn; where that is not
    // enough the layout leaves out the title, then the captions, the first item's labels, the plane's labels
    // and the first item's column, one at a time.
    enum LayoutLevel {
        kWholeLayout,
        kCompact,
        kNoTitle,
        kNoCaptions,
        kNoFirstItemLabels,
        kNoPlaneLabels,
        kNoFirstItemColumn,
        kLayoutLevels
    };
    bool Shows(LayoutLevel leftOutFrom) const { return m_layoutLevel < leftOutFrom; }
    // The first level a variant of the graph lays itself out at.
    virtual LayoutLevel FirstLayoutLevel() const { return kWholeLayout; }
    // Whether the first and third items' captions stand level above their axes (from the compact layout on)
    // rather than turned beside them.
    virtual bool CaptionsOverAxes() const { return false; }
    bool LayoutElements(const CRect& area, CDC* pDC);
    // The layout at a level above the whole one, its gaps closed up; false when nothing of the plane is left.
    bool LayoutCompact(const CRect& area, CDC* pDC);
    // The plane's rectangle of the layout at m_layoutLevel, empty when it failed.
    RECT LayoutAtLevel(const CRect& area, CDC* pDC);
    // The side of the square plot that fits an area W x H whose other parts take Z across and V down, and
    // the offsets that centre it along the longer way.
    struct SquarePlot {
        int side = 0;
        int dx = 0;
        int dy = 0;
    };
    static SquarePlot FitSquare(int W, int H, int Z, int V);
    void DrawElements(CDC* pDC);
    bool loci() const { return m_templateNumber >= 1 && m_templateNumber <= 4; }
    bool xyPlane() const { return m_templateNumber == 1 || m_templateNumber == 2; }
    // The plane shows chromaticity coordinates (a plain plot area, or a background with loci); the page rows
    // of the loci and tolerances are offered only then.
    bool chromaticityPlane() const { return m_templateNumber == -1 || loci(); }

    graphfw::CGraphTitle title;
    graphfw::CPlotArea plotArea;
    graphfw::CGraphAxis fstAxis;
    graphfw::CGraphAxis fstMinorAxis;
    graphfw::CGraphTitle fstCaption;
    graphfw::CGraphAxis scdAxis;
    graphfw::CGraphAxis scdMinorAxis;
    graphfw::CGraphGrid scdGrid;
    graphfw::CGraphGrid scdMinorGrid;
    graphfw::CGraphTitle scdCaption;
    graphfw::CGraphAxis trdAxis;
    graphfw::CGraphAxis trdMinorAxis;
    graphfw::CGraphGrid trdGrid;
    graphfw::CGraphGrid trdMinorGrid;
    graphfw::CGraphTitle trdCaption;
    std::unique_ptr<zovaroxy::CTemplateImage> m_background;
    zovaroxy::CLightnessBar lightnessBar;
    zovaroxy::CFirstItemDataPlot fstDataPlot;
    zovaroxy::CPlaneDataPlot planeDataPlot;
    zovaroxy::CTolerancePolygon tolerancePlot;
    zovaroxy::CBlackBodyLocus blackBodyLocus;
    zovaroxy::CDominantWavelengthLocus domiWaveLocus;

    zovaroxy::CDisplayColorData target;
    CObList samples;
    CObList tolerances[kToleranceLists];
    bool m_laidOut = false;
    int m_layoutLevel = kWholeLayout;
};

}  // namespace zovaroxygraph
