/*
 * Checks a parameter path against the database, then wraps both in a counted object that deletes
 * itself with its last reference.
 */
#include "CDbGroupNavigation.h"

#include "generator/BtQueryInterface.h"

CDbGroupNavigation* CDbGroupNavigation::Create(CParameterDatabase* database, const std::string& groupPath) {
    if (!groupPath.empty() && !groupPath.ends_with(':')) {
        // Describe is called for its refusal of an unknown path, its result being dropped; before
        // new, a throw leaves nothing to free.
        auto [owner, ownPath] = database->Resolve(groupPath);
        owner->Describe(ownPath);
    }
    return new CDbGroupNavigation(database, groupPath);
}

HRESULT CDbGroupNavigation::QueryInterface(REFIID riid, void** ppv) {
    if (ppv != nullptr && riid == IID_IBTTransactionControl)
        return m_database->QueryInterface(riid, ppv);
    return BtAnswerQueryInterface(riid, ppv,
                                  {{IID_IBTDatabaseGroupNavigation, static_cast<IBTDatabaseGroupNavigation*>(this)}});
}

ULONG CDbGroupNavigation::Release() {
    const ULONG count = --m_references;
    if (count == 0)
        delete this;
    return count;
}
