#pragma once
// One client of the instrument (a connection of a front end): its input stream cut into program
// messages, each executed by the management service as it completes or kept until the front end gives
// the client its turn, and its responses waiting to be read. Contexts of one service share its error queue
// and status.

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

#include "generator/CSmartPtr.h"
#include "generator/scpi/CScpiMessageFramer.h"
#include "generator/scpi/CScpiMessageQueue.h"
#include "generator/scpi/ScpiServiceInterfaces.h"

class CScpiParserManagement;

class CScpiClientContext final : public IBTScpiClientContext, public com::RefCounted {
public:
    // The client's output queue: its responses left unread take at most this much. A message whose
    // responses would go beyond it deadlocks the client: the queue is cleared and -430 queued.
    static constexpr std::size_t kMaxPendingResponse = 4u << 20;

    // One reference for the caller; null when it cannot be made.
    static CScpiClientContext* Create(CScpiParserManagement* pService);

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

    HRESULT Input(ULONG uLength, const BYTE* pData) override;
    HRESULT GetResponseLength(ULONG* puLength) override;
    HRESULT ReadResponse(ULONG uMax, BYTE* pBuffer, ULONG* puRead) override;
    HRESULT Queue(ULONG uLength, const BYTE* pData, ULONG* puWaiting) override;
    HRESULT ExecuteNext(ULONG* puWaiting) override;

private:
    explicit CScpiClientContext(CScpiParserManagement* pService);
    ~CScpiClientContext() override;

    void execute(std::string_view message);
    void reportTooLong();
    void executeFirstWaiting();
    ULONG waitingCount() const;

    CSmartPtr<CScpiParserManagement> m_pService;
    std::mutex m_lock;
    CScpiMessageFramer m_framer;
    CScpiMessageQueue m_waiting;
    std::string m_pending;
};
