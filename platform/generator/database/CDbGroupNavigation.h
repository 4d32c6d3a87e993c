#pragma once
// A navigation that stands for one group or one parameter of a database, so that a partner can be handed
// a single setting: built on "MassMemory:CurrentDrive", the empty path addresses that parameter. Reads
// and writes go to the database; its transaction controls are the database's.

#include <atomic>
#include <string>

#include "CParameterDatabase.h"

class CDbGroupNavigation final : public IBTDatabaseGroupNavigation {
public:
    // One reference for the caller. Throws InvalidObjectIndex when the path names neither a parameter nor
    // a group (a path ending in ':') of the database.
    static CDbGroupNavigation* Create(CParameterDatabase* database, const std::string& groupPath);

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override;
    CParameterDatabase* GetDatabase() override { return m_database->GetDatabase(); }
    std::string GroupPath() override { return m_groupPath; }

private:
    CDbGroupNavigation(CParameterDatabase* database, std::string groupPath)
        : m_database(database), m_groupPath(std::move(groupPath)) {}
    ~CDbGroupNavigation() = default;

    std::atomic<ULONG> m_references{1};
    CSmartPtr<IBTDatabaseGroupNavigation> m_database;
    std::string m_groupPath;
};
