#pragma once
// CLabelObjPropPage: the label's "Property" page (dialog 102): the caption's text, colour, font and
// alignment, the background and the frame. Apply hands the values to the control.

#include "CNumCharEdit.h"
#include "gdi/Fonts.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace label {

class CLabelCtrl;

class CLabelObjPropPage : public CPropertyPage {
public:
    explicit CLabelObjPropPage(CLabelCtrl* control);

    CLabelCtrl* control;
    // In data mode the text is the item's name, which the container sets.
    BOOL numericalMode = FALSE;
    int hideName = FALSE;
    CString text;
    int noneFill = TRUE;
    int textAlign = 0;
    COLORREF stringColor = 0;
    COLORREF bkColor = 0;
    COLORREF frameColor = 0;
    long frameSize = 1;
    int noneFrame = TRUE;
    LOGFONT logFont;
    // Tenths of a point, as the font dialog answers; taken only when a font was chosen.
    int pointSize = 10;
    bool fontChosen = false;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;

    void OnTransparent();
    void OnNoFrame();
    void OnFont();
    void OnModifiedBy(UINT id);
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    SECWellButton m_textWell;
    SECWellButton m_backWell;
    SECWellButton m_frameWell;
    CNumCharEdit m_widthEdit{CNumCharEdit::MODE_DIGITS};
    int m_pageWrites = 0;
};

}  // namespace label
