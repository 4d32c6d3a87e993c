#pragma once
// The property page of rectangles, round rectangles and ellipses: line width (1 to 10), line colour, and
// the fill colour or no fill. Apply hands the values to the owning shape.

#include "CNumCharEdit.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

class CDrawRect;

class CRectObjPropPage : public CPropertyPage {
public:
    enum { IDD = 3006 };
    static constexpr int kWidthSpin = 3003;
    static constexpr int kWidthEdit = 3007;
    static constexpr int kNoFillCheck = 3008;
    static constexpr int kLineColorWell = 3009;
    static constexpr int kFillColorWell = 3010;

    explicit CRectObjPropPage(CDrawRect* pOwner);

    SECWellButton m_fillColorWell;
    SECWellButton m_lineColorWell;
    CNumCharEdit m_widthEdit{CNumCharEdit::MODE_DIGITS};
    CDrawRect* m_pOwner;
    int m_nWidth = 1;
    int m_bNoFill = 0;
    COLORREF m_lineColor = 0;
    COLORREF m_fillColor = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnNoFill();
    void OnChangeWidth();
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
