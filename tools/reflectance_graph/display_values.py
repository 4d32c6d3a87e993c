#!/usr/bin/python3
"""The values the reflectance graph draws for reflectances in percent, computed with numpy as the graph
computes them: K/S = (1 - R)^2 / 2R with R = v x 0.01 held as a float and the square in double precision,
absorbance = 2 - log10(v); each result held as a float. Prints each as the float's exact decimal value and
its bit pattern."""

import math
import struct

import numpy as np


def ks(v):
    r = np.float32(float(np.float32(v)) * 0.01)
    absorbed = 1.0 - float(r)
    return np.float32(absorbed * absorbed / float(np.float32(r + r)))


def absorbance(v):
    return np.float32(2.0 - math.log10(float(np.float32(v))))


def bits(f):
    return struct.unpack("<I", struct.pack("<f", float(f)))[0]


for name, function, values in (("K/S", ks, (100, 50, 20)), ("absorbance", absorbance, (100, 10, 1))):
    for v in values:
        f = function(v)
        print(f"{name} of {v} %: {float(f)!r} (0x{bits(f):08X})")
