#pragma once
// What every typed parameter object shares: where it reads and writes. Built on a caller's transaction,
// on a navigation (each read and each write is then a transaction of its own) or, inside a rule, on a
// reference-map entry and the rule's transaction.

#include <functional>
#include <string>

#include "generator/CBtString.h"
#include "CDbTa.h"
#include "DatabaseInterfaces.h"

class CParState {
public:
    explicit CParState(long enable = 0) : m_enable(enable) {}
    long GetEnable() const { return m_enable; }

private:
    long m_enable;
};

class CDbParBase {
public:
    CDbParBase(const CDbTaBase& transaction, const CBtString& path, long notifyFlag);
    CDbParBase(const CSmartPtr<IBTDatabaseGroupNavigation>& navigation, const CBtString& path, long notifyFlag);
    CDbParBase(const CParRefMapEntry* entries, long index, const CSmartPtr<IBTDatabaseTransaction>& transaction);

    CParState State();
    const std::string& Path() const { return m_path; }

protected:

    const CParDescription& Description();
    // The value as this object's transaction sees it (a navigation's: the last commit).
    const CParEntry& Entry();
    void WriteValue(CParValue value, long rangeMode = 0);
    // Runs a change on this object's transaction (a navigation's: on a write transaction of its own).
    void Modify(const std::function<void(IBTDatabaseTransaction*, const std::string&)>& change);
    // Throws WrongValueState when no conversion between the units is known.
    double ConvertValue(double value, const std::string& fromUnit, const std::string& toUnit);

private:
    CSmartPtr<IBTDatabaseTransaction> m_transaction;
    CSmartPtr<IBTDatabaseGroupNavigation> m_navigation;
    std::string m_path;
    CParEntry m_directEntry;
};
