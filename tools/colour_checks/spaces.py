#!/usr/bin/env python3
"""Colour-space figures of the colour tests: L*a*b*, L*C*h, L*u*v*, u'v', Hunter Lab, DIN99, CIE 1960
W*uv, the filter values Rx Ry Rz and the display colour.

    /usr/bin/python3 tools/colour_checks/spaces.py

Each block names the test it serves. The formulas are the textbook ones (see colour_checks.py); the
filter values use the published coefficients d, c, b of each observer and illuminant, the display colour
the sRGB matrix with the older linear limit 0.00304.
"""

import math

from colour_checks import (arguments, din99, heading, hunter_lab, lab, lch, luv, polar_to_ab, show,
                           u_v_prime, yxy)

D65_2 = (95.047, 100.0, 108.883)
D50_2 = (96.422, 100.0, 82.521)
C_2 = (98.074, 100.0, 118.232)
RED = (41.24, 21.26, 1.93)  # the sRGB red primary at Y 21.26


def hunter_c(XYZ):
    """Hunter Lab of the classic form for illuminant C and 2 degrees."""
    X, Y, Z = XYZ
    return 10.0 * math.sqrt(Y), 17.5 * (1.02 * X - Y) / math.sqrt(Y), 7.0 * (Y - 0.847 * Z) / math.sqrt(Y)


def wuv(XYZ):
    """CIE 1960 UCS u, v with the 1964 lightness W* = 25 Y^(1/3) - 17."""
    X, Y, Z = XYZ
    d = X + 15.0 * Y + 3.0 * Z
    return 25.0 * Y ** (1.0 / 3.0) - 17.0, 4.0 * X / d, 6.0 * Y / d


# Filter tristimulus values Rx = (X - b Z / d) / c, Ry = Y, Rz = Z / d: (d, c, b) by observer and illuminant.
FILTER = {(2, "D65"): (1.089, 0.770, 0.180), (10, "A"): (0.352, 1.057, 0.054)}


def filter_values(XYZ, observer, illuminant):
    d, c, b = FILTER[(observer, illuminant)]
    X, Y, Z = XYZ
    return (X - b * Z / d) / c, Y, Z / d


def display_colour(XYZ):
    """Packed red + 256 green + 65536 blue of sRGB with the linear limit 0.00304, truncated to 0..255."""
    x, y, z = (v / 100.0 for v in XYZ)
    linear = (3.241 * x - 1.5374 * y - 0.4986 * z,
              -0.9692 * x + 1.876 * y + 0.0416 * z,
              0.0556 * x - 0.204 * y + 1.057 * z)
    channels = []
    for c in linear:
        if not c > 0.0:
            c = 0.0
        elif c > 1.0:
            c = 1.0
        elif c <= 0.00304:
            c = 12.92 * c
        else:
            c = 1.055 * c ** (1.0 / 2.4) - 0.055
        channels.append(int(c * 255.0))
    return channels, channels[0] + 256 * channels[1] + 65536 * channels[2]


def groups(XYZ, white):
    """Every colour-space item of one colour, by item number."""
    Lab = lab(XYZ, white)
    L, C, h = lch(Lab)
    L99, C99, h99 = din99(Lab)
    a99, b99 = polar_to_ab(C99, h99)
    Y, x, y = yxy(XYZ)
    _, u_star, v_star = luv(XYZ, white)
    u, v = u_v_prime(XYZ)
    HL, Ha, Hb = hunter_lab(XYZ, white)
    return {1001: XYZ[0], 1002: XYZ[1], 1003: XYZ[2], 1101: Lab[0], 1102: Lab[1], 1103: Lab[2],
            1122: a99, 1123: b99, 1202: C, 1203: h, 1221: L99, 1222: C99, 1223: h99,
            1301: Y, 1302: x, 1303: y, 1402: u_star, 1403: v_star, 1502: u, 1503: v,
            1601: HL, 1602: Ha, 1603: Hb}


def main():
    arguments(__doc__.splitlines()[0])

    heading("CalculateRoutineSpacesTest, WorkedExamples: the sRGB red 41.24, 21.26, 1.93")
    show("L*u*v*, D65 white", *luv(RED, D65_2))
    show("L* u' v', D65 white", lab(RED, D65_2)[0], *u_v_prime(RED))
    show("Hunter Lab, C white (Xn-scaled form)", *hunter_lab(RED, C_2))
    show("Hunter Lab for C / 2 degrees (classic form)", *hunter_c(RED))
    show("W*, u, v (CIE 1960)", *wuv(RED))
    show("Rx Ry Rz, 2 degrees, D65", *filter_values(RED, 2, "D65"))
    show("Rx Ry Rz, 10 degrees, A", *filter_values(RED, 10, "A"))

    heading("CalculateRoutineSpacesTest, Din99: L99 C99 h99 (hue from atan2)")
    for Lab in ((50, 10, -20), (60, -30, -5), (50, 0, 0)):
        show(f"L*a*b* {Lab}", *din99(Lab))

    heading("CalculateRoutineSpacesTest, DisplayColour: channels and the packed value")
    for XYZ in (D65_2, (20.0, 30.0, 40.0), RED, (0.0, 0.0, 0.0)):
        channels, packed = display_colour(XYZ)
        print(f"  XYZ {XYZ}: red, green, blue {channels}, packed {packed}")

    heading("ColorCalculatorColourSpacesTest, EveryItemOfSampleAndTarget (white D65 / 2 degrees)")
    sample = groups((42.0, 36.0, 19.0), D65_2)
    target = groups((40.0, 35.0, 20.0), D65_2)
    for item in sample:
        show(f"1{item}  sample, target", sample[item], target[item])

    heading("ColorCalculatorColourSpacesTest, TheWhiteFollowsTheListKind: X = Y = Z = 100, D50 white")
    show("L*a*b*", *lab((100.0, 100.0, 100.0), D50_2))

    heading("CalculateColorControlCalculationTest: L* of flat 50 % and 40 % reflectances")
    L50 = 116.0 * 0.5 ** (1.0 / 3.0) - 16.0
    L40 = 116.0 * 0.4 ** (1.0 / 3.0) - 16.0
    show("L* of 50 %, of 40 %, their difference", L50, L40, L50 - L40)

    heading("CalculateColorControlConversionsTest: inverse and standard values")
    show("Y of L* 50: 100 ((50 + 16) / 116)^3", 100.0 * (66.0 / 116.0) ** 3)
    show("Hunter L a b of the sRGB red, D65 white", *hunter_lab(RED, D65_2))
    show("u' v' of the sRGB red", *u_v_prime(RED))
    show("u' v' of the D65 white", *u_v_prime(D65_2))


if __name__ == "__main__":
    main()
