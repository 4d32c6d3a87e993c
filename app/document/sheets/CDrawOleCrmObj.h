#pragma once
// Colour plot 1: pushes three components of a colour space per measurement as single points, targets and
// master targets apart from samples, coloured by their pass/fail judgement. Record version 1.0; the value
// sets follow the item without a version test.

#include "CDrawOleObj.h"
#include "ColourPlotValueSets.h"

class CDrawOleCrmObj : public CDrawOleObj {
    DECLARE_SERIAL(CDrawOleCrmObj)
public:
    static constexpr int kKind = 2;

    CDrawOleCrmObj();
    explicit CDrawOleCrmObj(const CRect& position);

    void Serialize(CArchive& ar) override;
    CDrawObj* Clone(int page, CSheetDocument* pDoc) override;
    void SetData(CListManager::EntryList* targets, CListManager::EntryList* samples, const std::vector<int>& itemIds,
                 int reserved) override;
    void RefreshCaption() override;
    void SettingGraphMode() override;
    void SetPropertyCaption(const CString& text) override;
    void SetGraphTitle(const CString& text) override;
    void SetTemplateNo(long number) override;

    const ColourPlotValueSets& GetValueSets() const { return m_sets; }

private:
    enum class Push { kTarget, kMasterTarget, kSample };
    void PushColorValues(ItemComposite& entry, Push as);

    ColourPlotValueSets m_sets;
};
