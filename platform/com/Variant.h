#pragma once
// VARIANT: the tagged value of automation calls, with the VT_ type codes of the OLE headers, and
// VariantInit, VariantClear, VariantCopy, VariantCopyInd and VariantChangeType(Ex).
//
// A VARIANT owns its BSTR and its interface reference; VT_BYREF forms only point at the caller's data
// (VT_BYREF | VT_R4 is how in-process callers pass a float array) and own nothing. Safe arrays are not
// supported: such types fail with DISP_E_BADVARTYPE.

#include <cstdint>

#include "com/Bstr.h"
#include "com/HResults.h"
#include "win32/Locale.h"

struct IUnknown;
struct IDispatch;

using VARTYPE = std::uint16_t;
using VARIANT_BOOL = std::int16_t;
using DATE = double;

constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

union CY {
    struct {
        std::uint32_t Lo;
        std::int32_t Hi;
    } s;
    std::int64_t int64;
};

enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_VOID = 24,
    VT_HRESULT = 25,
    VT_PTR = 26,
    VT_USERDEFINED = 29,
    VT_RECORD = 36,
    VT_CLSID = 72,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

struct VARIANT {
    VARTYPE vt = VT_EMPTY;
    WORD wReserved1 = 0;
    WORD wReserved2 = 0;
    WORD wReserved3 = 0;
    union {
        std::int64_t llVal = 0;
        std::uint64_t ullVal;
        LONG lVal;
        BYTE bVal;
        SHORT iVal;
        FLOAT fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        CY cyVal;
        DATE date;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        CHAR cVal;
        USHORT uiVal;
        ULONG ulVal;
        INT intVal;
        UINT uintVal;
        BYTE* pbVal;
        SHORT* piVal;
        LONG* plVal;
        FLOAT* pfltVal;
        double* pdblVal;
        VARIANT_BOOL* pboolVal;
        SCODE* pscode;
        CY* pcyVal;
        DATE* pdate;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        VARIANT* pvarVal;
        void* byref;
        CHAR* pcVal;
        USHORT* puiVal;
        ULONG* pulVal;
        INT* pintVal;
        UINT* puintVal;
        std::int64_t* pllVal;
        std::uint64_t* pullVal;
    };
};
using VARIANTARG = VARIANT;
using LPVARIANT = VARIANT*;
using LPVARIANTARG = VARIANT*;

// Accessor spellings of the OLE headers.
#define V_VT(v) ((v)->vt)
#define V_ISBYREF(v) (((v)->vt & VT_BYREF) != 0)
#define V_I2(v) ((v)->iVal)
#define V_I4(v) ((v)->lVal)
#define V_INT(v) ((v)->intVal)
#define V_UI4(v) ((v)->ulVal)
#define V_UINT(v) ((v)->uintVal)
#define V_R4(v) ((v)->fltVal)
#define V_R8(v) ((v)->dblVal)
#define V_BOOL(v) ((v)->boolVal)
#define V_BSTR(v) ((v)->bstrVal)
#define V_DISPATCH(v) ((v)->pdispVal)
#define V_UNKNOWN(v) ((v)->punkVal)
#define V_VARIANTREF(v) ((v)->pvarVal)

// VariantChangeType(Ex) flags.
constexpr USHORT VARIANT_NOVALUEPROP = 0x01;
constexpr USHORT VARIANT_ALPHABOOL = 0x02;
constexpr USHORT VARIANT_NOUSEROVERRIDE = 0x04;
constexpr USHORT VARIANT_LOCALBOOL = 0x10;

void VariantInit(VARIANTARG* v);
// Frees what the variant owns and makes it VT_EMPTY; DISP_E_BADVARTYPE (and nothing changed) for a type
// it does not know.
HRESULT VariantClear(VARIANTARG* v);
// dest := a copy of src (a new BSTR, one more interface reference); dest is cleared first. By-reference
// variants are copied as references.
HRESULT VariantCopy(VARIANTARG* dest, const VARIANTARG* src);
// Like VariantCopy, but a by-reference source gives a copy of the value it points at.
HRESULT VariantCopyInd(VARIANT* dest, const VARIANTARG* src);
// dest := src converted to vt (src may be dest). Texts are read and written with the "C" conventions
// whatever the locale; the locale argument is accepted for the callers' sake. Rounding to integers is
// to the nearest, halves to even; values out of the target's range give DISP_E_OVERFLOW, texts that are
// no number DISP_E_TYPEMISMATCH. On failure dest is unchanged.
HRESULT VariantChangeType(VARIANTARG* dest, const VARIANTARG* src, USHORT flags, VARTYPE vt);
HRESULT VariantChangeTypeEx(VARIANTARG* dest, const VARIANTARG* src, LCID lcid, USHORT flags, VARTYPE vt);

namespace com {

// Small builders for the common forms; each returns an initialised variant the caller clears.
VARIANT makeVariantI4(LONG value);
VARIANT makeVariantBool(bool value);
VARIANT makeVariantR4(float value);
VARIANT makeVariantR8(double value);
// The variant owns a fresh BSTR of the UTF-8 text.
VARIANT makeVariantUtf8(std::string_view text);

// Clears the variant when it goes out of scope.
class VariantHolder {
public:
    VariantHolder() { VariantInit(&m_v); }
    explicit VariantHolder(const VARIANT& owned) : m_v(owned) {}
    ~VariantHolder() { VariantClear(&m_v); }
    VariantHolder(const VariantHolder&) = delete;
    VariantHolder& operator=(const VariantHolder&) = delete;

    VARIANT* get() { return &m_v; }
    const VARIANT* get() const { return &m_v; }
    VARIANT* operator->() { return &m_v; }
    const VARIANT* operator->() const { return &m_v; }

private:
    VARIANT m_v;
};

}  // namespace com
