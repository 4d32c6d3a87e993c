// Items of light sources and displays: contrast against the black measurement, colour gamut of the
// red, green and blue measurements, correlated colour temperature, radiance and scotopic value,
// dominant wavelength and purity, colour rendering, the visible-range metamerism index with its grade,
// and the peak wavelength of a spectrum.

#include "ColorCalculator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ColourConstants.h"
#include "ItemCode.h"
#include "ValueChecks.h"

using namespace tintoric;

namespace {

// A list qualifies for the contrast item only if its record at key 1 carries this attribute.
constexpr int kBlackAttribute = 502;
constexpr int kRedAttribute = 503;  // green and blue follow
constexpr int kRadiance = 2170;
// Each of these first-item codes is subtracted from a requested item to index a result array, so
// the items of a family must stay consecutive and in the order the routine writes its results.
constexpr int kFirstTemperatureItem = 2161;
constexpr int kFirstDominantItem = 3051;
constexpr int kFirstLmqItem = 3061;
constexpr int kGeneralRendering = 3900;
constexpr int kRenderingSamples = 15;
constexpr int kRaSamples = 8;  // Ra is the mean of R1 .. R8
constexpr int kFirstVisibleMetamerism = 3930;
constexpr int kGradeOffset = 10;  // 3940 .. 3943 grade 3930 .. 3933
constexpr int kFirstWavelength1nm = 380;
// Rendering and visible-range metamerism are derived from the light's own spectrum, so one cache
// slot holds them for requests from every slot.
constexpr int kLightSourceSlot = 0;
constexpr int kLocusPoints = 69;

// A null result means that the key has no record or that its record holds no usable 1-nm spectrum.
// Callers that get a pointer can read values1nm without checking validity again.
const CalculationRecord* spectrum1nm(const RecordList& list, int key) {
    const CalculationRecord* record = list.find(key);
    return record != nullptr && record->validity == CalculationRecord::kSpectrum1nm ? record : nullptr;
}

// FLT_MAX is the marker for a missing value throughout, so an absent cache entry reads the same as
// an entry whose value could not be computed.
double scalarOf(const CacheEntry* entry, int key, int position) {
    return entry != nullptr ? entry->scalar(key, position) : FLT_MAX;
}

}  // namespace

// The result points into the cached block and is not a copy. It holds Y, x, y in that order, and
// null covers both an absent block and an invalid triple.
const double* ColorCalculator::chromaticity(int slot, Side side, int key) {
    const TripleBlock* triples = sideBlock(slot, ItemCode::kGroupYxy, side, key);
    return triples != nullptr && triples->of(side).valid ? triples->of(side).value : nullptr;
}

double ColorCalculator::contrastItem(const ItemRequest& request) {
    const RecordList& list = recordList(request.side);
    const CalculationRecord* black = list.find(1);
    // Key 1 has to be the black measurement itself. A list in any other order gets no contrast,
    // even if black is stored under another key.
    if (list.size() < 2 || black == nullptr || black->attribute != kBlackAttribute)
        return FLT_MAX;
    const double* record = chromaticity(request.cacheSlot, request.side, request.key);
    const double* dark = chromaticity(request.cacheSlot, request.side, 1);
    double contrast = FLT_MAX;
    // The null checks come first because the call dereferences both pointers. Only component 0,
    // the luminance Y, enters the contrast.
    if (record == nullptr || dark == nullptr || m_routine.Cal_Contrast(record[0], dark[0], &contrast) != 1)
        return FLT_MAX;
    return isValue(contrast) ? contrast : FLT_MAX;
}

// Fills corners with the chromaticities of red, green and blue and returns true only if all three
// exist. After a false return some corners may be unset, so callers must not read them.
bool ColorCalculator::gamutTriangle(int slot, Side side, const double* corners[3]) {
    // White, black, red, green, blue, or red, green, blue alone.
    const RecordList& list = recordList(side);
    int first = -1;
    // With five records the primaries sit at keys 2, 3 and 4, with three at 0, 1 and 2. Any other
    // size, such as four, leaves first at -1 and gives no triangle.
    if (list.size() == 5)
        first = 2;
    else if (list.size() == 3)
        first = 0;
    if (first < 0)
        return false;
    for (int i = 0; i < 3; ++i) {
        const CalculationRecord* record = list.find(first + i);
        // The attributes have to run 503, 504, 505 along the keys, so primaries stored in another
        // order are refused and not silently exchanged.
        if (record == nullptr || record->attribute != kRedAttribute + i)
            return false;
        corners[i] = chromaticity(slot, side, first + i);
        if (corners[i] == nullptr)
            return false;
    }
    return true;
}

// The ratio belongs to the list as a whole, so the requested key plays no part and every key gets
// the same answer.
double ColorCalculator::gamutItem(const ItemRequest& request) {
    const double* corners[3];
    double ratio = FLT_MAX;
    if (!gamutTriangle(request.cacheSlot, request.side, corners) ||
        m_routine.Cal_GamutRatio(corners[0], corners[1], corners[2], &ratio) != 1)
        return FLT_MAX;
    return isValue(ratio) ? ratio : FLT_MAX;
}

double ColorCalculator::gamutComparisonItem(const ItemRequest& request) {
    // The sample's gamut against the target's; a target has nothing to compare with.
    if (request.side != Side::Sample)
        return FLT_MAX;
    const double* sample[3];
    const double* target[3];
    double sampleArea = FLT_MAX;
    double targetArea = FLT_MAX;
    // The order of these conditions matters: the corner arrays are uninitialised until both
    // gamutTriangle calls succeed, and targetArea is tested as a divisor only after Cal_Square has
    // filled it.
    if (!gamutTriangle(request.cacheSlot, Side::Sample, sample) ||
        !gamutTriangle(request.cacheSlot, Side::Target, target) ||
        m_routine.Cal_Square(sample[0], sample[1], sample[2], &sampleArea) != 1 ||
        m_routine.Cal_Square(target[0], target[1], target[2], &targetArea) != 1 || isZeroDivisor(targetArea))
        return FLT_MAX;
    // The result is a percentage: a sample area of 0.09 against a target area of 0.12 gives 75.
    const double ratio = 100.0 * sampleArea / targetArea;
    return isValue(ratio) ? ratio : FLT_MAX;
}

double ColorCalculator::colourTemperatureItem(const ItemRequest& request) {
    const double* Yxy = chromaticity(request.cacheSlot, request.side, request.key);
    if (Yxy == nullptr)
        return FLT_MAX;
    // Temperature and distance are two items of one computation, and light sources have the same
    // chromaticity in every slot.
    TemperatureResult& last = m_lastTemperature;
    // The remembered result is reused only for bit-identical Yxy under the same observer. The
    // observer has to be part of the comparison because Cal_Tduv takes it as an input.
    if (!last.known || last.observer != m_observer || std::memcmp(last.Yxy, Yxy, sizeof last.Yxy) != 0) {
        // The key is stored before the computation and its return code afterwards, so a failure is
        // remembered too and the companion item does not repeat it.
        last.known = true;
        last.observer = m_observer;
        std::copy_n(Yxy, 3, last.Yxy);
        // Clearing the results first keeps values of the previous light from showing through where
        // the routine writes nothing.
        std::fill_n(last.out, 3, FLT_MAX);
        last.computed = m_routine.Cal_Tduv(Yxy, last.out, m_observer);
    }
    if (last.computed != 1)
        return FLT_MAX;
    // Item 2161 reads out[0], the temperature, and item 2162 reads out[1].
    const double value = last.out[request.item - kFirstTemperatureItem];
    return isValue(value) ? value : FLT_MAX;
}

double ColorCalculator::radiometricItem(const ItemRequest& request) {
    // Radiance and scotopic value are quantities of a measured light, not of a lit object.
    const CalculationRecord* record = spectrum1nm(recordList(request.side), request.key);
    if (listKind() != ItemVocabulary::kLightSourceList || record == nullptr)
        return FLT_MAX;
    double value = FLT_MAX;
    // Every item other than 2170 that is routed here is answered with the scotopic value.
    const short computed = request.item == kRadiance ? m_routine.Cal_Radiance(record->values1nm, &value)
                                                     : m_routine.Cal_ScotopicVision(record->values1nm, &value);
    return computed == 1 && isValue(value) ? value : FLT_MAX;
}

// Expects the positive item code, since the code both selects the method and indexes the result.
// Items from 3061 on come from Cal_domi_lmq, lower ones from the spectrum locus, so 3052 reads
// out[1] of the locus method and 3062 reads out[1] of the other.
double ColorCalculator::dominantWavelength(int slot, Side side, int key, int item) {
    const double* sample = chromaticity(slot, side, key);
    if (sample == nullptr)
        return FLT_MAX;
    // Light sources are seen against the equal-energy white, object colours against their illuminant's.
    double white[3] = {100.0, 1.0 / 3.0, 1.0 / 3.0};
    if (listKind() != ItemVocabulary::kLightSourceList) {
        // The cache slot counts from 0 while slotWhitePoint is given a number counting from 1,
        // hence the added one.
        const double* slotWhite = slotWhitePoint(slot + 1);
        if (slotWhite == nullptr || m_routine.Cal_Yxy(slotWhite, white) != 1)
            return FLT_MAX;
    }
    double out[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    if (item >= kFirstLmqItem) {
        if (m_routine.Cal_domi_lmq(m_observer, sample, white, out) != 1)
            return FLT_MAX;
        return isValue(out[item - kFirstLmqItem]) ? out[item - kFirstLmqItem] : FLT_MAX;
    }
    CalculateRoutine::Chromaticity locus[kLocusPoints];
    long angles[kLocusPoints];
    // The flag is 0 for the 2-degree observer and 1 for any other, so the locus matches the
    // observer of the sample's chromaticity.
    m_routine.Get_Batei_data(m_observer != 2 ? 1 : 0, locus);
    // A white on the locus itself, or a sample on the white, has no direction to a wavelength.
    if (m_routine.Cal_batei_degree(locus, white, angles) != 1 ||
        m_routine.Cal_domi(locus, angles, sample, white, out) != 1)
        return FLT_MAX;
    return isValue(out[item - kFirstDominantItem]) ? out[item - kFirstDominantItem] : FLT_MAX;
}

double ColorCalculator::dominantWavelengthItem(const ItemRequest& request) {
    const int slot = request.cacheSlot;
    if (!request.difference)
        return dominantWavelength(slot, request.side, request.key, request.item);
    // Difference requests carry negative item codes. Negating restores the plain code, so -3051
    // evaluates item 3051 on both sides, and one missing side makes the difference missing.
    const double sample = dominantWavelength(slot, Side::Sample, request.key, -request.item);
    const double target = dominantWavelength(slot, Side::Target, request.key, -request.item);
    return isValue(sample) && isValue(target) ? sample - target : FLT_MAX;
}

// Computes all rendering indices of one side in a single pass. Entry 0 receives the general index
// and entries 1 to 15 the special ones, and the done flag of entry 0 answers for all sixteen.
void ColorCalculator::evaluateRendering(Side side) {
    const int records = recordCount();
    // These pointers are kept while further entries are requested, so the cache must not move
    // existing entries when it grows.
    CacheEntry* entries[kRenderingSamples + 1];
    for (int i = 0; i <= kRenderingSamples; ++i)
        entries[i] = &m_cache.entry(kLightSourceSlot, kGeneralRendering + i, records);
    if (entries[0]->done(side))
        return;
    const int position = valuePosition(side);
    // Everything is set to missing first, because the loop below skips a key without spectrum,
    // chromaticity or temperature and leaves its values as they are here.
    for (CacheEntry* entry : entries)
        for (int key = 0; key < records; ++key)
            entry->scalars[key][position] = FLT_MAX;
    // An empty list returns before the done flags are set, so records added later are still
    // evaluated.
    const RecordList& list = recordList(side);
    if (list.empty())
        return;
    // The test colours are seen by the observer the records came with: 2 degrees unless it was 10.
    const int observer = list.observer == 10 ? 10 : 2;
    for (int key = 0; key < records; ++key) {
        const CalculationRecord* record = spectrum1nm(list, key);
        const double* Yxy = chromaticity(kLightSourceSlot, side, key);
        double temperature[3];
        if (record == nullptr || Yxy == nullptr || m_routine.Cal_Tduv(Yxy, temperature, m_observer) != 1)
            continue;
        double sum = 0.0;
        bool general = true;
        for (int i = 1; i <= kRenderingSamples; ++i) {
            double Ri = FLT_MAX;
            const bool computed =
                m_routine.Cal_Rendering(i, observer, record->values1nm, temperature[0], Ri) == 1 && isValue(Ri);
            entries[i]->scalars[key][position] = computed ? Ri : FLT_MAX;
            if (i <= kRaSamples) {
                // One failed index among the first eight makes the general index missing, while a
                // failure in 9 to 15 affects only its own entry. With R1 to R8 summing to 720 the
                // general index is 90.
                general = general && computed;
                sum += computed ? Ri : 0.0;
            }
        }
        entries[0]->scalars[key][position] = general ? sum / kRaSamples : FLT_MAX;
    }
    // The flags are set only after all keys are filled, so an entry marked done holds final
    // values.
    for (CacheEntry* entry : entries)
        entry->done(side) = true;
}

double ColorCalculator::renderingItem(const ItemRequest& request) {
    evaluateRendering(request.side);
    return scalarOf(m_cache.find(kLightSourceSlot, request.item), request.key, valuePosition(request.side));
}

void ColorCalculator::evaluateVisibleMetamerism(int item, Side side) {
    const int records = recordCount();
    CacheEntry& entry = m_cache.entry(kLightSourceSlot, item, records);
    if (entry.done(side))
        return;
    const int position = valuePosition(side);
    const RecordList& list = recordList(side);
    for (int key = 0; key < records; ++key) {
        // Items 3930 to 3933 become the numbers 1 to 4 that Cal_MiVis expects. The return code is
        // tested before the value, and either failure stores the missing marker.
        const CalculationRecord* record = spectrum1nm(list, key);
        double index = FLT_MAX;
        if (record == nullptr ||
            m_routine.Cal_MiVis(item - kFirstVisibleMetamerism + 1, record->values1nm, &index) != 1 || !isValue(index))
            index = FLT_MAX;
        entry.scalars[key][position] = index;
    }
    // An empty side stays open, so its column of missing values is computed afresh once records
    // arrive.
    entry.done(side) = !list.empty();
}

double ColorCalculator::visibleMetamerismItem(const ItemRequest& request) {
    evaluateVisibleMetamerism(request.item, request.side);
    return scalarOf(m_cache.find(kLightSourceSlot, request.item), request.key, valuePosition(request.side));
}

double ColorCalculator::metamerismGradeItem(const ItemRequest& request) {
    // Item 3942 grades index item 3932. Only the index is cached, and the grade is derived from it
    // on each request.
    const int indexItem = request.item - kGradeOffset;
    evaluateVisibleMetamerism(indexItem, request.side);
    const double index = scalarOf(m_cache.find(kLightSourceSlot, indexItem), request.key, valuePosition(request.side));
    double grade = FLT_MAX;
    if (m_routine.Cal_MiVisGrade(index, &grade) != 1)
        return FLT_MAX;
    return grade;
}

double ColorCalculator::peakWavelengthItem(const ItemRequest& request) {
    const CalculationRecord* record = spectrum1nm(recordList(request.side), request.key);
    if (record == nullptr)
        return FLT_MAX;
    // Of equal maxima the shortest wavelength counts; a spectrum with nothing above 0 has no peak.
    double highest = 0.0;
    double peak = FLT_MAX;
    for (int i = 0; i < kPoints1nm; ++i) {
        const double value = record->values1nm[i];
        // The strict comparison keeps the first of equal maxima: 0.8 at both 450 and 610 nm
        // reports 450. Without the isValue test a missing point, stored as FLT_MAX, would win as
        // the highest.
        if (isValue(value) && value > highest) {
            highest = value;
            // Index 0 is 380 nm and each step adds 1 nm, so index 70 reports 450.
            peak = kFirstWavelength1nm + i;
        }
    }
    return peak;
}
