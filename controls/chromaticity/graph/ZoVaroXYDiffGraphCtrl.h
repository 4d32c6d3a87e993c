#pragma once
// ZoVaroXYDiffGraphCtrl: the chromaticity graph as a colour-difference plot, a variant registered beside it
// for the layout's colour-difference objects. Targets, master targets and samples arrive as single points
// (three item values, a colour, an active flag and the value set's index), with whether the points carry
// their judgement's colour, and each target's tolerances after it. The plot shows differences from the
// first target (or master target) sent: that target lies at the centre of the plane and at 0 on the first
// item's column, every other point where its difference from it puts it, and the scales, symmetric around
// it, reach just past the farthest point or tolerance in round steps. The graph's own plane, first-item
// column and marks draw them (value sets 0, 1 and 2 with the marks of white, black and red, each compared
// with the same value set of the target); each target's tolerances lie around it as outlines on the plane
// and limits on the column, a master target's dotted. In Lab mode the colour circle behind the plane shows
// which way each difference turns the colour.

#include <memory>
#include <vector>

#include "ZoVaroXYGraphCtrl.h"
#include "chromaticity/DifferenceTolerance.h"

namespace zovaroxygraph {

class ZoVaroXYDiffGraphCtrl : public ZoVaroXYGraphCtrl {
    DECLARE_DYNCREATE(ZoVaroXYDiffGraphCtrl)
    BEGIN_OLEFACTORY(ZoVaroXYDiffGraphCtrl)
    END_OLEFACTORY(ZoVaroXYDiffGraphCtrl)
public:
    ZoVaroXYDiffGraphCtrl();
    ~ZoVaroXYDiffGraphCtrl() override;

    void DoPropExchange(CPropExchange* pPX) override;

    // Dispatch methods.
    void clearDifferences();
    void setTarget(float fFirst, float fSecond, float fThird, UINT nColor, BOOL bActive, short nIndex);
    void setMstTarget(float fFirst, float fSecond, float fThird, UINT nColor, BOOL bActive, short nIndex);
    void addData(float fFirst, float fSecond, float fThird, UINT nColor, BOOL bActive, short nIndex);
    void enablePassFail(BOOL bOn) { m_passFail = bOn != 0; }
    void setLabMode(BOOL bOn);
    void enableShowTolerance(BOOL bOn);
    short getHasTolerance() { return m_hasTolerance; }
    void setWarningLevel(long nLevel) { m_warningLevel = nLevel; }
    void setDeltaE(float fLimit);
    void setMstDeltaE(float fLimit);
    void setDeltaE94(float fLimit, float fKL, float fKC, float fKH);
    void setMstDeltaE94(float fLimit, float fKL, float fKC, float fKH);
    void setCMC(float fLimit, float fL, float fC);
    void setMstCMC(float fLimit, float fL, float fC);
    void setDeltaE00(float fLimit, float fKL, float fKC, float fKH, float fFirst, float fSecond, float fThird);
    void setBoxTolerance(float fUpper1, float fLower1, float fUpper2, float fLower2, float fUpper3, float fLower3);
    void setMstBoxTolerance(float fUpper1, float fLower1, float fUpper2, float fLower2, float fUpper3, float fLower3);
    void setDeltaC(float fUpper, float fLower);
    void setMstDeltaC(float fUpper, float fLower);
    void setDeltaH(float fUpper, float fLower);
    void setMstDeltaH(float fUpper, float fLower);
    void setFreeEllipse(float* pfA, float* pfB, float* pfC, float* pfD, float* pfE);
    void setMstFreeEllipse(float* pfA, float* pfB, float* pfC, float* pfD, float* pfE);

    // Draw the tolerances; kept with the control's properties.
    short m_hasTolerance = 1;

    void RecomputeDataRange() override;
    void AutoScale() override;

protected:
    void DrawData(CDC* pDC, bool firstColumn) override;
    void ApplyScales() override;
    // The gaps closed up at every size, so that the plane takes what room the frame has.
    LayoutLevel FirstLayoutLevel() const override { return kCompact; }
    bool CaptionsOverAxes() const override { return true; }
    void resetCaptions() override;

    DECLARE_DISPATCH_MAP()

private:
    enum class Kind { target, master, sample };
    struct Record {
        // As sent, and less the reference target's: what the plot shows.
        std::unique_ptr<zovaroxy::CDisplayColorData> values;
        std::unique_ptr<zovaroxy::CDisplayColorData> shown;
        Kind kind = Kind::target;
        // Targets only: their tolerances, around their first value set.
        std::vector<zovaroxy::DifferenceTolerance> tolerances;
    };

    void addPoint(Kind kind, float first, float second, float third, UINT colour, BOOL active, short index);
    void addTolerance(bool master, zovaroxy::DifferenceTolerance::Kind kind, std::vector<float> values);
    // The target the differences are taken from: the first target sent, else the first master target; none
    // while only samples were sent, whose values are then shown as they are.
    const Record* reference() const;
    // The record's values less the reference's of the same value set (its first where it lacks that one).
    void showDifferences(Record& record) const;
    // The data range from the differences shown, without scaling.
    void rangeOfRecords();
    // Where a target's tolerances lie, as differences from the reference.
    std::vector<zovaroxy::ToleranceShape> shapesOf(const Record& target) const;
    // Shown tolerances widen the data range, so that the scales take their outlines in.
    void extendByTolerances(const Record& target);
    void applyPlaneMode(bool lab);
    void drawTolerances(CDC* pDC, const Record& target, bool firstColumn);
    // Tells an open drawing record what was drawn where.
    void tellDrawing(CDC* pDC, bool firstColumn);

    std::vector<Record> m_records;
    bool m_passFail = false;
    long m_warningLevel = 100;
};

}  // namespace zovaroxygraph
