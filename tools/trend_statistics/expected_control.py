#!/usr/bin/env python3
"""Expected statistics of the trend control's tests, computed apart from the control.

Mean and standard deviation (divisor n - 1) come from Python's statistics module. The histogram counts
follow the control's binning: DivCount bins of equal width between the smallest and the largest value,
each half open except the last, which also takes the largest value.

Usage: expected_control.py
"""

import statistics


def histogram(values, bins):
    low, high = min(values), max(values)
    width = (high - low) / bins
    edges = [low + k * width for k in range(bins + 1)]
    counts = [0] * bins
    for v in values:
        for i in range(bins):
            last = i == bins - 1
            if edges[i] <= v and (v <= edges[i + 1] if last else v < edges[i + 1]):
                counts[i] += 1
    return width, counts


for name, values in [("sigma range", [4.0, 5.0, 6.0]), ("three records", [2.3, 4.7, 9.1])]:
    print(f"{name}: mean {statistics.mean(values)!r} deviation {statistics.stdev(values)!r}"
          f" max {max(values)!r} min {min(values)!r}")

width, counts = histogram([float(v) for v in range(11)], 10)
print(f"0 to 10 in 10 bins: width {width!r} counts {counts} largest {max(counts)}")
