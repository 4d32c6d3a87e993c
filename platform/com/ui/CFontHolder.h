#pragma once
// CFontHolder: how a control keeps one of its font properties, as a font object (OleFont.h) that it can
// hand to containers and draw with.

#include "com/ui/OleFont.h"

struct IPropertyNotifySink;

class CFontHolder {
public:
    // Changes are not reported to the sink: nothing here listens for them.
    explicit CFontHolder(IPropertyNotifySink* pNotify = nullptr);
    ~CFontHolder();
    CFontHolder(const CFontHolder&) = delete;
    CFontHolder& operator=(const CFontHolder&) = delete;

    // A copy of the ambient font when one is given, else a font of the description (null: "MS Sans Serif",
    // 12 points, normal weight).
    void InitializeFont(const FONTDESC* pFontDesc = nullptr, LPDISPATCH pFontDispAmbient = nullptr);
    // Takes over the caller's reference to the font (null: no font).
    void SetFont(LPFONT pNewFont);
    void ReleaseFont();
    // Null without a font.
    HFONT GetFontHandle();
    // The font's IFontDisp with a reference for the caller; null without a font.
    LPFONTDISP GetFontDispatch();

    LPFONT m_pFont = nullptr;
};
