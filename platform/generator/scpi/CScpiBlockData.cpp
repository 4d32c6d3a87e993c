/*
 * Holds a counted copy of a block parameter's bytes, which is deleted with its last reference.
 */
#include "generator/scpi/CScpiBlockData.h"

#include <new>

#include "generator/BtQueryInterface.h"

CScpiBlockData* CScpiBlockData::Create(std::string_view bytes) {
    auto* block = new (std::nothrow) CScpiBlockData();
    if (block == nullptr) return nullptr;
    try {
        block->m_bytes.assign(bytes.begin(), bytes.end());
    } catch (const std::bad_alloc&) {
        // The count starts at 1, so this one release deletes the half-built block.
        block->Release();
        return nullptr;
    }
    return block;
}

HRESULT CScpiBlockData::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv, {{IID_IBTScpiBlockData, static_cast<IBTScpiBlockData*>(this)}});
}

ULONG CScpiBlockData::Release() {
    // The count is kept in a local because the member is gone after the delete.
    const ULONG left = --m_refs;
    if (left == 0) delete this;
    return left;
}

HRESULT CScpiBlockData::GetBlockData(const BYTE** ppData, ULONG* puLength) {
    // The pointer handed out leads into this object, so it is valid only while the caller holds a
    // reference.
    if (ppData == nullptr || puLength == nullptr) return E_POINTER;
    *ppData = m_bytes.data();
    *puLength = static_cast<ULONG>(m_bytes.size());
    return S_OK;
}
