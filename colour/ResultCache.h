#pragma once
// Results a calculator has computed, per illuminant slot and item group, for every record key at once.
// A colour-space group keeps three triples per key (target, sample, difference); a single-valued item
// keeps three numbers per key. Done flags say that a side has been evaluated for all keys; a cleared
// list resets its side's flags and every difference, a changed condition drops a slot's results.

#include <array>
#include <cfloat>
#include <climits>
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
    std::array<TripleBlock, kMaxRecords> blocks;             // by record key
    std::array<std::array<double, 3>, kMaxRecords> scalars{};  // by record key: target, sample, difference

    bool& done(Side side) { return side == Side::Sample ? sampleDone : targetDone; }
    bool done(Side side) const { return side == Side::Sample ? sampleDone : targetDone; }
    // Null, or FLT_MAX, for a key outside 0 .. kMaxRecords - 1.
    const TripleBlock* block(int key) const { return validKey(key) ? &blocks[key] : nullptr; }
    double scalar(int key, int position) const { return validKey(key) ? scalars[key][position] : FLT_MAX; }

private:
    static bool validKey(int key) { return key >= 0 && key < kMaxRecords; }
};

class ResultCache {
public:
    ResultCache() = default;
    ResultCache(const ResultCache&) = delete;
    ResultCache& operator=(const ResultCache&) = delete;

    // The entry of group in slot (0 .. 2), created with invalid triples and missing values for the
    // keys 0 .. recordCount-1 when absent (the values of keys never evaluated read 0).
    CacheEntry& entry(int slot, int group, int recordCount) {
        CacheEntry* quick = quickFind(slot, group);
        return quick != nullptr ? *quick : slowEntry(slot, group, recordCount);
    }
    const CacheEntry* find(int slot, int group) const {
        const CacheEntry* quick = quickFind(slot, group);
        return quick != nullptr ? quick : slowFind(slot, group);
    }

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
    // Every item asks for its entry several times, so the entries of each slot are also found through a
    // small open-addressed table in front of the map; anything that removes entries empties the table.
    static constexpr int kQuickBits = 6;
    static constexpr int kQuickSize = 1 << kQuickBits;
    static constexpr int kNoGroup = INT_MIN;
    struct QuickIndex {
        QuickIndex() { groups.fill(kNoGroup); }
        std::array<int, kQuickSize> groups;
        std::array<CacheEntry*, kQuickSize> entries{};
        int used = 0;
    };
    // Fibonacci hashing: the groups are item codes, often a multiple of 100 apart.
    static int quickPosition(int group) {
        return static_cast<int>((static_cast<unsigned>(group) * 2654435769u) >> (32 - kQuickBits));
    }
    CacheEntry* quickFind(int slot, int group) const {
        const QuickIndex& quick = m_quick[slot];
        for (int position = quickPosition(group);; position = (position + 1) % kQuickSize) {
            if (quick.groups[position] == group)
                return quick.entries[position];
            if (quick.groups[position] == kNoGroup)
                return nullptr;
        }
    }
    CacheEntry& slowEntry(int slot, int group, int recordCount);
    const CacheEntry* slowFind(int slot, int group) const;
    void remember(int slot, int group, CacheEntry* entry) const;
    void forgetQuick(int slot) const;

    std::map<int, CacheEntry> m_slots[kSlotCount];
    mutable QuickIndex m_quick[kSlotCount];
};

}  // namespace tintoric
