#pragma once
// Font objects: a font described by face name, size in points, weight, character set and style, offered
// as IFont and as the dispatch interface IFontDisp (properties Name, Size, Bold, Italic, Underline,
// Strikethrough, Weight, Charset), with the HFONT that draws it on the screen.
//
// Sizes are CY values: points times 10000 (8.25 pt is 82500). The HFONT's height is
// -(size x LOGPIXELSY / 720000) pixels of the screen, rounded, so that a LOGFONT of height -h comes back
// from a font made with the size h x 720000 / LOGPIXELSY.

#include "com/Dispatch.h"
#include "gdi/Fonts.h"

inline constexpr CLSID CLSID_StdFont = com::guid("{0BE35203-8F91-11CE-9DE3-00AA004BB851}");

constexpr DISPID DISPID_FONT_NAME = 0;
constexpr DISPID DISPID_FONT_SIZE = 2;
constexpr DISPID DISPID_FONT_BOLD = 3;
constexpr DISPID DISPID_FONT_ITALIC = 4;
constexpr DISPID DISPID_FONT_UNDER = 5;
constexpr DISPID DISPID_FONT_STRIKE = 6;
constexpr DISPID DISPID_FONT_WEIGHT = 7;
constexpr DISPID DISPID_FONT_CHARSET = 8;

struct FONTDESC {
    UINT cbSizeofstruct = sizeof(FONTDESC);
    LPOLESTR lpstrName = nullptr;
    CY cySize{};
    SHORT sWeight = 0;
    SHORT sCharset = 0;
    BOOL fItalic = FALSE;
    BOOL fUnderline = FALSE;
    BOOL fStrikethrough = FALSE;
};
using LPFONTDESC = FONTDESC*;

struct IFont : IUnknown {
    virtual HRESULT get_Name(BSTR* pName) = 0;
    virtual HRESULT put_Name(BSTR name) = 0;
    virtual HRESULT get_Size(CY* pSize) = 0;
    virtual HRESULT put_Size(CY size) = 0;
    // Bold is a weight above 550; setting it gives FW_BOLD or FW_NORMAL.
    virtual HRESULT get_Bold(BOOL* pBold) = 0;
    virtual HRESULT put_Bold(BOOL bold) = 0;
    virtual HRESULT get_Italic(BOOL* pItalic) = 0;
    virtual HRESULT put_Italic(BOOL italic) = 0;
    virtual HRESULT get_Underline(BOOL* pUnderline) = 0;
    virtual HRESULT put_Underline(BOOL underline) = 0;
    virtual HRESULT get_Strikethrough(BOOL* pStrikethrough) = 0;
    virtual HRESULT put_Strikethrough(BOOL strikethrough) = 0;
    virtual HRESULT get_Weight(SHORT* pWeight) = 0;
    virtual HRESULT put_Weight(SHORT weight) = 0;
    virtual HRESULT get_Charset(SHORT* pCharset) = 0;
    virtual HRESULT put_Charset(SHORT charset) = 0;
    // The font keeps the handle; it stays valid as long as the font object lives.
    virtual HRESULT get_hFont(HFONT* phFont) = 0;
    virtual HRESULT Clone(IFont** ppFont) = 0;
    // S_OK when both describe the same font, else S_FALSE.
    virtual HRESULT IsEqual(IFont* pFontOther) = 0;

protected:
    ~IFont() = default;
};
using LPFONT = IFont*;

struct IFontDisp : IDispatch {
protected:
    ~IFontDisp() = default;
};
using LPFONTDISP = IFontDisp*;

// A new font object with one reference, asked for riid (IID_IFont, IID_IFontDisp, IID_IDispatch or
// IID_IUnknown). A null name is the empty face name.
HRESULT OleCreateFontIndirect(LPFONTDESC lpFontDesc, REFIID riid, void** lplpvObj);

namespace afxole {

// The LOGFONT that draws a described font on the screen (the face name cut to LF_FACESIZE - 1 bytes).
LOGFONT logFontOf(const FONTDESC& desc);

}  // namespace afxole
