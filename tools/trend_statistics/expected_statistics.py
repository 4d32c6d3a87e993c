#!/usr/bin/env python3
"""Expected results of the trend graph's statistics tests, computed apart from the graph.

The two no-value marks (the bit patterns of FLT_MAX and FLT_MIN) are left out before anything is computed;
max, min, mean and the standard deviation come from Python's statistics module, with statistics.stdev
(divisor n - 1) for the sample flag and statistics.pstdev (divisor n) without it. A series with one kept
value has max = min = that value and nothing else; a series with none has nothing.

Usage: expected_statistics.py
"""

import statistics
import struct


def from_bits(bits):
    return struct.unpack("<f", struct.pack("<I", bits))[0]


FLT_MAX = from_bits(0x7F7FFFFF)
FLT_MIN = from_bits(0x00800000)

SERIES = [
    ("FLT_MIN mark, 2, 4, FLT_MAX", [FLT_MIN, 2.0, 4.0, FLT_MAX]),
    ("5, FLT_MAX", [5.0, FLT_MAX]),
    ("only marks", [FLT_MAX, FLT_MIN]),
    ("quarter steps among marks", [1.5, FLT_MIN, 2.25, 7.125, FLT_MAX, 3.0]),
]

for name, series in SERIES:
    kept = [v for v in series if v not in (FLT_MAX, FLT_MIN)]
    print(name)
    print(f"  count {len(kept)}")
    if kept:
        print(f"  max {max(kept)!r} min {min(kept)!r}")
    if len(kept) > 1:
        print(f"  mean {statistics.mean(kept)!r}")
        print(f"  sample: variance {statistics.variance(kept)!r} deviation {statistics.stdev(kept)!r}")
        print(f"  population: variance {statistics.pvariance(kept)!r} deviation {statistics.pstdev(kept)!r}")
