// Sample and target records: spectral and colorimetric additions, and clearing a list.

#include "ColorCalculator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "ItemCode.h"
#include "TenNanometrePlacement.h"

using namespace tintoric;

namespace {

constexpr int kSpectralType = 1;
constexpr int kRadianceType = 3;

bool validKey(int key) { return key >= 0 && key < kMaxRecords; }

bool holdsMissing(const std::vector<double>& values) {
    // The largest value first, in independent running maxima that pipeline; only a spectrum reaching
    // FLT_MAX is searched.
    double highest[4] = {-DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX};
    const std::size_t count = values.size();
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4)
        for (int j = 0; j < 4; ++j)
            highest[j] = values[i + j] > highest[j] ? values[i + j] : highest[j];
    for (; i < count; ++i)
        highest[0] = values[i] > highest[0] ? values[i] : highest[0];
    const double top = std::max(std::max(highest[0], highest[1]), std::max(highest[2], highest[3]));
    return top >= FLT_MAX && std::find(values.begin(), values.end(), FLT_MAX) != values.end();
}

// At most one 1-nm spectrum's worth; a shorter vector leaves the rest of the record as it was.
void copy1nm(const std::vector<double>& values, double out[kPoints1nm]) {
    std::copy_n(values.begin(), std::min<std::size_t>(values.size(), kPoints1nm), out);
}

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
    if (type != kSpectralType && type != kRadianceType) {
        clearList(side);
        return;
    }
    CalculationRecord& record = records.record(key);
    if (type == kSpectralType) {
        if (holdsMissing(data)) {
            record.validity = CalculationRecord::kNoSpectrum;
            return;
        }
        if (step == 1) {
            record.validity = CalculationRecord::kSpectrum1nm;
            copy1nm(data, record.values1nm);
        } else {
            record.validity = CalculationRecord::kSpectrum10nm;
            placeSpectrum10nm(data.data(), data.size(), step, start, end, record.values10nm);
        }
    } else {
        // The values are kept even when unusable, as the instrument sent them.
        copy1nm(data, record.values1nm);
        if (holdsMissing(data)) {
            record.validity = CalculationRecord::kNoSpectrum;
            return;
        }
        record.validity = CalculationRecord::kSpectrum1nm;
    }
    for (bool& hasData : records.slotHasData)
        hasData = true;
    records.dataType = type;
    records.typeByKey[key] = type;
    ++records.count;
    record.attribute = attribute;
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

void ColorCalculator::clearList(Side side) {
    m_cache.clearSide(side);
    list(side).clear();
    m_ganz[indexOf(side)] = GanzParameters();
    m_hazeConstants[0] = m_hazeConstants[1] = FLT_MAX;
}
