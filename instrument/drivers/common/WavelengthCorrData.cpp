/*
 * Stores and loads a wavelength correction record field by field, in one fixed order for both
 * directions.
 */
#include "WavelengthCorrData.h"

#include <algorithm>

#include "CalibrationFileFields.h"
#include "FrameworkIds.h"
#include "mfc/CArchive.h"

using namespace calibration_file;

WavelengthCorrData::WavelengthCorrData() : m_table(framework_ids::kSpectrumPoints, Entry{0, 0.0f}) {}

WavelengthCorrData::~WavelengthCorrData() = default;

void WavelengthCorrData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_tagTime;
        writeFixedText(ar, m_comment, kTagTextWidth);
        for (const auto& [index, fraction] : m_table) {
            // Index and fraction are written separately, which makes 6 bytes an entry; padding
            // inside the pair never reaches the file.
            ar << index;
            ar << fraction;
        }
        return;
    }
    ar >> m_tagTime;
    m_comment = readFixedText(ar, kTagTextWidth);
    for (auto& [index, fraction] : m_table) {
        ar >> index;
        ar >> fraction;
    }
}

void WavelengthCorrData::setTable(const std::vector<Entry>& table) {
    // Clearing first keeps entries of an earlier table from surviving behind a shorter one.
    std::fill(m_table.begin(), m_table.end(), Entry{0, 0.0f});
    std::copy_n(table.begin(), std::min(table.size(), m_table.size()), m_table.begin());
    m_valid = true;
}
