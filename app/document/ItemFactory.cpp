/*
 * Runs records through the calculator in passes: a request table is prepared, the records are
 * loaded under their list index, the values are computed into the table and then written back to
 * the records. That index ties together the calculator's key, the table row and the record, so the
 * lists must not change during a pass. Targets go before samples, because the calculator keeps the
 * target data that sample differences refer to. The record pointers are used without a test and
 * must not be null.
 */
#include "ItemFactory.h"

#include <cfloat>
#include <algorithm>
#include <optional>

#include "CBaseData.h"
#include "CalculateColorControl.h"
#include "ItemCodes.h"

namespace {

constexpr int kListSamples = 0;
constexpr int kListTargets = 1;
constexpr int kKindSample = 0;
constexpr int kKindTarget = 1;
constexpr int kDisplayColourItem = 12110;
constexpr int kSlotCount = 3;
// FLT_MIN asks the calculator for a value, FLT_MAX marks one that is not to be computed.
constexpr double kAsk = FLT_MIN;
constexpr double kMissing = FLT_MAX;

// A record without the group property belongs to group 0.
int GroupOf(const CBaseData& record) {
    const auto property = record.FindProperty(kPropertyGroup);
    return property != record.GetProperties().end() ? property->value : 0;
}

// The record's data in the calculator's list: a spectrum in one call, tristimulus values slot by slot.
void AddRecord(CalculateColorControl& calculator, const CBaseData& record, int key, bool target) {
    // A flagged record is handed over as its spectrum with the wavelength format; other records
    // hand over the tristimulus values they hold for their illuminants.
    const int group = GroupOf(record);
    if (record.IsKindFlagged()) {
        const FormatMap& format = record.GetDataFormat();
        if (target) {
            calculator.addTargetData(key, format.type, format.pitch, format.shortWave, format.longWave, group,
                                     record.GetSpectrum());
        } else {
            calculator.addSampleData(key, format.type, format.pitch, format.shortWave, format.longWave, group,
                                     record.GetSpectrum());
        }
        return;
    }
    const std::vector<int>& illuminants = record.GetIlluminants();
    // A record read from a file may list more illuminants than there are slots.
    const std::size_t slots = std::min<std::size_t>(illuminants.size(), kSlotCount);
    // The calculator counts slots from 1 while the record counts from 0. A record with five
    // illuminants sends indexes 0 to 2 as slots 1 to 3; one with none sends nothing.
    for (std::size_t s = 0; s < slots; ++s) {
        const int slot = static_cast<int>(s) + 1;
        const std::vector<double>& xyz = record.GetSlotValues(static_cast<int>(s));
        if (target) {
            calculator.addTargetData(key, slot, record.GetObserver(), illuminants[s], group, xyz);
        } else {
            calculator.addSampleData(key, slot, record.GetObserver(), illuminants[s], group, xyz);
        }
    }
}

}  // namespace

bool ItemFactory::Calculate(CalculateColorControl* calculator, int mode, int targetsPresent, int list,
                            const std::vector<int>& requested, const std::vector<CBaseData*>& targets,
                            const std::vector<CBaseData*>& samples) {
    if (calculator == nullptr || (list != kListSamples && list != kListTargets)) return false;
    RequestTable targetTable(targets.size(), std::vector<ItemValue>(requested.size()));
    RequestTable sampleTable(samples.size(), std::vector<ItemValue>(requested.size()));
    if (list == kListTargets) {
        PrepareRequests(mode, targetsPresent, true, targetTable, requested, targets);
        Pass(*calculator, targetTable, targets, true);
        return true;
    }
    // Samples take over their tolerances before anything is calculated, so the results computed
    // from here on belong to the limits the records then hold.
    CopyTargetTolerances(targets, samples);
    PrepareRequests(mode, targetsPresent, false, sampleTable, requested, samples);
    if (targetsPresent == 1) {
        PrepareRequests(mode, targetsPresent, false, targetTable, requested, targets);
        Pass(*calculator, targetTable, targets, true);
    } else if (targetsPresent == 0) {
        // Target data left from an earlier calculation would otherwise still be there for the
        // samples to be compared with.
        calculator->clearTargetData();
    }
    Pass(*calculator, sampleTable, samples, false);
    return true;
}

// Rebuilds the table with one row per record and one column per requested code. Negative codes are
// the differences. With mode 1, no targets and targetFlag false, the codes 1101 and -1101 become a
// request to compute and a value already marked missing; in mode 3 both are requested.
void ItemFactory::PrepareRequests(int mode, int targetsPresent, bool targetFlag, RequestTable& table,
                                  const std::vector<int>& requested, const std::vector<CBaseData*>& records) {
    // A sample without a target gets no differences against one, unless every item is asked for.
    const bool skipDifferences = mode != kModeFull && targetsPresent == 0 && !targetFlag;
    table.assign(records.size(), std::vector<ItemValue>(requested.size()));
    for (auto& requests : table) {
        for (std::size_t j = 0; j < requested.size(); ++j) {
            const int code = requested[j];
            requests[j] = {code, skipDifferences && code < 0 ? kMissing : kAsk};
        }
    }
}

void ItemFactory::AddTarget(CalculateColorControl& calculator, const std::vector<CBaseData*>& targets, std::size_t i) {
    AddRecord(calculator, *targets.at(i), static_cast<int>(i), true);
}

void ItemFactory::AddSample(CalculateColorControl& calculator, const std::vector<CBaseData*>& samples, std::size_t i) {
    AddRecord(calculator, *samples.at(i), static_cast<int>(i), false);
}

// The table needs at least as many rows as there are records. Clearing first drops keys of a
// longer earlier list, which the refill would not overwrite.
void ItemFactory::Pass(CalculateColorControl& calculator, RequestTable& table, const std::vector<CBaseData*>& records,
                       bool targets) {
    if (targets) {
        calculator.clearTargetData();
    } else {
        calculator.clearSampleData();
    }
    // Every record first, then one request per record for all its items.
    for (std::size_t i = 0; i < records.size(); ++i) AddRecord(calculator, *records[i], static_cast<int>(i), targets);
    const int kind = targets ? kKindTarget : kKindSample;
    for (std::size_t i = 0; i < records.size(); ++i) calculator.calculateColor(kind, static_cast<int>(i), table[i]);
    for (std::size_t i = 0; i < records.size(); ++i) StoreResults(table, records, i);
}

void ItemFactory::StoreResults(const RequestTable& table, const std::vector<CBaseData*>& records, std::size_t i) {
    CBaseData& record = *records.at(i);
    std::vector<ColorValue>& values = record.GetColorValues();
    values.clear();
    std::optional<double> displayColour;
    // The old values were cleared above, so the record ends up with exactly the requested items,
    // in request order. If the display colour is requested twice, the first one counts.
    for (const ItemValue& request : table.at(i)) {
        // An item the calculator does not compute (user formulas among them) has no value yet.
        const double value = request.value == kAsk ? kMissing : request.value;
        // The test for kAsk is exact because an untouched request still holds the very constant
        // that PrepareRequests stored.
        values.push_back({value, request.code});
        if (request.code == kDisplayColourItem && !displayColour) displayColour = value;
    }
    // Only a computed colour replaces the record's colour; a missing one is not a colour at all.
    if (!displayColour) return;
    const double v = *displayColour;
    // Written as a negation so that NaN is refused as well. FLT_MAX, a negative value and anything
    // from 2 to the power of 31 up do not fit an int, and converting them would be undefined; the
    // record then keeps its former colour.
    if (!(v >= 0.0 && v < 2147483648.0)) return;
    const int rgb = static_cast<int>(v);
    record.SetRgbValue(rgb);
    record.GetColor() = static_cast<COLORREF>(rgb);
}

void ItemFactory::CopyTargetTolerances(const std::vector<CBaseData*>& targets, const std::vector<CBaseData*>& samples) {
    if (targets.empty()) return;
    // With three targets and two samples, sample 1 takes from target 1; with two targets and three
    // samples, all three take from target 0. Without targets the samples keep what they have.
    const bool pairwise = targets.size() >= samples.size();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const CBaseData& target = *targets[pairwise ? i : 0];
        CBaseData& sample = *samples[i];
        sample.SetTolerances(target.GetTolerances());
        sample.SetWeights(target.GetWeights());
        sample.SetFreeEllipse(target.GetFreeEllipse());
        sample.SetFreeEllipseFlag(target.HasFreeEllipse());
    }
}
