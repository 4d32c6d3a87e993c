/*
 * Holds a level correction and moves it to and from an archive as a fixed-size record. Storing and
 * loading go through the same fields in the same order, so a change to one branch needs the same
 * change in the other. A record becomes valid through setFactors or setValid, not by loading.
 */
#include "LevelCorrData.h"

#include <algorithm>

#include "CalibrationFileFields.h"
#include "mfc/CArchive.h"

using namespace calibration_file;

namespace {

constexpr WORD kFlagBit = 0x0001;

}  // namespace

LevelCorrData::LevelCorrData() = default;

LevelCorrData::~LevelCorrData() = default;

void LevelCorrData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_tagTime;
        writeFixedText(ar, m_comment, kTagTextWidth);
        ar << m_flags;
        ar << m_wavelengthTagTime;
        writeFixedText(ar, m_ndTag, kTagTextWidth);
        for (const float factor : m_factors)
            ar << factor;
        return;
    }
    ar >> m_tagTime;
    m_comment = readFixedText(ar, kTagTextWidth);
    ar >> m_flags;
    ar >> m_wavelengthTagTime;
    m_ndTag = readFixedText(ar, kTagTextWidth);
    for (float& factor : m_factors) {
        // Read into a local so that a refused value does not replace the factor already held.
        float value = 0.0f;
        ar >> value;
        // Written this way round so that NaN is refused too.
        if (!(value >= 0.0f && value <= kMaxFactor))
            throwArchiveEnd(ar);
        factor = value;
    }
}

void LevelCorrData::setFlag(bool on) {
    // The casts return to WORD after the operators have widened the flags to int; the other bits
    // are kept.
    m_flags = on ? static_cast<WORD>(m_flags | kFlagBit) : static_cast<WORD>(m_flags & ~kFlagBit);
}

void LevelCorrData::setFactors(const std::vector<double>& factors) {
    // Cleared first so that a shorter set leaves no factors of an earlier one behind.
    m_factors.fill(0.0f);
    const std::size_t count = std::min(factors.size(), m_factors.size());
    for (std::size_t i = 0; i < count; ++i)
        m_factors[i] = static_cast<float>(factors[i]);
    m_valid = true;
}

float LevelCorrData::getValue(int index) const {
    if (index < 0 || index >= framework_ids::kSpectrumPoints)
        return 0.0f;
    return m_factors[static_cast<std::size_t>(index)];
}
