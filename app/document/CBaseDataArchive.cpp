// The record block of a document file.

#include <array>

#include "ArchiveLists.h"
#include "CBaseData.h"
#include "CSerializeData.h"
#include "mfc/CArchive.h"

namespace {

constexpr int kLastKind = 12;
// The list name follows only when this marker precedes it.
constexpr int kListNameMarker = 1;
// A tolerance entry read from a file gets these second limits when its item has no bounds of its own.
constexpr float kSecondUpperLimit = 5.0f;
constexpr float kSecondLowerLimit = -5.0f;

// Smallest sizes in the file, for bounding counts: a property is id, value and at least the length byte
// of its text; a tolerance entry is code, two limits and the enabled byte.
constexpr std::size_t kMinPropertyBytes = 4 + 4 + 1;
constexpr std::size_t kMinToleranceBytes = 4 + 4 + 4 + 1;

// Older files hold 18, 20 or 21 properties; the rows they lack are put in before the stored row at the
// given index, so that every record carries the 22 rows of today's instruments.
struct PropertyCompletion {
    int storedCount;
    int beforeIndex;
    int added;
    std::array<PropertyMap, 4> rows;
};

PropertyMap row(int id, int value) {
    PropertyMap property;
    property.id = id;
    property.value = value;
    return property;
}

const PropertyCompletion* completionFor(int storedCount) {
    static const std::array<PropertyCompletion, 3> completions = {{
        {18, 16, 4, {row(2031, -1), row(2035, 0), row(2036, -1), row(2037, -1)}},
        {20, 18, 2, {row(2036, -1), row(2037, -1), {}, {}}},
        {21, 19, 1, {row(2037, -1), {}, {}, {}}},
    }};
    for (const auto& completion : completions) {
        if (completion.storedCount == storedCount) return &completion;
    }
    return nullptr;
}

}  // namespace

void CBaseData::Serialize(CArchive& ar, int /*fileVersion*/) {
    if (ar.IsStoring()) {
        Store(ar);
    } else {
        Load(ar);
    }
}

void CBaseData::Store(CArchive& ar) const {
    ar << m_number << m_name << m_comment;
    ar << static_cast<BYTE>(m_dataClass) << static_cast<BYTE>(m_kind);
    WriteDoubleList(ar, m_spectrum);
    WriteDoubleList(ar, m_slotValues1);
    WriteDoubleList(ar, m_slotValues2);
    WriteDoubleList(ar, m_slotValues3);
    WriteIntList(ar, m_illuminants);
    ar << m_observer << m_rgbValue << static_cast<int>(m_color);
    ar << m_picturePath << m_pictureX << m_pictureY << static_cast<int>(m_markColor);

    // The caption is not stored: it comes from the instrument control's texts.
    ar << static_cast<int>(m_properties.size());
    for (const PropertyMap& property : m_properties) ar << property.id << property.value << property.text;

    // Not the order of FormatMap.
    ar << m_format.amount << m_format.output << m_format.type << m_format.longWave << m_format.pitch
       << m_format.shortWave;

    constexpr int kReserved = 0;
    ar << m_targetNo << m_targetName << kReserved << kListNameMarker << m_listName;

    if (m_dataClass == kTarget) {
        ar << static_cast<int>(m_tolerances.size());
        for (const auto& [code, entry] : m_tolerances) ar << code << entry.upper << entry.lower << entry.enabled;
        WriteFloatList(ar, m_weights);
        ar << m_hasFreeEllipse;
        WriteFloatList(ar, m_freeEllipse);
    }
    WriteDoubleList(ar, m_extraValues1);
    WriteDoubleList(ar, m_extraValues2);
    ar << m_linkNo << m_linkName;
}

void CBaseData::Load(CArchive& ar) {
    ar >> m_number >> m_name >> m_comment;
    BYTE dataClass = 0;
    BYTE kind = 0;
    ar >> dataClass >> kind;
    if (dataClass == kSample || dataClass == kTarget) m_dataClass = dataClass;
    if (kind <= kLastKind) m_kind = kind;

    ReadDoubleList(ar, m_spectrum);
    ReadDoubleList(ar, m_slotValues1);
    ReadDoubleList(ar, m_slotValues2);
    ReadDoubleList(ar, m_slotValues3);
    ReadIntList(ar, m_illuminants);
    int color = 0;
    int markColor = 0;
    ar >> m_observer >> m_rgbValue >> color;
    ar >> m_picturePath >> m_pictureX >> m_pictureY >> markColor;
    m_color = static_cast<COLORREF>(color);
    m_markColor = static_cast<COLORREF>(markColor);

    LoadProperties(ar);

    ar >> m_format.amount >> m_format.output >> m_format.type >> m_format.longWave >> m_format.pitch >>
        m_format.shortWave;

    int reserved = 0;
    int marker = 0;
    ar >> m_targetNo >> m_targetName >> reserved >> marker;
    if (marker == kListNameMarker) ar >> m_listName;

    if (m_dataClass == kTarget) LoadTargetFields(ar);
    ReadDoubleList(ar, m_extraValues1);
    ReadDoubleList(ar, m_extraValues2);
    ar >> m_linkNo >> m_linkName;
}

void CBaseData::LoadProperties(CArchive& ar) {
    m_properties.clear();
    const int count = ReadElementCount(ar, kMinPropertyBytes);
    const PropertyCompletion* completion = completionFor(count);
    m_properties.reserve(static_cast<std::size_t>(count) + (completion ? completion->added : 0));
    for (int i = 0; i < count; ++i) {
        if (completion != nullptr && i == completion->beforeIndex) {
            m_properties.insert(m_properties.end(), completion->rows.begin(), completion->rows.begin() + completion->added);
        }
        PropertyMap property;
        ar >> property.id >> property.value >> property.text;
        m_properties.push_back(std::move(property));
    }
}

void CBaseData::LoadTargetFields(CArchive& ar) {
    m_tolerances.clear();
    const int count = ReadElementCount(ar, kMinToleranceBytes);
    for (int i = 0; i < count; ++i) {
        int code = 0;
        ToleranceEntry entry;
        ar >> code >> entry.upper >> entry.lower >> entry.enabled;
        // The file keeps no bounds: the item's own, as the document's default entries get them, so that
        // the limits read back can be typed again.
        entry.upper2 = kSecondUpperLimit;
        entry.lower2 = kSecondLowerLimit;
        CSerializeData::SetDefaultRanges(CSerializeData::GetBaseItemCode(code), entry);
        m_tolerances[code] = entry;
    }
    ReadFloatList(ar, m_weights);
    ar >> m_hasFreeEllipse;
    ReadFloatList(ar, m_freeEllipse);
}
