#pragma once
// Type information made from descriptions at run time: a dispatch interface from its members, a coclass
// from its implemented interfaces. Dispatch tables describe themselves this way, so that no type library
// file is needed.

#include <string>
#include <vector>

#include "com/TypeInfo.h"

namespace com {

struct ParamDescription {
    std::string name;   // UTF-8; may be empty
    VARTYPE type = VT_VARIANT;
};

struct MemberDescription {
    enum class Kind { Function, Property };
    Kind kind = Kind::Function;
    std::string name;   // UTF-8
    DISPID dispid = DISPID_UNKNOWN;
    // Functions: INVOKE_FUNC, or INVOKE_PROPERTYGET/PUT for properties reached through accessors.
    INVOKEKIND invokeKind = INVOKE_FUNC;
    VARTYPE returnType = VT_EMPTY;   // functions: VT_EMPTY for none; properties: the property's type
    std::vector<ParamDescription> params;
    WORD flags = 0;   // FUNCFLAG_* for functions, VARFLAG_* for properties
};

struct InterfaceDescription {
    IID iid;
    std::string name;
    WORD majorVersion = 1;
    WORD minorVersion = 0;
    // In the order of the dispatch table: functions and properties are each numbered in this order.
    std::vector<MemberDescription> members;
};

struct ImplementedInterface {
    ComPtr<ITypeInfo> info;
    int flags = 0;   // IMPLTYPEFLAG_*
};

struct CoclassDescription {
    CLSID clsid;
    std::string name;
    WORD majorVersion = 1;
    WORD minorVersion = 0;
    std::vector<ImplementedInterface> interfaces;
};

ComPtr<ITypeInfo> createDispatchTypeInfo(InterfaceDescription description);
ComPtr<ITypeInfo> createCoclassTypeInfo(CoclassDescription description);

// Names compare as OLE does: without regard to ASCII letter case.
bool sameMemberName(std::string_view a, std::string_view b);

}  // namespace com
