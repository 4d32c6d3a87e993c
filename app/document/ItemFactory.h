#pragma once
// The calculation of a document's records: hands the records of a list to the calculator, asks for all
// requested items of each record at once and writes the results back into the records. Stateless; one
// lives for one calculation.

#include <vector>

#include "ItemValue.h"

class CBaseData;
class CalculateColorControl;

class ItemFactory {
public:
    using RequestTable = std::vector<std::vector<ItemValue>>;

    // Request mode 3 asks for every requested item; any other mode leaves the differences of samples
    // without targets missing (FLT_MAX).
    static constexpr int kModeFull = 3;

    virtual ~ItemFactory() = default;

    // list 1 recalculates the targets; list 0 the samples, after copying the targets' tolerances to
    // them and, when targetsPresent is 1, recalculating the targets first (0: no target data; any other
    // value: the target data the calculator already holds). False for any other list, or without a
    // calculator; nothing is touched then.
    bool Calculate(CalculateColorControl* calculator, int mode, int targetsPresent, int list,
                   const std::vector<int>& requested, const std::vector<CBaseData*>& targets,
                   const std::vector<CBaseData*>& samples);

    static void PrepareRequests(int mode, int targetsPresent, bool targetFlag, RequestTable& table,
                                const std::vector<int>& requested, const std::vector<CBaseData*>& records);
    static void AddTarget(CalculateColorControl& calculator, const std::vector<CBaseData*>& targets, std::size_t i);
    static void AddSample(CalculateColorControl& calculator, const std::vector<CBaseData*>& samples, std::size_t i);
    static void StoreResults(const RequestTable& table, const std::vector<CBaseData*>& records, std::size_t i);
    // Each sample takes the tolerances, weights and free ellipse of its target: pairwise when there are
    // as many targets as samples or more, else every sample those of the first target.
    static void CopyTargetTolerances(const std::vector<CBaseData*>& targets, const std::vector<CBaseData*>& samples);

private:
    // The target pass or the sample pass: the list is cleared and refilled, then calculated and stored.
    static void Pass(CalculateColorControl& calculator, RequestTable& table, const std::vector<CBaseData*>& records,
                     bool targets);
};
