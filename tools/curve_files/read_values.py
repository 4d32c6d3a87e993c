#!/usr/bin/python3
"""Reads a target spectrum file (.wcb or .lrv) line by line with Python's float() and prints the number
of values, then each value's repr, one a line. An independent reader for the spectrum-file tests."""
import sys

with open(sys.argv[1], "rb") as f:
    data = f.read().decode("ascii")
lines = data.split("\r\n")
if lines and lines[-1] == "":
    lines.pop()
values = [float(line) for line in lines]
print(len(values))
for v in values:
    print(repr(v))
