#!/usr/bin/env python3
"""Expected texts of the averaged-measurement dialog's tests, computed apart from the dialog.

For each series of X, Y, Z readings it prints the rows the dialog shows in a colour space (X Y Z, or
Lv x y with Lv = Y), the mean row (the mean of the readings, converted and formatted) and the deviation
row: statistics.stdev (divisor n - 1) over the texts as shown, in the deviation formats.

Usage: shown_statistics.py
"""

import statistics

# (name, readings as X, Y, Z)
SERIES = [
    ("simulated colour meter, the first three readings on the tests' clock", [
        (194.241, 208.325, 182.121),
        (194.186, 208.561, 181.885),
        (194.356, 208.678, 180.459),
    ]),
    ("scripted colour meter", [
        (41.234, 43.871, 47.902),
        (41.951, 44.312, 48.517),
        (40.876, 43.102, 47.335),
    ]),
    ("scripted colour meter, measurements 1 and 3", [
        (41.234, 43.871, 47.902),
        (40.876, 43.102, 47.335),
    ]),
]

SPACES = {
    "XYZ": (lambda X, Y, Z: (X, Y, Z), ("%.2f", "%.2f", "%.2f"), ("%.4f", "%.4f", "%.4f")),
    "Lv x y": (lambda X, Y, Z: (Y, X / (X + Y + Z), Y / (X + Y + Z)), ("%.2f", "%.4f", "%.4f"), ("%.4f", "%.6f", "%.6f")),
}


def main():
    for name, readings in SERIES:
        print(name)
        for space, (convert, value_formats, deviation_formats) in SPACES.items():
            print("  " + space)
            shown = [[f % v for f, v in zip(value_formats, convert(*r))] for r in readings]
            for row in shown:
                print("    row       ", row)
            mean = [sum(r[i] for r in readings) / len(readings) for i in range(3)]
            print("    mean      ", [f % v for f, v in zip(value_formats, convert(*mean))])
            if len(readings) >= 2:
                columns = [[float(row[i]) for row in shown] for i in range(3)]
                print("    deviation ", [f % statistics.stdev(c) for f, c in zip(deviation_formats, columns)])


if __name__ == "__main__":
    main()
