/*
 * Marshals interface pointers within one process by writing a counted pointer to a stream and
 * reading it back. MarshalInterface leaves one reference in the stream, and exactly one later
 * call, UnmarshalInterface or ReleaseMarshalData, has to take it out. Both read through
 * readRecord, which checks the record but leaves the reference count alone. SetMember must have
 * supplied the object before anything is marshalled.
 */
#include "generator/CMarshal.h"

#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace {

constexpr GUID kMarker = com::guid("{7B0C3E52-94D1-4F8A-B6E3-2D5A9C1F0E47}");

// The record takes 32 bytes: 16 for the GUID and 8 for each number. The fixed 64-bit fields keep
// that size whatever the width of a pointer.
struct MarshalRecord {
    GUID marker;
    std::uint64_t processId;
    std::uint64_t pointer;
};

HRESULT readRecord(IStream* pStm, IUnknown** ppUnknown) {
    if (pStm == nullptr || ppUnknown == nullptr) return E_POINTER;
    *ppUnknown = nullptr;
    MarshalRecord record{};
    ULONG read = 0;
    const HRESULT hr = pStm->Read(&record, sizeof record, &read);
    if (FAILED(hr)) return hr;
    // A pointer means something only in the address space that wrote it, so the process id is
    // compared before the pointer is used. A short read is refused too, since the rest of the
    // record would still be zero.
    if (read != sizeof record || record.marker != kMarker ||
        record.processId != static_cast<std::uint64_t>(::getpid()) || record.pointer == 0)
        return E_INVALIDARG;
    *ppUnknown = reinterpret_cast<IUnknown*>(static_cast<std::uintptr_t>(record.pointer));
    return S_OK;
}

}  // namespace

CMarshal::CMarshal() = default;
CMarshal::~CMarshal() = default;

HRESULT CMarshal::MarshalCheck(void*, REFIID, void** ppv, DWORD_PTR) {
    if (ppv != nullptr) *ppv = nullptr;
    return S_FALSE;
}

HRESULT CMarshal::GetUnmarshalClass(REFIID, void*, DWORD dwDestContext, void*, DWORD, CLSID* pCid) {
    if (pCid == nullptr) return E_POINTER;
    if (dwDestContext != MSHCTX_INPROC) return E_FAIL;
    // Without class data the answer is CLSID_NULL, still with S_OK.
    const CCoClassData* classData = GetCoClassData();
    *pCid = classData != nullptr ? classData->m_clsid : CLSID_NULL;
    return S_OK;
}

HRESULT CMarshal::GetMarshalSizeMax(REFIID, void*, DWORD dwDestContext, void*, DWORD, DWORD* pSize) {
    if (pSize == nullptr) return E_POINTER;
    if (dwDestContext != MSHCTX_INPROC) return E_FAIL;
    *pSize = sizeof(MarshalRecord);
    return S_OK;
}

HRESULT CMarshal::MarshalInterface(IStream* pStm, REFIID riid, void*, DWORD dwDestContext, void*, DWORD) {
    if (pStm == nullptr) return E_POINTER;
    if (dwDestContext != MSHCTX_INPROC) return E_FAIL;
    if (m_pObject == nullptr) return E_UNEXPECTED;
    void* pInterface = nullptr;
    // The reference gained here is not released on success; it now belongs to the stream.
    HRESULT hr = m_pObject->QueryInterface(riid, &pInterface);
    if (FAILED(hr)) return hr;
    const MarshalRecord record{kMarker, static_cast<std::uint64_t>(::getpid()),
                               static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pInterface))};
    ULONG written = 0;
    hr = pStm->Write(&record, sizeof record, &written);
    // Nobody can read back an incomplete record, so its reference is released here. A short write
    // that reports success becomes STG_E_MEDIUMFULL.
    if (FAILED(hr) || written != sizeof record) {
        static_cast<IUnknown*>(pInterface)->Release();
        return FAILED(hr) ? hr : STG_E_MEDIUMFULL;
    }
    return S_OK;
}

HRESULT CMarshal::UnmarshalInterface(IStream* pStm, REFIID riid, void** ppv) {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    IUnknown* pUnknown = nullptr;
    HRESULT hr = readRecord(pStm, &pUnknown);
    if (FAILED(hr)) return hr;
    // The stream's reference is handed on as the answer, or given back when the interface is not there.
    hr = pUnknown->QueryInterface(riid, ppv);
    // Releasing before the query could destroy the object if the stream held its last reference.
    // On success the count goes up by one and down by one, and the caller owns what remains.
    pUnknown->Release();
    return hr;
}

HRESULT CMarshal::ReleaseMarshalData(IStream* pStm) {
    IUnknown* pUnknown = nullptr;
    const HRESULT hr = readRecord(pStm, &pUnknown);
    if (SUCCEEDED(hr)) pUnknown->Release();
    return hr;
}

// No proxies exist, so there is no connection to cut.
HRESULT CMarshal::DisconnectObject(DWORD) {
    return S_OK;
}
