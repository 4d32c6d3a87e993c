/*
 * Keeps a linked list of open calls per thread, threaded through the call objects themselves, and
 * writes their trace lines. The constructor links an object in as innermost, DoTrace writes the
 * call line for that innermost object and leaves on it what the return line needs, and the
 * destructor writes the return line and unlinks. DoTrace must therefore run after the call object
 * is constructed and on the same thread.
 */
#include "generator/TraceCallStack.h"

#include <cstdio>

#include "generator/BtLogSink.h"
#include "generator/ObjectData.h"

namespace {

thread_local CTraceCallStackObject* t_innermost = nullptr;

std::string lineStart(const char* kind, const std::string& object, REFIID iid, const char* method) {
    return BtLogTimeStamp() + " " + kind + " " + object + " " + com::guidText(iid) + " " + method;
}

}  // namespace

CTraceCallStackObject::CTraceCallStackObject(const CObjectData* objectData, REFIID interfaceId,
                                             const char* methodName)
    : m_objectName(objectData != nullptr ? objectData->GetDisplayName() : "?"),
      m_interfaceId(interfaceId),
      m_methodName(methodName != nullptr ? methodName : "?"),
      m_pOuter(t_innermost) {
    if (m_objectName.empty()) m_objectName = "?";
    t_innermost = this;
}

CTraceCallStackObject::~CTraceCallStackObject() {
    if (m_bTraceReturn) {
        char code[24];
        std::snprintf(code, sizeof code, " hr=0x%08X",
                      static_cast<unsigned>(m_phResult != nullptr ? *m_phResult : S_OK));
        std::vector<CTraceVariantMapEntry> entries = m_returnParameters;
        // CTraceParameterMap reads a bare pointer up to the closing entry, so the copy needs one
        // even when no out-parameters were stored.
        entries.push_back(TraceMapEnd());
        BtTraceLog().Write(lineStart("RETURN", m_objectName, m_interfaceId, m_methodName) + "(" +
                           CTraceParameterMap(entries.data()).Format() + ")" + code);
    }
    // Call stack objects close in the reverse order of opening, as scopes do.
    t_innermost = m_pOuter;
}

std::string CTraceCallStackObject::Describe() const {
    return m_objectName + "." + m_methodName;
}

const CTraceCallStackObject* CTraceCallStackObject::Current() {
    return t_innermost;
}

std::string CTraceCallStackObject::DescribeStack(const CTraceCallStackObject* callStackObject) {
    bool onThisThread = callStackObject == nullptr;
    // Only addresses are compared here. A null argument skips the search and stands for this
    // thread's whole stack.
    for (const CTraceCallStackObject* call = t_innermost; call != nullptr && !onThisThread; call = call->m_pOuter)
        onThisThread = call == callStackObject;
    if (!onThisThread) return callStackObject->Describe();
    std::string text;
    // The list runs from innermost to outermost, so each outer call is put in front: "B.g" becomes
    // "A.f > B.g".
    for (const CTraceCallStackObject* call = t_innermost; call != nullptr; call = call->m_pOuter)
        text = text.empty() ? call->Describe() : call->Describe() + " > " + text;
    return text;
}

void DoTrace(const CTraceParameterMap& parameterMap, const CTraceConfigData& traceConfigData, int methodIndex,
             HRESULT* phResult) {
    CTraceCallStackObject* call = t_innermost;
    if (call == nullptr) return;
    const bool calls = traceConfigData.GetLogMethodCalls(methodIndex);
    const bool in = traceConfigData.GetLogInParameters(methodIndex);
    const bool out = traceConfigData.GetLogOutParameters(methodIndex);
    if (calls || in) {
        BtTraceLog().Write(lineStart("CALL", call->m_objectName, call->m_interfaceId, call->m_methodName) + "(" +
                           (in ? parameterMap.Format() : std::string()) + ")");
    }
    // Only pointers are kept: the result and the out-parameter values are read when the call
    // object closes, so those variables must outlive it, which means declaring them before it.
    if (calls || out) {
        call->m_bTraceReturn = true;
        call->m_phResult = phResult;
        if (out) call->m_returnParameters = parameterMap.GetEntries();
    }
}
