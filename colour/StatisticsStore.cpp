/*
 * Values are folded into running figures per slot and item code as they arrive, and the getters
 * read those figures back. addData brings the count, extremes, mean and pass figures up to date
 * and also keeps the value itself, because variance and standard deviation are recomputed from the
 * kept values when getVariance, getStdDiv or get3StdDiv asks. The variance divisor belongs to the
 * slot, not the item, and setCalculateStyle has to follow the first addData of a new code, which
 * resets it.
 */
#include "StatisticsStore.h"

#include <cfloat>
#include <cmath>

#include "ColourConstants.h"

namespace {

// A value with no pass or fail verdict (judgement 2, and the 3 of computed formula values) takes no
// part in the pass counts.
bool isVerdict(int judgement) {
    return judgement == StatisticsStore::kJudgePass || judgement == StatisticsStore::kJudgeFail;
}

// (1 - minimum / maximum) x 100; a maximum of 0 leaves no ratio to express.
double nonUniformityOf(double minimum, double maximum) {
    if (tintoric::isZeroDivisor(maximum))
        return FLT_MAX;
    // A minimum of 80 against a maximum of 100 gives 20; equal extremes give 0.
    return (1.0 - minimum / maximum) * 100.0;
}

int answer(double& out, double value, int count) {
    out = value;
    return count;
}

int refuse(double& out) {
    out = FLT_MAX;
    return 0;
}

}  // namespace

// The minimum starts at FLT_MIN, not FLT_MAX like the other statistics; getMin translates that
// mark, so the two must change together.
StatisticsStore::ItemStatistics::ItemStatistics()
    : maximum(FLT_MAX),
      minimum(FLT_MIN),
      mean(FLT_MAX),
      variance(FLT_MAX),
      standardDeviation(FLT_MAX),
      passPercent(FLT_MAX),
      nonUniformity(FLT_MAX) {}

StatisticsStore::Slot* StatisticsStore::slotOf(int slot) {
    return slot >= 1 && slot <= kSlots ? &m_slots[slot - 1] : nullptr;
}

const StatisticsStore::Slot* StatisticsStore::slotOf(int slot) const {
    return slot >= 1 && slot <= kSlots ? &m_slots[slot - 1] : nullptr;
}

const StatisticsStore::ItemStatistics* StatisticsStore::find(int slot, int code) const {
    const Slot* s = slotOf(slot);
    if (!s)
        return nullptr;
    auto it = s->items.find(code);
    return it == s->items.end() ? nullptr : &it->second;
}

void StatisticsStore::clearAverageData() {
    for (int slot = kFirstAverageSlot; slot <= kSlots; ++slot)
        m_slots[slot - 1].items.clear();
}

// Only the items go. The slot keeps its divisor setting until the next new code sets it back to
// count - 1.
void StatisticsStore::clearData(int slot) {
    if (slot == 0) {
        for (int s = 1; s < kFirstAverageSlot; ++s)
            m_slots[s - 1].items.clear();
    } else if (slot >= 1 && slot < kFirstAverageSlot) {
        m_slots[slot - 1].items.clear();
    }
}

void StatisticsStore::setCalculateStyle(int slot, bool style) {
    if (Slot* s = slotOf(slot))
        s->divideByCountLessOne = style;
}

void StatisticsStore::addData(int slot, int code, double value, int judgement) {
    Slot* s = slotOf(slot);
    if (!s)
        return;
    auto [it, created] = s->items.try_emplace(code);
    // Every new item puts its slot back to the sample variance.
    if (created)
        s->divideByCountLessOne = true;
    // The item exists by now, so a code given only missing values is known but has count 0, and
    // its statistics still hold their starting marks.
    if (value == FLT_MAX)
        return;

    ItemStatistics& item = it->second;
    item.count += 1;
    item.lastValue = value;
    item.values.push_back(value);
    // The first value replaces the starting marks outright, so they never enter the comparisons
    // below.
    if (item.count == 1) {
        item.maximum = value;
        item.minimum = value;
        item.scaledSum = value * 0.001;
        item.mean = value;
        item.variance = 0.0;
        item.standardDeviation = 0.0;
        item.squaredDeviations = 0.0;
    } else {
        if (value > item.maximum)
            item.maximum = value;
        if (value < item.minimum)
            item.minimum = value;
        item.scaledSum += value * 0.001;
        // Undoes the 0.001 scaling: 50 and 70 add up to 0.12, and 0.12 / 2 x 1000 gives 60.
        item.mean = item.scaledSum / item.count * 1000.0;
        item.nonUniformity = nonUniformityOf(item.minimum, item.maximum);
    }
    if (isVerdict(judgement)) {
        item.judged = true;
        if (judgement == kJudgePass)
            item.passCount += 1;
        // Three passes among four judged values give 75.
        item.passPercent = static_cast<double>(item.passCount) / item.count * 100.0;
    }
}

const StatisticsStore::ItemStatistics* StatisticsStore::refreshDeviation(int slot, int code) {
    Slot* s = slotOf(slot);
    if (!s)
        return nullptr;
    auto it = s->items.find(code);
    if (it == s->items.end())
        return nullptr;
    ItemStatistics& item = it->second;
    // With a single value, count - 1 would be a zero divisor, so the figures set by addData stand.
    if (item.count < 2)
        return &item;
    // Starts from zero on every call, as each added value moves the mean and with it all earlier
    // deviations. Values 1, 2, 3 have mean 2 and sum 2, so the variance is 1 with count - 1 and
    // about 0.67 with count.
    double sum = 0.0;
    for (double value : item.values)
        sum += (value - item.mean) * (value - item.mean);
    item.squaredDeviations = sum;
    item.variance = sum / (s->divideByCountLessOne ? item.count - 1 : item.count);
    item.standardDeviation = item.variance > 0.0 ? std::sqrt(item.variance) : 0.0;
    return &item;
}

int StatisticsStore::getMax(int slot, int code, double& out) const {
    const ItemStatistics* item = find(slot, code);
    return item ? answer(out, item->maximum, item->count) : refuse(out);
}

int StatisticsStore::getMin(int slot, int code, double& out) const {
    const ItemStatistics* item = find(slot, code);
    if (!item)
        return refuse(out);
    return answer(out, item->minimum == FLT_MIN ? FLT_MAX : item->minimum, item->count);
}

int StatisticsStore::getAverage(int slot, int code, double& out) const {
    const ItemStatistics* item = find(slot, code);
    return item ? answer(out, item->mean, item->count) : refuse(out);
}

int StatisticsStore::getVariance(int slot, int code, double& out) {
    const ItemStatistics* item = refreshDeviation(slot, code);
    if (!item)
        return refuse(out);
    // A single value has a stored variance of 0, but the caller gets FLT_MAX together with the
    // count of 1.
    return answer(out, item->count >= 2 ? item->variance : FLT_MAX, item->count);
}

int StatisticsStore::getStdDiv(int slot, int code, double& out) {
    const ItemStatistics* item = refreshDeviation(slot, code);
    if (!item)
        return refuse(out);
    return answer(out, item->count >= 2 ? item->standardDeviation : FLT_MAX, item->count);
}

int StatisticsStore::get3StdDiv(int slot, int code, double& out, bool upper) {
    const ItemStatistics* item = refreshDeviation(slot, code);
    if (!item)
        return refuse(out);
    if (item->count < 2)
        return answer(out, FLT_MAX, item->count);
    // An offset from the mean, not a limit: a deviation of 0.5 gives 1.5 or -1.5.
    return answer(out, (upper ? 3.0 : -3.0) * item->standardDeviation, item->count);
}

int StatisticsStore::getNGCount(int slot, int code, double& out) const {
    const ItemStatistics* item = find(slot, code);
    if (!item)
        return refuse(out);
    // Without any verdict the answer is the missing value, not 0, which would read as no failures.
    return answer(out, item->judged ? static_cast<double>(item->count - item->passCount) : FLT_MAX, 1);
}

int StatisticsStore::getOKPercent(int slot, int code, double& out) const {
    const ItemStatistics* item = find(slot, code);
    return item ? answer(out, item->passPercent, 1) : refuse(out);
}

int StatisticsStore::getNonUniformity(int slot, int code, double& out) const {
    const ItemStatistics* item = find(slot, code);
    if (!item)
        return refuse(out);
    return answer(out, item->count == 1 ? FLT_MAX : item->nonUniformity, 1);
}
