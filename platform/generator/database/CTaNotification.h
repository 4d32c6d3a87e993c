#pragma once
// A sink's view of one commit: which paths it wrote and whether each value changed, and the transaction
// that reads that commit's state. Built without data, with a caller's transaction attached, every path
// counts as changed, so a handler can run outside a notification.

#include <string>

#include "generator/CBtString.h"
#include "DatabaseInterfaces.h"

class CChangeInfo {
public:
    CChangeInfo(bool written, bool valueChanged) : m_written(written), m_valueChanged(valueChanged) {}
    bool Written() const { return m_written; }
    // False for a rewrite of the same value.
    bool ValueChanged() const { return m_valueChanged; }

private:
    bool m_written;
    bool m_valueChanged;
};

class CTaNotification {
public:
    CTaNotification() = default;
    explicit CTaNotification(TaNotificationData* data);

    void AttachTransaction(IBTDatabaseTransaction* transaction) { m_transaction = transaction; }
    const CSmartPtr<IBTDatabaseTransaction>& Transaction() const { return m_transaction; }

    long ChangedCount() const;
    bool Changed(const CBtString& path) const;
    bool Changed(const std::string& path) const;
    CChangeInfo operator[](const CBtString& path) const;
    CChangeInfo operator[](const std::string& path) const;

private:
    TaNotificationData* m_data = nullptr;
    CSmartPtr<IBTDatabaseTransaction> m_transaction;
};

// Base of a notification sink object: reference counting, the interface answer, and the methods that
// hand each call to a hook; a derived class overrides the hooks (or the methods themselves).
class CBTaNotificationSink : public IBTTaNotificationSink, public com::RefCounted {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()
    STDMETHODIMP Execute(long clientCookie, TaNotificationData* data) override;
    STDMETHODIMP DetachNotificationSink(long clientCookie) override;

protected:
    virtual void DoExecute(long /*clientCookie*/, TaNotificationData* /*data*/) {}
    virtual void DoDetachNotificationSink(long /*clientCookie*/) {}
};
