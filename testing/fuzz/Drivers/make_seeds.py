#!/usr/bin/env python3
"""Writes the seed corpus of the drivers' readers into corpus/<reader>/ (run from anywhere).

The binary calibration records are built field by field with struct, little-endian as the archive stores
them: the level record (tag time, 32-byte comment, flags, wavelength tag time, 32-byte ND tag, 401 singles),
the wavelength record (tag time, 32-byte comment, 401 entries of u16 index and single fraction) and the
user-calibration channel (20-byte ID, 10-byte "[Wave]", i32 flag, 401 doubles, 10-byte "[Level]", i32 flag,
401 doubles). The text records are a name line and one value a line; reply seeds are reply lines, each
ended by CR LF; the reference files are one value a line. The first byte of a Varo30Corrections input chooses the file: 0 wavelength, 1 ND, 2 level.
"""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
POINTS = 401


def fixed(text, width):
    data = text.encode("latin-1")[:width]
    return data + b"\0" * (width - len(data))


def level(factors, comment="White tile", nd_tag="ND1", flags=1):
    head = struct.pack("<d", 32768.0) + fixed(comment, 32) + struct.pack("<H", flags)
    head += struct.pack("<d", 1.0) + fixed(nd_tag, 32)
    return head + b"".join(struct.pack("<f", f) for f in factors)


def wavelength(entries, comment="Mercury lines"):
    body = b"".join(struct.pack("<Hf", index, fraction) for index, fraction in entries)
    return struct.pack("<d", 45000.5) + fixed(comment, 32) + body


def user_channel(channel_id, wave, level_table, wave_flag=1, level_flag=1):
    data = fixed(channel_id, 20) + fixed("[Wave]", 10) + struct.pack("<i", wave_flag)
    if wave_flag:
        data += b"".join(struct.pack("<d", v) for v in wave)
    data += fixed("[Level]", 10) + struct.pack("<i", level_flag)
    if level_flag:
        data += b"".join(struct.pack("<d", v) for v in level_table)
    return data


def lines(*items):
    return b"".join(item.encode("latin-1") + b"\r\n" for item in items)


def text_record(name, values):
    return lines(name, *values)


NAN = float("nan")
INF = float("inf")

ONES = [1.0] * POINTS
RAMP = [0.5 + i / 400.0 for i in range(POINTS)]
OUT_OF_RANGE = ONES[:200] + [2e7] + ONES[201:]
NAN_FIRST = [NAN] + ONES[1:]

IDENTITY = [(k, 0.0) for k in range(POINTS)]
SHIFTED = [(k + 1, 0.5) for k in range(POINTS)]
# 0xFFFF and 0x8000 are negative as signed 16-bit indexes, 0x7FFF far past the last point.
WILD = [(0xFFFF, 0.25), (0x8000, 1.0), (0x7FFF, -3.0), (400, 1.0), (401, NAN), (65535, INF)] * 67

TEXT_VALUES = ["%4.10f" % v for v in RAMP]
LOOSE_VALUES = (["\"1.5\"", " 2e3", "-0.25", "nan", "inf", "0x1p3", "", "abc", "1,5", "\"\"\"", "1e400"] * 37)[:POINTS]

VARO30_TEXT = ["OK00"] + [
    ",".join("%.4E" % (1e-3 * (28 * line + i + 1)) for i in range(28 if line < 14 else 9)) for line in range(15)
]


def adapter_reply():
    reply = "OK00,Close-up 1        ,"
    reply = reply.ljust(26)
    for i in range(20):
        reply += ("%10.2f" % (1.0 + i / 10.0)) + ","
    return reply


def varo40_block(values):
    """A Varo-40 spectrum block reply: the status, then eight hex digits of each single (big-endian bits)."""
    return "OK00," + ",".join(struct.pack(">f", v).hex().upper() for v in values)


def varo40_spectrum(values):
    return [varo40_block(values[start:end]) for start, end in ((0, 100), (100, 200), (200, 300), (300, 401))]


def blocks(values):
    return b"".join(struct.pack("<f", v) for v in values)


SEEDS = {
    "LevelCorrData": {
        "plain": level(RAMP),
        "factor_out_of_range": level(OUT_OF_RANGE),
        "nan_factor": level(NAN_FIRST),
        "texts_without_zero": level(ONES, comment="C" * 40, nd_tag="N" * 32, flags=0xFFFF),
    },
    "WavelengthCorrData": {
        "identity": wavelength(IDENTITY),
        "shifted_past_last": wavelength(SHIFTED),
        "wild_indexes": wavelength(WILD[:POINTS]),
    },
    "UserCalData": {
        "both_tables": user_channel("CH01 White", RAMP, ONES),
        "no_tables": user_channel("CH02", [], [], 0, 0),
        "wave_only": user_channel("C" * 20, RAMP, [], 1, 0),
        "negative_flags": user_channel("CH03", [NAN] * POINTS, [INF] * POINTS, -1, -7),
    },
    "Varo40ChannelFiles": {
        "both_tables": user_channel("LAMP-A", [380.0 + i for i in range(POINTS)], ONES),
        "shifted_point": user_channel("LAMP-B", [380.0 + i + (2.5 if i == 10 else 0.0) for i in range(POINTS)],
                                      [], 1, 0),
        "unsafe_id": user_channel("  AB,C", [], [0.001] * POINTS, 0, 1),
        "bad_level": user_channel("X", [], [1000.0] * 200 + [NAN] * 201, 0, 1),
    },
    "TextCorrData": {
        "plain": text_record("\"Close-up lens No.1\"", TEXT_VALUES),
        "loose_numbers": text_record("ND 1.0", LOOSE_VALUES),
        "line_feeds_only": ("Lens\n" + "\n".join(TEXT_VALUES) + "\n").encode("latin-1"),
        "long_name": text_record("L" * 3000, TEXT_VALUES[:10]),
    },
    "WhiteCalibrationData": {
        "plain": lines(*("%4.10f" % (90.0 + i / 100.0) for i in range(POINTS))),
        "zeros_and_junk": lines(*((["0", "\"95.5\"", "-1", "nan", "x", ""] * 67)[:POINTS + 3])),
    },
    "ReferenceFiles": {
        "white_reference": lines(*(["0.95"] * POINTS)),
        "level_reference": lines(*(["1.000e-003"] * POINTS)),
        "short_out_of_range": lines("0.5", "3.0", "\"1.0\""),
    },
    "DriverReply": {
        "status_and_fields": lines("OK00,3,1", "ER12", "OK9", "OK00,,,", ",,,,", "", "OK00,+7,-3,  42,2147483648"),
        "hex_values": lines("OK00,3F800000", "OK00,  7FC00000", "OK00,1FFFFFFFF", "OK00,zz", "OK00,-1"),
        "numbers": lines("OK00,1.5e3,-0.0,1e999,nan,inf,0x10,99999.5,123456789012"),
        "no_line_end": b"OK01,a,b\rc,\x00,\xff",
    },
    "Varo20Replies": {
        "identity_and_settings": lines("OK00,Varo-20,1.10,12345678", "OK00,2,1", "OK00,5,30", "OK00,1,6000",
                                        "OK00,3,2,1"),
        "adapter": lines(adapter_reply(), "OK00," + ",".join("%.2f" % (3.0 + i) for i in range(41))),
        "white_calibration": lines("OK00,1,4,95.04,100.0,108.88", "OK00,0,2,98.07,100.0,118.22",
                                    "OK00,9,99,0,0,0", "OK00,-1,-5,nan,inf,-1"),
        "odd_versions": lines("OK00,Varo-20,99.999,1", "OK00,Varo-20,-1,1", "OK00,Varo-20,1e308,1",
                               "OK00,Varo-20,abc,1"),
    },
    "Varo10Replies": {
        "identity_and_reading": lines("OK00,110", "OK00,123.4,0.3127,0.3290,4", "OK00,50.0,0.31,0.33,2"),
        "statuses": lines("OK13,0,0,0", "ER05", "OK-1", "OK 7", "OK", "O", "OK00,1"),
        "odd_readings": lines("OK00,1e308,0.9,1e-300,1", "OK00,nan,0.3,0.3", "OK00,-1,0.3,0.3",
                              "OK00,10,0,0.5", "OK00,10,0.5,0.6,99"),
    },
    "Varo30Replies": {
        "settings": lines("OK00,1,60.00,0.5,0,0,0,2", "OK00,3,0,12.25,0,0,0,4", "OK00,0", "OK00,12.5",
                          "ER03", "OK0"),
        "text_transfer": lines(*VARO30_TEXT),
        "odd_text_lines": lines("OK00", ",,,,", "1e999,-1e999,nan", "x" * 200, "1.0" + ",1.0" * 60),
        "stored_records": lines("OK00,5,2.25,3,1", "OK00,9,1,0,0", "OK00,-1,1,5,1", "OK00,7,nan,4,2147483648",
                                "OK00,100,95.047,100,108.883,0.3127,0.329,0.1978,0.4683", "OK00,1e400,,,-0"),
    },
    "Varo40Replies": {
        "measurement": lines("OK00,0,0,100000,0,0,0,2,0", *varo40_spectrum(RAMP)),
        "odd_headers": lines("OK00,0,0,1e400,0,0,0,2,0", "OK00,0,0,100000,0,0,0,X,0", "OK00,0,0,,0,0,0,,0",
                             "OK16,9,9,-1,9,9,9,2147483648,9", "ER00", "OK00,1"),
        "empty_and_odd_blocks": lines("OK00" + "," * 100, "OK00," + ",".join(["NOTAHEX!"] * 100),
                                      "OK00," + ",".join(["7FC00000", "7F800000", "FF7FFFFF", "1FFFFFFFF", " 3F80"] * 20),
                                      "OK00,3F800000"),
        "zero_white": lines(*varo40_spectrum([0.0] * 200 + [1e-45] * 201)),
        "settings": lines("OK00,2", "OK00,3,000100000,1", "OK00,2,05,2", "OK00,1,6000", "OK00,??", "OK00,+7",
                          "OK00,1,5", "OK00, 42\r"),
    },
    "Varo30Blocks": {
        "ramp": blocks([1e-3 * i for i in range(POINTS)]),
        "odd_values": blocks([NAN, INF, -INF, 1e-45, -0.0, 3.4e38] * 67),
        "short_last_block": blocks([0.5] * 400) + b"\x01\x02\x03",
    },
    "Varo30Corrections": {
        "wavelength_shifted": b"\x00" + wavelength(SHIFTED),
        "wavelength_wild": b"\x00" + wavelength(WILD[:POINTS]),
        "nd_text": b"\x01" + text_record("ND 0.5", TEXT_VALUES),
        "level": b"\x02" + level(RAMP),
    },
}


def main():
    for reader, seeds in SEEDS.items():
        folder = os.path.join(HERE, reader)
        os.makedirs(folder, exist_ok=True)
        for name, data in seeds.items():
            with open(os.path.join(folder, name), "wb") as out:
                out.write(data)


if __name__ == "__main__":
    main()
