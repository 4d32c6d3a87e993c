/*
 * Declares the calls and structures by which a caller walks a type. GetTypeAttr comes first, since
 * its cFuncs, cVars and cImplTypes bound the indices for GetFuncDesc, GetVarDesc and
 * GetRefTypeOfImplType. A memid found in a description leads to names and documentation, and an
 * HREFTYPE leads through GetRefTypeInfo to another ITypeInfo. Each structure obtained from a Get
 * call goes back to the matching Release call of the same object, which knows how it was
 * allocated.
 */
#pragma once
// Type information: ITypeInfo with the descriptions of a dispatch interface's functions and properties
// (FUNCDESC, VARDESC) and of a coclass's implemented interfaces, and IProvideClassInfo, through which a
// container reads what a control offers. The structures keep the OLE field names; only the methods that
// readers of dispatch interfaces use are declared.

#include "com/Dispatch.h"

using HREFTYPE = DWORD;

enum TYPEKIND {
    TKIND_ENUM = 0,
    TKIND_RECORD = 1,
    TKIND_MODULE = 2,
    TKIND_INTERFACE = 3,
    TKIND_DISPATCH = 4,
    TKIND_COCLASS = 5,
    TKIND_ALIAS = 6,
    TKIND_UNION = 7,
};

enum FUNCKIND { FUNC_VIRTUAL = 0, FUNC_PUREVIRTUAL = 1, FUNC_NONVIRTUAL = 2, FUNC_STATIC = 3, FUNC_DISPATCH = 4 };
// The values are single bits equal to the DISPATCH_ flags of IDispatch::Invoke; they tell a get
// from a put when both share one dispid.
enum INVOKEKIND { INVOKE_FUNC = 1, INVOKE_PROPERTYGET = 2, INVOKE_PROPERTYPUT = 4, INVOKE_PROPERTYPUTREF = 8 };
enum VARKIND { VAR_PERINSTANCE = 0, VAR_STATIC = 1, VAR_CONST = 2, VAR_DISPATCH = 3 };
enum CALLCONV { CC_STDCALL = 4 };

constexpr WORD FUNCFLAG_FRESTRICTED = 0x1;
constexpr WORD FUNCFLAG_FSOURCE = 0x2;
constexpr WORD FUNCFLAG_FBINDABLE = 0x4;
constexpr WORD FUNCFLAG_FREQUESTEDIT = 0x8;
constexpr WORD FUNCFLAG_FHIDDEN = 0x40;

// Only some bits agree with the FUNCFLAG_ set: 0x1 is read-only here but restricted there, and
// restricted is 0x80 here. Test wVarFlags against these and wFuncFlags against the others.
constexpr WORD VARFLAG_FREADONLY = 0x1;
constexpr WORD VARFLAG_FSOURCE = 0x2;
constexpr WORD VARFLAG_FBINDABLE = 0x4;
constexpr WORD VARFLAG_FREQUESTEDIT = 0x8;
constexpr WORD VARFLAG_FHIDDEN = 0x40;
constexpr WORD VARFLAG_FRESTRICTED = 0x80;

// These bits combine: 0x3, default and source, marks the coclass's default event interface.
constexpr int IMPLTYPEFLAG_FDEFAULT = 0x1;
constexpr int IMPLTYPEFLAG_FSOURCE = 0x2;
constexpr int IMPLTYPEFLAG_FRESTRICTED = 0x4;

constexpr USHORT PARAMFLAG_NONE = 0;
constexpr USHORT PARAMFLAG_FIN = 0x1;
constexpr USHORT PARAMFLAG_FOUT = 0x2;
constexpr USHORT PARAMFLAG_FRETVAL = 0x8;

constexpr MEMBERID MEMBERID_NIL = DISPID_UNKNOWN;

struct TYPEDESC {
    // vt decides which member is valid: lptdesc for VT_PTR and VT_SAFEARRAY, hreftype for
    // VT_USERDEFINED, and neither for simple types.
    union {
        TYPEDESC* lptdesc;
        HREFTYPE hreftype;
    };
    VARTYPE vt = VT_EMPTY;
    TYPEDESC() : lptdesc(nullptr) {}
};

struct PARAMDESC {
    void* pparamdescex = nullptr;
    USHORT wParamFlags = 0;
};

struct ELEMDESC {
    TYPEDESC tdesc;
    PARAMDESC paramdesc;
};

struct TYPEATTR {
    GUID guid;
    LCID lcid = 0;
    DWORD dwReserved = 0;
    MEMBERID memidConstructor = MEMBERID_NIL;
    MEMBERID memidDestructor = MEMBERID_NIL;
    LPOLESTR lpstrSchema = nullptr;
    ULONG cbSizeInstance = 0;
    TYPEKIND typekind = TKIND_DISPATCH;
    WORD cFuncs = 0;
    WORD cVars = 0;
    WORD cImplTypes = 0;
    WORD cbSizeVft = 0;
    WORD cbAlignment = 0;
    WORD wTypeFlags = 0;
    WORD wMajorVerNum = 0;
    WORD wMinorVerNum = 0;
};

struct FUNCDESC {
    MEMBERID memid = MEMBERID_NIL;
    SCODE* lprgscode = nullptr;
    // Points to an array of cParams elements, or is null when there are none. The structure has no
    // destructor to free it, so ReleaseFuncDesc must.
    ELEMDESC* lprgelemdescParam = nullptr;
    FUNCKIND funckind = FUNC_DISPATCH;
    INVOKEKIND invkind = INVOKE_FUNC;
    CALLCONV callconv = CC_STDCALL;
    SHORT cParams = 0;
    SHORT cParamsOpt = 0;
    SHORT oVft = 0;
    SHORT cScodes = 0;
    ELEMDESC elemdescFunc;
    WORD wFuncFlags = 0;
};

struct VARDESC {
    MEMBERID memid = MEMBERID_NIL;
    LPOLESTR lpstrSchema = nullptr;
    ULONG oInst = 0;
    ELEMDESC elemdescVar;
    WORD wVarFlags = 0;
    VARKIND varkind = VAR_DISPATCH;
};

struct ITypeInfo : IUnknown {
    virtual HRESULT GetTypeAttr(TYPEATTR** ppTypeAttr) = 0;
    virtual HRESULT GetFuncDesc(UINT index, FUNCDESC** ppFuncDesc) = 0;
    virtual HRESULT GetVarDesc(UINT index, VARDESC** ppVarDesc) = 0;
    // The member's name followed by its parameters' names (a property put's value has none).
    virtual HRESULT GetNames(MEMBERID memid, BSTR* rgBstrNames, UINT cMaxNames, UINT* pcNames) = 0;
    virtual HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* pRefType) = 0;
    virtual HRESULT GetImplTypeFlags(UINT index, INT* pImplTypeFlags) = 0;
    // The first name is the member's; the names after it are its parameters.
    virtual HRESULT GetIDsOfNames(LPOLESTR* rgszNames, UINT cNames, MEMBERID* pMemId) = 0;
    // MEMBERID_NIL documents the type itself. Null out-pointers are skipped.
    virtual HRESULT GetDocumentation(MEMBERID memid, BSTR* pBstrName, BSTR* pBstrDocString, DWORD* pdwHelpContext,
                                     BSTR* pBstrHelpFile) = 0;
    virtual HRESULT GetRefTypeInfo(HREFTYPE hRefType, ITypeInfo** ppTInfo) = 0;
    virtual void ReleaseTypeAttr(TYPEATTR* pTypeAttr) = 0;
    virtual void ReleaseFuncDesc(FUNCDESC* pFuncDesc) = 0;
    virtual void ReleaseVarDesc(VARDESC* pVarDesc) = 0;

protected:
    // Protected and not virtual, so that outside code cannot delete through the interface and must
    // call Release.
    ~ITypeInfo() = default;
};

struct IProvideClassInfo : IUnknown {
    virtual HRESULT GetClassInfo(ITypeInfo** ppTI) = 0;

protected:
    ~IProvideClassInfo() = default;
};
