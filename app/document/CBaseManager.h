#pragma once
// The object through which the list manager adds, copies, finds, removes and renumbers the records of a
// document and reads and writes them. Each builder makes records and appends them to the store; it fails
// when the store refuses the data class.

#include <vector>

#include "CBaseList.h"
#include "FormatMap.h"
#include "MeasData.h"
#include "PropertyMap.h"

class CBaseManager : public CObject {
    DECLARE_SERIAL(CBaseManager)
public:
    CBaseManager();
    ~CBaseManager() override;
    CBaseManager(const CBaseManager&) = delete;
    CBaseManager& operator=(const CBaseManager&) = delete;

    void Serialize(CArchive& ar) override;

    bool AddRecord(int dataClass, const CBaseData& record);
    bool RemoveByNumber(int dataClass, int number);
    bool FindByNumber(int dataClass, int number, std::vector<CBaseData*>& found);
    bool ContainsName(int dataClass, const CString& name) const;
    void Renumber(int dataClass);
    int GetLongestRun() const;
    void SetTolerancesOfBank(int bank, const ToleranceMap& tolerances);
    void SetWeightsOfAllTargets(const std::vector<float>& weights);

    // One record of tristimulus values.
    bool AddData(int dataClass, int number, int kind, const CString& name, const CString& comment,
                 const std::vector<double>& slot1, const std::vector<double>& slot2,
                 const std::vector<double>& slot3, const std::vector<int>& illuminants, int observer,
                 const std::vector<PropertyMap>& properties, const FormatMap& format);
    // One record per measuring point, all of one number: properties, spectrum and the two extra value
    // lists come from each MeasData.
    bool AddMeasData(int dataClass, int number, int kind, const CString& name, const CString& comment,
                     const std::vector<MeasData>& measurements, const FormatMap& format);
    // Copies of the records, given the data class and number.
    bool AddCopies(int dataClass, const std::vector<CBaseData*>& records, int number);
    // Copies the records of `number` into the other class under a new name, comment and number, clearing
    // what does not belong to the new class. False when the source holds no record of that number.
    bool CopyRecords(int sourceClass, int destinationClass, int number, const CString& name,
                     const CString& comment, int newNumber);
    // Of the first sample of that number: the target it is judged against (-1 and empty when none).
    void GetTargetLink(int number, int& targetNo, CString& targetName);
    // Of the first sample of that number: its list name (empty when none).
    void GetListName(int number, CString& name);

    const CBaseList& GetStore() const { return m_store; }

private:
    CBaseList m_store;
};
