#pragma once
// The colour-well button: a push button that shows a colour (it draws itself: a swatch of the colour on
// the button's face, none while it is disabled). Pressed, it opens its palette, a dialog of buttons
// painted in its colours the operator answers by choosing one of them or "Other..." (which asks for red,
// green and blue); the chosen colour becomes the well's and is sent to the parent window as
// SEC_WM_COLORCHANGED with the well's control id as wParam and the colour as lParam. Cancelling changes
// nothing.

#include "mfc/CButton.h"

// WM_USER + 101.
constexpr UINT SEC_WM_COLORCHANGED = 0x0400 + 101;

// The palette dialog and its controls, and the dialog for another colour.
constexpr UINT SEC_IDD_WELLPALETTE = 23000;
constexpr int SEC_IDC_WELLCOLOR_FIRST = 23001;  // the palette's colours, in the order of SECWellButton::PaletteColor
constexpr int SEC_WELL_PALETTE_SIZE = 20;
constexpr int SEC_IDC_WELLOTHER = 23040;
constexpr UINT SEC_IDD_WELLOTHER = 23050;
constexpr int SEC_IDC_WELLRED = 23051;
constexpr int SEC_IDC_WELLGREEN = 23052;
constexpr int SEC_IDC_WELLBLUE = 23053;

class SECWellButton : public CButton {
    DECLARE_DYNAMIC(SECWellButton)
public:
    // Takes over the parent's button with the id and shows the colour.
    BOOL Attach(UINT nID, CWnd* pParentWnd, COLORREF crColour);
    void SetColor(COLORREF crColour);
    COLORREF GetColor() const { return m_crColour; }
    // The palette's colours, by index 0 to SEC_WELL_PALETTE_SIZE - 1.
    static COLORREF PaletteColor(int nIndex);
    // A button face with a swatch of the colour, as the item's state (ODS_...) shows it.
    static void DrawWell(HDC hDC, const RECT& rect, COLORREF crColour, UINT nItemState);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    // Runs the palette; true with the colour chosen.
    virtual bool ChooseColor(COLORREF& crColour);
    void OnClicked();

    COLORREF m_crColour = 0;

    DECLARE_MESSAGE_MAP()
};
