#include "framework/GraphFonts.h"

#include "com/BstrCodePage.h"
#include "gdi/DeviceContext.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"

namespace graphfw {

namespace {

int screenPixelsPerInchY() {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

// The font object description of a LOGFONT; face holds its face name for as long as the description is used.
FONTDESC fontDescOf(const LOGFONT& font, const com::BstrHolder& face) {
    FONTDESC desc;
    desc.lpstrName = face.get();
    desc.cySize.int64 = fontSizeCy(font);
    desc.sWeight = static_cast<SHORT>(font.lfWeight);
    desc.sCharset = font.lfCharSet;
    desc.fItalic = font.lfItalic != 0;
    desc.fUnderline = font.lfUnderline != 0;
    desc.fStrikethrough = font.lfStrikeOut != 0;
    return desc;
}

// A font object described by the LOGFONT, with one reference for the caller; null when it cannot be made.
IFont* fontObjectOf(const LOGFONT& font) {
    const com::BstrHolder face(com::bstrFromAnsi(font.lfFaceName));
    FONTDESC desc = fontDescOf(font, face);
    IFont* made = nullptr;
    if (FAILED(OleCreateFontIndirect(&desc, IID_IFont, reinterpret_cast<void**>(&made)))) return nullptr;
    return made;
}

}  // namespace

std::int64_t fontSizeCy(const LOGFONT& font) {
    return -static_cast<std::int64_t>(font.lfHeight) * 720000 / screenPixelsPerInchY();
}

LOGFONT defaultGuiLogFont() {
    LOGFONT font;
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    return font;
}

int defaultGuiFontPoints() { return static_cast<int>(fontSizeCy(defaultGuiLogFont()) / 10000); }

BOOL PX_LogFont(CPropExchange* pPX, LPCTSTR pszPropName, LOGFONT& font) {
    const LOGFONT gui = defaultGuiLogFont();
    const com::BstrHolder guiFace(com::bstrFromAnsi(gui.lfFaceName));
    const FONTDESC fallback = fontDescOf(gui, guiFace);

    CFontHolder holder;
    if (!pPX->IsLoading()) holder.SetFont(fontObjectOf(font));
    const BOOL ok = PX_Font(pPX, pszPropName, holder, &fallback);
    if (pPX->IsLoading()) {
        HFONT handle = holder.GetFontHandle();
        LOGFONT loaded;
        if (handle != nullptr && ::GetObject(handle, sizeof loaded, &loaded) == static_cast<int>(sizeof loaded)) font = loaded;
    }
    return ok;
}

}  // namespace graphfw
