#pragma once
// The running-number axis of the trend: its tick steps and which records a window of the plot shows.

namespace chronola {

// n / 5 when n is a positive multiple of 5, else n / 5 + 1: the major step of an axis of 5 steps that
// reaches n (1 for n = 0).
int ceil5(int n);
// t / 2 for an even t, else t: the minor step, which coincides with the major one when t is odd.
int half(int t);

struct TrendWindowRange {
    int from = 0;
    int to = 0;
    int step = 1;  // the major unit
};

// plotWidth pixels holding records of cellPixels each (10 points), in whole tens. The window pages by its
// own width and keeps the first active record (1-based, -1 for none) out of its last fifth.
TrendWindowRange GetTrendWindow(int plotWidth, int cellPixels, int firstActiveIndex, int valueCount);

}  // namespace chronola
