/*
 * Reads and writes a named table of correction factors as lines of text, in the same order both
 * ways, the name first.
 */
#include "TextCorrData.h"

#include "CalibrationFileFields.h"
#include "mfc/CArchive.h"

using namespace calibration_file;

TextCorrData::TextCorrData() = default;

TextCorrData::~TextCorrData() = default;

void TextCorrData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        writeLine(ar, m_name);
        for (const float factor : m_factors)
            writeValueLine(ar, factor);
        return;
    }
    readTextLine(ar, m_name);
    for (float& factor : m_factors)
        factor = readFloatLine(ar);
}

float TextCorrData::getValue(int index) const {
    // The bounds are tested while the index is still signed, since -1 cast to std::size_t would
    // become a huge position.
    if (index < 0 || index >= framework_ids::kSpectrumPoints)
        return 0.0f;
    return m_factors[static_cast<std::size_t>(index)];
}

void TextCorrData::readTextLine(CArchive& ar, CString& text) { text = readQuotedLine(ar); }

float TextCorrData::readFloatLine(CArchive& ar) { return static_cast<float>(numberOfLine(readQuotedLine(ar))); }
