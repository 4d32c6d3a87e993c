#pragma once
// Dispatch maps: the tables through which a CCmdTarget offers methods and properties to automation
// clients by name and member id, with the MFC macros (DISP_FUNCTION, DISP_PROPERTY, DISP_PROPERTY_EX,
// their _ID and _NOTIFY forms) and the VTS_ parameter strings.
//
// Each entry carries a small typed call made from the member pointer, so every member keeps its own C++
// signature. Arguments are coerced to the declared types before the call; an LPCTSTR parameter receives
// the BSTR converted to code page 932, a VARIANT* parameter the caller's variant when it came by value.
// An entry without an explicit id gets its position in its class's map plus one (low word) and the depth
// of that class below the object's class (high word), as MFC numbers them.

#include <vector>

#include "com/ui/DispatchCall.h"
#include "mfc/CCmdTarget.h"

enum AfxDispKind : BYTE {
    AfxDisp_method,
    AfxDisp_property,
};

struct AFX_DISPMAP_ENTRY {
    const char* lpszName;
    DISPID lDispID;            // DISPID_UNKNOWN: numbered by position
    const char* lpszParams;    // VTS_ string of the parameters
    VARTYPE vt;                // result of a method, type of a property
    AfxDispKind kind;
    AfxDispGet pfnGet;         // the method, or the property's getter
    AfxDispSet pfnSet;         // the property's setter; null when read-only
    WORD wFlags;               // FUNCFLAG_* of a method, VARFLAG_* of a property
    const char* lpszParamNames;   // comma-separated parameter names for the type information; may be null
};

struct AFX_DISPMAP {
    const AFX_DISPMAP* (*pfnGetBaseMap)();
    const AFX_DISPMAP_ENTRY* lpEntries;
};

// Parameter type strings: one byte per parameter, the VARTYPE, with 0x40 for a reference.
#define VTS_NONE ""
#define VTS_I1 "\x10"
#define VTS_UI1 "\x11"
#define VTS_I2 "\x02"
#define VTS_UI2 "\x12"
#define VTS_I4 "\x03"
#define VTS_UI4 "\x13"
#define VTS_INT "\x16"
#define VTS_UINT "\x17"
#define VTS_R4 "\x04"
#define VTS_R8 "\x05"
#define VTS_BSTR "\x08"
#define VTS_DISPATCH "\x09"
#define VTS_SCODE "\x0A"
#define VTS_BOOL "\x0B"
#define VTS_VARIANT "\x0C"
#define VTS_UNKNOWN "\x0D"
#define VTS_COLOR VTS_I4
#define VTS_XPOS_PIXELS VTS_I4
#define VTS_YPOS_PIXELS VTS_I4
#define VTS_PI2 "\x42"
#define VTS_PI4 "\x43"
#define VTS_PUI4 "\x53"
#define VTS_PINT "\x56"
#define VTS_PUINT "\x57"
#define VTS_PR4 "\x44"
#define VTS_PR8 "\x45"
#define VTS_PBSTR "\x48"
#define VTS_PBOOL "\x4B"
#define VTS_PVARIANT "\x4C"

// OLE_COLOR travels as a 32-bit integer.
constexpr VARTYPE VT_COLOR = VT_I4;
using OLE_COLOR = DWORD;

#define DECLARE_DISPATCH_MAP()                          \
public:                                                 \
    static const AFX_DISPMAP* GetThisDispatchMap();     \
    const AFX_DISPMAP* GetDispatchMap() const override;

#define BEGIN_DISPATCH_MAP(theClass, baseClass)                                               \
    const AFX_DISPMAP* theClass::GetDispatchMap() const { return GetThisDispatchMap(); }     \
    const AFX_DISPMAP* theClass::GetThisDispatchMap() {                                      \
        using TheBaseClass = baseClass;                                                      \
        static const AFX_DISPMAP_ENTRY _dispatchEntries[] = {

#define END_DISPATCH_MAP()                                                                        \
    {nullptr, DISPID_UNKNOWN, nullptr, VT_EMPTY, AfxDisp_method, nullptr, nullptr, 0, nullptr}};  \
    static const AFX_DISPMAP dispatchMap = {&TheBaseClass::GetThisDispatchMap, &_dispatchEntries[0]}; \
    return &dispatchMap;                                                                          \
    }

#define DISP_FUNCTION_ID_FLAGS(theClass, szExternalName, dispid, pfnMember, vtRetVal, vtsParams, flags, names) \
    {szExternalName, dispid, vtsParams, static_cast<VARTYPE>(vtRetVal), AfxDisp_method,                    \
     &afxdisp::callMethod<&theClass::pfnMember>, nullptr, flags, names},
#define DISP_FUNCTION_ID(theClass, szExternalName, dispid, pfnMember, vtRetVal, vtsParams) \
    DISP_FUNCTION_ID_FLAGS(theClass, szExternalName, dispid, pfnMember, vtRetVal, vtsParams, 0, nullptr)
#define DISP_FUNCTION(theClass, szExternalName, pfnMember, vtRetVal, vtsParams) \
    DISP_FUNCTION_ID(theClass, szExternalName, DISPID_UNKNOWN, pfnMember, vtRetVal, vtsParams)

#define DISP_PROPERTY_NOTIFY_ID(theClass, szExternalName, dispid, memberName, pfnAfterSet, vtPropType)          \
    {szExternalName, dispid, nullptr, static_cast<VARTYPE>(vtPropType), AfxDisp_property,                       \
     &afxdisp::getMember<&theClass::memberName>, &afxdisp::setMember<&theClass::memberName, &theClass::pfnAfterSet>, \
     0, nullptr},
#define DISP_PROPERTY_ID(theClass, szExternalName, dispid, memberName, vtPropType)                             \
    {szExternalName, dispid, nullptr, static_cast<VARTYPE>(vtPropType), AfxDisp_property,                      \
     &afxdisp::getMember<&theClass::memberName>, &afxdisp::setMember<&theClass::memberName, nullptr>, 0, nullptr},
#define DISP_PROPERTY(theClass, szExternalName, memberName, vtPropType) \
    DISP_PROPERTY_ID(theClass, szExternalName, DISPID_UNKNOWN, memberName, vtPropType)
#define DISP_PROPERTY_NOTIFY(theClass, szExternalName, memberName, pfnAfterSet, vtPropType) \
    DISP_PROPERTY_NOTIFY_ID(theClass, szExternalName, DISPID_UNKNOWN, memberName, pfnAfterSet, vtPropType)

// SetNotSupported as the setter makes the property read-only.
#define DISP_PROPERTY_EX_ID(theClass, szExternalName, dispid, pfnGet, pfnSet, vtPropType)                     \
    {szExternalName, dispid, nullptr, static_cast<VARTYPE>(vtPropType), AfxDisp_property,                     \
     afxdisp::getterOf<&theClass::pfnGet>(), afxdisp::setterOf<&theClass::pfnSet>(),                          \
     afxdisp::setterOf<&theClass::pfnSet>() == nullptr ? VARFLAG_FREADONLY : WORD{0}, nullptr},
#define DISP_PROPERTY_EX(theClass, szExternalName, pfnGet, pfnSet, vtPropType) \
    DISP_PROPERTY_EX_ID(theClass, szExternalName, DISPID_UNKNOWN, pfnGet, pfnSet, vtPropType)

// Interface maps, for the one part a dispatch object needs: answering its dispinterface's IID with its
// IDispatch (INTERFACE_PART(theClass, IID_IMyInterface, Dispatch)).
#define DECLARE_INTERFACE_MAP() \
public:                         \
    void* GetInterfaceHook(const GUID* iid) override;
#define BEGIN_INTERFACE_MAP(theClass, baseClass)          \
    void* theClass::GetInterfaceHook(const GUID* iid) {   \
        using TheInterfaceBase = baseClass;
#define INTERFACE_PART(theClass, iidPart, localClass) \
    if (*iid == iidPart) return AfxInterfacePart_##localClass(this);
#define END_INTERFACE_MAP()                        \
    return TheInterfaceBase::GetInterfaceHook(iid); \
    }

inline void* AfxInterfacePart_Dispatch(CCmdTarget* target) { return target->GetIDispatch(FALSE); }

// Every entry of the object's maps with its member id: the base classes' entries first, each map in its
// own order; an entry of a base class whose name or id a derived class's map has too is replaced by it.
struct AfxDispatchMember {
    const AFX_DISPMAP_ENTRY* entry;
    DISPID dispid;
};
std::vector<AfxDispatchMember> AfxDispatchMembers(const CCmdTarget* target);
