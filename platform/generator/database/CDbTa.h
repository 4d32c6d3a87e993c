#pragma once
// The callers' transaction objects. A caller finishes a transaction once, after its writes; one destroyed
// unfinished (an exception passed) changes nothing.

#include "DatabaseInterfaces.h"

class CDbTaBase {
public:
    operator IBTDatabaseTransaction*() const { return m_transaction; }
    IBTDatabaseTransaction* operator->() const { return m_transaction; }
    const CSmartPtr<IBTDatabaseTransaction>& Transaction() const { return m_transaction; }
    // Works on a transaction opened elsewhere (a notification's, a rule's).
    void Attach(IBTDatabaseTransaction* transaction) { m_transaction = transaction; }

    // Commits; the sinks run later on the database's notification thread.
    HRESULT Finish();
    // Commits and returns after the sinks ran (at once when called from a sink).
    HRESULT FinishSync();

protected:
    CSmartPtr<IBTDatabaseTransaction> m_transaction;
};

class CDbTaWrite : public CDbTaBase {
public:
    // Waits until no other write transaction of the database is open; a control that gives none
    // raises the platform error.
    explicit CDbTaWrite(const CSmartPtr<IBTTransactionControl>& control);
};

class CDbTaRead : public CDbTaBase {
public:
    CDbTaRead() = default;
    HRESULT Create(const CSmartPtr<IBTTransactionControl>& control);
};
