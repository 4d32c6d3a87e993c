#pragma once
// The trend object: sends one value of its item per target and sample to a trend/histogram control, with
// the item's tolerance as lower and upper limit lines. The statistic object is the same object with the
// control in statistics-only mode. Record version 1.0, nothing after the item.
//
// Sources: CDrawOleTrendObj.cpp (push, caption), CDrawOleTrendObjCalls.cpp (the control's calls).

#include "CDrawOleObj.h"

class CDrawOleTrendObj : public CDrawOleObj {
    DECLARE_SERIAL(CDrawOleTrendObj)
public:
    static constexpr int kKind = 4;

    CDrawOleTrendObj();
    explicit CDrawOleTrendObj(const CRect& position);

    void SetData(CListManager::EntryList* targets, CListManager::EntryList* samples, const std::vector<int>& itemIds,
                 int reserved) override;
    BOOL GetStatisticalMode() override;
    void EnableStatisticalVal(BOOL bOn) override;
    void SetLabelText(const CString& text) override;
    // Also sends the document's decimals of the item.
    void SetItemId(int itemId) override;
    void RefreshCaption() override;

    void SetDecimalDigit(SHORT decimals);
    void SetGraphMode(BOOL bTrend);
    BOOL GetGraphMode();
    BOOL GetNormDistMode();
    void EnableNormDist(BOOL bOn);
    void EnableStatisticalOnly(BOOL bOn);
    void SetPassFailColor(ULONG passColour, ULONG failColour);
    void SetTargetValue(float value, UINT colour, BOOL active);
    void AddDataValue(float value, UINT colour, BOOL active);
    void SetUpperLimit(float value);
    void SetLowerLimit(float value);

private:
    void PushTrendValue(ItemComposite& entry, bool asTarget);
    void ApplyLimits(const ItemComponent& child);
};
