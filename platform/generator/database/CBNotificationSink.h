#pragma once
// Base of a plain notification sink object: reference counting, the interface answer, and the methods
// that hand each call to a hook the derived class overrides.

#include "DatabaseInterfaces.h"

class CBNotificationSink : public IBTNotificationSink, public com::RefCounted {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()
    STDMETHODIMP Execute(long clientCookie) override;
    STDMETHODIMP DetachNotificationSink(long clientCookie) override;

protected:
    virtual void DoExecute(long /*clientCookie*/) {}
    virtual void DoDetachNotificationSink(long /*clientCookie*/) {}
};
