// Life cycle and vocabulary of the calculation engine.

#include "ColorCalculator.h"

using namespace tintoric;

ColorCalculator::ColorCalculator() {
    // A slot with no table yet has no white either.
    for (SlotConditions& slot : m_slots)
        for (double& component : slot.white)
            component = FLT_MAX;
}

ColorCalculator::~ColorCalculator() = default;

void ColorCalculator::updateColorSpaceList(int bank, int count) {
    const int kind = m_vocabulary.listKind();
    const int records = recordCount();
    m_vocabulary.updateColorSpaceList(bank, count);
    // Light sources and object colours integrate differently, and every key must have its results.
    if (m_vocabulary.listKind() != kind || recordCount() != records)
        m_cache.discardAll();
}

int ColorCalculator::slotIlluminant(int slot) const {
    return slot >= 1 && slot <= kSlotCount ? m_slots[slot - 1].illuminant : 0;
}
