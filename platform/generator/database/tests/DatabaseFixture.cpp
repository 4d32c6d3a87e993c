/*
 * Stores each notification's changes and, if a path is watched, its value as a long, read through
 * the notification's transaction under the same lock.
 */
#include "DatabaseFixture.h"

#include "CDbParNumScalar.h"

HRESULT CRecordingSink::Execute(long /*clientCookie*/, TaNotificationData* data) {
    CTaNotification notification(data);
    std::lock_guard lock(m_mutex);
    m_notifications.push_back(data->changes);
    if (!m_watched.empty()) {
        CDbTaRead read;
        read.Attach(notification.Transaction());
        CDbParNumScalar<long> watched(read, CBtString(m_watched.c_str()), 0);
        m_watchedValues.push_back(watched.Val());
    }
    return S_OK;
}
