#include "generator/InfoManager.h"

CBtInfoView* CBtInfoView::Create() {
    return new CBtInfoView();
}

HRESULT CBtInfoView::QueryInterface(REFIID riid, void** ppv) {
    if (ppv == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IBTInfoViewConfiguration) {
        *ppv = static_cast<IBTInfoViewConfiguration*>(this);
        addRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

HRESULT CBtInfoView::EnableViewOption(LONG iOption) {
    std::lock_guard lock(m_lock);
    m_options.push_back(iOption);
    return S_OK;
}

std::vector<LONG> CBtInfoView::GetEnabledOptions() {
    std::lock_guard lock(m_lock);
    return m_options;
}

CBtInfoManager* CBtInfoManager::Create() {
    return new CBtInfoManager();
}

CBtInfoManager::CBtInfoManager() {
    m_pView.Attach(CBtInfoView::Create());
}

HRESULT CBtInfoManager::QueryInterface(REFIID riid, void** ppv) {
    if (ppv == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IBTInfoManagement) {
        *ppv = static_cast<IBTInfoManagement*>(this);
    } else if (riid == IID_IBTInfoAccess) {
        *ppv = static_cast<IBTInfoAccess*>(this);
    } else {
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    addRef();
    return S_OK;
}

HRESULT CBtInfoManager::GetInfoView(IUnknown** ppView) {
    if (ppView == nullptr) return E_POINTER;
    *ppView = static_cast<IBTInfoViewConfiguration*>(m_pView.GetInterfacePtr());
    (*ppView)->AddRef();
    return S_OK;
}
