/*
 * Appends a handler's bytes to a string lent by Attach, under one lock: Detach waits for a write
 * in progress, and once it returns no write reaches the string. Both public write methods share
 * one path, which takes a piece whole or not at all.
 */
#include "generator/scpi/CScpiOutputBuffer.h"

#include <new>

#include "generator/BtQueryInterface.h"

CScpiOutputBuffer* CScpiOutputBuffer::Create() {
    return new CScpiOutputBuffer();
}

HRESULT CScpiOutputBuffer::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv, {{IID_IBTScpiOutputBuffer, static_cast<IBTScpiOutputBuffer*>(this)}});
}

HRESULT CScpiOutputBuffer::EndBlockElement(ULONG uLength, const BYTE* pData, ULONG* puWritten) {
    return write(uLength, pData, puWritten);
}

HRESULT CScpiOutputBuffer::WriteBytes(ULONG uLength, const BYTE* pData, ULONG* puWritten) {
    return write(uLength, pData, puWritten);
}

HRESULT CScpiOutputBuffer::write(ULONG uLength, const BYTE* pData, ULONG* puWritten) {
    if (puWritten == nullptr) return E_POINTER;
    *puWritten = 0;
    if (uLength == 0) return S_OK;
    if (pData == nullptr) return E_POINTER;
    std::lock_guard lock(m_lock);
    if (m_pTarget == nullptr) return E_UNEXPECTED;
    // With 1048570 bytes held, 6 more fit and 7 are refused. The attached string must not be past
    // the limit already, or the subtraction wraps.
    if (uLength > kMaxResponseBytes - m_pTarget->size()) return E_OUTOFMEMORY;
    try {
        m_pTarget->append(reinterpret_cast<const char*>(pData), uLength);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    *puWritten = uLength;
    return S_OK;
}

void CScpiOutputBuffer::Attach(std::string* pTarget) {
    std::lock_guard lock(m_lock);
    m_pTarget = pTarget;
}

void CScpiOutputBuffer::Detach() {
    std::lock_guard lock(m_lock);
    m_pTarget = nullptr;
}
