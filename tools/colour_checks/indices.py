#!/usr/bin/env python3
"""Index figures of the colour tests: whiteness, tint and yellowness formulas, the filter values, the
standard depth, status A and T densities and ISO and TAPPI brightness.

    /usr/bin/python3 tools/colour_checks/indices.py

The densities come from the status A and T spectral products in densitometry_status_A_T_10nm.csv, each
channel over 360..800 nm scaled to sum 0.00001 and summed against the spectrum over 360..780 nm; the
brightness weights are the ISO 2470 R457 and TAPPI functions.
"""

import math

from colour_checks import arguments, float32, heading, read_columns, show, yxy

XYZ = (80.0, 85.0, 100.0)  # a slightly bluish white
D65_2 = (95.047, 100.0, 108.883)
D65_10 = (94.811, 100.0, 107.304)


def cie_whiteness(sample_yxy, white_xyz, ten_degree):
    Y, x, y = sample_yxy
    _, xn, yn = yxy(white_xyz)
    return (Y + 800.0 * (xn - x) + 1700.0 * (yn - y),
            (900.0 if ten_degree else 1000.0) * (xn - x) - 650.0 * (yn - y))


def astm_e313(sample_yxy, xn, yn, ten_degree):
    Y, x, y = sample_yxy
    return (Y + 800.0 * (xn - x) + 1700.0 * (yn - y),
            (900.0 if ten_degree else 1000.0) * (xn - x) - 650.0 * (yn - y))


def standard_depth(C, h):
    """S C + 6 exp(-S C / 6) + 20.4, S the cubic in the hue of the segment that holds h."""
    segments = ((52, 0, (0.327, 0.00173, -2.13e-5, 8.68e-7)), (79, 52, (0.481, 0.00657, 0.000114, -3.5e-6)),
                (135, 79, (0.673, 0.00508, -0.000169, 1.07e-6)), (203, 135, (0.614, -0.00383, 1.02e-5, 6.4e-8)),
                (267, 203, (0.421, -0.00156, 2.32e-5, -4.82e-7)), (302, 267, (0.29, -0.00451, -6.93e-5, 2.43e-6)),
                (340, 302, (0.151, -0.00044, 0.000185, -2.3e-6)), (360, 340, (0.276, 0.00369, -7.66e-5, 9.22e-7)))
    for upper, h0, a in segments:
        if h <= upper:
            hh = h - h0
            S = a[0] + a[1] * hh + a[2] * hh ** 2 + a[3] * hh ** 3
            return S * C + 6.0 * math.exp(-S * C / 6.0) + 20.4
    return None


ISO_R457 = {400: 1.0, 410: 6.7, 420: 18.2, 430: 34.5, 440: 57.6, 450: 82.5, 460: 100.0, 470: 88.7,
            480: 53.1, 490: 20.3, 500: 5.6, 510: 0.3}
TAPPI = {390: -0.18125, 400: 1.875, 410: 13.525, 420: 36.53125, 430: 69.1375, 440: 114.7375, 450: 165.79375,
         460: 199.88125, 470: 177.33125, 480: 106.10625, 490: 41.0, 500: 10.95625, 510: 0.84375, 520: -0.1375}


def brightness(spectrum, weights):
    """Weighted mean of a spectrum in percent x 1000, as percent."""
    return sum(spectrum[nm] * w for nm, w in weights.items()) / sum(weights.values()) * 0.001


def densities(spectrum, products, status):
    out = []
    for channel in ("blue", "green", "red"):
        column = products[f"{status}_{channel}"]
        total = sum(column[nm] for nm in range(360, 801, 10))
        weights = {nm: column[nm] / total * 0.00001 for nm in range(360, 801, 10)}
        out.append(-math.log10(sum(weights[nm] * spectrum[nm] for nm in range(360, 781, 10))))
    return out


def main():
    args = arguments(__doc__.splitlines()[0])
    sample_yxy = yxy(XYZ)
    X, Y, Z = XYZ

    heading("IndicesWhitenessTest, OneValueFormulas: X Y Z = 80, 85, 100; Hunter L a b = 92, -1.5, 3")
    show("WIa = 3.388 Z - 3 Y", 3.388 * Z - 3.0 * Y)
    show("Taube = 3.3834 Z - 3 Y", 3.3834 * Z - 3.0 * Y)
    show("Hunter = 100 - sqrt((100 - L)^2 + a^2 + b^2)", 100.0 - math.sqrt(8.0 ** 2 + 1.5 ** 2 + 3.0 ** 2))
    show("Stensby = L + 3 a - 3 b", 92.0 + 3.0 * -1.5 - 3.0 * 3.0)
    show("WB = Z / 1.181", Z / 1.181)
    show("YI D1925 = 100 (1.28 X - 1.06 Z) / Y", 100.0 * (1.28 * X - 1.06 * Z) / Y)
    show("YI E313-73 = 100 (1 - 0.847 Z / Y)", 100.0 * (1.0 - 0.847 * Z / Y))
    print("  (WIb also in IndicesCalculatorTest, ValuesFollowTheKeptObserver)")
    for k0, k1 in ((3.4, 3.895), (3.448, 3.904)):
        show(f"WIb = Y + {k0} Z - {k1} X, constants as float32", Y + float32(k0) * Z - float32(k1) * X)

    heading("IndicesWhitenessTest, CieWhitenessAndTintAgainstD65 (and IndicesCalculatorTest)")
    show("white x, y of D65, 2 degrees", *yxy(D65_2)[1:])
    show("white x, y of D65, 10 degrees", *yxy(D65_10)[1:])
    show("W, T against the 2-degree white", *cie_whiteness(sample_yxy, D65_2, False))
    show("W, T against the 10-degree white (tint factor 900)", *cie_whiteness(sample_yxy, D65_10, True))

    heading("IndicesWhitenessTest, AstmE313WindowDecidesSuccess (succeeds when 40 < W < 5 Y - 280, |T| < 3)")
    for name, sample in (("the white point itself", (85.0, 0.3101, 0.3161)), ("tint 3.5", (85.0, 0.3066, 0.3161)),
                         ("tint -3.5", (85.0, 0.3136, 0.3161)),
                         ("W 36", (70.0, 0.32005495495495495, 0.3314153153153153)),
                         ("W 150", (85.0, 0.29106846846846846, 0.28682072072072073))):
        show(f"C, 2 degrees, {name}: W, T", *astm_e313(sample, 0.3101, 0.3161, False))
    show("D65, 10 degrees, Y x y = 90, 0.31, 0.328: W, T", *astm_e313((90.0, 0.31, 0.328), 0.3138, 0.3310, True))

    heading("IndicesWhitenessTest, GanzIsLinearInYxy")
    D, P, Q, C, m, n, k = 1.0, -1868.322, -3695.690, 1809.441, -1001.223, 748.366, 68.261
    show("W = D Y + P x + Q y + C, T = m x + n y + k",
         D * sample_yxy[0] + P * sample_yxy[1] + Q * sample_yxy[2] + C, m * sample_yxy[1] + n * sample_yxy[2] + k)

    heading("IndicesWhitenessTest, YellownessCoefficientPairs: 100 (a X - b Z) / Y")
    for name, a, b in (("E313-96 2/C", 1.2769, 1.0592), ("E313-96 10/D65", 1.3013, 1.1498),
                       ("DIN 6167 10/D65", 1.301, 1.149)):
        show(name, 100.0 * (a * X - b * Z) / Y)

    heading("IndicesWhitenessTest, StandardDepthSegments: L* 50, C* 30")
    for h in (52.0, 52.0001, 200.0, 360.0, 360.5):
        depth = standard_depth(30.0, h)
        print(f"  hue {h}: {'outside every segment' if depth is None else repr(depth)}")

    heading("IndicesCalculatorTest, OneFormulaPerItem: filter values, D65 / 2 degrees (d 1.089, c 0.770, b 0.180)")
    show("3002 Rx = (X - b Z / d) / c, 3022 Rz = Z / d", (X - 0.180 * Z / 1.089) / 0.770, Z / 1.089)

    heading("IndicesSpectralTest, WorkedDensitiesAndBrightness (and IndicesCalculatorTest): 20 % + 1.5 % per 10 nm")
    ramp = {360 + 10 * n: 20000.0 + 1500.0 * n for n in range(43)}
    products = read_columns(args.data, "densitometry_status_A_T_10nm.csv")
    for status in ("A", "T"):
        show(f"status {status} blue, green, red", *densities(ramp, products, status))
    show("ISO brightness (R457), TAPPI brightness", brightness(ramp, ISO_R457), brightness(ramp, TAPPI))


if __name__ == "__main__":
    main()
