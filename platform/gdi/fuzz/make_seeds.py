#!/usr/bin/env python3
"""Writes the seed corpus of the bitmap file reader: small bitmap files of every depth the reader takes,
made field by field with Python's struct (independently of the reader).

Usage: make_seeds.py [CORPUS_FOLDER]   (default: corpus/ beside this script)
"""

import os
import struct
import sys


def bitmap(width, height, bits, rows, colours=(), compression=0, masks=()):
    """A bitmap file: rows top first as bytes (padded here); colours as (r, g, b)."""
    stride = (width * bits + 31) // 32 * 4
    # A positive height stores the bottom row first.
    ordered = reversed(rows) if height > 0 else rows
    pixels = b"".join(row.ljust(stride, b"\0") for row in ordered)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in colours)
    extra = b"".join(struct.pack("<I", m) for m in masks)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, len(pixels), 2835, 2835,
                       len(colours), 0)
    offset = 14 + len(info) + len(extra) + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + extra + table + pixels


SEEDS = {
    "rgb24_2x2": bitmap(2, 2, 24, [bytes([0, 0, 255, 255, 255, 255]), bytes([255, 0, 0, 0, 255, 0])]),
    "rgb24_top_down": bitmap(1, -2, 24, [bytes([0, 0, 255]), bytes([255, 0, 0])]),
    "palette8": bitmap(2, 1, 8, [bytes([1, 0])], colours=[(128, 0, 0), (0, 255, 0)]),
    "palette4": bitmap(3, 1, 4, [bytes([0x10, 0x20])], colours=[(0, 0, 0), (255, 0, 0), (0, 0, 255)]),
    "mono1": bitmap(3, 1, 1, [bytes([0xA0])], colours=[(0, 0, 0), (255, 255, 255)]),
    "rgb555": bitmap(1, 1, 16, [struct.pack("<H", 0x7C00)]),
    "bitfields32": bitmap(1, 1, 32, [struct.pack("<I", 0x00336699)], compression=3,
                          masks=(0x00FF0000, 0x0000FF00, 0x000000FF)),
}


def main(argv):
    folder = argv[0] if argv else os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    os.makedirs(folder, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
