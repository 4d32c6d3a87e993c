#pragma once
// The label object: shows one item of one measurement as text, or as a colour patch for the display colour
// and the colour items. Record version 1.3: after the item the text mode, the source and the
// unlinked-target flag (4 bytes each); records before 1.3 have no flag.

#include "CDrawOleObj.h"

class CDrawOleLabelObj : public CDrawOleObj {
    DECLARE_SERIAL(CDrawOleLabelObj)
public:
    static constexpr int kKind = 6;

    CDrawOleLabelObj();
    explicit CDrawOleLabelObj(const CRect& position);

    void Serialize(CArchive& ar) override;
    CDrawObj* Clone(int page, CSheetDocument* pDoc) override;
    void SetData(CListManager::EntryList* targets, CListManager::EntryList* samples, const std::vector<int>& itemIds,
                 int reserved) override;
    // "setNumericalMode"(true), then an empty "setDataString".
    void ClearAll() override;
    void SetLabelText(const CString& text) override;
    void RefreshCaption() override;
    void SetUseUnlinkedTarget(BOOL bUse) override { m_useUnlinked = bUse ? 1 : 0; }
    BOOL GetUseUnlinkedTarget() override { return m_useUnlinked; }

    int GetTextMode() const { return m_textMode; }
    void SetTextMode(int mode) { m_textMode = mode; }
    // 0 shows a target, 1 or 2 a sample.
    int GetSource() const { return m_source; }
    void SetSource(int source) { m_source = source; }

    void SetNumericalMode(BOOL bOn);
    void SetLabelColors(ULONG textColour, ULONG backColour);
    void SetDataString(const CString& text);

private:
    void PushLabel(ItemComposite& entry);

    int m_textMode = 0;
    int m_source = 1;
    int m_useUnlinked = 0;
};
