#pragma once
// The read and the write transaction control of a database. They live as long as the database, and a
// reference to either is a reference to the database.

#include "DatabaseInterfaces.h"

class CDbTransactionControl final : public IBTTransactionControl {
public:
    CDbTransactionControl(CParameterDatabase* database, bool writable) : m_database(database), m_writable(writable) {}
    ~CDbTransactionControl() = default;

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    ULONG AddRef() override;
    ULONG Release() override;
    STDMETHODIMP CreateReadTransaction(IBTDatabaseTransaction** transaction) override;
    // E_ACCESSDENIED from the read control.
    STDMETHODIMP CreateWriteTransaction(IBTDatabaseTransaction** transaction) override;

private:
    CParameterDatabase* m_database;
    bool m_writable;
};
