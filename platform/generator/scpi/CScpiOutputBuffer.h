#pragma once
// The output buffer a command handler answers a query into: the bytes go to the response of the unit
// being executed. Between units the buffer is attached to nothing and refuses writes, so that a handler
// that kept it cannot write into a later answer.

#include <cstddef>
#include <mutex>
#include <string>

#include "generator/scpi/ScpiInterfaces.h"

class CScpiOutputBuffer final : public IBTScpiOutputBuffer, public com::RefCounted {
public:
    // What one unit may answer; a longer answer is refused (E_OUTOFMEMORY) and the handler reports it.
    static constexpr std::size_t kMaxResponseBytes = 1u << 20;

    // One reference for the caller.
    static CScpiOutputBuffer* Create();

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

    HRESULT EndBlockElement(ULONG uLength, const BYTE* pData, ULONG* puWritten) override;
    HRESULT WriteBytes(ULONG uLength, const BYTE* pData, ULONG* puWritten) override;

    // Writes go to *pTarget until Detach.
    void Attach(std::string* pTarget);
    void Detach();

private:
    CScpiOutputBuffer() = default;
    HRESULT write(ULONG uLength, const BYTE* pData, ULONG* puWritten);

    std::mutex m_lock;
    std::string* m_pTarget = nullptr;
};
