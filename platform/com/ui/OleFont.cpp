/*
 * Keeps a font's description in one COM object and makes the matching screen HFONT only when it is
 * asked for. OleCreateFontIndirect checks the description and builds the object; get_hFont turns
 * the current fields into a FONTDESC, then through logFontOf into a LOGFONT, and caches the
 * handle. A changed property, whether set through IFont or through Invoke, ends in retireHandle,
 * so the next get_hFont makes a new handle. Old handles stay in m_retired until the object is
 * destroyed.
 */
#include "com/ui/OleFont.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "com/BstrCodePage.h"
#include "com/TypeInfoBuilder.h"
#include "gdi/DeviceContext.h"
#include "win32/MulDiv.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"

namespace {

// Bold is not stored apart: put_Bold writes one of these into the weight, and get_Bold tests the
// weight against 550. A weight of 600 thus reads as bold, and setting Bold on it moves it to 700.
constexpr SHORT kBoldWeight = 700;
constexpr SHORT kNormalWeight = 400;

// A device that reports no positive resolution counts as 96, so the height in logFontOf cannot
// turn zero or change sign because of it.
int screenPixelsPerInchY() {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

struct FontNames {
    const char16_t* name;
    DISPID id;
};
constexpr FontNames kNames[] = {
    {u"Name", DISPID_FONT_NAME},     {u"Size", DISPID_FONT_SIZE},     {u"Bold", DISPID_FONT_BOLD},
    {u"Italic", DISPID_FONT_ITALIC}, {u"Underline", DISPID_FONT_UNDER}, {u"Strikethrough", DISPID_FONT_STRIKE},
    {u"Weight", DISPID_FONT_WEIGHT}, {u"Charset", DISPID_FONT_CHARSET},
};

// One object behind two interface pointers, with one reference count for both. The destructor is
// private, so the object cannot live on the stack or be deleted from outside.
class StdFont final : public IFont, public IFontDisp, public com::RefCounted {
public:
    // Takes the size unchecked: OleCreateFontIndirect has refused a negative one before, and Clone
    // copies from a font that already passed. The name is copied, so desc need not outlive the
    // call.
    explicit StdFont(const FONTDESC& desc)
        : m_name(desc.lpstrName != nullptr ? desc.lpstrName : u""),
          m_size(desc.cySize),
          m_weight(desc.sWeight),
          m_charset(desc.sCharset),
          m_italic(desc.fItalic != FALSE),
          m_underline(desc.fUnderline != FALSE),
          m_strike(desc.fStrikethrough != FALSE) {}

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == nullptr) return E_POINTER;
        *ppv = nullptr;
        // IUnknown is answered with the IFont pointer whichever interface was asked, because COM
        // clients compare IUnknown pointers to tell whether two interfaces belong to one object.
        if (riid == IID_IUnknown || riid == IID_IFont) {
            *ppv = static_cast<IFont*>(this);
        } else if (riid == IID_IDispatch || riid == IID_IFontDisp) {
            *ppv = static_cast<IFontDisp*>(this);
        } else {
            return E_NOINTERFACE;
        }
        addRef();
        return S_OK;
    }
    COM_REFCOUNT_METHODS()

    HRESULT get_Name(BSTR* name) override {
        if (name == nullptr) return E_POINTER;
        *name = SysAllocStringLen(m_name.data(), static_cast<UINT>(m_name.size()));
        return S_OK;
    }
    HRESULT put_Name(BSTR name) override {
        // A null BSTR is refused here, not taken as an empty name as in the constructor.
        if (name == nullptr) return CTL_E_INVALIDPROPERTYVALUE;
        return change(m_name, std::u16string(com::bstrView(name)));
    }
    HRESULT get_Size(CY* size) override { return get(size, m_size); }
    // Does for CY what change does for the other fields, comparing through int64: an equal size
    // keeps the handle, a new one retires it.
    HRESULT put_Size(CY size) override {
        if (size.int64 < 0) return CTL_E_INVALIDPROPERTYVALUE;
        if (size.int64 == m_size.int64) return S_OK;
        m_size = size;
        retireHandle();
        return S_OK;
    }
    // The braces turn the comparison into a BOOL, so that both arguments of get deduce the same T.
    HRESULT get_Bold(BOOL* bold) override { return get(bold, BOOL{m_weight > 550}); }
    HRESULT put_Bold(BOOL bold) override { return change(m_weight, bold ? kBoldWeight : kNormalWeight); }
    HRESULT get_Italic(BOOL* italic) override { return get(italic, BOOL{m_italic}); }
    // Reduced to bool first, so 1 and -1 count as the same value and switching between them does
    // not retire the handle.
    HRESULT put_Italic(BOOL italic) override { return change(m_italic, italic != FALSE); }
    HRESULT get_Underline(BOOL* underline) override { return get(underline, BOOL{m_underline}); }
    HRESULT put_Underline(BOOL underline) override { return change(m_underline, underline != FALSE); }
    HRESULT get_Strikethrough(BOOL* strike) override { return get(strike, BOOL{m_strike}); }
    HRESULT put_Strikethrough(BOOL strike) override { return change(m_strike, strike != FALSE); }
    HRESULT get_Weight(SHORT* weight) override { return get(weight, m_weight); }
    HRESULT put_Weight(SHORT weight) override { return change(m_weight, weight); }
    HRESULT get_Charset(SHORT* charset) override { return get(charset, m_charset); }
    HRESULT put_Charset(SHORT charset) override { return change(m_charset, charset); }

    // Repeated calls return the same handle until a property changes. The font owns it, so the
    // caller must not delete it. After a failed creation m_font is still null and the next call
    // tries again.
    HRESULT get_hFont(HFONT* font) override {
        if (font == nullptr) return E_POINTER;
        if (m_font == nullptr) {
            const FONTDESC desc = description();
            const LOGFONT logFont = afxole::logFontOf(desc);
            m_font = ::CreateFontIndirect(&logFont);
        }
        *font = m_font;
        return m_font != nullptr ? S_OK : E_FAIL;
    }
    // The copy takes the description but no handle; it makes its own on demand, so neither font
    // depends on the other's lifetime. The caller owns the one reference.
    HRESULT Clone(IFont** font) override {
        if (font == nullptr) return E_POINTER;
        const FONTDESC desc = description();
        *font = new StdFont(desc);
        return S_OK;
    }
    // Reads the other font through its interface, so it need not be a StdFont. One failing getter
    // gives E_FAIL, not S_FALSE, since nothing is then known about equality.
    HRESULT IsEqual(IFont* other) override {
        if (other == nullptr) return E_POINTER;
        FONTDESC theirs;
        com::BstrHolder name;
        BOOL italic = FALSE, underline = FALSE, strike = FALSE;
        if (FAILED(other->get_Name(name.put())) || FAILED(other->get_Size(&theirs.cySize)) ||
            FAILED(other->get_Weight(&theirs.sWeight)) || FAILED(other->get_Charset(&theirs.sCharset)) ||
            FAILED(other->get_Italic(&italic)) || FAILED(other->get_Underline(&underline)) ||
            FAILED(other->get_Strikethrough(&strike))) {
            return E_FAIL;
        }
        // The other font's BOOLs may hold values besides 0 and 1, so they are reduced to bool
        // before the comparison.
        const bool same = com::bstrView(name.get()) == m_name && theirs.cySize.int64 == m_size.int64 &&
                          theirs.sWeight == m_weight && theirs.sCharset == m_charset && (italic != FALSE) == m_italic &&
                          (underline != FALSE) == m_underline && (strike != FALSE) == m_strike;
        return same ? S_OK : S_FALSE;
    }

    HRESULT GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // Names after the first would be parameter names, which these properties lack. Asking for
    // "Size" and one more name gives ids 2 and DISPID_UNKNOWN, and the call returns
    // DISP_E_UNKNOWNNAME although the first id is set.
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
        std::fill(ids, ids + count, DISPID_UNKNOWN);
        if (names[0] == nullptr) return DISP_E_UNKNOWNNAME;
        const std::string wanted = com::utf8FromUtf16(names[0]);
        for (const FontNames& n : kNames) {
            if (com::sameMemberName(com::utf8FromUtf16(n.name), wanted)) {
                ids[0] = n.id;
                return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
            }
        }
        return DISP_E_UNKNOWNNAME;
    }
    // Reads and writes share this entry. A put is tested first, so flags that combine it with a
    // get are handled as a put; a by-reference put alone falls through to DISP_E_MEMBERNOTFOUND.
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                   UINT* argErr) override {
        if (params == nullptr) return E_INVALIDARG;
        if ((flags & DISPATCH_PROPERTYPUT) != 0) {
            if (params->cArgs != 1 || params->rgvarg == nullptr) return DISP_E_BADPARAMCOUNT;
            const HRESULT hr = putProperty(id, params->rgvarg[0]);
            // The index within rgvarg of the offending argument, which can only be 0 as there is
            // just one.
            if (hr == DISP_E_TYPEMISMATCH && argErr != nullptr) *argErr = 0;
            return hr;
        }
        // The method flag is accepted for reads too, because automation clients often cannot tell
        // a property read from a call without arguments.
        if ((flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)) == 0) return DISP_E_MEMBERNOTFOUND;
        if (params->cArgs != 0) return DISP_E_BADPARAMCOUNT;
        VARIANT value;
        VariantInit(&value);
        switch (id) {
        case DISPID_FONT_NAME:
            value.vt = VT_BSTR;
            get_Name(&value.bstrVal);
            break;
        case DISPID_FONT_SIZE:
            value.vt = VT_CY;
            value.cyVal = m_size;
            break;
        case DISPID_FONT_BOLD: value = com::makeVariantBool(m_weight > 550); break;
        case DISPID_FONT_ITALIC: value = com::makeVariantBool(m_italic); break;
        case DISPID_FONT_UNDER: value = com::makeVariantBool(m_underline); break;
        case DISPID_FONT_STRIKE: value = com::makeVariantBool(m_strike); break;
        case DISPID_FONT_WEIGHT:
            value.vt = VT_I2;
            value.iVal = m_weight;
            break;
        case DISPID_FONT_CHARSET:
            value.vt = VT_I2;
            value.iVal = m_charset;
            break;
        default: return DISP_E_MEMBERNOTFOUND;
        }
        // The caller's VARIANT must be initialised, since its old content is freed here. The plain
        // copy hands over a BSTR's ownership, so value is cleared only when nobody takes the
        // result.
        if (result != nullptr) {
            VariantClear(result);
            *result = value;
        } else {
            VariantClear(&value);
        }
        return S_OK;
    }

private:
    // Retiring the current handle first lets one loop delete them all. Handles obtained from
    // get_hFont end here, so they must no longer be selected into a device context.
    ~StdFont() override {
        retireHandle();
        for (HFONT font : m_retired) ::DeleteObject(font);
    }

    template <class T>
    static HRESULT get(T* out, T value) {
        if (out == nullptr) return E_POINTER;
        *out = value;
        return S_OK;
    }

    // Setting an equal value leaves the handle alone, so repeated puts neither invalidate the
    // cache nor lengthen m_retired.
    template <class T>
    HRESULT change(T& field, T value) {
        if (field == value) return S_OK;
        field = value;
        retireHandle();
        return S_OK;
    }

    // A changed font gets a new handle; the old one may still be selected somewhere, so it is kept
    // until the font goes.
    void retireHandle() {
        // Several changes between two get_hFont calls retire at most one handle, because m_font is
        // null after the first.
        if (m_font != nullptr) m_retired.push_back(m_font);
        m_font = nullptr;
    }

    // The name is borrowed from m_name, so the result holds only until the name changes or the
    // font goes. Not const, because lpstrName needs a writable pointer.
    FONTDESC description() {
        FONTDESC desc;
        desc.lpstrName = m_name.data();
        desc.cySize = m_size;
        desc.sWeight = m_weight;
        desc.sCharset = m_charset;
        desc.fItalic = m_italic;
        desc.fUnderline = m_underline;
        desc.fStrikethrough = m_strike;
        return desc;
    }

    HRESULT putProperty(DISPID id, const VARIANT& argument) {
        VARIANT value;
        VariantInit(&value);
        // Unknown ids come out as VT_BOOL here, which does no harm as they are refused before the
        // conversion.
        const VARTYPE wanted = id == DISPID_FONT_NAME ? VT_BSTR : id == DISPID_FONT_SIZE ? VT_R8
                               : id == DISPID_FONT_WEIGHT || id == DISPID_FONT_CHARSET ? VT_I2 : VT_BOOL;
        // A CY is already in the stored unit and skips the detour through double and its rounding.
        if (id == DISPID_FONT_SIZE && argument.vt == VT_CY) return put_Size(argument.cyVal);
        // Checked before the conversion, so that an unknown member is reported as such and not as
        // a type mismatch. Id 1 is the gap between Name and Size.
        if (id < DISPID_FONT_NAME || id > DISPID_FONT_CHARSET || id == 1) return DISP_E_MEMBERNOTFOUND;
        if (FAILED(VariantChangeType(&value, &argument, 0, wanted))) return DISP_E_TYPEMISMATCH;
        HRESULT hr = S_OK;
        switch (id) {
        case DISPID_FONT_NAME: hr = put_Name(value.bstrVal); break;
        case DISPID_FONT_SIZE: {
            // Points, as a number.
            CY size;
            // Rounds half away from zero, as the cast cuts towards zero: 8.25 gives 82500.5 and so
            // 82500. A value of -1 gives -10000, which put_Size refuses.
            size.int64 = static_cast<std::int64_t>(value.dblVal * 10000.0 + (value.dblVal < 0 ? -0.5 : 0.5));
            hr = put_Size(size);
            break;
        }
        case DISPID_FONT_BOLD: hr = put_Bold(value.boolVal != 0); break;
        case DISPID_FONT_ITALIC: hr = put_Italic(value.boolVal != 0); break;
        case DISPID_FONT_UNDER: hr = put_Underline(value.boolVal != 0); break;
        case DISPID_FONT_STRIKE: hr = put_Strikethrough(value.boolVal != 0); break;
        case DISPID_FONT_WEIGHT: hr = put_Weight(value.iVal); break;
        case DISPID_FONT_CHARSET: hr = put_Charset(value.iVal); break;
        default: hr = DISP_E_MEMBERNOTFOUND; break;
        }
        // Frees the converted BSTR; put_Name has copied it into m_name by now.
        VariantClear(&value);
        return hr;
    }

    std::u16string m_name;
    // Points times 10000, never negative: OleCreateFontIndirect and put_Size both refuse that.
    CY m_size;
    SHORT m_weight;
    SHORT m_charset;
    bool m_italic;
    bool m_underline;
    bool m_strike;
    // Null until get_hFont is called, and again after a change; when set, it matches the fields
    // above.
    HFONT m_font = nullptr;
    std::vector<HFONT> m_retired;
};

}  // namespace

HRESULT OleCreateFontIndirect(LPFONTDESC lpFontDesc, REFIID riid, void** lplpvObj) {
    if (lpFontDesc == nullptr || lplpvObj == nullptr) return E_POINTER;
    *lplpvObj = nullptr;
    // Must be refused here, because the constructor cannot report an error.
    if (lpFontDesc->cySize.int64 < 0) return E_INVALIDARG;
    auto* font = new StdFont(*lpFontDesc);
    const HRESULT hr = font->QueryInterface(riid, lplpvObj);
    // Drops the creating reference. After a successful QueryInterface the caller's is the one
    // left; after an unknown riid this destroys the font and *lplpvObj stays null.
    font->Release();
    return hr;
}

namespace afxole {

LOGFONT logFontOf(const FONTDESC& desc) {
    LOGFONT logFont;
    // MulDiv works on int, so larger sizes are capped, at about 214748 points.
    const auto points = static_cast<int>(std::min<std::int64_t>(desc.cySize.int64, 0x7FFFFFFF));
    // 720000 is 72 points per inch times the CY scale of 10000. At 96 pixels per inch, 82500 (8.25
    // points) gives 11 and so -11; the minus sign asks for character height instead of cell
    // height.
    logFont.lfHeight = -::MulDiv(points, screenPixelsPerInchY(), 720000);
    logFont.lfWeight = desc.sWeight;
    logFont.lfItalic = desc.fItalic ? 1 : 0;
    logFont.lfUnderline = desc.fUnderline ? 1 : 0;
    logFont.lfStrikeOut = desc.fStrikethrough ? 1 : 0;
    // LOGFONT holds the character set in one byte, so just the low eight bits survive.
    logFont.lfCharSet = static_cast<BYTE>(desc.sCharset);
    const com::BstrHolder name(SysAllocString(desc.lpstrName));
    const std::string face = com::ansiFromBstr(name.get());
    std::strncpy(logFont.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return logFont;
}

}  // namespace afxole
