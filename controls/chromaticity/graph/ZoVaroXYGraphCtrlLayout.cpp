// The layouts that leave parts out, for a control drawn too small for the whole one.

#include <algorithm>
#include <initializer_list>

#include "ZoVaroXYGraphCtrl.h"
#include "gdi/CDC.h"

namespace zovaroxygraph {

namespace {

void placeCompact(graphfw::CGraphElement& element, int left, int top, int right, int bottom) {
    const RECT rect{left, top, right, bottom};
    element.SetRect(&rect);
}

}  // namespace

RECT ZoVaroXYGraphCtrl::LayoutAtLevel(const CRect& area, CDC* pDC) {
    fstAxis.ShowLabels(Shows(kNoFirstItemLabels));
    for (graphfw::CGraphAxis* axis : {&scdAxis, &trdAxis}) axis->ShowLabels(Shows(kNoPlaneLabels));
    const bool placed = m_layoutLevel == kWholeLayout ? LayoutElements(area, pDC) : LayoutCompact(area, pDC);
    if (!placed) return RECT{0, 0, -1, -1};
    return RECT{plotArea.left, plotArea.top, plotArea.right, plotArea.bottom};
}

bool ZoVaroXYGraphCtrl::LayoutCompact(const CRect& area, CDC* pDC) {
    const int L = area.left, T0 = area.top, W = area.Width(), H = area.Height();
    const bool titled = m_hasGraphTitle && Shows(kNoTitle);
    const bool captions = Shows(kNoCaptions);
    const bool firstColumn = m_graphMode == 0 && Shows(kNoFirstItemColumn);
    const int g = fstAxis.GetLabelHeight(pDC);
    const int gS = Shows(kNoPlaneLabels) ? scdAxis.GetLabelHeight(pDC) : 0;
    const int tT = title.GetTextHeight(pDC);
    const int hF = captions ? fstCaption.GetTextHeight(pDC) : 0;
    const int hS = captions ? scdCaption.GetTextHeight(pDC) : 0;
    const int hT = captions ? trdCaption.GetTextHeight(pDC) : 0;
    const int wF = Shows(kNoFirstItemLabels) ? fstAxis.GetLabelWidth(pDC) : 0;
    const int wT = Shows(kNoPlaneLabels) ? fstAxis.GetLabelWidth(pDC) : 0;
    const int wS = Shows(kNoPlaneLabels) ? scdAxis.GetLabelWidth(pDC) : 0;
    const int kF = fstAxis.GetTickLength(), kS = scdAxis.GetTickLength(), kT = trdAxis.GetTickLength();
    const int b = m_hasBrightBar ? std::min(W / 30, 20) : 0;
    // A caption keeps a gap after it; with none the gap goes too.
    const auto withGap = [g](int size) { return size > 0 ? size + g : 0; };

    const int V = g + (titled ? tT + g : 0) + gS + kS + (captions ? g + hS : 0) + g;
    const int firstWidth = firstColumn ? withGap(hF) + 2 * kF + wF + b + g : 0;
    const int Z = g + firstWidth + withGap(hT) + kT + wT + std::max(wS / 2, g);
    if (V >= H || Z >= W) return false;
    int S = 0, dx = 0, dy = 0;
    if (H - V > W - Z) {
        S = W - Z;
        dy = (H - S - V) / 2;
    } else {
        S = H - V;
        dx = (W - Z - S) / 2;
    }
    int yTop = T0 + g + dy;
    if (titled) {
        placeCompact(title, L + g, yTop, L + W - g, yTop + tT);
        yTop += tT + g;
    }
    const int yBottom = yTop + S;

    int x = L + dx + g;
    if (firstColumn) {
        placeCompact(fstCaption, x, yTop, x + hF, yBottom);
        x += withGap(hF);
        for (graphfw::CGraphElement* e : std::initializer_list<graphfw::CGraphElement*>{&fstAxis, &fstMinorAxis, &fstDataPlot})
            placeCompact(*e, x, yTop, x + 2 * kF + wF, yBottom);
        x += 2 * kF + wF;
        placeCompact(lightnessBar, x, yTop, x + b, yBottom);
        x += b + g;
    }
    placeCompact(trdCaption, x, yTop, x + hT, yBottom);
    x += withGap(hT);
    placeCompact(trdAxis, x, yTop, x + kT + wT, yBottom);
    placeCompact(trdMinorAxis, x, yTop, x + kT + wT, yBottom);
    x += kT + wT;
    const int planeLeft = x, planeRight = x + S;
    placeCompact(scdAxis, planeLeft, yBottom, planeRight, yBottom + gS + kS);
    placeCompact(scdMinorAxis, planeLeft, yBottom, planeRight, yBottom + gS + kS);
    placeCompact(scdCaption, planeLeft, yBottom + gS + kS + g, planeRight, yBottom + gS + kS + g + hS);
    for (graphfw::CGraphElement* e : std::initializer_list<graphfw::CGraphElement*>{
             &plotArea, &scdGrid, &scdMinorGrid, &trdGrid, &trdMinorGrid, &planeDataPlot, &tolerancePlot,
             &blackBodyLocus, &domiWaveLocus})
        placeCompact(*e, planeLeft, yTop, planeRight, yBottom);
    if (m_background) placeCompact(*m_background, planeLeft, yTop, planeRight, yBottom);
    return true;
}

}  // namespace zovaroxygraph
