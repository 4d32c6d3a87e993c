// Items of 10-nm reflectance spectra: K/S and absorbance at one wavelength, the colour strength of a
// sample against its target (at one wavelength, at the target's minimum, summed, as the colour
// difference left after correcting the strength, and from real and pseudo tristimulus values) and the
// Gross value of a pair of records.

#include "ColorCalculator.h"

#include <cmath>

#include "ColourConstants.h"
#include "ItemCode.h"
#include "ValueChecks.h"

using tintoric::kTwoDegrees;
using tintoric::kIlluminantC;

using namespace tintoric;

namespace {

constexpr int kKubelkaMunk = 800;
// Items that compare a sample with its target have negative codes, and those of a single record
// have positive ones.
constexpr int kStrengthAtWavelength = -4000;
constexpr int kResidualC2 = -4101;
constexpr int kResidualD65_10 = -4102;
constexpr int kStrengthAtMinimum = -4103;
constexpr int kApparentStrength = -4104;
constexpr int kFirstStrengthXYZ = -4121;
constexpr int kFirstIndexOf400nm = 4;  // 10-nm grid position of 400 nm
constexpr int kTenDegrees = 10;
constexpr int kGrossFirst = 101;  // attributes that mark a record pair for the Gross value
constexpr int kGrossSecond = 102;
// Spectral items do not depend on a slot's observer or illuminant, so they are cached once under
// this slot.
constexpr int kStrengthSlot = 0;

// Returns null unless the record is marked as holding a 10-nm spectrum, so a record measured at 1
// nm yields no value in any item of this kind.
const CalculationRecord* spectrum10nm(const RecordList& list, int key) {
    const CalculationRecord* record = list.find(key);
    return record != nullptr && record->validity == CalculationRecord::kSpectrum10nm ? record : nullptr;
}

}  // namespace

// The first request for a wavelength computes it for all keys of the side, and later requests only
// read the cached column.
double ColorCalculator::spectralItem(const ItemRequest& request) {
    const RecordList& list = recordList(request.side);
    if (list.empty() || list.dataType != RecordList::kSpectral)
        return FLT_MAX;
    // Each wavelength gets its own cache entry: item 800 with subIndex 5 is kept under 805.
    const int code = request.item + request.subIndex;
    const int records = recordCount();
    CacheEntry& entry = m_cache.entry(kStrengthSlot, code, records);
    const int position = valuePosition(request.side);
    if (!entry.done(request.side)) {
        for (int key = 0; key < records; ++key) {
            const CalculationRecord* record = spectrum10nm(list, key);
            double value = FLT_MAX;
            if (record != nullptr) {
                const double reflectance = record->values10nm[request.subIndex];
                const short computed = request.item == kKubelkaMunk ? m_routine.Cal_KS(reflectance, &value)
                                                                    : m_routine.Cal_Absorbance(reflectance, &value);
                // A routine may fail or return an unusable number. Both are stored as missing, so
                // the done flag can be set for the whole column.
                if (computed != 1 || !isValue(value))
                    value = FLT_MAX;
            }
            entry.scalars[key][position] = value;
        }
        entry.done(request.side) = true;
    }
    return entry.scalar(request.key, position);
}

// Scales the sample's K/S to the target's strength, turns it back into reflectance and measures
// the CIELAB difference that remains. It returns false as soon as one step has no valid result,
// and out is then not to be used.
bool ColorCalculator::residualDifference(int observer, int illuminant, const double target[kPoints10nm],
                                         const double sample[kPoints10nm], double& out) const {
    double strength = FLT_MAX;
    // The strength is a percentage used as a divisor below, so zero and negative values are
    // refused here.
    if (m_routine.Cal_Strength_apparent(target, sample, &strength) != 1 || !isValue(strength) || strength < 0.0 ||
        isZeroDivisor(strength))
        return false;
    // The sample as it would be at the target's strength: its K/S scaled, turned back into reflectance.
    double corrected[kPoints10nm];
    for (int n = 0; n < kPoints10nm; ++n) {
        // Written as a negated comparison so that NaN is rejected along with zero and negative
        // values. K/S divides by the reflectance, so one such point makes the whole difference
        // unavailable.
        if (!(sample[n] > 0.0) || !isValue(sample[n]))
            return false;
        // Stored reflectances are scaled so that 100000 stands for 1.0.
        const double R = sample[n] * 0.00001;
        // Kubelka-Munk K/S, divided by the strength in percent. A stored 50000 gives R = 0.5 and
        // K/S = 0.25, and at a strength of 200 this becomes k = 0.125.
        const double k = ((1.0 - R) * (1.0 - R) / (2.0 * R)) / strength * 100.0;
        // Solves K/S for reflectance, taking the smaller root because the other one exceeds 1. For
        // k = 0.125 the result is about 0.6096, stored as roughly 60961: the sample was too
        // strong, so its corrected form is lighter.
        corrected[n] = (1.0 + k - std::sqrt(k * (k + 2.0))) * 99999.99999999999;
    }
    OwnConditions conditions;
    conditions.observer = observer;
    conditions.illuminant = illuminant;
    // Has to succeed before the lines below, which read the weighting table and white point of
    // these conditions.
    if (!loadOwn10nm(conditions))
        return false;
    double XYZCorrected[3];
    double XYZTarget[3];
    m_routine.Cal_XYZ(conditions.weighting10nm, corrected, XYZCorrected);
    // Both spectra pass through the same weighting table and white, so the difference reflects
    // only what the strength correction could not remove.
    m_routine.Cal_XYZ(conditions.weighting10nm, target, XYZTarget);
    double LabCorrected[3];
    double LabTarget[3];
    if (m_routine.Cal_Lab(XYZCorrected, LabCorrected, conditions.white10nm) != 1 ||
        m_routine.Cal_Lab(XYZTarget, LabTarget, conditions.white10nm) != 1)
        return false;
    const double dL = LabCorrected[0] - LabTarget[0];
    const double da = LabCorrected[1] - LabTarget[1];
    const double db = LabCorrected[2] - LabTarget[2];
    // The Euclidean distance in L*, a*, b*.
    out = std::sqrt(dL * dL + da * da + db * db);
    return isValue(out);
}

// Evaluates one strength item for a single target and sample pair. The wavelength offset subIndex
// matters only for the item at a chosen wavelength.
bool ColorCalculator::strengthOfKey(int item, int subIndex, const double target[kPoints10nm],
                                    const double sample[kPoints10nm], double& out) const {
    short computed = 0;
    switch (item) {
    case kStrengthAtWavelength:
        // subIndex counts from 400 nm, so 0 addresses grid position 4 and 10 addresses position
        // 14, which is 500 nm.
        computed = m_routine.Cal_Strength_user(target, sample, kFirstIndexOf400nm + subIndex, &out);
        break;
    case kStrengthAtMinimum: computed = m_routine.Cal_Strength_max(target, sample, &out); break;
    case kApparentStrength: computed = m_routine.Cal_Strength_apparent(target, sample, &out); break;
    // The residual items return directly because residualDifference already checks its result.
    // They differ only in observer and illuminant.
    case kResidualC2: return residualDifference(kTwoDegrees, kIlluminantC, target, sample, out);
    case kResidualD65_10: return residualDifference(kTenDegrees, kIlluminantD65, target, sample, out);
    default: return false;
    }
    return computed == 1 && isValue(out);
}

double ColorCalculator::strengthItem(const ItemRequest& request) {
    const RecordList& samples = recordList(Side::Sample);
    const RecordList& targets = recordList(Side::Target);
    if (samples.empty() || targets.empty())
        return FLT_MAX;
    // This leaves early only when neither list is spectral. In a mixed case the check of each key
    // below decides.
    if (samples.dataType != RecordList::kSpectral && targets.dataType != RecordList::kSpectral)
        return FLT_MAX;
    // The records are walked in key order and the walk ends at the first key that has no strength:
    // that key and every later one have none.
    for (int key = 0; key <= request.key && key < recordCount(); ++key) {
        const CalculationRecord* target = spectrum10nm(targets, key);
        const CalculationRecord* sample = spectrum10nm(samples, key);
        double value = FLT_MAX;
        // A gap at key 1 therefore makes a request for key 3 missing, even if key 3 has both
        // spectra.
        if (target == nullptr || sample == nullptr ||
            !strengthOfKey(request.item, request.subIndex, target->values10nm, sample->values10nm, value))
            return FLT_MAX;
        // Earlier keys are computed only to prove that they have a strength. Their values are
        // dropped and not cached, so a request costs more the higher its key.
        if (key == request.key)
            return value;
    }
    return FLT_MAX;
}

double ColorCalculator::tristimulusStrengthItem(const ItemRequest& request) {
    const int slot = request.cacheSlot;
    const CalculationRecord* target = spectrum10nm(recordList(Side::Target), request.key);
    const CalculationRecord* sample = spectrum10nm(recordList(Side::Sample), request.key);
    // The slot's 10-nm weighting table is needed in both branches below, so a slot without one
    // gives no result.
    if (target == nullptr || sample == nullptr || !m_slots[slot].has10nm)
        return FLT_MAX;
    double ratios[4] = {FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX};  // X, Y, Z, sum
    // Items in the same code group as 4121 use real tristimulus values, and all others routed here
    // use the pseudo ones. The sign is removed first because groupOf is applied to positive codes.
    const bool pseudo = ItemCode::groupOf(-request.item) != ItemCode::groupOf(-kFirstStrengthXYZ);
    if (pseudo) {
        m_routine.Cal_Strength_PseudoXYZ(target->values10nm, sample->values10nm, m_slots[slot].weighting10nm, ratios);
    } else {
        double targetXYZ[3];
        double sampleXYZ[3];
        // Target and sample are integrated with the same table, so their ratios compare colorant
        // strength under one observer and illuminant.
        m_routine.Cal_XYZ(m_slots[slot].weighting10nm, target->values10nm, targetXYZ);
        m_routine.Cal_XYZ(m_slots[slot].weighting10nm, sample->values10nm, sampleXYZ);
        m_routine.Cal_Strength_XYZ(targetXYZ, sampleXYZ, ratios);
    }
    // Component 1 is the sum, 2 to 4 are X, Y, Z. A ratio the formula could not form stays missing.
    const int component = -request.item % 10;
    // The last digit of the item picks the ratio: -4121 gives component 1 and reads the sum at
    // index 3, while -4122 gives component 2 and reads X at index 0. Only the digits 1 to 4 are
    // valid here.
    const double value = ratios[component == 1 ? 3 : component - 2];
    return isValue(value) ? value : FLT_MAX;
}

// The value belongs to the pair at keys 0 and 1, so the requested key is not consulted. The list
// must hold exactly these two records, both with 10-nm spectra.
double ColorCalculator::grossItem(const ItemRequest& request) {
    const RecordList& list = recordList(request.side);
    const CalculationRecord* first = spectrum10nm(list, 0);
    const CalculationRecord* second = spectrum10nm(list, 1);
    if (list.size() != 2 || first == nullptr || second == nullptr ||
        (first->attribute != kGrossFirst && second->attribute != kGrossSecond))
        return FLT_MAX;
    OwnConditions conditions;
    conditions.observer = kTwoDegrees;
    conditions.illuminant = kIlluminantC;
    double value = FLT_MAX;
    // The weighting table is loaded first because Cal_Gross reads it. The conditions are fixed at
    // illuminant C and 2 degrees, whatever the slots are set to.
    if (!loadOwn10nm(conditions) ||
        m_routine.Cal_Gross(conditions.weighting10nm, first->values10nm, second->values10nm, &value) != 1)
        return FLT_MAX;
    return isValue(value) ? value : FLT_MAX;
}
