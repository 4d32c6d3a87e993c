/*
 * Puts a tracing layer in front of a component management class by deriving from it and overriding
 * its sixteen interface methods. An override wraps the base call in a lambda and hands it to
 * traced(), together with a method index and, for some methods, a map of argument values. traced()
 * adds the interface id and the instance's configuration, and BtTracedCall takes over from there.
 * The indexes must follow the order of kMethodNames, or a call is traced under another method's
 * name.
 */
#pragma once
// The traced wrapper of IBTComponentManagement: CEComponentManagement<CBComponentManagement> (or a class
// derived from it) enters every method through BtTracedCall, so a hook that answers anything but S_OK
// reaches the platform as HandleError's HRESULT.

#include "generator/CBComponentManagement.h"
#include "generator/TracedCall.h"

class CETraceConfig_ComponentManagement : public CTraceConfig {
public:
    static constexpr int kMethodCount = 16;
    static const char* const kMethodNames[kMethodCount];

    // Each configuration object is built on the same StaticData object. That object is a
    // function-local static, so it is constructed on first use, before the base constructor
    // receives it.
    CETraceConfig_ComponentManagement() : CTraceConfig(kMethodNames, kMethodCount, StaticData()) {}
    static CTraceConfigData& StaticData();
};

template <class Base>
class CEComponentManagement : public Base {
public:
    using Base::Base;

    HRESULT PutReferences(IBTLinkage* pLinkage, IUnknown* pRoot, IUnknown* pSupervisor, LONG iNavigationHandle,
                          BSTR bsLogicalLocation) override {
        // The entries hold addresses of this call's own parameters, so the map must not be kept
        // after the method returns. TraceMapEnd closes the list, because no length is passed with
        // it. The three interface pointers are not listed.
        const CTraceVariantMapEntry parameters[] = {
            {"(VT_I4) iNavigationHandle", VT_I4, &iNavigationHandle},
            {"(VT_BSTR) bsLogicalLocation", VT_BSTR, &bsLogicalLocation},
            TraceMapEnd(),
        };
        // The Base:: prefix makes the call non-virtual. A plain PutReferences would land in this
        // override again and recurse without end.
        return traced(0, parameters, BT_CALL_SITE(kSource), [&] {
            return Base::PutReferences(pLinkage, pRoot, pSupervisor, iNavigationHandle, bsLogicalLocation);
        });
    }
    HRESULT GetRoot(IUnknown** ppRoot) override {
        // A null map means that the method passes no argument values to the trace.
        return traced(1, nullptr, BT_CALL_SITE(kSource), [&] { return Base::GetRoot(ppRoot); });
    }
    HRESULT GetSupervisor(IUnknown** ppSupervisor) override {
        return traced(2, nullptr, BT_CALL_SITE(kSource), [&] { return Base::GetSupervisor(ppSupervisor); });
    }
    HRESULT GetIBTLinkage(IBTLinkage** ppLinkage) override {
        return traced(3, nullptr, BT_CALL_SITE(kSource), [&] { return Base::GetIBTLinkage(ppLinkage); });
    }
    HRESULT GetNavigationHandle(LONG* piNavigationHandle) override {
        // With VT_BYREF the argument is itself a pointer: the entry holds the address of
        // piNavigationHandle, a LONG**, where the VT_I4 entry of PutReferences holds a LONG*.
        const CTraceVariantMapEntry parameters[] = {
            {"(VT_I4*) piNavigationHandle", VT_I4 | VT_BYREF, &piNavigationHandle},
            TraceMapEnd(),
        };
        return traced(4, parameters, BT_CALL_SITE(kSource),
                      [&] { return Base::GetNavigationHandle(piNavigationHandle); });
    }
    HRESULT GetLogicalLocation(BSTR* pbsLogicalLocation) override {
        return traced(5, nullptr, BT_CALL_SITE(kSource), [&] { return Base::GetLogicalLocation(pbsLogicalLocation); });
    }
    HRESULT GetObjectInfo(BSTR* pbsName, GUID* pGuidObject, CLSID* pClassId) override {
        return traced(6, nullptr, BT_CALL_SITE(kSource),
                      [&] { return Base::GetObjectInfo(pbsName, pGuidObject, pClassId); });
    }
    HRESULT FinishConstruct() override {
        return traced(7, nullptr, BT_CALL_SITE(kSource), [&] { return Base::FinishConstruct(); });
    }
    HRESULT InitializeOperation() override {
        return traced(8, nullptr, BT_CALL_SITE(kSource), [&] { return Base::InitializeOperation(); });
    }
    HRESULT Connect() override {
        return traced(9, nullptr, BT_CALL_SITE(kSource), [&] { return Base::Connect(); });
    }
    HRESULT Disconnect() override {
        return traced(10, nullptr, BT_CALL_SITE(kSource), [&] { return Base::Disconnect(); });
    }
    HRESULT ReleaseOperation() override {
        return traced(11, nullptr, BT_CALL_SITE(kSource), [&] { return Base::ReleaseOperation(); });
    }
    HRESULT StartDestruct() override {
        return traced(12, nullptr, BT_CALL_SITE(kSource), [&] { return Base::StartDestruct(); });
    }
    HRESULT ReleaseReferences() override {
        return traced(13, nullptr, BT_CALL_SITE(kSource), [&] { return Base::ReleaseReferences(); });
    }
    HRESULT LoadPropertiesByXMLString(BSTR bsXml) override {
        return traced(14, nullptr, BT_CALL_SITE(kSource), [&] { return Base::LoadPropertiesByXMLString(bsXml); });
    }
    HRESULT SavePropertiesByXMLString(BSTR* pbsXml) override {
        return traced(15, nullptr, BT_CALL_SITE(kSource), [&] { return Base::SavePropertiesByXMLString(pbsXml); });
    }

    CETraceConfig_ComponentManagement& GetComponentManagementTraceConfig() { return m_traceConfig; }

private:
    static constexpr const char* kSource = "CEComponentManagement";

    template <class Call>
    HRESULT traced(int methodIndex, const CTraceVariantMapEntry* parameters, const BtCallSite& site, Call&& call) {
        // methodIndex selects the entry in kMethodNames, for example 7 for FinishConstruct. A
        // method added to the interface needs a new name, a larger kMethodCount and its own index.
        return BtTracedCall(*this, IID_IBTComponentManagement, m_traceConfig, methodIndex, parameters, site,
                            std::forward<Call>(call));
    }

    CETraceConfig_ComponentManagement m_traceConfig;
};
