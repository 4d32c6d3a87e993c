#pragma once
// The command sink: receives every command the parser engine recognised in the component's tree,
// dispatches it by command id and reports each non-zero outcome once to the service's error queue with
// the header as typed.

#include <memory>

#include "CMmemDriver.h"
#include "CMnemonicTable.h"
#include "ScpiCommandGroups.h"
#include "generator/CSmartPtr.h"
#include "generator/scpi/ScpiServiceInterfaces.h"

class CIecSink {
public:
    CIecSink() = default;

    // The queue the outcomes go to; null reports nothing.
    void SetErrorQueue(IBTScpiErrorQueue* pErrorQueue) { m_pErrorQueue = pErrorQueue; }
    // Creates the file-name resolver with the two mass-memory partners (either may be null).
    void Init(IUnknown* pDrivePartner, IUnknown* pDirectoryPartner);
    void Release();

    // S_OK: the outcome went to the error queue. A platform error raised on the way (a refused answer)
    // leaves to the caller's tracing wrapper.
    HRESULT Execute(ULONG udwCommandID, VARIANT_BOOL bQueryFlag, LONG* sdwSuffixes, ULONG udwParameterCount,
                    BT_SCPI_PARAMETER* pParameters, BSTR bstrDevDepInfo, IBTScpiOutputBuffer* pIOutputBuffer);

    // Reports a non-zero error number (judged on its low 16 bits) with the header as typed.
    void Report(int result, BSTR bstrDevDepInfo);

    const CMnemonicTable& Mnemonics() const { return m_mnemonics; }
    CMmemDriver* MmemDriver() const { return m_pMmemDriver.get(); }

private:
    int doExecute(const ScpiCommandCall& call);
    int selectInstrument(const ScpiCommandCall& call);
    int queryInstrument(const ScpiCommandCall& call);

    CMnemonicTable m_mnemonics;
    std::unique_ptr<CMmemDriver> m_pMmemDriver;
    CSmartPtr<IBTScpiErrorQueue> m_pErrorQueue;
};
