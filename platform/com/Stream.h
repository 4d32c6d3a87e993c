#pragma once
// IStream, the byte stream through which objects save and load themselves, and IPropertyBag, the
// by-name store; with in-memory implementations that containers and tests use.

#include <map>
#include <string>
#include <vector>

#include "com/Variant.h"
#include "com/Unknown.h"

union LARGE_INTEGER {
    std::int64_t QuadPart;
};
union ULARGE_INTEGER {
    std::uint64_t QuadPart;
};

constexpr DWORD STREAM_SEEK_SET = 0;
constexpr DWORD STREAM_SEEK_CUR = 1;
constexpr DWORD STREAM_SEEK_END = 2;

struct IStream : IUnknown {
    virtual HRESULT Read(void* pv, ULONG cb, ULONG* pcbRead) = 0;
    virtual HRESULT Write(const void* pv, ULONG cb, ULONG* pcbWritten) = 0;
    virtual HRESULT Seek(LARGE_INTEGER dlibMove, DWORD dwOrigin, ULARGE_INTEGER* plibNewPosition) = 0;
    virtual HRESULT SetSize(ULARGE_INTEGER libNewSize) = 0;

protected:
    ~IStream() = default;
};
using LPSTREAM = IStream*;

struct IErrorLog;

struct IPropertyBag : IUnknown {
    // *pVar's type asks for a conversion (VT_EMPTY: as stored); E_INVALIDARG when the name is absent.
    virtual HRESULT Read(LPCOLESTR pszPropName, VARIANT* pVar, IErrorLog* pErrorLog) = 0;
    virtual HRESULT Write(LPCOLESTR pszPropName, VARIANT* pVar) = 0;

protected:
    ~IPropertyBag() = default;
};

struct IPersistStreamInit : IUnknown {
    virtual HRESULT GetClassID(CLSID* pClassID) = 0;
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT Load(IStream* pStm) = 0;
    virtual HRESULT Save(IStream* pStm, BOOL fClearDirty) = 0;
    virtual HRESULT InitNew() = 0;

protected:
    ~IPersistStreamInit() = default;
};

struct IPersistPropertyBag : IUnknown {
    virtual HRESULT GetClassID(CLSID* pClassID) = 0;
    virtual HRESULT InitNew() = 0;
    virtual HRESULT Load(IPropertyBag* pPropBag, IErrorLog* pErrorLog) = 0;
    virtual HRESULT Save(IPropertyBag* pPropBag, BOOL fClearDirty, BOOL fSaveAllProperties) = 0;

protected:
    ~IPersistPropertyBag() = default;
};

namespace com {

// A growable stream in memory; reading past the end reads what is there (S_FALSE when short).
ComPtr<IStream> createMemoryStream(std::vector<BYTE> initial = {});
// The bytes of a stream made by createMemoryStream; empty for any other.
std::vector<BYTE> memoryStreamBytes(IStream* stream);

// A property bag in memory; names compare without regard to ASCII letter case.
class MemoryPropertyBag final : public IPropertyBag, public RefCounted {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()
    HRESULT Read(LPCOLESTR pszPropName, VARIANT* pVar, IErrorLog* pErrorLog) override;
    HRESULT Write(LPCOLESTR pszPropName, VARIANT* pVar) override;

    bool has(const std::string& name) const;
    // The stored value as text (empty when absent).
    std::string text(const std::string& name) const;
    void remove(const std::string& name);

private:
    ~MemoryPropertyBag() override;
    static std::string key(LPCOLESTR name);
    std::map<std::string, VARIANT> m_values;
};

}  // namespace com
