// The data the control is given, its range and the automatic scales.

#include "ZoVaroXYGraphCtrl.h"
#include "chromaticity/TolerancePoint.h"

namespace zovaroxygraph {

// Keeps what the graph plots and turns its extent into axis scales. Samples and tolerance points
// are heap objects held by pointer in lists, so deleteAll deletes each one before it empties the
// list. The target is a plain member that a new setTarget overwrites. Each arriving target or
// sample goes into dataRange at once, but the axis members follow only when AutoScale runs,
// through invalidateGraph or RecomputeDataRange; the setters here merely store and ask for a
// repaint.
void ZoVaroXYGraphCtrl::deleteAll(CObList& list) {
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr) delete list.GetNext(pos);
    list.RemoveAll();
}

// Leaves the tolerance points, which clearTolerance removes, and the scale members as they are. It
// asks for no repaint, so the picture changes only with a later call such as invalidateGraph.
void ZoVaroXYGraphCtrl::clearAll() {
    target.Clear();
    target.active = FALSE;
    deleteAll(samples);
    dataRange.Reset();
}

void ZoVaroXYGraphCtrl::invalidateGraph() {
    AutoScale();
    InvalidateControl();
}

void ZoVaroXYGraphCtrl::setFstDefaultVal(float fMin, float fMax, float fMjUnit, float fMiUnit) {
    m_firstItemMin = fMin;
    m_firstItemMax = fMax;
    m_firstItemMajorUnit = fMjUnit;
    m_firstItemMinorUnit = fMiUnit;
    InvalidateControl();
}

void ZoVaroXYGraphCtrl::setScdTrdDefaultVal(float fCenterX, float fCenterY, float fMax, float fMjUnit,
                                            float fMiUnit) {
    m_scdItemCenter = fCenterX;
    m_trdItemCenter = fCenterY;
    m_scdTrdItemRangeMax = fMax;
    m_scdTrdItemMajorUnit = fMjUnit;
    m_scdTrdItemMinorUnit = fMiUnit;
    InvalidateControl();
}

void ZoVaroXYGraphCtrl::setTarget(float* pfWhite, float* pfBlack, float* pfRed, float* pfGreen, float* pfBlue,
                                  BOOL bActive) {
    target.Set(pfWhite, pfBlack, pfRed, pfGreen, pfBlue, bActive);
    dataRange.Extend(target);
    InvalidateControl();
}

void ZoVaroXYGraphCtrl::addData(float* pfWhite, float* pfBlack, float* pfRed, float* pfGreen, float* pfBlue,
                                BOOL bActive) {
    auto* sample = new zovaroxy::CDisplayColorData;
    sample->Set(pfWhite, pfBlack, pfRed, pfGreen, pfBlue, bActive);
    samples.AddTail(sample);
    dataRange.Extend(*sample);
    InvalidateControl();
}

void ZoVaroXYGraphCtrl::addTolerance(short nNo, float fX, float fY) {
    // A number outside 0 to 4 stores nothing and allocates nothing; the repaint is asked for
    // either way.
    if (nNo >= 0 && nNo < kToleranceLists) {
        auto* point = new zovaroxy::CTolerancePoint;
        point->Set(fX, fY);
        tolerances[nNo].AddTail(point);
    }
    InvalidateControl();
}

void ZoVaroXYGraphCtrl::clearTolerance() {
    for (CObList& list : tolerances) deleteAll(list);
    InvalidateControl();
}

void ZoVaroXYGraphCtrl::RecomputeDataRange() {
    dataRange.Recompute(target, &samples, m_allData);
    AutoScale();
}

void ZoVaroXYGraphCtrl::AutoScale() {
    // The initializer goes by position, so its order must match the fields of XYScaleProperties;
    // two swapped floats would still compile.
    zovaroxy::XYScaleProperties p{m_firstItemMin,           m_firstItemMax,           m_firstItemMajorUnit,
                                  m_firstItemMinorUnit,     m_autoFirstItemMin,       m_autoFirstItemMax,
                                  m_autoFirstItemMajorUnit, m_autoFirstItemMinorUnit, m_scdItemCenter,
                                  m_trdItemCenter,          m_scdTrdItemMajorUnit,    m_scdTrdItemMinorUnit,
                                  m_autoScdTrdItemCenterPt, m_autoScdTrdItemRangeMax, m_autoScdTrdItemMajorUnit,
                                  m_autoScdTrdItemMinorUnit, m_scdTrdItemRangeMax,    m_fstDecimalDigit,
                                  m_scdTrdDecimalDigit};
    zovaroxy::AutoScale(dataRange, p);
    // Only the nine scale values come back. The automatic flags and the decimal digits are inputs,
    // and their members stay untouched.
    m_firstItemMin = p.firstItemMin;
    m_firstItemMax = p.firstItemMax;
    m_firstItemMajorUnit = p.firstItemMajorUnit;
    m_firstItemMinorUnit = p.firstItemMinorUnit;
    m_scdItemCenter = p.scdItemCenter;
    m_trdItemCenter = p.trdItemCenter;
    m_scdTrdItemMajorUnit = p.scdTrdItemMajorUnit;
    m_scdTrdItemMinorUnit = p.scdTrdItemMinorUnit;
    m_scdTrdItemRangeMax = p.scdTrdItemRangeMax;
}

}  // namespace zovaroxygraph
