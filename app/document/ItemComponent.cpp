#include "ItemComponent.h"

#include <cfloat>
#include <cmath>

#include "CBaseData.h"
#include "CSerializeData.h"
#include "ItemStrings.h"

namespace {

// An entry composite wraps no record; what it is asked about reads as an empty record.
const CBaseData& EmptyRecord() {
    static const CBaseData record;
    return record;
}

// A data format from a file could name millions of wavelengths.
constexpr long long kMaxWavelengths = 100000;

}  // namespace

ItemComponent::ItemComponent() { m_defaultText = LoadText(ItemStrings::kDefaultText); }

ItemComponent::~ItemComponent() = default;

void ItemComponent::SetSettings(CSerializeData* settings) { m_settings = settings; }

CString ItemComponent::LoadText(UINT id) const {
    CString text;
    text.LoadString(id);
    return text;
}

int ItemComponent::GetIndexBit() const { return m_index >= 0 && m_index < 31 ? 1 << m_index : 0; }

const CBaseData& ItemComponent::Record() const { return m_record != nullptr ? *m_record : EmptyRecord(); }

int ItemComponent::GetNumber() const { return Record().GetNumber(); }
CString ItemComponent::GetName() const { return Record().GetName(); }
CString ItemComponent::GetComment() const { return Record().GetComment(); }
int ItemComponent::GetKind() const { return Record().GetKind(); }
void ItemComponent::SetKind(int kind) {
    if (m_record != nullptr) m_record->SetKind(kind);
}
bool ItemComponent::IsKindFlagged() const { return Record().IsKindFlagged(); }
int ItemComponent::GetDataClass() const { return Record().GetDataClass(); }
int ItemComponent::GetTargetNo() const { return Record().GetTargetNo(); }
CString ItemComponent::GetTargetName() const { return Record().GetTargetName(); }
COLORREF ItemComponent::GetColor() const { return Record().GetColor(); }
void ItemComponent::SetColor(COLORREF color) {
    if (m_record != nullptr) m_record->GetColor() = color;
}
COLORREF ItemComponent::GetMarkColor() const { return Record().GetMarkColor(); }
void ItemComponent::SetMarkColor(COLORREF color) {
    if (m_record != nullptr) m_record->SetMarkColor(color);
}
CString ItemComponent::GetPicturePath() const { return Record().GetPicturePath(); }
void ItemComponent::SetPicturePath(const CString& path) {
    if (m_record != nullptr) m_record->SetPicturePath(path);
}
const std::vector<double>& ItemComponent::GetSpectralData() const { return Record().GetSpectrum(); }
void ItemComponent::SetSpectrum(const std::vector<double>& spectrum) {
    if (m_record != nullptr) m_record->SetSpectrum(spectrum);
}
FormatMap ItemComponent::GetDataFormat() const { return Record().GetDataFormat(); }
void ItemComponent::SetDataFormat(const FormatMap& format) {
    if (m_record != nullptr) m_record->SetDataFormat(format);
}

int ItemComponent::GetWavelengths(std::vector<float>& out) const {
    const FormatMap& format = Record().GetDataFormat();
    out.clear();
    if (format.pitch <= 0 || format.longWave < format.shortWave) return format.pitch;
    const long long count =
        (static_cast<long long>(format.longWave) - format.shortWave) / format.pitch + 1;
    if (count > kMaxWavelengths) return format.pitch;
    out.reserve(static_cast<std::size_t>(count));
    for (long long i = 0; i < count; ++i) {
        out.push_back(static_cast<float>(format.shortWave + i * format.pitch));
    }
    return format.pitch;
}

const std::vector<double>& ItemComponent::GetSlotValues(int slot) const {
    return Record().GetSlotValues(slot == 0 || slot == 1 ? slot : 2);
}
void ItemComponent::SetSlotValues(const std::vector<double>& slot1, const std::vector<double>& slot2,
                                  const std::vector<double>& slot3) {
    if (m_record != nullptr) m_record->SetSlotValues(slot1, slot2, slot3);
}
void ItemComponent::SetIlluminants(const std::vector<int>& illuminants) {
    if (m_record != nullptr) m_record->SetIlluminants(illuminants);
}
void ItemComponent::SetObserver(int observer) {
    if (m_record != nullptr) m_record->SetObserver(observer);
}
const std::vector<PropertyMap>& ItemComponent::GetProperties() const { return Record().GetProperties(); }
void ItemComponent::SetProperties(const std::vector<PropertyMap>& properties) {
    if (m_record != nullptr) m_record->SetProperties(properties);
}
void ItemComponent::SetPropertyValue(int id, int value, const CString& text) {
    if (m_record != nullptr) m_record->SetPropertyValue(id, value, text);
}
int ItemComponent::GetPropertyValue(int id) const {
    const CBaseData& record = Record();
    const auto property = record.FindProperty(id);
    return property != record.GetProperties().end() ? property->value : 0;
}

const ToleranceEntry* ItemComponent::FindToleranceEntry(int code) const {
    const ToleranceMap& tolerances = Record().GetTolerances();
    const auto found = tolerances.find(code);
    return found != tolerances.end() ? &found->second : nullptr;
}

bool ItemComponent::GetTolerance(int code, float& upper, float& lower, bool& enabled) const {
    const ToleranceEntry* entry = FindToleranceEntry(code);
    if (entry == nullptr) return false;
    upper = entry->upper;
    lower = entry->lower;
    enabled = entry->enabled;
    return true;
}
bool ItemComponent::GetToleranceEntry(int code, ToleranceEntry& entry) const {
    const ToleranceEntry* found = FindToleranceEntry(code);
    if (found == nullptr) return false;
    entry = *found;
    return true;
}
void ItemComponent::SetTolerance(int code, const ToleranceEntry& entry) {
    if (m_record != nullptr) m_record->SetTolerance(code, entry);
}
void ItemComponent::RemoveTolerance(int code) {
    if (m_record != nullptr) m_record->RemoveTolerance(code);
}
bool ItemComponent::IsToleranceEnabled(int code) const {
    const ToleranceEntry* entry = FindToleranceEntry(code);
    return entry != nullptr && entry->enabled;
}
const std::vector<float>& ItemComponent::GetFreeEllipse() const { return Record().GetFreeEllipse(); }
bool ItemComponent::HasFreeEllipse() const { return Record().HasFreeEllipse(); }

bool ItemComponent::FindItemValue(int code, double& value) const {
    for (const ColorValue& item : Record().GetColorValues()) {
        if (item.code == code) {
            value = item.value;
            return true;
        }
    }
    return false;
}

double ItemComponent::GetItemValue(int code) const {
    double value = FLT_MAX;
    return FindItemValue(code, value) ? value : FLT_MAX;
}

int ItemComponent::GetItemValueAsInt(int code) const {
    double value = 0.0;
    if (!FindItemValue(code, value)) return 0;
    // A missing value (FLT_MAX) or any other value beyond an int has no integer form.
    if (!(std::fabs(value) < 2147483648.0)) return 0;
    return static_cast<int>(value);
}

void ItemComponent::SetFormulaItemValue(int code, double value) {
    if (m_record == nullptr || code < 42501 || code > 42503) return;
    for (ColorValue& item : m_record->GetColorValues()) {
        if (item.code == code) {
            item.value = value;
            return;
        }
    }
}

void ItemComponent::ApplyDefaultTolerances(bool keepExisting) {
    if (m_settings == nullptr || m_record == nullptr) return;
    const std::vector<ItemMap> items = m_settings->GetItemList();
    for (const ItemMap& item : items) {
        ToleranceEntry entry;
        if (!m_settings->GetDefaultTolerance(m_index, item.id, entry)) continue;
        if (!keepExisting) {
            m_record->SetTolerance(item.id, entry);
        } else if (!m_record->HasTolerance(item.id)) {
            // The item's built-in default rather than the set's entry.
            ToleranceEntry builtIn;
            builtIn.upper = 1.0f;
            builtIn.lower = -1.0f;
            builtIn.upper2 = 5.0f;
            builtIn.lower2 = -5.0f;
            builtIn.enabled = false;
            CSerializeData::SetDefaultEntry(item.id, builtIn);
            m_record->SetTolerance(item.id, builtIn);
        }
    }
    if (!keepExisting) {
        std::vector<float> weights;
        m_settings->GetToleranceWeights(m_index, weights);
        m_record->SetWeights(weights);
    }
}
