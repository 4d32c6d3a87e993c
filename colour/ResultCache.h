#pragma once
// Results a calculator has computed, per illuminant slot and item group, for every record key at once.
// A colour-space group keeps three triples per key (target, sample, difference); a single-valued item
// keeps three numbers per key. Done flags say that a side has been evaluated for all keys; a cleared
// list resets its side's flags and every difference, a changed condition drops a slot's results.

#include <array>
#include <cfloat>
#include <map>

#include "CalculationSide.h"
#include "RecordList.h"

namespace tintoric {

struct Triple {
    bool valid = false;
    double value[3] = {FLT_MAX, FLT_MAX, FLT_MAX};

    void set(const double v[3]);
    void invalidate();
};

struct TripleBlock {
    Triple target, sample, difference;

    Triple& of(Side side) { return side == Side::Sample ? sample : target; }
    const Triple& of(Side side) const { return side == Side::Sample ? sample : target; }
};

// Positions in the three numbers of a single-valued item.
inline constexpr int kTargetValue = 0;
inline constexpr int kSampleValue = 1;
inline constexpr int kDifferenceValue = 2;

struct CacheEntry {
    bool targetDone = false;
    bool sampleDone = false;
    bool differenceDone = false;
    std::map<int, TripleBlock> blocks;             // record key -> triples
    std::map<int, std::array<double, 3>> scalars;  // record key -> target, sample, difference

    bool& done(Side side) { return side == Side::Sample ? sampleDone : targetDone; }
    bool done(Side side) const { return side == Side::Sample ? sampleDone : targetDone; }
};

class ResultCache {
public:
    // The entry of group in slot (0 .. 2), created with invalid triples and missing values for the
    // keys 0 .. recordCount-1 when absent.
    CacheEntry& entry(int slot, int group, int recordCount);
    const CacheEntry* find(int slot, int group) const;

    // A list was cleared: its side and every difference must be evaluated again; the tristimulus
    // triples of that side, which also hold given values, become invalid.
    void clearSide(Side side);
    // A difference formula's weights changed: its item must be evaluated again in every slot.
    void resetDifference(int item);
    // An item's results no longer hold: it is evaluated afresh on both sides.
    void forget(int slot, int group);
    void forgetRange(int slot, int first, int last);
    // The conditions of a slot changed: everything it computed is gone.
    void discardSlot(int slot);
    void discardAll();

private:
    std::map<int, CacheEntry> m_slots[kSlotCount];
};

}  // namespace tintoric
