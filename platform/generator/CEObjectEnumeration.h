/*
 * Adds tracing to an enumerator by deriving from it and passing its four methods through one
 * private helper. The helper uses BtTracedCallAnySuccess, so an enumerator's S_FALSE is not
 * treated as a failure on its way to the caller. Each enumerator has its own configuration object,
 * and these objects share one CTraceConfigData.
 */
#pragma once
// The traced wrapper of IBTObjectEnumeration. Success codes pass unchanged: S_FALSE from Next and Skip
// means the records ran out.

#include "generator/ComponentInterfaces.h"
#include "generator/TracedCall.h"

class CETraceConfig_ObjectEnumeration : public CTraceConfig {
public:
    static constexpr int kMethodCount = 4;
    static const char* const kMethodNames[kMethodCount];

    CETraceConfig_ObjectEnumeration() : CTraceConfig(kMethodNames, kMethodCount, StaticData()) {}
    static CTraceConfigData& StaticData();
};

// No constructors of Base are inherited, so Base has to be default-constructible.
template <class Base>
class CEObjectEnumeration : public Base {
public:
    HRESULT Next(ULONG count, ObjectIdentificationData* pData, ULONG* pFetched) override {
        // The map shows the requested count; the records and the fetched number are not in it. It
        // points at the local parameter and is valid during this call only.
        const CTraceVariantMapEntry parameters[] = {{"(VT_UI4) count", VT_UI4, &count}, TraceMapEnd()};
        return traced(0, parameters, BT_CALL_SITE(kSource), [&] { return Base::Next(count, pData, pFetched); });
    }
    HRESULT Skip(ULONG count) override {
        const CTraceVariantMapEntry parameters[] = {{"(VT_UI4) count", VT_UI4, &count}, TraceMapEnd()};
        return traced(1, parameters, BT_CALL_SITE(kSource), [&] { return Base::Skip(count); });
    }
    HRESULT Reset() override {
        return traced(2, nullptr, BT_CALL_SITE(kSource), [&] { return Base::Reset(); });
    }
    HRESULT Clone(IBTObjectEnumeration** ppEnumeration) override {
        return traced(3, nullptr, BT_CALL_SITE(kSource), [&] { return Base::Clone(ppEnumeration); });
    }

    CETraceConfig_ObjectEnumeration& GetObjectEnumerationTraceConfig() { return m_traceConfig; }

private:
    static constexpr const char* kSource = "CEObjectEnumeration";

    template <class Call>
    HRESULT traced(int methodIndex, const CTraceVariantMapEntry* parameters, const BtCallSite& site, Call&& call) {
        return BtTracedCallAnySuccess(*this, IID_IBTObjectEnumeration, m_traceConfig, methodIndex, parameters, site,
                                      std::forward<Call>(call));
    }

    CETraceConfig_ObjectEnumeration m_traceConfig;
};
