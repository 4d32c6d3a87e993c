/*
 * Builds complete records from measured values or existing records and appends them to the one
 * store it owns; the remaining calls pass straight through to that store. Builders set up a local
 * record first and hand it over last, so a refused data class leaves the store as it was. Copying
 * and the link queries first collect pointers with FindByNumber and then work on the records in
 * place.
 */
#include "CBaseManager.h"

IMPLEMENT_SERIAL(CBaseManager, CObject, 1)

namespace {

// Kinds that CopyRecords replaces with kCopiedKind; a record of another kind, such as 3, keeps its
// kind when copied.
bool becomesCopiedKind(int kind) { return kind == 0 || kind == 2 || kind == 6 || kind == 11; }

// What every built record of one measurement shares.
CBaseData newRecord(int dataClass, int number, int kind, const CString& name, const CString& comment,
                    const FormatMap& format) {
    CBaseData record;
    record.SetDataClass(dataClass);
    record.SetNumber(number);
    record.SetKind(kind);
    record.SetName(name);
    record.SetComment(comment);
    record.SetDataFormat(format);
    return record;
}

}  // namespace

CBaseManager::CBaseManager() = default;
CBaseManager::~CBaseManager() = default;

void CBaseManager::Serialize(CArchive& ar) { m_store.Serialize(ar); }

// The data class only picks the list here. The record's own class is not adjusted to it, so the
// caller must have set the same one: CBaseData::Store goes by the record's class when it decides
// whether to write the target fields.
bool CBaseManager::AddRecord(int dataClass, const CBaseData& record) { return m_store.AddRecord(dataClass, record); }

bool CBaseManager::RemoveByNumber(int dataClass, int number) { return m_store.RemoveByNumber(dataClass, number); }

bool CBaseManager::FindByNumber(int dataClass, int number, std::vector<CBaseData*>& found) {
    return m_store.FindByNumber(dataClass, number, found);
}

bool CBaseManager::ContainsName(int dataClass, const CString& name) const { return m_store.ContainsName(dataClass, name); }

void CBaseManager::Renumber(int dataClass) { m_store.Renumber(dataClass); }

int CBaseManager::GetLongestRun() const { return m_store.GetLongestRun(); }

void CBaseManager::SetTolerancesOfBank(int bank, const ToleranceMap& tolerances) {
    m_store.SetTolerancesOfBank(bank, tolerances);
}

void CBaseManager::SetWeightsOfAllTargets(const std::vector<float>& weights) { m_store.SetWeightsOfAllTargets(weights); }

bool CBaseManager::AddData(int dataClass, int number, int kind, const CString& name, const CString& comment,
                           const std::vector<double>& slot1, const std::vector<double>& slot2,
                           const std::vector<double>& slot3, const std::vector<int>& illuminants, int observer,
                           const std::vector<PropertyMap>& properties, const FormatMap& format) {
    CBaseData record = newRecord(dataClass, number, kind, name, comment, format);
    record.SetSlotValues(slot1, slot2, slot3);
    record.SetIlluminants(illuminants);
    record.SetObserver(observer);
    record.SetProperties(properties);
    return m_store.AddRecord(dataClass, record);
}

bool CBaseManager::AddMeasData(int dataClass, int number, int kind, const CString& name, const CString& comment,
                               const std::vector<MeasData>& measurements, const FormatMap& format) {
    // An empty measurement list adds nothing and still returns true. An unknown class already
    // fails at the first measurement, so no part of a series stays behind.
    for (const MeasData& measurement : measurements) {
        CBaseData record = newRecord(dataClass, number, kind, name, comment, format);
        record.SetProperties(measurement.properties);
        record.SetSpectrum(measurement.values);
        record.SetExtraValues1(measurement.extraValues1);
        record.SetExtraValues2(measurement.extraValues2);
        if (!m_store.AddRecord(dataClass, record)) return false;
    }
    return true;
}

bool CBaseManager::AddCopies(int dataClass, const std::vector<CBaseData*>& records, int number) {
    for (const CBaseData* source : records) {
        // Unlike CopyRecords, this keeps the name, kind, links and tolerances of the source and
        // changes only number and class. The pointers must not be null, and they may point into
        // the list that receives the copies.
        CBaseData copy(*source);
        copy.SetNumber(number);
        copy.SetDataClass(dataClass);
        if (!m_store.AddRecord(dataClass, copy)) return false;
    }
    return true;
}

bool CBaseManager::CopyRecords(int sourceClass, int destinationClass, int number, const CString& name,
                               const CString& comment, int newNumber) {
    std::vector<CBaseData*> sources;
    // The sources are all collected before the first append, so copying within one class under the
    // same number does not pick up the new copies and run on.
    if (!m_store.FindByNumber(sourceClass, number, sources)) return false;
    // Appending never moves the records of a list, so the sources stay valid while copies join them.
    for (const CBaseData* source : sources) {
        CBaseData copy(*source);
        copy.SetName(name);
        copy.SetComment(comment);
        copy.SetNumber(newNumber);
        copy.SetDataClass(destinationClass);
        if (becomesCopiedKind(copy.GetKind())) copy.SetKind(CBaseData::kCopiedKind);
        // What is cleared depends first on the destination: a new target is not judged against
        // another target, so its target number becomes -1 and its names empty, while a new sample
        // loses its link.
        if (destinationClass == CBaseData::kTarget) {
            copy.SetTargetNo(-1);
            copy.SetTargetName(CString());
            copy.SetListName(CString());
        } else if (destinationClass == CBaseData::kSample) {
            copy.SetLinkName(CString());
            copy.SetLinkNo(-1);
        }
        if (sourceClass == CBaseData::kTarget) {
            copy.SetListName(CString());
        } else {
            // An unknown source class has already failed in FindByNumber, so this branch means a
            // sample source. Its copy starts without ellipse or tolerances and with reset weights,
            // even if the source object carried some.
            copy.SetFreeEllipseFlag(false);
            copy.ClearFreeEllipse();
            copy.ClearTolerances();
            copy.ResetWeights();
        }
        if (!m_store.AddRecord(destinationClass, copy)) return false;
    }
    return true;
}

void CBaseManager::GetTargetLink(int number, int& targetNo, CString& targetName) {
    // The outputs are reset before the search, so a caller that finds no sample still gets -1 and
    // an empty name, not its old values.
    targetNo = -1;
    targetName.Empty();
    std::vector<CBaseData*> samples;
    if (!m_store.FindByNumber(CBaseData::kSample, number, samples)) return;
    // FindByNumber returns true only with at least one record, so front() is valid here. Later
    // samples of the same number are not consulted.
    targetNo = samples.front()->GetTargetNo();
    targetName = samples.front()->GetTargetName();
}

void CBaseManager::GetListName(int number, CString& name) {
    name.Empty();
    std::vector<CBaseData*> samples;
    if (!m_store.FindByNumber(CBaseData::kSample, number, samples)) return;
    name = samples.front()->GetListName();
}
