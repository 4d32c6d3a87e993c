#pragma once
// The record store of a document: the target and the sample records by value, in list order. Operations
// select a list by data class: 0 the samples, 1 the targets; any other class selects nothing.

#include <list>
#include <vector>

#include "CBaseData.h"
#include "ToleranceEntry.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"

class CArchive;

class CBaseList : public CObject {
    DECLARE_SERIAL(CBaseList)
public:
    CBaseList();
    ~CBaseList() override;
    CBaseList(const CBaseList&) = delete;
    CBaseList& operator=(const CBaseList&) = delete;

    // The block between "TGTS" and "SPLE". Loading keeps at most the application's maximum number of
    // data, targets first, and says so once when the file holds more.
    void Serialize(CArchive& ar) override;

    // False for a data class other than 0 and 1.
    bool AddRecord(int dataClass, const CBaseData& record);
    bool RemoveByNumber(int dataClass, int number);
    // The records of that number in list order; the pointers stay valid until the list changes.
    bool FindByNumber(int dataClass, int number, std::vector<CBaseData*>& found);
    bool ContainsName(int dataClass, const CString& name) const;
    // Runs of consecutive records sharing a number become 1, 2, 3, ... in list order.
    void Renumber(int dataClass);
    // The largest number of consecutive records sharing one number over both lists; -1 when both are
    // empty.
    int GetLongestRun() const;
    // The tolerances of the first target of that bank become a copy of the map.
    void SetTolerancesOfBank(int bank, const ToleranceMap& tolerances);
    void SetWeightsOfAllTargets(const std::vector<float>& weights);

    const std::list<CBaseData>& GetSamples() const { return m_samples; }
    const std::list<CBaseData>& GetTargets() const { return m_targets; }

private:
    std::list<CBaseData>* Select(int dataClass);
    const std::list<CBaseData>* Select(int dataClass) const;
    void StoreRecords(CArchive& ar, const std::list<CBaseData>& records) const;
    // Reads a count and that many records.
    void LoadRecords(CArchive& ar, std::list<CBaseData>& records);

    std::list<CBaseData> m_samples;
    std::list<CBaseData> m_targets;
};
