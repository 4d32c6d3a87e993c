#pragma once
// IDispatch: late-bound calls by member id with VARIANT arguments, and the helpers that read those
// arguments.
//
// Invoke receives its positional arguments in reverse order (the last argument first, rgvarg[0]); named
// arguments come first in rgvarg with their ids in rgdispidNamedArgs.

#include "com/Unknown.h"
#include "com/Variant.h"

struct ITypeInfo;

using DISPID = LONG;
using MEMBERID = DISPID;

constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_VALUE = 0;
constexpr DISPID DISPID_PROPERTYPUT = -3;
constexpr DISPID DISPID_NEWENUM = -4;
constexpr DISPID DISPID_EVALUATE = -5;
constexpr DISPID DISPID_ABOUTBOX = -552;
constexpr DISPID DISPID_REFRESH = -550;
constexpr DISPID DISPID_BACKCOLOR = -501;
constexpr DISPID DISPID_FORECOLOR = -513;
constexpr DISPID DISPID_FONT = -512;
constexpr DISPID DISPID_CAPTION = -518;
constexpr DISPID DISPID_ENABLED = -514;
constexpr DISPID DISPID_AMBIENT_BACKCOLOR = -701;
constexpr DISPID DISPID_AMBIENT_FORECOLOR = -704;
constexpr DISPID DISPID_AMBIENT_USERMODE = -709;

constexpr WORD DISPATCH_METHOD = 0x1;
constexpr WORD DISPATCH_PROPERTYGET = 0x2;
constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
constexpr WORD DISPATCH_PROPERTYPUTREF = 0x8;

struct DISPPARAMS {
    VARIANTARG* rgvarg = nullptr;
    DISPID* rgdispidNamedArgs = nullptr;
    UINT cArgs = 0;
    UINT cNamedArgs = 0;
};

struct EXCEPINFO {
    WORD wCode = 0;
    WORD wReserved = 0;
    BSTR bstrSource = nullptr;
    BSTR bstrDescription = nullptr;
    BSTR bstrHelpFile = nullptr;
    DWORD dwHelpContext = 0;
    void* pvReserved = nullptr;
    HRESULT (*pfnDeferredFillIn)(EXCEPINFO*) = nullptr;
    SCODE scode = 0;
};

struct IDispatch : IUnknown {
    virtual HRESULT GetTypeInfoCount(UINT* pctinfo) = 0;
    virtual HRESULT GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) = 0;
    virtual HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) = 0;
    virtual HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                           VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) = 0;

protected:
    ~IDispatch() = default;
};
using LPDISPATCH = IDispatch*;

// The argument at `position` (0 = first declared), or the named argument with that id, converted to vt
// into *result (which the caller clears). DISP_E_PARAMNOTFOUND when absent, DISP_E_TYPEMISMATCH or
// DISP_E_OVERFLOW when it cannot be converted, with *argErr the index into rgvarg.
HRESULT DispGetParam(DISPPARAMS* params, UINT position, VARTYPE vt, VARIANT* result, UINT* argErr);

// Frees the strings of an EXCEPINFO and zeroes it.
void clearExcepInfo(EXCEPINFO* info);

namespace com {

// Calls a member by id with the arguments in declaration order (they are reversed for Invoke).
HRESULT invokeById(IDispatch* target, DISPID id, WORD flags, VARIANT* argsInOrder, UINT count, VARIANT* result);
// Looks the name up with GetIDsOfNames first; DISP_E_UNKNOWNNAME when the target has no such member.
HRESULT invokeByName(IDispatch* target, std::string_view utf8Name, WORD flags, VARIANT* argsInOrder, UINT count,
                     VARIANT* result);

}  // namespace com
