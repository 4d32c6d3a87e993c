#!/usr/bin/env python3
"""Writes the seed corpus of the earlier-product file reader into corpus/ (run from anywhere)."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def fixed(text, width):
    data = text.encode("cp932")[:width]
    return data + b"\0" * (width - len(data))


def binary_record(signature, extended, name="S1", mode=2, seconds=0.5, lens=1, warning=1, correction=3, level=1.25):
    out = fixed(signature, 12) + fixed(name, 16) + fixed("2004/01/02", 10) + fixed("10:20:30.00", 11) + fixed("abc", 25)
    out += struct.pack("<HfHH", mode, seconds, lens, warning)
    if extended:
        out += struct.pack("<Hd", correction, 1.5) + fixed("A", 32) + b"B" * 32 + struct.pack("<d", -2.0) + fixed("C", 32)
    out += struct.pack("<401f", *([level] * 401))
    assert len(out) == (1802 if extended else 1688)
    return out


def text_record(signature, extended, name="T1", settings="0,0.5,0,0", value="1.5", end="\r\n"):
    lines = [signature, name, "2004/01/02", "10:20:30", "comment", settings]
    if extended:
        lines += ["3", "1.5", '"A"', "B", "-2", "C"]
    lines += [value] * 401
    return "".join(line + end for line in lines).encode("cp932")


SEEDS = {
    "text_plain": text_record("LIGHTSCOLTXT", False) * 2,
    "text_extended_cut": text_record("OBJE01200TXT", True, name='"Tile"', settings='"12","0.25","2","1"')
    + b"OBJE01200TXT\nX\n2004/01/02\n10:20:30\nc\n0,1,0,0\n3\n",
    "text_loose_numbers": text_record("OBJECTCOLTXT", False, settings=" 7abc, -1.5e1x,+4 ,junk", value="1,5", end="\n"),
    "text_japanese_name": text_record("LIGH01200TXT", True, name="試料１"),
    "binary_plain": binary_record("OBJECTCOLBIN", False) * 2,
    "binary_extended_cut_text": binary_record("LIGH01200BIN", True) + binary_record("LIGH01200BIN", True)[:40],
    "binary_cut_values": binary_record("LIGHTSCOLBIN", False)[:600],
    "binary_odd_values": binary_record("OBJE01200BIN", True, mode=65535, seconds=float("nan"), lens=9, warning=7,
                                       correction=65535, level=float("inf")),
    "unknown_signature": b"LIGH01200bin" + b"\0" * 100,
}

os.makedirs(HERE, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)
