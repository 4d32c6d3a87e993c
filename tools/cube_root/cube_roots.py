#!/usr/bin/python3
"""Numbers behind the colour library's cube root (colour/CubeRoot.cpp) and its tests.

  cube_roots.py polynomial   the coefficients of its first approximation: the Chebyshev interpolant of
                             degree 8 of m^(1/3) on 1 <= m <= 2, in powers of s = m - 1.5, with its
                             largest relative error
  cube_roots.py cases        the inputs of the test table with their correctly rounded cube roots,
                             decided by exact rational arithmetic
  cube_roots.py check FILE   FILE holds lines "x y" (repr of doubles); counts the y that are not the
                             correctly rounded cube root of x
"""

import math
import random
import struct
import sys
from fractions import Fraction

import numpy as np
from numpy.polynomial import chebyshev, polynomial

DEGREE = 8


def neighbour(y, step):
    bits = struct.unpack('<q', struct.pack('<d', y))[0]
    return struct.unpack('<d', struct.pack('<q', bits + step))[0]


def correctly_rounded_cube_root(x):
    """The double nearest to the real cube root of a positive double x."""
    exact = Fraction(x)
    y = math.cbrt(x)
    while True:
        above = (Fraction(y) + Fraction(neighbour(y, 1))) / 2
        below = (Fraction(y) + Fraction(neighbour(y, -1))) / 2
        if above ** 3 < exact:
            y = neighbour(y, 1)
        elif below ** 3 > exact:
            y = neighbour(y, -1)
        else:
            return y


def polynomial_coefficients():
    nodes = np.cos(np.pi * (np.arange(DEGREE + 1) + 0.5) / (DEGREE + 1)) / 2.0  # s in [-0.5, 0.5]
    cheb = chebyshev.chebfit(2.0 * nodes, np.cbrt(nodes + 1.5), DEGREE)
    # From Chebyshev polynomials of 2s to powers of s.
    power = chebyshev.cheb2poly(cheb) * 2.0 ** np.arange(DEGREE + 1)
    s = np.linspace(-0.5, 0.5, 100001)
    error = np.max(np.abs(polynomial.polyval(s, power) / np.cbrt(s + 1.5) - 1.0))
    return power, error


def cases():
    picked = [
        1.0, 8.0, 27.0, 0.125, 1.0 / 1024.0,   # exact cubes
        2.0, 3.0, 4.0, 0.5,                    # the ends of the reduced range and its middle
        neighbour(8.0, -1), neighbour(8.0, 1), neighbour(1.0, -1), neighbour(1.0, 1),
        0.008856, neighbour(0.008856, 1),      # where L* turns from the linear part to the root
        0.95047, 1.08883, 1.2,
        1e-300, 2.2250738585072014e-308,       # the smallest normal
        1.7976931348623157e308,                # the largest double
        3.4028234663852886e38,                 # FLT_MAX
    ]
    rng = random.Random(1976)
    picked += [rng.uniform(0.008856, 1.2) for _ in range(12)]
    picked += [rng.uniform(1.0, 8.0) * 2.0 ** rng.randint(-900, 900) for _ in range(6)]
    # Ratios where the C library's root (glibc 2.36) is two units in the last place off.
    far = []
    while len(far) < 3:
        x = rng.uniform(0.008856, 1.2)
        y = correctly_rounded_cube_root(x)
        if abs(math.cbrt(x) - y) >= 2 * math.ulp(y):
            far.append(x)
    picked += far
    return [(x, correctly_rounded_cube_root(x)) for x in picked]


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ''
    if command == 'polynomial':
        power, error = polynomial_coefficients()
        for c in power:
            print(repr(float(c)) + ',')
        print('largest relative error', error, 'about 2^%.1f' % math.log2(error))
    elif command == 'cases':
        for x, y in cases():
            print('{%r, %r},' % (x, y))
    elif command == 'check':
        wrong = total = 0
        with open(sys.argv[2]) as lines:
            for line in lines:
                x, y = (float(v) for v in line.split())
                total += 1
                wrong += correctly_rounded_cube_root(x) != y
        print(wrong, 'of', total, 'not correctly rounded')
    else:
        print(__doc__)
        sys.exit(1)


if __name__ == '__main__':
    main()
