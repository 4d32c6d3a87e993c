#!/usr/bin/env python3
"""Munsell difference-grade figure of the colour tests: colour depth, clearness and the grade of two
Munsell colours H V C (hue on a 10-unit circle).

    /usr/bin/python3 tools/colour_checks/munsell.py
"""

import math

from colour_checks import arguments, heading, show


def hue_step(a, b):
    """Distance of two hues on the 10-unit circle."""
    return 5.0 - abs(abs(b - a) - 5.0)


def depth(H, V, C):
    return 10.0 ** ((hue_step(8.5, H) + 0.5) * C / 100.0 + math.log10(2.0) * (10.0 - V) / 2.0)


def clearness(H, V, C):
    return 10.0 * C / (V * (10.0 - V))


def grade(first, second):
    (H1, V1, C1), (H2, V2, C2) = first, second
    D1, D2 = depth(*first), depth(*second)
    g = 0.04 * V1 * (10.0 - V2) * (clearness(*second) - clearness(*first))
    E = math.sqrt(g ** 2 + (D2 - D1) ** 2 + abs(1.0 - math.cos(0.6283185307 * hue_step(H1, H2))) * C1 * C2)
    P = ((1.1 - 0.65 * math.cos(0.6283185307 * hue_step(2.5, H1))) * E / D1) ** 0.3
    return 5.5 - math.log2(1.0 + 66.666667 * P * E / D1)


def main():
    arguments(__doc__.splitlines()[0])
    heading("MunsellConversionTest, DifferenceGrade: 5/5/6 against 5.5/5.2/6.5")
    first, second = (5.0, 5.0, 6.0), (5.5, 5.2, 6.5)
    show("depth of each", depth(*first), depth(*second))
    show("clearness of each", clearness(*first), clearness(*second))
    show("grade", grade(first, second))


if __name__ == "__main__":
    main()
