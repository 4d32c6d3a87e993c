/*
 * Keeps a table of adapters, each with a name, a class id and a control interface, and supplies a
 * plain adapter that does nothing but count its opens. Create puts that adapter in the table, and
 * RegisterAdapter later replaces it by name or appends others. Clients go from a name to a class
 * id with GetAdapterClassId and from there to the control with GetAdapterControl. One mutex guards
 * the table, while the adapter's counter is atomic and needs no lock.
 */
#include "generator/DriverServices.h"

#include "generator/BtQueryInterface.h"

CBtDriverAdapter* CBtDriverAdapter::Create(const char* pszName) {
    return new CBtDriverAdapter(pszName);
}

HRESULT CBtDriverAdapter::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv,
                                  {{IID_IBTDriverAdapterControl, static_cast<IBTDriverAdapterControl*>(this)}});
}

HRESULT CBtDriverAdapter::GetAdapterName(BSTR* pbsName) {
    if (pbsName == nullptr) return E_POINTER;
    *pbsName = m_name.Copy();
    return S_OK;
}

HRESULT CBtDriverAdapter::Open() {
    ++m_iOpenCount;
    return S_OK;
}

HRESULT CBtDriverAdapter::Close() {
    int open = m_iOpenCount.load();
    // A plain decrement could take the count below zero when two threads close at once. A failed
    // exchange reloads open, so the test for zero is repeated on the current value. With a count
    // of 1, the first Close leaves 0 and gives S_OK, and the next finds 0 and gives S_FALSE.
    while (open > 0 && !m_iOpenCount.compare_exchange_weak(open, open - 1)) {
    }
    return open > 0 ? S_OK : S_FALSE;
}

HRESULT CBtDriverAdapter::IsOpen(VARIANT_BOOL* pbOpen) {
    if (pbOpen == nullptr) return E_POINTER;
    *pbOpen = m_iOpenCount > 0 ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

CBtDriverServices* CBtDriverServices::Create() {
    auto* services = new CBtDriverServices();
    CSmartPtr<IBTDriverAdapterControl> pci;
    // Attach takes over the reference from Create, and the table entry keeps its own copy of the
    // pointer. No lock is needed, since no other thread can know the object yet.
    pci.Attach(CBtDriverAdapter::Create(kPciAdapterName));
    services->m_adapters.push_back({CBtString(kPciAdapterName), CLSID_BtPciAdapter, pci});
    return services;
}

HRESULT CBtDriverServices::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv,
                                  {{IID_IBTDriverAdapterManagement, static_cast<IBTDriverAdapterManagement*>(this)}});
}

HRESULT CBtDriverServices::GetAdapterCount(LONG* piCount) {
    if (piCount == nullptr) return E_POINTER;
    std::lock_guard lock(m_lock);
    *piCount = static_cast<LONG>(m_adapters.size());
    return S_OK;
}

HRESULT CBtDriverServices::GetAdapterName(LONG iIndex, BSTR* pbsName) {
    if (pbsName == nullptr) return E_POINTER;
    *pbsName = nullptr;
    std::lock_guard lock(m_lock);
    // The negative test comes first because the cast would turn -1 into a huge index. Valid
    // indexes run from 0 to the count less one, and an adapter keeps its index since entries are
    // replaced in place and not removed.
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= m_adapters.size()) return E_INVALIDARG;
    *pbsName = m_adapters[static_cast<std::size_t>(iIndex)].name.Copy();
    return S_OK;
}

HRESULT CBtDriverServices::GetAdapterClassId(BSTR bsName, CLSID* pClassId) {
    if (pClassId == nullptr) return E_POINTER;
    *pClassId = CLSID_NULL;
    const std::u16string_view name = com::bstrView(bsName);
    std::lock_guard lock(m_lock);
    for (const Adapter& adapter : m_adapters) {
        if (adapter.name.View() == name) {
            *pClassId = adapter.classId;
            return S_OK;
        }
    }
    // S_FALSE passes SUCCEEDED, so a caller must compare with S_OK or check for CLSID_NULL.
    return S_FALSE;
}

HRESULT CBtDriverServices::GetAdapterControl(REFCLSID classId, IBTDriverAdapterControl** ppControl) {
    if (ppControl == nullptr) return E_POINTER;
    *ppControl = nullptr;
    std::lock_guard lock(m_lock);
    // Only names are unique in the table. When two adapters share a class id, the one registered
    // earlier is returned.
    for (const Adapter& adapter : m_adapters) {
        if (adapter.classId == classId) return adapter.pControl.CopyTo(ppControl);
    }
    return S_FALSE;
}

HRESULT CBtDriverServices::RegisterAdapter(BSTR bsName, REFCLSID classId, IBTDriverAdapterControl* pControl) {
    if (pControl == nullptr) return E_POINTER;
    CBtString name(com::bstrView(bsName));
    // Declared before the lock so that it is destroyed after it: the old control's last release,
    // which may run foreign code, then happens with the mutex free.
    CSmartPtr<IBTDriverAdapterControl> replaced;
    std::lock_guard lock(m_lock);
    for (Adapter& adapter : m_adapters) {
        if (adapter.name == name) {
            replaced = adapter.pControl;
            adapter.classId = classId;
            adapter.pControl = pControl;
            return S_OK;
        }
    }
    m_adapters.push_back({std::move(name), classId, CSmartPtr<IBTDriverAdapterControl>(pControl)});
    return S_OK;
}
