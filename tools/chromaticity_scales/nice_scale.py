#!/usr/bin/env python3
"""Expected values of the chromaticity graph's automatic scales, computed from the written rules in double
precision and stored as 32-bit floats (struct round trip). Prints the rows of the scale tests."""
import math
import struct


def f32(v):
    return struct.unpack('f', struct.pack('f', v))[0]


def step_above(value, step):
    n = math.trunc(value / step)
    return (n + 1) * step if n >= 0 else n * step


def step_below(value, step):
    m = math.trunc(value / step)
    if m < 0 or (m == 0 and value != 0):
        m -= 1
    return m * step


def nice_scale(high, low, d):
    high, low = f32(high), f32(low)
    span = high - low or 1.0
    p = 10.0 ** math.floor(math.log10(abs(span)))
    top, bottom = step_above(high, p), step_below(low, p)
    smallest = 10.0 ** -d
    span2 = max(top - bottom, smallest)
    q = 10.0 ** math.floor(math.log10(span2))
    k = math.trunc(span2 / q)
    q = max(q, smallest)
    major, minor = {1: (q / 2, q / 4), 2: (q / 2, q / 2), 3: (q, q / 2), 4: (2 * q, q), 6: (2 * q, q),
                    7: (2 * q, q), 8: (2 * q, q), 9: (5 * q, 2.5 * q)}.get(k, (q, q))
    return tuple(f32(v) for v in (step_above(high, major), step_below(low, major), major, minor))


def round_to(v, digits):
    return f32(float('%.*f' % (max(digits, 0), v)))


def single_point_plane(x, y, d):
    """All plane Auto flags set, one point (x, y): centres, half width, units."""
    u = nice_scale(0.5 * 1.0, 0.0, d)[2]  # s = 1 for a zero span; the unit of NiceScale(0.5 s, 0, d)
    cx = round_to(f32(math.trunc(((f32(x) + f32(x)) / u + 1) * 0.5) * u), d - 1)
    cy = round_to(f32(math.trunc(((f32(y) + f32(y)) / u + 1) * 0.5) * u), d - 1)
    r = max(abs(f32(x) - cx), abs(f32(y) - cy)) or 0.5
    return (cx, cy) + nice_scale(r, -r, d)


def first_item_all_auto(high, low, d):
    """All four first-item Auto flags set: minimum, maximum, major and minor unit."""
    top, bottom, major, minor = nice_scale(high, low, d)
    top = round_to(step_above(top, major), d)
    m = math.trunc(bottom / major)
    if m <= 0:
        m -= 1
    return (round_to(m * major, d), top, major, minor)


if __name__ == '__main__':
    for args in [(100, 0, 1), (0.3, 0, 2), (87.3, 12.4, 2), (-5, -42, 0), (1, 1, 2), (0.25, 0, 2), (0.5, 0.5, 3)]:
        print('NiceScale', args, nice_scale(*args))
    for args in [(87.3, 12.4, 2), (5, 5, 1)]:
        print('first item', args, first_item_all_auto(*args))
    for args in [(0.3127, 0.3290, 3), (0.5, 0.5, 2), (0.2, 0.2, 0)]:
        print('single point', args, single_point_plane(*args))
