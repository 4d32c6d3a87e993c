#!/usr/bin/env python3
"""Expected statistics rows of the category grid's tests, computed apart from the grid and its calculator.

For each series of L* values (one list per record position of the entries) it prints what the statistics
block of that position shows for L* (two decimals, standard deviation with three) and for the user formula
"=A@0*2" (its values as the grid shows them, two decimals; the same decimals): maximum, minimum, average
(statistics.mean), standard deviation (statistics.stdev, divisor n - 1) and non-uniformity
(1 - minimum / maximum) x 100 with two decimals.

Usage: expected_statistics.py
"""

import statistics

DECIMALS = 2
SECOND_DECIMALS = 3

# Four type-5 entries (records of the banks 503, 504 and 505).
TYPE_FIVE = [
    [50.12, 51.37, 49.88, 50.95],
    [60.40, 58.91, 61.23, 59.62],
    [70.05, 70.55, 69.80, 71.12],
]
# The fifth entry appended after the load.
APPENDED = [52.44, 57.75, 70.31]


def long_group():
    """1500 one-record entries: entry 1 stands out, the others step through 101 levels."""
    return [95.5] + [40.0 + ((n * 37) % 101) * 0.1 for n in range(2, 1501)]


def shown(value, decimals):
    # A value this close to the middle of two shown texts could go either way in another computation.
    scaled = abs(value) * 10 ** decimals
    if abs(scaled - int(scaled) - 0.5) < 1e-6:
        raise SystemExit("%r lies on a rounding boundary at %d decimals: choose other values" % (value, decimals))
    return "%.*f" % (decimals, value)


def rows(values):
    return [
        shown(max(values), DECIMALS),
        shown(min(values), DECIMALS),
        shown(statistics.mean(values), DECIMALS),
        shown(statistics.stdev(values), SECOND_DECIMALS),
        shown((1.0 - min(values) / max(values)) * 100.0, 2),
    ]


def report(name, series):
    print(name)
    for slot, values in enumerate(series, start=1):
        formula = [float(shown(2.0 * v, DECIMALS)) for v in values]
        print("  slot %d L*      %s" % (slot, rows(values)))
        print("  slot %d formula %s" % (slot, rows(formula)))


def main():
    report("type 5, four entries", TYPE_FIVE)
    report("type 5, five entries after the append", [s + [a] for s, a in zip(TYPE_FIVE, APPENDED)])
    report("1500 entries", [long_group()])


if __name__ == "__main__":
    main()
