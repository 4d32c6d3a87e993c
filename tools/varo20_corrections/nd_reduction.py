#!/usr/bin/env python3
"""Expected sensor values of a Varo-20 ND correction file, for the driver's tests.

The file's spectral value at index i (380 + i nm) is 0.5 + (i % 7) / 10 + i / 400. Sensor k takes the mean
of the values within four indexes of its centre that lie in 0..400. Prints sensors 0, 20 and 39.
"""
import statistics

CENTRES = [3, 8, 16, 26, 37, 47, 58, 68, 78, 89, 99, 109, 120, 130, 140, 150, 160, 170, 180, 190,
           199, 209, 219, 228, 238, 248, 257, 266, 276, 285, 294, 303, 312, 321, 330, 339, 348, 357, 366, 375]


def spectral(i):
    return 0.5 + (i % 7) / 10 + i / 400


def sensor(k):
    c = CENTRES[k]
    return statistics.mean(spectral(i) for i in range(max(c - 4, 0), min(c + 4, 400) + 1))


for k in (0, 20, 39):
    print(k, repr(sensor(k)))
