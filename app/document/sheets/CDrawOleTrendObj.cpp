/*
 * Plots one number per measurement in an embedded control. SetData clears it, sends caption and
 * pass/fail colours, then passes the entries to PushTrendValue and repaints at the end. For each
 * entry with a child in the bank, the limits go out before the value.
 */
#include "CDrawOleTrendObj.h"

#include <cfloat>

#include "CSerializeData.h"
#include "CSheetDocument.h"
#include "ItemComposite.h"

IMPLEMENT_SERIAL(CDrawOleTrendObj, CDrawOleObj, 0)

CDrawOleTrendObj::CDrawOleTrendObj() : CDrawOleTrendObj(CRect(0, 0, 0, 0)) {}

CDrawOleTrendObj::CDrawOleTrendObj(const CRect& position) : CDrawOleObj(position) { m_kind = kKind; }

void CDrawOleTrendObj::SetData(CListManager::EntryList* targets, CListManager::EntryList* samples,
                               const std::vector<int>&, int) {
    ClearAll();
    RefreshCaption();
    if (m_pDocument != nullptr) {
        const CSerializeData& settings = m_pDocument->GetSerializeData();
        SetPassFailColor(settings.GetPassValueTextColor(), settings.GetFailValueTextColor());
    }
    if (targets != nullptr && samples != nullptr) {
        if (!targets->empty()) PushTrendValue(*targets->front(), true);
        for (ItemComposite* entry : *samples) PushTrendValue(*entry, false);
    } else if (targets != nullptr) {
        // A lone target is sent as the target value; with two or more, each becomes an ordinary
        // data value instead.
        for (ItemComposite* entry : *targets) PushTrendValue(*entry, targets->size() == 1);
    } else if (samples == nullptr) {
        ClearAll();
    } else {
        for (ItemComposite* entry : *samples) PushTrendValue(*entry, false);
    }
    InvalidateControl();
}

void CDrawOleTrendObj::PushTrendValue(ItemComposite& entry, bool asTarget) {
    const BOOL active = entry.IsFirstSelected();
    const ItemComponent* child = BankChild(entry);
    if (child == nullptr) {
        // The control keeps a place for the measurement that has nothing in this bank.
        if (!asTarget) AddDataValue(FLT_MIN, 0, FALSE);
        return;
    }
    ApplyLimits(*child);
    const auto value = static_cast<float>(child->GetItemValue(m_itemId));
    if (asTarget) {
        // A target is sent as active whatever its selection, unlike a data value.
        SetTargetValue(value, child->GetColor(), TRUE);
    } else {
        AddDataValue(value, child->GetColor(), active);
    }
}

void CDrawOleTrendObj::ApplyLimits(const ItemComponent& child) {
    // Sent for each child, also when the item has no tolerance; the returns below then leave both
    // limits unsent.
    SetWarningLevel(100);
    if (!child.IsToleranceEnabled(m_itemId)) return;
    float upper = 0;
    float lower = 0;
    bool enabled = false;
    if (!child.GetTolerance(m_itemId, upper, lower, enabled)) return;
    SetLowerLimit(lower);
    SetUpperLimit(upper);
}

void CDrawOleTrendObj::SetItemId(int itemId) {
    CDrawOleObj::SetItemId(itemId);
    // The decimals depend on the item, so they are sent again with each change; without a document
    // the control keeps its own setting.
    if (m_pDocument != nullptr) SetDecimalDigit(static_cast<SHORT>(m_pDocument->GetSignificantFigure(itemId)));
}

void CDrawOleTrendObj::RefreshCaption() { SetLabelText(ItemCaption()); }
