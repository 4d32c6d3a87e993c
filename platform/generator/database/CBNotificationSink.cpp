/*
 * Answers queries for the sink interface and passes each notification to its hook; the hooks
 * return nothing, so the caller gets S_OK afterwards.
 */
#include "CBNotificationSink.h"

#include "generator/BtQueryInterface.h"

HRESULT CBNotificationSink::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv, {{IID_IBTNotificationSink, static_cast<IBTNotificationSink*>(this)}});
}

HRESULT CBNotificationSink::Execute(long clientCookie) {
    DoExecute(clientCookie);
    return S_OK;
}

HRESULT CBNotificationSink::DetachNotificationSink(long clientCookie) {
    DoDetachNotificationSink(clientCookie);
    return S_OK;
}
