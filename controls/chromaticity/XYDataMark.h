#pragma once
// The point marks of the chromaticity graph. size is the half size in pixels and (x, y) the centre; clip is
// the clip region the caller has selected into the DC and gets back after the mark (may be null).

#include "gdi/CDC.h"
#include "gdi/CRgn.h"

namespace zovaroxy {

class CDataMark {
public:
    virtual ~CDataMark() = default;
    virtual void Draw(CDC* pDC, const COLORREF& color, const int& size, const int& x, const int& y, CRgn* clip) = 0;
};

class CCircleMark : public CDataMark {
public:
    void Draw(CDC* pDC, const COLORREF& color, const int& size, const int& x, const int& y, CRgn* clip) override;
};

class CCrossMark : public CDataMark {
public:
    void Draw(CDC* pDC, const COLORREF& color, const int& size, const int& x, const int& y, CRgn* clip) override;
};

class CSquareMark : public CDataMark {
public:
    void Draw(CDC* pDC, const COLORREF& color, const int& size, const int& x, const int& y, CRgn* clip) override;
};

// Apex up.
class CTriangleMark : public CDataMark {
public:
    void Draw(CDC* pDC, const COLORREF& color, const int& size, const int& x, const int& y, CRgn* clip) override;
};

class CDiamondMark : public CDataMark {
public:
    void Draw(CDC* pDC, const COLORREF& color, const int& size, const int& x, const int& y, CRgn* clip) override;
};

}  // namespace zovaroxy
