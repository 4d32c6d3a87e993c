// Colour-difference items of one illuminant slot: dE*ab, CMC, dE94, dE00, Hunter dE, dE99, FMC-II,
// NBS, JND, the automotive formulas and the colour assessment codes, each per record key with that
// key's weights, and the metamerism index of the first two slots.

#include "ColorCalculator.h"

#include <cmath>

#include "ItemCode.h"
#include "ValueChecks.h"

using namespace tintoric;

namespace {

using namespace tintoric::ItemCode;

}  // namespace

// Maps a difference item to a formula row, brings the row's source group up to date for both
// sides, and runs the formula for every record key. The formulas only read triples through block,
// so they depend on evaluateColourDifference having called evaluateDifference first. A row can
// serve several items, whose results are computed together and stored in one cache entry per item.
// The metamerism index stays outside this path: it evaluates Lab for two slots itself and is not
// stored here.
const ColorCalculator::DifferenceFormula* ColorCalculator::findDifferenceFormula(int item) {
    // The order of the items in a row must match the order in which its formula fills out, and
    // outputs must equal the number of items, at most 4. The source must bring in every group the
    // formula reads. Source LCh also evaluates Lab, which deltaE00 and colourAssessmentAB rely on.
    // The table is static because callers keep a pointer to a row.
    static const DifferenceFormula kFormulas[] = {
        {{-6000}, 1, kGroupLab, &ColorCalculator::deltaEab},
        {{-6001}, 1, kGroupLCh, &ColorCalculator::deltaCmc},
        {{-6002}, 1, kGroupLCh, &ColorCalculator::deltaE94},
        {{-6003}, 1, kGroupLCh, &ColorCalculator::deltaE00},
        {{-6004}, 1, kGroupHunterLab, &ColorCalculator::deltaHunter},
        {{-6005}, 1, kGroupDin99Lab, &ColorCalculator::deltaE99},
        {{-6006, -6101, -6102, -6103}, 4, kGroupXYZ, &ColorCalculator::deltaFmc2},
        {{-6007}, 1, kGroupYxy, &ColorCalculator::deltaNbs100},
        {{-6008}, 1, kGroupYxy, &ColorCalculator::deltaNbs200},
        {{-6010}, 1, kGroupUv, &ColorCalculator::deltaJnd},
        {{-6020}, 1, kGroupLab, &ColorCalculator::deltaAutomotiveA},
        {{-6021}, 1, kGroupLab, &ColorCalculator::deltaAutomotiveY},
        {{-1651, -1652, -1653}, 3, kGroupLCh, &ColorCalculator::colourAssessment},
        {{-1661, -1662}, 2, kGroupLCh, &ColorCalculator::colourAssessmentAB},
    };
    for (const DifferenceFormula& formula : kFormulas)
        for (int i = 0; i < formula.outputs; ++i)
            if (formula.items[i] == item)
                return &formula;
    return nullptr;
}

// Fills the entries of all items of the row for every key. Returns false only if the source group
// could not be evaluated, and the values are then set to missing.
bool ColorCalculator::evaluateColourDifference(int slot, const DifferenceFormula& formula) {
    const int records = recordCount();
    CacheEntry* entries[4] = {};
    // These pointers are kept while evaluateDifference may add further entries, so the cache must
    // leave existing entries in place.
    for (int i = 0; i < formula.outputs; ++i)
        entries[i] = &m_cache.entry(slot, formula.items[i], records);
    // Each output is checked on its own, so one unusable number becomes FLT_MAX without affecting
    // the other items of the row.
    const auto setAll = [&](int key, const double values[4]) {
        for (int i = 0; i < formula.outputs; ++i)
            entries[i]->scalars[key][kDifferenceValue] = isValue(values[i]) ? values[i] : FLT_MAX;
    };
    const double missing[4] = {FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX};
    // Comes before the done flag, so that results of earlier data are overwritten once either side
    // has none.
    if (!recordList(Side::Sample).hasDataFor(slot) || !recordList(Side::Target).hasDataFor(slot)) {
        for (int key = 0; key < records; ++key)
            setAll(key, missing);
        return true;
    }
    // The first entry speaks for the whole row, because the flags are set together below.
    // Resetting the flag of a later item alone, such as -6101, would not cause a new calculation;
    // -6006 has to be reset.
    if (entries[0]->differenceDone)
        return true;
    if (!evaluateDifference(slot, formula.source)) {
        for (int key = 0; key < records; ++key)
            setAll(key, missing);
        // No done flag is set, so a later request evaluates again.
        return false;
    }
    for (int key = 0; key < records; ++key) {
        double values[4] = {FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX};
        // A formula that fails for a key makes every item it serves missing for that key.
        setAll(key, (this->*formula.compute)(slot, key, values) ? values : missing);
    }
    for (int i = 0; i < formula.outputs; ++i)
        entries[i]->differenceDone = true;
    return true;
}

double ColorCalculator::colourDifferenceItem(const ItemRequest& request) {
    const DifferenceFormula* formula = findDifferenceFormula(request.item);
    if (formula == nullptr)
        return FLT_MAX;
    // The return value is not needed, because a failure has already written FLT_MAX. A request for
    // -6102 computes all four items of its row and then reads the third from its own entry.
    evaluateColourDifference(request.cacheSlot, *formula);
    const CacheEntry* entry = m_cache.find(request.cacheSlot, request.item);
    if (entry == nullptr)
        return FLT_MAX;
    return entry->scalar(request.key, kDifferenceValue);
}

double ColorCalculator::metamerismIndexItem(const ItemRequest& request) {
    // The index compares the first slot (reference) with the second (test) and is the sample's value.
    constexpr int kReferenceSlot = 0;
    constexpr int kTestSlot = 1;
    // Only the sample in the first slot has this item, and the second slot must have an
    // illuminant, since 0 marks a slot without one.
    if (request.side != Side::Sample || request.slot != kReferenceSlot || m_slots[kTestSlot].illuminant == 0)
        return FLT_MAX;
    // block does not compute, so both sides of both slots have to be evaluated before the lookups
    // below.
    for (int slot : {kReferenceSlot, kTestSlot})
        for (Side side : {Side::Sample, Side::Target})
            evaluateSide(slot, kGroupLab, side);
    const TripleBlock* reference = block(kReferenceSlot, kGroupLab, request.key);
    const TripleBlock* test = block(kTestSlot, kGroupLab, request.key);
    // All four triples are needed: a sample or target missing under either illuminant leaves
    // nothing to compare.
    if (reference == nullptr || test == nullptr || !reference->sample.valid || !reference->target.valid ||
        !test->sample.valid || !test->target.valid)
        return FLT_MAX;
    double index = FLT_MAX;
    // The pair under the reference illuminant comes first, then the test pair, each with the
    // target before the sample. The order matters because the two pairs have different roles.
    if (m_routine.Cal_MI(reference->target.value, reference->sample.value, test->target.value, test->sample.value,
                         &index) != 1 ||
        !isValue(index))
        return FLT_MAX;
    return index;
}

// ---- the formulas, one record key each; false when an input is missing or the formula fails ----

bool ColorCalculator::deltaEab(int slot, int key, double out[4]) const {
    const TripleBlock* lab = block(slot, kGroupLab, key);
    return lab != nullptr && lab->difference.valid && m_routine.Cal_dE(lab->difference.value, &out[0]) == 1;
}

// The target's LCh goes in along with the difference because the CMC tolerances depend on the
// standard's position. Exchanging sample and target can therefore change the result. The weights
// are those of this key, and setCmc resets the item when they change.
bool ColorCalculator::deltaCmc(int slot, int key, double out[4]) const {
    const TripleBlock* lch = block(slot, kGroupLCh, key);
    return lch != nullptr && lch->target.valid && lch->difference.valid &&
           m_routine.Cal_CMC(lch->target.value, lch->difference.value, m_weights[key].cmc, &out[0]) == 1;
}

// Needs the target for the same reason as CMC: the standard's chroma scales the chroma and hue
// terms.
bool ColorCalculator::deltaE94(int slot, int key, double out[4]) const {
    const TripleBlock* lch = block(slot, kGroupLCh, key);
    return lch != nullptr && lch->target.valid && lch->difference.valid &&
           m_routine.Cal_dE1994(lch->target.value, lch->difference.value, m_weights[key].deltaE94, &out[0]) == 1;
}

// Works from the colours of both sides in Lab and LCh and does not use the cached differences. The
// Lab triples are present because LCh is derived from Lab.
bool ColorCalculator::deltaE00(int slot, int key, double out[4]) const {
    const TripleBlock* lab = block(slot, kGroupLab, key);
    const TripleBlock* lch = block(slot, kGroupLCh, key);
    return lab != nullptr && lch != nullptr && lab->sample.valid && lab->target.valid && lch->sample.valid &&
           lch->target.valid &&
           m_routine.Cal_dE2000(lab->sample.value, lab->target.value, lch->sample.value, lch->target.value,
                                m_weights[key].deltaE00, &out[0]) == 1;
}

// Uses the same distance routine as dE*ab, applied to Hunter differences, so the sample and target
// triples are not needed here.
bool ColorCalculator::deltaHunter(int slot, int key, double out[4]) const {
    const TripleBlock* hunter = block(slot, kGroupHunterLab, key);
    return hunter != nullptr && hunter->difference.valid && m_routine.Cal_dE(hunter->difference.value, &out[0]) == 1;
}

bool ColorCalculator::deltaE99(int slot, int key, double out[4]) const {
    const TripleBlock* din99 = block(slot, kGroupDin99Lab, key);
    return din99 != nullptr && din99->difference.valid && m_routine.Cal_dE(din99->difference.value, &out[0]) == 1;
}

// Passes the whole out array, since the routine supplies the four items of the row. It starts from
// the XYZ of both sides and needs no difference triple.
bool ColorCalculator::deltaFmc2(int slot, int key, double out[4]) const {
    const TripleBlock* xyz = block(slot, kGroupXYZ, key);
    return xyz != nullptr && xyz->target.valid && xyz->sample.valid &&
           m_routine.Cal_FMC2(xyz->target.value, xyz->sample.value, out) == 1;
}

// The formula table holds member pointers with one fixed signature, so the two values of k are
// bound in small wrappers around deltaNbs.
bool ColorCalculator::deltaNbs100(int slot, int key, double out[4]) const { return deltaNbs(slot, key, 100.0, out); }

bool ColorCalculator::deltaNbs200(int slot, int key, double out[4]) const { return deltaNbs(slot, key, 200.0, out); }

bool ColorCalculator::deltaNbs(int slot, int key, double k, double out[4]) const {
    const TripleBlock* yxy = block(slot, kGroupYxy, key);
    return yxy != nullptr && yxy->target.valid && yxy->sample.valid &&
           m_routine.Cal_NBS(yxy->target.value, yxy->sample.value, k, &out[0]) == 1;
}

bool ColorCalculator::deltaJnd(int slot, int key, double out[4]) const {
    const TripleBlock* uv = block(slot, kGroupUv, key);
    return uv != nullptr && uv->difference.valid && m_routine.Cal_JND(uv->difference.value, &out[0]) == 1;
}

// The seven coefficients come from m_automotive and are shared by all keys, unlike the weights of
// CMC, dE94 and dE00.
bool ColorCalculator::deltaAutomotiveA(int slot, int key, double out[4]) const {
    const TripleBlock* lab = block(slot, kGroupLab, key);
    const double* c = m_automotive;
    return lab != nullptr && lab->sample.valid && lab->target.valid &&
           m_routine.Cal_Toyota_A(lab->sample.value, lab->target.value, c[0], c[1], c[2], c[3], c[4], c[5], c[6],
                                  &out[0]) == 1;
}

bool ColorCalculator::deltaAutomotiveY(int slot, int key, double out[4]) const {
    const TripleBlock* lab = block(slot, kGroupLab, key);
    return lab != nullptr && lab->sample.valid && lab->target.valid &&
           m_routine.Cal_Toyota_Y(lab->sample.value, lab->target.value, &out[0]) == 1;
}

// Three items are stored from out. A fourth value, if written, would be dropped because the row
// has three outputs.
bool ColorCalculator::colourAssessment(int slot, int key, double out[4]) const {
    const TripleBlock* lch = block(slot, kGroupLCh, key);
    return lch != nullptr && lch->target.valid && lch->sample.valid && lch->difference.valid &&
           m_routine.Cal_ColorAssessment(lch->target.value, lch->sample.value, lch->difference.value, out) == 1;
}

// Reads Lab differences although its source is LCh. They are up to date because evaluateDifference
// computes them on the way to the LCh differences.
bool ColorCalculator::colourAssessmentAB(int slot, int key, double out[4]) const {
    const TripleBlock* lch = block(slot, kGroupLCh, key);
    const TripleBlock* lab = block(slot, kGroupLab, key);
    return lch != nullptr && lab != nullptr && lch->target.valid && lab->target.valid && lab->difference.valid &&
           m_routine.Cal_ColorAssessmentAB(lch->target.value, lab->target.value, lab->difference.value, out) == 1;
}
