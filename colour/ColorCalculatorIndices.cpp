// Index items: each index calculator states its observer, illuminant and input colour space; the engine
// takes the input from the first slot whose illuminant fits (when the calculator accepts the engine's
// observer) or integrates the records itself under the calculator's own conditions, runs the
// calculator on every record of both sides and keeps the results in slot 1. Also the items built on
// such calculators: the Munsell-value percentages, the two-colour indices, the luminous ratio of a
// transmission pair and the haze.

#include "ColorCalculator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "IndexCalculator.h"
#include "ItemCode.h"
#include "ValueChecks.h"
#include "ColourConstants.h"

using tintoric::kGanzWhiteness;
using tintoric::kGanzTint;

using namespace tintoric;

namespace {

constexpr int kMunsellValue = 2460;
constexpr int kMunsellValueLoss = -2461;
constexpr int kHazeA = 2911;
constexpr int kFirstOfPair = 401;   // the transmission pair's reference measurement ...
constexpr int kSecondOfPair = 402;  // ... and the measurement through the sample
constexpr double kHazeGuard = 2.220446049250313e-16;
// The same slot 0 that parse assigns to SlotOne items.
constexpr int kIndexSlot = 0;

// Only the values are written. The done flags stay as they were, so this does not mark the entry
// as evaluated.
void setAllMissing(CacheEntry& entry, int records) {
    for (int key = 0; key < records; ++key)
        entry.scalars[key] = {FLT_MAX, FLT_MAX, FLT_MAX};
}

// Two records, keys 0 and 1, marked as the two measurements of a transmission pair.
bool holdsTransmissionPair(const RecordList& list) {
    const CalculationRecord* first = list.find(0);
    const CalculationRecord* second = list.find(1);
    return list.size() == 2 && first != nullptr && second != nullptr && first->attribute == kFirstOfPair &&
           second->attribute == kSecondOfPair;
}

}  // namespace

// False means that the calculator cannot be fed at all under its conditions. A single unusable
// record does not cause that; it just keeps its present flag false. The input comes from one of
// four sources: the 10 nm spectra, the Munsell values, a fitting slot, or an integration of the
// records under the calculator's own conditions.
bool ColorCalculator::prepareIndexInputs(IndexCalculator& calculator, IndexInputs& inputs) {
    inputs = IndexInputs();
    const int records = recordCount();
    const int group = calculator.inputGroup();
    const Side sides[] = {Side::Sample, Side::Target};

    if (group == IndexCalculator::INPUT_SPECTRUM) {
        for (Side side : sides) {
            const RecordList& list = recordList(side);
            if (list.empty())
                continue;
            for (int key = 0; key < records; ++key) {
                const CalculationRecord* record = list.find(key);
                if (record == nullptr || record->validity == CalculationRecord::kNoSpectrum)
                    continue;
                // A record with a spectrum in a list that is not spectral rejects the whole
                // calculation, for both sides.
                if (list.dataType != RecordList::kSpectral)
                    return false;
                // Only a 10-nm record holds the values these indices weigh.
                if (record->validity != CalculationRecord::kSpectrum10nm)
                    continue;
                inputs.present[indexOf(side)][key] = true;
                std::copy_n(record->values10nm, kPoints10nm, inputs.values[indexOf(side)][key]);
            }
        }
        return true;
    }

    // The Munsell values are always those of C / 2 degrees, wherever they come from.
    if (group == IndexCalculator::INPUT_MUNSELL) {
        for (Side side : sides) {
            // The evaluation must run before the blocks are read, since it provides the triples
            // that block then returns.
            evaluateMunsell(side);
            for (int key = 0; key < records; ++key) {
                const TripleBlock* triples = block(kIndexSlot, IndexCalculator::INPUT_MUNSELL, key);
                if (triples == nullptr || !triples->of(side).valid)
                    continue;
                inputs.present[indexOf(side)][key] = true;
                std::copy_n(triples->of(side).value, 3, inputs.values[indexOf(side)][key]);
            }
        }
        return true;
    }

    // The slot stays -1 when no slot fits, and also when the calculator states illuminant 0, in
    // which case the loop does not run. If several slots fit, the lowest one is taken.
    int slot = -1;
    for (int s = 0; s < kSlotCount && calculator.illuminant() != 0; ++s) {
        if (m_slots[s].illuminant == calculator.illuminant()) {
            slot = s;
            break;
        }
    }
    // Asked first and always: some calculators keep the observer they are offered.
    const bool observerAccepted = calculator.acceptsObserver(m_observer);
    if (observerAccepted && slot >= 0) {
        for (Side side : sides) {
            // As with the Munsell values, the side is evaluated first and its blocks are read
            // afterwards.
            evaluateSide(slot, group, side);
            for (int key = 0; key < records; ++key) {
                const TripleBlock* triples = block(slot, group, key);
                if (triples == nullptr || !triples->of(side).valid)
                    continue;
                inputs.present[indexOf(side)][key] = true;
                std::copy_n(triples->of(side).value, 3, inputs.values[indexOf(side)][key]);
            }
        }
        return true;
    }

    // Given tristimulus values hold only the conditions they were measured under.
    if (recordList(Side::Sample).dataType == RecordList::kColorimetric ||
        recordList(Side::Target).dataType == RecordList::kColorimetric)
        return false;
    // One object serves every record of both sides, so each weighting is loaded at most once here.
    OwnConditions conditions;
    conditions.observer = calculator.observer();
    conditions.illuminant = calculator.illuminant();
    // The map is reused for all records, which works because standardValues rewrites the groups on
    // each call. LCh is requested too, so that a calculator may ask for that group.
    std::map<int, double> standard;
    for (Side side : sides) {
        const RecordList& list = recordList(side);
        if (list.empty())
            continue;
        for (int key = 0; key < records; ++key) {
            const CalculationRecord* record = list.find(key);
            double XYZ[3];
            const double* white = nullptr;
            if (record == nullptr || !ownTristimulus(conditions, *record, XYZ, white))
                continue;
            standardValues(XYZ, white, true, standard);
            double* input = inputs.values[indexOf(side)][key];
            bool complete = true;
            for (int i = 0; i < 3; ++i) {
                // An input group of 1100 reads codes 1101, 1102 and 1103. The group must be one
                // that standardValues stores, because operator[] would supply 0.0 for an absent
                // code.
                input[i] = standard[group + 1 + i];
                complete = complete && isValue(input[i]);
            }
            // A triple counts only when all three components are values; a partly filled input is
            // never marked as present.
            inputs.present[indexOf(side)][key] = complete;
        }
    }
    return true;
}

// The return value tells whether the side has records, not whether a value came out. A side whose
// records all fail still returns true, with FLT_MAX in each place.
bool ColorCalculator::runIndexSide(IndexCalculator& calculator, const IndexInputs& inputs, Side side,
                                   double values[kMaxRecords]) {
    std::fill_n(values, kMaxRecords, FLT_MAX);
    if (recordList(side).empty())
        return false;
    // The Ganz parameters belong to a side, while one calculator object serves both. They must
    // therefore be set again before each side runs, and null is passed when the side has none.
    if (auto* ganz = dynamic_cast<GanzIndexCalculator*>(&calculator)) {
        const GanzParameters& parameters = m_ganz[indexOf(side)];
        const double* set = calculator.code() == kGanzTint ? parameters.tint : parameters.whiteness;
        ganz->setParameters(parameters.present ? set : nullptr);
    }
    for (int key = 0; key < recordCount(); ++key) {
        if (!inputs.present[indexOf(side)][key])
            continue;
        double value = FLT_MAX;
        if (calculator.calculate(inputs.values[indexOf(side)][key], &value) && isValue(value))
            values[key] = value;
    }
    return true;
}

// The entry is filled step by step: a side that is done is kept, and the difference is added only
// when it is asked for. evaluatedSides reports what this very call computed, which
// luminousRatioItem relies on. Null means that there is no calculator for the code.
CacheEntry* ColorCalculator::evaluateIndex(int code, bool withDifference, bool evaluatedSides[2]) {
    evaluatedSides[0] = evaluatedSides[1] = false;
    const int records = recordCount();
    CacheEntry& entry = m_cache.entry(kIndexSlot, code, records);
    const bool differencePending = withDifference && !entry.differenceDone;
    // This return comes before the calculator is created, so a cached result costs only the
    // lookup.
    if (entry.sampleDone && entry.targetDone && !differencePending)
        return &entry;
    const std::unique_ptr<IndexCalculator> calculator = IndexCalculator::create(&m_routine, code);
    if (calculator == nullptr)
        return nullptr;

    if (!entry.sampleDone || !entry.targetDone) {
        IndexInputs inputs;
        if (!prepareIndexInputs(*calculator, inputs)) {
            // The done flags are not set on this path, so a later request tries the preparation
            // again.
            setAllMissing(entry, records);
            return &entry;
        }
        for (Side side : {Side::Sample, Side::Target}) {
            if (entry.done(side))
                continue;
            double values[kMaxRecords];
            // An empty list has no values, not those of its last records.
            const bool evaluated = runIndexSide(*calculator, inputs, side, values);
            for (int key = 0; key < records; ++key)
                entry.scalars[key][valuePosition(side)] = values[key];
            // An empty side stays undone. It is therefore tried again by the next request, and it
            // cannot take part in a difference.
            entry.done(side) = evaluated;
            evaluatedSides[indexOf(side)] = evaluated;
        }
    }
    if (withDifference && !entry.differenceDone) {
        for (int key = 0; key < records; ++key) {
            auto& values = entry.scalars[key];
            const bool both =
                entry.sampleDone && entry.targetDone && isValue(values[kSampleValue]) && isValue(values[kTargetValue]);
            // Sample minus target: 62.0 against 60.5 gives 1.5. One missing value makes the
            // difference missing.
            values[kDifferenceValue] = both ? values[kSampleValue] - values[kTargetValue] : FLT_MAX;
        }
        // Set even when some differences are missing, as this records that the step was carried
        // out.
        entry.differenceDone = true;
    }
    return &entry;
}

// An item and its difference share the entry of the positive code: -2201 reads the difference
// position of entry 2201.
double ColorCalculator::indexItem(const ItemRequest& request) {
    bool evaluated[2];
    const CacheEntry* entry = evaluateIndex(std::abs(request.item), request.difference, evaluated);
    if (entry == nullptr)
        return FLT_MAX;
    return entry->scalar(request.key, request.difference ? kDifferenceValue : valuePosition(request.side));
}

// Sample and target are both read whatever side was requested, so the two sides get the same
// result.
double ColorCalculator::munsellValueDifferenceItem(const ItemRequest& request) {
    bool evaluated[2];
    const CacheEntry* entry = evaluateIndex(kMunsellValue, true, evaluated);
    if (entry == nullptr || !entry->differenceDone)
        return FLT_MAX;
    const double sample = entry->scalar(request.key, kSampleValue);
    const double target = entry->scalar(request.key, kTargetValue);
    if (!isValue(sample) || !isValue(target))
        return FLT_MAX;
    // With a sample of 5.0 and a target of 5.2, item -2461 gives 100 * (1 - 0.2) = 80, and -2462
    // gives 100 * (1 + 0.2) = 120.
    return request.item == kMunsellValueLoss ? 100.0 * (1.0 - (target - sample)) : 100.0 * (1.0 - (sample - target));
}

// The calculator takes the sample and target inputs together, so there is no value per side. The
// single result is kept in the difference position, under the negative item, while the calculator
// is created with the positive code.
double ColorCalculator::twoColourItem(const ItemRequest& request) {
    if (recordList(Side::Sample).empty() || recordList(Side::Target).empty())
        return FLT_MAX;
    const int records = recordCount();
    CacheEntry& entry = m_cache.entry(kIndexSlot, request.item, records);
    if (!entry.differenceDone) {
        const std::unique_ptr<IndexCalculator> calculator = IndexCalculator::create(&m_routine, -request.item);
        IndexInputs inputs;
        if (calculator == nullptr || !prepareIndexInputs(*calculator, inputs)) {
            setAllMissing(entry, records);
            return FLT_MAX;
        }
        const int sample = indexOf(Side::Sample);
        const int target = indexOf(Side::Target);
        for (int key = 0; key < records; ++key) {
            double value = FLT_MAX;
            const bool computed =
                inputs.present[sample][key] && inputs.present[target][key] &&
                calculator->calculate(inputs.values[sample][key], inputs.values[target][key], &value) && isValue(value);
            // A record missing on either side affects only its own key.
            entry.scalars[key][kDifferenceValue] = computed ? value : FLT_MAX;
        }
        entry.differenceDone = true;
    }
    return entry.scalar(request.key, kDifferenceValue);
}

// The difference is not requested from evaluateIndex, since at that point the entry still holds Y
// values and not ratios.
double ColorCalculator::luminousRatioItem(const ItemRequest& request) {
    bool evaluated[2];
    CacheEntry* entry = evaluateIndex(std::abs(request.item), false, evaluated);
    if (entry == nullptr)
        return FLT_MAX;
    // The Y values just computed become the ratio of the pair, once per evaluation of a side.
    for (Side side : {Side::Sample, Side::Target}) {
        // A side that was cached already holds its ratio. Dividing again would turn a pair of 80
        // and 80 into 100, so only sides computed in this call are converted.
        if (!evaluated[indexOf(side)])
            continue;
        const int position = valuePosition(side);
        auto& first = entry->scalars[0];
        auto& second = entry->scalars[1];
        double ratio = FLT_MAX;
        // Y values of 90 for the reference and 72 through the sample give 72 / 90 * 100 = 80. The
        // test for a positive first value protects the division.
        if (holdsTransmissionPair(recordList(side)) && isValue(first[position]) && first[position] > 0.0 &&
            isValue(second[position]))
            ratio = second[position] / first[position] * 100.0;
        // Both keys receive the ratio, so a request for either measurement gives the value of the
        // pair.
        first[position] = second[position] = ratio;
    }
    if (!request.difference) {
        return entry->scalar(request.key, valuePosition(request.side));
    }
    if (!holdsTransmissionPair(recordList(Side::Sample)) || !holdsTransmissionPair(recordList(Side::Target)))
        return FLT_MAX;
    auto& pair = entry->scalars[0];
    const bool both = isValue(pair[kSampleValue]) && isValue(pair[kTargetValue]);
    // The ratios are the same for both keys, so key 0 is enough, and its difference is returned
    // whichever key was requested.
    pair[kDifferenceValue] = both ? pair[kSampleValue] - pair[kTargetValue] : FLT_MAX;
    return pair[kDifferenceValue];
}

// The result is worked out on each request and not cached, so it follows the constants last set by
// setHazeConstant.
double ColorCalculator::hazeItem(const ItemRequest& request) {
    // A haze is a property of one side's pair of measurements; it has no difference.
    if (request.difference)
        return FLT_MAX;
    // The index matches the order in setHazeConstant: 0 for A, 1 for C.
    const double constant = m_hazeConstants[request.item == kHazeA ? 0 : 1];
    if (recordList(request.side).size() != 2 || !isValue(constant))
        return FLT_MAX;
    const std::unique_ptr<IndexCalculator> calculator = IndexCalculator::create(&m_routine, request.item);
    IndexInputs inputs;
    if (calculator == nullptr || !prepareIndexInputs(*calculator, inputs))
        return FLT_MAX;
    double Y[kMaxRecords];
    // The return value is not needed, because the array is filled with FLT_MAX first and the next
    // test catches missing values.
    runIndexSide(*calculator, inputs, request.side, Y);
    if (!isValue(Y[0]) || !isValue(Y[1]) || !(Y[0] > kHazeGuard))
        return FLT_MAX;
    // Y values of 90 and 9 with a constant of 0.02 give 100 * (0.1 - 0.02) = 8.
    return 100.0 * (Y[1] / Y[0] - constant);
}
