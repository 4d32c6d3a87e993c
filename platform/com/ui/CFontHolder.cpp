/*
 * Keeps one counted reference to a font object, which SetFont replaces and the destructor drops,
 * and gives out its GDI handle or dispatch face on request.
 */
#include "com/ui/CFontHolder.h"

CFontHolder::CFontHolder(IPropertyNotifySink*) {}

CFontHolder::~CFontHolder() { ReleaseFont(); }

void CFontHolder::InitializeFont(const FONTDESC* pFontDesc, LPDISPATCH pFontDispAmbient) {
    IFont* font = nullptr;
    IFont* ambient = nullptr;
    if (pFontDispAmbient != nullptr &&
        SUCCEEDED(pFontDispAmbient->QueryInterface(IID_IFont, reinterpret_cast<void**>(&ambient)))) {
        // The clone keeps the control's font apart from the container's. If the query or the clone
        // fails, font stays null and the description is used.
        ambient->Clone(&font);
        ambient->Release();
    }
    if (font == nullptr) {
        static const OLECHAR kDefaultName[] = u"MS Sans Serif";
        FONTDESC desc;
        if (pFontDesc != nullptr) {
            desc = *pFontDesc;
        } else {
            desc.lpstrName = const_cast<LPOLESTR>(kDefaultName);
            // The size is a CY, counted in ten-thousandths: 12 points are stored as 120000.
            desc.cySize.int64 = 12 * 10000;
            desc.sWeight = FW_NORMAL;
            desc.sCharset = DEFAULT_CHARSET;
        }
        OleCreateFontIndirect(&desc, IID_IFont, reinterpret_cast<void**>(&font));
    }
    SetFont(font);
}

void CFontHolder::SetFont(LPFONT pNewFont) {
    ReleaseFont();
    m_pFont = pNewFont;
}

void CFontHolder::ReleaseFont() {
    if (m_pFont != nullptr) m_pFont->Release();
    m_pFont = nullptr;
}

HFONT CFontHolder::GetFontHandle() {
    HFONT handle = nullptr;
    // The handle belongs to the font object, so callers must not delete it.
    if (m_pFont != nullptr) m_pFont->get_hFont(&handle);
    return handle;
}

LPFONTDISP CFontHolder::GetFontDispatch() {
    LPFONTDISP dispatch = nullptr;
    if (m_pFont != nullptr) m_pFont->QueryInterface(IID_IFontDisp, reinterpret_cast<void**>(&dispatch));
    return dispatch;
}
