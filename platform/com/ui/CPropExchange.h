#pragma once
// Property exchange of controls: DoPropExchange names each persisted property once with its default, and
// the exchange object stores, loads or resets it. Three exchanges: a property bag (by name, the stored
// version as "_Version"), our binary stream (little-endian, in exchange order) and the reset to defaults.
//
// Binary stream of a control: version (32 bits), extent cx and cy (32 bits each), the stock-property mask
// (32 bits) and the stock properties it names, then the control's properties in exchange order: BOOL and
// short as 16 bits, long, unsigned long and colours as 32 bits, float as its 32 IEEE bits, strings as
// archive strings (length prefix, code page 932 bytes). A font is its version (8 bits, 1), character
// set (16 bits), style (8 bits: 0x02 italic, 0x04 underline, 0x08 strike-out), weight (16 bits), size in
// CY units (32 bits) and face name (archive string). In a property bag a font is stored as a font object
// of its own (VT_DISPATCH).

#include "com/Stream.h"
#include "com/ui/CFontHolder.h"
#include "mfc/CArchive.h"
#include "mfc/CString.h"

class CPropExchange {
public:
    virtual ~CPropExchange() = default;

    BOOL IsLoading() const { return m_bLoading; }
    // The version of the data being exchanged: the stored one when loading, else the control's.
    DWORD GetVersion() const { return m_dwVersion; }
    // Loading: dwVersionLoaded := the stored version (the default when none is stored).
    virtual BOOL ExchangeVersion(DWORD& dwVersionLoaded, DWORD dwVersionDefault, BOOL bConvert);
    // pvProp points at a BOOL (VT_BOOL), short (VT_I2), LONG (VT_I4), DWORD (VT_UI4), float (VT_R4) or
// CString (VT_BSTR);
    // pvDefault at the same type or null.
    virtual BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vtProp, void* pvProp, const void* pvDefault) = 0;
    // A font missing from the store (or reset) becomes a copy of the ambient font when one is given, else
    // a font of pFontDesc (CFontHolder::InitializeFont).
    virtual BOOL ExchangeFontProp(LPCTSTR pszPropName, CFontHolder& font, const FONTDESC* pFontDesc,
                                  LPFONTDISP pFontDispAmbient) = 0;

protected:
    BOOL m_bLoading = FALSE;
    DWORD m_dwVersion = 0;
};

// Copies a default (or zero) into the property.
void AfxCopyPropDefault(VARTYPE vtProp, void* pvProp, const void* pvDefault);

class CPropbagPropExchange final : public CPropExchange {
public:
    CPropbagPropExchange(IPropertyBag* pBag, BOOL bLoading, BOOL bSaveAllProperties = FALSE);
    BOOL ExchangeVersion(DWORD& dwVersionLoaded, DWORD dwVersionDefault, BOOL bConvert) override;
    BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vtProp, void* pvProp, const void* pvDefault) override;
    BOOL ExchangeFontProp(LPCTSTR pszPropName, CFontHolder& font, const FONTDESC* pFontDesc,
                          LPFONTDISP pFontDispAmbient) override;

private:
    IPropertyBag* m_pBag;
    BOOL m_bSaveAllProperties;
};

class CArchivePropExchange final : public CPropExchange {
public:
    explicit CArchivePropExchange(CArchive& ar);
    // The version read from the stream's header, which the control reads before its properties.
    void setLoadedVersion(DWORD version) { m_dwVersion = version; }
    BOOL ExchangeVersion(DWORD& dwVersionLoaded, DWORD dwVersionDefault, BOOL bConvert) override;
    BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vtProp, void* pvProp, const void* pvDefault) override;
    BOOL ExchangeFontProp(LPCTSTR pszPropName, CFontHolder& font, const FONTDESC* pFontDesc,
                          LPFONTDISP pFontDispAmbient) override;

private:
    CArchive& m_ar;
};

class CResetPropExchange final : public CPropExchange {
public:
    CResetPropExchange();
    BOOL ExchangeVersion(DWORD& dwVersionLoaded, DWORD dwVersionDefault, BOOL bConvert) override;
    BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vtProp, void* pvProp, const void* pvDefault) override;
    BOOL ExchangeFontProp(LPCTSTR pszPropName, CFontHolder& font, const FONTDESC* pFontDesc,
                          LPFONTDISP pFontDispAmbient) override;
};

BOOL PX_Bool(CPropExchange* pPX, LPCTSTR pszPropName, BOOL& bValue, BOOL bDefault);
BOOL PX_Short(CPropExchange* pPX, LPCTSTR pszPropName, short& sValue, short sDefault);
// long is 64 bits here and LONG 32; both are stored as 32 bits.
BOOL PX_Long(CPropExchange* pPX, LPCTSTR pszPropName, LONG& lValue, LONG lDefault);
BOOL PX_Long(CPropExchange* pPX, LPCTSTR pszPropName, long& lValue, long lDefault);
BOOL PX_ULong(CPropExchange* pPX, LPCTSTR pszPropName, unsigned long& ulValue, unsigned long ulDefault);
BOOL PX_Float(CPropExchange* pPX, LPCTSTR pszPropName, float& floatValue, float floatDefault);
BOOL PX_Color(CPropExchange* pPX, LPCTSTR pszPropName, DWORD& clrValue, DWORD clrDefault);
BOOL PX_String(CPropExchange* pPX, LPCTSTR pszPropName, CString& strValue, const CString& strDefault);
BOOL PX_Font(CPropExchange* pPX, LPCTSTR pszPropName, CFontHolder& font, const FONTDESC* pFontDesc = nullptr,
             LPFONTDISP pFontDispAmbient = nullptr);
