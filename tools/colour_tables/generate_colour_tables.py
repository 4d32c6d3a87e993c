#!/usr/bin/env python3
"""Writes Tintoric's built-in spectral tables as C++ sources into colour/tables/.

    python3 tools/colour_tables/generate_colour_tables.py [--data DIR] [--out DIR]

Run from the repository root; the defaults read the CIE data from ../shared/data/cie and write
colour/tables/. Only the standard library is used, and the output depends on nothing but the input
files, so running it twice gives the same bytes. The build never runs it: the sources it writes are
committed, and any change to the tables goes through this script.

What it writes:
  * the CIE 1931 2-degree and CIE 1964 10-degree colour-matching functions, 380..780 nm at 1 nm;
  * the CIE 1951 scotopic luminous efficiency V'(lambda), 380..780 nm at 1 nm;
  * the 1-nm illuminant spectra, 380..780 nm: A by Planck's law, the D series from the daylight basis
    functions, B, C and the F lamps from the CIE 5-nm tables, all joined by straight lines between the
    5-nm points, E constant 1;
  * the 10-nm weighting blocks, 360..780 nm, of illuminant codes 1..14 under both observers, computed
    by the ASTM E2022 method from 1-nm data and rounded to three decimals as ASTM E308 publishes them,
    each followed by its white point;
  * for the light-source quantities: the spectrum loci of both observers (380..720 nm at 5 nm, x and y
    times 100000), the fifteen test-colour samples of the colour-rendering index and the daylight basis
    functions (380..780 nm at 5 nm), and the daylight illuminants D50, D55, D65 and D75 at 5 nm from
    400 to 700 nm for the visible-range metamerism index.
"""

import argparse
import csv
import math
import os
import sys

COMMAND = "python3 tools/colour_tables/generate_colour_tables.py"

FIRST_1NM, LAST_1NM = 380, 780
FIRST_10NM, LAST_10NM = 360, 780
# The weighting blocks are integrated over the whole range of the colour-matching functions; what lies
# beyond 780 nm is added into the 780-nm weight, as ASTM E308 does for truncated tables.
CMF_FIRST, CMF_LAST = 360, 830

# White points of the 10-nm blocks (Xn, Yn, Zn under 2 and 10 degrees), stored as given rather than
# summed from the rounded weights. Codes 1..4, 5, 7, 10, 12, 13 are the published ASTM E308 values.
WHITE_POINTS = {
    1: ((109.850, 100.000, 35.585), (111.144, 100.000, 35.200)),     # A
    2: ((98.074, 100.000, 118.232), (97.285, 100.000, 116.145)),     # C
    3: ((96.422, 100.000, 82.521), (96.720, 100.000, 81.427)),       # D50
    4: ((95.047, 100.000, 108.883), (94.811, 100.000, 107.304)),     # D65
    5: ((99.186, 100.000, 67.393), (103.279, 100.000, 69.027)),      # F2
    6: ((97.343, 100.000, 60.262), (102.180, 100.000, 62.109)),      # F6
    7: ((95.041, 100.000, 108.747), (95.792, 100.000, 107.686)),     # F7
    8: ((96.428, 100.000, 82.420), (97.118, 100.000, 81.186)),       # F8
    9: ((96.385, 100.000, 82.354), (98.956, 100.000, 83.286)),       # F10
    10: ((100.962, 100.000, 64.350), (103.863, 100.000, 65.607)),    # F11
    11: ((104.337, 100.000, 38.200), (107.824, 100.000, 39.015)),    # three-band lamp of its own
    12: ((95.682, 100.000, 92.149), (95.799, 100.000, 90.926)),      # D55
    13: ((94.972, 100.000, 122.638), (94.416, 100.000, 120.641)),    # D75
    14: ((94.629, 100.000, 77.449), (97.710, 100.000, 78.656)),      # three-band lamp, no list name
}

# How each 10-nm block is made:
#   "astm"  - E2022 weights rounded to three decimals; the rows keep their own sums.
#   "exact" - E2022 weights rounded so that every row sums to the stored white point.
#   "lamp"  - a lamp with a white point of its own: the E2022 weights of a CIE lamp of the same kind,
#             pinned at the 2-degree W_Y values the lamp is known by, the rest of each row scaled to the
#             stored white point, then rounded so that the rows sum to it exactly.
BLOCKS = {
    1: ("A", "astm", None),
    2: ("C", "astm", None),
    3: ("D50", "astm", None),
    4: ("D65", "astm", None),
    5: ("F2", "astm", None),
    6: ("F6", "exact", None),
    7: ("F7", "astm", None),
    8: ("F8", "exact", None),
    9: ("F10", "exact", None),
    10: ("F11", "astm", None),
    11: ("F12", "lamp", {540: 25.737, 550: 24.616, 610: 16.496}),
    12: ("D55", "astm", None),
    13: ("D75", "astm", None),
    14: ("F10", "lamp", {540: 28.248, 550: 26.683}),
}

# Codes and order of the 1-nm spectra.
SPECTRA = [(1, "A"), (15, "B"), (2, "C"), (3, "D50"), (12, "D55"), (4, "D65"), (13, "D75"), (16, "D95"),
           (17, "E"), (5, "F2"), (6, "F6"), (7, "F7"), (8, "F8"), (9, "F10"), (10, "F11"), (11, "F12")]

# Correlated colour temperatures of the daylight phases: the nominal temperature with the CIE's
# correction for the change of c2 from 1.4380e-2 to 1.4388e-2 m K (so D65 lies at 6503.6 K).
DAYLIGHT_CCT = {name: nominal * 1.4388 / 1.4380
                for name, nominal in (("D50", 5000.0), ("D55", 5500.0), ("D65", 6500.0), ("D75", 7500.0),
                                      ("D95", 9500.0))}


# ---- light-source quantities --------------------------------------------------------------------

FIRST_5NM, LAST_5NM = 380, 780
LOCUS_LAST = 720
FIRST_VIS, LAST_VIS = 400, 700
VIS_DAYLIGHTS = ("D50", "D55", "D65", "D75")

# Spectrum-locus points (x, y times 100000) that the system's locus tables are known by; they come from
# rounded published tables and differ from the chromaticities of the 1-nm functions by a few units.
LOCUS_PINNED = {
    2: {380: (17411, 496), 500: (817, 53842), 550: (30160, 69231), 720: (73467, 26533)},
    10: {380: (18141, 1927)},
}

# The fifteenth test-colour sample (a skin tone), spectral radiance factors at 380..780 nm in 5-nm
# steps; the CIE data hold only samples 1 to 14.
TCS15 = [
    0.131, 0.139, 0.147, 0.153, 0.158, 0.162, 0.164, 0.167, 0.170, 0.175, 0.182, 0.192, 0.203, 0.212,
    0.221, 0.229, 0.236, 0.243, 0.249, 0.254, 0.259, 0.264, 0.269, 0.276, 0.284, 0.291, 0.296, 0.298,
    0.296, 0.289, 0.282, 0.276, 0.274, 0.276, 0.281, 0.286, 0.291, 0.289, 0.286, 0.280, 0.285, 0.314,
    0.354, 0.398, 0.440, 0.470, 0.494, 0.511, 0.524, 0.535, 0.544, 0.552, 0.559, 0.565, 0.571, 0.576,
    0.581, 0.586, 0.590, 0.594, 0.599, 0.603, 0.606, 0.610, 0.612, 0.614, 0.616, 0.616, 0.616, 0.616,
    0.615, 0.613, 0.612, 0.610, 0.609, 0.608, 0.607, 0.607, 0.609, 0.610, 0.611,
]

# ---- input --------------------------------------------------------------------------------------

def read_columns(path):
    with open(path, newline="") as handle:
        rows = list(csv.reader(handle))
    header, body = rows[0], rows[1:]
    columns = {}
    for index, name in enumerate(header[1:], 1):
        columns[name] = {int(row[0]): float(row[index]) for row in body if row[index] != ""}
    return columns


def read_cmf(path):
    columns = read_columns(path)
    return [columns["xbar"], columns["ybar"], columns["zbar"]]


# ---- spectra ------------------------------------------------------------------------------------

def planck_a(nm):
    # The CIE's definition of illuminant A: c2 = 1.435e7 nm K at 2848 K, 100 at 560 nm.
    c2, temperature = 1.435e7, 2848.0
    return 100.0 * (560.0 / nm) ** 5 * (math.exp(c2 / (temperature * 560.0)) - 1.0) \
        / (math.exp(c2 / (temperature * nm)) - 1.0)


def daylight_5nm(basis, cct):
    if cct <= 7000.0:
        xd = -4.6070e9 / cct ** 3 + 2.9678e6 / cct ** 2 + 0.09911e3 / cct + 0.244063
    else:
        xd = -2.0064e9 / cct ** 3 + 1.9018e6 / cct ** 2 + 0.24748e3 / cct + 0.237040
    yd = -3.000 * xd * xd + 2.870 * xd - 0.275
    m = 0.0241 + 0.2562 * xd - 0.7341 * yd
    # The CIE rounds M1 and M2 to three decimals before it builds its daylight tables.
    m1 = round((-1.3515 - 1.7703 * xd + 5.9114 * yd) / m, 3)
    m2 = round((0.0300 - 31.4424 * xd + 30.0717 * yd) / m, 3)
    s0, s1, s2 = basis["S0"], basis["S1"], basis["S2"]
    return {nm: s0[nm] + m1 * s1[nm] + m2 * s2[nm] for nm in s0}


def linear_1nm(table):
    points = sorted(table)
    out = {}
    for left, right in zip(points, points[1:]):
        for nm in range(left, right):
            out[nm] = table[left] + (table[right] - table[left]) * (nm - left) / (right - left)
    out[points[-1]] = table[points[-1]]
    return out


def lagrange_inner(r):
    # Cubic through the points at -1, 0, 1, 2 intervals, evaluated r of an interval after point 0.
    return [-r * (r - 1) * (r - 2) / 6, (r + 1) * (r - 1) * (r - 2) / 2,
            -(r + 1) * r * (r - 2) / 2, (r + 1) * r * (r - 1) / 6]


def lagrange_boundary(r):
    # Quadratic through the points at 0, 1, 2 intervals, for the first and last interval of a range.
    return [(r - 1) * (r - 2) / 2, -r * (r - 2), r * (r - 1) / 2]


def lagrange_coefficients(index, offset, step, count):
    """Coefficients of the samples that interpolate index * step + offset (0 < offset < step)."""
    r = offset / step
    if index == 0:
        return dict(zip(range(0, 3), lagrange_boundary(r)))
    if index == count - 2:
        return dict(zip(range(count - 1, count - 4, -1), lagrange_boundary(1 - r)))
    return dict(zip(range(index - 1, index + 3), lagrange_inner(r)))


def lagrange_1nm(table):
    """5-nm samples to 1 nm by the ASTM E2022 interpolation (cubic, quadratic in the end intervals)."""
    points = sorted(table)
    first, count = points[0], len(points)
    out = {}
    for nm in range(first, points[-1] + 1):
        index, offset = divmod(nm - first, 5)
        if offset == 0:
            out[nm] = table[nm]
        else:
            coefficients = lagrange_coefficients(index, offset, 5, count)
            out[nm] = sum(c * table[points[k]] for k, c in coefficients.items())
    return out


# ---- weighting --------------------------------------------------------------------------------

def e2022_weights(source, cmf):
    """ASTM E2022 10-nm weights over 360..830 nm, folded into 360..780, normalised to sum(W_Y) = 100.

    The reflectance between two 10-nm samples is taken as the Lagrange interpolation of its
    neighbours, so each 1-nm product S x cmf is shared among the samples by the interpolation
    coefficients."""
    count = (CMF_LAST - CMF_FIRST) // 10 + 1
    weights = [[0.0] * count for _ in range(3)]
    for nm in range(CMF_FIRST, CMF_LAST + 1):
        power = source.get(nm, 0.0)
        if power == 0.0:
            continue
        index, offset = divmod(nm - CMF_FIRST, 10)
        coefficients = {index: 1.0} if offset == 0 else lagrange_coefficients(index, offset, 10, count)
        for k, c in coefficients.items():
            for row in range(3):
                weights[row][k] += c * power * cmf[row][nm]
    last = (LAST_10NM - CMF_FIRST) // 10
    folded = []
    for row in weights:
        kept = row[:last + 1]
        kept[-1] += sum(row[last + 1:])
        folded.append(kept)
    scale = 100.0 / sum(folded[1])
    return [[w * scale for w in row] for row in folded]


def round_to_sum(values, total, pinned=None):
    """Three-decimal values closest to `values` whose sum is exactly `total` (largest remainder);
    positions in `pinned` keep the given three-decimal value."""
    pinned = pinned or {}
    units = [None] * len(values)
    free = []
    target = round(total * 1000)
    for index, value in enumerate(values):
        if index in pinned:
            units[index] = round(pinned[index] * 1000)
            target -= units[index]
        else:
            free.append(index)
    scale = target / (1000.0 * sum(values[i] for i in free))
    scaled = {i: values[i] * scale * 1000.0 for i in free}
    for i in free:
        units[i] = math.floor(scaled[i])
    short = target - sum(units[i] for i in free)
    by_remainder = sorted(free, key=lambda i: (-(scaled[i] - units[i]), i))
    for i in by_remainder[:short]:
        units[i] += 1
    return [u / 1000.0 for u in units]


def weighting_block(source, cmf, kind, white, pinned_nm):
    raw = e2022_weights(source, cmf)
    if kind == "astm":
        return [[round(w, 3) for w in row] for row in raw]
    pinned = {(nm - FIRST_10NM) // 10: value for nm, value in (pinned_nm or {}).items()}
    return [round_to_sum(raw[0], white[0]), round_to_sum(raw[1], white[1], pinned),
            round_to_sum(raw[2], white[2])]


def white_1nm(spectrum, cmf):
    sums = [sum(cmf[row][nm] * spectrum[nm] for nm in range(FIRST_1NM, LAST_1NM + 1)) for row in range(3)]
    return [s * 100.0 / sums[1] for s in sums]


def chromaticity(xyz):
    total = sum(xyz)
    return xyz[0] / total, xyz[1] / total


# ---- output -----------------------------------------------------------------------------------

def number(value, decimals):
    text = f"{value:.{decimals}f}"
    if "." in text:
        text = text.rstrip("0")
        if text.endswith("."):
            text += "0"
    if text in ("-0.0", "-0"):
        text = "0.0"
    return text


def number_rows(values, decimals, per_line=10, indent="    "):
    lines = []
    for start in range(0, len(values), per_line):
        lines.append(indent + ", ".join(number(v, decimals) for v in values[start:start + per_line]) + ",")
    return "\n".join(lines)


def write(out_dir, name, body):
    text = (f"// Generated by `{COMMAND}` from the CIE data in ../shared/data/cie.\n"
            "// Do not edit: change the generator and run it again.\n"
            "// The CIE tables were taken from the colour-science package 'colour' (BSD-3-Clause,\n"
            "// Copyright 2013 Colour Developers); its licence is tools/colour_tables/LICENSE-colour-science-colour.txt.\n\n"
            + body)
    with open(os.path.join(out_dir, name), "w", newline="\n") as handle:
        handle.write(text)


HEADER = """#pragma once
// Built-in spectral tables of the colour library: constant data, one copy for every user.

namespace tintoric::tables {

inline constexpr int kPoints1nm = 401;   // 380, 381, ... 780 nm
inline constexpr int kPoints10nm = 43;   // 360, 370, ... 780 nm
inline constexpr int kWeightingCodes = 14;  // illuminant codes 1..14 of the 10-nm blocks
inline constexpr int kSpectrumCount = %(spectra)d;

// x-bar, y-bar, z-bar at 1 nm.
extern const double cmf2Degree[3][kPoints1nm];
extern const double cmf10Degree[3][kPoints1nm];

// CIE 1951 V'(lambda), 1.0 at 507 nm.
extern const double scotopicEfficiency[kPoints1nm];

struct IlluminantSpectrum {
    int code;
    double values[kPoints1nm];
};
// Relative spectral power, 100 at 560 nm (E: 1 everywhere).
extern const IlluminantSpectrum illuminantSpectra[kSpectrumCount];

struct WeightingBlock10nm {
    double weights[3][kPoints10nm];  // W_X, W_Y, W_Z; W_Y sums to 100
    double white[3];                 // stored white point Xn, Yn, Zn
};
// Index: illuminant code - 1.
extern const WeightingBlock10nm weighting10nm2Degree[kWeightingCodes];
extern const WeightingBlock10nm weighting10nm10Degree[kWeightingCodes];

} // namespace tintoric::tables
"""


def cmf_source(name, cmf, label):
    rows = []
    for row, axis in enumerate(("x", "y", "z")):
        values = [cmf[row][nm] for nm in range(FIRST_1NM, LAST_1NM + 1)]
        rows.append(f"    // {axis}-bar\n    {{\n{number_rows(values, 12, indent='        ')}\n    }},")
    return ('#include "tables/ColourTables.h"\n\nnamespace tintoric::tables {\n\n'
            f"// {label}, 380..780 nm at 1 nm.\n"
            f"const double {name}[3][kPoints1nm] = {{\n" + "\n".join(rows) + "\n};\n\n} // namespace tintoric::tables\n")


def spectra_source(spectra):
    parts = []
    for code, name in SPECTRA:
        values = [spectra[name][nm] for nm in range(FIRST_1NM, LAST_1NM + 1)]
        parts.append(f"    // {name}\n    {{{code}, {{\n{number_rows(values, 6, indent='        ')}\n    }}}},")
    return ('#include "tables/ColourTables.h"\n\nnamespace tintoric::tables {\n\n'
            "const IlluminantSpectrum illuminantSpectra[kSpectrumCount] = {\n" + "\n".join(parts)
            + "\n};\n\n} // namespace tintoric::tables\n")


def weighting_source(name, blocks, observer):
    parts = []
    for code in range(1, 15):
        weights, white, label = blocks[code]
        rows = "\n".join(f"        {{\n{number_rows(row, 3, indent='            ')}\n        }}," for row in weights)
        parts.append(f"    // {code}: {label}, {observer} degrees\n    {{{{\n{rows}\n    }},\n"
                     f"     {{{', '.join(number(v, 3) for v in white)}}}}},")
    return ('#include "tables/ColourTables.h"\n\nnamespace tintoric::tables {\n\n'
            f"const WeightingBlock10nm {name}[kWeightingCodes] = {{\n" + "\n".join(parts)
            + "\n};\n\n} // namespace tintoric::tables\n")


LIGHT_SOURCE_HEADER = """#pragma once
// Built-in tables of the light-source quantities: constant data, one copy for every user.

namespace tintoric::tables {

inline constexpr int kLocusPoints = 69;         // 380, 385, ... 720 nm
inline constexpr int kPoints5nm = 81;           // 380, 385, ... 780 nm
inline constexpr int kTestColourSamples = 15;
inline constexpr int kVisPoints = 61;           // 400, 405, ... 700 nm
inline constexpr int kVisDaylights = 4;         // D50, D55, D65, D75

// Chromaticity of the spectrum locus, x and y times 100000.
extern const long spectrumLocus2Degree[kLocusPoints][2];
extern const long spectrumLocus10Degree[kLocusPoints][2];

// Spectral radiance factors of the test-colour samples 1 to 15 of the colour-rendering index, at 5 nm.
extern const double testColourSamples[kTestColourSamples][kPoints5nm];

// The daylight basis functions S0, S1, S2 at 5 nm.
extern const double daylightBasis[3][kPoints5nm];

// Relative spectral power of D50, D55, D65 and D75 at 5 nm, 100 at 560 nm: the same values as the
// 1-nm spectra at those wavelengths.
extern const double visDaylight[kVisDaylights][kVisPoints];

} // namespace tintoric::tables
"""


def spectrum_locus(cmf, pinned):
    points = []
    for nm in range(FIRST_5NM, LOCUS_LAST + 1, 5):
        x, y = chromaticity([cmf[row][nm] for row in range(3)])
        points.append(pinned.get(nm, (round(x * 100000), round(y * 100000))))
    return points


def locus_source(loci):
    parts = []
    for observer, label in ((2, "CIE 1931 2-degree"), (10, "CIE 1964 10-degree")):
        rows = []
        for start in range(0, len(loci[observer]), 6):
            chunk = loci[observer][start:start + 6]
            rows.append("    " + " ".join(f"{{{x}, {y}}}," for x, y in chunk))
        parts.append(f"// {label} locus, 380..720 nm at 5 nm.\n"
                     f"const long spectrumLocus{observer}Degree[kLocusPoints][2] = {{\n" + "\n".join(rows) + "\n};\n")
    return ('#include "tables/LightSourceTables.h"\n\nnamespace tintoric::tables {\n\n' + "\n".join(parts)
            + "\n} // namespace tintoric::tables\n")


def rows_source(declaration, rows, decimals, labels):
    parts = [f"    // {label}\n    {{\n{number_rows(row, decimals, indent='        ')}\n    }}," for label, row in zip(labels, rows)]
    return ('#include "tables/LightSourceTables.h"\n\nnamespace tintoric::tables {\n\n'
            f"{declaration} = {{\n" + "\n".join(parts) + "\n};\n\n} // namespace tintoric::tables\n")


def write_light_source_tables(out_dir, data_dir, cmf2, cmf10, basis, five_nm):
    loci = {2: spectrum_locus(cmf2, LOCUS_PINNED[2]), 10: spectrum_locus(cmf10, LOCUS_PINNED[10])}
    samples = read_columns(os.path.join(data_dir, "tcs_cie13_3_5nm.csv"))
    wavelengths = range(FIRST_5NM, LAST_5NM + 1, 5)
    tcs = [[samples[f"TCS{n:02d}"][nm] for nm in wavelengths] for n in range(1, 15)] + [TCS15]
    problems = []
    if len(TCS15) != len(wavelengths):
        problems.append("the fifteenth test-colour sample has the wrong length")
    for observer, points in loci.items():
        if any(not (0 < x < 100000 and 0 < y < 100000) for x, y in points):
            problems.append(f"{observer}-degree locus out of range")
    if problems:
        sys.exit("tables not written:\n  " + "\n  ".join(problems))

    write(out_dir, "LightSourceTables.h", LIGHT_SOURCE_HEADER)
    write(out_dir, "ChromaticityLocus.cpp", locus_source(loci))
    write(out_dir, "TestColourSamples.cpp",
          rows_source("// CIE 13.3 test-colour samples 1 to 14 and the fifteenth sample, 380..780 nm at 5 nm.\n"
                      "const double testColourSamples[kTestColourSamples][kPoints5nm]", tcs, 3,
                      [f"sample {n}" for n in range(1, 16)]))
    write(out_dir, "DaylightBasis.cpp",
          rows_source("// CIE daylight basis functions, 380..780 nm at 5 nm.\n"
                      "const double daylightBasis[3][kPoints5nm]",
                      [[basis[name][nm] for nm in wavelengths] for name in ("S0", "S1", "S2")], 2,
                      ["S0", "S1", "S2"]))
    # Rounded like the 1-nm spectra, so that a built-in daylight measured as a source matches its own
    # table exactly.
    write(out_dir, "VisibleMetamerismDaylight.cpp",
          rows_source("// D50, D55, D65 and D75, 400..700 nm at 5 nm.\n"
                      "const double visDaylight[kVisDaylights][kVisPoints]",
                      [[round(five_nm[name][nm], 6) for nm in range(FIRST_VIS, LAST_VIS + 1, 5)]
                       for name in VIS_DAYLIGHTS], 6, VIS_DAYLIGHTS))


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=os.path.join(root, "..", "shared", "data", "cie"))
    parser.add_argument("--out", default=os.path.join(root, "colour", "tables"))
    args = parser.parse_args()

    cmf2 = read_cmf(os.path.join(args.data, "cmf_cie1931_2deg_1nm.csv"))
    cmf10 = read_cmf(os.path.join(args.data, "cmf_cie1964_10deg_1nm.csv"))
    scotopic = read_columns(os.path.join(args.data, "scotopic_v_prime_1nm.csv"))["v"]
    tables5 = read_columns(os.path.join(args.data, "illuminant_spd_5nm.csv"))
    basis = read_columns(os.path.join(args.data, "daylight_basis_5nm.csv"))

    five_nm = {"A": tables5["A"], "B": tables5["B"], "C": tables5["C"], "D65 table": tables5["D65"]}
    for lamp in (2, 6, 7, 8, 10, 11, 12):
        five_nm[f"F{lamp}"] = tables5[f"FL{lamp}"]
    for name, cct in DAYLIGHT_CCT.items():
        five_nm[name] = daylight_5nm(basis, cct)

    # The 1-nm spectra: straight lines between the 5-nm points.
    spectra = {"A": {nm: planck_a(nm) for nm in range(FIRST_1NM, LAST_1NM + 1)},
               "E": {nm: 1.0 for nm in range(FIRST_1NM, LAST_1NM + 1)}}
    for _, name in SPECTRA:
        if name not in spectra:
            spectra[name] = linear_1nm(five_nm[name])
    # Stored with six decimals (the precision of the CIE tables); the products of straight-line
    # interpolation between 5-nm values need no more, only A's Planck values are rounded.
    spectra = {name: {nm: round(v, 6) for nm, v in s.items()} for name, s in spectra.items()}

    # The sources of the weighting blocks, 1 nm over as much of 360..830 nm as the data give. D65 has
    # an official 1-nm table, which is its 5-nm table joined by straight lines; the other tabulated
    # illuminants are brought to 1 nm by the E2022 Lagrange interpolation, as the published E308
    # blocks were.
    sources = {"A": {nm: planck_a(nm) for nm in range(CMF_FIRST, CMF_LAST + 1)},
               "D65": linear_1nm(five_nm["D65 table"])}
    for name in ("C", "D50", "D55", "D75", "F2", "F6", "F7", "F8", "F10", "F11", "F12"):
        sources[name] = lagrange_1nm(five_nm[name])

    problems = []
    blocks = {2: {}, 10: {}}
    for code, (name, kind, pinned) in BLOCKS.items():
        for observer_index, (observer, cmf) in enumerate(((2, cmf2), (10, cmf10))):
            white = WHITE_POINTS[code][observer_index]
            weights = weighting_block(sources[name], cmf, kind, white,
                                      pinned if observer == 2 else None)
            label = name if kind != "lamp" else f"three-band lamp shaped after {name}"
            blocks[observer][code] = (weights, white, label)
            sums = [sum(row) for row in weights]
            worst = max(abs(s - w) for s, w in zip(sums, white))
            limit = 0.022 if kind == "astm" else 0.0005
            if worst > limit:
                problems.append(f"code {code} {observer} deg: rows miss the white point by {worst:.4f}")
            if kind != "lamp":
                # The stored white point must describe the same light as the 1-nm spectrum.
                reference = white_1nm(spectra[name], cmf)
                dx, dy = (a - b for a, b in zip(chromaticity(white), chromaticity(reference)))
                if max(abs(dx), abs(dy)) > 0.0003:
                    problems.append(f"code {code} {observer} deg: white point off the 1-nm spectrum "
                                    f"by {dx:+.5f}, {dy:+.5f}")
            if kind == "lamp" and observer == 2:
                top = sorted(range(len(weights[1])), key=lambda i: -weights[1][i])[:len(pinned)]
                if sorted(top) != sorted((nm - FIRST_10NM) // 10 for nm in pinned):
                    problems.append(f"code {code}: pinned weights are not the largest")
    if problems:
        sys.exit("tables not written:\n  " + "\n  ".join(problems))

    os.makedirs(args.out, exist_ok=True)
    write(args.out, "ColourTables.h", HEADER % {"spectra": len(SPECTRA)})
    write(args.out, "Cmf2Degree.cpp", cmf_source("cmf2Degree", cmf2, "CIE 1931 2-degree standard observer"))
    write(args.out, "Cmf10Degree.cpp", cmf_source("cmf10Degree", cmf10, "CIE 1964 10-degree standard observer"))
    values = [scotopic[nm] for nm in range(FIRST_1NM, LAST_1NM + 1)]
    write(args.out, "ScotopicEfficiency.cpp",
          '#include "tables/ColourTables.h"\n\nnamespace tintoric::tables {\n\n'
          "// CIE 1951 scotopic luminous efficiency, 380..780 nm at 1 nm.\n"
          f"const double scotopicEfficiency[kPoints1nm] = {{\n{number_rows(values, 10)}\n}};\n\n"
          "} // namespace tintoric::tables\n")
    write(args.out, "IlluminantSpectra.cpp", spectra_source(spectra))
    write(args.out, "Weighting10nm2Degree.cpp", weighting_source("weighting10nm2Degree", blocks[2], 2))
    write(args.out, "Weighting10nm10Degree.cpp", weighting_source("weighting10nm10Degree", blocks[10], 10))
    write_light_source_tables(args.out, args.data, cmf2, cmf10, basis, five_nm)


if __name__ == "__main__":
    main()
