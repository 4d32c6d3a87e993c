#!/usr/bin/env python3
"""Spectral-integration figures of the tests: sums of the CIE 1931 functions and of the scotopic V',
tristimulus values of illuminants from the CIE tables, and the colour meter of the simulated instrument.

    /usr/bin/python3 tools/colour_checks/integration.py

Sums are plain sums over 380..780 nm at 1 nm unless a block says otherwise; every number comes from the
CIE files (and, for the simulated instrument, from its stored spectra in DemoSpectra.cpp).
"""

import os
import re

from colour_checks import ROOT, arguments, daylight, heading, interpolate_1nm, read_cmf, read_columns, show

RANGE_1NM = range(380, 781)
RANGE_5NM = range(380, 781, 5)


def tristimulus(spectrum, cmf, wavelengths):
    return [sum(spectrum[nm] * f[nm] for nm in wavelengths) for f in cmf]


def relative(XYZ):
    return [100.0 * v / XYZ[1] for v in XYZ]


def demo_spectra():
    """The stored spectra of the simulated instrument (white, red, green, blue), 380..780 nm."""
    path = os.path.join(ROOT, "instrument", "drivers", "demo", "DemoSpectra.cpp")
    with open(path) as source:
        text = source.read()
    blocks = re.findall(r"//\s*(\w+)\s*\{([^}]*)\}", text.split("kSpectra", 1)[1])
    spectra = {}
    for name, body in blocks:
        values = [float(v) for v in re.findall(r"[-+0-9.eE]+", body)]
        if len(values) != 401:
            raise SystemExit(f"{path}: {name} has {len(values)} values, not 401")
        spectra[name] = dict(zip(RANGE_1NM, values))
    return spectra


def main():
    args = arguments(__doc__.splitlines()[0])
    cmf2 = read_cmf(args.data, 2)
    equal_energy = {nm: 1.0 for nm in RANGE_1NM}

    heading("CalculateRoutineIntegrationTest, RadianceOfAnEqualEnergySpectrum")
    show("683 x the sums of x-bar, y-bar, z-bar (CIE 1931)",
         *(683.0 * v for v in tristimulus(equal_energy, cmf2, RANGE_1NM)))
    scotopic = read_columns(args.data, "scotopic_v_prime_1nm.csv")["v"]
    print("  (also LightSourceRadiometryTest, ScotopicLuminanceOfEqualEnergy)")
    show("1700 x the sum of V'(lambda) (CIE 1951)", 1700.0 * sum(scotopic[nm] for nm in RANGE_1NM))

    illuminants = read_columns(args.data, "illuminant_spd_5nm.csv")
    basis = read_columns(args.data, "daylight_basis_5nm.csv")
    heading("CalculateRoutineIntegrationTest, RelativeTristimulusValuesOfASource: D65 at 5 nm, 2 degrees")
    show("from the CIE 5-nm D65 table", *relative(tristimulus(illuminants["D65"], cmf2, RANGE_5NM)))
    show("from the daylight basis functions", *relative(tristimulus(daylight(basis, 6500.0), cmf2, RANGE_5NM)))

    heading("WeightingTableProviderTest, TheTenNanometreF12BlockHasAWhiteOfItsOwn: 1-nm F12, 2 degrees")
    f12 = interpolate_1nm(illuminants["FL12"])
    show("white X, Y, Z of F12 joined by straight lines", *relative(tristimulus(f12, cmf2, RANGE_1NM)))

    heading("ZeltDemoTest, ColourMeterGivesXyzThroughTheColourLibrary: 683 x sum S x-bar, 2 degrees")
    for name, spectrum in demo_spectra().items():
        show(f"{name}", *(683.0 * v for v in tristimulus(spectrum, cmf2, RANGE_1NM)))


if __name__ == "__main__":
    main()
