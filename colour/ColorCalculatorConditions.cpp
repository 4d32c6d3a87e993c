// Observing conditions of the engine: the observer, the illuminant slots with their weighting tables,
// the user white point and the weights of the weighted differences. A condition that really changes
// drops the results computed under the old one; setting the same condition again keeps them.

#include "ColorCalculator.h"
#include "ColourConstants.h"

#include <cmath>
#include <cstring>
#include <memory>

using tintoric::kGanzWhiteness;
using tintoric::kGanzTint;

using namespace tintoric;

namespace {

constexpr int kCmcItem = -6001;
constexpr int kDeltaE94Item = -6002;
constexpr int kDeltaE00Item = -6003;

bool validKey(int key) { return key >= 0 && key < kMaxRecords; }

// Bitwise comparison: a table is the same when it would give the same results.
template <typename T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <int N>
bool setWeights(float (&weights)[N], const float (&values)[N]) {
    if (sameBits(weights, values))
        return false;
    for (int i = 0; i < N; ++i)
        weights[i] = values[i];
    return true;
}

void readWeights(const float* weights, float& kL, float& kC, float& kH) {
    kL = weights[0];
    kC = weights[1];
    kH = weights[2];
}

}  // namespace

bool ColorCalculator::sameConditions(const SlotConditions& a, const SlotConditions& b) {
    return a.illuminant == b.illuminant && a.has10nm == b.has10nm && sameBits(a.weighting10nm, b.weighting10nm) &&
           sameBits(a.white, b.white);
}

void ColorCalculator::setObserverAndIlluminant(int observer, const std::vector<int>& illuminants) {
    const int previousObserver = m_observer;
    bool slotChanged[kSlotCount] = {};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SlotConditions next;
        for (double& component : next.white)
            component = FLT_MAX;
        if (static_cast<std::size_t>(slot) < illuminants.size()) {
            m_observer = observer;
            next.illuminant = illuminants[slot];
            // A slot whose illuminant has no 10-nm table computes nothing from 10-nm spectra rather
            // than using the table of an earlier illuminant.
            next.has10nm = m_weighting.getWeighting10nm(observer, next.illuminant, next.weighting10nm, next.white);
        }
        if (slot == 0) {
            auto weighting = std::make_unique<double[][kPoints1nm]>(3);
            bool has1nm = false;
            if (next.illuminant != 0) {
                double white[3];
                // The 1-nm white replaces the 10-nm one; an illuminant without light leaves FLT_MAX.
                has1nm = m_weighting.getWeighting1nm(observer, next.illuminant, weighting.get(), white) == 1;
                std::memcpy(next.white, white, sizeof white);
            }
            if (has1nm != m_slot1Has1nm ||
                std::memcmp(weighting.get(), m_slot1Weighting1nm, sizeof m_slot1Weighting1nm) != 0) {
                slotChanged[slot] = true;
                m_slot1Has1nm = has1nm;
                std::memcpy(m_slot1Weighting1nm, weighting.get(), sizeof m_slot1Weighting1nm);
            }
        }
        if (!sameConditions(next, m_slots[slot])) {
            slotChanged[slot] = true;
            m_slots[slot] = next;
        }
    }
    conditionsChanged(m_observer != previousObserver, slotChanged);
}

void ColorCalculator::setObsIll(int observer, int illuminant) {
    const int previousObserver = m_observer;
    m_direct.loaded = true;
    m_direct.observer = observer;
    m_direct.illuminant = illuminant;
    double white10nm[3];
    m_direct.has10nm = m_weighting.getWeighting10nm(observer, illuminant, m_direct.weighting10nm, white10nm);
    // The white of the direct conversions is the 1-nm one, as for slot 1.
    m_weighting.getWeighting1nm(observer, illuminant, m_direct.weighting1nm, m_direct.white);
    m_observer = observer;
    const bool noSlotChanged[kSlotCount] = {};
    conditionsChanged(m_observer != previousObserver, noSlotChanged);
}

void ColorCalculator::conditionsChanged(bool observerChanged, const bool slotChanged[kSlotCount]) {
    if (observerChanged) {
        m_cache.discardAll();
        return;
    }
    bool anyChanged = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (slotChanged[slot]) {
            m_cache.discardSlot(slot);
            anyChanged = true;
        }
    }
    // Slot 1 also keeps the items whose input comes from whichever slot fits them: the Munsell values,
    // the indices and the two-colour grades.
    if (anyChanged) {
        m_cache.forget(0, 1700);
        m_cache.forgetRange(0, 2200, 3099);
        m_cache.forgetRange(0, -4299, -4200);
    }
}

void ColorCalculator::setUserWhitePoint(const double XYZ[3]) {
    if (XYZ == nullptr)
        return;
    double white[3] = {XYZ[0], XYZ[1], XYZ[2]};
    if (sameBits(white, m_userWhite))
        return;
    std::memcpy(m_userWhite, white, sizeof white);
    m_cache.discardAll();
}

namespace {

const double* usableWhite(const double white[3]) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(white[i]) || white[i] == FLT_MAX)
            return nullptr;
    return white;
}

}  // namespace

const double* ColorCalculator::whitePoint(int slot) const {
    return usableWhite(listKind() == ItemVocabulary::kLightSourceList ? m_userWhite : m_slots[slot].white);
}

const double* ColorCalculator::slotWhitePoint(int slot) const {
    if (slot < 1 || slot > kSlotCount || m_slots[slot - 1].illuminant == 0)
        return nullptr;
    return usableWhite(m_slots[slot - 1].white);
}

const double* ColorCalculator::directConversionWhitePoint() const {
    return m_direct.loaded ? usableWhite(m_direct.white) : nullptr;
}

void ColorCalculator::setCmc(int key, float l, float c) {
    if (validKey(key) && setWeights(m_weights[key].cmc, {l, c}))
        m_cache.resetDifference(kCmcItem);
}

void ColorCalculator::getCmc(int key, float& l, float& c) const {
    const DifferenceWeights weights = validKey(key) ? m_weights[key] : DifferenceWeights();
    l = weights.cmc[0];
    c = weights.cmc[1];
}

void ColorCalculator::setDeltaE94(int key, float kL, float kC, float kH) {
    if (validKey(key) && setWeights(m_weights[key].deltaE94, {kL, kC, kH}))
        m_cache.resetDifference(kDeltaE94Item);
}

void ColorCalculator::getDeltaE94(int key, float& kL, float& kC, float& kH) const {
    readWeights(validKey(key) ? m_weights[key].deltaE94 : DifferenceWeights().deltaE94, kL, kC, kH);
}

void ColorCalculator::setDeltaE00(int key, float kL, float kC, float kH) {
    if (validKey(key) && setWeights(m_weights[key].deltaE00, {kL, kC, kH}))
        m_cache.resetDifference(kDeltaE00Item);
}

void ColorCalculator::getDeltaE00(int key, float& kL, float& kC, float& kH) const {
    readWeights(validKey(key) ? m_weights[key].deltaE00 : DifferenceWeights().deltaE00, kL, kC, kH);
}

void ColorCalculator::setGanzParameters(const double* whiteness, const double* tint, bool sample) {
    GanzParameters& parameters = m_ganz[indexOf(sample ? Side::Sample : Side::Target)];
    if (whiteness != nullptr)
        std::memcpy(parameters.whiteness, whiteness, sizeof parameters.whiteness);
    if (tint != nullptr)
        std::memcpy(parameters.tint, tint, sizeof parameters.tint);
    parameters.present = true;
    // Values computed with the side's earlier parameters (or none) no longer hold.
    for (int item : {kGanzWhiteness, kGanzTint})
        m_cache.forget(0, item);
}
