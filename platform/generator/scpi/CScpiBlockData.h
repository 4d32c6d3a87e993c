#pragma once
// The data of one block parameter, handed to the command handler with the parameter record. It keeps its
// own copy, so that a handler holding on to it never reads a message that has gone.

#include <atomic>
#include <string_view>
#include <vector>

#include "generator/scpi/ScpiInterfaces.h"

class CScpiBlockData final : public IBTScpiBlockData {
public:
    // One reference for the caller; null when the copy cannot be made.
    static CScpiBlockData* Create(std::string_view bytes);

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    // Counted here rather than in com::RefCounted: GCC 12, optimising, takes the deletion through that
    // second base for a free of a pointer into the object (-Wfree-nonheap-object).
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override;

    HRESULT GetBlockData(const BYTE** ppData, ULONG* puLength) override;

private:
    CScpiBlockData() = default;
    ~CScpiBlockData() = default;

    std::atomic<ULONG> m_refs{1};
    std::vector<BYTE> m_bytes;
};
