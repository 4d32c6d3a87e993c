/*
 * Gives a measurement record its starting values and answers lookups of its properties, tolerances
 * and kind. Properties are searched from the front of a vector, so the first entry with an id
 * hides later ones, while tolerances are keyed by code. A lookup that misses adds nothing and
 * reports an end iterator, an empty text or nullopt.
 */
#include "CBaseData.h"

#include <algorithm>
#include <cfloat>

IMPLEMENT_SERIAL(CBaseData, CObject, 1)

namespace {

constexpr int kGroupProperty = 2010;

}  // namespace

// FLT_MAX lies far outside the fractions of width and height that a placed mark has, so a new
// record's position cannot be taken for one.
CBaseData::CBaseData()
    : m_color(RGB(136, 136, 136)), m_pictureX(FLT_MAX), m_pictureY(FLT_MAX), m_weights(kWeightCount, 1.0f) {}

CBaseData::CBaseData(const CBaseData& other) = default;
CBaseData& CBaseData::operator=(const CBaseData& other) = default;
CBaseData::CBaseData(CBaseData&& other) noexcept = default;
CBaseData& CBaseData::operator=(CBaseData&& other) noexcept = default;
CBaseData::~CBaseData() = default;

// The reference is to the member itself, so a later SetSlotValues changes what the caller sees.
const std::vector<double>& CBaseData::GetSlotValues(int slot) const {
    switch (slot) {
        case 0: return m_slotValues1;
        case 1: return m_slotValues2;
        default: return m_slotValues3;
    }
}

void CBaseData::SetSlotValues(const std::vector<double>& slot1, const std::vector<double>& slot2,
                              const std::vector<double>& slot3) {
    m_slotValues1 = slot1;
    m_slotValues2 = slot2;
    m_slotValues3 = slot3;
}

void CBaseData::GetPicturePosition(float& x, float& y) const {
    x = m_pictureX;
    y = m_pictureY;
}

void CBaseData::SetPicturePosition(float x, float y) {
    m_pictureX = x;
    m_pictureY = y;
}

void CBaseData::ResetWeights() { m_weights.assign(kWeightCount, 1.0f); }

// Replacing the property list invalidates the iterator; compare it with the end of the list before
// using it.
std::vector<PropertyMap>::iterator CBaseData::FindProperty(int id) {
    return std::find_if(m_properties.begin(), m_properties.end(), [id](const PropertyMap& p) { return p.id == id; });
}

std::vector<PropertyMap>::const_iterator CBaseData::FindProperty(int id) const {
    return std::find_if(m_properties.begin(), m_properties.end(), [id](const PropertyMap& p) { return p.id == id; });
}

void CBaseData::SetPropertyValue(int id, int value, const CString& text) {
    const auto property = FindProperty(id);
    if (property == m_properties.end()) return;
    property->value = value;
    property->text = text;
}

CString CBaseData::GetGroupText() const {
    const auto property = FindProperty(kGroupProperty);
    return property == m_properties.end() ? CString() : property->text;
}

// Returns a copy, so changing the result leaves the stored tolerance alone; SetTolerance writes it
// back.
std::optional<ToleranceEntry> CBaseData::FindTolerance(int code) const {
    const auto entry = m_tolerances.find(code);
    if (entry == m_tolerances.end()) return std::nullopt;
    return entry->second;
}

bool CBaseData::IsKindFlagged() const {
    switch (m_kind) {
        case 1: case 3: case 5: case 9: case 10: case 12: return false;
        // Unlisted numbers count as spectral too, including the starting kind 2.
        default: return true;
    }
}

bool CBaseData::IsBankKind() const { return m_kind == 4 || m_kind == 5; }
