// Sample and target records: spectral and colorimetric additions, and clearing a list.

#include "ColorCalculator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "ItemCode.h"
#include "MissingValueScan.h"
#include "TenNanometrePlacement.h"
#include "TristimulusFromSums.h"
#include "tables/ColourTables.h"

using namespace tintoric;

namespace {

constexpr int kSpectralRecordType = 1;
constexpr int kRadianceRecordType = 3;

bool validKey(int key) { return key >= 0 && key < kMaxRecords; }

}  // namespace

void ColorCalculator::addSampleData(int key, int type, int step, int start, int end, int attribute,
                                    const std::vector<double>& data) {
    addSpectral(Side::Sample, key, type, step, start, end, attribute, data);
}

void ColorCalculator::addTargetData(int key, int type, int step, int start, int end, int attribute,
                                    const std::vector<double>& data) {
    addSpectral(Side::Target, key, type, step, start, end, attribute, data);
}

void ColorCalculator::addSampleData(int key, int slot, int observer, int illuminant, int attribute,
                                    const std::vector<double>& XYZ) {
    addColorimetric(Side::Sample, key, slot, observer, illuminant, attribute, XYZ);
}

void ColorCalculator::addTargetData(int key, int slot, int observer, int illuminant, int attribute,
                                    const std::vector<double>& XYZ) {
    addColorimetric(Side::Target, key, slot, observer, illuminant, attribute, XYZ);
}

void ColorCalculator::addSpectral(Side side, int key, int type, int step, int start, int end, int attribute,
                                  const std::vector<double>& data) {
    // Keys the engine has no room for are never evaluated; storing them would only grow the list.
    if (!validKey(key))
        return;
    RecordList& records = list(side);
    if (type != kSpectralRecordType && type != kRadianceRecordType) {
        clearList(side);
        return;
    }
    const double* values = data.data();
    const std::size_t count = data.size();
    CalculationRecord* record = nullptr;
    bool missing = false;
    bool taken = false;
    const double* table = nullptr;
    double sums[3];
    if (count >= kPoints1nm && (type == kRadianceRecordType || step == 1) && records.find(key) == nullptr) {
        // A list is refilled for every measurement: a new record takes a whole 1-nm spectrum while it
        // is checked, so that the spectrum is read only once.
        record = &records.record(key, true);
        table = integrationTable();
        missing = table != nullptr ? record->take1nm(values, count, table, sums) : record->take1nm(values, count);
        taken = true;
    } else {
        missing = holdsMissing(values, count);
        const bool whole1nm = count >= kPoints1nm && (type == kRadianceRecordType || (step == 1 && !missing));
        record = &records.record(key, whole1nm);
    }
    if (type == kSpectralRecordType) {
        if (missing) {
            // A new record is left as it was made: a spectrum with a missing value gives it nothing.
            if (taken)
                record->reset(false);
            record->validity = CalculationRecord::kNoSpectrum;
            return;
        }
        if (step == 1) {
            record->validity = CalculationRecord::kSpectrum1nm;
            if (!taken)
                record->set1nm(values, count);
        } else {
            record->validity = CalculationRecord::kSpectrum10nm;
            placeSpectrum10nm(values, count, step, start, end, record->placing10nm());
        }
    } else {
        // The values are kept even when unusable, as the instrument sent them.
        if (!taken)
            record->set1nm(values, count);
        if (missing) {
            record->validity = CalculationRecord::kNoSpectrum;
            return;
        }
        record->validity = CalculationRecord::kSpectrum1nm;
    }
    if (table != nullptr && record->validity == CalculationRecord::kSpectrum1nm)
        keepIntegration(*record, sums);
    for (bool& hasData : records.slotHasData)
        hasData = true;
    records.dataType = type;
    records.typeByKey[key] = type;
    ++records.count;
    record->attribute = attribute;
}

void ColorCalculator::addColorimetric(Side side, int key, int slot, int observer, int illuminant, int attribute,
                                      const std::vector<double>& XYZ) {
    if (!validKey(key) || slot < 1 || slot > kSlotCount)
        return;
    const int index = slot - 1;
    RecordList& records = list(side);
    if ((observer != 0 && observer != m_observer) || (illuminant != 0 && illuminant != m_slots[index].illuminant)) {
        records.slotHasData[index] = false;
        return;
    }
    double values[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    if (XYZ.size() >= 3)
        std::copy_n(XYZ.begin(), 3, values);
    Triple& triple = m_cache.entry(index, ItemCode::kGroupXYZ, recordCount()).blocks[key].of(side);
    CalculationRecord& record = records.record(key);
    GivenTristimulus& given = record.given[index];
    given.present = true;
    given.observer = observer;
    given.illuminant = illuminant;
    if (std::any_of(values, values + 3, [](double v) { return v == FLT_MAX || !std::isfinite(v); })) {
        given.valid = false;
        triple.invalidate();
        return;
    }
    given.valid = true;
    std::copy_n(values, 3, given.XYZ);
    triple.set(values);
    records.slotHasData[index] = true;
    records.dataType = RecordList::kColorimetric;
    m_cache.entry(index, ItemCode::kGroupXYZ, recordCount()).done(side) = false;
    records.typeByKey[key] = RecordList::kColorimetric;
    ++records.count;
    records.observer = observer;
    records.slotIlluminants[index] = illuminant;
    // A record of given values is never replaced by values computed from an older spectrum.
    record.validity = CalculationRecord::kNoSpectrum;
    record.attribute = attribute;
}

const double* ColorCalculator::integrationTable() const {
    if (listKind() == ItemVocabulary::kLightSourceList)
        return &(m_observer == 10 ? tables::cmf10Degree : tables::cmf2Degree)[0][0];
    return m_slot1Has1nm ? &m_slot1Weighting1nm[0][0] : nullptr;
}

void ColorCalculator::keepIntegration(CalculationRecord& record, const double sums[3]) const {
    if (listKind() == ItemVocabulary::kLightSourceList) {
        const int functions = m_observer == 10 ? 1 : 0;
        radiantTristimulus(sums, record.radianceXYZ[functions]);
        record.radianceKnown[functions] = true;
    } else {
        reflectedTristimulus(sums, kPercentScale, record.weightedXYZ);
        record.weightedVersion = m_slot1WeightingVersion;
        record.weightedKnown = true;
    }
}

void ColorCalculator::clearList(Side side) {
    m_cache.clearSide(side);
    list(side).clear();
    m_ganz[indexOf(side)] = GanzParameters();
    m_hazeConstants[0] = m_hazeConstants[1] = FLT_MAX;
}
