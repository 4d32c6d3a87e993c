#pragma once
// CWavelengthGraphControl: what both spectral graph controls share on top of the graph controls' shell: the
// properties of the three axes, the title, the colours and marks, their exchange, the drawing elements and
// the filling and taking back of the shared pages of the control's sheet. Each control keeps its identity,
// its dispatch map, its spectra and what it shows of its own (display modes, limits, captions).

#include <cfloat>
#include <memory>
#include <utility>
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

class CPropExchange;

namespace graphfw {

class CGraphColorPage;

namespace spectralpage {
class CWavelengthAxisPage;
class CWavelengthDisplayPage;
class CWavelengthTitlePage;
}  // namespace spectralpage

// A Boolean property held in 16 bits, exchanged as a BOOL.
void PX_ShortBool(CPropExchange* pPX, LPCTSTR name, short& value, BOOL defaultValue);

class CWavelengthGraphControl : public CGraphControl {
    DECLARE_DYNAMIC(CWavelengthGraphControl)
public:
    // The first axis' default range and the value axes' default decimals differ between the controls.
    CWavelengthGraphControl(float firstMin, float firstMax, int valueDecimals);

    // Dispatch methods both controls carry.
    void enableGrid(BOOL bGrid);
    void enableRefDiff(BOOL bRefDiff);
    void copyToClipboard() { CGraphControl::copyToClipboard(); }
    void invalidateGraph() { InvalidateControl(); }
    short getHasGrid() { return m_hasGrid; }
    short getHasRefDiff() { return m_hasRefDiff; }

    // Properties; every Boolean one is a 16-bit value of its own.
    short m_hasGrid = 1;
    short m_hasGraphTitle = 0;
    short m_hasColorBar = 1;
    short m_hasRefDiff = 1;
    float m_firstItemMin;
    float m_firstItemMax;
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

    // Decimals of the y and difference axes and the y grids, as the display mode sets them.
    int yDecimals;

    // Extremes; FLT_MAX: not known.
    float dataMax = FLT_MAX;
    float dataMin = FLT_MAX;
    float diffMax = FLT_MAX;
    float waveMax = FLT_MAX;
    float waveMin = FLT_MAX;

    // The scale of an axis (0 the first, 1 the second, 2 the third) as its page shows it.
    AxisPageScale axisScale(int axis);

protected:
    // The defaults of the colours and of a series without marks.
    static constexpr OLE_COLOR kDefaultBkColor = 0xC09E7D;
    static constexpr OLE_COLOR kDefaultPlotAreaColor = 0xC0C0C0;
    static constexpr OLE_COLOR kDefaultTargetColor = 0x00FF00;
    static constexpr OLE_COLOR kDefaultSampleColor = 0xFF0000;
    static constexpr OLE_COLOR kDefaultNonActSampleColor = 0xA0A0A4;
    static constexpr LONG kNoMark = 3;

    OLE_COLOR graphBackColor() override { return m_bkColor; }

    void OnPropertyChanged();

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
    void setAxisScale(int axis, const AxisPageScale& scale);

    // The elements' settings that never change.
    void setupElements();
    // The properties from "HasRefDiff" through the font sizes, in their stored order; the first axis'
    // range defaults to the control's own.
    void exchangeSharedProperties(CPropExchange* pPX, DWORD versionWithFontSizes);
    // Pushes the fonts and their sizes into the captions.
    virtual void takeFonts();
    void takeMarks();

    // The shared pages filled from the properties, and their values taken back.
    void fillDisplayPage(spectralpage::CWavelengthDisplayPage& page);
    void fillAxisPage(int axis, spectralpage::CWavelengthAxisPage& page);
    void fillTitlePage(spectralpage::CWavelengthTitlePage& page);
    void fillColorPage(CGraphColorPage& page);
    void takeDisplayValues(const spectralpage::CWavelengthDisplayPage& page);
    void takeAxisValues(int axis, const spectralpage::CWavelengthAxisPage& page);
    void takeTitlePage(CPropertyPage* page);
    void takeColorPage(CPropertyPage* page);
    // After a new display mode: the open value pages (second and third axis) take the new caption and
    // decimals, and with valueLimits (one pair per value axis) the limits they accept; their scales count as
    // they stand, the extremes and the scale are computed again and the pages show the result.
    void refreshValuePages(const std::pair<float, float>* valueLimits);

    // The extremes of the spectra shown, and the automatic scales of the axes from them.
    virtual void computeExtremes() = 0;
    virtual void autoScale() = 0;

    // A caption under the colour strip: whether the layout keeps room for it, and its height.
    struct StripCaption {
        bool present = false;
        int height = 0;
    };
    virtual void applyColors();
    void applyRanges();
    // The half-label gap the layout keeps between its elements.
    int layoutGap(CDC* pDC);
    // What the layout leaves out, level by level, where the plot would be too small to read; at the
    // whole level it is the picture the graph always had.
    enum LayoutLevel {
        kWholeLayout,
        kNoTitleOrStrip,       // the title, the colour strip and the caption under it
        kNoCaptions,           // the three axis captions
        kNoDifferenceAxis,     // the difference axis (its bars stay in the plot)
        kNoValueLabels,        // the value axis' labels
        kNoWavelengthLabels,   // the wavelength axis' labels
        kLayoutLevels
    };
    // Places the elements at m_layoutLevel and answers the plot rectangle.
    RECT layout(CDC* pDC, const CRect& r, const StripCaption& stripCaption);
    bool showsTitleAndStrip() const { return m_layoutLevel < kNoTitleOrStrip; }
    // Ranges, layout and colours, then the plot area, the grids, the axes and their captions; false, with
    // the frame and "too small" drawn, when no level leaves a readable plot.
    bool drawFrame(CDC* pMemDC, const CRect& rect, const StripCaption& stripCaption);
    // The inactive samples (with "AllData"), the difference bars of the one active sample, the active
    // samples and the target. beforeActive(sample) runs for each sample before its active drawing.
    template <class Spectrum, class BeforeActive>
    void drawSpectra(CDC* pMemDC, const std::vector<std::unique_ptr<Spectrum>>& samples, const Spectrum& target,
                     const Spectrum& wavelengths, BeforeActive beforeActive);
    void drawTitleAndStrip(CDC* pMemDC);

    CGraphTitle title;
    CPlotArea plotArea;
    CGraphAxis xAxis;
    CGraphAxis xMinorAxis;
    CGraphGrid xGrid;
    CGraphGrid xMinorGrid;
    CGraphTitle xCaption;
    CGraphAxis yAxis;
    CGraphAxis yMinorAxis;
    CGraphGrid yGrid;
    CGraphGrid yMinorGrid;
    CGraphTitle yCaption;
    CGraphAxis diffAxis;
    CGraphAxis diffMinorAxis;
    CGraphTitle diffCaption;
    CColorBar colorBar;
    CDataSeries targetSeries;
    CDataSeries sampleSeries;
    CDiffBars diffBars;
    int m_layoutLevel = kWholeLayout;

private:
    float firstItemMinDefault;
    float firstItemMaxDefault;
};

template <class Spectrum, class BeforeActive>
void CWavelengthGraphControl::drawSpectra(CDC* pMemDC, const std::vector<std::unique_ptr<Spectrum>>& samples,
                                        const Spectrum& target, const Spectrum& wavelengths,
                                        BeforeActive beforeActive) {
    int active = 0;
    for (const auto& sample : samples) {
        if (sample->IsActive()) {
            ++active;
        } else if (m_allData && sample->GetCount() > 0) {
            sampleSeries.SetData(wavelengths, *sample);
            sampleSeries.SetLineWidth(1);
            sampleSeries.SetColor(m_nonActSampleColor);  // as stored, not translated
            sampleSeries.Draw(pMemDC);
        }
    }
    for (const auto& sample : samples) {
        beforeActive(*sample);
        if (!sample->IsActive())
            continue;
        if (m_hasRefDiff && target.GetCount() > 0 && sample->GetCount() > 0 && active == 1) {
            diffBars.SetData(wavelengths, target, *sample);
            diffBars.Draw(pMemDC);
        }
        if (sample->GetCount() > 0) {
            sampleSeries.SetData(wavelengths, *sample);
            sampleSeries.SetLineWidth(2);
            sampleSeries.SetColor(TranslateColor(m_sampleColor));
            sampleSeries.Draw(pMemDC);
        }
    }
    if (target.GetCount() > 0) {
        targetSeries.SetData(wavelengths, target);
        targetSeries.SetColor(TranslateColor(m_targetColor));
        targetSeries.SetLineWidth(1);
        targetSeries.Draw(pMemDC);
    }
}

}  // namespace graphfw
