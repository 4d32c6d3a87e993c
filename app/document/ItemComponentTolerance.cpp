// The tolerance limits that the graphs draw: boxes, delta LCh, delta E circles and the weighted
// difference formulas.

#include <cfloat>

#include "CBaseData.h"
#include "ItemComponent.h"

namespace {

constexpr int kSpaceLab = 1100;

// The slot of a slot set put into a slot-free code: positive codes move up, zero and negative ones down.
int WithSlot(int slotSet, int code) {
    if (slotSet < 0 || slotSet > 2) return code;
    const int offset = (slotSet + 1) * 10000;
    return code > 0 ? code + offset : code - offset;
}

}  // namespace

bool ItemComponent::IsToleranceEnabledFor(int slotSet, int code) const {
    return IsToleranceEnabled(WithSlot(slotSet, code));
}

namespace {

// Three (upper, lower) pairs, each FLT_MAX unless its item has an enabled entry. Callers of the delta LCh
// pairs test IsToleranceEnabledFor first; a missing pair reads as no limit at all.
void LimitPairs(const ItemComponent& component, int slotSet, const int (&codes)[3], double* (&limits)[3][2]) {
    for (int i = 0; i < 3; ++i) {
        *limits[i][0] = FLT_MAX;
        *limits[i][1] = FLT_MAX;
        ToleranceEntry entry;
        if (!component.GetToleranceEntry(WithSlot(slotSet, codes[i]), entry) || !entry.enabled) continue;
        *limits[i][0] = entry.upper;
        *limits[i][1] = entry.lower;
    }
}

}  // namespace

void ItemComponent::GetBoxTolerance(int slotSet, int space, double& upper1, double& lower1, double& upper2,
                                    double& lower2, double& upper3, double& lower3) const {
    static constexpr int kLab[3] = {-1101, -1102, -1103};
    static constexpr int kHunter[3] = {-1601, -1602, -1603};
    double* limits[3][2] = {{&upper1, &lower1}, {&upper2, &lower2}, {&upper3, &lower3}};
    LimitPairs(*this, slotSet, space == kSpaceLab ? kLab : kHunter, limits);
}

void ItemComponent::GetDeltaLchTolerance(int slotSet, double& upper1, double& lower1, double& upper2, double& lower2,
                                         double& upper3, double& lower3) const {
    static constexpr int kLch[3] = {-1101, -1202, -1203};
    double* limits[3][2] = {{&upper1, &lower1}, {&upper2, &lower2}, {&upper3, &lower3}};
    LimitPairs(*this, slotSet, kLch, limits);
}

void ItemComponent::GetDeltaETolerance(int slotSet, int space, double& limit) const {
    const ToleranceEntry* entry = FindToleranceEntry(WithSlot(slotSet, space == kSpaceLab ? -6000 : -6004));
    limit = entry != nullptr ? entry->upper : 1.0;
}

namespace {

// Weights first .. first + count - 1 of the record's list, 1.0 each unless the list reaches them all.
void Weights(const std::vector<float>& weights, std::size_t first, std::size_t count, double* out[]) {
    const bool present = weights.size() >= first + count;
    for (std::size_t i = 0; i < count; ++i) *out[i] = present ? weights[first + i] : 1.0;
}

}  // namespace

void ItemComponent::GetCmcTolerance(int slotSet, double& limit, double& l, double& c) const {
    const ToleranceEntry* entry = FindToleranceEntry(WithSlot(slotSet, -6001));
    limit = entry != nullptr ? entry->upper : 1.0;
    double* out[] = {&l, &c};
    Weights(Record().GetWeights(), 0, 2, out);
}

void ItemComponent::GetDeltaE94Tolerance(int slotSet, double& limit, double& kL, double& kC, double& kH) const {
    const ToleranceEntry* entry = FindToleranceEntry(WithSlot(slotSet, -6002));
    limit = entry != nullptr ? entry->upper : 1.0;
    double* out[] = {&kL, &kC, &kH};
    Weights(Record().GetWeights(), 2, 3, out);
}

void ItemComponent::GetDeltaE00Tolerance(int slotSet, double& limit, double& kL, double& kC, double& kH) const {
    const ToleranceEntry* entry = FindToleranceEntry(WithSlot(slotSet, -6003));
    limit = entry != nullptr ? entry->upper : 1.0;
    double* out[] = {&kL, &kC, &kH};
    Weights(Record().GetWeights(), 5, 3, out);
}
