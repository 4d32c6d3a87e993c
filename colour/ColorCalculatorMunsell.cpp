// Munsell hue, value and chroma of the records. The renotation is defined for illuminant C and the
// 2-degree observer only, so every slot reports the same values: those of a slot under exactly these
// conditions when there is one, else of the records' own spectra integrated under C / 2 degrees.

#include "ColorCalculator.h"

#include <algorithm>
#include <cmath>

#include "ItemCode.h"
#include "ValueChecks.h"
#include "ColourConstants.h"

using tintoric::kTwoDegrees;
using tintoric::kIlluminantC;

using namespace tintoric;

namespace {

constexpr int kGroupMunsell = 1700;
constexpr int kFirstMunsellItem = 1701;
constexpr int kMunsellSlot = 0;

}  // namespace

void ColorCalculator::evaluateMunsell(Side side) {
    const int records = recordCount();
    CacheEntry& entry = m_cache.entry(kMunsellSlot, kGroupMunsell, records);
    const RecordList& list = recordList(side);
    if (list.empty()) {
        for (int key = 0; key < records; ++key)
            entry.blocks[key].of(side).invalidate();
        return;
    }
    if (entry.done(side))
        return;

    int slot = -1;
    for (int s = 0; s < kSlotCount && m_observer == kTwoDegrees; ++s) {
        if (m_slots[s].illuminant == kIlluminantC) {
            slot = s;
            break;
        }
    }
    if (slot >= 0)
        evaluateSide(slot, ItemCode::kGroupLCh, side);
    OwnConditions conditions;
    conditions.observer = kTwoDegrees;
    conditions.illuminant = kIlluminantC;

    for (int key = 0; key < records; ++key) {
        Triple& triple = entry.blocks[key].of(side);
        triple.invalidate();
        double LCh[3];
        bool haveLCh = false;
        if (slot >= 0) {
            const TripleBlock* lch = block(slot, ItemCode::kGroupLCh, key);
            if (lch != nullptr && lch->of(side).valid) {
                std::copy_n(lch->of(side).value, 3, LCh);
                haveLCh = true;
            }
        } else if (const CalculationRecord* record = list.find(key)) {
            double XYZ[3];
            double Lab[3];
            const double* white = nullptr;
            haveLCh = ownTristimulus(conditions, *record, XYZ, white) && isValue(white) &&
                      m_routine.Cal_Lab(XYZ, Lab, white) == 1 && m_routine.Cal_LCH(Lab, LCh) == 1;
        }
        double HVC[3];
        if (haveLCh && isValue(LCh) && m_routine.Cal_Munsell(LCh, HVC) == 1 && isValue(HVC))
            triple.set(HVC);
    }
    entry.done(side) = true;
}

double ColorCalculator::munsellItem(const ItemRequest& request) {
    evaluateMunsell(request.side);
    const TripleBlock* triples = block(kMunsellSlot, kGroupMunsell, request.key);
    if (triples == nullptr || !triples->of(request.side).valid)
        return FLT_MAX;
    return triples->of(request.side).value[request.item - kFirstMunsellItem];
}
