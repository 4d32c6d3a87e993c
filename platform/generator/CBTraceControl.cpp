/*
 * Finds the trace configuration of an interface by its id and forwards tracepoint changes to it.
 * AddTraceConfig must have run for an interface before SetTracepoint can reach it; the static
 * switch bypasses this table and goes to the class data.
 */
#include "generator/CBTraceControl.h"

CBTraceControl::CBTraceControl() = default;
CBTraceControl::~CBTraceControl() = default;

void CBTraceControl::SetMember(IUnknown* pObject, const ExtendedPropertyMapEntry* pMap) {
    m_pObject = pObject;
    m_pMap = pMap;
}

void CBTraceControl::AddTraceConfig(REFIID iid, CTraceConfig* pConfig) {
    std::lock_guard lock(m_lock);
    // Ids are not checked for duplicates; the search starts at the front, so the first
    // configuration added for an id is the one found.
    m_configs.push_back({iid, pConfig});
}

CTraceConfig* CBTraceControl::FindTraceConfig(REFIID iid) {
    std::lock_guard lock(m_lock);
    for (const Entry& entry : m_configs)
        if (entry.iid == iid) return entry.pConfig;
    return nullptr;
}

HRESULT CBTraceControl::SetTracepoint(REFIID iid, BSTR bsMethodName, const TraceConfiguration* pTraceConfig,
                                      VARIANT_BOOL bStatic) {
    CTraceConfig* config = FindTraceConfig(iid);
    if (config == nullptr) return E_NOINTERFACE;
    // A null BSTR is the empty name, which matches no method.
    static const OLECHAR kEmpty[] = {0};
    return config->SetMethodTraceConfig(bsMethodName != nullptr ? bsMethodName : kEmpty, pTraceConfig,
                                        bStatic != VARIANT_FALSE);
}

// The flag is written to the class data, so it changes for all objects that refer to the same
// class data.
HRESULT CBTraceControl::SetStaticTraceConfiguration(VARIANT_BOOL bStatic) {
    const CCoClassData* classData = GetCoClassData();
    if (classData == nullptr) return E_UNEXPECTED;
    // The switch belongs to the class, which the object data only lends for reading.
    const_cast<CCoClassData*>(classData)->m_bUseStaticTraceConfig = bStatic != VARIANT_FALSE;
    return S_OK;
}
