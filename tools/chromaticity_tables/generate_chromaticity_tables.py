#!/usr/bin/env python3
"""Writes the chromaticity graph's locus tables as C++ source into controls/chromaticity/.

    python3 tools/chromaticity_tables/generate_chromaticity_tables.py [--data DIR] [--out DIR]

Run from the repository root; the defaults read ../shared/data/cie and write controls/chromaticity/. Only
the standard library is used and the output depends on nothing but the input files, so running it twice
gives the same bytes. The build never runs it: the source it writes is committed.

Source data: the CIE 1931 2-degree and CIE 1964 10-degree colour-matching functions at 1 nm
(cmf_cie1931_2deg_1nm.csv, cmf_cie1964_10deg_1nm.csv; CIE data as published by CVRL, taken from the
colour-science package, BSD-3-Clause).

What it writes (ChromaticityTableData.cpp):
  * the spectrum locus of each observer at 74 wavelengths: x = X / (X + Y + Z), y likewise, from the
    1-nm values at that wavelength, rounded to 5 decimals;
  * the u'v' locus of each observer at 380..700 nm in 5-nm steps: the rounded xy row converted in single
    precision (d = 12 y - 2 x + 3, u' = 4 x / d, v' = 9 y / d) and rounded to 5 decimals;
  * the black-body locus of each observer: Planck's law with c2 = 1.4388e-2 m K, weighted by the
    colour-matching functions and summed from 380 to 780 nm in 1-nm steps, x and y rounded to 4 decimals;
  * the label alignment of each wavelength of the labelled locus (-1 for none).
"""

import argparse
import csv
import math
import os
import struct

LOCUS_NM = ([380, 385, 390, 395, 400, 404] + list(range(405, 481, 5)) +
            [482, 485, 487, 490, 492, 495, 497, 500, 502, 505, 507, 510, 512, 515, 517] +
            list(range(520, 701, 5)))
UV_NM = list(range(380, 701, 5))

KELVIN_10 = (list(range(1010, 1491, 20)) + [1500] + list(range(1530, 1991, 20)) + [2000] +
             list(range(2030, 2291, 20)) + list(range(2340, 4001, 20)) + list(range(4100, 7001, 100)) +
             list(range(7200, 10001, 200)) + list(range(11000, 20001, 1000)))
KELVIN_2 = KELVIN_10 + [100000]

C2 = 1.4388e-2  # m K

# Text alignments of the wavelength labels: 0 left/top, 2 right/top, 8 left/bottom, 24 left/baseline.
LABELS_COMMON = {450: 8, 460: 2, 470: 2, 480: 2, 490: 8, 500: 24, 510: 0, 650: 8}
LABELS_COMMON.update({nm: 8 for nm in range(520, 621, 10)})
LABELS_2 = dict(LABELS_COMMON)
LABELS_10 = dict(LABELS_COMMON)
LABELS_10.update({380: 8, 630: 8})


def read_cmf(path):
    table = {}
    with open(path, newline='') as f:
        for row in csv.DictReader(f):
            table[int(row['nm'])] = (float(row['xbar']), float(row['ybar']), float(row['zbar']))
    return table


def f32(v):
    return struct.unpack('<f', struct.pack('<f', v))[0]


def locus(cmf):
    rows = []
    for nm in LOCUS_NM:
        x, y, z = cmf[nm]
        s = x + y + z
        rows.append((nm, round5(x / s), round5(y / s)))
    return rows


def round5(v):
    return float('%.5f' % v)


def uv(xy_rows):
    by_nm = {nm: (x, y) for nm, x, y in xy_rows}
    rows = []
    for nm in UV_NM:
        x, y = (f32(v) for v in by_nm[nm])
        d = f32(f32(f32(12 * y) - f32(2 * x)) + 3)
        rows.append((nm, round5(f32(f32(4 * x) / d)), round5(f32(f32(9 * y) / d))))
    return rows


def black_body(cmf, kelvins):
    rows = []
    for t in kelvins:
        sx = sy = sz = 0.0
        for nm in range(380, 781):
            lam = nm * 1e-9
            m = lam ** -5 / math.expm1(C2 / (lam * t))
            xb, yb, zb = cmf[nm]
            sx += m * xb
            sy += m * yb
            sz += m * zb
        s = sx + sy + sz
        rows.append((t, float('%.4f' % (sx / s)), float('%.4f' % (sy / s))))
    return rows


def emit_rows(name, rows, decimals):
    out = ['const ChromaticityRecord %s[%d] = {' % (name, len(rows))]
    for key, x, y in rows:
        out.append('    {%d, %.*ff, %.*ff},' % (key, decimals, x, decimals, y))
    out.append('};')
    return out


def emit_labels(name, labels):
    values = [labels.get(nm, -1) for nm in LOCUS_NM]
    out = ['const int %s[%d] = {' % (name, len(values))]
    for i in range(0, len(values), 16):
        out.append('    ' + ' '.join('%d,' % v for v in values[i:i + 16]))
    out.append('};')
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--data', default='../shared/data/cie')
    parser.add_argument('--out', default='controls/chromaticity')
    args = parser.parse_args()
    cmf2 = read_cmf(os.path.join(args.data, 'cmf_cie1931_2deg_1nm.csv'))
    cmf10 = read_cmf(os.path.join(args.data, 'cmf_cie1964_10deg_1nm.csv'))
    xy2, xy10 = locus(cmf2), locus(cmf10)
    lines = [
        '// Written by tools/chromaticity_tables/generate_chromaticity_tables.py from the CIE 1931 2-degree and',
        '// CIE 1964 10-degree colour-matching functions at 1 nm; edit the script, not this file.',
        '',
        '#include "chromaticity/ChromaticityTableData.h"',
        '',
        'namespace zovaroxy {',
        '',
    ]
    lines += emit_rows('kSpectrumLocusXY2', xy2, 5) + ['']
    lines += emit_rows('kSpectrumLocusXY10', xy10, 5) + ['']
    lines += emit_rows('kSpectrumLocusUV2', uv(xy2), 5) + ['']
    lines += emit_rows('kSpectrumLocusUV10', uv(xy10), 5) + ['']
    lines += emit_rows('kBlackBody2', black_body(cmf2, KELVIN_2), 4) + ['']
    lines += emit_rows('kBlackBody10', black_body(cmf10, KELVIN_10), 4) + ['']
    lines += emit_labels('kLabelAlign2', LABELS_2) + ['']
    lines += emit_labels('kLabelAlign10', LABELS_10) + ['']
    lines += ['}  // namespace zovaroxy', '']
    with open(os.path.join(args.out, 'ChromaticityTableData.cpp'), 'w', newline='\n') as f:
        f.write('\n'.join(lines))


if __name__ == '__main__':
    main()
