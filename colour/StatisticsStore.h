#pragma once
// Running statistics of colour-item values in ten numbered slots, item by item: count, extremes, mean,
// variance and deviations, pass/fail counts and non-uniformity. Slots 1 .. 5 keep the statistics of
// measured data, slots 6 .. 10 average repeated measurements. FLT_MAX values are not counted; a
// statistic that needs more values than there are answers FLT_MAX.

#include <map>
#include <vector>

class StatisticsStore {
public:
    static constexpr int kSlots = 10;
    static constexpr int kFirstAverageSlot = 6;

    // Judgements handed in with a value.
    static constexpr int kJudgePass = 0;
    static constexpr int kJudgeFail = 1;
    static constexpr int kJudgeNone = 2;

    StatisticsStore() = default;
    virtual ~StatisticsStore() = default;

    // Empties slots 6 .. 10.
    void clearAverageData();
    // 1 .. 5 empties that slot, 0 empties slots 1 .. 5; any other number does nothing.
    void clearData(int slot);
    // true: the variance divides by count - 1; false: by count.
    void setCalculateStyle(int slot, bool style);
    void addData(int slot, int code, double value, int judgement);

    // Each writes its statistic to out and answers the number of values counted; getNGCount,
    // getOKPercent and getNonUniformity answer 1 instead. An unknown slot or item answers 0, FLT_MAX.
    int getMax(int slot, int code, double& out) const;
    int getMin(int slot, int code, double& out) const;
    int getAverage(int slot, int code, double& out) const;
    int getVariance(int slot, int code, double& out);
    int getStdDiv(int slot, int code, double& out);
    // +3 sigma when upper, else -3 sigma.
    int get3StdDiv(int slot, int code, double& out, bool upper);
    int getNGCount(int slot, int code, double& out) const;
    int getOKPercent(int slot, int code, double& out) const;
    int getNonUniformity(int slot, int code, double& out) const;

private:
    struct ItemStatistics {
        int count = 0;
        double scaledSum = 0.0;  // sum of value x 0.001, which keeps large sums of large values in range
        double squaredDeviations = 0.0;
        double maximum;
        double minimum;
        double mean;
        double variance;
        double standardDeviation;
        double lastValue = 0.0;
        bool judged = false;  // a value with a pass or fail judgement has been added
        int passCount = 0;
        double passPercent;
        double nonUniformity;
        std::vector<double> values;

        ItemStatistics();
    };
    struct Slot {
        std::map<int, ItemStatistics> items;
        bool divideByCountLessOne = true;
    };

    Slot* slotOf(int slot);
    const Slot* slotOf(int slot) const;
    const ItemStatistics* find(int slot, int code) const;
    // Refreshes the variance and standard deviation from the stored values; null when the item is unknown.
    const ItemStatistics* refreshDeviation(int slot, int code);

    Slot m_slots[kSlots];
};
