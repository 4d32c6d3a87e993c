/*
 * Two class templates put tracing in front of a sink's Execute and DetachNotificationSink and tie
 * the sink to the object data through CObjectDataReference. A call arrives at the override, has
 * its cookie recorded in a parameter map, and reaches the Base method through the lambda given to
 * the tracing helper. Execute uses slot 0 and DetachNotificationSink slot 1 in both templates.
 */
#pragma once
// The traced wrappers of the database's two notification sinks, CENotificationSink<CBNotificationSink> and
// CETaNotificationSink<CBTaNotificationSink>. The database's sink bases count their own references; an
// object that joins them to others overrides AddRef and Release, and that count stays unused.

#include "CBNotificationSink.h"
#include "CTaNotification.h"
#include "generator/ObjectData.h"
#include "generator/TraceConfigClass.h"

BT_TRACE_CONFIG_CLASS(NotificationSink, 2)
BT_TRACE_CONFIG_CLASS(TaNotificationSink, 2)

template <class Base>
class CENotificationSink : public Base, public CObjectDataReference {
    BT_TRACED_WRAPPER(NotificationSink, IID_IBTNotificationSink, "CENotificationSink")

public:
    STDMETHODIMP Execute(long iClientCookie) override {
        // VT_I4 describes 32 bits, while long has 64 on some platforms, so the map points to a
        // LONG copy. There a cookie of 0x100000001 would be traced as 1, but Base still receives
        // the full value.
        const LONG cookie = static_cast<LONG>(iClientCookie);
        const CTraceVariantMapEntry parameters[] = {{"(VT_I4) iClientCookie", VT_I4, &cookie}, TraceMapEnd()};
        return tracedNotificationSink(0, parameters, __LINE__, [&] { return Base::Execute(iClientCookie); });
    }
    STDMETHODIMP DetachNotificationSink(long iClientCookie) override {
        const LONG cookie = static_cast<LONG>(iClientCookie);
        const CTraceVariantMapEntry parameters[] = {{"(VT_I4) iClientCookie", VT_I4, &cookie}, TraceMapEnd()};
        return tracedNotificationSink(1, parameters, __LINE__, [&] { return Base::DetachNotificationSink(iClientCookie); });
    }
};

template <class Base>
class CETaNotificationSink : public Base, public CObjectDataReference {
    BT_TRACED_WRAPPER(TaNotificationSink, IID_IBTTaNotificationSink, "CETaNotificationSink")

public:
    STDMETHODIMP Execute(long iClientCookie, TaNotificationData* pData) override {
        const LONG cookie = static_cast<LONG>(iClientCookie);
        // Just the cookie is described for the trace; pData goes to Base untouched and is not
        // examined here, null or not.
        const CTraceVariantMapEntry parameters[] = {{"(VT_I4) iClientCookie", VT_I4, &cookie}, TraceMapEnd()};
        return tracedTaNotificationSink(0, parameters, __LINE__, [&] { return Base::Execute(iClientCookie, pData); });
    }
    STDMETHODIMP DetachNotificationSink(long iClientCookie) override {
        const LONG cookie = static_cast<LONG>(iClientCookie);
        const CTraceVariantMapEntry parameters[] = {{"(VT_I4) iClientCookie", VT_I4, &cookie}, TraceMapEnd()};
        return tracedTaNotificationSink(1, parameters, __LINE__,
                                        [&] { return Base::DetachNotificationSink(iClientCookie); });
    }
};
