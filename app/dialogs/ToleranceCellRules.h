#pragma once
// How the tolerance grids show and bound the limits of a colour item, by item code. A difference (negative
// code) has an upper limit above zero and a lower limit below it, each at least the item's step away; an
// absolute item takes any limit between the entry's bounds, with the decimals it is shown with. Limits are
// written and read in the "C" form the grid keeps numbers in.

#include <string>

#include "ToleranceEntry.h"
#include "mfc/CString.h"

struct ToleranceCellRule {
    int decimals = 2;
    // The smallest size of a difference's limit; 0 for an absolute item.
    float step = 0.0f;
};

struct ToleranceCellRange {
    float minimum = 0.0f;
    float maximum = 0.0f;
};

// shownDecimals: the decimals the item is shown with in the lists, negative when not known. An absolute
// item's limits take them (chromaticity coordinates and duv at least four), so that a limit is kept as
// typed; without them, two (four for those).
ToleranceCellRule toleranceCellRuleOf(int code, int shownDecimals = -1);
// Ranges of the upper and the lower limit cell; upper2 and lower2 of the entry are its bounds.
ToleranceCellRange upperLimitRange(int code, const ToleranceEntry& entry);
ToleranceCellRange lowerLimitRange(int code, const ToleranceEntry& entry);
// The colour differences (-x6000 .. -x6008, -x6010 for the slots x = 1..3) are judged on their upper
// limit only: their lower cell is a disabled text.
bool hasFixedLowerLimit(int code);
// The per-target dialog stores the upper limit of these 0.0005 above the typed value.
bool hasRaisedUpperLimit(int code);
constexpr float kRaisedUpperLimit = 0.0005f;

// "%.<decimals>f" in the "C" form.
std::string formatLimit(double value, int decimals);
// As atof reads a "C" number: what does not start a number counts as 0.
double parseLimit(const CString& text);
