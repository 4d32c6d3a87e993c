#!/usr/bin/env python3
"""Writes the tables of Tintoric's index and Munsell formulas as C++ sources into colour/tables/.

    python3 tools/colour_tables/generate_index_tables.py [--data DIR] [--out DIR]

Run from the repository root; the defaults read ../shared/data/cie and write colour/tables/. Only the
standard library is used and the output depends on nothing but the input files, so running it twice
gives the same bytes. The build never runs it: the sources it writes are committed.

What it writes:
  * MunsellRenotationLab.h/.cpp: the Munsell renotation colours (illuminant C, 2 degrees) as CIELAB
    hue and chroma codes on 13 value levels, 40 hue pages and up to 22 chroma rows, the table that
    Cal_Munsell searches;
  * DensityStatus.h/.cpp: the status A and status T densitometer weights, 360..800 nm at 10 nm.

How the Munsell table is made:
  * Source: the "real" renotation set (values 1..9, chromas 2..38, x, y and Y under C/2 degrees; Y
    relative to magnesium oxide, used as it stands, so that value 5 has L* = 51.58).
  * Value levels 0.2, 0.4, 0.6 and 0.8 have no renotation colours: they take the chromaticities of value
    1 at the same hue and chroma with the luminance factor of the ASTM D1535 value polynomial divided by
    0.975 (the magnesium-oxide scale of the renotation data).
  * The lightness of each level is stored as given (L* x 100): 214, 422, 631, 852, 1063, 2054, 3077,
    4121, 5158, 6167, 7156, 8135, 9108. They are the L* of the renotation luminance factors to within
    0.03, except values 6 and 7 (0.03 lower than 61.70 and 71.60); the table keeps the stored levels,
    on which every stored Munsell value depends.
  * Row r stands for Munsell chroma r below 4 and 2r - 4 from 4 on. Chromas 1 and 3 are not in the
    data: their chromaticities come from the quadratic through the neutral point (the chromaticity of
    illuminant C), chroma 2 and chroma 4 of the same hue and value, or from the straight line through the
    neutral point and chroma 2 where chroma 4 is missing. Row 0 is the neutral axis: chroma 0 with the
    hue of row 1.
  * x, y, Y become X, Y, Z and then L*, a*, b* with the white point 98.074, 100, 118.232 (the library's
    C/2-degree white) and the library's L* function (0.008856 and 7.787).
  * The real set stops at the chroma each hue reaches in real colours, which differs from value to
    value and from hue to hue; a table point exists only where both value levels around a sample have
    it. So each page of each level is continued beyond its last colour, up to the last row that the
    neighbouring pages (one either side) of the same and the neighbouring levels reach, within the
    level's row count: straight on in a*, b* along the last two chromas (the neutral point and chroma 2
    when chroma 2 is the last). Colours at the edge of the real set then convert like all others.
  * Hue code = hab x 50 + 10000 and chroma code = C*ab x 100, both rounded to the nearest integer
    (halves away from zero). Hue angles are unwrapped page by page around the hue of the same page at
    value 5, chroma 2 (page 0, 10RP, taken between -180 and 180 degrees), so that each row increases
    across the 40 pages and its last pages lie above 28000.
  * A page without a renotation colour at a row holds minus the number of pages to the next page of the
    row that has one (going up, round the circle); a row without any colour holds -40 throughout.
  * Pages: 0 is 10RP, then 2.5R, 5R, 7.5R, 10R, 2.5YR, ... 7.5RP in steps of 2.5.
  * Checks: the first row of value 5 must come within 10 hue codes and 15 chroma codes of the four
    reference entries 10620, 10913, 11284, 11640 and 390, 397, 407, 438 (the public renotation set has no
    chroma 1, so the interpolated row cannot repeat them exactly); the script stops otherwise and prints
    the differences either way. munsell_reference_row.py tries the other scales of Y, whites of C and
    interpolations of chroma 1: none gives the reference row, the closest comes within 9 codes.

How the density weights are made:
  * Source: the status A and status T spectral products of densitometry_status_A_T_10nm.csv, linear and
    100 at the peak (the ISO 5-3 log10 tables are 5 + log10 of these values over 100, so the linear
    products are their antilogarithms).
  * Per channel the 45 values at 360..800 nm, in the order blue, green, red, each channel scaled so that
    its 45 weights sum to 0.00001: a spectrum in percent x 1000 that is 100 % everywhere then sums to 1
    and has density 0.
"""

import argparse
import csv
import math
import os
import sys

COMMAND = "python3 tools/colour_tables/generate_index_tables.py"

# ---- Munsell renotation table ----

FAMILIES = ("R", "YR", "Y", "GY", "G", "BG", "B", "PB", "P", "RP")
PAGES = 40
# (Munsell value, stored L* x 100, row count) of the levels 1..13.
LEVELS = (
    (0.2, 214, 6), (0.4, 422, 6), (0.6, 631, 6), (0.8, 852, 21), (1, 1063, 21), (2, 2054, 21),
    (3, 3077, 21), (4, 4121, 19), (5, 5158, 18), (6, 6167, 17), (7, 7156, 16), (8, 8135, 15),
    (9, 9108, 14),
)
WHITE_C2 = (98.074, 100.0, 118.232)
REFERENCE_ROW1_VALUE5 = ((10620, 10913, 11284, 11640), (390, 397, 407, 438))
HUE_TOLERANCE, CHROMA_TOLERANCE = 10, 15

# ---- densitometry ----

DENSITY_FIRST, DENSITY_LAST = 360, 800
DENSITY_CHANNELS = {"A": ("A_blue", "A_green", "A_red"), "T": ("T_blue", "T_green", "T_red")}
DENSITY_PEAKS = {"A": (440, 530, 620), "T": (460, 530, 600)}


def page_name(page):
    """10RP, 2.5R, 5R, ... for pages 0..39, as the renotation data spell them."""
    index = (page - 1) % PAGES
    step = (index % 4 + 1) * 2.5
    return f"{step:g}{FAMILIES[index // 4]}"


def row_chroma(row):
    return row if row < 4 else 2 * row - 4


def round_half_away(value):
    return int(math.floor(abs(value) + 0.5)) * (1 if value >= 0 else -1)


def d1535_luminance(value):
    """ASTM D1535 luminance factor of a Munsell value, on the scale of the perfect diffuser."""
    v = value
    return 1.1914 * v - 0.22533 * v ** 2 + 0.23352 * v ** 3 - 0.020484 * v ** 4 + 0.00081939 * v ** 5


def lab_f(ratio):
    return ratio ** (1.0 / 3.0) if ratio > 0.008856 else 7.787 * ratio + 16.0 / 116.0


def lab_ab(x, y, big_y):
    """CIELAB a*, b* of x, y, Y under the C/2-degree white."""
    xyz = (x / y * big_y, big_y, (1.0 - x - y) / y * big_y)
    fx, fy, fz = (lab_f(v / w) for v, w in zip(xyz, WHITE_C2))
    return 500.0 * (fx - fy), 200.0 * (fy - fz)


def hue_chroma(ab):
    """CIELAB hue angle (degrees, 0..360) and chroma."""
    return math.degrees(math.atan2(ab[1], ab[0])) % 360.0, math.hypot(*ab)


def read_renotation(path):
    colours = {}
    with open(path, newline="") as handle:
        for row in csv.DictReader(handle):
            key = (row["hue"], float(row["value"]), float(row["chroma"]))
            colours[key] = (float(row["x"]), float(row["y"]), float(row["Y"]))
    return colours


def neutral_chromaticity():
    total = sum(WHITE_C2)
    return WHITE_C2[0] / total, WHITE_C2[1] / total


def chromaticity_at(colours, name, value, chroma):
    """x, y of a renotation colour; chromas 1 and 3 interpolated as the module text says."""
    if chroma % 2 == 0:
        colour = colours.get((name, float(value), float(chroma)))
        return None if colour is None else colour[:2]
    two = colours.get((name, float(value), 2.0))
    four = colours.get((name, float(value), 4.0))
    neutral = neutral_chromaticity()
    if two is None:
        return None
    if four is None:
        if chroma != 1:
            return None
        return tuple((n + t) / 2.0 for n, t in zip(neutral, two[:2]))
    # Lagrange weights of the quadratic through chromas 0, 2 and 4.
    c = float(chroma)
    w0, w2, w4 = (c - 2) * (c - 4) / 8.0, c * (c - 4) / -4.0, c * (c - 2) / 8.0
    return tuple(w0 * n + w2 * t + w4 * f for n, t, f in zip(neutral, two[:2], four[:2]))


def value_luminance(colours, value):
    """The renotation luminance factor of a value (constant over the value), or D1535's below 1."""
    if value < 1:
        return d1535_luminance(value) / 0.975
    return next(c[2] for (_, v, _), c in colours.items() if v == float(value))


def level_ab(colours, value, rows):
    """[row][page] -> (a*, b*) or None for one value level, rows 1..rows (row 0 left empty)."""
    source_value = value if value >= 1 else 1
    big_y = value_luminance(colours, value)
    points = [[None] * PAGES]
    for row in range(1, rows + 1):
        line = []
        for page in range(PAGES):
            xy = chromaticity_at(colours, page_name(page), source_value, row_chroma(row))
            line.append(None if xy is None else lab_ab(xy[0], xy[1], big_y))
        points.append(line)
    return points


def last_row(points, page):
    """The last row of a page that holds a colour; the rows below it must all hold one."""
    rows = [row for row in range(1, len(points)) if points[row][page] is not None]
    if rows and rows != list(range(1, rows[-1] + 1)):
        sys.exit(f"page {page_name(page)}: renotation chromas with gaps")
    return rows[-1] if rows else 0


def extend_levels(levels):
    """Continues each page of each level beyond its last colour as far as the neighbouring pages and
    levels reach, straight on in a*, b* along the chroma of the last two colours."""
    reach = [[last_row(points, page) for page in range(PAGES)] for points in levels]
    for k, points in enumerate(levels):
        for page in range(PAGES):
            last = reach[k][page]
            if last == 0:
                continue
            wanted = max(reach[kk][pp % PAGES] for kk in range(max(0, k - 1), min(len(levels), k + 2))
                         for pp in range(page - 1, page + 2))
            wanted = min(wanted, len(points) - 1)
            top = row_chroma(last)
            below = top - 2 if top > 2 else 0
            a2, b2 = points[last][page]
            a1, b1 = points[chroma_row(below)][page] if below > 0 else (0.0, 0.0)
            for row in range(last + 1, wanted + 1):
                step = (row_chroma(row) - top) / (top - below)
                points[row][page] = (a2 + step * (a2 - a1), b2 + step * (b2 - b1))
    return levels


def chroma_row(chroma):
    return chroma if chroma < 4 else (chroma + 4) // 2


def level_points(ab_points):
    """[row][page] -> (hue angle, chroma) or None, row 0 the neutral axis with the hue of row 1."""
    points = [[None if ab is None else hue_chroma(ab) for ab in line] for line in ab_points]
    points[0] = [None if p is None else (p[0], 0.0) for p in points[1]]
    return points


def reference_angles(colours):
    """The unwrapped hue angle of every page at value 5, chroma 2, page 0 between -180 and 180."""
    angles = []
    for page in range(PAGES):
        xy = colours[(page_name(page), 5.0, 2.0)]
        angle = hue_chroma(lab_ab(*xy))[0]
        if page == 0:
            angle = angle - 360.0 if angle > 180.0 else angle
        else:
            while angle <= angles[-1]:
                angle += 360.0
        angles.append(angle)
    return angles


def coded_rows(points, references):
    hue_rows, chroma_rows = [], []
    for line in points:
        hue_row, chroma_row = [], []
        for page, point in enumerate(line):
            if point is None:
                hue_row.append(None)
                chroma_row.append(0)
                continue
            angle = point[0] + 360.0 * round((references[page] - point[0]) / 360.0)
            hue_row.append(round_half_away(angle * 50.0 + 10000.0))
            chroma_row.append(round_half_away(point[1] * 100.0))
        present = [p for p, h in enumerate(hue_row) if h is not None]
        for page in range(PAGES):
            if hue_row[page] is None:
                following = [(p - page) % PAGES for p in present]
                hue_row[page] = -min(following) if following else -PAGES
        hue_rows.append(hue_row)
        chroma_rows.append(chroma_row)
    return hue_rows, chroma_rows


def check_munsell(levels, colours):
    problems, notes = [], []
    hue_rows, chroma_rows = levels[8]  # value 5
    for page in range(4):
        hue, chroma = hue_rows[1][page], chroma_rows[1][page]
        ref_hue, ref_chroma = REFERENCE_ROW1_VALUE5[0][page], REFERENCE_ROW1_VALUE5[1][page]
        notes.append(f"value 5 row 1 page {page}: hue {hue} ({hue - ref_hue:+d}), chroma {chroma} "
                     f"({chroma - ref_chroma:+d})")
        if abs(hue - ref_hue) > HUE_TOLERANCE or abs(chroma - ref_chroma) > CHROMA_TOLERANCE:
            problems.append(notes[-1])
    for (value, lightness, _), (hue_rows, chroma_rows) in zip(LEVELS, levels):
        if value >= 1:
            big_y = value_luminance(colours, value)
            computed = 116.0 * lab_f(big_y / 100.0) - 16.0
            if abs(computed * 100.0 - lightness) > 5:
                problems.append(f"value {value}: stored lightness {lightness}, data give {computed * 100:.1f}")
        for row, line in enumerate(hue_rows):
            if not all(-PAGES <= h <= 32767 and h != 0 for h in line):
                problems.append(f"value {value} row {row}: hue code out of range")
            present = [h for h in line if h > 0]
            if present != sorted(present) or len(set(present)) != len(present):
                notes.append(f"value {value} row {row}: hue does not increase along the pages")
    return problems, notes


def munsell_header():
    return f"""#pragma once
// The Munsell renotation colours (illuminant C, 2 degrees) in CIELAB: the table Cal_Munsell searches.

namespace tintoric::tables {{

inline constexpr int kMunsellLevelCount = 13;  // Munsell value 0.2, 0.4, 0.6, 0.8, 1, 2 .. 9
inline constexpr int kMunsellPageCount = {PAGES};   // hue pages: 10RP, 2.5R, 5R .. 7.5RP

// L* x 100 of black (index 0) and of the 13 levels (index 1..13).
extern const short munsellLightness[kMunsellLevelCount + 1];

struct MunsellLevel {{
    short rowCount;  // chroma rows 0..rowCount; row r is chroma r below 4, 2r - 4 from 4 on
    // rowCount + 1 rows of 40 pages: hab x 50 + 10000, increasing along the row (above 28000 past 360
    // degrees); an entry <= 0 marks a page without a colour and is minus the pages to skip upwards.
    const short (*hue)[kMunsellPageCount];
    // rowCount + 1 rows of 40 pages: C*ab x 100; row 0 is the neutral axis.
    const short (*chroma)[kMunsellPageCount];
}};

// Index: level - 1.
extern const MunsellLevel munsellLevels[kMunsellLevelCount];

}} // namespace tintoric::tables
"""


def short_rows(name, rows):
    lines = [f"const short {name}[{len(rows)}][kMunsellPageCount] = {{"]
    for index, row in enumerate(rows):
        lines.append(f"    {{  // row {index}")
        for start in range(0, PAGES, 20):
            lines.append("        " + ", ".join(str(v) for v in row[start:start + 20]) + ",")
        lines.append("    },")
    lines.append("};")
    return "\n".join(lines)


def munsell_source(levels):
    parts = ['#include "tables/MunsellRenotationLab.h"', "", "namespace tintoric::tables {", "",
             "const short munsellLightness[kMunsellLevelCount + 1] = {",
             "    0, " + ", ".join(str(lightness) for _, lightness, _ in LEVELS) + ",", "};", "",
             "namespace {", ""]
    for index, ((value, _, rows), (hue_rows, chroma_rows)) in enumerate(zip(LEVELS, levels), start=1):
        parts.append(f"// Level {index}: Munsell value {value:g}, {rows} rows.")
        parts.append(short_rows(f"hue{index}", hue_rows))
        parts.append(short_rows(f"chroma{index}", chroma_rows))
        parts.append("")
    parts += ["} // namespace", "", "const MunsellLevel munsellLevels[kMunsellLevelCount] = {"]
    for index, (_, _, rows) in enumerate(LEVELS, start=1):
        parts.append(f"    {{{rows}, hue{index}, chroma{index}}},")
    parts += ["};", "", "} // namespace tintoric::tables", ""]
    return "\n".join(parts)


# ---- density ----

def read_density(path):
    with open(path, newline="") as handle:
        rows = list(csv.DictReader(handle))
    return {int(row["nm"]): row for row in rows}


def density_weights(table, kind):
    channels = []
    wavelengths = range(DENSITY_FIRST, DENSITY_LAST + 1, 10)
    for column in DENSITY_CHANNELS[kind]:
        products = [float(table[nm][column]) for nm in wavelengths]
        total = sum(products)
        channels.append([p / total * 0.00001 for p in products])
    return channels


def check_density(weights):
    problems = []
    for kind, channels in weights.items():
        for channel, peak in zip(channels, DENSITY_PEAKS[kind]):
            top = DENSITY_FIRST + 10 * channel.index(max(channel))
            if top != peak:
                problems.append(f"status {kind}: channel peaks at {top} nm, not {peak} nm")
            if max(channel[-2:]) >= 4e-11:
                problems.append(f"status {kind}: weights beyond 780 nm are not negligible")
    return problems


DENSITY_HEADER = """#pragma once
// Densitometer weights: the status A and status T spectral products, 360..800 nm at 10 nm.

namespace tintoric::tables {

inline constexpr int kDensityPoints = 45;  // 360, 370, ... 800 nm

// [channel][point], channels blue, green, red; each channel sums to 0.00001, so that a spectrum in
// percent x 1000 that is 100 % everywhere gives the sum 1.
extern const double densityStatusA[3][kDensityPoints];
extern const double densityStatusT[3][kDensityPoints];

} // namespace tintoric::tables
"""


def density_source(weights):
    parts = ['#include "tables/DensityStatus.h"', "", "namespace tintoric::tables {", ""]
    for kind, channels in weights.items():
        parts.append(f"const double densityStatus{kind}[3][kDensityPoints] = {{")
        for name, channel in zip(("blue", "green", "red"), channels):
            parts.append(f"    {{  // {name}")
            for start in range(0, len(channel), 5):
                parts.append("        " + ", ".join(repr(v) for v in channel[start:start + 5]) + ",")
            parts.append("    },")
        parts += ["};", ""]
    parts += ["} // namespace tintoric::tables", ""]
    return "\n".join(parts)


def write(out_dir, name, source, body):
    text = (f"// Generated by `{COMMAND}` from the data in ../shared/data/cie.\n"
            "// Do not edit: change the generator and run it again.\n" + source + "\n" + body)
    with open(os.path.join(out_dir, name), "w", newline="\n") as handle:
        handle.write(text)


COLOUR_NOTE = ("// The renotation data were taken from the colour-science package 'colour' (BSD-3-Clause,\n"
               "// Copyright 2013 Colour Developers); its licence is tools/colour_tables/LICENSE-colour-science-colour.txt.\n")
COLORMATH_NOTE = ("// The status A and T products were taken from python-colormath (BSD-3-Clause, Copyright (c)\n"
                  "// 2008-2023 Greg Taylor); its licence is tools/colour_tables/LICENSE-python-colormath.txt.\n")


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=os.path.join(root, "..", "shared", "data", "cie"))
    parser.add_argument("--out", default=os.path.join(root, "colour", "tables"))
    args = parser.parse_args()

    colours = read_renotation(os.path.join(args.data, "munsell_renotation_real.csv"))
    references = reference_angles(colours)
    ab_levels = extend_levels([level_ab(colours, value, rows) for value, _, rows in LEVELS])
    levels = [coded_rows(level_points(points), references) for points in ab_levels]
    problems, notes = check_munsell(levels, colours)

    table = read_density(os.path.join(args.data, "densitometry_status_A_T_10nm.csv"))
    weights = {kind: density_weights(table, kind) for kind in DENSITY_CHANNELS}
    problems += check_density(weights)

    for note in notes:
        print(note)
    if problems:
        sys.exit("tables not written:\n  " + "\n  ".join(problems))

    os.makedirs(args.out, exist_ok=True)
    write(args.out, "MunsellRenotationLab.h", "", munsell_header())
    write(args.out, "MunsellRenotationLab.cpp", COLOUR_NOTE, munsell_source(levels))
    write(args.out, "DensityStatus.h", "", DENSITY_HEADER)
    write(args.out, "DensityStatus.cpp", COLORMATH_NOTE, density_source(weights))


if __name__ == "__main__":
    main()
