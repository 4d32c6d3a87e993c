#!/usr/bin/env python3
"""Expected means of the document's averaging of entries (app/model/tests/AverageDataTest.cpp).

The test's entries hold 401 values per record, 380 .. 780 nm, made by the formulas below in double
precision; the means come from Python's statistics module. Entry C's first record starts with FLT_MAX and
is left out whole. Run: python3 tools/entry_averaging/averaging_means.py
"""
import statistics

FLT_MAX = 3.4028234663852886e38


def a1(w): return 0.1 + (w - 380) * 0.0011
def a2(w): return 2.5 - (w - 380) * 0.003
def b1(w): return 0.37 + (w - 380) * 0.0007
def b2(w): return 1.9 + (w - 380) * 0.0041
def c2(w): return 0.8 + (w - 380) * 0.0002


def main():
    for w in (380, 550, 780):
        print(f"A and B   at {w} nm: record 1 {statistics.mean([a1(w), b1(w)])!r}, "
              f"record 2 {statistics.mean([a2(w), b2(w)])!r}")
    for w in (380, 550, 780):
        print(f"A, B, C   at {w} nm: record 1 {statistics.mean([a1(w), b1(w)])!r}, "
              f"record 2 {statistics.mean([a2(w), b2(w), c2(w)])!r}")


if __name__ == "__main__":
    main()
