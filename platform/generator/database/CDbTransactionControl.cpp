/*
 * Hands out transactions on one database and leaves its own reference counting to that database.
 * Both creators refuse a null out pointer with E_POINTER; a write transaction also needs the flag
 * given at construction.
 */
#include "CDbTransactionControl.h"

#include "generator/BtQueryInterface.h"
#include "CDbTransaction.h"

HRESULT CDbTransactionControl::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv, {{IID_IBTTransactionControl, static_cast<IBTTransactionControl*>(this)}});
}

ULONG CDbTransactionControl::AddRef() {
    return m_database->AddRef();
}

ULONG CDbTransactionControl::Release() {
    return m_database->Release();
}

HRESULT CDbTransactionControl::CreateReadTransaction(IBTDatabaseTransaction** transaction) {
    if (transaction == nullptr) return E_POINTER;
    *transaction = new CDbTransaction(m_database, false);
    return S_OK;
}

HRESULT CDbTransactionControl::CreateWriteTransaction(IBTDatabaseTransaction** transaction) {
    if (transaction == nullptr) return E_POINTER;
    *transaction = nullptr;
    // The out pointer was cleared first, so a refused caller finds null there.
    if (!m_writable) return E_ACCESSDENIED;
    *transaction = new CDbTransaction(m_database, true);
    return S_OK;
}
