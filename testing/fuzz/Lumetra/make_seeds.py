#!/usr/bin/env python3
"""Writes the seed corpus of the document file and package readers and of the dropped-item data into
corpus/ (run from anywhere).

The document seeds are built field by field with struct: the header (version text, list panel record,
format marker and a 1 x 1 preview), the conditions and the bank block, the multi-point block; the blocks
after it (environment settings, lists, layout sheets, embedded items) are those of an empty document as
the application writes them. The formula seeds are a form byte and a user formula. The document seeds whose
layouts hold controls and polygons ("layout_*") are written by the program itself: make_layout_seeds.
"""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")

# The environment settings of a new document, an empty list block, two empty sheets and no embedded items.
EMPTY_BODY = bytes.fromhex(
    "13456e7669726f6e6d656e742053657474696e6732643200ffffff0096282800ffffff000450617373044661696c3264"
    "320096282800ffffff00ffffff00f0f0780000000000075761726e696e6780800000ffffff0050000000010000000000"
    "0000000001000000000100000001000000000100000001000000ffffff0000000100010078f0f000f0f07800ffffff00"
    "7d9ec000ffffff0001000100ffffff00c0c0c0000100ffffff00000000000000000000000000d0070000d0070000d007"
    "0000d00700000000000008000000e8030000ffffffffffffffffec030000fffffffffffffffffa2a0000020000000400"
    "0000262c00000400000008000000272c00000400000008000000812f00000000000000000000822f0000040000000800"
    "0000ed030000ffffffffffffffff6400000080808000ffffff0080808000ffffff0000000000ffffff0000000000ffff"
    "ff0080000000ffffff0080800000ffffff0000800000ffffff0000008000ffffff0080000000ffffff0080800000ffff"
    "ff0000800000ffffff0000008000ffffff0001000000000002000000000002000000000000000000000000000000000000"
    "0000000000000000000000000013456e7669726f6e6d656e742053657474696e67000000000000000004544754530000"
    "000004544754450453504c53000000000453504c4508545245455f414253010000000000000000000000000000000000"
    "000000000000"
)


def archive_string(text):
    data = text.encode("latin-1")
    return struct.pack("<B", len(data)) + data


def preview():
    # 1 x 1, 24 bits: the pixel and its padding to four bytes.
    info = struct.pack("<IiiHHIIiiII", 40, 1, 1, 1, 24, 0, 4, 0, 0, 0, 0)
    pixels = b"\xff\xff\xff\x00"
    return b"BM" + struct.pack("<IHHI", 14 + len(info) + len(pixels), 0, 0, 54) + info + pixels


PANEL = (1, 0, 0, 2, 640, 200, 120, 300)


def header(version="1.50.0004", marker=b"\x55\x66\x77\x88", panel=PANEL):
    # Shown, side, left, top, width, height and the two splitter sizes.
    return archive_string(version) + struct.pack("<hhiiiiii", *panel) + marker + preview()


def conditions(observer=2, illuminants=((2, "C"), (0, ""), (0, ""))):
    out = struct.pack("<i", observer) + archive_string("2 Degree")
    for code, name in illuminants:
        out += struct.pack("<i", code) + archive_string(name)
    return out


def bank(value=1, kind=2):
    # Bank value, measurement type as a byte, two reserved values.
    return struct.pack("<iBii", value, kind, 0, 0)


def document(version="1.50.0004", marker=b"\x55\x66\x77\x88", points=struct.pack("<iii", 1, 1, 0), kind=2, banks=1,
             panel=PANEL):
    return header(version, marker, panel) + conditions() + bank(banks, kind) + points + EMPTY_BODY


def package(names, pictures, document_bytes):
    text = "".join(name + "\r\n" for name in names).encode("latin-1")
    out = struct.pack("<ii", len(pictures) + 2, len(text)) + text
    for picture in pictures:
        out += struct.pack("<i", len(picture)) + picture
    return out + struct.pack("<i", len(document_bytes)) + document_bytes


def item_block(clsid, stream, extent=(2540, 1270), length=None, marker=b"LMCI", version=1):
    # "LMCI", the version, the class id (32-, 16- and 16-bit fields, then 8 bytes), the extent in HIMETRIC,
    # the stream's length and the stream.
    data1, data2, data3, data4 = clsid
    head = marker + struct.pack("<HIHH", version, data1, data2, data3) + data4
    return head + struct.pack("<iiI", extent[0], extent[1], len(stream) if length is None else length) + stream


def write(folder, name, data):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    with open(os.path.join(HERE, folder, name), "wb") as f:
        f.write(data)


def main():
    write("document", "empty", document())
    write("document", "older_marker", document(marker=b"\x11\x22\x33\x44"))
    write("document", "older_points", document(version="ver.1.10.0000", points=struct.pack("<ii", 0, 0)))
    # A panel whose right edge lies beyond the 32-bit range, and one of negative size.
    write("document", "panel_beyond_range", document(panel=(1, 4, 2147483647, 0, 1, 200, 0, 0)))
    write("document", "panel_negative_size", document(panel=(1, 0, -5, 0, -2147483648, -1, 0, 0)))
    jpeg = b"\xff\xd8\xff\xe0" + b"picture"
    write("package", "two_pictures", package([".\\run\\p.jpg", ".\\p001.jpg"], [jpeg, jpeg + b"2"], document()))
    write("package", "hostile_names", package(["..\\..\\evil.jpg", "..", "a/b/c.jpg", ""], [jpeg] * 4, b"doc"))
    write("package", "no_pictures", package([], [], b"doc"))
    # User formulas: the first byte chooses the form (even: formula text, odd: grid formula).
    for name, form, text in (("difference", 0, "[11101$0]-[11101$502]"),
                             ("functions", 0, "SQRT(ABS([11102$0]))+LN(2)*EXP(-1)^2/LOG(10)"),
                             ("nested", 0, "-(-(-(1+[3$0])))*((2))"),
                             ("grid", 1, "=A@0-B@502*(C@1/D@0)"),
                             ("broken", 0, "[11101$-]+(*2")):
        write("formula", name, bytes([form]) + text.encode("latin-1"))
    unknown = (0x12345678, 0x1234, 0x5678, bytes(range(1, 9)))
    write("droppeditem", "no_control", item_block((0, 0, 0, bytes(8)), b""))
    write("droppeditem", "unknown_control", item_block(unknown, b"\x01\x02\x03\x04\x05"))
    write("droppeditem", "length_too_large", item_block(unknown, b"", length=1 << 21))
    write("droppeditem", "compound_file", bytes.fromhex("d0cf11e0a1b11ae1") + bytes(16))
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
