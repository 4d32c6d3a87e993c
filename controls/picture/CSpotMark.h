#pragma once
// The marks of the measuring position: a symbol of half-size s pixels around a centre, drawn in one colour.
// Lines are drawn from point to point, so the end point of each line stays unpainted.

#include "gdi/CDC.h"

namespace imagora {

class CSpotMark {
public:
    virtual ~CSpotMark() = default;
    virtual void Draw(CDC* pDC, COLORREF color, int s, int x, int y) const = 0;
};

// A circle through (x - s, y - s, x + s, y + s).
class CSpotCircleMark final : public CSpotMark {
public:
    void Draw(CDC* pDC, COLORREF color, int s, int x, int y) const override;
};

// A diagonal cross.
class CSpotCrossMark final : public CSpotMark {
public:
    void Draw(CDC* pDC, COLORREF color, int s, int x, int y) const override;
};

// The circle with an upright cross inside.
class CSpotTargetMark final : public CSpotMark {
public:
    void Draw(CDC* pDC, COLORREF color, int s, int x, int y) const override;
};

}  // namespace imagora
