#!/usr/bin/env python3
"""Statistics figures of the colour tests, from Python's statistics module.

    /usr/bin/python3 tools/colour_checks/series_statistics.py
"""

import statistics

from colour_checks import arguments, heading, show


def main():
    arguments(__doc__.splitlines()[0])
    values = [10.0, 12.5, 9.75, 11.0, 13.25]
    heading(f"StatisticsStoreTest, SeriesAgreesWithPythonStatistics: {values}")
    show("mean", statistics.mean(values))
    show("variance (n - 1), pvariance (n)", statistics.variance(values), statistics.pvariance(values))
    show("stdev (n - 1), pstdev (n)", statistics.stdev(values), statistics.pstdev(values))
    show("non-uniformity (1 - min / max) x 100", (1.0 - min(values) / max(values)) * 100.0)


if __name__ == "__main__":
    main()
