/*
 * Creates the info manager together with its one view and hands that view out to clients.
 * Components reach it through GetInfoView and switch options on with EnableViewOption, which
 * appends to a list that GetEnabledOptions reads back.
 */
#include "generator/InfoManager.h"

#include "generator/BtQueryInterface.h"

CBtInfoView* CBtInfoView::Create() {
    return new CBtInfoView();
}

HRESULT CBtInfoView::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv,
                                  {{IID_IBTInfoViewConfiguration, static_cast<IBTInfoViewConfiguration*>(this)}});
}

HRESULT CBtInfoView::EnableViewOption(LONG iOption) {
    std::lock_guard lock(m_lock);
    // Repeats are kept: enabling 5 twice lists 5 twice.
    m_options.push_back(iOption);
    return S_OK;
}

std::vector<LONG> CBtInfoView::GetEnabledOptions() {
    std::lock_guard lock(m_lock);
    // The copy is made before the lock is released, so the caller can walk it while other threads
    // enable options.
    return m_options;
}

CBtInfoManager* CBtInfoManager::Create() {
    return new CBtInfoManager();
}

CBtInfoManager::CBtInfoManager() {
    // The view exists from construction on and is never exchanged, so GetInfoView can read m_pView
    // without a lock.
    m_pView.Attach(CBtInfoView::Create());
}

HRESULT CBtInfoManager::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv, {{IID_IBTInfoManagement, static_cast<IBTInfoManagement*>(this)},
                                               {IID_IBTInfoAccess, static_cast<IBTInfoAccess*>(this)}});
}

HRESULT CBtInfoManager::GetInfoView(IUnknown** ppView) {
    if (ppView == nullptr) return E_POINTER;
    *ppView = static_cast<IBTInfoViewConfiguration*>(m_pView.GetInterfacePtr());
    (*ppView)->AddRef();
    return S_OK;
}
