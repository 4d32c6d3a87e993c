/*
 * Adds tracing to an object registry by deriving from it and overriding its six interface methods.
 * Each override sends its base call through traced() with an index into kMethodNames.
 * BtTracedCallAnySuccess is used there, so a lookup that answers S_FALSE keeps that code and is
 * not turned into an error. The configuration belongs to the instance, the CTraceConfigData behind
 * it to the whole class.
 */
#pragma once
// The traced wrapper of IBTObjectRegistration. Success codes pass unchanged: S_FALSE means "not
// registered".

#include "generator/ComponentInterfaces.h"
#include "generator/TracedCall.h"

class CETraceConfig_ObjectRegistration : public CTraceConfig {
public:
    static constexpr int kMethodCount = 6;
    static const char* const kMethodNames[kMethodCount];

    CETraceConfig_ObjectRegistration() : CTraceConfig(kMethodNames, kMethodCount, StaticData()) {}
    static CTraceConfigData& StaticData();
};

// Base needs a default constructor, because this wrapper inherits none of its constructors.
template <class Base>
class CEObjectRegistration : public Base {
public:
    HRESULT RegisterObject(const ObjectIdentificationData* pData) override {
        // The identification record is not described in a map, so the trace gets no argument
        // values for this method.
        return traced(0, nullptr, BT_CALL_SITE(kSource), [&] { return Base::RegisterObject(pData); });
    }
    HRESULT UnregisterObject(REFGUID guidId, LONG iFlags) override {
        // guidId is a reference, so its entry points at the caller's GUID and not at a copy, while
        // iFlags is this call's own copy. Both outlive the traced call.
        const CTraceVariantMapEntry parameters[] = {
            {"(GUID) guidId", VT_CLSID, &guidId},
            {"(VT_I4) iFlags", VT_I4, &iFlags},
            TraceMapEnd(),
        };
        return traced(1, parameters, BT_CALL_SITE(kSource), [&] { return Base::UnregisterObject(guidId, iFlags); });
    }
    HRESULT GetObject(REFGUID guidId, IUnknown** ppObject) override {
        const CTraceVariantMapEntry parameters[] = {{"(GUID) guidId", VT_CLSID, &guidId}, TraceMapEnd()};
        return traced(2, parameters, BT_CALL_SITE(kSource), [&] { return Base::GetObject(guidId, ppObject); });
    }
    HRESULT GetObjectData(REFGUID guidId, ObjectIdentificationData* pData) override {
        const CTraceVariantMapEntry parameters[] = {{"(GUID) guidId", VT_CLSID, &guidId}, TraceMapEnd()};
        return traced(3, parameters, BT_CALL_SITE(kSource), [&] { return Base::GetObjectData(guidId, pData); });
    }
    HRESULT GetObjectCount(LONG* piCount) override {
        // The entry holds the address of the pointer piCount, so the type carries VT_BYREF; with
        // plain VT_I4 the pointer's own bytes would be taken for the count.
        const CTraceVariantMapEntry parameters[] = {{"(VT_I4*) piCount", VT_I4 | VT_BYREF, &piCount}, TraceMapEnd()};
        return traced(4, parameters, BT_CALL_SITE(kSource), [&] { return Base::GetObjectCount(piCount); });
    }
    HRESULT EnumObject(REFGUID guidKindFilter, IBTObjectEnumeration** ppEnumeration) override {
        const CTraceVariantMapEntry parameters[] = {{"(GUID) guidKindFilter", VT_CLSID, &guidKindFilter},
                                                    TraceMapEnd()};
        return traced(5, parameters, BT_CALL_SITE(kSource),
                      [&] { return Base::EnumObject(guidKindFilter, ppEnumeration); });
    }

    CETraceConfig_ObjectRegistration& GetObjectRegistrationTraceConfig() { return m_traceConfig; }

private:
    static constexpr const char* kSource = "CEObjectRegistration";

    template <class Call>
    HRESULT traced(int methodIndex, const CTraceVariantMapEntry* parameters, const BtCallSite& site, Call&& call) {
        return BtTracedCallAnySuccess(*this, IID_IBTObjectRegistration, m_traceConfig, methodIndex, parameters,
                                      site, std::forward<Call>(call));
    }

    CETraceConfig_ObjectRegistration m_traceConfig;
};
