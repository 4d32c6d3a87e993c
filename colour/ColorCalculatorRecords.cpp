// Sample and target records: spectral and colorimetric additions, and clearing a list.

#include "ColorCalculator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "ItemCode.h"
#include "TenNanometrePlacement.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace tintoric;

namespace {

// Only these two types are stored as spectra. addSpectral answers any other type by clearing the
// whole side.
constexpr int kSpectralRecordType = 1;
constexpr int kRadianceRecordType = 3;

// The key indexes per-key arrays such as typeByKey and the cached blocks, so both add methods test
// it before they touch anything.
bool validKey(int key) { return key >= 0 && key < kMaxRecords; }

// Spectra arrive for every measurement and are nearly always complete: the whole spectrum is compared
// two values at a time before any single one is looked for.
bool holdsMissing(const std::vector<double>& values) {
    const double* v = values.data();
    const std::size_t count = values.size();
    std::size_t i = 0;
#ifdef __SSE2__
    const __m128d missing = _mm_set1_pd(FLT_MAX);
    __m128d found = _mm_setzero_pd();
    // The unaligned load is needed because i starts at the vector's first element, whose 16-byte
    // alignment is not checked. With five values this loop covers indices 0 to 3 and leaves the
    // last one to the scalar loop.
    for (; i + 2 <= count; i += 2)
        found = _mm_or_pd(found, _mm_cmpeq_pd(_mm_loadu_pd(v + i), missing));
    // Either bit of the mask means that some value equalled FLT_MAX exactly. NaN never compares
    // equal, so it does not count as missing here.
    if (_mm_movemask_pd(found) != 0)
        return true;
#endif
    // Handles the odd value left over, or the whole spectrum when SSE2 is not available and i is
    // still 0.
    for (; i < count; ++i)
        if (v[i] == FLT_MAX)
            return true;
    return false;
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

// This overload takes given tristimulus values for one slot, with slots numbered from 1. The
// overload above takes a spectrum, and the two are told apart by the number of integers.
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
    // An unknown type discards every record of this side along with its cached results, not just
    // the one key.
    if (type != kSpectralRecordType && type != kRadianceRecordType) {
        clearList(side);
        return;
    }
    const bool missing = holdsMissing(data);
    // True only when all kPoints1nm values are about to be overwritten by set1nm. Radiance
    // qualifies even with missing values because it is stored before that check, whereas a
    // reflectance spectrum with gaps is never copied.
    const bool whole1nm = data.size() >= kPoints1nm && (type == kRadianceRecordType || (step == 1 && !missing));
    CalculationRecord& record = records.record(key, whole1nm);
    if (type == kSpectralRecordType) {
        // The early return leaves the list's count, data type and the record's attribute as they
        // were, and only the validity says that there is no spectrum.
        if (missing) {
            record.validity = CalculationRecord::kNoSpectrum;
            return;
        }
        if (step == 1) {
            record.validity = CalculationRecord::kSpectrum1nm;
            record.set1nm(data.data(), data.size());
        } else {
            // Any step other than 1 is placed on the 10-nm grid, using step, start and end to find
            // the positions.
            record.validity = CalculationRecord::kSpectrum10nm;
            placeSpectrum10nm(data.data(), data.size(), step, start, end, record.values10nm);
        }
    } else {
        // The values are kept even when unusable, as the instrument sent them.
        record.set1nm(data.data(), data.size());
        if (missing) {
            record.validity = CalculationRecord::kNoSpectrum;
            return;
        }
        record.validity = CalculationRecord::kSpectrum1nm;
    }
    // A spectrum is not tied to one slot's conditions, unlike given tristimulus values, so it
    // provides data for all slots.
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
    // An observer or illuminant of 0 means unspecified and fits any slot. Values for other
    // conditions, such as 10 degrees while the calculator is set to 2, are not stored, and the
    // slot is marked as having no data.
    if ((observer != 0 && observer != m_observer) || (illuminant != 0 && illuminant != m_slots[index].illuminant)) {
        records.slotHasData[index] = false;
        return;
    }
    // Starting from missing values sends a vector with fewer than three elements down the same
    // invalid path as a missing component.
    double values[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    if (XYZ.size() >= 3)
        std::copy_n(XYZ.begin(), 3, values);
    // The given values go straight into the cached XYZ group, where values computed from a
    // spectrum would otherwise stand.
    Triple& triple = m_cache.entry(index, ItemCode::kGroupXYZ, recordCount()).blocks[key].of(side);
    CalculationRecord& record = records.record(key);
    GivenTristimulus& given = record.given[index];
    given.present = true;
    given.observer = observer;
    given.illuminant = illuminant;
    // Invalid values still leave given.present set, which keeps "given but unusable" distinct from
    // "never given". The cached triple is invalidated so that an earlier one does not survive.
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
    // Setting one key does not complete the group for this side, so the flag is cleared.
    m_cache.entry(index, ItemCode::kGroupXYZ, recordCount()).done(side) = false;
    records.typeByKey[key] = RecordList::kColorimetric;
    ++records.count;
    records.observer = observer;
    records.slotIlluminants[index] = illuminant;
    // A record of given values is never replaced by values computed from an older spectrum.
    record.validity = CalculationRecord::kNoSpectrum;
    record.attribute = attribute;
}

// Drops the cached results together with the records they came from, so no value outlives its
// input. The Ganz parameters are reset for this side alone, but both haze constants go whichever
// side is cleared.
void ColorCalculator::clearList(Side side) {
    m_cache.clearSide(side);
    list(side).clear();
    m_ganz[indexOf(side)] = GanzParameters();
    m_hazeConstants[0] = m_hazeConstants[1] = FLT_MAX;
}
