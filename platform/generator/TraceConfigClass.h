#pragma once
// The two pieces every traced wrapper repeats, written once:
//
//   BT_TRACE_CONFIG_CLASS(FSoftCommand, 8)    declares CETraceConfig_FSoftCommand with its static data and
//                                             its table of 8 method names (defined in the wrapper's .cpp
//                                             with BT_TRACE_CONFIG_NAMES);
//   BT_TRACED_WRAPPER(FSoftCommand, IID_IBTFSoftCommand, "CEFSoftCommand")
//                                             inside a wrapper template: its configuration member, the
//                                             accessor Get<X>TraceConfig and traced(index, parameters, call).

#include <utility>

#include "generator/TracedCall.h"

#define BT_TRACE_CONFIG_CLASS(X, count)                                                         \
    class CETraceConfig_##X : public CTraceConfig {                                             \
    public:                                                                                     \
        static constexpr int kMethodCount = (count);                                            \
        static const char* const kMethodNames[kMethodCount];                                    \
        CETraceConfig_##X() : CTraceConfig(kMethodNames, kMethodCount, StaticData()) {}         \
        static CTraceConfigData& StaticData();                                                  \
    };

#define BT_TRACE_CONFIG_NAMES(X, ...)                                                           \
    const char* const CETraceConfig_##X::kMethodNames[CETraceConfig_##X::kMethodCount] = {__VA_ARGS__}; \
    CTraceConfigData& CETraceConfig_##X::StaticData() {                                         \
        static CTraceConfigData data;                                                           \
        return data;                                                                            \
    }

// parameters: the method's records ending with the empty one, or null. The line of the error a wrapper
// raises is the line of the method that calls traced.
#define BT_TRACED_WRAPPER(X, iid, source)                                                                   \
public:                                                                                                     \
    CETraceConfig_##X& Get##X##TraceConfig() { return m_traceConfig##X; }                                   \
                                                                                                            \
protected:                                                                                                  \
    template <class Call>                                                                                   \
    HRESULT traced##X(int methodIndex, const CTraceVariantMapEntry* parameters, int line, Call&& call) {     \
        return BtTracedCall(*this, iid, m_traceConfig##X, methodIndex, parameters,                          \
                            BtCallSite{source, __DATE__, line}, std::forward<Call>(call));                   \
    }                                                                                                       \
                                                                                                            \
private:                                                                                                    \
    CETraceConfig_##X m_traceConfig##X;
