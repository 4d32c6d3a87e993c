#pragma once
// The body of every traced interface method: open the call, trace it as the configuration says, call the
// implementation, raise any result other than S_OK as "HResult was invalid", and turn every error into
// the HRESULT the method returns. No exception leaves it.
//
//   HRESULT Connect() override {
//       return BtTracedCall(*this, IID_IBTComponentManagement, m_traceConfig, 9, nullptr,
//                           BT_CALL_SITE("CEComponentManagement"), [&] { return Base::Connect(); });
//   }
//
// The platform's own enumeration and registration wrappers let every success code pass
// (BtTracedCallAnySuccess): there S_FALSE is an answer ("no more", "not registered"), not a fault.

#include <utility>

#include "generator/BtError.h"
#include "generator/BtResults.h"
#include "generator/ObjectData.h"
#include "generator/TraceCallStack.h"

// Where a wrapper raises its error: the wrapper's name, the build date and the line of the method.
struct BtCallSite {
    const char* pszSource;
    const char* pszDate;
    int iLine;
};
#define BT_CALL_SITE(source) (BtCallSite{(source), __DATE__, __LINE__})

namespace bt_detail {

template <bool kAnySuccess, class Call>
HRESULT tracedCall(const CObjectDataReferenceBase& reference, REFIID interfaceId, CTraceConfig& traceConfig,
                   int methodIndex, const CTraceVariantMapEntry* parameters, const BtCallSite& site, Call&& call) {
    HRESULT hResult = S_OK;  // read by the call stack object when it closes, so declared before it
    CTraceCallStackObject callStackObject(reference.GetObjectData(), interfaceId,
                                          traceConfig.GetMethodName(methodIndex));
    try {
        if (CTraceConfigData* configData = traceConfig.SelectConfig(reference.GetCoClassData()))
            DoTrace(CTraceParameterMap(parameters), *configData, methodIndex, &hResult);
        hResult = call();
        if (kAnySuccess ? FAILED(hResult) : hResult != S_OK)
            ThrowError("HResult was invalid", site.pszSource, site.pszDate, site.iLine, false, "", hResult);
    } catch (const CBtError& error) {
        hResult = HandleError(error, &callStackObject);
    } catch (...) {
        hResult = BtReportUnexpectedException(&callStackObject);
    }
    return hResult;
}

}  // namespace bt_detail

// parameters: the method's records ending with the empty one, or null for none; the values they point
// to must live until the call returns (the method's own arguments do).
template <class Call>
HRESULT BtTracedCall(const CObjectDataReferenceBase& reference, REFIID interfaceId, CTraceConfig& traceConfig,
                     int methodIndex, const CTraceVariantMapEntry* parameters, const BtCallSite& site, Call&& call) {
    return bt_detail::tracedCall<false>(reference, interfaceId, traceConfig, methodIndex, parameters, site,
                                        std::forward<Call>(call));
}

template <class Call>
HRESULT BtTracedCallAnySuccess(const CObjectDataReferenceBase& reference, REFIID interfaceId,
                               CTraceConfig& traceConfig, int methodIndex, const CTraceVariantMapEntry* parameters,
                               const BtCallSite& site, Call&& call) {
    return bt_detail::tracedCall<true>(reference, interfaceId, traceConfig, methodIndex, parameters, site,
                                       std::forward<Call>(call));
}
