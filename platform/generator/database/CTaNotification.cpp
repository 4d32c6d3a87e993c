/*
 * Lets a sink ask which paths a commit wrote, and passes the notification calls on to the sink's
 * own handlers. Lookups go through the changes one by one and take the first match.
 */
#include "CTaNotification.h"

#include "generator/BtQueryInterface.h"

CTaNotification::CTaNotification(TaNotificationData* data) : m_data(data) {
    if (data != nullptr) m_transaction = data->transaction;
}

long CTaNotification::ChangedCount() const {
    return m_data == nullptr ? 0 : static_cast<long>(m_data->changes.size());
}

bool CTaNotification::Changed(const std::string& path) const {
    // True for a written path even when its value stayed the same.
    return (*this)[path].Written();
}

bool CTaNotification::Changed(const CBtString& path) const {
    return Changed(path.ToUtf8());
}

CChangeInfo CTaNotification::operator[](const std::string& path) const {
    // Without data each path counts as written and changed, although ChangedCount gives 0.
    if (m_data == nullptr) return CChangeInfo(true, true);
    for (const CChangedPath& change : m_data->changes) {
        if (change.path == path) return CChangeInfo(true, change.valueChanged);
    }
    return CChangeInfo(false, false);
}

CChangeInfo CTaNotification::operator[](const CBtString& path) const {
    return (*this)[path.ToUtf8()];
}

HRESULT CBTaNotificationSink::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv, {{IID_IBTTaNotificationSink, static_cast<IBTTaNotificationSink*>(this)}});
}

HRESULT CBTaNotificationSink::Execute(long clientCookie, TaNotificationData* data) {
    DoExecute(clientCookie, data);
    // The caller gets S_OK whatever the handler did, short of an exception.
    return S_OK;
}

HRESULT CBTaNotificationSink::DetachNotificationSink(long clientCookie) {
    DoDetachNotificationSink(clientCookie);
    return S_OK;
}
