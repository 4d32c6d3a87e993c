#!/usr/bin/env python3
"""Expected results of the parameter-database plug-ins' unit conversions, computed with Python's math.

Prints one C++ table row per conversion class: {"Name", v, Y, result}, with the result as repr() gives it
(the shortest text that reads back as the same double).
"""
import math

CASES = [
    ("Add", 3.5, 1.25, lambda v, y: v + y),
    ("Sub", 3.5, 1.25, lambda v, y: v - y),
    ("Mul", 3.5, 1.25, lambda v, y: y * v),
    ("Div", 3.5, 1.25, lambda v, y: v / y),
    ("10MulLgX", 2.0, 7.0, lambda v, y: 10 * math.log10(v)),
    ("10MulLgX_AddY", 2.0, 7.0, lambda v, y: 10 * math.log10(v) + y),
    ("10MulLgX_SubY", 2.0, 7.0, lambda v, y: 10 * math.log10(v) - y),
    ("20MulLgX", 2.0, 7.0, lambda v, y: 20 * math.log10(v)),
    ("20MulLgX_AddY", 2.0, 7.0, lambda v, y: 20 * math.log10(v) + y),
    ("20MulLgX_SubY", 2.0, 7.0, lambda v, y: 20 * math.log10(v) - y),
    ("PowVDiv10", 3.0, 4.0, lambda v, y: 10 ** (0.1 * v)),
    ("PowVDiv10_MulY", 3.0, 4.0, lambda v, y: 10 ** (0.1 * v) * y),
    ("PowVDiv10_DivY", 3.0, 4.0, lambda v, y: 10 ** (0.1 * v) / y),
    ("PowVDiv20", 3.0, 4.0, lambda v, y: 10 ** (0.05 * v)),
    ("PowVDiv20_MulY", 3.0, 4.0, lambda v, y: 10 ** (0.05 * v) * y),
    ("PowVDiv20_DivY", 3.0, 4.0, lambda v, y: 10 ** (0.05 * v) / y),
]

for name, v, y, formula in CASES:
    print('{"%s", %r, %r, %r},' % (name, v, y, formula(v, y)))

# dBm to dBuV at 50 ohm, and back.
dbuv = (10 * math.log10(abs(50)) + 0.0) + 90
print("0 dBm =", repr(dbuv), "dBuV; back:", repr((dbuv - 10 * math.log10(abs(50))) - 90))
