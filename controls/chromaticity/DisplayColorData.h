#pragma once
// One target or one sample: the values of the five display colours, each null until it is first given.

#include "mfc/CObject.h"
#include "chromaticity/ColorValue.h"
#include "win32/WinTypes.h"

namespace zovaroxy {

class CDisplayColorData : public CObject {
    DECLARE_DYNAMIC(CDisplayColorData)
public:
    CDisplayColorData() = default;
    ~CDisplayColorData() override;
    CDisplayColorData(const CDisplayColorData&) = delete;
    CDisplayColorData& operator=(const CDisplayColorData&) = delete;

    // Each non-null pointer holds three floats (first, second, third item) for its colour; a null one leaves
    // that colour as it was, so a colour once given stays until Clear.
    void Set(const float* whiteIn, const float* blackIn, const float* redIn, const float* greenIn, const float* blueIn,
             BOOL activeIn);
    void Clear();
    BOOL IsActive() const { return active; }
    CColorValue* GetWhite() const { return white; }
    CColorValue* GetBlack() const { return black; }
    CColorValue* GetRed() const { return red; }
    CColorValue* GetGreen() const { return green; }
    CColorValue* GetBlue() const { return blue; }

    CColorValue* white = nullptr;
    CColorValue* black = nullptr;
    CColorValue* red = nullptr;
    CColorValue* green = nullptr;
    CColorValue* blue = nullptr;
    BOOL active = 0;
    // A colour of its own (its judgement's), drawn instead of the plot's colour while it is active;
    // CLR_INVALID for none.
    COLORREF ownColor = 0xFFFFFFFF;
};

}  // namespace zovaroxy
