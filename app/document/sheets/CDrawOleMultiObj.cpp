/*
 * Draws one line per measurement across the banks, each bank being a column. SetData clears the
 * control, sets the describe mode and caption, adds the columns from the first entry, and then
 * sends the target and sample series with their alarm zones. Columns are matched by position
 * alone, so names, values and zones all depend on walking an entry's children in the same order.
 * Those walks share the cursor inside the entry and must run one after another, never nested.
 */
#include "CDrawOleMultiObj.h"

#include <algorithm>

#include "CSheetDocument.h"
#include "ItemComposite.h"
#include "mfc/CArchive.h"

IMPLEMENT_SERIAL(CDrawOleMultiObj, CDrawOleTrendObj, 0)

namespace {

constexpr WORD kMultiMinorWritten = 1;
// A child past the 31st has no bank bit of its own.
constexpr int kBankBits = 31;

// The limits of an enabled tolerance entry of the child.
bool ZoneOf(const ItemComponent& child, int code, float& lower, float& upper) {
    bool enabled = false;
    // All three must hold: the code is enabled, its limits can be read and the entry itself is
    // marked enabled. GetTolerance takes upper before lower, the reverse of this function's own
    // parameters.
    return child.IsToleranceEnabled(code) && child.GetTolerance(code, upper, lower, enabled) && enabled;
}

}  // namespace

CDrawOleMultiObj::CDrawOleMultiObj() : CDrawOleMultiObj(CRect(0, 0, 0, 0)) {}

CDrawOleMultiObj::CDrawOleMultiObj(const CRect& position) : CDrawOleTrendObj(position) {
    m_kind = kKind;
    // Every bit is set, as the object plots all banks and not a chosen one.
    m_bank = -1;
}

void CDrawOleMultiObj::Serialize(CArchive& ar) {
    if (ar.IsStoring()) m_versionMinor = kMultiMinorWritten;
    CDrawOleTrendObj::Serialize(ar);
}

SHORT CDrawOleMultiObj::DescribeModeOf(int itemId) {
    // The remainder keeps the sign of the id, so a bank prefix drops out: -11100 gives -1100 and
    // mode 1, -16001 gives -6001 and mode 2, 11100 gives 1100 and mode 0. An exact multiple of
    // 10000, zero included, gives mode 1.
    const int r = itemId % 10000;
    if (r > 0) return 0;
    return r <= -6000 ? 2 : 1;
}

void CDrawOleMultiObj::SetData(CListManager::EntryList* targets, CListManager::EntryList* samples,
                               const std::vector<int>&, int) {
    ClearAll();
    SetDescribeMode(DescribeModeOf(m_itemId));
    RefreshCaption();
    if (targets != nullptr) {
        // Only the first entry defines the columns; the series of the others are laid over them by
        // position.
        if (!targets->empty()) AddBankColumns(*targets->front());
        if (samples != nullptr) {
            // The target line is sent only for a positive item id. With samples present it is the
            // first target, selected or not.
            if (!targets->empty() && m_itemId > 0) PushTargetSeries(*targets->front());
            for (ItemComposite* entry : *samples) PushSampleSeries(*entry, true);
        } else if (m_itemId > 0) {
            ItemComposite* chosen = nullptr;
            // Without a sample list a lone target is drawn regardless of selection; among several,
            // the first selected one is, and if none is selected only the columns remain.
            if (targets->size() == 1) {
                chosen = targets->front();
            } else {
                const auto found = std::find_if(targets->begin(), targets->end(),
                                                [](ItemComposite* entry) { return entry->IsFirstSelected(); });
                if (found != targets->end()) chosen = *found;
            }
            if (chosen != nullptr) PushTargetSeries(*chosen);
        }
    } else if (samples == nullptr) {
        ClearAll();
    } else {
        if (!samples->empty()) AddBankColumns(*samples->front());
        // With no target list the samples are sent without alarm zones.
        for (ItemComposite* entry : *samples) PushSampleSeries(*entry, false);
    }
    InvalidateControl();
}

void CDrawOleMultiObj::AddBankColumns(ItemComposite& entry) {
    int child = 0;
    for (entry.First(); !entry.IsDone(); entry.Next(), ++child) {
        CString name;
        // Child 30 is the last to get a name; the limit also keeps the shift within a positive
        // int. Later children still add a column with an empty name, so that column numbers stay
        // equal to value positions.
        if (m_pDocument != nullptr && child < kBankBits) m_pDocument->GetBankName(1 << child, name);
        AddColumn(name);
    }
}

std::vector<float> CDrawOleMultiObj::ColumnValues(ItemComposite& entry) {
    std::vector<float> values;
    for (entry.First(); !entry.IsDone(); entry.Next()) {
        values.push_back(static_cast<float>(entry.CurrentItem()->GetItemValue(m_itemId)));
    }
    return values;
}

void CDrawOleMultiObj::PushSampleSeries(ItemComposite& entry, bool withZones) {
    // Collected before the zone loop because both move the entry's own cursor.
    std::vector<float> values = ColumnValues(entry);
    if (withZones) {
        long column = 0;
        for (entry.First(); !entry.IsDone(); entry.Next(), ++column) {
            float upper = 0;
            float lower = 0;
            if (ZoneOf(*entry.CurrentItem(), m_itemId, lower, upper)) SetAlarmZone(column, lower, upper);
        }
    }
    // An empty entry is sent as a null pointer with count 0. The first flag marks a sample, the
    // second whether it is the selected one.
    AddSeries(values.empty() ? nullptr : values.data(), static_cast<long>(values.size()), entry.GetFirstName(), TRUE,
              entry.IsFirstSelected());
}

void CDrawOleMultiObj::PushTargetSeries(ItemComposite& entry) {
    std::vector<float> values = ColumnValues(entry);
    long column = 0;
    for (entry.First(); !entry.IsDone(); entry.Next(), ++column) {
        float upper = 0;
        float lower = 0;
        // The difference item's limits, around the target's own value.
        if (ZoneOf(*entry.CurrentItem(), -m_itemId, lower, upper)) {
            // The index is in range because ColumnValues walked the same children. With a target
            // value of 50 and limits of -1 and 1.5 the zone runs from 49 to 51.5.
            const float value = values[static_cast<std::size_t>(column)];
            SetAlarmZone(column, value + lower, value + upper);
        }
    }
    // A target series is flagged as no sample and is always sent as active.
    AddSeries(values.empty() ? nullptr : values.data(), static_cast<long>(values.size()), entry.GetFirstName(), FALSE,
              TRUE);
}

BOOL CDrawOleMultiObj::GetHasTolerance() { return CallGetter("getHasTolerance"); }

void CDrawOleMultiObj::EnableTolerance(BOOL bOn) { CallMethod("enableTolerance", {LateBoundArgument::Bool(bOn)}); }

// No bank suffix is added, since the banks are the columns. Without a document the label is set to
// an empty text.
void CDrawOleMultiObj::RefreshCaption() {
    CString name;
    if (m_pDocument != nullptr) m_pDocument->GetItemName(m_itemId, name);
    SetLabelText(name);
}

void CDrawOleMultiObj::AddColumn(const CString& name) { CallMethod("addColumn", {LateBoundArgument::Text(name)}); }

void CDrawOleMultiObj::AddSeries(float* values, long count, const CString& name, BOOL sample, BOOL active) {
    CallMethod("addData", {LateBoundArgument::R4Array(values), LateBoundArgument::I4(count),
                           LateBoundArgument::Text(name), LateBoundArgument::Bool(sample),
                           LateBoundArgument::Bool(active)});
}

void CDrawOleMultiObj::SetAlarmZone(long column, float lower, float upper) {
    CallMethod("setAlarmZone", {LateBoundArgument::I4(column), LateBoundArgument::R4(lower), LateBoundArgument::R4(upper)});
}

void CDrawOleMultiObj::SetDescribeMode(SHORT mode) { CallMethod("setDescribeMode", {LateBoundArgument::I2(mode)}); }
