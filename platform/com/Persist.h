#pragma once
// IPersist and the stream and storage forms of persistence that sit beside IPersistStreamInit: IPersistStream
// (with GetSizeMax), IStorage with its named streams, IPersistStorage; and an in-memory storage.

#include "com/Stream.h"

constexpr DWORD STGM_READ = 0x0;
constexpr DWORD STGM_WRITE = 0x1;
constexpr DWORD STGM_READWRITE = 0x2;
constexpr DWORD STGM_SHARE_EXCLUSIVE = 0x10;
constexpr DWORD STGM_CREATE = 0x1000;

constexpr HRESULT STG_E_FILENOTFOUND = static_cast<HRESULT>(0x80030002u);
constexpr HRESULT STG_E_FILEALREADYEXISTS = static_cast<HRESULT>(0x80030050u);

struct IPersist : IUnknown {
    virtual HRESULT GetClassID(CLSID* pClassID) = 0;

protected:
    ~IPersist() = default;
};

struct IPersistStream : IPersist {
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT Load(IStream* pStm) = 0;
    virtual HRESULT Save(IStream* pStm, BOOL fClearDirty) = 0;
    virtual HRESULT GetSizeMax(ULARGE_INTEGER* pcbSize) = 0;

protected:
    ~IPersistStream() = default;
};

// Only the named-stream part of a storage; sub-storages are not kept.
struct IStorage : IUnknown {
    // A new stream of that name; an existing one is replaced with STGM_CREATE, else
    // STG_E_FILEALREADYEXISTS.
    virtual HRESULT CreateStream(const OLECHAR* pwcsName, DWORD grfMode, DWORD reserved1, DWORD reserved2,
                                 IStream** ppstm) = 0;
    // The stream of that name, positioned at its start; STG_E_FILENOTFOUND when there is none.
    virtual HRESULT OpenStream(const OLECHAR* pwcsName, void* reserved1, DWORD grfMode, DWORD reserved2,
                               IStream** ppstm) = 0;
    virtual HRESULT DestroyElement(const OLECHAR* pwcsName) = 0;
    virtual HRESULT Commit(DWORD grfCommitFlags) = 0;

protected:
    ~IStorage() = default;
};

struct IPersistStorage : IPersist {
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT InitNew(IStorage* pStg) = 0;
    virtual HRESULT Load(IStorage* pStg) = 0;
    virtual HRESULT Save(IStorage* pStgSave, BOOL fSameAsLoad) = 0;
    virtual HRESULT SaveCompleted(IStorage* pStgNew) = 0;
    virtual HRESULT HandsOffStorage() = 0;

protected:
    ~IPersistStorage() = default;
};

inline constexpr IID IID_IPersist = com::guid("{0000010C-0000-0000-C000-000000000046}");
inline constexpr IID IID_IPersistStream = com::guid("{00000109-0000-0000-C000-000000000046}");
inline constexpr IID IID_IPersistStorage = com::guid("{0000010A-0000-0000-C000-000000000046}");
inline constexpr IID IID_IStorage = com::guid("{0000000B-0000-0000-C000-000000000046}");

namespace com {

// A storage in memory whose streams are memory streams (createMemoryStream); names compare exactly.
ComPtr<IStorage> createMemoryStorage();

}  // namespace com
