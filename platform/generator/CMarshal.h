#pragma once
// The marshaller of a free-threaded component. Inside the process an interface pointer needs no proxy:
// the counted pointer itself travels in the stream, behind a marker and the process id so that a stream
// from elsewhere is refused. Other destination contexts are refused.

#include "com/Marshal.h"
#include "generator/ObjectData.h"

class CMarshal : public IMarshal, public CObjectDataReference {
public:
    CMarshal();
    ~CMarshal() override;

    // The interface map's function entry before the IMarshal sub-object: the component marshals itself,
    // so it lets the search go on to that entry (S_FALSE, *ppv null).
    static HRESULT MarshalCheck(void* pObject, REFIID riid, void** ppv, DWORD_PTR dw);

    // The component object whose interfaces are marshalled (not counted).
    void SetMember(IUnknown* pObject) { m_pObject = pObject; }

    HRESULT GetUnmarshalClass(REFIID riid, void* pv, DWORD dwDestContext, void* pvDestContext, DWORD mshlflags,
                              CLSID* pCid) override;
    HRESULT GetMarshalSizeMax(REFIID riid, void* pv, DWORD dwDestContext, void* pvDestContext, DWORD mshlflags,
                              DWORD* pSize) override;
    // The object's answer to riid (one reference) goes into the stream.
    HRESULT MarshalInterface(IStream* pStm, REFIID riid, void* pv, DWORD dwDestContext, void* pvDestContext,
                             DWORD mshlflags) override;
    // Takes the reference out of the stream and answers riid with it.
    HRESULT UnmarshalInterface(IStream* pStm, REFIID riid, void** ppv) override;
    // Releases the reference a stream holds that will not be unmarshalled.
    HRESULT ReleaseMarshalData(IStream* pStm) override;
    HRESULT DisconnectObject(DWORD dwReserved) override;

private:
    IUnknown* m_pObject = nullptr;
};
