#pragma once
// Persistence of a component's properties by its persistence map, in ATL's manner: a stream holds a
// version word and then each property as a VARIANT (its type, then its value; a BSTR as its byte count
// with the NUL, then its bytes); a property bag holds each property under its description. Every value
// is read and written through the object's dispatch interface. A stream that does not read back whole is
// refused before any property changes.

#include "com/Dispatch.h"
#include "com/Stream.h"
#include "generator/PropertyMap.h"

class CBDispatchProperties;

class CPersistOverloadImpl {
public:
    CPersistOverloadImpl();
    virtual ~CPersistOverloadImpl();
    CPersistOverloadImpl(const CPersistOverloadImpl&) = delete;
    CPersistOverloadImpl& operator=(const CPersistOverloadImpl&) = delete;

    // The dispatch properties that hold the values and the object's requires-save flag.
    void SetMember(CBDispatchProperties* pProperties);

    HRESULT IPersistStreamInit_Load(IStream* pStm, const ATL_PROPMAP_ENTRY* pMap);
    HRESULT IPersistStreamInit_Save(IStream* pStm, BOOL fClearDirty, const ATL_PROPMAP_ENTRY* pMap);
    // The bytes IPersistStreamInit_Save writes now.
    HRESULT IPersistStreamInit_GetSizeMax(ULARGE_INTEGER* pcbSize, const ATL_PROPMAP_ENTRY* pMap);
    HRESULT IPersistPropertyBag_Load(IPropertyBag* pPropBag, IErrorLog* pErrorLog, const ATL_PROPMAP_ENTRY* pMap);
    HRESULT IPersistPropertyBag_Save(IPropertyBag* pPropBag, BOOL fClearDirty, BOOL fSaveAllProperties,
                                     const ATL_PROPMAP_ENTRY* pMap);

    static constexpr DWORD kStreamVersion = 1;
    // A longer string in a stream is taken for damage.
    static constexpr ULONG kMaxStreamStringBytes = 1u << 20;

private:
    HRESULT getValue(const ATL_PROPMAP_ENTRY& entry, VARIANT* pValue);
    HRESULT putValue(const ATL_PROPMAP_ENTRY& entry, VARIANT* pValue);

    CBDispatchProperties* m_pProperties = nullptr;
};
