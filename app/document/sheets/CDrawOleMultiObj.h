#pragma once
// The line object: sends, per measurement, one value per bank to a multi-column line-graph control, the
// banks being the columns, with alarm zones from the tolerances. Bank value -1 (every bank). Record
// version 1.1, nothing after the item.

#include "CDrawOleTrendObj.h"

class CDrawOleMultiObj : public CDrawOleTrendObj {
    DECLARE_SERIAL(CDrawOleMultiObj)
public:
    static constexpr int kKind = 8;

    CDrawOleMultiObj();
    explicit CDrawOleMultiObj(const CRect& position);

    void Serialize(CArchive& ar) override;
    void SetData(CListManager::EntryList* targets, CListManager::EntryList* samples, const std::vector<int>& itemIds,
                 int reserved) override;
    BOOL GetHasTolerance() override;
    void EnableTolerance(BOOL bOn) override;
    void RefreshCaption() override;

    // 0 for a value, 2 for a colour difference (-6000 and beyond), 1 for other differences.
    static SHORT DescribeModeOf(int itemId);

    void AddColumn(const CString& name);
    void AddSeries(float* values, long count, const CString& name, BOOL sample, BOOL active);
    void SetAlarmZone(long column, float lower, float upper);
    void SetDescribeMode(SHORT mode);

private:
    void AddBankColumns(ItemComposite& entry);
    void PushSampleSeries(ItemComposite& entry, bool withZones);
    void PushTargetSeries(ItemComposite& entry);
    // The item's value of each child, FLT_MAX where missing.
    std::vector<float> ColumnValues(ItemComposite& entry);
};
