#!/usr/bin/env python3
"""Expected words of the AV generator's test tones, computed with Python's math module.

Each word is trunc(sin(f / fs * 2*pi * k) * amplitude), its low 32 bits shifted left by (32 - r) % 32.
Prints a C++ table row per frame: frame number and the words of each case.
"""
import math

TWO_PI = 6.283185307179586
AMPLITUDE = {16: 32767.0, 20: 524287.0, 24: 8388607.0}

CASES = [  # (sampling rate, frequency, resolution)
    (48000, 1000, 24),
    (44100, 997, 16),
    (96000, 12345, 20),
    (32000, 440, 32),
]


def word(fs, f, r, k):
    value = math.sin(f / fs * TWO_PI * k) * AMPLITUDE.get(r, 2147483647.0)
    low = int(value) & 0xFFFFFFFF  # int() truncates toward zero
    return (low << ((32 - r) % 32)) & 0xFFFFFFFF


if __name__ == "__main__":
    print("// " + ", ".join(f"{f} Hz at {fs} Hz, {r} bit" for fs, f, r in CASES))
    for k in range(16):
        words = ", ".join(f"0x{word(fs, f, r, k):08X}u" for fs, f, r in CASES)
        print(f"{{{k}, {{{words}}}}},")
