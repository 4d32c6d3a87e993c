#pragma once
// The driver services of the root environment: adapters by name and class id. Until a board driver
// registers its own, "Pci" is a CBtDriverAdapter that only keeps its open state.

#include <atomic>
#include <mutex>
#include <vector>

#include "generator/CBtString.h"
#include "generator/CSmartPtr.h"
#include "generator/ServiceInterfaces.h"

class CBtDriverAdapter final : public IBTDriverAdapterControl, public com::RefCounted {
public:
    static CBtDriverAdapter* Create(const char* pszName);

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

    HRESULT GetAdapterName(BSTR* pbsName) override;
    // Opens are counted: the adapter stays open until as many closes; a close too many is S_FALSE.
    HRESULT Open() override;
    HRESULT Close() override;
    HRESULT IsOpen(VARIANT_BOOL* pbOpen) override;

private:
    explicit CBtDriverAdapter(const char* pszName) : m_name(pszName) {}

    CBtString m_name;
    std::atomic<int> m_iOpenCount{0};
};

class CBtDriverServices final : public IBTDriverAdapterManagement, public com::RefCounted {
public:
    // With the adapter "Pci" (CLSID_BtPciAdapter) registered.
    static CBtDriverServices* Create();

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

    HRESULT GetAdapterCount(LONG* piCount) override;
    HRESULT GetAdapterName(LONG iIndex, BSTR* pbsName) override;
    HRESULT GetAdapterClassId(BSTR bsName, CLSID* pClassId) override;
    HRESULT GetAdapterControl(REFCLSID classId, IBTDriverAdapterControl** ppControl) override;
    HRESULT RegisterAdapter(BSTR bsName, REFCLSID classId, IBTDriverAdapterControl* pControl) override;

private:
    CBtDriverServices() = default;

    struct Adapter {
        CBtString name;
        CLSID classId;
        CSmartPtr<IBTDriverAdapterControl> pControl;
    };
    std::mutex m_lock;
    std::vector<Adapter> m_adapters;
};
