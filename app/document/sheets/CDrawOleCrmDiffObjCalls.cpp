// The tolerances of a colour-difference target and the late-bound calls that carry them, each as a plain
// call and a master call of the same arguments.

#include "CDrawOleCrmDiffObj.h"
#include "ItemComponent.h"

namespace {

// Space number that selects kLabBox and the extra pushes of PushLabTolerances; a call with any
// other space uses kHunterBox and stops after dE.
constexpr int kSpaceLab = 1100;
constexpr int kLabBox[3] = {-1101, -1102, -1103};
constexpr int kHunterBox[3] = {-1601, -1602, -1603};
constexpr int kDeltaE = -6000;
constexpr int kCmc = -6001;
constexpr int kDeltaE94 = -6002;
constexpr int kDeltaC = -1202;
constexpr int kDeltaH = -1203;
// Five groups of three values; PushLabTolerances reads indexes 0 to 14, so a shorter vector would
// be read past its end.
constexpr std::size_t kFreeEllipseValues = 15;

// Returns one of the two pointers it is given, so both names must outlive the call, as string
// literals do.
const char* Named(bool master, const char* plain, const char* mst) { return master ? mst : plain; }

float F(double value) { return static_cast<float>(value); }

}  // namespace

// Reads each tolerance as doubles, narrows it to float and sends it only if its id is enabled for
// the set. A disabled tolerance is skipped, not sent as zero, so this call does not reset limits
// sent before it.
void CDrawOleCrmDiffObj::PushDiffTolerances(int set, int space, const ItemComponent& child, bool master) {
    SetWarningLevel(100);
    double b[6];
    child.GetBoxTolerance(set, space, b[0], b[1], b[2], b[3], b[4], b[5]);
    const float box[6] = {F(b[0]), F(b[1]), F(b[2]), F(b[3]), F(b[4]), F(b[5])};
    // Both arrays must keep the same length: the conditional then yields one array type that the
    // loop can walk. One enabled id is enough to send the whole box of six limits.
    for (int id : space == kSpaceLab ? kLabBox : kHunterBox) {
        if (child.IsToleranceEnabledFor(set, id)) SetBoxTolerance(master, box);
    }
    if (child.IsToleranceEnabledFor(set, kDeltaE)) {
        double limit = 0;
        child.GetDeltaETolerance(set, space, limit);
        SetDeltaE(master, F(limit));
    }
    if (space == kSpaceLab) PushLabTolerances(set, child, master);
}

// What only the L*a*b* space adds, after its box and dE.
void CDrawOleCrmDiffObj::PushLabTolerances(int set, const ItemComponent& child, bool master) {
    if (child.IsToleranceEnabledFor(set, kCmc)) {
        double v[3];
        child.GetCmcTolerance(set, v[0], v[1], v[2]);
        SetCMC(master, F(v[0]), F(v[1]), F(v[2]));
    }
    if (child.IsToleranceEnabledFor(set, kDeltaE94)) {
        double v[4];
        child.GetDeltaE94Tolerance(set, v[0], v[1], v[2], v[3]);
        SetDeltaE94(master, F(v[0]), F(v[1]), F(v[2]), F(v[3]));
    }
    // An ellipse stored with fewer parameters than it needs is not sent at all.
    const std::vector<float>& e = child.GetFreeEllipse();
    if (child.HasFreeEllipse() && e.size() >= kFreeEllipseValues) {
        // The stored order differs from the argument order. Values 0 to 2 go out fourth as d,
        // values 12 to 14 last as f, and 3 to 11 are three rows of three read by column, so a
        // takes 3, 6, 9 and b takes 4, 7, 10. The arrays are locals that end with this block.
        float a[3] = {e[3], e[6], e[9]};
        float b[3] = {e[4], e[7], e[10]};
        float c[3] = {e[5], e[8], e[11]};
        float d[3] = {e[0], e[1], e[2]};
        float f[3] = {e[12], e[13], e[14]};
        SetFreeEllipse(master, a, b, c, d, f);
    }
    const bool deltaC = child.IsToleranceEnabledFor(set, kDeltaC);
    const bool deltaH = child.IsToleranceEnabledFor(set, kDeltaH);
    // Both flags are read first so that the limits are fetched once for either of them, and not at
    // all when neither is enabled.
    if (!deltaC && !deltaH) return;
    double l[6];
    child.GetDeltaLchTolerance(set, l[0], l[1], l[2], l[3], l[4], l[5]);
    // The six limits come as three pairs: indexes 2 and 3 belong to dC, 4 and 5 to dH. The first
    // pair is not sent.
    if (deltaC) SetDeltaC(master, F(l[2]), F(l[3]));
    if (deltaH) SetDeltaH(master, F(l[4]), F(l[5]));
}

// Asks the control each time; no copy of the answer is kept here.
BOOL CDrawOleCrmDiffObj::GetHasTolerance() { return CallGetter("getHasTolerance"); }

// The control's method here is "enableShowTolerance", while the line object calls
// "enableTolerance" for the same virtual, so the two names cannot be swapped.
void CDrawOleCrmDiffObj::EnableTolerance(BOOL bOn) {
    CallMethod("enableShowTolerance", {LateBoundArgument::Bool(bOn)});
}

void CDrawOleCrmDiffObj::SetLabMode(BOOL bOn) { CallMethod("setLabMode", {LateBoundArgument::Bool(bOn)}); }

void CDrawOleCrmDiffObj::SetDeltaE(bool master, float limit) {
    CallMethod(Named(master, "setDeltaE", "setMstDeltaE"), {LateBoundArgument::R4(limit)});
}

void CDrawOleCrmDiffObj::SetDeltaE94(bool master, float limit, float kL, float kC, float kH) {
    CallMethod(Named(master, "setDeltaE94", "setMstDeltaE94"),
               {LateBoundArgument::R4(limit), LateBoundArgument::R4(kL), LateBoundArgument::R4(kC),
                LateBoundArgument::R4(kH)});
}

void CDrawOleCrmDiffObj::SetCMC(bool master, float limit, float l, float c) {
    CallMethod(Named(master, "setCMC", "setMstCMC"),
               {LateBoundArgument::R4(limit), LateBoundArgument::R4(l), LateBoundArgument::R4(c)});
}

// Has a single method name and no master flag, unlike the other dE setters.
void CDrawOleCrmDiffObj::SetDeltaE00(float limit, float kL, float kC, float kH, float c1, float c2, float c3) {
    CallMethod("setDeltaE00", {LateBoundArgument::R4(limit), LateBoundArgument::R4(kL), LateBoundArgument::R4(kC),
                               LateBoundArgument::R4(kH), LateBoundArgument::R4(c1), LateBoundArgument::R4(c2),
                               LateBoundArgument::R4(c3)});
}

// The reference to an array of six makes the compiler refuse any other length, so the indexes
// below stay in range.
void CDrawOleCrmDiffObj::SetBoxTolerance(bool master, const float (&limits)[6]) {
    CallMethod(Named(master, "setBoxTolerance", "setMstBoxTolerance"),
               {LateBoundArgument::R4(limits[0]), LateBoundArgument::R4(limits[1]), LateBoundArgument::R4(limits[2]),
                LateBoundArgument::R4(limits[3]), LateBoundArgument::R4(limits[4]), LateBoundArgument::R4(limits[5])});
}

// Upper comes before lower here and in SetDeltaH. The alarm zones of the line object use the
// opposite order, and as both are plain floats a swap would compile unnoticed.
void CDrawOleCrmDiffObj::SetDeltaC(bool master, float upper, float lower) {
    CallMethod(Named(master, "setDeltaC", "setMstDeltaC"), {LateBoundArgument::R4(upper), LateBoundArgument::R4(lower)});
}

void CDrawOleCrmDiffObj::SetDeltaH(bool master, float upper, float lower) {
    CallMethod(Named(master, "setDeltaH", "setMstDeltaH"), {LateBoundArgument::R4(upper), LateBoundArgument::R4(lower)});
}

// No length travels with the pointers. The caller here passes three floats in each, and the order
// of the five arrays is part of the call.
void CDrawOleCrmDiffObj::SetFreeEllipse(bool master, float* a, float* b, float* c, float* d, float* e) {
    CallMethod(Named(master, "setFreeEllipse", "setMstFreeEllipse"),
               {LateBoundArgument::R4Array(a), LateBoundArgument::R4Array(b), LateBoundArgument::R4Array(c),
                LateBoundArgument::R4Array(d), LateBoundArgument::R4Array(e)});
}
