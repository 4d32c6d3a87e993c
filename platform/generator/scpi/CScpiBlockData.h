#pragma once
// The data of one block parameter, handed to the command handler with the parameter record. It keeps its
// own copy, so that a handler holding on to it never reads a message that has gone.

#include <string_view>
#include <vector>

#include "generator/scpi/ScpiInterfaces.h"

class CScpiBlockData final : public IBTScpiBlockData, public com::RefCounted {
public:
    // One reference for the caller; null when the copy cannot be made.
    static CScpiBlockData* Create(std::string_view bytes);

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

    HRESULT GetBlockData(const BYTE** ppData, ULONG* puLength) override;

private:
    CScpiBlockData() = default;

    std::vector<BYTE> m_bytes;
};
