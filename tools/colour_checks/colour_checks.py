"""What every colour check shares: where the CIE data lives, how to read it, and the textbook formulas
of the colour spaces (CIE 15 L*a*b*, L*u*v* and u'v', Hunter Lab, DIN 6176 DIN99), written out here so
that the checks depend on nothing but the standard library and the data files.

The checks recompute expected values of the colour tests independently of the library under test. Run
any of them from anywhere with /usr/bin/python3; --data names another copy of the CIE files (the
default is ../shared/data/cie beside the repository root).
"""

import argparse
import csv
import math
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def arguments(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--data", default=os.path.join(ROOT, "..", "shared", "data", "cie"),
                        help="folder of the CIE data files")
    return parser.parse_args()


# ---- data ---------------------------------------------------------------------------------------

def read_columns(data, name):
    """Columns of a CIE file as {column: {nm: value}}; empty cells are left out."""
    with open(os.path.join(data, name), newline="") as handle:
        rows = list(csv.reader(handle))
    header, body = rows[0], rows[1:]
    return {column: {int(row[0]): float(row[i]) for row in body if row[i] != ""}
            for i, column in enumerate(header[1:], 1)}


def read_cmf(data, observer):
    """The colour-matching functions of the 2- or 10-degree observer as three {nm: value} maps."""
    name = "cmf_cie1964_10deg_1nm.csv" if observer == 10 else "cmf_cie1931_2deg_1nm.csv"
    columns = read_columns(data, name)
    return columns["xbar"], columns["ybar"], columns["zbar"]


def interpolate_1nm(table, first=380, last=780):
    """A table at 5-nm (or any) steps joined by straight lines at every nanometre from first to last."""
    points = sorted(table)
    out = {}
    for nm in range(first, last + 1):
        if nm in table:
            out[nm] = table[nm]
            continue
        upper = next(p for p in points if p > nm)
        lower = max(p for p in points if p < nm)
        out[nm] = table[lower] + (table[upper] - table[lower]) * (nm - lower) / (upper - lower)
    return out


def planck_a(nm):
    """CIE illuminant A: a Planckian radiator of 2848 K with c2 = 1.435e7 nm K, 100 at 560 nm."""
    c2, temperature = 1.435e7, 2848.0
    return (100.0 * (560.0 / nm) ** 5 * math.expm1(c2 / (560.0 * temperature))
            / math.expm1(c2 / (nm * temperature)))


def daylight(basis, nominal):
    """CIE daylight of a nominal temperature (D65: 6500) at the wavelengths of the basis functions.

    The temperature carries the CIE's c2 correction (x 1.4388 / 1.4380) and M1, M2 are rounded to three
    decimals, as the CIE does for its tabulated D illuminants.
    """
    t = nominal * 1.4388 / 1.4380
    if t <= 7000.0:
        xd = -4.6070e9 / t ** 3 + 2.9678e6 / t ** 2 + 0.09911e3 / t + 0.244063
    else:
        xd = -2.0064e9 / t ** 3 + 1.9018e6 / t ** 2 + 0.24748e3 / t + 0.237040
    yd = -3.0 * xd ** 2 + 2.870 * xd - 0.275
    m = 0.0241 + 0.2562 * xd - 0.7341 * yd
    m1 = round((-1.3515 - 1.7703 * xd + 5.9114 * yd) / m, 3)
    m2 = round((0.0300 - 31.4424 * xd + 30.0717 * yd) / m, 3)
    return {nm: basis["S0"][nm] + m1 * basis["S1"][nm] + m2 * basis["S2"][nm] for nm in basis["S0"]}


# ---- colour spaces ------------------------------------------------------------------------------

def yxy(XYZ):
    s = sum(XYZ)
    return XYZ[1], XYZ[0] / s, XYZ[1] / s


def lightness_function(r):
    # CIE 15 with the rounded constants 0.008856 and 7.787 of the older editions.
    return r ** (1.0 / 3.0) if r > 0.008856 else 7.787 * r + 16.0 / 116.0


def lab(XYZ, white):
    fx, fy, fz = (lightness_function(v / n) for v, n in zip(XYZ, white))
    return 116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)


def lch(Lab):
    L, a, b = Lab
    return L, math.hypot(a, b), math.degrees(math.atan2(b, a)) % 360.0


def u_v_prime(XYZ):
    d = XYZ[0] + 15.0 * XYZ[1] + 3.0 * XYZ[2]
    return 4.0 * XYZ[0] / d, 9.0 * XYZ[1] / d


def luv(XYZ, white):
    L = lab(XYZ, white)[0]
    u, v = u_v_prime(XYZ)
    un, vn = u_v_prime(white)
    return L, 13.0 * L * (u - un), 13.0 * L * (v - vn)


def hunter_lab(XYZ, white):
    """Hunter L, a, b with the coefficients scaled by the white: Ka = 175 sqrt(0.0102 Xn), Kb = 70 sqrt(0.00847 Zn)."""
    fx, fy, fz = (v / n for v, n in zip(XYZ, white))
    ka = 175.0 * math.sqrt(0.0102 * white[0])
    kb = 70.0 * math.sqrt(0.00847 * white[2])
    return 100.0 * math.sqrt(fy), ka * (fx - fy) / math.sqrt(fy), kb * (fy - fz) / math.sqrt(fy)


def din99(Lab):
    """DIN 6176 DIN99 L99, C99, h99 (degrees) with kE = kCH = 1."""
    L, a, b = Lab
    angle = math.radians(16.0)
    e = a * math.cos(angle) + b * math.sin(angle)
    f = 0.7 * (b * math.cos(angle) - a * math.sin(angle))
    G = math.hypot(e, f)
    h = math.degrees(math.atan2(f, e)) % 360.0 if G > 0 else 0.0
    return 105.51 * math.log(1.0 + 0.0158 * L), math.log(1.0 + 0.045 * G) / 0.045, h


def polar_to_ab(C, h):
    return C * math.cos(math.radians(h)), C * math.sin(math.radians(h))


def float32(value):
    """The value as a single-precision float holds it."""
    return struct.unpack("f", struct.pack("f", value))[0]


# ---- output -------------------------------------------------------------------------------------

def heading(text):
    print()
    print(text)


def show(label, *values):
    print(f"  {label:<58} " + "  ".join(repr(float(v)) for v in values))
