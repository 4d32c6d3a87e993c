/*
 * Gathers the COM steps for talking to an embedded object: answering its queries for a site,
 * finding its event interface and moving its state to and from bytes. The persistence helpers go
 * through IPersistStreamInit and a memory stream, while the GUID helpers write and read the same
 * field order in an archive and must change together.
 */
#include "com/ui/OleObjectSupport.h"

#include "com/TypeInfo.h"
#include "mfc/CArchive.h"
#include "mfc/CArchiveException.h"

namespace afxole {

// Adds no reference to the pointer it returns; that is left to the caller. A null client, inPlace
// or extra gives E_NOINTERFACE for its interface.
HRESULT querySite(REFIID riid, void** ppv, IOleClientSite* client, IOleInPlaceSite* inPlace, REFIID extraIid,
                  IUnknown* extra) {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    if (riid == IID_IUnknown || riid == IID_IOleClientSite) {
        *ppv = client;
    } else if (riid == IID_IOleInPlaceSite || riid == IID_IOleWindow) {
        *ppv = inPlace;
    } else if (riid == extraIid) {
        *ppv = extra;
    }
    return *ppv != nullptr ? S_OK : E_NOINTERFACE;
}

IID defaultSourceIid(IUnknown* object) {
    com::ComPtr<IProvideClassInfo> provide;
    if (object == nullptr || FAILED(object->QueryInterface(IID_IProvideClassInfo, provide.putVoid()))) return IID_NULL;
    com::ComPtr<ITypeInfo> coclass;
    if (FAILED(provide->GetClassInfo(coclass.put())) || !coclass) return IID_NULL;
    TYPEATTR* attributes = nullptr;
    if (FAILED(coclass->GetTypeAttr(&attributes))) return IID_NULL;
    // Copied out because the attributes must not be touched after ReleaseTypeAttr.
    const WORD count = attributes->cImplTypes;
    coclass->ReleaseTypeAttr(attributes);
    for (UINT i = 0; i < count; ++i) {
        INT flags = 0;
        if (FAILED(coclass->GetImplTypeFlags(i, &flags))) continue;
        // The mask 7 also takes in the restricted flag (4): default plus source gives 3 and
        // matches, the same with restricted gives 7 and is passed over.
        if ((flags & 7) != (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE)) continue;
        HREFTYPE ref = 0;
        com::ComPtr<ITypeInfo> source;
        // Once the matching entry is found, a failure ends the search instead of trying later
        // entries.
        if (FAILED(coclass->GetRefTypeOfImplType(i, &ref)) || FAILED(coclass->GetRefTypeInfo(ref, source.put()))) {
            return IID_NULL;
        }
        TYPEATTR* sourceAttributes = nullptr;
        if (FAILED(source->GetTypeAttr(&sourceAttributes))) return IID_NULL;
        const IID iid = sourceAttributes->guid;
        source->ReleaseTypeAttr(sourceAttributes);
        return iid;
    }
    return IID_NULL;
}

// Lack of IPersistStreamInit counts as success here, whereas loadFromBytes and saveToBytes report
// it as an error.
HRESULT initNew(IUnknown* object) {
    com::ComPtr<IPersistStreamInit> persist;
    if (object == nullptr || FAILED(object->QueryInterface(IID_IPersistStreamInit, persist.putVoid()))) return S_OK;
    return persist->InitNew();
}

HRESULT loadFromBytes(IUnknown* object, const std::vector<BYTE>& bytes) {
    com::ComPtr<IPersistStreamInit> persist;
    if (object == nullptr) return E_POINTER;
    const HRESULT hr = object->QueryInterface(IID_IPersistStreamInit, persist.putVoid());
    if (FAILED(hr)) return hr;
    return persist->Load(com::createMemoryStream(bytes).get());
}

HRESULT saveToBytes(IUnknown* object, std::vector<BYTE>& bytes, BOOL clearDirty) {
    com::ComPtr<IPersistStreamInit> persist;
    if (object == nullptr) return E_POINTER;
    HRESULT hr = object->QueryInterface(IID_IPersistStreamInit, persist.putVoid());
    if (FAILED(hr)) return hr;
    com::ComPtr<IStream> stream = com::createMemoryStream();
    hr = persist->Save(stream.get(), clearDirty);
    // On failure the caller's bytes keep their old content.
    if (SUCCEEDED(hr)) bytes = com::memoryStreamBytes(stream.get());
    return hr;
}

void storeGuid(CArchive& ar, const GUID& guid) {
    ar << static_cast<DWORD>(guid.Data1) << static_cast<WORD>(guid.Data2) << static_cast<WORD>(guid.Data3);
    ar.Write(guid.Data4, sizeof guid.Data4);
}

GUID loadGuid(CArchive& ar) {
    GUID guid{};
    DWORD data1 = 0;
    WORD data2 = 0;
    WORD data3 = 0;
    ar >> data1 >> data2 >> data3;
    // Read returns a short count at the end of the archive instead of throwing, so it is checked
    // here.
    if (ar.Read(guid.Data4, sizeof guid.Data4) != sizeof guid.Data4) AfxThrowArchiveException(CArchiveException::endOfFile);
    guid.Data1 = data1;
    guid.Data2 = data2;
    guid.Data3 = data3;
    return guid;
}

}  // namespace afxole
