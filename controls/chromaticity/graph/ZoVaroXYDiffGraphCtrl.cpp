/*
 * Plots colours as differences from a reference, which is the first target or, without one, the
 * first master target. Each entry is kept as a record with the values as sent, the differences
 * that are shown, and the tolerances attached to it. addPoint fills the records and
 * showDifferences derives what is shown; shapesOf moves the tolerance outlines by the same
 * reference. The extent of it all gathers in dataRange, from which AutoScale sets symmetric scales
 * around zero difference. A target has to be sent before its tolerances.
 */
#include "ZoVaroXYDiffGraphCtrl.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "ZoVaroXYGraphIds.h"
#include "chromaticity/DifferenceScale.h"

namespace zovaroxygraph {

using Tolerance = zovaroxy::DifferenceTolerance;

IMPLEMENT_DYNCREATE(ZoVaroXYDiffGraphCtrl, ZoVaroXYGraphCtrl)
IMPLEMENT_OLECREATE_EX(ZoVaroXYDiffGraphCtrl, kDiffControlProgId, 0xC63AD84B, 0xBAE3, 0x4393, 0x8C, 0x88, 0x2A, 0x83,
                       0x66, 0xCB, 0x0C, 0x09)

BOOL ZoVaroXYDiffGraphCtrl::ZoVaroXYDiffGraphCtrlFactory::UpdateRegistry(BOOL bRegister) {
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, GetProgID());
    return AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), IDS_ZOVAROXYDIFFGRAPH, IDB_ZOVAROXYGRAPH,
                                      afxRegInsertable | afxRegApartmentThreading, kMiscStatus, LIBID_ZoVaroXYGraphLib,
                                      kVersionMajor, kVersionMinor);
}

// The graph's members, with the calls of the colour-difference objects in place of its colour-set ones.
BEGIN_DISPATCH_MAP(ZoVaroXYDiffGraphCtrl, ZoVaroXYGraphCtrl)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "clearAll", dispidClearAll, clearDifferences, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setTarget", dispidSetTarget, setTarget, VT_EMPTY,
                     VTS_R4 VTS_R4 VTS_R4 VTS_UINT VTS_BOOL VTS_I2)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "addData", dispidAddData, addData, VT_EMPTY,
                     VTS_R4 VTS_R4 VTS_R4 VTS_UINT VTS_BOOL VTS_I2)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setMstTarget", dispidSetMstTarget, setMstTarget, VT_EMPTY,
                     VTS_R4 VTS_R4 VTS_R4 VTS_UINT VTS_BOOL VTS_I2)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "enablePassFail", dispidEnablePassFail, enablePassFail, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setLabMode", dispidSetLabMode, setLabMode, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "enableShowTolerance", dispidEnableShowTolerance, enableShowTolerance,
                     VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "getHasTolerance", dispidGetHasTolerance, getHasTolerance, VT_I2, VTS_NONE)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setWarningLevel", dispidSetWarningLevel, setWarningLevel, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setDeltaE", dispidSetDeltaE, setDeltaE, VT_EMPTY, VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setMstDeltaE", dispidSetMstDeltaE, setMstDeltaE, VT_EMPTY, VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setDeltaE94", dispidSetDeltaE94, setDeltaE94, VT_EMPTY,
                     VTS_R4 VTS_R4 VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setMstDeltaE94", dispidSetMstDeltaE94, setMstDeltaE94, VT_EMPTY,
                     VTS_R4 VTS_R4 VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setCMC", dispidSetCMC, setCMC, VT_EMPTY, VTS_R4 VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setMstCMC", dispidSetMstCMC, setMstCMC, VT_EMPTY, VTS_R4 VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setDeltaE00", dispidSetDeltaE00, setDeltaE00, VT_EMPTY,
                     VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setBoxTolerance", dispidSetBoxTolerance, setBoxTolerance, VT_EMPTY,
                     VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setMstBoxTolerance", dispidSetMstBoxTolerance, setMstBoxTolerance,
                     VT_EMPTY, VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setDeltaC", dispidSetDeltaC, setDeltaC, VT_EMPTY, VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setMstDeltaC", dispidSetMstDeltaC, setMstDeltaC, VT_EMPTY, VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setDeltaH", dispidSetDeltaH, setDeltaH, VT_EMPTY, VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setMstDeltaH", dispidSetMstDeltaH, setMstDeltaH, VT_EMPTY, VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setFreeEllipse", dispidSetFreeEllipse, setFreeEllipse, VT_EMPTY,
                     VTS_PR4 VTS_PR4 VTS_PR4 VTS_PR4 VTS_PR4)
    DISP_FUNCTION_ID(ZoVaroXYDiffGraphCtrl, "setMstFreeEllipse", dispidSetMstFreeEllipse, setMstFreeEllipse,
                     VT_EMPTY, VTS_PR4 VTS_PR4 VTS_PR4 VTS_PR4 VTS_PR4)
END_DISPATCH_MAP()

ZoVaroXYDiffGraphCtrl::ZoVaroXYDiffGraphCtrl() {
    InitializeIIDs(&IID_DZoVaroXYDiffGraph, &IID_DZoVaroXYDiffGraphEvents);
    // The first and third items' captions level over their axes, the third's from the plane's left edge.
    for (graphfw::CGraphTitle* caption : {&fstCaption, &trdCaption}) {
        caption->SetHorizontal(true);
        caption->escapement = 0;
    }
    trdCaption.centred = false;
    // A new control starts in L*a*b* mode, with its scales automatic.
    applyPlaneMode(true);
}

ZoVaroXYDiffGraphCtrl::~ZoVaroXYDiffGraphCtrl() = default;

void ZoVaroXYDiffGraphCtrl::DoPropExchange(CPropExchange* pPX) {
    // Both saving and loading run through here, so the order of the exchanges is part of the
    // stored format. A stream without the property gives 1, tolerances shown.
    ZoVaroXYGraphCtrl::DoPropExchange(pPX);
    PX_Short(pPX, "HasTolerance", m_hasTolerance, 1);
}

void ZoVaroXYDiffGraphCtrl::resetCaptions() {
    ZoVaroXYGraphCtrl::resetCaptions();
    // Resetting the captions also returns the plane to L*a*b*, so a plain plane has to be asked
    // for again afterwards.
    applyPlaneMode(true);
}

void ZoVaroXYDiffGraphCtrl::applyPlaneMode(bool lab) {
    // L*a*b*: the colour circle behind the plane; any other space: the plain plane. Both around the target.
    m_templateNumber = lab ? 0 : -1;
    // Every centre, limit and unit goes back to automatic, which gives up values set by hand.
    // Nothing is rescaled here, as the constructor calls this too; setLabMode does that itself.
    m_graphMode = 0;
    m_autoScdTrdItemCenterPt = 1;
    m_scdItemCenter = 0;
    m_trdItemCenter = 0;
    m_autoScdTrdItemRangeMax = 1;
    m_autoScdTrdItemMajorUnit = 1;
    m_autoScdTrdItemMinorUnit = 1;
    m_autoFirstItemMin = 1;
    m_autoFirstItemMax = 1;
    m_autoFirstItemMajorUnit = 1;
    m_autoFirstItemMinorUnit = 1;
}

void ZoVaroXYDiffGraphCtrl::setLabMode(BOOL bOn) {
    applyPlaneMode(bOn != 0);
    SetModifiedFlag();
    RecomputeDataRange();
    InvalidateControl();
}

void ZoVaroXYDiffGraphCtrl::enableShowTolerance(BOOL bOn) {
    // Any value other than 0 is stored as 1.
    m_hasTolerance = static_cast<short>(bOn != 0);
    SetModifiedFlag();
    // The outlines count towards the range only while they are shown, so switching them changes
    // the scales as well.
    RecomputeDataRange();
    InvalidateControl();
}

void ZoVaroXYDiffGraphCtrl::clearDifferences() {
    // The base class clears its own data first; the records are kept apart from it and need their
    // own clearing. Afterwards there is no reference until a new target or master target comes.
    clearAll();
    m_records.clear();
    m_passFail = false;
}

void ZoVaroXYDiffGraphCtrl::addPoint(Kind kind, float first, float second, float third, UINT colour, BOOL active,
                                     short index) {
    // Value sets 0, 1 and 2 of one entry come one after the other; set 0 begins a record.
    if (index < 0 || index > 2) return;
    // Sets 1 and 2 go to the newest record of the same kind, even when records of other kinds came
    // in between. If there is none, they begin a record themselves.
    Record* record = nullptr;
    if (index > 0) {
        for (auto it = m_records.rbegin(); it != m_records.rend() && record == nullptr; ++it)
            if (it->kind == kind) record = &*it;
    }
    if (record == nullptr) {
        m_records.push_back(Record{std::make_unique<zovaroxy::CDisplayColorData>(),
                                   std::make_unique<zovaroxy::CDisplayColorData>(), kind, {}});
        // The pointer is taken after the insertion, since push_back may move the records to new
        // memory.
        record = &m_records.back();
    }
    const float values[3] = {first, second, third};
    const float* none = nullptr;
    // Only the set named by index is passed; the other places get null.
    record->values->Set(index == 0 ? values : none, index == 1 ? values : none, index == 2 ? values : none, none, none,
                        active);
    // A judgement's colour when the object sends one; otherwise the plot's colours.
    record->values->ownColor = m_passFail ? static_cast<COLORREF>(colour) : 0xFFFFFFFF;
    // The first target also takes this path when a master target was the reference until now:
    // reference() then returns the new target, and the differences already shown would still be
    // measured from the master. A second target is not the reference and is itself shown as a
    // difference from the first.
    if (record == reference()) {
        // Every difference is taken from it anew.
        for (Record& each : m_records) showDifferences(each);
        // The range is rebuilt rather than extended, because the old differences may have reached
        // further than the new ones.
        rangeOfRecords();
    } else {
        showDifferences(*record);
        dataRange.Extend(*record->shown);
    }
    InvalidateControl();
}

// The order of the kinds decides: a target wins over a master target even if it was sent later,
// and within a kind the oldest record wins. The result is null when only samples exist, and the
// pointer holds only until m_records grows or is cleared.
const ZoVaroXYDiffGraphCtrl::Record* ZoVaroXYDiffGraphCtrl::reference() const {
    for (const Kind kind : {Kind::target, Kind::master})
        for (const Record& record : m_records)
            if (record.kind == kind) return &record;
    return nullptr;
}

// Derives the shown values of one record from its own values and the reference. With a reference
// of 50, 10, -5, a sample of 52, 13, -9 is shown as 2, 3, -4, and the reference itself as 0, 0, 0.
// The values as sent stay untouched, so this can be repeated whenever the reference changes.
void ZoVaroXYDiffGraphCtrl::showDifferences(Record& record) const {
    const Record* from = reference();
    const zovaroxy::CDisplayColorData& values = *record.values;
    zovaroxy::CDisplayColorData& shown = *record.shown;
    const zovaroxy::CColorValue* sets[3] = {values.white, values.black, values.red};
    // The arrays live outside the loop because given points into them until the call of Set below.
    float differences[3][3] = {};
    const float* given[3] = {};
    for (int set = 0; set < 3; ++set) {
        if (sets[set] == nullptr) continue;
        const zovaroxy::CColorValue* base = nullptr;
        if (from != nullptr) {
            const zovaroxy::CColorValue* own[3] = {from->values->white, from->values->black, from->values->red};
            // A set is compared with the same set of the reference, or with the reference's set 0
            // when it lacks that one.
            base = own[set] != nullptr ? own[set] : own[0];
        }
        const float value[3] = {sets[set]->first, sets[set]->second, sets[set]->third};
        // Without a base the origin is 0, so samples sent before any target show their plain
        // values.
        const float origin[3] = {base ? base->first : 0.0f, base ? base->second : 0.0f, base ? base->third : 0.0f};
        // A missing value stays missing.
        for (int item = 0; item < 3; ++item)
            differences[set][item] = value[item] == FLT_MAX || origin[item] == FLT_MAX ? FLT_MAX : value[item] - origin[item];
        // A set that the record lacks keeps its null pointer and is passed on as absent.
        given[set] = differences[set];
    }
    shown.Set(given[0], given[1], given[2], nullptr, nullptr, values.active);
    shown.ownColor = values.ownColor;
}

void ZoVaroXYDiffGraphCtrl::setTarget(float fFirst, float fSecond, float fThird, UINT nColor, BOOL bActive, short nIndex) {
    addPoint(Kind::target, fFirst, fSecond, fThird, nColor, bActive, nIndex);
}

void ZoVaroXYDiffGraphCtrl::setMstTarget(float fFirst, float fSecond, float fThird, UINT nColor, BOOL bActive,
                                         short nIndex) {
    addPoint(Kind::master, fFirst, fSecond, fThird, nColor, bActive, nIndex);
}

void ZoVaroXYDiffGraphCtrl::addData(float fFirst, float fSecond, float fThird, UINT nColor, BOOL bActive, short nIndex) {
    addPoint(Kind::sample, fFirst, fSecond, fThird, nColor, bActive, nIndex);
}

void ZoVaroXYDiffGraphCtrl::addTolerance(bool master, Tolerance::Kind kind, std::vector<float> values) {
    // A tolerance belongs to the target (or master target) sent last.
    const Kind owner = master ? Kind::master : Kind::target;
    // The search runs from the newest record back. When no record of that kind exists the loop
    // ends without storing anything, so the tolerance is dropped.
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        if (it->kind != owner) continue;
        // The tolerance is stored even while tolerances are hidden, so enableShowTolerance can
        // bring it in later.
        it->tolerances.push_back(Tolerance{kind, std::move(values)});
        extendByTolerances(*it);
        InvalidateControl();
        return;
    }
}

// Widens dataRange so that the outlines fit into the plot. It works on the shown centre, because
// shapesOf returns outlines already moved to differences.
void ZoVaroXYDiffGraphCtrl::extendByTolerances(const Record& target) {
    if (!m_hasTolerance || target.shown->GetWhite() == nullptr) return;
    const zovaroxy::CColorValue& centre = *target.shown->GetWhite();
    for (const zovaroxy::ToleranceShape& shape : shapesOf(target)) {
        // The outline points vary only in the plane; the first item stays at the centre's value
        // and does not stretch the column.
        for (const auto& line : shape.lines)
            for (const auto& [x, y] : line) dataRange.Extend(centre.first, static_cast<float>(x), static_cast<float>(y));
        // Limits of the first item do the reverse: they stretch the column and leave the plane as
        // it is.
        if (shape.limitsFirst) {
            dataRange.Extend(static_cast<float>(shape.firstLow), centre.second, centre.third);
            dataRange.Extend(static_cast<float>(shape.firstHigh), centre.second, centre.third);
        }
    }
}

// Returns one shape for each tolerance, in the order they were sent, or none when the target has
// no set 0 yet.
std::vector<zovaroxy::ToleranceShape> ZoVaroXYDiffGraphCtrl::shapesOf(const Record& target) const {
    std::vector<zovaroxy::ToleranceShape> shapes;
    const zovaroxy::CColorValue* centre = target.values->GetWhite();
    if (centre == nullptr) return shapes;
    // The shapes lie around the target's own values (the weighted ones depend on them), then move with the
    // differences.
    const Record* from = reference();
    const zovaroxy::CColorValue* origin = from != nullptr ? from->values->GetWhite() : nullptr;
    for (const Tolerance& tolerance : target.tolerances) {
        zovaroxy::ToleranceShape shape = zovaroxy::toleranceShape(tolerance, *centre);
        // With the reference at 50, 10, -5, an outline point at 12, -5 moves to 2, 0, so the
        // reference's own outline lies around zero. A master target next to a target keeps its
        // distance from that target, since both are moved by the same origin.
        if (origin != nullptr) {
            for (auto& line : shape.lines)
                for (auto& [x, y] : line) x -= origin->second, y -= origin->third;
            shape.firstLow -= origin->first;
            shape.firstHigh -= origin->first;
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

// The setters from here on only pack their arguments for addTolerance. The list carries no names,
// so the order of the numbers within it must stay what toleranceShape expects for that kind.
void ZoVaroXYDiffGraphCtrl::setDeltaE(float fLimit) { addTolerance(false, Tolerance::Kind::deltaE, {fLimit}); }
void ZoVaroXYDiffGraphCtrl::setMstDeltaE(float fLimit) { addTolerance(true, Tolerance::Kind::deltaE, {fLimit}); }

void ZoVaroXYDiffGraphCtrl::setDeltaE94(float fLimit, float fKL, float fKC, float fKH) {
    addTolerance(false, Tolerance::Kind::deltaE94, {fLimit, fKL, fKC, fKH});
}
void ZoVaroXYDiffGraphCtrl::setMstDeltaE94(float fLimit, float fKL, float fKC, float fKH) {
    addTolerance(true, Tolerance::Kind::deltaE94, {fLimit, fKL, fKC, fKH});
}

void ZoVaroXYDiffGraphCtrl::setCMC(float fLimit, float fL, float fC) {
    addTolerance(false, Tolerance::Kind::cmc, {fLimit, fL, fC});
}
void ZoVaroXYDiffGraphCtrl::setMstCMC(float fLimit, float fL, float fC) {
    addTolerance(true, Tolerance::Kind::cmc, {fLimit, fL, fC});
}

// A sample's own CIEDE2000 limit: the sample is judged with it, no outline is drawn around the target.
void ZoVaroXYDiffGraphCtrl::setDeltaE00(float, float, float, float, float, float, float) {}

void ZoVaroXYDiffGraphCtrl::setBoxTolerance(float fUpper1, float fLower1, float fUpper2, float fLower2, float fUpper3,
                                            float fLower3) {
    // The limits go in pairs, upper before lower, for the first, second and third item in turn.
    addTolerance(false, Tolerance::Kind::box, {fUpper1, fLower1, fUpper2, fLower2, fUpper3, fLower3});
}
void ZoVaroXYDiffGraphCtrl::setMstBoxTolerance(float fUpper1, float fLower1, float fUpper2, float fLower2,
                                               float fUpper3, float fLower3) {
    addTolerance(true, Tolerance::Kind::box, {fUpper1, fLower1, fUpper2, fLower2, fUpper3, fLower3});
}

// Upper comes before lower here too, as in the box tolerance.
void ZoVaroXYDiffGraphCtrl::setDeltaC(float fUpper, float fLower) {
    addTolerance(false, Tolerance::Kind::deltaC, {fUpper, fLower});
}
void ZoVaroXYDiffGraphCtrl::setMstDeltaC(float fUpper, float fLower) {
    addTolerance(true, Tolerance::Kind::deltaC, {fUpper, fLower});
}
void ZoVaroXYDiffGraphCtrl::setDeltaH(float fUpper, float fLower) {
    addTolerance(false, Tolerance::Kind::deltaH, {fUpper, fLower});
}
void ZoVaroXYDiffGraphCtrl::setMstDeltaH(float fUpper, float fLower) {
    addTolerance(true, Tolerance::Kind::deltaH, {fUpper, fLower});
}

namespace {

// Five arrays of three floats, as the objects pass them; a missing one sends nothing.
bool fifteen(float* a, float* b, float* c, float* d, float* e, std::vector<float>& values) {
    // The arrays are appended in the order of the parameters, three floats from each, so each must
    // hold at least three. A null among them ends the loop with values partly filled, which the
    // callers discard on false.
    for (const float* part : {a, b, c, d, e}) {
        if (part == nullptr) return false;
        values.insert(values.end(), part, part + 3);
    }
    return true;
}

}  // namespace

void ZoVaroXYDiffGraphCtrl::setFreeEllipse(float* pfA, float* pfB, float* pfC, float* pfD, float* pfE) {
    std::vector<float> values;
    if (fifteen(pfA, pfB, pfC, pfD, pfE, values)) addTolerance(false, Tolerance::Kind::freeEllipse, std::move(values));
}
void ZoVaroXYDiffGraphCtrl::setMstFreeEllipse(float* pfA, float* pfB, float* pfC, float* pfD, float* pfE) {
    std::vector<float> values;
    if (fifteen(pfA, pfB, pfC, pfD, pfE, values)) addTolerance(true, Tolerance::Kind::freeEllipse, std::move(values));
}

// Rebuilds dataRange from nothing, which is the way it can shrink.
void ZoVaroXYDiffGraphCtrl::rangeOfRecords() {
    dataRange.Reset();
    for (const Record& record : m_records) {
        const zovaroxy::CDisplayColorData& shown = *record.shown;
        // An inactive sample is left out unless m_allData is set. Targets and master targets count
        // even when inactive.
        if (record.kind == Kind::sample && !shown.active && !m_allData) continue;
        dataRange.Extend(shown);
        if (record.kind != Kind::sample) extendByTolerances(record);
    }
}

// The range has to be complete before AutoScale reads it.
void ZoVaroXYDiffGraphCtrl::RecomputeDataRange() {
    rangeOfRecords();
    AutoScale();
}

void ZoVaroXYDiffGraphCtrl::AutoScale() {
    // Without any data the present scales stay as they are.
    if (!dataRange.IsSet()) return;
    // The first item's column around no difference, the target's.
    const double firstFarthest = std::max(std::fabs(dataRange.firstMin), std::fabs(dataRange.firstMax));
    // The farther end decides for both sides: differences from -1.5 to 4 give 4, and the column
    // runs equally far below 0 as above it. Zero difference therefore lies in the middle while
    // both limits are automatic.
    const zovaroxy::DifferenceScale first = zovaroxy::differenceScale(firstFarthest, m_fstDecimalDigit);
    // Each flag guards its own value, so a limit or unit set by hand survives beside automatic
    // ones.
    if (m_autoFirstItemMax) m_firstItemMax = first.halfWidth;
    if (m_autoFirstItemMin) m_firstItemMin = -first.halfWidth;
    if (m_autoFirstItemMajorUnit) m_firstItemMajorUnit = first.majorUnit;
    if (m_autoFirstItemMinorUnit) m_firstItemMinorUnit = first.minorUnit;
    // The plane around the target unless a centre was chosen.
    if (m_autoScdTrdItemCenterPt) {
        m_scdItemCenter = 0;
        m_trdItemCenter = 0;
    }
    // The centre must be settled first, as the distances are taken from it. With the centre at 0,
    // 0, a second item from -2 to 3 and a third from -6 to 1 give 6. With the second centre at 5
    // its low end is 7 away and decides instead.
    const double planeFarthest = std::max({std::fabs(dataRange.secondMin - m_scdItemCenter),
                                           std::fabs(dataRange.secondMax - m_scdItemCenter),
                                           std::fabs(dataRange.thirdMin - m_trdItemCenter),
                                           std::fabs(dataRange.thirdMax - m_trdItemCenter)});
    const zovaroxy::DifferenceScale plane = zovaroxy::differenceScale(planeFarthest, m_scdTrdDecimalDigit);
    // One half width serves both axes, so the plane stays square around its centre.
    if (m_autoScdTrdItemRangeMax) m_scdTrdItemRangeMax = plane.halfWidth;
    if (m_autoScdTrdItemMajorUnit) m_scdTrdItemMajorUnit = plane.majorUnit;
    if (m_autoScdTrdItemMinorUnit) m_scdTrdItemMinorUnit = plane.minorUnit;
}

void ZoVaroXYDiffGraphCtrl::ApplyScales() {
    // The base call comes first, so that the range set below is the last one given to the
    // background. Where there is no background, nothing more is to be done.
    ZoVaroXYGraphCtrl::ApplyScales();
    // The whole colour circle behind the plane, whatever its scale: it tells which way a difference turns
    // the colour, redder, greener, yellower or bluer.
    if (m_background) m_background->SetRange(m_background->imageXMin, m_background->imageXMax,
                                             m_background->imageYMin, m_background->imageYMax);
}

}  // namespace zovaroxygraph
