// The colour-space groups of one illuminant slot: X, Y, Z from the records, the spaces derived from
// them, their differences (sample minus target), and the items read from them.

#include "ColorCalculator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "ColourConstants.h"
#include "ItemCode.h"
#include "tables/ColourTables.h"
#include "ValueChecks.h"

using namespace tintoric;

namespace {

using namespace tintoric::ItemCode;

// Answers item requests from triples kept in m_cache, computing a whole group for all record keys
// when it is not there yet. An item number leads to a group and a position, then sideBlock or
// differenceBlock calls the evaluate methods, which recurse from a derived space back to XYZ and
// fill the cache on the way up. A cache entry has a done flag for either side and one for the
// difference, set once the keys have been worked through, so a key without a result stays invalid
// instead of being tried again. Luminance and spectral values may also read the records directly.
// FLT_MAX stands for a missing value in the results.
constexpr int kLuminanceDifference = -1301;
constexpr int kRelativeLuminanceDifference = -1304;
constexpr int kLuminanceRatio = -1305;
// Both ends are included, so a 1-nm spectrum is read at indices 0 to 400.
constexpr int kFirstWavelength1nm = 380;
constexpr int kLastWavelength1nm = 780;

// Luminance in foot-lambert per cd/m2.
constexpr double kFootLambertPerCandela = 0.29188558085230587;

// A space computed from another space of the same side and slot.
using Formula = bool (*)(const CalculateRoutine& routine, const double in[3], double out[3], const double white[3]);

// One step of the derivation. The formula receives a null white when usesWhite is false, so only a
// row with usesWhite set may read it.
struct DerivedGroup {
    int group;
    int source;
    bool usesWhite;
    Formula formula;
};

// The sources must form chains that end at XYZ, because evaluateDerived recurses along them: DIN99
// Lab needs DIN99 LCh, which needs Lab, which needs XYZ. A cycle would never end. A row's position
// is also its index in m_derivedResults.
constexpr DerivedGroup kDerivedGroups[] = {
    {kGroupYxy, kGroupXYZ, false,
     [](const CalculateRoutine& r, const double* in, double* out, const double*) { return r.Cal_Yxy(in, out) == 1; }},
    {kGroupLab, kGroupXYZ, true,
     [](const CalculateRoutine& r, const double* in, double* out, const double* white) {
         return r.Cal_Lab(in, out, white) == 1;
     }},
    {kGroupLuv, kGroupXYZ, true,
     [](const CalculateRoutine& r, const double* in, double* out, const double* white) {
         return r.Cal_Luv(in, out, white) == 1;
     }},
    {kGroupUv, kGroupXYZ, true,
     [](const CalculateRoutine& r, const double* in, double* out, const double* white) {
         return r.Cal_LuvD(in, out, white) == 1;
     }},
    {kGroupHunterLab, kGroupXYZ, true,
     [](const CalculateRoutine& r, const double* in, double* out, const double* white) {
         return r.Cal_HLab(in, out, white) == 1;
     }},
    {kGroupLCh, kGroupLab, false,
     [](const CalculateRoutine& r, const double* in, double* out, const double*) { return r.Cal_LCH(in, out) == 1; }},
    {kGroupDin99LCh, kGroupLab, false,
     [](const CalculateRoutine& r, const double* in, double* out, const double*) {
         return r.Cal_LCH99(in, out, 1.0, 1.0) == 1;
     }},
    {kGroupDin99Lab, kGroupDin99LCh, false,
     [](const CalculateRoutine& r, const double* in, double* out, const double*) { return r.LCHToLab(in, out) == 1; }},
};

// The row index addresses m_derivedResults, so the table must not outgrow that array. The eight
// present rows use up the limit.
static_assert(std::size(kDerivedGroups) <= 8, "ColorCalculator::kDerivedGroupCount");

// Bitwise: a formula given the same bits gives the same result.
bool sameTriple(const double a[3], const double b[3]) { return std::memcmp(a, b, 3 * sizeof(double)) == 0; }

// XYZ has no row here, since it comes from the records. A null result makes evaluateDerived report
// failure for the group.
const DerivedGroup* derivedGroup(int group) {
    for (const DerivedGroup& derived : kDerivedGroups)
        if (derived.group == group)
            return &derived;
    return nullptr;
}

// Where an item's value sits: its group and the position in the group's triple.
struct Component {
    int item;
    int group;
    int position;
};

// Items must lie between 1001 and 1603 and appear once, because positionOf uses them as offsets
// into its row table. A component shared by two spaces is listed under one of them only.
constexpr Component kComponents[] = {
    {1001, kGroupXYZ, 0},       {1002, kGroupXYZ, 1},       {1003, kGroupXYZ, 2},
    {1101, kGroupLab, 0},       {1102, kGroupLab, 1},       {1103, kGroupLab, 2},
    {1122, kGroupDin99Lab, 1},  {1123, kGroupDin99Lab, 2},  // a99, b99 (L99 is 1221)
    {1202, kGroupLCh, 1},       {1203, kGroupLCh, 2},       // C*ab, hab (L* is 1101)
    {1221, kGroupDin99LCh, 0},  {1222, kGroupDin99LCh, 1},  {1223, kGroupDin99LCh, 2},
    {1301, kGroupYxy, 0},       {1302, kGroupYxy, 1},       {1303, kGroupYxy, 2},
    {1402, kGroupLuv, 1},       {1403, kGroupLuv, 2},  // u*, v*
    {1502, kGroupUv, 1},        {1503, kGroupUv, 2},   // u', v'
    {1601, kGroupHunterLab, 0}, {1602, kGroupHunterLab, 1}, {1603, kGroupHunterLab, 2},
};

// Asked for every item of every record: a row per item rather than a walk down the list.
const Component* positionOf(int item) {
    constexpr int kFirst = 1001;
    constexpr int kLast = 1603;
    // Built on the first call and kept. Entries that no item claims stay at -1, and a row number
    // must fit in 8 signed bits. Item 1102 gives offset 101, which holds row 4: group Lab,
    // position 1. Item 1201 gives offset 200, which holds -1, so it has no component.
    static const auto kRows = [] {
        std::array<std::int8_t, kLast - kFirst + 1> rows;
        rows.fill(-1);
        for (std::size_t row = 0; row < std::size(kComponents); ++row)
            rows[kComponents[row].item - kFirst] = static_cast<std::int8_t>(row);
        return rows;
    }();
    // The range test has to come before the lookup, as the offset would otherwise fall outside the
    // array.
    if (item < kFirst || item > kLast)
        return nullptr;
    const int row = kRows[item - kFirst];
    return row >= 0 ? &kComponents[row] : nullptr;
}

// Clears the values but leaves the done flag alone. A caller that wants the side to count as
// computed has to set the flag itself.
void invalidateSide(CacheEntry& entry, Side side, int recordCount) {
    for (int key = 0; key < recordCount; ++key)
        entry.blocks[key].of(side).invalidate();
}

void invalidateDifferences(CacheEntry& entry, int recordCount) {
    for (int key = 0; key < recordCount; ++key)
        entry.blocks[key].difference.invalidate();
}

double valueOrMissing(const Triple& triple, int position) { return triple.valid ? triple.value[position] : FLT_MAX; }

}  // namespace

// Reads the cache without computing anything. It returns null for a group that has no entry, so
// callers must have evaluated the group first.
const TripleBlock* ColorCalculator::block(int slot, int group, int key) const {
    const CacheEntry* entry = m_cache.find(slot, group);
    if (entry == nullptr)
        return nullptr;
    return entry->block(key);
}

// XYZ is where the recursion ends; the other groups come back here for their source.
bool ColorCalculator::evaluateSide(int slot, int group, Side side) {
    return group == kGroupXYZ ? evaluateTristimulus(slot, side) : evaluateDerived(slot, group, side);
}

// Most requests find their side already computed: one look in the cache answers them.
const TripleBlock* ColorCalculator::sideBlock(int slot, int group, Side side, int key) {
    const CacheEntry* entry = m_cache.find(slot, group);
    const RecordList& source = recordList(side);
    // A done flag is not enough: when the side has no data for the slot, the evaluation has to run
    // again so that triples left from earlier data are invalidated.
    if (entry == nullptr || !entry->done(side) || source.empty() || !source.hasDataFor(slot)) {
        evaluateSide(slot, group, side);
        // The entry may have been created by the evaluation, so the earlier pointer, possibly
        // null, is replaced. The result of evaluateSide can be ignored because a failure shows up
        // as a null entry or an invalid triple.
        entry = m_cache.find(slot, group);
    }
    return entry != nullptr ? entry->block(key) : nullptr;
}

// Works like sideBlock, but needs data on both sides. The block it returns also holds the sample
// and target triples, which luminanceDifferenceItem uses.
const TripleBlock* ColorCalculator::differenceBlock(int slot, int group, int key) {
    const CacheEntry* entry = m_cache.find(slot, group);
    if (entry == nullptr || !entry->differenceDone || !recordList(Side::Sample).hasDataFor(slot) ||
        !recordList(Side::Target).hasDataFor(slot)) {
        evaluateDifference(slot, group);
        entry = m_cache.find(slot, group);
    }
    return entry != nullptr ? entry->block(key) : nullptr;
}

// Chooses the integration by list kind and record validity, and returns false when the record has
// no usable spectrum for the slot. XYZ may be unset in that case and must not be read.
bool ColorCalculator::tristimulusOfRecord(int slot, const CalculationRecord& record, double XYZ[3]) const {
    if (listKind() == ItemVocabulary::kLightSourceList) {
        // Light sources are radiances at 1 nm; a record of 10-nm values has none to integrate.
        if (record.validity != CalculationRecord::kSpectrum1nm)
            return false;
        radianceTristimulus(record, m_observer == 10, XYZ);
    } else if (record.validity == CalculationRecord::kSpectrum1nm) {
        // Only slot 1 has a 1-nm weighting; the other slots' illuminants would be misrepresented by it.
        if (slot != 0 || !m_slot1Has1nm)
            return false;
        m_routine.Cal_XYZ_RadRef(m_slot1Weighting1nm, record.values1nm, XYZ);
    } else {
        // Any validity other than kSpectrum1nm is taken as a 10-nm spectrum here. Records without
        // a spectrum must be handled before the call, as evaluateTristimulus does.
        if (!m_slots[slot].has10nm)
            return false;
        m_routine.Cal_XYZ(m_slots[slot].weighting10nm, record.values10nm, XYZ);
    }
    // A computed triple still has to pass isValue, so a calculation on missing values does not end
    // up in the cache as a result.
    return isValue(XYZ);
}

// A radiance needs no illuminant, so its XYZ depends only on the spectrum and the observer
// functions. The result is kept in the record, one per observer, and serves every slot as well as
// luminance. Code that changes values1nm must also clear radianceKnown, or the old result is
// returned.
void ColorCalculator::radianceTristimulus(const CalculationRecord& record, bool tenDegree, double XYZ[3]) const {
    const int functions = tenDegree ? 1 : 0;
    if (!record.radianceKnown[functions]) {
        m_routine.Cal_XYZ_Rad(tenDegree ? tables::cmf10Degree : tables::cmf2Degree, record.values1nm,
                              record.radianceXYZ[functions]);
        record.radianceKnown[functions] = true;
    }
    std::copy_n(record.radianceXYZ[functions], 3, XYZ);
}

// Has three outcomes: the triple is left untouched when nothing was given, set when the given
// values fit, and invalidated when they do not.
void ColorCalculator::givenTristimulus(int slot, const CalculationRecord& record, Triple& triple) const {
    const GivenTristimulus& given = record.given[slot];
    // A key never given values for this slot keeps what it has.
    if (!given.present)
        return;
    // Values given under other conditions than the present ones are no values for this slot.
    const bool observerFits = given.observer == 0 || given.observer == m_observer;
    // A stored 0 fits any condition. Values given for observer 2 while m_observer is 10 do not fit
    // and make the triple invalid.
    const bool illuminantFits = given.illuminant == 0 || given.illuminant == m_slots[slot].illuminant;
    if (given.valid && observerFits && illuminantFits)
        triple.set(given.XYZ);
    else
        triple.invalidate();
}

// Returns the entry to fill, or null when there is nothing to compute. Null covers both a side
// without data, which has just been invalidated, and a side already done, so callers report
// success for it.
CacheEntry* ColorCalculator::pendingSide(int slot, int group, Side side) {
    const int records = recordCount();
    CacheEntry& entry = m_cache.entry(slot, group, records);
    const RecordList& source = recordList(side);
    // Tested before the done flag, so that a side marked done still loses its triples when its
    // data is gone.
    if (source.empty() || !source.hasDataFor(slot)) {
        invalidateSide(entry, side, records);
        return nullptr;
    }
    return entry.done(side) ? nullptr : &entry;
}

bool ColorCalculator::evaluateTristimulus(int slot, Side side) {
    CacheEntry* pending = pendingSide(slot, kGroupXYZ, side);
    if (pending == nullptr)
        return true;
    CacheEntry& entry = *pending;
    const RecordList& source = recordList(side);
    for (int key = 0; key < recordCount(); ++key) {
        const CalculationRecord* record = source.find(key);
        // A key without a record is skipped and its triple is left as it is, unlike a record that
        // yields no result, whose triple is invalidated.
        if (record == nullptr)
            continue;
        Triple& triple = entry.blocks[key].of(side);
        if (record->validity == CalculationRecord::kNoSpectrum) {
            givenTristimulus(slot, *record, triple);
            continue;
        }
        double XYZ[3];
        if (tristimulusOfRecord(slot, *record, XYZ))
            triple.set(XYZ);
        else
            triple.invalidate();
    }
    // Set even if some keys failed. Their triples stay invalid until something resets the flag.
    entry.done(side) = true;
    return true;
}

// Evaluates the source space first, then applies the formula key by key. On an empty cache a
// request for DIN99 Lab goes down through DIN99 LCh and Lab to XYZ, and the four groups are filled
// in the reverse order.
bool ColorCalculator::evaluateDerived(int slot, int group, Side side) {
    const DerivedGroup* derived = derivedGroup(group);
    if (derived == nullptr)
        return false;
    CacheEntry* pending = pendingSide(slot, group, side);
    if (pending == nullptr)
        return true;
    CacheEntry& entry = *pending;
    const int records = recordCount();
    // This call can add entries to the cache while the reference to this entry is held, so the
    // cache must not move existing entries when it grows.
    if (!evaluateSide(slot, derived->source, side)) {
        invalidateSide(entry, side, records);
        // The done flag stays unset, so the next request tries again.
        return false;
    }
    const double* white = derived->usesWhite ? whitePoint(slot) : nullptr;
    const CacheEntry* source = m_cache.find(slot, derived->source);
    const double noWhite[3] = {};
    for (int key = 0; key < records; ++key) {
        const TripleBlock* from = source != nullptr ? source->block(key) : nullptr;
        Triple& triple = entry.blocks[key].of(side);
        // A missing white point invalidates every key of a space that needs one, and the side
        // still becomes done. A change of white therefore has to discard the cached results.
        if (from == nullptr || !from->of(side).valid || (white == nullptr && derived->usesWhite)) {
            triple.invalidate();
            continue;
        }
        const double* input = from->of(side).value;
        // Zeros stand in for the white in the comparison below, so that spaces with and without a
        // white share one test. The formula itself still gets the null pointer.
        const double* usedWhite = white != nullptr ? white : noWhite;
        // The last result is kept by space, side and key, with no slot index. Slots share it, and
        // only the comparison of input and white keeps one slot from taking another's values. A
        // formula must therefore depend on nothing beyond those two and fixed constants.
        DerivedResult& last = m_derivedResults[derived - kDerivedGroups][indexOf(side)][key];
        if (!last.known || !sameTriple(last.input, input) || !sameTriple(last.white, usedWhite)) {
            last.known = true;
            std::copy_n(input, 3, last.input);
            std::copy_n(usedWhite, 3, last.white);
            // A failure is remembered too: known is set while computed is false, so the same input
            // does not run the formula again.
            last.computed = derived->formula(m_routine, input, last.value, white) && isValue(last.value);
        }
        if (last.computed)
            triple.set(last.value);
        else
            triple.invalidate();
    }
    entry.done(side) = true;
    return true;
}

// Computes the differences of all keys from both sides of the same group. The check for data comes
// before the done flag, so old differences are cleared when either side loses its data.
bool ColorCalculator::evaluateDifference(int slot, int group) {
    const int records = recordCount();
    CacheEntry& entry = m_cache.entry(slot, group, records);
    if (!recordList(Side::Sample).hasDataFor(slot) || !recordList(Side::Target).hasDataFor(slot)) {
        invalidateDifferences(entry, records);
        return true;
    }
    if (entry.differenceDone)
        return true;
    // True means that the evaluation ran, not that the keys have values. Each triple's valid flag
    // is checked in the loop.
    bool evaluated = evaluateSide(slot, group, Side::Sample) && evaluateSide(slot, group, Side::Target);
    // Delta H* comes from the L*a*b* differences.
    if (evaluated && group == kGroupLCh)
        evaluated = evaluateDifference(slot, kGroupLab);
    if (!evaluated) {
        invalidateDifferences(entry, records);
        return false;
    }
    // Looked up only after the Lab differences have been evaluated, when their entry exists.
    const CacheEntry* lab = group == kGroupLCh ? m_cache.find(slot, kGroupLab) : nullptr;
    for (int key = 0; key < records; ++key) {
        TripleBlock& triples = entry.blocks[key];
        double result[3];
        bool computed = false;
        // evaluateSide also returns true for an empty record list without setting the done flag,
        // so the flags are tested along with the triples.
        if (entry.sampleDone && entry.targetDone && triples.sample.valid && triples.target.valid) {
            // Hue is an angle, so subtracting it component by component would mislead: 350 and 10
            // degrees are 20 apart, not 340. The two LCh spaces therefore have their own routines.
            // In all three calls the target goes first and the sample second, and swapping them
            // would change the result.
            if (group == kGroupLCh) {
                const TripleBlock* labBlock = lab != nullptr ? lab->block(key) : nullptr;
                computed = labBlock != nullptr && labBlock->difference.valid &&
                           m_routine.Cal_dLCH(triples.target.value, triples.sample.value, labBlock->difference.value,
                                              result) == 1;
            } else if (group == kGroupDin99LCh) {
                computed = m_routine.Cal_dLCH99(triples.target.value, triples.sample.value, result) == 1;
            } else {
                computed = m_routine.Cal_Dlta(triples.target.value, triples.sample.value, result) == 1;
            }
        }
        if (computed && isValue(result))
            triples.difference.set(result);
        else
            triples.difference.invalidate();
    }
    entry.differenceDone = true;
    return true;
}

// A difference item is the negated number of the plain item, so -1102 is looked up as 1102 and
// then read from the difference triple.
double ColorCalculator::colourSpaceItem(const ItemRequest& request) {
    const Component* component = positionOf(request.difference ? -request.item : request.item);
    if (component == nullptr)
        return FLT_MAX;
    const int slot = request.cacheSlot;
    const TripleBlock* triples = request.difference ? differenceBlock(slot, component->group, request.key)
                                                    : sideBlock(slot, component->group, request.side, request.key);
    if (triples == nullptr)
        return FLT_MAX;
    // Missing data can appear as a null block or as an invalid triple; both reach the caller as
    // FLT_MAX.
    return valueOrMissing(request.difference ? triples->difference : triples->of(request.side), component->position);
}

// Returns the luminance in the chosen unit: 100 cd/m2 becomes about 29.19 foot-lambert when
// m_brightnessUnit is not 0. Under the 10-degree observer cachedY is ignored.
double ColorCalculator::luminance(Side side, int key, double cachedY) const {
    const double unit = m_brightnessUnit != 0 ? kFootLambertPerCandela : 1.0;
    if (m_observer == 10) {
        // Luminance is defined by the 2-degree functions alone: it is taken from the spectrum, and
        // tristimulus values given under the 10-degree observer cannot provide it.
        const RecordList& records = recordList(side);
        if (records.typeOf(key) == RecordList::kColorimetric)
            return FLT_MAX;
        const CalculationRecord* record = records.find(key);
        if (record == nullptr || record->validity != CalculationRecord::kSpectrum1nm)
            return FLT_MAX;
        double XYZ[3];
        // Passing false selects the 2-degree functions whatever m_observer says. The result is
        // stored apart from the 10-degree one, so neither overwrites the other.
        radianceTristimulus(*record, false, XYZ);
        return isValue(XYZ[1]) ? XYZ[1] * unit : FLT_MAX;
    }
    if (!isValue(cachedY))
        return FLT_MAX;
    return m_observer == 2 ? cachedY * unit : cachedY;
}

double ColorCalculator::luminanceItem(const ItemRequest& request) {
    const TripleBlock* triples = sideBlock(request.cacheSlot, kGroupYxy, request.side, request.key);
    const double cachedY = triples != nullptr ? valueOrMissing(triples->of(request.side), 0) : FLT_MAX;
    return luminance(request.side, request.key, cachedY);
}

double ColorCalculator::luminanceDifferenceItem(const ItemRequest& request) {
    const TripleBlock* triples = differenceBlock(request.cacheSlot, kGroupYxy, request.key);
    // A valid difference is used only as proof that both sides have values. The difference itself
    // is not read, because the luminances may come from the spectrum and carry a unit.
    if (triples == nullptr || !triples->difference.valid)
        return FLT_MAX;
    const double sampleY = valueOrMissing(triples->sample, 0);
    const double targetY = valueOrMissing(triples->target, 0);
    if (!isValue(sampleY) || !isValue(targetY))
        return FLT_MAX;
    const double sample = luminance(Side::Sample, request.key, sampleY);
    const double target = luminance(Side::Target, request.key, targetY);
    if (!isValue(sample) || !isValue(target))
        return FLT_MAX;
    // With a sample of 110 and a target of 100 the three items are 10, 10 percent and 110 percent.
    // The unit cancels out in the last two, and a target that cannot serve as divisor gives
    // FLT_MAX.
    switch (request.item) {
    case kLuminanceDifference: return sample - target;
    case kRelativeLuminanceDifference: return isZeroDivisor(target) ? FLT_MAX : (sample - target) / target * 100.0;
    case kLuminanceRatio: return isZeroDivisor(target) ? FLT_MAX : sample / target * 100.0;
    default: return FLT_MAX;
    }
}

double ColorCalculator::pseudoColourItem(const ItemRequest& request) {
    const TripleBlock* triples = sideBlock(request.cacheSlot, kGroupXYZ, request.side, request.key);
    if (triples == nullptr || !triples->of(request.side).valid)
        return FLT_MAX;
    unsigned long colour = 0;
    m_routine.convertXYZtoRGB(triples->of(request.side).value, &colour);
    // A double holds whole numbers exactly up to 2^53, so a 32-bit colour value passes through
    // unchanged.
    return static_cast<double>(colour);
}

double ColorCalculator::spectralValue(Side side, int key, int wavelength) const {
    const CalculationRecord* record = recordList(side).find(key);
    // Only a record that holds a 1-nm spectrum has values at single nanometres.
    if (record == nullptr || record->validity != CalculationRecord::kSpectrum1nm)
        return FLT_MAX;
    // Must precede the array access. There is no interpolation: 550 nm reads index 170.
    if (wavelength < kFirstWavelength1nm || wavelength > kLastWavelength1nm)
        return FLT_MAX;
    const double value = record->values1nm[wavelength - kFirstWavelength1nm];
    return isValue(value) ? value : FLT_MAX;
}
