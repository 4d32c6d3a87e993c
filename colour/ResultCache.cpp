#include "ResultCache.h"

#include "ItemCode.h"

namespace tintoric {

void Triple::set(const double v[3]) {
    valid = true;
    for (int i = 0; i < 3; ++i)
        value[i] = v[i];
}

void Triple::invalidate() { *this = Triple(); }

CacheEntry& ResultCache::entry(int slot, int group, int recordCount) {
    auto& groups = m_slots[slot];
    const auto found = groups.find(group);
    if (found != groups.end())
        return found->second;
    CacheEntry& created = groups[group];
    for (int key = 0; key < recordCount; ++key) {
        created.blocks[key] = TripleBlock();
        created.scalars[key] = {FLT_MAX, FLT_MAX, FLT_MAX};
    }
    return created;
}

const CacheEntry* ResultCache::find(int slot, int group) const {
    const auto found = m_slots[slot].find(group);
    return found != m_slots[slot].end() ? &found->second : nullptr;
}

void ResultCache::clearSide(Side side) {
    for (auto& groups : m_slots) {
        for (auto& [group, entry] : groups) {
            entry.done(side) = false;
            entry.differenceDone = false;
            if (group == ItemCode::kGroupXYZ)
                for (auto& [key, block] : entry.blocks)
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

void ResultCache::forget(int slot, int group) { m_slots[slot].erase(group); }

void ResultCache::forgetRange(int slot, int first, int last) {
    auto& groups = m_slots[slot];
    groups.erase(groups.lower_bound(first), groups.upper_bound(last));
}

void ResultCache::discardSlot(int slot) { m_slots[slot].clear(); }

void ResultCache::discardAll() {
    for (auto& groups : m_slots)
        groups.clear();
}

}  // namespace tintoric
