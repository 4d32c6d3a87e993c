// The picture: the background made at the first paint that has a template for it, colours and scales
// pushed into the elements, their layout and the drawing order.

#include <algorithm>

#include "ZoVaroXYGraphCtrl.h"
#include "chromaticity/ABTemplateImage.h"
#include "chromaticity/LocusTemplateImage.h"
#include "framework/LabelFit.h"
#include "gdi/CDC.h"
#include "mfc/CWaitCursor.h"

namespace zovaroxygraph {

// Makes each paint in one pass: drawGraph gets a background if there is none, pushes colours and
// scales into the elements, tries layout levels until one fits and then draws the elements from
// back to front. The elements keep their own rectangles, ranges and colours, so a setter needs
// only to change a member of the control and ask for a repaint. With template -1 createBackground
// leaves m_background null, which is why every use of it is tested first.
void ZoVaroXYGraphCtrl::createBackground() {
    switch (m_templateNumber) {
    case -1:
        return;
    case 1:
        m_background = std::make_unique<zovaroxy::CXYTemplateImage>();
        break;
    case 3:
        m_background = std::make_unique<zovaroxy::CUVTemplateImage>();
        break;
    default:
        m_background = std::make_unique<zovaroxy::CABTemplateImage>();
        break;
    }
}

void ZoVaroXYGraphCtrl::ApplyColors() {
    title.textColor = TranslateColor(m_graphTitleColor);
    plotArea.SetFillColor(TranslateColor(m_plotAreaColor));
    plotArea.SetFrameColor(TranslateColor(m_plotAreaFrmColor));
    for (graphfw::CGraphAxis* axis : {&fstAxis, &fstMinorAxis}) {
        axis->SetAxisColor(TranslateColor(m_firstItemAxisColor));
        axis->SetLabelColor(TranslateColor(m_firstItemAxisColor));
    }
    fstCaption.textColor = TranslateColor(m_firstItemLabelColor);
    for (graphfw::CGraphAxis* axis : {&scdAxis, &scdMinorAxis, &trdAxis, &trdMinorAxis}) {
        axis->SetAxisColor(TranslateColor(m_scdTrdItemAxisColor));
        axis->SetLabelColor(TranslateColor(m_scdTrdItemAxisColor));
    }
    for (graphfw::CGraphGrid* grid : {&scdGrid, &scdMinorGrid, &trdGrid, &trdMinorGrid})
        grid->SetColor(TranslateColor(m_gridColor));
    scdCaption.textColor = TranslateColor(m_scdTrdItemLabelColor);
    trdCaption.textColor = TranslateColor(m_scdTrdItemLabelColor);
    blackBodyLocus.color = TranslateColor(m_blackBodyColor);
    domiWaveLocus.color = TranslateColor(m_domiWaveColor);
    // The image replaces the plot area's own fill when it is drawn, so it gets the same fill and
    // frame colours.
    if (m_background) {
        m_background->outsideColor = TranslateColor(m_plotAreaColor);
        m_background->outlineColor = TranslateColor(m_plotAreaFrmColor);
    }
}

void ZoVaroXYGraphCtrl::ApplyScales() {
    // The base is passed apart from the range because it differs: the first item's axes take their
    // minimum, the plane's axes and grids take the centre of their range.
    const auto scale = [](graphfw::CAxisScale& element, double min, double max, float base, float unit) {
        element.SetRange(static_cast<float>(min), static_cast<float>(max));
        element.SetBase(base);
        element.SetMajorUnit(unit);
    };
    scale(fstAxis, m_firstItemMin, m_firstItemMax, m_firstItemMin, m_firstItemMajorUnit);
    scale(fstMinorAxis, m_firstItemMin, m_firstItemMax, m_firstItemMin, m_firstItemMinorUnit);
    fstAxis.SetDecimals(m_fstDecimalDigit);
    fstMinorAxis.SetDecimals(m_fstDecimalDigit);
    fstDataPlot.SetRange(m_firstItemMin, m_firstItemMax);

    // The range property is a half width. With the defaults, centre 0.5 and half width 0.5, the
    // axis runs from 0 to 1. Both directions use the same r, so in the square plot one unit is
    // equally long across and up.
    const double r = m_scdTrdItemRangeMax;
    const double xMin = m_scdItemCenter - r, xMax = m_scdItemCenter + r;
    const double yMin = m_trdItemCenter - r, yMax = m_trdItemCenter + r;
    scale(scdAxis, xMin, xMax, m_scdItemCenter, m_scdTrdItemMajorUnit);
    scale(scdGrid, xMin, xMax, m_scdItemCenter, m_scdTrdItemMajorUnit);
    scale(scdMinorAxis, xMin, xMax, m_scdItemCenter, m_scdTrdItemMinorUnit);
    scale(scdMinorGrid, xMin, xMax, m_scdItemCenter, m_scdTrdItemMinorUnit);
    scale(trdAxis, yMin, yMax, m_trdItemCenter, m_scdTrdItemMajorUnit);
    scale(trdGrid, yMin, yMax, m_trdItemCenter, m_scdTrdItemMajorUnit);
    scale(trdMinorAxis, yMin, yMax, m_trdItemCenter, m_scdTrdItemMinorUnit);
    scale(trdMinorGrid, yMin, yMax, m_trdItemCenter, m_scdTrdItemMinorUnit);
    for (graphfw::CGraphAxis* axis : {&scdAxis, &scdMinorAxis, &trdAxis, &trdMinorAxis})
        axis->SetDecimals(m_scdTrdDecimalDigit);
    for (graphfw::CGraphGrid* grid : {&scdGrid, &scdMinorGrid, &trdGrid, &trdMinorGrid})
        grid->SetDecimals(m_scdTrdDecimalDigit);

    // Points, tolerances, loci and background all get the one range, and LayoutElements gives them
    // one rectangle. Both must stay common to them, or a point would no longer lie over its place
    // in the background.
    const auto plane = [&](graphfw::CXYScale& element) {
        element.SetRange(static_cast<float>(xMin), static_cast<float>(xMax), static_cast<float>(yMin),
                         static_cast<float>(yMax));
    };
    plane(planeDataPlot);
    plane(tolerancePlot);
    plane(blackBodyLocus);
    plane(domiWaveLocus);
    if (m_background) plane(*m_background);
}

bool ZoVaroXYGraphCtrl::LayoutElements(const CRect& area, CDC* pDC) {
    const int L = area.left, T0 = area.top, W = area.Width(), H = area.Height();
    const int g = fstAxis.GetLabelHeight(pDC);
    const int gS = scdAxis.GetLabelHeight(pDC);
    const int tT = title.GetTextHeight(pDC);
    const int hF = fstCaption.GetTextHeight(pDC);
    const int hS = scdCaption.GetTextHeight(pDC);
    const int hT = trdCaption.GetTextHeight(pDC);
    const int wF = fstAxis.GetLabelWidth(pDC);
    const int wS = scdAxis.GetLabelWidth(pDC);
    // The third item's axis area is as wide as the first item's labels, and never narrower than its own: a
    // first item of fewer digits would push the third item's labels onto its caption, where they are left out.
    const int wT = std::max(wF, trdAxis.GetLabelWidth(pDC));
    const int kF = fstAxis.GetTickLength(), kS = scdAxis.GetTickLength(), kT = trdAxis.GetTickLength();
    // The bar takes a thirtieth of the width up to 20 pixels: 10 for a width of 300, 20 for 600
    // and for 900.
    const int b = m_hasBrightBar ? std::min(W / 30, 20) : 0;

    // V is all the height that the square plot cannot have. The three g are the gap above the
    // plot, the one between the second axis and its caption, and the one below that caption; a
    // title adds its height and a further g.
    int V = hS + gS + kS + 3 * g;
    if (m_hasGraphTitle) V += tT + g;
    // Z must agree with the steps of x below. In mode 0 those steps use five g; the sixth, with wS
    // / 2, stays free to the right of the plane, where half of the last label sticks out. The
    // other modes have no first item's column and no gaps, only the wS / 2 margin.
    const int Z = m_graphMode == 0 ? hF + 2 * (3 * g + kF) + wF + wT + wS / 2 + hT + b + kT : wS / 2 + hT + wT + kT;
    // Returns before anything is placed. When the parts fill the area exactly the test passes, and
    // the plot gets a side of 0.
    if (V > H || Z > W) return false;

    // For W 400, H 300, Z 100 and V 60 there is room for 300 across and 240 down, so the side is
    // 240, dx is (400 - 100 - 240) / 2 = 30 and dy is 0.
    const SquarePlot fit = FitSquare(W, H, Z, V);
    const int S = fit.side, dx = fit.dx, dy = fit.dy;
    if (m_hasGraphTitle) graphfw::placeElement(title, L + g, T0 + g + dy, L + W - g, T0 + g + tT + dy);
    int yTop = T0 + g + dy;
    if (m_hasGraphTitle) yTop += tT + g;
    const int yBottom = yTop + S;

    int x = L + dx;
    if (m_graphMode == 0) {
        x += g;
        // The caption stands turned beside its axis, so its text height hF serves as the width of
        // its rectangle.
        graphfw::placeElement(fstCaption, x, yTop, x + hF, yBottom);
        x += hF + 2 * g;
        // The two axes and the data plot share one rectangle, which keeps the points level with
        // the ticks they are read against.
        for (graphfw::CGraphElement* e : std::initializer_list<graphfw::CGraphElement*>{&fstAxis, &fstMinorAxis, &fstDataPlot})
            graphfw::placeElement(*e, x, yTop, x + 2 * kF + wF, yBottom);
        x += 2 * kF + wF;
        graphfw::placeElement(lightnessBar, x, yTop, x + b, yBottom);
        x += b + g;
        graphfw::placeElement(trdCaption, x, yTop, x + hT, yBottom);
        x += hT + g;
    } else {
        graphfw::placeElement(trdCaption, x, yTop, x + hT, yBottom);
        x += hT;
    }
    graphfw::placeElement(trdAxis, x, yTop, x + kT + wT, yBottom);
    graphfw::placeElement(trdMinorAxis, x, yTop, x + kT + wT, yBottom);
    x += kT + wT;
    const int planeLeft = x, planeRight = x + S;
    graphfw::placeElement(scdAxis, planeLeft, yBottom, planeRight, yBottom + gS + kS);
    graphfw::placeElement(scdMinorAxis, planeLeft, yBottom, planeRight, yBottom + gS + kS);
    graphfw::placeElement(scdCaption, planeLeft, yBottom + gS + kS + g, planeRight, yBottom + gS + kS + g + hS);
    std::initializer_list<graphfw::CGraphElement*> planeElements{
        &plotArea, &scdGrid, &scdMinorGrid, &trdGrid, &trdMinorGrid, &planeDataPlot, &tolerancePlot,
        &blackBodyLocus, &domiWaveLocus};
    for (graphfw::CGraphElement* e : planeElements) graphfw::placeElement(*e, planeLeft, yTop, planeRight, yBottom);
    if (m_background) graphfw::placeElement(*m_background, planeLeft, yTop, planeRight, yBottom);
    return true;
}

void ZoVaroXYGraphCtrl::DrawElements(CDC* pDC) {
    // Modes other than 0 and 1 go without the background and the dominant wavelength locus,
    // whatever their properties say.
    const bool colourPlane = m_graphMode == 0 || m_graphMode == 1;
    const bool firstColumn = m_graphMode == 0 && Shows(kNoFirstItemColumn);
    const bool captions = Shows(kNoCaptions);
    if (m_hasGraphTitle && Shows(kNoTitle)) {
        title.text = m_graphTitle.GetString();
        title.Draw(pDC);
    }
    // The test of m_templateNumber is needed beside the one of the pointer, because an image made
    // earlier stays when the template is later set to -1.
    if (m_hasTempImage && m_templateNumber != -1 && colourPlane && m_background) {
        {
            // The inner block ends the wait cursor as soon as the image is made, before the rest
            // of the drawing.
            CWaitCursor wait;
            m_background->CreateImage();
        }
        m_background->Draw(pDC);
        // The plot area is drawn after the background and would paint over it with its fill. The
        // flag stays in the element between paints, so the other branch has to set it back.
        plotArea.noFill = true;
    } else {
        plotArea.noFill = false;
    }
    plotArea.Draw(pDC);
    if (m_hasDominantWavelength && colourPlane && loci()) domiWaveLocus.DrawLocus(pDC, xyPlane());
    if (firstColumn) {
        fstCaption.text = GetItemLabel(0).GetString();
        if (captions) fstCaption.Draw(pDC);
        if (m_hasBrightBar) lightnessBar.Draw(pDC);
        // Minor before major, here and for the grids and the other axes, so that where both fall
        // on one place the major one ends on top.
        fstMinorAxis.Draw(pDC);
        fstAxis.Draw(pDC);
    }
    if (m_hasGrid) {
        scdMinorGrid.Draw(pDC);
        scdGrid.Draw(pDC);
    }
    scdCaption.text = GetItemLabel(1).GetString();
    if (captions) scdCaption.Draw(pDC);
    scdMinorAxis.Draw(pDC);
    scdAxis.Draw(pDC);
    if (m_hasGrid) {
        trdMinorGrid.Draw(pDC);
        trdGrid.Draw(pDC);
    }
    trdCaption.text = GetItemLabel(2).GetString();
    if (captions) trdCaption.Draw(pDC);
    trdMinorAxis.Draw(pDC);
    trdAxis.Draw(pDC);
    // Templates 1 to 4 pass this test; with 0 or -1 neither tolerances nor black body locus are
    // drawn, even if points are stored. These come after grids and axes and so lie over them,
    // while the dominant wavelength locus lies beneath.
    if (loci()) {
        for (CObList& list : tolerances)
            tolerancePlot.DrawPolygon(pDC, &list, TranslateColor(m_toleranceColor), xyPlane());
        if (m_hasBlackBodyLocus) blackBodyLocus.DrawLocus(pDC, xyPlane());
    }
    DrawData(pDC, firstColumn);
}

void ZoVaroXYGraphCtrl::DrawData(CDC* pDC, bool firstColumn) {
    const COLORREF targetColour = TranslateColor(m_targetColor);
    const COLORREF sampleColour = TranslateColor(m_sampleColor);
    const COLORREF inactiveColour = TranslateColor(m_nonActColor);
    // A layout without the first item's column does not place fstDataPlot, whose rectangle would
    // then be left from an earlier layout.
    if (firstColumn)
        fstDataPlot.DrawData(pDC, &target, &samples, targetColour, sampleColour, inactiveColour, m_allData);
    planeDataPlot.DrawData(pDC, &target, &samples, targetColour, sampleColour, inactiveColour, m_allData);
}

void ZoVaroXYGraphCtrl::drawGraph(CDC* pMemDC, const CRect& rect) {
    // Made before every paint while there is none, so that a template given after a paint without one
    // gets its picture; once made it stays.
    if (!m_background) createBackground();
    // Set at each paint, so that a change of the flag also reaches an image made before it.
    if (m_background) m_background->twoDegree = twoDegree;
    // Colours and scales go in before the layout, which asks the axes for the size of their
    // labels.
    ApplyColors();
    ApplyScales();
    // The level is stored before it is tried, because Shows and LayoutAtLevel read it from the
    // member. The final result is assigned over it; a negative one means that no level fitted, and
    // DrawTooSmall then takes the place of the elements.
    m_layoutLevel = graphfw::FitLayout(kLayoutLevels, [&](int level) {
        m_layoutLevel = level;
        return LayoutAtLevel(rect, pMemDC);
    }, graphfw::kReadablePlane);
    m_laidOut = m_layoutLevel >= 0;
    if (m_laidOut) DrawElements(pMemDC);
    else graphfw::DrawTooSmall(pMemDC, plotArea, rect, TranslateColor(m_scdTrdItemAxisColor));
}

}  // namespace zovaroxygraph
