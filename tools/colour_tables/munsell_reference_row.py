#!/usr/bin/env python3
"""Looks for a derivation of the Munsell table that gives the reference row of value 5, chroma row 1.

    python3 tools/colour_tables/munsell_reference_row.py [--data DIR]

The reference entries (pages 10RP, 2.5R, 5R, 7.5R) are hue codes 10620, 10913, 11284, 11640 and chroma codes
390, 397, 407, 438 (hue angle x 50 + 10000, C*ab x 100). The renotation data hold no chroma 1, so a derivation
is: a scale of the renotation Y, a white of illuminant C (2 degrees), and a way to place chroma 1 between the
neutral point and chromas 2, 4, ... of the same hue and value. This script tries every combination of

  * Y as the data give it (relative to magnesium oxide, which the table's value levels follow: value 5 has
    L* = 51.58) or times 0.975 (relative to the perfect diffuser);
  * the white of C from the 1-nm tables (98.074, 100, 118.232), from the 10-nm ASTM E308 table
    (98.072, 100, 118.225), or from the chromaticity of C (0.31006, 0.31616 and 0.3101, 0.3162);
  * chroma 1 on the line through the neutral point and chroma 2, or on the polynomial through the neutral
    point and chromas 2 and 4, 2 to 6, or 2 to 8; in x, y, in u', v' or in a*, b*;

prints the closest few with their largest difference from the reference (in codes), and then how far the four
decimals of the data's x and y alone move the row of the generator's own derivation (quadratic in x, y
through chromas 0, 2, 4, Y as given, the 1-nm white): each x and y moved by half a unit of the last decimal.
It ends with 0 when some derivation reproduces the row exactly, else with 1.
"""

import argparse
import itertools
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_index_tables as tables  # noqa: E402  (the generator's own data reading and page names)

REFERENCE = tables.REFERENCE_ROW1_VALUE5
VALUE = 5.0


def white_of_xy(x, y):
    return (x / y * 100.0, 100.0, (1.0 - x - y) / y * 100.0)


WHITES = {
    "1-nm C": (98.074, 100.0, 118.232),
    "E308 10-nm C": (98.072, 100.0, 118.225),
    "C at 0.31006, 0.31616": white_of_xy(0.31006, 0.31616),
    "C at 0.3101, 0.3162": white_of_xy(0.3101, 0.3162),
}
SCALES = {"Y as given": 1.0, "Y x 0.975": 0.975}
CHROMAS = ((0, 2), (0, 2, 4), (0, 2, 4, 6), (0, 2, 4, 6, 8))
SPACES = ("x, y", "u', v'", "a*, b*")


def lagrange(points, at):
    """The polynomial through (chroma, vector) points, evaluated at the chroma `at`."""
    result = [0.0] * len(points[0][1])
    for i, (ci, vi) in enumerate(points):
        weight = 1.0
        for j, (cj, _) in enumerate(points):
            if i != j:
                weight *= (at - cj) / (ci - cj)
        result = [r + weight * v for r, v in zip(result, vi)]
    return result


def lab(x, y, big_y, white):
    xyz = (x / y * big_y, big_y, (1.0 - x - y) / y * big_y)
    fx, fy, fz = (tables.lab_f(v / w) for v, w in zip(xyz, white))
    return 500.0 * (fx - fy), 200.0 * (fy - fz)


def uv(x, y):
    d = -2.0 * x + 12.0 * y + 3.0
    return 4.0 * x / d, 9.0 * y / d


def xy_of_uv(u, v):
    d = 6.0 * u - 16.0 * v + 12.0
    return 9.0 * u / d, 4.0 * v / d


def codes(a, b):
    return (tables.round_half_away(math.degrees(math.atan2(b, a)) * 50.0 + 10000.0),
            tables.round_half_away(math.hypot(a, b) * 100.0))


def row_one(colours, white, scale, chromas, space, shift=None):
    """Hue and chroma codes of chroma 1 on pages 0..3, or None where the data lack a chroma."""
    neutral = (white[0] / sum(white), white[1] / sum(white))
    hues, chroma_codes = [], []
    for page in range(4):
        points = []
        for chroma in chromas:
            if chroma == 0:
                points.append((0, neutral))
                continue
            colour = colours.get((tables.page_name(page), VALUE, float(chroma)))
            if colour is None:
                return None
            x, y = colour[:2]
            if shift is not None:
                x, y = x + shift[(page, chroma)][0], y + shift[(page, chroma)][1]
            points.append((chroma, (x, y)))
        big_y = tables.value_luminance(colours, VALUE) * scale
        if space == "x, y":
            a, b = lab(*lagrange(points, 1.0), big_y, white)
        elif space == "u', v'":
            a, b = lab(*xy_of_uv(*lagrange([(c, uv(*p)) for c, p in points], 1.0)), big_y, white)
        else:
            ab = [(c, (0.0, 0.0) if c == 0 else lab(*p, big_y, white)) for c, p in points]
            a, b = lagrange(ab, 1.0)
        hue, chroma = codes(a, b)
        hues.append(hue)
        chroma_codes.append(chroma)
    return tuple(hues), tuple(chroma_codes)


def deviation(row):
    return max(abs(got - want) for got, want in zip(row[0] + row[1], REFERENCE[0] + REFERENCE[1]))


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=os.path.join(root, "..", "shared", "data", "cie"))
    args = parser.parse_args()
    colours = tables.read_renotation(os.path.join(args.data, "munsell_renotation_real.csv"))

    print(f"reference: hue {REFERENCE[0]}, chroma {REFERENCE[1]}")
    found = []
    for (white_name, white), (scale_name, scale), chromas, space in itertools.product(
            WHITES.items(), SCALES.items(), CHROMAS, SPACES):
        row = row_one(colours, white, scale, chromas, space)
        if row is not None:
            found.append((deviation(row), row, f"{scale_name}, white {white_name}, chromas {chromas} in {space}"))
    found.sort(key=lambda entry: entry[0])
    for difference, row, how in found[:6]:
        print(f"off by {difference:2d}: hue {row[0]}, chroma {row[1]}  ({how})")

    own = row_one(colours, WHITES["1-nm C"], 1.0, (0, 2, 4), "x, y")
    print(f"the table's row: hue {own[0]}, chroma {own[1]} (off by {deviation(own)})")
    half = 0.00005
    spread_hue, spread_chroma = [set() for _ in range(4)], [set() for _ in range(4)]
    for moves in itertools.product((-half, 0.0, half), repeat=4):
        shift = {(page, chroma): (moves[0], moves[1]) if chroma == 2 else (moves[2], moves[3])
                 for page in range(4) for chroma in (2, 4)}
        row = row_one(colours, WHITES["1-nm C"], 1.0, (0, 2, 4), "x, y", shift)
        for page in range(4):
            spread_hue[page].add(row[0][page])
            spread_chroma[page].add(row[1][page])
    for page in range(4):
        print(f"page {tables.page_name(page)}: rounding of the data moves the hue over {min(spread_hue[page])}.."
              f"{max(spread_hue[page])} (reference {REFERENCE[0][page]}), the chroma over "
              f"{min(spread_chroma[page])}..{max(spread_chroma[page])} (reference {REFERENCE[1][page]})")
    return 0 if found and found[0][0] == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
