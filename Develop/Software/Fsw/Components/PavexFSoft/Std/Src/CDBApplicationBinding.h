#pragma once
// What the AV generator's and the AV player's parameter bindings share: the lock over their records, the
// read and write controls they are attached to, the switch that lets them publish, and the writes both
// make (the sinks' EDID bytes, the outputs' availability). Each write runs in a transaction of its own,
// opened outside the lock, and only while publishing is switched on and a write control is attached.

#include <cstdint>
#include <functional>
#include <utility>

#include "CDbTa.h"
#include "CTaNotification.h"
#include "OutputStatus.h"
#include "SectionLock.h"
#include "generator/CSmartPtr.h"

class CDBApplicationBinding {
public:
    CDBApplicationBinding(const CDBApplicationBinding&) = delete;
    CDBApplicationBinding& operator=(const CDBApplicationBinding&) = delete;

    CSection& Lock() { return m_lock; }
    // Releases both controls, so that the next activation can attach its own.
    void DetachTransactions();

protected:
    // pszSource names the binding in the errors it raises.
    explicit CDBApplicationBinding(const char* pszSource) : m_pszSource(pszSource) {}
    ~CDBApplicationBinding();

    // Keeps the control and runs read on a read transaction of it. Raises for a null control and for a
    // second one while one is attached.
    void AttachRead(IBTTransactionControl* pIReadTa, const std::function<void(IBTDatabaseTransaction*)>& read);
    // Keeps the control; the same refusals.
    void AttachWrite(IBTTransactionControl* pIWriteTa);
    void SetPublishing(bool bPublishing);
    bool IsPublishing();

    // Runs a write in a transaction of its own while publishing. The transaction is committed only when
    // it changes what the database holds: a rewrite of the same values would come back to the application
    // as a notification of its own, and its handling would publish again.
    template <class Write>
    void Publish(Write&& write) {
        CSmartPtr<IBTTransactionControl> control;
        {
            CSectionLock lock(m_lock);
            if (!m_bPublishing || m_pIBTWriteTransaction == nullptr) return;
            control = m_pIBTWriteTransaction;
        }
        CDbTaWrite transaction(control);
        write(transaction);
        if (transaction->ChangesState()) transaction.Finish();
    }
    template <class Write>
    static void WriteNow(const CSmartPtr<IBTTransactionControl>& control, Write&& write) {
        CDbTaWrite transaction(control);
        write(transaction);
        transaction.Finish();
    }

    // Opens a write transaction, looks at the notification and drops the transaction unfinished; only
    // while publishing when bOnlyWhilePublishing.
    void TouchWrite(const CTaNotification& notification, bool bOnlyWhilePublishing);
    // The bytes as the EDID array at the path; null bytes write an empty array.
    void WriteEdidBytes(const char* pszPath, const std::uint8_t* pBytes, std::uint32_t count);
    // The seven outputs' availability and the colour system of Y/C and composite.
    static void WriteOutputs(IBTDatabaseTransaction* pTa, const OutputAvailability& availability);

    [[noreturn]] void RaiseError(const char* pszCondition, HRESULT result, int line) const;

private:
    const char* m_pszSource;
    CSection m_lock;
    bool m_bPublishing = false;
    CSmartPtr<IBTTransactionControl> m_pIBTReadTransaction;
    CSmartPtr<IBTTransactionControl> m_pIBTWriteTransaction;
};
