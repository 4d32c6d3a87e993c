#pragma once
// The picture object: shows the picture attached to one measurement with its measuring-position mark.
// Record version 1.1: after the item the source and the unlinked-target flag (4 bytes each), which a 1.0
// record does not have.

#include "CDrawOleObj.h"

class CDrawOleImageObj : public CDrawOleObj {
    DECLARE_SERIAL(CDrawOleImageObj)
public:
    static constexpr int kKind = 5;

    CDrawOleImageObj();
    explicit CDrawOleImageObj(const CRect& position);

    void Serialize(CArchive& ar) override;
    CDrawObj* Clone(int page, CSheetDocument* pDoc) override;
    void SetData(CListManager::EntryList* targets, CListManager::EntryList* samples, const std::vector<int>& itemIds,
                 int reserved) override;
    // "clearFile", then "clearMark".
    void ClearAll() override;
    void SetUseUnlinkedTarget(BOOL bUse) override { m_useUnlinked = bUse ? 1 : 0; }
    BOOL GetUseUnlinkedTarget() override { return m_useUnlinked; }

    // 0 shows a target, any other value a sample.
    int GetSource() const { return m_source; }
    void SetSource(int source) { m_source = source; }

    void SetPath(const CString& path);
    void SetMesPosition(float x, float y);
    void SetMarkColor(UINT colour);

private:
    void PushPicture(ItemComposite& entry);

    int m_source = 1;
    int m_useUnlinked = 0;
};
