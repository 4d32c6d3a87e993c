#pragma once
// The pseudo-colour object: shows the measured colour of one measurement as a swatch with the item's name.
// Constructed as version 1.1, written as 1.3: after the item the value set, the source and the
// unlinked-target flag (4 bytes each); a 1.0 record has no flag.

#include "CDrawOleObj.h"

class CDrawOlePseudoColorObj : public CDrawOleObj {
    DECLARE_SERIAL(CDrawOlePseudoColorObj)
public:
    static constexpr int kKind = 7;
    // The colour item the object shows, whatever it was created with.
    static constexpr int kColourItem = 2110;

    CDrawOlePseudoColorObj();
    explicit CDrawOlePseudoColorObj(const CRect& position);

    void Serialize(CArchive& ar) override;
    CDrawObj* Clone(int page, CSheetDocument* pDoc) override;
    void SetData(CListManager::EntryList* targets, CListManager::EntryList* samples, const std::vector<int>& itemIds,
                 int reserved) override;
    void SetLabelText(const CString& text) override;
    void RefreshCaption() override;
    void SetUseUnlinkedTarget(BOOL bUse) override { m_useUnlinked = bUse ? 1 : 0; }
    BOOL GetUseUnlinkedTarget() override { return m_useUnlinked; }

    int GetValueSet() const { return m_valueSet; }
    void SetValueSet(int set) { m_valueSet = set; }
    // 0 shows a target, any other value a sample.
    int GetSource() const { return m_source; }
    void SetSource(int source) { m_source = source; }

    void SetColor(ULONG colour);

private:
    void PushColor(ItemComposite& entry);

    int m_valueSet = 0;
    int m_source = 1;
    int m_useUnlinked = 0;
};
