/*
 * Keeps computed results per slot in an ordered map from group to entry, with a small hash index
 * of entry pointers in front of it. The slow lookups go to the map and enter what they find in the
 * index. Clearing a side or a difference only resets flags and values and leaves the entries in
 * place, while removing entries empties the slot's index first.
 */
#include "ResultCache.h"

#include "ItemCode.h"

namespace tintoric {

void Triple::set(const double v[3]) {
    valid = true;
    for (int i = 0; i < 3; ++i)
        value[i] = v[i];
}

void Triple::invalidate() { *this = Triple(); }

void ResultCache::remember(int slot, int group, CacheEntry* entry) const {
    QuickIndex& quick = m_quick[slot];
    // Three quarters full at most, so that a search always ends at an empty place soon; the entries
    // beyond that are found through the map alone.
    if (quick.used >= kQuickSize * 3 / 4)
        return;
    int position = quickPosition(group);
    // Linear probing that wraps at the end of the table. A group already in the index is not
    // looked for, so adding it again would take a second place.
    while (quick.groups[position] != kNoGroup)
        position = (position + 1) % kQuickSize;
    quick.groups[position] = group;
    quick.entries[position] = entry;
    ++quick.used;
}

void ResultCache::forgetQuick(int slot) const { m_quick[slot] = QuickIndex(); }

CacheEntry& ResultCache::slowEntry(int slot, int group, int recordCount) {
    auto& groups = m_slots[slot];
    const auto found = groups.find(group);
    if (found != groups.end()) {
        remember(slot, group, &found->second);
        return found->second;
    }
    CacheEntry& created = groups[group];
    // Scalars of the records in use start as FLT_MAX, the missing value, until something is
    // computed.
    for (int key = 0; key < recordCount && key < kMaxRecords; ++key)
        created.scalars[key] = {FLT_MAX, FLT_MAX, FLT_MAX};
    remember(slot, group, &created);
    return created;
}

const CacheEntry* ResultCache::slowFind(int slot, int group) const {
    const auto found = m_slots[slot].find(group);
    if (found == m_slots[slot].end())
        return nullptr;
    // The map's entries stay where they are until removed; the table is emptied before that.
    remember(slot, group, const_cast<CacheEntry*>(&found->second));
    return &found->second;
}

void ResultCache::clearSide(Side side) {
    for (auto& groups : m_slots) {
        for (auto& [group, entry] : groups) {
            entry.done(side) = false;
            // A difference depends on both sides, so clearing either one makes it stale.
            entry.differenceDone = false;
            if (group == ItemCode::kGroupXYZ)
                for (TripleBlock& block : entry.blocks)
                    block.of(side).invalidate();
        }
    }
}

void ResultCache::resetDifference(int item) {
    for (auto& groups : m_slots) {
        const auto found = groups.find(item);
        if (found != groups.end())
            found->second.differenceDone = false;
    }
}

void ResultCache::forget(int slot, int group) {
    // The whole index goes, not one place: a gap in a probe chain would end searches for groups
    // stored behind it too early.
    forgetQuick(slot);
    m_slots[slot].erase(group);
}

void ResultCache::forgetRange(int slot, int first, int last) {
    forgetQuick(slot);
    auto& groups = m_slots[slot];
    // Both ends are included: with groups 3, 5 and 8, the range 3 to 5 removes 3 and 5.
    groups.erase(groups.lower_bound(first), groups.upper_bound(last));
}

void ResultCache::discardSlot(int slot) {
    forgetQuick(slot);
    m_slots[slot].clear();
}

void ResultCache::discardAll() {
    for (int slot = 0; slot < kSlotCount; ++slot)
        discardSlot(slot);
}

}  // namespace tintoric
