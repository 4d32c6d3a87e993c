#!/usr/bin/env python3
"""Light-source figures of the tests: spectrum-locus chromaticities, the dominant wavelength and purity
by the nearest 1-nm locus direction, and the visible-range metamerism index with synthetic samples.

    /usr/bin/python3 tools/colour_checks/light_sources.py

The locus is taken from the CIE 1931 and 1964 1-nm colour-matching functions; the illuminants are A by
Planck's law, F2 from the CIE 5-nm table and the D series from the daylight basis functions.
"""

import math

from colour_checks import arguments, daylight, heading, lab, planck_a, read_cmf, read_columns, show

EQUAL_ENERGY = (1.0 / 3.0, 1.0 / 3.0)
D65_xy = (0.31271, 0.32902)


def locus(cmf):
    xbar, ybar, zbar = cmf
    points = {}
    for nm in xbar:
        s = xbar[nm] + ybar[nm] + zbar[nm]
        points[nm] = (xbar[nm] / s, ybar[nm] / s)
    return points


def direction(origin, point):
    return math.atan2(point[1] - origin[1], point[0] - origin[0]) % (2.0 * math.pi)


def crossing(white, sample, p, q):
    """Where the ray from the white through the sample meets the line through p and q."""
    dx, dy = sample[0] - white[0], sample[1] - white[1]
    ex, ey = q[0] - p[0], q[1] - p[1]
    t = ((p[0] - white[0]) * ey - (p[1] - white[1]) * ex) / (dx * ey - dy * ex)
    return white[0] + t * dx, white[1] + t * dy


def dominant_by_direction(points, white, sample):
    """Whole-nanometre dominant wavelength (negative when complementary) and purity in percent.

    The directions from the white to the locus at 380..699 nm are compared with the direction of the
    sample; a sample between the directions of 380 and 699 nm lies towards the purple line and is turned
    half a circle. Purity is measured against the nearest locus point, or the 380-780 nm purple line.
    """
    table = [direction(white, points[nm]) for nm in range(380, 700)]
    h = direction(white, sample)
    sign = 1
    if table[0] < h < table[-1]:
        sign, h = -1, h - math.pi
    index = min(range(len(table)), key=lambda i: abs(table[i] - h))
    if sign > 0:
        end = points[380 + index]
    else:
        end = crossing(white, sample, points[380], points[780])
    purity = 100.0 * math.dist(white, sample) / math.dist(white, end)
    return sign * (380 + index), purity


def visible_metamerism(daylight_5nm, source_5nm, samples, cmf10):
    """Mean CIELAB difference of each sample under the daylight and under the source, each its own white."""
    waves = range(400, 701, 5)

    def tristimulus(spectrum, factor):
        return [sum(f[nm] * spectrum[nm] * factor(nm) for nm in waves) for f in cmf10]

    whites = [tristimulus(s, lambda nm: 1.0) for s in (daylight_5nm, source_5nm)]
    total = 0.0
    for sample in samples:
        reference, test = (lab(tristimulus(s, sample), w) for s, w in zip((daylight_5nm, source_5nm), whites))
        total += math.dist(reference, test)
    return total / len(samples)


def synthetic_factor(pair, nm):
    # The made-up sample spectra of the test: smooth waves, the same five for every daylight type.
    return 0.3 + 0.2 * math.sin((nm - 400) / 300.0 * math.pi * (pair + 1))


def main():
    args = arguments(__doc__.splitlines()[0])
    points = {2: locus(read_cmf(args.data, 2)), 10: locus(read_cmf(args.data, 10))}

    heading("Spectrum-locus chromaticities x, y (CIE 1931 2 degrees, CIE 1964 10 degrees)")
    for observer, nm in ((2, 380), (2, 520), (2, 700), (10, 400), (10, 520), (10, 780)):
        show(f"{observer} degrees, {nm} nm", *points[observer][nm])

    heading("LightSourceDominantTest, HueAngleMethodGivesWholeNanometres: wavelength, purity %")
    for observer, white, sample in ((2, EQUAL_ENERGY, (0.35, 0.2)), (2, EQUAL_ENERGY, (0.5, 0.4)),
                                    (10, EQUAL_ENERGY, (0.5, 0.4)), (2, D65_xy, (0.2, 0.6))):
        show(f"{observer} degrees, white {tuple(round(v, 5) for v in white)}, x y {sample}",
             *dominant_by_direction(points[observer], white, sample))

    heading("LightSourceMetamerismTest, IndexWithSyntheticSamples: 10 degrees, 400..700 nm at 5 nm")
    cmf10 = read_cmf(args.data, 10)
    basis = read_columns(args.data, "daylight_basis_5nm.csv")
    f2 = read_columns(args.data, "illuminant_spd_5nm.csv")["FL2"]
    sources = {"A": {nm: planck_a(nm) for nm in range(400, 701, 5)}, "F2": f2,
               "D65": daylight(basis, 6500.0), "D50": daylight(basis, 5000.0)}
    samples = [lambda nm, p=pair: synthetic_factor(p, nm) for pair in range(5)]
    for source, reference in (("A", "D65"), ("A", "D50"), ("F2", "D65"), ("D65", "D65"), ("D50", "D50")):
        show(f"{source} against {reference}",
             visible_metamerism(sources[reference], sources[source], samples, cmf10))


if __name__ == "__main__":
    main()
