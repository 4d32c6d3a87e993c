/*
 * Keeps a target and a measured white for each illuminant slot, and one further pair without a
 * slot, and gives their quotients as factors for X, Y and Z. Setting the measured white marks a
 * pair as calibrated; until then the factors leave a reading unchanged. The quotients are worked
 * out at each request, so a target set later takes effect too.
 */
#include "WhiteCorrection.h"

namespace varo10 {

namespace {

constexpr int kIlluminantC = 2;
constexpr int kIlluminantD65 = 4;

}  // namespace

int illuminantSlot(int illuminant) {
    switch (illuminant) {
    case kIlluminantC: return 1;
    case kIlluminantD65: return 2;
    // Illuminant A and all other codes share slot 0.
    default: return 0;
    }
}

bool WhiteCorrection::isCalibrated(int slot) const {
    return isSlot(slot) && m_calibrated[static_cast<std::size_t>(slot)];
}

void WhiteCorrection::setMeasuredWhite(const Triplet& xyz, int slot) {
    if (!isSlot(slot))
        return;
    m_measuredWhite[static_cast<std::size_t>(slot)] = xyz;
    m_calibrated[static_cast<std::size_t>(slot)] = true;
}

void WhiteCorrection::setTargetWhite(const Triplet& xyz, int slot) {
    if (isSlot(slot))
        m_targetWhite[static_cast<std::size_t>(slot)] = xyz;
}

void WhiteCorrection::getFactors(Triplet& out, int slot) {
    if (!isCalibrated(slot)) {
        out = kOnes;
        return;
    }
    const auto index = static_cast<std::size_t>(slot);
    m_factors[index] = ratio(m_targetWhite[index], m_measuredWhite[index]);
    out = m_factors[index];
}

void WhiteCorrection::setMeasuredWhiteSingle(const Triplet& xyz) {
    m_measuredSingle = xyz;
    m_calibratedSingle = true;
}

void WhiteCorrection::getFactorsSingle(Triplet& out) {
    if (!m_calibratedSingle) {
        out = kOnes;
        return;
    }
    m_factorsSingle = ratio(m_targetSingle, m_measuredSingle);
    out = m_factorsSingle;
}

Triplet WhiteCorrection::ratio(const Triplet& target, const Triplet& measured) {
    Triplet factors = kOnes;
    // With a target of 100 and a measured 80 the factor is 1.25, so a later reading of 40 becomes
    // 50.
    for (std::size_t i = 0; i < factors.size(); ++i) {
        // A white that read 0 gives no correction rather than an infinite one.
        if (measured[i] > 0.0)
            factors[i] = target[i] / measured[i];
    }
    return factors;
}

}  // namespace varo10
