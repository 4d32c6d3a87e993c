#pragma once
// The marks a data series draws at its points; the plain mark draws nothing.

#include "gdi/CDC.h"

namespace graphfw {

class CDataMark {
public:
    virtual ~CDataMark() = default;
    // size in pixels
    virtual void Draw(CDC* pDC, COLORREF color, int size, int x, int y);
};

class CCircleMark : public CDataMark {
public:
    void Draw(CDC* pDC, COLORREF color, int size, int x, int y) override;
};

class CSquareMark : public CDataMark {
public:
    void Draw(CDC* pDC, COLORREF color, int size, int x, int y) override;
};

class CCrossMark : public CDataMark {
public:
    void Draw(CDC* pDC, COLORREF color, int size, int x, int y) override;
};

}  // namespace graphfw
