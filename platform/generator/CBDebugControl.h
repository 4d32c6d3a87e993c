#pragma once
// The platform's implementation of IBTDebugControl: it keeps the debug tool, the methods marked for a
// break and the leak-detection switch; this platform breaks nowhere and only reports them.

#include <mutex>
#include <set>
#include <string>

#include "generator/CSmartPtr.h"
#include "generator/ShellInterfaces.h"

class CBDebugControl : public IBTDebugControl, public CObjectDataReference {
public:
    CBDebugControl();
    ~CBDebugControl() override;

    HRESULT SetDebugTool(IUnknown* pTool) override;
    HRESULT GetDebugTool(IUnknown** ppTool) override;
    // E_INVALIDARG for an empty method name.
    HRESULT SetBreakPoint(BSTR bsMethodName, VARIANT_BOOL bOn) override;
    HRESULT EnableInterfaceLeakDetection(VARIANT_BOOL bOn) override;
    // "<object> references=<n> breakpoints=<names, comma-joined> leakdetection=<0|1>".
    HRESULT GetAdditionalInfo(BSTR* pbsInfo) override;

private:
    std::mutex m_lock;
    CSmartPtr<IUnknown> m_pDebugTool;
    std::set<std::string> m_breakPoints;
    bool m_bLeakDetection = false;
};
