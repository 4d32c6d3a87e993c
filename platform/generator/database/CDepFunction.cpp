/*
 * Keeps a rule's bound parameters and, between BeginCalculation and EndCalculation, its
 * transaction and the marks of written references.
 */
#include "CDepFunction.h"

namespace BtParameter {

CDepFunction::~CDepFunction() = default;

long CDepFunction::CheckMap(long count, CParRefMapEntry* entries) {
    long expected = 0;
    const char* const* names = nullptr;
    GetReferenceMap(&expected, &names);
    if (count != expected || count < 0 || count > kMaxReferences) return -1;
    m_count = count;
    // The entries are not copied, so they must outlive the binding.
    m_refMap = entries;
    return 0;
}

bool CDepFunction::Changed(long index, unsigned long changedBits) const {
    // The index is checked first because bitset::test throws beyond its size.
    return changedBits != 0 && index >= 0 && index < m_count && m_changed.test(static_cast<size_t>(index));
}

void CDepFunction::BeginCalculation(IBTDatabaseTransaction* transaction, const std::bitset<kMaxReferences>& changed) {
    m_transaction = transaction;
    m_changed = changed;
}

void CDepFunction::EndCalculation() {
    m_transaction.Release();
    m_changed.reset();
}

}  // namespace BtParameter
