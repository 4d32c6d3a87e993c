#include "RecordList.h"

namespace tintoric {

namespace {

bool validKey(int key) { return key >= 0 && key < kMaxRecords; }

}  // namespace

CalculationRecord& RecordList::record(int key) {
    if (!m_present[key]) {
        m_records[key] = CalculationRecord();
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
