#!/usr/bin/env python3
"""Writes the seed corpus of the colour library's readers into corpus/<reader>/ (run from anywhere).

UserIlluminant: three records, each a name as the archive stores a short string (one length byte, the
characters) and 401 little-endian doubles. HueAngleFile: one angle in radians a line. Munsell: three
little-endian doubles L*, C*ab, hab.
"""
import math
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def write(reader, name, data):
    folder = os.path.join(HERE, reader)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def illuminant_record(name, values):
    raw = name.encode("latin-1")
    return bytes([len(raw)]) + raw + b"".join(struct.pack("<d", v) for v in values)


flat = [1.0] * 401
ramp = [i / 400.0 for i in range(401)]
write("UserIlluminant", "three.bin",
      illuminant_record("Flat", flat) + illuminant_record("Ramp", ramp) + illuminant_record("", flat))
write("UserIlluminant", "wide_name.bin",
      b"\xff\xfe\xff\x02" + "Hé".encode("utf-16-le") + b"".join(struct.pack("<d", v) for v in flat))

angles = [2.0 * math.pi * i / 320.0 for i in range(320)]
write("HueAngleFile", "even.deg", "".join("%.6f\r\n" % a for a in angles).encode())
write("HueAngleFile", "short.deg", b"0.5\n1.25\n3.0\n")
write("HueAngleFile", "bad_line.deg", b"0.5\nseven\n1.0\n")

for name, lch in {"grey": (50.0, 0.0, 0.0), "red": (45.0, 60.0, 30.0), "blue": (30.0, 40.0, 270.0),
                  "white": (100.0, 0.0, 0.0), "nan": (float("nan"), 10.0, 10.0),
                  "huge": (1e308, -1e308, 1e308)}.items():
    write("Munsell", name + ".bin", struct.pack("<3d", *lch))
