#!/usr/bin/env python3
"""Statistics figures of the tests, from Python's statistics module.

    /usr/bin/python3 tools/colour_checks/series_statistics.py
"""

import statistics

from colour_checks import arguments, float32, heading, show


def main():
    arguments(__doc__.splitlines()[0])
    values = [10.0, 12.5, 9.75, 11.0, 13.25]
    heading(f"StatisticsStoreTest, SeriesAgreesWithPythonStatistics: {values}")
    show("mean", statistics.mean(values))
    show("variance (n - 1), pvariance (n)", statistics.variance(values), statistics.pvariance(values))
    show("stdev (n - 1), pstdev (n)", statistics.stdev(values), statistics.pstdev(values))
    show("non-uniformity (1 - min / max) x 100", (1.0 - min(values) / max(values)) * 100.0)

    heading("DataAnalyzerTest, SeriesStatistics (app/model): variance and deviation rounded to float")
    for series in ([1.0, 2.0, 3.0, 4.0], [-3.0, 5.0, -3.0, 5.0]):
        show(f"{series} variance, stdev (n - 1)",
             float32(statistics.variance(series)), float32(statistics.stdev(series)))
        show(f"{series} pvariance, pstdev (n)",
             float32(statistics.pvariance(series)), float32(statistics.pstdev(series)))


if __name__ == "__main__":
    main()
