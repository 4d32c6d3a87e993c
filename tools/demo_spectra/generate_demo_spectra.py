#!/usr/bin/env python3
"""Generates the four stored spectra of the simulated instrument (ZeltDemo).

Usage: python3 tools/demo_spectra/generate_demo_spectra.py [OUTPUT.cpp]
(default: instrument/drivers/demo/DemoSpectra.cpp beside this repository's root)

Each spectrum is a sum of fixed line and band shapes whose amplitudes are solved so that the spectrum
meets its figures exactly: the values at 380, 555, 610 and 780 nm, the maximum and the sum of all 401
values. The white light is the sum of the three coloured ones times a slowly varying ratio (solved the
same way), with small steps of the ratio at the blue lines that move each white line by one nanometre.
The script checks every figure, the local maxima and the white/sum ratio, and fails when one is missed.
"""

import math
import os
import sys

FIRST, LAST = 380, 780
WAVES = list(range(FIRST, LAST + 1))
POINTS = len(WAVES)


def gauss(centre, sigma):
    return [math.exp(-((w - centre) ** 2) / (2.0 * sigma * sigma)) for w in WAVES]


def tail_short(scale=20.0):
    return [math.exp(-(w - FIRST) / scale) for w in WAVES]


def tail_long(scale=20.0):
    return [math.exp((w - LAST) / scale) for w in WAVES]


def combine(weights, shapes):
    return [sum(a * s[i] for a, s in zip(weights, shapes)) for i in range(POINTS)]


def solve(matrix, rhs):
    """Gaussian elimination with partial pivoting."""
    n = len(rhs)
    m = [row[:] + [rhs[i]] for i, row in enumerate(matrix)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(m[r][col]))
        m[col], m[pivot] = m[pivot], m[col]
        if abs(m[col][col]) < 1e-300:
            raise ValueError("singular system")
        for r in range(n):
            if r != col:
                f = m[r][col] / m[col][col]
                for c in range(col, n + 1):
                    m[r][c] -= f * m[col][c]
    return [m[i][n] / m[i][i] for i in range(n)]


def at(wave):
    return wave - FIRST


def fit(shapes, figures):
    """Amplitudes of the shapes so that the spectrum meets the figures (point values and the sum)."""
    rows, rhs = [], []
    for wave, value in figures["points"]:
        rows.append([s[at(wave)] for s in shapes])
        rhs.append(value)
    rows.append([sum(s) for s in shapes])
    rhs.append(figures["sum"])
    return solve(rows, rhs)


# The figures every stored spectrum must meet: values at chosen wavelengths, the sum of the 401 values,
# the wavelength of the maximum and the local maxima above a fifth of the maximum.
FIGURES = [
    {"name": "white", "points": [(380, 3.512e-06), (555, 0.001343), (610, 0.009738), (780, 4.107e-05), (544, 0.0175)],
     "sum": 0.6530, "peak": 544, "maxima": [436, 455, 489, 544, 612]},
    {"name": "red", "points": [(380, 1.783e-06), (555, 7.12e-05), (610, 0.007988), (780, 2.538e-05), (612, 0.01059)],
     "sum": 0.1732, "peak": 612, "maxima": [612]},
    {"name": "green", "points": [(380, 2.495e-06), (555, 0.001146), (610, 0.001186), (780, 1.831e-05), (544, 0.01387)],
     "sum": 0.2377, "peak": 544, "maxima": [544]},
    {"name": "blue", "points": [(380, 1.153e-06), (555, 8.941e-05), (610, 7.161e-05), (780, 6.152e-06), (437, 0.003843)],
     "sum": 0.2302, "peak": 437, "maxima": [437, 456, 488, 544]},
]

# Shapes of the coloured lights: narrow phosphor lines, their broad bands and the faint tails.
RED_SHAPES = [gauss(612, 2.3), gauss(614, 10.0), gauss(635, 28.0), gauss(560, 25.0), tail_short(), tail_long(60.0)]
GREEN_SHAPES = [gauss(544, 2.4), gauss(535, 40.0), gauss(612, 3.0), gauss(560, 12.0), tail_short(), tail_long(60.0)]
# Each blue line stands on a band of its own; 544 nm is the green line leaking through the blue filter.
BLUE_SHAPES = [
    [a + 0.6 * b for a, b in zip(gauss(436.52, 3.0), gauss(436.52, 9.0))],
    [a + 0.6 * b for a, b in zip(gauss(455.7, 3.5), gauss(455.7, 9.0))],
    [a + 0.6 * b for a, b in zip(gauss(488.4, 4.0), gauss(488.4, 9.0))],
    gauss(544, 2.4), gauss(470, 40.0), gauss(520, 20.0), gauss(612, 3.0), tail_short(), tail_long(60.0),
]
# Heights of the blue lines at 456 and 488 nm and of the leak at 544 nm: chosen, not given.
BLUE_DESIGN = [(456, 0.0035), (488, 0.0031), (544, 0.0030)]


def step(centre, sign, height=0.015, width=1.0):
    """A ratio step of +-height around centre; sign -1 falls with the wavelength, +1 rises."""
    return [1.0 + sign * height * math.tanh((w - centre) / width) for w in WAVES]


def white_from(colours):
    total = [sum(c[i] for c in colours) for i in range(POINTS)]
    # The white lines sit one nanometre beside the blue ones: 436 and 455 below, 489 above.
    steps = [step(436.5, -1), step(455.5, -1), step(488.5, +1)]
    shaped = [total[i] * steps[0][i] * steps[1][i] * steps[2][i] for i in range(POINTS)]
    x = [(w - 580.0) / 200.0 for w in WAVES]
    # The ratio: a gentle parabola, the two ends where the white falls off, and a bump at its maximum.
    ratio_shapes = [[1.0] * POINTS, x, [v * v for v in x], [v * v * v for v in x], tail_short(12.0),
                    tail_long(12.0), gauss(544, 6.0)]
    shapes = [[shaped[i] * r[i] for i in range(POINTS)] for r in ratio_shapes]
    # The ratio is also held near 1.05 at 700 nm, where the red band would otherwise pull it up.
    figures = dict(FIGURES[0], points=FIGURES[0]["points"] + [(700, 1.05 * total[at(700)])])
    return total, combine(fit(shapes, figures), shapes)


def local_maxima(values, floor):
    return [WAVES[i] for i in range(1, POINTS - 1)
            if values[i] > values[i - 1] and values[i] >= values[i + 1] and values[i] > floor]


def check(spectrum, figures):
    problems = []
    peak = max(spectrum)
    if WAVES[spectrum.index(peak)] != figures["peak"]:
        problems.append(f"maximum at {WAVES[spectrum.index(peak)]}")
    for wave, value in figures["points"]:
        if abs(spectrum[at(wave)] - value) > 1e-12:
            problems.append(f"value at {wave}")
    if abs(sum(spectrum) - figures["sum"]) > 1e-9:
        problems.append("sum")
    if min(spectrum) <= 0.0:
        problems.append("not positive")
    maxima = local_maxima(spectrum, peak / 5.0)
    if maxima != figures["maxima"]:
        problems.append(f"local maxima {maxima}")
    return problems


def build():
    red = combine(fit(RED_SHAPES, FIGURES[1]), RED_SHAPES)
    green = combine(fit(GREEN_SHAPES, FIGURES[2]), GREEN_SHAPES)
    blue_figures = dict(FIGURES[3], points=FIGURES[3]["points"] + BLUE_DESIGN)
    blue = combine(fit(BLUE_SHAPES, blue_figures), BLUE_SHAPES)
    total, white = white_from([red, green, blue])
    spectra = [white, red, green, blue]
    problems = []
    for spectrum, figures in zip(spectra, FIGURES):
        problems += [f"{figures['name']}: {p}" for p in check(spectrum, figures)]
    ratios = [white[at(w)] / total[at(w)] for w in range(420, 701)]
    if min(ratios) < 0.95 or max(ratios) > 1.09:
        problems.append(f"white/sum ratio {min(ratios):.4f} .. {max(ratios):.4f}")
    return spectra, problems, (min(ratios), max(ratios))


def write(path, spectra):
    lines = [
        "// Generated by `python3 tools/demo_spectra/generate_demo_spectra.py`. Do not edit: change the generator",
        "// and run it again.",
        "",
        '#include "DemoSpectra.h"',
        "",
        "namespace demo_spectra {",
        "",
        "// White, red, green and blue light; spectral radiance, 380 to 780 nm in 1 nm steps.",
        "const double kSpectra[kCount][kPoints] = {",
    ]
    for spectrum, figures in zip(spectra, FIGURES):
        lines.append(f"    // {figures['name']}")
        lines.append("    {")
        for start in range(0, POINTS, 6):
            row = ", ".join(f"{v:.10e}" for v in spectrum[start:start + 6])
            lines.append(f"        {row},")
        lines.append("    },")
    lines += ["};", "", "}  // namespace demo_spectra", ""]
    with open(path, "w", encoding="ascii") as out:
        out.write("\n".join(lines))


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "instrument", "drivers", "demo", "DemoSpectra.cpp")
    spectra, problems, ratios = build()
    if problems:
        for p in problems:
            print(p, file=sys.stderr)
        return 1
    write(path, spectra)
    print(f"wrote {path}; white/sum ratio from 420 to 700 nm: {ratios[0]:.4f} .. {ratios[1]:.4f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
