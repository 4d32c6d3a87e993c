/*
 * Puts tracing in front of five shell interfaces with one class template for each, derived from
 * the implementation it wraps. The macros take the interface's short name, its id and a source
 * name, and the overrides then call a traced function carrying that short name. A call passes from
 * the override to this function with an index, an optional argument map and a line number, and the
 * lambda leads on to the Base method. Name list, method count and indexes have to be changed
 * together.
 */
#pragma once
// The traced wrappers of the shell interfaces the platform implements: CECoClassInfo, CEDispatchProperties,
// CEDebugControl, CETraceControl and CETestControl, each in front of its CB<X> (or a class derived from it).

#include "generator/CBCoClassInfo.h"
#include "generator/CBDebugControl.h"
#include "generator/CBDispatchProperties.h"
#include "generator/CBTestControl.h"
#include "generator/CBTraceControl.h"
#include "generator/TraceConfigClass.h"

// The numbers are the method counts. They must equal the names listed for the same configuration
// and be one more than the highest index used: CoClassInfo has 8, with indexes 0 to 7.
BT_TRACE_CONFIG_CLASS(CoClassInfo, 8)
BT_TRACE_CONFIG_CLASS(DispatchProperties, 4)
BT_TRACE_CONFIG_CLASS(DebugControl, 5)
BT_TRACE_CONFIG_CLASS(TraceControl, 2)
BT_TRACE_CONFIG_CLASS(TestControl, 3)

template <class Base>
class CECoClassInfo : public Base {
    // The first argument has to be the name given to BT_TRACE_CONFIG_CLASS, and it also ends the
    // name of the helper used below, tracedCoClassInfo.
    BT_TRACED_WRAPPER(CoClassInfo, IID_IBTCoClassInfo, "CECoClassInfo")

public:
    HRESULT GetIdentification(BSTR* pbsName, CLSID* pClassId, BSTR* pbsVersion) override {
        // __LINE__ is written in the override itself, so the number passed on belongs to this
        // method and not to a shared helper. The qualified Base:: call avoids the virtual dispatch
        // that would lead back here.
        return tracedCoClassInfo(0, nullptr, __LINE__, [&] { return Base::GetIdentification(pbsName, pClassId, pbsVersion); });
    }
    HRESULT QueryAllInterfaces(LONG iMax, IID* pIids, LONG* piCount) override {
        // The map shows the capacity the caller offers. The array and the count it gets back are
        // not listed, so the trace map says nothing about the result.
        const CTraceVariantMapEntry parameters[] = {{"(VT_I4) iMax", VT_I4, &iMax}, TraceMapEnd()};
        return tracedCoClassInfo(1, parameters, __LINE__, [&] { return Base::QueryAllInterfaces(iMax, pIids, piCount); });
    }
    HRESULT QueryLinkageList(LONG iMax, LinkageListEntry* pEntries, LONG* piCount) override {
        const CTraceVariantMapEntry parameters[] = {{"(VT_I4) iMax", VT_I4, &iMax}, TraceMapEnd()};
        return tracedCoClassInfo(2, parameters, __LINE__, [&] { return Base::QueryLinkageList(iMax, pEntries, piCount); });
    }
    HRESULT QueryReferenceList(LONG* piReferences) override {
        return tracedCoClassInfo(3, nullptr, __LINE__, [&] { return Base::QueryReferenceList(piReferences); });
    }
    HRESULT QueryCallStackList(BSTR* pbsCalls) override {
        return tracedCoClassInfo(4, nullptr, __LINE__, [&] { return Base::QueryCallStackList(pbsCalls); });
    }
    HRESULT QueryOutgoingCatIdList(LONG iMax, GUID* pCatIds, LONG* piCount) override {
        const CTraceVariantMapEntry parameters[] = {{"(VT_I4) iMax", VT_I4, &iMax}, TraceMapEnd()};
        return tracedCoClassInfo(5, parameters, __LINE__, [&] { return Base::QueryOutgoingCatIdList(iMax, pCatIds, piCount); });
    }
    HRESULT GetImageName(BSTR* pbsImageName) override {
        return tracedCoClassInfo(6, nullptr, __LINE__, [&] { return Base::GetImageName(pbsImageName); });
    }
    HRESULT GetComponentInfo(BSTR* pbsComponentName, GUID* pCatId, BSTR* pbsCategoryName) override {
        return tracedCoClassInfo(7, nullptr, __LINE__,
                                 [&] { return Base::GetComponentInfo(pbsComponentName, pCatId, pbsCategoryName); });
    }
};

template <class Base>
class CEDispatchProperties : public Base {
    // The id is that of IBTDispatch, although the four methods have the signatures of the standard
    // IDispatch.
    BT_TRACED_WRAPPER(DispatchProperties, IID_IBTDispatch, "CEDispatchProperties")

public:
    HRESULT GetTypeInfoCount(UINT* pctinfo) override {
        return tracedDispatchProperties(0, nullptr, __LINE__, [&] { return Base::GetTypeInfoCount(pctinfo); });
    }
    HRESULT GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override {
        const CTraceVariantMapEntry parameters[] = {{"(VT_UI4) iTInfo", VT_UI4, &iTInfo}, TraceMapEnd()};
        return tracedDispatchProperties(1, parameters, __LINE__, [&] { return Base::GetTypeInfo(iTInfo, lcid, ppTInfo); });
    }
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) override {
        // The map holds the number of names, not the names themselves. UINT is 32 bits wide, as
        // VT_UI4 requires, so the parameter can be pointed at directly.
        const CTraceVariantMapEntry parameters[] = {{"(VT_UI4) cNames", VT_UI4, &cNames}, TraceMapEnd()};
        return tracedDispatchProperties(
            2, parameters, __LINE__, [&] { return Base::GetIDsOfNames(riid, rgszNames, cNames, lcid, rgDispId); });
    }
    HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                   VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override {
        // wFlags is a 16-bit WORD, but a VT_I4 entry describes 32 bits. Pointing at wFlags itself
        // would let a reader take in two bytes beyond it, so the value is widened first: a method
        // call combined with a property get, 1 | 2, becomes the LONG 3.
        const LONG flags = wFlags;
        const CTraceVariantMapEntry parameters[] = {
            {"(VT_I4) dispIdMember", VT_I4, &dispIdMember}, {"(VT_I4) wFlags", VT_I4, &flags}, TraceMapEnd()};
        // Base receives the original wFlags; the widened copy serves the map alone. The arguments
        // in pDispParams are not listed, so the map shows which member was invoked and how, but
        // not with what values.
        return tracedDispatchProperties(3, parameters, __LINE__, [&] {
            return Base::Invoke(dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr);
        });
    }
};

template <class Base>
class CEDebugControl : public Base {
    BT_TRACED_WRAPPER(DebugControl, IID_IBTDebugControl, "CEDebugControl")

public:
    HRESULT SetDebugTool(IUnknown* pTool) override {
        return tracedDebugControl(0, nullptr, __LINE__, [&] { return Base::SetDebugTool(pTool); });
    }
    HRESULT GetDebugTool(IUnknown** ppTool) override {
        return tracedDebugControl(1, nullptr, __LINE__, [&] { return Base::GetDebugTool(ppTool); });
    }
    HRESULT SetBreakPoint(BSTR bsMethodName, VARIANT_BOOL bOn) override {
        // A BSTR entry holds the address of the BSTR variable, not the text pointer. VARIANT_BOOL
        // is the 16-bit type that VT_BOOL describes, so bOn needs no widening, unlike the flags in
        // Invoke.
        const CTraceVariantMapEntry parameters[] = {
            {"(VT_BSTR) bsMethodName", VT_BSTR, &bsMethodName}, {"(VT_BOOL) bOn", VT_BOOL, &bOn}, TraceMapEnd()};
        return tracedDebugControl(2, parameters, __LINE__, [&] { return Base::SetBreakPoint(bsMethodName, bOn); });
    }
    HRESULT EnableInterfaceLeakDetection(VARIANT_BOOL bOn) override {
        const CTraceVariantMapEntry parameters[] = {{"(VT_BOOL) bOn", VT_BOOL, &bOn}, TraceMapEnd()};
        return tracedDebugControl(3, parameters, __LINE__, [&] { return Base::EnableInterfaceLeakDetection(bOn); });
    }
    HRESULT GetAdditionalInfo(BSTR* pbsInfo) override {
        return tracedDebugControl(4, nullptr, __LINE__, [&] { return Base::GetAdditionalInfo(pbsInfo); });
    }
};

template <class Base>
class CETraceControl : public Base {
    // This wrapper traces the calls that set tracing up, so SetTracepoint passes through the trace
    // layer like any other method.
    BT_TRACED_WRAPPER(TraceControl, IID_IBTTraceControl, "CETraceControl")

public:
    HRESULT SetTracepoint(REFIID iid, BSTR bsMethodName, const TraceConfiguration* pTraceConfig,
                          VARIANT_BOOL bStatic) override {
        // iid is a reference and its entry points at the caller's GUID; the other two entries
        // point at this call's own parameters. pTraceConfig has no entry, so the settings
        // themselves are missing from the map.
        const CTraceVariantMapEntry parameters[] = {{"(GUID) iid", VT_CLSID, &iid},
                                                    {"(VT_BSTR) bsMethodName", VT_BSTR, &bsMethodName},
                                                    {"(VT_BOOL) bStatic", VT_BOOL, &bStatic},
                                                    TraceMapEnd()};
        return tracedTraceControl(0, parameters, __LINE__,
                                  [&] { return Base::SetTracepoint(iid, bsMethodName, pTraceConfig, bStatic); });
    }
    HRESULT SetStaticTraceConfiguration(VARIANT_BOOL bStatic) override {
        const CTraceVariantMapEntry parameters[] = {{"(VT_BOOL) bStatic", VT_BOOL, &bStatic}, TraceMapEnd()};
        return tracedTraceControl(1, parameters, __LINE__, [&] { return Base::SetStaticTraceConfiguration(bStatic); });
    }
};

template <class Base>
class CETestControl : public Base {
    // TestControl has three methods, so the indexes below end at 2.
    BT_TRACED_WRAPPER(TestControl, IID_IBTTestControl, "CETestControl")

public:
    HRESULT SetConstraintCheck(VARIANT_BOOL bOn) override {
        const CTraceVariantMapEntry parameters[] = {{"(VT_BOOL) bOn", VT_BOOL, &bOn}, TraceMapEnd()};
        return tracedTestControl(0, parameters, __LINE__, [&] { return Base::SetConstraintCheck(bOn); });
    }
    HRESULT GetConstraintCheck(VARIANT_BOOL* pbOn) override {
        // The result pointer goes straight to Base without a map entry; in this header no
        // out-parameter is listed.
        return tracedTestControl(1, nullptr, __LINE__, [&] { return Base::GetConstraintCheck(pbOn); });
    }
    HRESULT SetTestProtocol(IUnknown* pDrain) override {
        return tracedTestControl(2, nullptr, __LINE__, [&] { return Base::SetTestProtocol(pDrain); });
    }
};
