#pragma once
// The property page of lines: width (1 to 10), style and colour. Dashed and dotted lines are one unit
// wide, so choosing one of them puts the width back to 1 and locks it.

#include "CNumCharEdit.h"
#include "grid/SECWellButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CPropertyPage.h"

class CDrawRect;

class CLineObjPropPage : public CPropertyPage {
public:
    enum { IDD = 3001 };
    static constexpr int kWidthEdit = 3002;
    static constexpr int kWidthSpin = 3003;
    static constexpr int kStyleCombo = 3004;
    static constexpr int kLineColorWell = 3005;
    // The style names, in the order of their values (solid 0, dashed 1, dotted 2), and the note shown when
    // a style puts the width back to 1.
    static constexpr UINT kFirstStyleText = 40005;
    static constexpr int kStyleCount = 3;
    static constexpr UINT kWidthResetText = 40008;

    explicit CLineObjPropPage(CDrawRect* pOwner);

    SECWellButton m_lineColorWell;
    CDrawRect* m_pOwner;
    CNumCharEdit m_widthEdit{CNumCharEdit::MODE_DIGITS};
    int m_nWidth = 1;
    COLORREF m_lineColor = 0;
    int m_nPenStyle = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnSelchangeStyle();
    void OnChangeWidth();
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The value of the selected style; the stored style when none is selected.
    int SelectedStyle() const;

    CComboBox m_styleCombo;
};
