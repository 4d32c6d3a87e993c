#!/usr/bin/env python3
"""Lists what a document package (".lmx") holds, read with nothing but struct.

Usage: read_lmx_package.py PACKAGE

Prints one line per field: "N <entries>", "L <name bytes>", "name <stored name>" for each line of the name
text, "picture <size>" for each picture, "document <size>" and "left <bytes after the document>".
The package is little-endian: int32 N, int32 L, L bytes of names (each ending in CR LF), then each
picture as int32 size and its bytes, then int32 size and the bytes of the document file.
"""

import struct
import sys


def main(path):
    with open(path, "rb") as f:
        data = f.read()
    at = 0

    def int32():
        nonlocal at
        (value,) = struct.unpack_from("<i", data, at)
        at += 4
        return value

    entries = int32()
    length = int32()
    print("N", entries)
    print("L", length)
    names = data[at:at + length].decode("latin-1")
    at += length
    for name in names.split("\r\n")[:-1]:
        print("name", name)
    for _ in range(entries - 2):
        size = int32()
        print("picture", size)
        at += size
    size = int32()
    print("document", size)
    at += size
    print("left", len(data) - at)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
