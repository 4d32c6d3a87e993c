#!/usr/bin/env python3
"""Correlated colour temperature and duv of the tests: Planckian radiators and points beside them, with the
values the library's polynomial approximation gives for them, and where those values stop.

    /usr/bin/python3 tools/colour_checks/correlated_temperature.py

The radiators' chromaticities come from Planck's law (c2 = 1.4388e-2 m K) over the CIE 1931 2-degree 1-nm
colour-matching functions, 360 to 830 nm. A point beside the locus lies the given distance from the
radiator's point along the locus' normal in the CIE 1960 u, v plane (positive above the locus, towards
green). x and y are rounded to six decimals, and the expected values are computed from the rounded
numbers, as the tests pass them.

The approximation, written out here: u, v of CIE 1960; valid only for u < 0.286 and v > 0.27; with
du = u - 0.286, dv = v - 0.245 and t = du / dv, T = 129 t^4 + 613 t^3 + 1975 t^2 - 1376 t + 2312, lowered
by a tenth of its distance below 2650 K; no value outside 2300..20000 K; duv = |(du, dv)| minus
(109.1 - 0.2227 T / 1000) / 1000, no value when |duv| >= 0.1.
"""

import math

from colour_checks import arguments, heading, read_cmf, show

C2 = 1.4388e-2


def radiator_xy(cmf, temperature):
    xbar, ybar, zbar = cmf
    X = Y = Z = 0.0
    for nm in xbar:
        metres = nm * 1e-9
        s = 1.0 / (metres ** 5 * math.expm1(C2 / (metres * temperature)))
        X += xbar[nm] * s
        Y += ybar[nm] * s
        Z += zbar[nm] * s
    total = X + Y + Z
    return X / total, Y / total


def uv(x, y):
    d = -2.0 * x + 12.0 * y + 3.0
    return 4.0 * x / d, 6.0 * y / d


def xy_of_uv(u, v):
    d = 2.0 * u - 8.0 * v + 4.0
    return 3.0 * u / d, 2.0 * v / d


def beside(cmf, temperature, distance):
    """The point the distance from the radiator's point along the locus' normal (u, v), as x, y."""
    u, v = uv(*radiator_xy(cmf, temperature))
    if distance == 0.0:
        return xy_of_uv(u, v)
    ua, va = uv(*radiator_xy(cmf, temperature * 0.999))
    ub, vb = uv(*radiator_xy(cmf, temperature * 1.001))
    tu, tv = ub - ua, vb - va
    length = math.hypot(tu, tv)
    # The locus runs from red to blue as the temperature rises; its left-hand normal points to green.
    nu, nv = -tv / length, tu / length
    if nv < 0.0:
        nu, nv = -nu, -nv
    return xy_of_uv(u + distance * nu, v + distance * nv)


def approximation(x, y):
    """Tcp and duv, or None where the approximation gives no value."""
    u, v = uv(x, y)
    if not (u < 0.286 and v > 0.27):
        return None
    du, dv = u - 0.286, v - 0.245
    t = du / dv
    T = 129.0 * t ** 4 + 613.0 * t ** 3 + 1975.0 * t ** 2 - 1376.0 * t + 2312.0
    if T < 2650.0:
        T -= 0.1 * (2650.0 - T)
    if T < 2300.0 or T > 20000.0:
        return None
    duv = math.hypot(du, dv) - (109.1 - 0.2227 * T / 1000.0) / 1000.0
    if abs(duv) >= 0.1:
        return None
    return T, duv


def row(cmf, temperature, distance):
    x, y = (round(c, 6) for c in beside(cmf, temperature, distance))
    value = approximation(x, y)
    label = f"{temperature:.0f} K, {distance:+.3f}: x {x:.6f}, y {y:.6f}"
    if value is None:
        print(f"  {label:<58} none")
    else:
        show(label, *value)


def last_radiator(cmf, with_value, without_value):
    """The radiator, to 1 K, where the values on the locus stop, between one with a value and one without."""
    while abs(without_value - with_value) > 1.0:
        middle = (with_value + without_value) / 2.0
        if approximation(*radiator_xy(cmf, middle)) is None:
            without_value = middle
        else:
            with_value = middle
    return with_value


def main():
    args = arguments(__doc__.splitlines()[0])
    cmf = read_cmf(args.data, 2)

    heading("LightSourceTemperature, ApproximationAcrossItsRange: radiator, distance -> Tcp (K), duv")
    for temperature in (2200.0, 2300.0, 2856.0, 4000.0, 5500.0, 6500.0, 10000.0, 15000.0, 17000.0, 18000.0,
                        19000.0, 19500.0, 19800.0, 19900.0, 20000.0):
        row(cmf, temperature, 0.0)
    for temperature, distance in ((2300.0, 0.02), (2856.0, -0.02), (6500.0, 0.02), (6500.0, -0.05),
                                  (6500.0, 0.095), (6500.0, -0.105), (10000.0, -0.02), (17000.0, 0.02),
                                  (19500.0, -0.02), (19500.0, 0.02)):
        row(cmf, temperature, distance)

    heading("Where values stop on the locus: the hottest and coolest radiators with a value (K)")
    show("hottest", last_radiator(cmf, 19000.0, 21000.0))
    show("coolest", last_radiator(cmf, 2400.0, 2000.0))


if __name__ == "__main__":
    main()
