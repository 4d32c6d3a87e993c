#pragma once
// A static control with a background brush and a text colour of its own, and a font that can be made heavy.

#include "gdi/CGdiObject.h"
#include "mfc/CButton.h"

class CStaticCtrl : public CStatic {
public:
    static constexpr LONG kBoldHeight = 12;

    // The default GUI font, the window-text colour and a brush of the button face.
    CStaticCtrl();

    // Each redraws at once.
    void SetBkColor(COLORREF colour);
    void SetTextColor(COLORREF colour);
    // On: heavy at height 12; off: normal weight, the height kept.
    void SetBold(BOOL on);

    const LOGFONT& GetLogFont() const { return m_logFont; }
    COLORREF GetTextColor() const { return m_crText; }

protected:
    // The reflected control colour: the control's brush, and for a static its text colour on a transparent
    // background; the control's font is selected too, so that the text is drawn in it.
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

private:
    void RedrawNow();

    LOGFONT m_logFont{};
    COLORREF m_crText = 0;
    CBrush m_brush;
    CFont m_font;
};
