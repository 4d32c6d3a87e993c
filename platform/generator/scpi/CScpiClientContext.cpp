/*
 * Turns a client's bytes into executed messages and collects the responses for reading. Input
 * executes messages as the framer completes them; Queue only stores them, and ExecuteNext runs one
 * per call so that a front end can take clients in turn. Both ways share one framer and append to
 * the same m_pending, which ReadResponse empties from the front. The public methods that touch
 * this state hold m_lock, also while a message executes, so a reader waits until the message is
 * done.
 */
#include "generator/scpi/CScpiClientContext.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string>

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

void CScpiClientContext::execute(std::string_view message) {
    // The service learns whether unread output exists and how much room is left: with 1000 bytes
    // unread, 4194304 - 1000 = 4193304.
    m_pService->ExecuteMessage(message, !m_pending.empty(), kMaxPendingResponse - m_pending.size(), m_pending);
}

void CScpiClientContext::reportTooLong() {
    m_pService->GetStatus().Report(scpi_error::kTooMuchData, {});
}

void CScpiClientContext::executeFirstWaiting() {
    // Callers make sure that the queue is not empty. An empty result then stands for a message
    // that was too long, so its error is reported in its turn, after the messages before it.
    const std::optional<std::string> message = m_waiting.Pop();
    if (message)
        execute(*message);
    else
        reportTooLong();
}

ULONG CScpiClientContext::waitingCount() const {
    return static_cast<ULONG>(std::min<std::size_t>(m_waiting.GetCount(), std::numeric_limits<ULONG>::max()));
}

HRESULT CScpiClientContext::Input(ULONG uLength, const BYTE* pData) {
    if (uLength > 0 && pData == nullptr) return E_POINTER;
    try {
        // Messages queued earlier run first, so the client's messages keep the order in which they
        // arrived.
        std::lock_guard lock(m_lock);
        while (!m_waiting.IsEmpty()) executeFirstWaiting();
        m_framer.Feed(
            std::string_view(reinterpret_cast<const char*>(pData), uLength),
            [this](std::string_view message) { execute(message); }, [this] { reportTooLong(); });
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT CScpiClientContext::Queue(ULONG uLength, const BYTE* pData, ULONG* puWaiting) {
    if (uLength > 0 && pData == nullptr) return E_POINTER;
    try {
        std::lock_guard lock(m_lock);
        m_framer.Feed(
            std::string_view(reinterpret_cast<const char*>(pData), uLength),
            [this](std::string_view message) { m_waiting.Push(message); }, [this] { m_waiting.PushTooLong(); });
        if (puWaiting != nullptr) *puWaiting = waitingCount();
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT CScpiClientContext::ExecuteNext(ULONG* puWaiting) {
    try {
        std::lock_guard lock(m_lock);
        const bool bWaited = !m_waiting.IsEmpty();
        if (bWaited) executeFirstWaiting();
        // Counted after the execution: S_OK with 0 means that the last waiting message has just
        // run, while S_FALSE means that there was none.
        if (puWaiting != nullptr) *puWaiting = waitingCount();
        return bWaited ? S_OK : S_FALSE;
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
    // A short buffer takes the front part and the rest stays: with 10 bytes pending and uMax 4, 6
    // remain for the next call. With nothing pending, 0 bytes are read and the result is still
    // S_OK.
    const std::size_t taken = std::min<std::size_t>(uMax, m_pending.size());
    if (taken > 0) std::memcpy(pBuffer, m_pending.data(), taken);
    m_pending.erase(0, taken);
    *puRead = static_cast<ULONG>(taken);
    return S_OK;
}
