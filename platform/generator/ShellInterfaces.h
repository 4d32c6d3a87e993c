#pragma once
// The platform interfaces that every component answers through its shell besides
// IBTComponentManagement: class information, debugging, tracing and test switches, and the dispatch
// interface of the descriptive properties. Methods stand in slot order.

#include "com/Dispatch.h"
#include "generator/ObjectData.h"
#include "generator/TraceConfig.h"

struct IBTCoClassInfo : IUnknown {
    // The component's name, class id and version text.
    virtual HRESULT GetIdentification(BSTR* pbsName, CLSID* pClassId, BSTR* pbsVersion) = 0;
    // Up to iMax entries into the caller's array; *piCount gives how many the object has (the array may be
    // null to ask only for the count), more than iMax when the array was too short.
    virtual HRESULT QueryAllInterfaces(LONG iMax, IID* pIids, LONG* piCount) = 0;
    virtual HRESULT QueryLinkageList(LONG iMax, LinkageListEntry* pEntries, LONG* piCount) = 0;
    // How many parts of the object use its object data.
    virtual HRESULT QueryReferenceList(LONG* piReferences) = 0;
    // The calls open on the calling thread, outermost first ("" outside every call).
    virtual HRESULT QueryCallStackList(BSTR* pbsCalls) = 0;
    virtual HRESULT QueryOutgoingCatIdList(LONG iMax, GUID* pCatIds, LONG* piCount) = 0;
    // The bitmap file that shows the component.
    virtual HRESULT GetImageName(BSTR* pbsImageName) = 0;
    virtual HRESULT GetComponentInfo(BSTR* pbsComponentName, GUID* pCatId, BSTR* pbsCategoryName) = 0;

protected:
    ~IBTCoClassInfo() = default;
};

struct IBTDebugControl : IUnknown {
    // The tool that receives the object's debug output (may be null: none).
    virtual HRESULT SetDebugTool(IUnknown* pTool) = 0;
    virtual HRESULT GetDebugTool(IUnknown** ppTool) = 0;
    virtual HRESULT SetBreakPoint(BSTR bsMethodName, VARIANT_BOOL bOn) = 0;
    virtual HRESULT EnableInterfaceLeakDetection(VARIANT_BOOL bOn) = 0;
    // A line about the object: its name, its references and its debug switches.
    virtual HRESULT GetAdditionalInfo(BSTR* pbsInfo) = 0;

protected:
    ~IBTDebugControl() = default;
};

struct IBTTraceControl : IUnknown {
    // Switches one method of one of the object's interfaces (CTraceConfig::SetMethodTraceConfig);
    // E_NOINTERFACE when the object traces no interface of that id.
    virtual HRESULT SetTracepoint(REFIID iid, BSTR bsMethodName, const TraceConfiguration* pTraceConfig,
                                  VARIANT_BOOL bStatic) = 0;
    // Whether every instance of the class traces with the static configurations.
    virtual HRESULT SetStaticTraceConfiguration(VARIANT_BOOL bStatic) = 0;

protected:
    ~IBTTraceControl() = default;
};

struct IBTTestControl : IUnknown {
    virtual HRESULT SetConstraintCheck(VARIANT_BOOL bOn) = 0;
    virtual HRESULT GetConstraintCheck(VARIANT_BOOL* pbOn) = 0;
    // Where test protocols go (IBTTestProtocolDrain; null: nowhere).
    virtual HRESULT SetTestProtocol(IUnknown* pDrain) = 0;

protected:
    ~IBTTestControl() = default;
};

// The descriptive properties of a component through IDispatch.
struct IBTDispatch : IDispatch {
protected:
    ~IBTDispatch() = default;
};

inline constexpr IID IID_IBTCoClassInfo = com::guid("{E4F67E3C-13A0-11D5-99E4-00C04F306F62}");
inline constexpr IID IID_IBTDebugControl = com::guid("{E4F67E39-13A0-11D5-99E4-00C04F306F62}");
inline constexpr IID IID_IBTTraceControl = com::guid("{E4F67E40-13A0-11D5-99E4-00C04F306F62}");
inline constexpr IID IID_IBTTestControl = com::guid("{53F1B82A-21BA-11D5-99F9-00C04F306F62}");
inline constexpr IID IID_IBTDispatch = com::guid("{267D5C71-6733-11D5-8E66-0000B45D1E06}");
