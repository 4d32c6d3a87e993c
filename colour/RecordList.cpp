/*
 * Manages a fixed set of records addressed by key, with a presence flag deciding whether a key's
 * record counts as existing. Clearing a list only drops the flags; stale contents are wiped when
 * record() next takes the key into use.
 */
#include "RecordList.h"

#include <algorithm>
#include <iterator>

namespace tintoric {

namespace {

bool validKey(int key) { return key >= 0 && key < kMaxRecords; }

}  // namespace

void CalculationRecord::reset(bool whole1nmFollows) {
    attribute = 0;
    validity = kNoSpectrum;
    std::fill(std::begin(values10nm), std::end(values10nm), 0.0);
    if (!whole1nmFollows)
        std::fill(std::begin(values1nm), std::end(values1nm), 0.0);
    for (GivenTristimulus& slot : given)
        slot = GivenTristimulus();
    // The stored integrals belong to the old 1-nm values, so they must be dropped even when the
    // clearing of those values is skipped.
    radianceKnown[0] = radianceKnown[1] = false;
}

void CalculationRecord::set1nm(const double* values, std::size_t count) {
    std::copy_n(values, std::min<std::size_t>(count, kPoints1nm), values1nm);
    radianceKnown[0] = radianceKnown[1] = false;
}

// The key is not checked here, unlike in find(), so it must be 0 to 4. A record already present
// comes back with its contents, whatever whole1nmFollows says.
CalculationRecord& RecordList::record(int key, bool whole1nmFollows) {
    if (!m_present[key]) {
        m_records[key].reset(whole1nmFollows);
        m_present[key] = true;
    }
    return m_records[key];
}

const CalculationRecord* RecordList::find(int key) const {
    return validKey(key) && m_present[key] ? &m_records[key] : nullptr;
}

int RecordList::typeOf(int key) const { return validKey(key) ? typeByKey[key] : kNothing; }

int RecordList::size() const {
    int records = 0;
    for (bool present : m_present)
        records += present ? 1 : 0;
    return records;
}

void RecordList::clear() {
    // The records themselves are reset when their key is used again.
    count = 0;
    dataType = kNothing;
    observer = 0;
    for (int key = 0; key < kMaxRecords; ++key) {
        typeByKey[key] = kNothing;
        m_present[key] = false;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        slotIlluminants[slot] = 0;
        slotHasData[slot] = false;
    }
}

}  // namespace tintoric
