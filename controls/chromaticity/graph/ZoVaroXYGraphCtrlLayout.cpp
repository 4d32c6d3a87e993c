// The layouts that leave parts out, for a control drawn too small for the whole one.

#include <algorithm>
#include <initializer_list>

#include "ZoVaroXYGraphCtrl.h"
#include "framework/DcGuards.h"
#include "gdi/CDC.h"

namespace zovaroxygraph {

ZoVaroXYGraphCtrl::SquarePlot ZoVaroXYGraphCtrl::FitSquare(int W, int H, int Z, int V) {
    SquarePlot fit;
    if (H - V > W - Z) {
        fit.side = W - Z;
        fit.dy = (H - fit.side - V) / 2;
    } else {
        fit.side = H - V;
        fit.dx = (W - Z - fit.side) / 2;
    }
    return fit;
}

RECT ZoVaroXYGraphCtrl::LayoutAtLevel(const CRect& area, CDC* pDC) {
    fstAxis.ShowLabels(Shows(kNoFirstItemLabels));
    for (graphfw::CGraphAxis* axis : {&scdAxis, &trdAxis}) axis->ShowLabels(Shows(kNoPlaneLabels));
    const RECT none{0, 0, -1, -1};
    if (m_layoutLevel < FirstLayoutLevel()) return none;
    if (m_layoutLevel == kWholeLayout) {
        if (!LayoutElements(area, pDC)) return none;
        // The whole layout's fixed margins can leave a small plane in a large frame; the plane and the
        // first item's axis beside it grow with the frame when the gaps close up.
        if ((plotArea.right - plotArea.left + 1) * 3 < std::min(area.Width(), area.Height())) return none;
    } else if (!LayoutCompact(area, pDC)) {
        return none;
    }
    return RECT{plotArea.left, plotArea.top, plotArea.right, plotArea.bottom};
}

bool ZoVaroXYGraphCtrl::LayoutCompact(const CRect& area, CDC* pDC) {
    const int L = area.left, T0 = area.top, W = area.Width(), H = area.Height();
    const bool titled = m_hasGraphTitle && Shows(kNoTitle);
    const bool captions = Shows(kNoCaptions);
    const bool firstColumn = m_graphMode == 0 && Shows(kNoFirstItemColumn);
    const int g = fstAxis.GetLabelHeight(pDC);
    const int tT = title.GetTextHeight(pDC);
    // Captions over their axes take a row above the plane instead of a column each beside it.
    const bool over = captions && CaptionsOverAxes();
    const int hF = captions && !over ? fstCaption.GetTextHeight(pDC) : 0;
    const int hS = captions ? scdCaption.GetTextHeight(pDC) : 0;
    const int hT = captions && !over ? trdCaption.GetTextHeight(pDC) : 0;
    const int captionRow =
        over ? std::max(firstColumn ? fstCaption.GetTextHeight(pDC) : 0, trdCaption.GetTextHeight(pDC)) + g : 0;
    const auto ticks = [pDC](const graphfw::CGraphAxis& axis) { return graphfw::pointsToPixels(pDC, axis.GetTickLength()); };
    // The first item's line runs down the middle of its area with the labels left of it; right of the line
    // there are only ticks and the points, so what follows starts there.
    const int firstRoom = std::max(fstAxis.GetLabelRoom(pDC), ticks(fstAxis));
    const int firstWidth = 2 * firstRoom;
    const int firstAdvance = firstRoom + ticks(fstAxis) + 1;
    const int thirdWidth = std::max(trdAxis.GetLabelRoom(pDC), ticks(trdAxis));
    const int secondHeight = std::max(scdAxis.GetLabelRoom(pDC), ticks(scdAxis));
    // The last label of the second item is centred on the plane's right edge.
    const int rightMargin = Shows(kNoPlaneLabels) ? std::max(scdAxis.GetLabelWidth(pDC) / 2, g) : g;
    const int b = m_hasBrightBar ? std::min(W / 30, 20) : 0;
    // A caption keeps a gap after it; with none the gap goes too.
    const auto withGap = [g](int size) { return size > 0 ? size + g : 0; };

    const int V = g + (titled ? tT + g : 0) + captionRow + secondHeight + (captions ? g + hS : 0) + g;
    const int firstColumnWidth = firstColumn ? withGap(hF) + firstAdvance + b + g : 0;
    const int Z = g + firstColumnWidth + withGap(hT) + thirdWidth + rightMargin;
    if (V >= H || Z >= W) return false;
    const SquarePlot fit = FitSquare(W, H, Z, V);
    const int S = fit.side, dx = fit.dx, dy = fit.dy;
    int yTop = T0 + g + dy;
    if (titled) {
        graphfw::placeElement(title, L + g, yTop, L + W - g, yTop + tT);
        yTop += tT + g;
    }
    yTop += captionRow;
    const int yBottom = yTop + S;
    // A caption over its axis ends half a label above the axis's top label.
    const auto placeOver = [&](graphfw::CGraphElement& caption, int from, int to) {
        graphfw::placeElement(caption, from, yTop - captionRow, to, yTop - g);
    };

    int x = L + dx + g;
    int firstLeft = x;
    if (firstColumn) {
        graphfw::placeElement(fstCaption, x, yTop, x + hF, yBottom);
        x += withGap(hF);
        for (graphfw::CGraphElement* e : std::initializer_list<graphfw::CGraphElement*>{&fstAxis, &fstMinorAxis, &fstDataPlot})
            graphfw::placeElement(*e, x, yTop, x + firstWidth, yBottom);
        firstLeft = x;
        x += firstAdvance;
        graphfw::placeElement(lightnessBar, x, yTop, x + b, yBottom);
        x += b + g;
    }
    graphfw::placeElement(trdCaption, x, yTop, x + hT, yBottom);
    x += withGap(hT);
    graphfw::placeElement(trdAxis, x, yTop, x + thirdWidth, yBottom);
    graphfw::placeElement(trdMinorAxis, x, yTop, x + thirdWidth, yBottom);
    // The first item's caption over its column as far as the plane; the third item's over the plane.
    if (over) {
        placeOver(fstCaption, firstLeft, x + thirdWidth);
        placeOver(trdCaption, x + thirdWidth, x + thirdWidth + S);
    }
    x += thirdWidth;
    const int planeLeft = x, planeRight = x + S;
    graphfw::placeElement(scdAxis, planeLeft, yBottom, planeRight, yBottom + secondHeight);
    graphfw::placeElement(scdMinorAxis, planeLeft, yBottom, planeRight, yBottom + secondHeight);
    graphfw::placeElement(scdCaption, planeLeft, yBottom + secondHeight + g, planeRight, yBottom + secondHeight + g + hS);
    for (graphfw::CGraphElement* e : std::initializer_list<graphfw::CGraphElement*>{
             &plotArea, &scdGrid, &scdMinorGrid, &trdGrid, &trdMinorGrid, &planeDataPlot, &tolerancePlot,
             &blackBodyLocus, &domiWaveLocus})
        graphfw::placeElement(*e, planeLeft, yTop, planeRight, yBottom);
    if (m_background) graphfw::placeElement(*m_background, planeLeft, yTop, planeRight, yBottom);
    return true;
}

}  // namespace zovaroxygraph
