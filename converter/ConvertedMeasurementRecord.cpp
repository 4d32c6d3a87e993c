#include "ConvertedMeasurementRecord.h"

#include <cfloat>

#include "RecordProperties.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"

IMPLEMENT_DYNAMIC(SpectralDataRecord, CObject)

namespace {

// The data format of a 1-nm spectrum from 380 to 780 nm, in the record's own order: amount, output,
// type (3: spectrum), long end, pitch, short end.
constexpr int kFormat[] = {SpectralDataRecord::kSpectrumPoints, 1, 3, 780, 1, 380};
constexpr int kNoTarget = -1;
constexpr int kNoLink = -1;
constexpr int kInitialUncaptionedValue = 1000;

}  // namespace

SpectralDataRecord::SpectralDataRecord(bool isTarget)
    : m_isTarget(isTarget), m_spectrum(kSpectrumPoints, 0.0) {
    m_properties.reserve(converter::kPropertyOrder.size());
    for (int code : converter::kPropertyOrder) {
        m_properties.push_back({code, 0, CString()});
        SetProperty(code, 0);
    }
    SetProperty(converter::property::kUncaptioned, kInitialUncaptionedValue);
}

SpectralDataRecord::~SpectralDataRecord() = default;

SpectralProperty* SpectralDataRecord::findProperty(int code) {
    for (SpectralProperty& property : m_properties) {
        if (property.code == code) return &property;
    }
    return nullptr;
}

const SpectralProperty* SpectralDataRecord::FindProperty(int code) const {
    return const_cast<SpectralDataRecord*>(this)->findProperty(code);
}

void SpectralDataRecord::SetProperty(int code, int value) {
    SpectralProperty* property = findProperty(code);
    if (property == nullptr) return;
    property->value = code == converter::property::kCalibrationChannel ? converter::kNoCalibrationChannel : value;
    property->text = converter::PropertyLabel(code, property->value);
}

void SpectralDataRecord::SetPropertyText(int code, const CString& text) {
    SpectralProperty* property = findProperty(code);
    if (property == nullptr) return;
    property->value = 0;
    property->text = text;
}

void SpectralDataRecord::SetSpectrum(const std::vector<float>& values) {
    m_spectrum.assign(kSpectrumPoints, 0.0);
    for (std::size_t i = 0; i < values.size() && i < m_spectrum.size(); ++i) m_spectrum[i] = values[i];
}

void SpectralDataRecord::Serialize(CArchive& ar) {
    if (ar.IsLoading()) AfxThrowNotSupportedException();
    constexpr int kEmpty = 0;
    ar << m_number << m_name << m_comment;
    ar << static_cast<BYTE>(m_isTarget ? 1 : 0) << static_cast<BYTE>(m_kind) << m_pointCount;
    // Always the full spectrum, whatever the point count says.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kSpectrumPoints); ++i) ar << (i < m_spectrum.size() ? m_spectrum[i] : 0.0);
    // Three value lists and an illuminant list, all empty.
    for (int i = 0; i < 4; ++i) ar << kEmpty;
    // Observer, colour index and colour; an empty picture path at the missing position.
    ar << kEmpty << kEmpty << kEmpty << CString() << FLT_MAX << FLT_MAX << kEmpty;
    ar << static_cast<int>(m_properties.size());
    for (const SpectralProperty& property : m_properties) ar << property.code << property.value << property.text;
    for (int value : kFormat) ar << value;
    // No target link; no list name follows.
    ar << kNoTarget << CString() << kEmpty << kEmpty;
    if (m_isTarget) {
        // No tolerances, no weights, no free ellipse.
        ar << kEmpty << kEmpty << static_cast<BYTE>(0) << kEmpty;
    }
    ar << kEmpty << kEmpty << kNoLink << CString();
}
