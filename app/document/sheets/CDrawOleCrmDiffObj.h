#pragma once
// The colour-difference object: pushes target and sample points of a colour-difference item with their
// pass/fail colouring and the target's tolerances (box, dE, CMC, dE94, dE00, free ellipse, dC, dH). Some
// targets go through the control's parallel master calls; the master swap exchanges which.
//
// Sources: CDrawOleCrmDiffObj.cpp (object, push), CDrawOleCrmDiffObjCalls.cpp (tolerances, calls).
//
// Record version 1.1: after the item the value sets (1 + 4 + 1 + 1 bytes), then the master swap (1 byte),
// which a 1.0 record does not have.

#include "CDrawOleObj.h"
#include "ColourPlotValueSets.h"

class CDrawOleCrmDiffObj : public CDrawOleObj {
    DECLARE_SERIAL(CDrawOleCrmDiffObj)
public:
    static constexpr int kKind = 3;
    static constexpr WORD kVersionMinorWritten = 1;

    CDrawOleCrmDiffObj();
    explicit CDrawOleCrmDiffObj(const CRect& position);

    void Serialize(CArchive& ar) override;
    CDrawObj* Clone(int page, CSheetDocument* pDoc) override;
    void SetData(CListManager::EntryList* targets, CListManager::EntryList* samples, const std::vector<int>& itemIds,
                 int reserved) override;
    BOOL GetHasTolerance() override;
    void EnableTolerance(BOOL bOn) override;
    void RefreshCaption() override;
    void SettingGraphMode() override;
    void SetPropertyCaption(const CString& text) override;
    void SetGraphTitle(const CString& text) override;

    void SetLabMode(BOOL bOn);
    void SetMasterSwap(BOOL swap) { m_masterSwap = swap ? 1 : 0; }
    BOOL GetMasterSwap() const { return m_masterSwap; }
    const ColourPlotValueSets& GetValueSets() const { return m_sets; }

    // Each pair: the plain call and its master call.
    void SetDeltaE(bool master, float limit);
    void SetDeltaE94(bool master, float limit, float kL, float kC, float kH);
    void SetCMC(bool master, float limit, float l, float c);
    void SetDeltaE00(float limit, float kL, float kC, float kH, float c1, float c2, float c3);
    void SetBoxTolerance(bool master, const float (&limits)[6]);
    void SetDeltaC(bool master, float upper, float lower);
    void SetDeltaH(bool master, float upper, float lower);
    // Five arrays of three floats each.
    void SetFreeEllipse(bool master, float* a, float* b, float* c, float* d, float* e);

private:
    enum class Push { kTarget, kMasterTarget, kSample };
    void PushDiffData(ItemComposite& entry, Push as, BOOL active, bool masterRequest);
    void PushDiffTolerances(int set, int space, const ItemComponent& child, bool master);
    void PushLabTolerances(int set, const ItemComponent& child, bool master);

    ColourPlotValueSets m_sets;
    BYTE m_masterSwap = 0;
};
