#pragma once
// Traced calls. A CTraceCallStackObject lives for one call of an interface method and stands on its
// thread's stack of open calls while it does; DoTrace writes the call's line to the trace and asks the
// call stack object to write the return line, with the method's result, when it closes.
//
// Trace lines: "<time> CALL <object> <interface id> <method>(<in-parameters>)" and
// "<time> RETURN <object> <interface id> <method>(<out-parameters>) hr=0x00000000".

#include <string>
#include <vector>

#include "com/Guid.h"
#include "generator/TraceConfig.h"
#include "generator/TraceVariantMap.h"

class CObjectData;

class CTraceCallStackObject {
public:
    // objectData may be null (the object is then shown as "?"); methodName must outlive the object.
    CTraceCallStackObject(const CObjectData* objectData, REFIID interfaceId, const char* methodName);
    ~CTraceCallStackObject();
    CTraceCallStackObject(const CTraceCallStackObject&) = delete;
    CTraceCallStackObject& operator=(const CTraceCallStackObject&) = delete;

    // "<object>.<method>".
    std::string Describe() const;
    REFIID GetInterfaceId() const { return m_interfaceId; }

    // The innermost call open on the calling thread, null outside every call.
    static const CTraceCallStackObject* Current();
    // The calls open on the calling thread, outermost first, joined by " > "; a call stack object that
    // is not on this thread's stack is named alone. Empty when there is none.
    static std::string DescribeStack(const CTraceCallStackObject* callStackObject);

private:
    friend void DoTrace(const CTraceParameterMap&, const CTraceConfigData&, int, HRESULT*);

    std::string m_objectName;
    IID m_interfaceId;
    const char* m_methodName;
    CTraceCallStackObject* m_pOuter;
    bool m_bTraceReturn = false;
    std::vector<CTraceVariantMapEntry> m_returnParameters;
    const HRESULT* m_phResult = nullptr;
};

// Writes the call line of the innermost open call as the configuration's switches for methodIndex say
// (a call line when calls or in-parameters are switched on; the in-parameters only when switched on),
// and arranges its return line (calls or out-parameters switched on) with the result read from
// *phResult when the call closes. Outside every call it does nothing.
void DoTrace(const CTraceParameterMap& parameterMap, const CTraceConfigData& traceConfigData, int methodIndex,
             HRESULT* phResult);
