/*
 * Wraps the database's transaction interface for callers: opening asks the control for a
 * transaction, finishing passes on to it, and a missing control or transaction counts as
 * E_POINTER.
 */
#include "CDbTa.h"

#include "generator/BtError.h"

HRESULT CDbTaBase::Finish() {
    if (m_transaction == nullptr) return E_POINTER;
    return m_transaction->Finish(false);
}

HRESULT CDbTaBase::FinishSync() {
    if (m_transaction == nullptr) return E_POINTER;
    return m_transaction->Finish(true);
}

CDbTaWrite::CDbTaWrite(const CSmartPtr<IBTTransactionControl>& control) {
    // A constructor cannot return the HRESULT, so failure is thrown.
    const HRESULT result = control == nullptr ? E_POINTER : control->CreateWriteTransaction(&m_transaction);
    if (FAILED(result)) ThrowError("HResult was invalid", __FILE__, __DATE__, __LINE__, false, nullptr, result);
}

HRESULT CDbTaRead::Create(const CSmartPtr<IBTTransactionControl>& control) {
    if (control == nullptr) return E_POINTER;
    return control->CreateReadTransaction(&m_transaction);
}
