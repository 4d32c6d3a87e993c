/*
 * Holds an atomic switch and a mutex-guarded reference to a drain for one object.
 */
#include "generator/CBTestControl.h"

CBTestControl::CBTestControl() = default;
CBTestControl::~CBTestControl() = default;

HRESULT CBTestControl::SetConstraintCheck(VARIANT_BOOL bOn) {
    m_bConstraintCheck = bOn != VARIANT_FALSE;
    return S_OK;
}

HRESULT CBTestControl::GetConstraintCheck(VARIANT_BOOL* pbOn) {
    if (pbOn == nullptr) return E_POINTER;
    *pbOn = m_bConstraintCheck ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT CBTestControl::SetTestProtocol(IUnknown* pDrain) {
    CSmartPtr<IUnknown> drain(pDrain);
    std::lock_guard lock(m_lock);
    // The local now holds the old drain; declared before the lock, it is destroyed after the
    // unlock, so its release cannot run under the mutex.
    std::swap(m_pDrain, drain);
    return S_OK;
}

CSmartPtr<IUnknown> CBTestControl::GetTestProtocol() {
    std::lock_guard lock(m_lock);
    return m_pDrain;
}
