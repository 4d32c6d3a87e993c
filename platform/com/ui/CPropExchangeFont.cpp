// Font properties in the three exchanges.
#include "com/BstrCodePage.h"
#include "com/ui/CPropExchange.h"
#include "mfc/CArchiveException.h"

namespace {

constexpr BYTE kFontStreamVersion = 1;
constexpr BYTE kFontItalic = 0x02;
constexpr BYTE kFontUnderline = 0x04;
constexpr BYTE kFontStrikeOut = 0x08;

// A new reference to the holder's font, or to a font of the default when it has none.
IFont* fontToStore(CFontHolder& font, const FONTDESC* pFontDesc, LPFONTDISP pFontDispAmbient) {
    // A holder without a font gets one here and keeps it, so saving can fill an empty holder. The
    // caller must release the reference it gets back, and must expect null when even the default
    // gave no font.
    if (font.m_pFont == nullptr) font.InitializeFont(pFontDesc, pFontDispAmbient);
    if (font.m_pFont != nullptr) font.m_pFont->AddRef();
    return font.m_pFont;
}

}  // namespace

// Loading returns TRUE even when the bag has no usable font, because the default then takes its
// place. Saving returns FALSE as soon as the font can't be had, cloned or written.
BOOL CPropbagPropExchange::ExchangeFontProp(LPCTSTR pszPropName, CFontHolder& font, const FONTDESC* pFontDesc,
                                            LPFONTDISP pFontDispAmbient) {
    const std::u16string name = com::utf16FromUtf8(pszPropName != nullptr ? pszPropName : "");
    VARIANT v;
    VariantInit(&v);
    if (m_bLoading) {
        IFont* stored = nullptr;
        // punkVal and pdispVal share storage in the VARIANT, and IDispatch derives from IUnknown,
        // so one test and one QueryInterface serve both types.
        if (SUCCEEDED(m_pBag->Read(name.c_str(), &v, nullptr)) && (v.vt == VT_DISPATCH || v.vt == VT_UNKNOWN) &&
            v.punkVal != nullptr) {
            IFont* found = nullptr;
            if (SUCCEEDED(v.punkVal->QueryInterface(IID_IFont, reinterpret_cast<void**>(&found)))) {
                // The holder gets a clone, so it doesn't share the font object that the bag handed
                // out, and clearing the variant below doesn't touch it.
                found->Clone(&stored);
                found->Release();
            }
        }
        VariantClear(&v);
        if (stored != nullptr) {
            font.SetFont(stored);
        } else {
            font.InitializeFont(pFontDesc, pFontDispAmbient);
        }
        return TRUE;
    }
    IFont* current = fontToStore(font, pFontDesc, pFontDispAmbient);
    if (current == nullptr) return FALSE;
    // The bag keeps a copy, which later changes of the control's font do not reach.
    IFont* copy = nullptr;
    const HRESULT cloned = current->Clone(&copy);
    current->Release();
    if (FAILED(cloned)) return FALSE;
    v.vt = VT_DISPATCH;
    // From here the variant holds its own reference to the copy. The Release below drops the first
    // one, and the VariantClear after the write drops this one.
    const HRESULT hr = copy->QueryInterface(IID_IFontDisp, reinterpret_cast<void**>(&v.pdispVal));
    copy->Release();
    if (FAILED(hr)) return FALSE;
    const HRESULT written = m_pBag->Write(name.c_str(), &v);
    VariantClear(&v);
    return SUCCEEDED(written);
}

// The stream has no names, so the fields are known by their order alone: the reads here and the
// writes at the end must keep the same sequence and widths.
BOOL CArchivePropExchange::ExchangeFontProp(LPCTSTR, CFontHolder& font, const FONTDESC* pFontDesc,
                                            LPFONTDISP pFontDispAmbient) {
    if (m_bLoading) {
        BYTE version = 0;
        short charset = 0;
        BYTE style = 0;
        short weight = 0;
        DWORD size = 0;
        CString face;
        m_ar >> version;
        // The layout of another version is unknown, so reading can't go on. The throw leaves the
        // holder's font as it was.
        if (version != kFontStreamVersion) AfxThrowArchiveException(CArchiveException::badSchema);
        m_ar >> charset >> style >> weight >> size >> face;
        const com::BstrHolder faceName(com::bstrFromAnsi(face.GetString()));
        FONTDESC desc;
        desc.lpstrName = faceName.get();
        // A CY counts ten-thousandths, here of a point: a stored 82500 is a font of 8.25 points.
        desc.cySize.int64 = size;
        desc.sWeight = weight;
        desc.sCharset = charset;
        desc.fItalic = (style & kFontItalic) != 0;
        desc.fUnderline = (style & kFontUnderline) != 0;
        desc.fStrikethrough = (style & kFontStrikeOut) != 0;
        IFont* loaded = nullptr;
        // All fields have been read by now, so a failure here still leaves the stream positioned
        // after the font.
        if (FAILED(OleCreateFontIndirect(&desc, IID_IFont, reinterpret_cast<void**>(&loaded)))) return FALSE;
        font.SetFont(loaded);
        return TRUE;
    }
    IFont* current = fontToStore(font, pFontDesc, pFontDispAmbient);
    if (current == nullptr) return FALSE;
    com::BstrHolder name;
    CY size{};
    SHORT weight = 0;
    SHORT charset = 0;
    BOOL italic = FALSE;
    BOOL underline = FALSE;
    BOOL strike = FALSE;
    current->get_Name(name.put());
    current->get_Size(&size);
    current->get_Weight(&weight);
    current->get_Charset(&charset);
    current->get_Italic(&italic);
    current->get_Underline(&underline);
    current->get_Strikethrough(&strike);
    current->Release();
    // An italic, struck-out font gives 0x02 | 0x08 = 0x0A, which loading splits again with the
    // same masks.
    const BYTE style = static_cast<BYTE>((italic ? kFontItalic : 0) | (underline ? kFontUnderline : 0) |
                                         (strike ? kFontStrikeOut : 0));
    // The stream has 32 bits for the size while CY has 64, so larger values are capped at
    // 0xFFFFFFFF instead of losing their high bits.
    const auto size32 = static_cast<DWORD>(std::min<std::int64_t>(size.int64, 0xFFFFFFFF));
    m_ar << kFontStreamVersion << static_cast<short>(charset) << style << static_cast<short>(weight) << size32
         << CString(com::ansiFromBstr(name.get()).c_str());
    return TRUE;
}

BOOL CResetPropExchange::ExchangeFontProp(LPCTSTR, CFontHolder& font, const FONTDESC* pFontDesc,
                                          LPFONTDISP pFontDispAmbient) {
    // The holder's present font isn't consulted: a reset replaces it with the ambient font or the
    // described one.
    font.InitializeFont(pFontDesc, pFontDispAmbient);
    return TRUE;
}

BOOL PX_Font(CPropExchange* pPX, LPCTSTR pszPropName, CFontHolder& font, const FONTDESC* pFontDesc,
             LPFONTDISP pFontDispAmbient) {
    return pPX->ExchangeFontProp(pszPropName, font, pFontDesc, pFontDispAmbient);
}
