#pragma once
// Colour plot 2: pushes the measurements of the five display colours (white, black, red, green, blue) of
// each entry into a chromaticity graph control, with the optional tolerance outlines of the settings. The
// bank value is a set of bank bits here: every child whose bit is set may fill a colour. Record version
// 1.0, nothing after the item.

#include "CDrawOleObj.h"

class CDrawOleCrm2Obj : public CDrawOleObj {
    DECLARE_SERIAL(CDrawOleCrm2Obj)
public:
    static constexpr int kKind = 10;
    // The optional tolerances 0 to 4 of the settings.
    static constexpr int kToleranceCount = 5;

    CDrawOleCrm2Obj();
    explicit CDrawOleCrm2Obj(const CRect& position);

    void Draw(CDC* pDC) override;
    void SetData(CListManager::EntryList* targets, CListManager::EntryList* samples, const std::vector<int>& itemIds,
                 int reserved) override;
    void SetObserver(BOOL bTwoDegree) override;
    void RefreshCaption() override;
    void SetDecimalDigits(SHORT first, SHORT secondThird) override;
    void SetFirstDefaultValues(float v1, float v2, float v3, float v4) override;
    void SetSecondThirdDefaultValues(float v1, float v2, float v3, float v4, float v5) override;
    void SettingGraphMode() override;
    void SetPropertyCaption(const CString& text) override;
    void SetGraphTitle(const CString& text) override;
    void SetTemplateNo(long number) override;

    // Each colour points to three floats; a colour without data is null.
    void SetTargetColors(float* white, float* black, float* red, float* green, float* blue, BOOL active);
    void AddDataColors(float* white, float* black, float* red, float* green, float* blue, BOOL active);
    void AddTolerance(SHORT group, float x, float y);
    void ClearTolerance();

private:
    void PushDisplayColors(ItemComposite& entry, bool asTarget, BOOL active);
    void PushTolerances(ItemComposite& entry);

    // Transient: the tolerances go out once per push, from the first entry pushed.
    bool m_tolerancesSent = false;
};
