#pragma once
// The platform's implementation of IBTTraceControl: it reaches the trace configurations of every traced
// interface of the object by interface id, and switches its class between static and per-instance
// configurations.

#include <mutex>
#include <vector>

#include "generator/PropertyMap.h"
#include "generator/ShellInterfaces.h"

class CBTraceControl : public IBTTraceControl, public CObjectDataReference {
public:
    CBTraceControl();
    ~CBTraceControl() override;

    void SetMember(IUnknown* pObject, const ExtendedPropertyMapEntry* pMap);
    // The configuration of one traced interface of the object (it outlives this).
    void AddTraceConfig(REFIID iid, CTraceConfig* pConfig);
    CTraceConfig* FindTraceConfig(REFIID iid);

    HRESULT SetTracepoint(REFIID iid, BSTR bsMethodName, const TraceConfiguration* pTraceConfig,
                          VARIANT_BOOL bStatic) override;
    // E_UNEXPECTED for an object without class data.
    HRESULT SetStaticTraceConfiguration(VARIANT_BOOL bStatic) override;

private:
    struct Entry {
        IID iid;
        CTraceConfig* pConfig;
    };
    IUnknown* m_pObject = nullptr;
    const ExtendedPropertyMapEntry* m_pMap = nullptr;
    std::mutex m_lock;
    std::vector<Entry> m_configs;
};
