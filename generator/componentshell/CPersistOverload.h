/*
 * Stream and property bag calls are forwarded to CPersistOverloadImpl together with the property
 * map of T, so the map alone decides what is stored. The storage calls open or create one stream
 * and then run the stream code on it. The dirty flag lives in the shell properties of T, not here.
 * T must derive from this class, because self() casts down to it.
 */
#pragma once
// The persistence sub-object of the component shell: IPersistStreamInit (also answering IPersistStream),
// IPersistPropertyBag and IPersistStorage over the component's persistence map. IPersistStorage keeps the
// properties in the stream "Contents" and reaches IPersistStreamInit through the object's own
// QueryInterface, as ATL does.

#include "com/Persist.h"
#include "generator/CPersistOverloadImpl.h"

// Save and Load must agree on this name; changing it makes storages written earlier unreadable, as
// Load would no longer find their stream.
inline constexpr OLECHAR kPersistContentsStream[] = u"Contents";

// T gives ShellClassData(), PersistenceMap() and the dispatch properties (GetShellProperties()).
template <class T>
class CPersistOverload : public IPersistStreamInit,
                         public IPersistStream,
                         public IPersistPropertyBag,
                         public IPersistStorage,
                         public CPersistOverloadImpl {
public:
    CPersistOverload() = default;
    ~CPersistOverload() override = default;

    // One override serves the GetClassID that the persistence interfaces share.
    HRESULT GetClassID(CLSID* pClassID) override {
        if (pClassID == nullptr) return E_POINTER;
        *pClassID = T::ShellClassData()->m_clsid;
        return S_OK;
    }
    // S_FALSE means unchanged and is a success code too, so callers must compare with S_OK rather
    // than use SUCCEEDED.
    HRESULT IsDirty() override { return self()->GetShellProperties().GetDirty() ? S_OK : S_FALSE; }
    HRESULT Load(IStream* pStm) override { return IPersistStreamInit_Load(pStm, map()); }
    HRESULT Save(IStream* pStm, BOOL fClearDirty) override { return IPersistStreamInit_Save(pStm, fClearDirty, map()); }
    HRESULT GetSizeMax(ULARGE_INTEGER* pcbSize) override { return IPersistStreamInit_GetSizeMax(pcbSize, map()); }
    // Marks the object as changed and leaves the property values as they are.
    HRESULT InitNew() override {
        self()->GetShellProperties().SetDirty(true);
        return S_OK;
    }

    HRESULT Load(IPropertyBag* pPropBag, IErrorLog* pErrorLog) override {
        return IPersistPropertyBag_Load(pPropBag, pErrorLog, map());
    }
    HRESULT Save(IPropertyBag* pPropBag, BOOL fClearDirty, BOOL fSaveAllProperties) override {
        return IPersistPropertyBag_Save(pPropBag, fClearDirty, fSaveAllProperties, map());
    }

    HRESULT InitNew(IStorage* pStg) override {
        if (pStg == nullptr) return E_POINTER;
        return withStreamInit([](IPersistStreamInit* p) { return p->InitNew(); });
    }
    HRESULT Load(IStorage* pStg) override {
        if (pStg == nullptr) return E_POINTER;
        com::ComPtr<IStream> stream;
        // A storage without the stream ends here with the storage's own error, before a property
        // is touched.
        const HRESULT hr = pStg->OpenStream(kPersistContentsStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0,
                                            stream.put());
        if (FAILED(hr)) return hr;
        return withStreamInit([&](IPersistStreamInit* p) { return p->Load(stream.get()); });
    }
    HRESULT Save(IStorage* pStgSave, BOOL) override {
        if (pStgSave == nullptr) return E_POINTER;
        com::ComPtr<IStream> stream;
        // STGM_CREATE replaces a stream left by an earlier save, so no old bytes remain behind
        // shorter new content.
        const HRESULT hr = pStgSave->CreateStream(
            kPersistContentsStream, STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_CREATE, 0, 0, stream.put());
        if (FAILED(hr)) return hr;
        // TRUE asks the stream code to clear the dirty flag. The unnamed BOOL of this method is
        // ignored, so the flag is treated alike for the object's own storage and for a copy.
        return withStreamInit([&](IPersistStreamInit* p) { return p->Save(stream.get(), TRUE); });
    }
    // Storage pointers are not kept between calls, so there is nothing to release or take up again
    // here.
    HRESULT SaveCompleted(IStorage*) override { return S_OK; }
    HRESULT HandsOffStorage() override { return S_OK; }

private:
    T* self() { return static_cast<T*>(this); }
    static const ATL_PROPMAP_ENTRY* map() { return T::PersistenceMap().GetEntries(); }

    template <class Call>
    HRESULT withStreamInit(Call&& call) {
        com::ComPtr<IPersistStreamInit> streamInit;
        // The holder keeps a counted reference for the length of the call; if the query fails, its
        // error is returned and the call is not made.
        const HRESULT hr = self()->QueryInterface(IID_IPersistStreamInit, streamInit.putVoid());
        if (FAILED(hr)) return hr;
        return call(streamInit.get());
    }
};
