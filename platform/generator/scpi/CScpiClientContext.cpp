#include "generator/scpi/CScpiClientContext.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "generator/BtQueryInterface.h"
#include "generator/scpi/CScpiParserManagement.h"
#include "generator/scpi/ScpiErrors.h"

CScpiClientContext* CScpiClientContext::Create(CScpiParserManagement* pService) {
    if (pService == nullptr) return nullptr;
    return new (std::nothrow) CScpiClientContext(pService);
}

CScpiClientContext::CScpiClientContext(CScpiParserManagement* pService) : m_pService(pService) {}

CScpiClientContext::~CScpiClientContext() = default;

HRESULT CScpiClientContext::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv, {{IID_IBTScpiClientContext, static_cast<IBTScpiClientContext*>(this)}});
}

void CScpiClientContext::input(std::string_view bytes) {
    m_framer.Feed(
        bytes,
        [this](std::string_view message) {
            m_pService->ExecuteMessage(message, !m_pending.empty(), kMaxPendingResponse - m_pending.size(), m_pending);
        },
        [this] { m_pService->GetStatus().Report(scpi_error::kTooMuchData, {}); });
}

HRESULT CScpiClientContext::Input(ULONG uLength, const BYTE* pData) {
    if (uLength > 0 && pData == nullptr) return E_POINTER;
    try {
        std::lock_guard lock(m_lock);
        input(std::string_view(reinterpret_cast<const char*>(pData), uLength));
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT CScpiClientContext::GetResponseLength(ULONG* puLength) {
    if (puLength == nullptr) return E_POINTER;
    std::lock_guard lock(m_lock);
    *puLength = static_cast<ULONG>(m_pending.size());
    return S_OK;
}

HRESULT CScpiClientContext::ReadResponse(ULONG uMax, BYTE* pBuffer, ULONG* puRead) {
    if (puRead == nullptr || (uMax > 0 && pBuffer == nullptr)) return E_POINTER;
    std::lock_guard lock(m_lock);
    const std::size_t taken = std::min<std::size_t>(uMax, m_pending.size());
    if (taken > 0) std::memcpy(pBuffer, m_pending.data(), taken);
    m_pending.erase(0, taken);
    *puRead = static_cast<ULONG>(taken);
    return S_OK;
}
