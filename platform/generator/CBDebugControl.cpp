/*
 * Keeps a debug tool, a set of method names and a leak-detection flag for one object, and renders
 * the names and the flag as one line of text. Setters and readers reach these three fields under
 * one mutex, and no call needs another before it.
 */
#include "generator/CBDebugControl.h"

CBDebugControl::CBDebugControl() = default;
CBDebugControl::~CBDebugControl() = default;

HRESULT CBDebugControl::SetDebugTool(IUnknown* pTool) {
    CSmartPtr<IUnknown> tool(pTool);
    std::lock_guard lock(m_lock);
    std::swap(m_pDebugTool, tool);  // the old tool is released after the lock
    return S_OK;
}

HRESULT CBDebugControl::GetDebugTool(IUnknown** ppTool) {
    std::lock_guard lock(m_lock);
    return m_pDebugTool.CopyTo(ppTool);
}

HRESULT CBDebugControl::SetBreakPoint(BSTR bsMethodName, VARIANT_BOOL bOn) {
    const std::string name = com::utf8FromBstr(bsMethodName);
    if (name.empty()) return E_INVALIDARG;
    std::lock_guard lock(m_lock);
    if (bOn != VARIANT_FALSE) {
        m_breakPoints.insert(name);
    } else {
        // Clearing a name that was never set erases nothing and still answers S_OK.
        m_breakPoints.erase(name);
    }
    return S_OK;
}

HRESULT CBDebugControl::EnableInterfaceLeakDetection(VARIANT_BOOL bOn) {
    std::lock_guard lock(m_lock);
    m_bLeakDetection = bOn != VARIANT_FALSE;
    return S_OK;
}

HRESULT CBDebugControl::GetAdditionalInfo(BSTR* pbsInfo) {
    if (pbsInfo == nullptr) return E_POINTER;
    const CObjectData* data = GetObjectData();
    std::string info = data != nullptr ? data->GetDisplayName() : "?";
    info += " references=" + std::to_string(data != nullptr ? data->GetReferenceCount() : 0) + " breakpoints=";
    std::lock_guard lock(m_lock);
    bool bFirst = true;
    // The set is sorted and holds a name once, so B, A and B again come out as "breakpoints=A,B".
    for (const std::string& name : m_breakPoints) {
        info += (bFirst ? "" : ",") + name;
        bFirst = false;
    }
    info += m_bLeakDetection ? " leakdetection=1" : " leakdetection=0";
    *pbsInfo = com::bstrFromUtf8(info);
    return S_OK;
}
