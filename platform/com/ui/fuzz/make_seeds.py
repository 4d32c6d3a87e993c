#!/usr/bin/env python3
"""Writes the seed corpus of the Object Descriptor reader: descriptors laid out as the standard structure
(little-endian: cbSize, clsid, dwDrawAspect, sizel, pointl, dwStatus and the two name offsets, 52 bytes)
followed by UTF-16 names. Run from this folder: python3 make_seeds.py"""

import struct

CLSID = bytes(range(16))


def descriptor(full_name, source_name, size=(2540, 1270), grab=(127, 254)):
    names = b""
    offsets = []
    for name in (full_name, source_name):
        if name:
            offsets.append(52 + len(names))
            names += name.encode("utf-16-le") + b"\0\0"
        else:
            offsets.append(0)
    head = struct.pack("<I16sI2i2iIII", 52 + len(names), CLSID, 1, *size, *grab, 0x20, *offsets)
    return head + names


SEEDS = {
    "named": descriptor("Graph", "Lumetra"),
    "unnamed": descriptor("", ""),
    "source_only": descriptor("", "Layout", size=(0, 0), grab=(-10, -20)),
}

for name, data in SEEDS.items():
    with open(f"corpus/{name}", "wb") as f:
        f.write(data)
