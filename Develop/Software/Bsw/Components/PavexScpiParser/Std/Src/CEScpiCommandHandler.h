#pragma once
// IBTScpiCommandHandler: the base implementation (E_NOTIMPL; the component replaces it) and the traced
// wrapper through which the engine's calls enter. Its tracing table also names "ChannelChanged", which
// the interface does not have.

#include "ScpiExecuteTrace.h"
#include "generator/ObjectData.h"
#include "generator/TraceConfigClass.h"
#include "generator/scpi/ScpiInterfaces.h"

BT_TRACE_CONFIG_CLASS(ScpiCommandHandler, 2)

class CBScpiCommandHandler : public IBTScpiCommandHandler, public CObjectDataReference {
public:
    HRESULT Execute(ULONG, VARIANT_BOOL, LONG*, ULONG, BT_SCPI_PARAMETER*, BSTR, IBTScpiOutputBuffer*) override {
        return E_NOTIMPL;
    }
};

template <class Base>
class CEScpiCommandHandler : public Base {
    BT_TRACED_WRAPPER(ScpiCommandHandler, IID_IBTScpiCommandHandler, "CEScpiCommandHandler")

public:
    HRESULT Execute(ULONG udwCommandID, VARIANT_BOOL bQueryFlag, LONG* sdwSuffixes, ULONG udwParameterCount,
                    BT_SCPI_PARAMETER* pParameters, BSTR bstrDevDepInfo,
                    IBTScpiOutputBuffer* pIOutputBuffer) override {
        const CScpiExecuteTrace parameters(udwCommandID, bQueryFlag, sdwSuffixes, udwParameterCount, pParameters,
                                           bstrDevDepInfo);
        return tracedScpiCommandHandler(0, parameters.Entries(), __LINE__, [&] {
            return Base::Execute(udwCommandID, bQueryFlag, sdwSuffixes, udwParameterCount, pParameters, bstrDevDepInfo,
                                 pIOutputBuffer);
        });
    }
};
