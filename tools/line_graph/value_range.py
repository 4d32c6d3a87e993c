#!/usr/bin/python3
"""The value axis the line graph gives its data: the describe mode's inputs, the nice scale of the span and
the automatic limits one unit beyond it, worked in float32 as the graph holds its numbers. Prints the range
(minimum, maximum, major unit, minor unit) of each case the graph's tests use."""

import math

import numpy as np

F = np.float32


def trunc(v):
    return F(math.trunc(float(v))) if math.isfinite(float(v)) else F(v)


def decade(v):
    return F(10.0 ** math.floor(math.log10(abs(float(v)))))


def above(v, unit):
    return F(unit * (trunc(F(v / unit)) + F(1))) if v >= 0 else F(unit * trunc(F(v / unit)))


def below(v, unit):
    return F(unit * trunc(F(v / unit))) if v >= 0 else F(unit * (trunc(F(v / unit)) - F(1)))


def rounded(v, digits):
    return F(float(f"{float(v):.{digits}f}"))


def nice(high, low, d):
    smallest = F(10.0 ** -d)
    span = F(high - low)
    if span == 0:
        span = F(1)
    p = decade(span)
    r = max(F(above(high, p) - below(low, p)), smallest)
    q = decade(r)
    k = int(trunc(F(r / q)))
    q = max(q, smallest)
    units = {1: (q / 2, q / 4), 2: (q / 2, q / 2), 3: (q, q / 2), 4: (2 * q, q), 6: (2 * q, q), 7: (2 * q, q),
             8: (2 * q, q), 5: (q, q), 9: (5 * q, F(2.5) * q)}
    major, minor = (F(u) for u in units.get(k, (q, q)))
    return above(high, major), below(low, major), major, minor


def value_range(series, mode=0, d=2, auto=(True, True, True, True), fixed=(1.0, -1.0, 1.0, 0.5), all_data=False):
    """series: (values, active) of the samples in order; auto: max, min, major, minor."""
    auto_max, auto_min, auto_major, auto_minor = auto
    rmax, rmin, major_unit, minor_unit = (F(v) for v in fixed)
    dmax = dmin = None
    counted = [s for i, s in enumerate(series) if i == 0 or s[1] or all_data]
    for values, _ in counted:
        present = [F(v) for v in values if v is not None]
        if present:
            dmax = max(present) if dmax is None else max(dmax, max(present))
            dmin = min(present) if dmin is None else min(dmin, min(present))
    if dmax is None:
        return rmin, rmax, major_unit, minor_unit
    high, low = dmax, dmin
    if mode == 1:
        high = max(abs(dmax), abs(dmin))
        low = -high
    elif mode != 0:
        low = F(0)
    top, bottom, major, minor = nice(high if auto_max else rmax, low if auto_min else rmin, d)
    if auto_major:
        major_unit = major
        if auto_minor:
            minor_unit = minor
        elif major < minor_unit:
            major_unit = minor_unit
    elif auto_minor:
        minor_unit = major_unit
    if auto_max:
        rmax = top
    if auto_min:
        rmin = bottom
    if auto_max:
        rmax = rounded(above(rmax, major_unit), d)
        if auto_min:
            rmin = rounded(below(rmin, major_unit), d)
        elif rmax <= rmin:
            rmax = F(rmin + major_unit)
    elif auto_min:
        rmin = rounded(below(rmin, major_unit), d)
        if rmin >= rmax:
            rmin = F(rmax - major_unit)
    return rmin, rmax, major_unit, minor_unit


CASES = {
    "data 0 to 9.3": dict(series=[([0.0, 4.0, 9.3], True)]),
    "mode 1, data -3 to 7": dict(series=[([-3.0, 2.0, 7.0], True)], mode=1),
    "mode 0, data -7 to 7": dict(series=[([-7.0, 0.0, 7.0], True)]),
    "mode 2, data 2 to 7": dict(series=[([2.0, 5.0, 7.0], True)], mode=2),
    "major fixed at 2, minor automatic": dict(series=[([0.0, 4.0, 9.3], True)], auto=(True, True, False, True),
                                              fixed=(1.0, -1.0, 2.0, 0.5)),
    "inactive first sample 0 to 20": dict(series=[([0.0, 20.0, 5.0], False), ([0.0, 4.0, 9.3], True)]),
    "a first sample without values": dict(series=[([None, None, None], True), ([0.0, 4.0, 9.3], True)]),
    "samples 2 to 6 (an inactive target beside them counts not)": dict(series=[([2.0, 6.0], True)]),
}

for name, case in CASES.items():
    print(f"{name}: min, max, major, minor = {', '.join(f'{float(v):g}' for v in value_range(**case))}")
