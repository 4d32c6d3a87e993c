#pragma once
// What a control's type information says of one method or property of a dispatch interface: its name,
// member id, invoke kind, flags and parameters. The embedded-control item keeps an array of these for the
// control's default dispatch interface and one for its default event interface.

#include <memory>
#include <vector>

#include "com/TypeInfo.h"
#include "mfc/CString.h"

class CMethodParamInfo {
public:
    CMethodParamInfo() = default;
    CMethodParamInfo(const CString& paramName, VARTYPE paramType) : name(paramName), type(paramType) {}

    // Empty when the type information names no parameter.
    CString name;
    VARTYPE type = VT_EMPTY;
};

class CMethodInfo {
public:
    CMethodInfo() = default;
    CMethodInfo(const CMethodInfo&) = delete;
    CMethodInfo& operator=(const CMethodInfo&) = delete;
    ~CMethodInfo();

    HRESULT ReadFuncDesc(ITypeInfo* pTypeInfo, const FUNCDESC* pFuncDesc);
    HRESULT ReadPropGet(ITypeInfo* pTypeInfo, const VARDESC* pVarDesc);
    HRESULT ReadPropPut(ITypeInfo* pTypeInfo, const VARDESC* pVarDesc);

    int GetParamCount() const { return static_cast<int>(params.size()); }

    CString name;
    DISPID dispid = DISPID_UNKNOWN;
    // 1 method, 2 property get, 4 property put, 8 property put by reference.
    int invokeKind = INVOKE_FUNC;
    std::vector<CMethodParamInfo*> params;   // owned
    int bindable = 0;
    int requestEdit = 0;

private:
    void TakeFlags(WORD flags);
};

// An owning, ordered array of descriptions with the IID of the interface they describe.
class CMethodInfoArray {
public:
    CMethodInfoArray() = default;
    CMethodInfoArray(const CMethodInfoArray&) = delete;
    CMethodInfoArray& operator=(const CMethodInfoArray&) = delete;
    ~CMethodInfoArray() { RemoveAll(); }

    int GetSize() const { return static_cast<int>(m_items.size()); }
    CMethodInfo* GetAt(int index) const { return m_items[static_cast<std::size_t>(index)]; }
    bool IsEmpty() const { return m_items.empty(); }
    void Add(std::unique_ptr<CMethodInfo> info) { m_items.push_back(info.release()); }
    void RemoveAll();
    // The first description with the member id and invoke kind; null when none.
    CMethodInfo* Find(DISPID dispid, int invokeKind) const;

    IID m_iid{};

private:
    std::vector<CMethodInfo*> m_items;
};

// The first description with that member id, or null.
CMethodInfo* FindMethodByDispid(const CMethodInfoArray& array, DISPID dispid);
