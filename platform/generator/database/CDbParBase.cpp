/*
 * Gives typed parameters one way to reach the database. With a transaction set, Description,
 * Entry, Modify and ConvertValue use it with m_path; otherwise they go through the navigation's
 * database, opening a transaction where one is needed. WriteValue and State are built on Modify
 * and Entry.
 */
#include "CDbParBase.h"

#include "CParameterDatabase.h"
#include "DbAccessResult.h"

CDbParBase::CDbParBase(const CDbTaBase& transaction, const CBtString& path, long /*notifyFlag*/)
    : m_transaction(transaction.Transaction()), m_path(path.ToUtf8()) {}

// Group path and path are joined as they stand: "MassMemory:" and "CurrentDrive" give
// "MassMemory:CurrentDrive".
CDbParBase::CDbParBase(const CSmartPtr<IBTDatabaseGroupNavigation>& navigation, const CBtString& path,
                       long /*notifyFlag*/)
    : m_navigation(navigation), m_path((navigation != nullptr ? navigation->GroupPath() : std::string()) + path.ToUtf8()) {}

CDbParBase::CDbParBase(const CParRefMapEntry* entries, long index, const CSmartPtr<IBTDatabaseTransaction>& transaction)
    : m_transaction(transaction), m_path(entries[index].path) {}

const CParDescription& CDbParBase::Description() {
    if (m_transaction != nullptr) return m_transaction->Describe(m_path);
    CParameterDatabase* database = m_navigation->GetDatabase();
    auto [owner, ownPath] = database->Resolve(m_path);
    return owner->Describe(ownPath);
}

const CParEntry& CDbParBase::Entry() {
    if (m_transaction != nullptr) return m_transaction->Read(m_path);
    CDbTaRead read;
    read.Create(m_navigation->GetDatabase()->ReadControl());
    // Copied into the object because the read transaction is local to this call; the reference
    // handed out keeps its content until the next Entry call overwrites it.
    m_directEntry = read->Read(m_path);
    return m_directEntry;
}

void CDbParBase::Modify(const std::function<void(IBTDatabaseTransaction*, const std::string&)>& change) {
    if (m_transaction != nullptr) {
        change(m_transaction, m_path);
        return;
    }
    CDbTaWrite write(m_navigation->GetDatabase()->WriteControl());
    change(write, m_path);
    write.Finish();
}

void CDbParBase::WriteValue(CParValue value, long rangeMode) {
    Modify([&](IBTDatabaseTransaction* transaction, const std::string& path) {
        // The value is moved out, so this change must not be run twice.
        transaction->Write(path, std::move(value), rangeMode);
    });
}

CParState CDbParBase::State() {
    return CParState(Entry().enable);
}

double CDbParBase::ConvertValue(double value, const std::string& fromUnit, const std::string& toUnit) {
    bool converted = false;
    if (m_transaction != nullptr) {
        // ConvertUnit changes value in place; its result tells whether a conversion was found.
        converted = m_transaction->ConvertUnit(m_path, value, fromUnit, toUnit);
    } else {
        CDbTaRead read;
        read.Create(m_navigation->GetDatabase()->ReadControl());
        converted = read->ConvertUnit(m_path, value, fromUnit, toUnit);
    }
    if (!converted) ThrowDbAccessResult(WrongValueState, Fatal, m_path);
    return value;
}
