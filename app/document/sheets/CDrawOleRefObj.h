#pragma once
// The spectral object: pushes the spectra of the document's current target and samples into a spectral
// graph control, with the bank's name as the group caption. No fields of its own; record version 1.0.

#include "CDrawOleObj.h"

class CDrawOleRefObj : public CDrawOleObj {
    DECLARE_SERIAL(CDrawOleRefObj)
public:
    static constexpr int kKind = 1;

    CDrawOleRefObj();
    explicit CDrawOleRefObj(const CRect& position);

    void SetData(CListManager::EntryList* targets, CListManager::EntryList* samples, const std::vector<int>& itemIds,
                 int reserved) override;
    BOOL GetHasRefDiff() override;
    void EnableRefDiff(BOOL bOn) override;
    void RefreshCaption() override;

    void SetWaveLength(float* wavelengths, long count);
    void SetTargetSpectrum(float* values, long count, UINT colour);
    void AddSpectrum(float* values, long count, UINT colour, BOOL active);
    void SetGroupName(const CString& text);

private:
    void PushSpectrum(ItemComposite& entry, bool asTarget);
};
