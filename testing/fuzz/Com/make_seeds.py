#!/usr/bin/env python3
"""Writes the seed corpus of the COM stand-in's stored-data readers and of the database description
parser into corpus/<reader>/ (run from anywhere).

The control streams, client items and documents are the golden bytes of platform/com/ui/tests
(OleControlTest.cpp, ClientItemTest.cpp) and fields built with struct in their layout: a control's stream
is version, extent, stock mask and stock colours, then its properties in exchange order; an item is draw
aspect, class id, length and the control's stream. The property bags use the harness's entry encoding
(ControlFuzz.cpp): name (length byte, UTF-8), value kind byte, value. The descriptions are the shipped
Setup.json and the descriptions of platform/generator/database/tests.
"""
import os
import struct
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))


def hexbytes(text):
    return bytes.fromhex(text)


def guid(text):
    return uuid.UUID(text).bytes_le


def archive_string(data):
    if len(data) < 0xFF:
        return struct.pack("<B", len(data)) + data
    return b"\xff" + struct.pack("<H", len(data)) + data


def wide_archive_string(text):
    units = text.encode("utf-16-le")
    return b"\xff\xfe\xff" + struct.pack("<B", len(units) // 2) + units


# Controls' streams.
MARK_V14 = hexbytes("04000100 64000000 32000000 01000000 FFFFFF00 0C000000 00FF0000 024162 0100")
MARK_V10 = hexbytes("00000100 0A000000 14000000 01000000 FF000000 07000000 11223300 0158")
MARKER_V11 = hexbytes("01000100 64000000 32000000 01000000 80808000 044C616D70 00FF0000"
                      "01 0000 00 BC02 905F0100 05417269616C")
MARKER_CLSID = guid("3C2B1A09-8E7F-4D6C-B5A4-93827160F5E3")
EVERY_CLSID = guid("5E0F2C41-7A3B-4C8D-9E1F-20A1B2C3D423")
MARK_CLSID = guid("5E0F2C41-7A3B-4C8D-9E1F-20A1B2C3D403")


def font(face=b"Courier", charset=0, style=0x02 | 0x04 | 0x08, weight=700, size=100000, version=1):
    return struct.pack("<BhBhI", version, charset, style, weight, size) + archive_string(face)


def every_stream(version=0x00020000, mask=0x09, title=archive_string(b"Every"), font_bytes=None, scale=2.25):
    out = struct.pack("<Iii I", version, 64, 16, mask)
    if mask & 0x01:
        out += struct.pack("<I", 0x00C0C0C0)
    if mask & 0x08:
        out += struct.pack("<I", 0x80000008)
    out += struct.pack("<hhiiII", 1, -3, -70000, 2147483647, 0xFFFFFFFF, 0x00123456)
    out += title + (font_bytes if font_bytes is not None else font())
    if version >= 0x00020000:
        out += struct.pack("<f", scale)
    return out


def control_streams():
    return {
        "mark_v14": MARK_V14,
        "mark_v10": MARK_V10,
        "mark_unknown_stock": hexbytes("04000100 64000000 32000000 00010000"),
        "mark_negative_extent": hexbytes("04000100 FFFFFFFF 32000000 00000000"),
        "mark_wide_caption": MARK_V14[:28] + wide_archive_string("Ab\u00e9") + b"\x01\x00",
        "mark_huge_caption": MARK_V14[:28] + b"\xff\xff\xff" + struct.pack("<I", 0x7FFFFFF0) + b"Ab",
        "marker_v11": MARKER_V11,
        "marker_bad_font_version": MARKER_V11[:29] + b"\x02" + MARKER_V11[30:],
        "every_v20": every_stream(),
        "every_v10_fore_only": every_stream(version=0x00010000, mask=0x08),
        "every_long_title": every_stream(title=archive_string(b"T" * 300), font_bytes=font(face=b"\x82\xa0" * 4)),
    }


# Property bags.
KIND = {"empty": 0, "null": 1, "i1": 2, "ui1": 3, "i2": 4, "ui2": 5, "i4": 6, "ui4": 7, "i8": 8, "r4": 9,
        "r8": 10, "cy": 11, "date": 12, "bool": 13, "error": 14, "text": 15, "utf16": 16}
FORMAT = {"i1": "<b", "ui1": "<B", "i2": "<h", "ui2": "<H", "i4": "<i", "ui4": "<I", "i8": "<q", "r4": "<f",
          "r8": "<d", "cy": "<q", "date": "<d", "bool": "<h", "error": "<i"}


def entry(name, kind, value=None):
    encoded = name.encode("utf-8")
    out = struct.pack("<B", len(encoded)) + encoded + struct.pack("<B", KIND[kind])
    if kind in ("text", "utf16"):
        data = value if isinstance(value, bytes) else value.encode("utf-16-le" if kind == "utf16" else "utf-8")
        out += struct.pack("<B", len(data)) + data
    elif kind in FORMAT:
        out += struct.pack(FORMAT[kind], value)
    return out


def property_bags():
    return {
        "mark_round_trip": entry("_Version", "i4", 0x00010004) + entry("BackColor", "ui4", 0x00FFFFFF)
        + entry("MarkSize", "i4", 12) + entry("MarkColor", "ui4", 0x00FF00) + entry("Caption", "text", "Ab")
        + entry("NoneFillBack", "bool", -1),
        "mark_v10_without_later": entry("_version", "i4", 0x00010000) + entry("caption", "text", "Ab")
        + entry("MARKCOLOR", "i8", 0x00FF00),
        "every_as_text": entry("_Version", "text", "131072") + entry("Enabled", "text", "True")
        + entry("Count", "text", " 12 ") + entry("Offset", "text", "-1.5e3") + entry("WideOffset", "text", "4e9")
        + entry("Flags", "text", "-1") + entry("Scale", "text", "1,5") + entry("ForeColor", "text", "&H80000008")
        + entry("Title", "utf16", "Ti\ud800".encode("utf-16-le", "surrogatepass")),
        "every_odd_kinds": entry("_Version", "r8", float("nan")) + entry("Count", "cy", 2 ** 62)
        + entry("Offset", "date", 1e300) + entry("WideOffset", "r4", float("inf")) + entry("Flags", "error", -1)
        + entry("Enabled", "null") + entry("LineColor", "empty") + entry("Title", "ui2", 65535)
        + entry("Scale", "i1", -128) + entry("BackColor", "ui1", 255) + entry("Font", "text", "Arial"),
        "cut_entry": entry("Caption", "text", "Ab") + b"\x07Capt",
    }


# Client items: draw aspect, class id, length of the control's stream, the stream.
def item(stream, clsid=MARKER_CLSID, aspect=1, length=None):
    return struct.pack("<I", aspect) + clsid + struct.pack("<I", len(stream) if length is None else length) + stream


def client_items():
    return {
        "marker": item(MARKER_V11),
        "blank": item(b"", clsid=bytes(16)),
        "every_as_icon": item(every_stream(), clsid=EVERY_CLSID, aspect=4),
        "mark_thumbnail": item(MARK_V14, clsid=MARK_CLSID, aspect=2),
        "unregistered_class": item(MARKER_V11, clsid=guid("3C2B1A09-8E7F-4D6C-0000-000000000001")),
        "wild_length": item(MARKER_V11, length=0x7FFFFFFF),
        "unknown_drawing": item(MARKER_V11, aspect=3),
        "broken_stream": item(hexbytes("04000100 64000000 32000000 00010000"), clsid=MARK_CLSID),
    }


# Documents: item count, then each item as an archive object: a new class is the tag 0xFFFF, its schema
# and its name (16-bit length).
def new_class(name, schema):
    return b"\xff\xff" + struct.pack("<HH", schema, len(name)) + name


NEW_ITEM_CLASS = new_class(b"CTestItem", 1)


def ole_documents():
    marker = item(MARKER_V11)
    return {
        "one_marker": struct.pack("<I", 1) + NEW_ITEM_CLASS + marker,
        "empty": struct.pack("<I", 0),
        # The second item names its class by index 1; the third is a reference back to the first object.
        "class_and_object_references": struct.pack("<I", 3) + NEW_ITEM_CLASS + marker + b"\x01\x80"
        + item(every_stream(), clsid=EVERY_CLSID) + b"\x02\x00",
        "plain_doc_item": struct.pack("<I", 1) + new_class(b"CDocItem", 0),
        "more_items_than_data": struct.pack("<I", 2) + NEW_ITEM_CLASS + marker,
        "foreign_class": struct.pack("<I", 1) + new_class(b"CObject", 1),
        "wrong_schema": struct.pack("<I", 1) + new_class(b"CTestItem", 7) + marker,
    }


RULES = """{
  "name": "TestRules",
  "parameters": [
    {"path": "Rule:In", "type": "double", "initial": 0},
    {"path": "Rule:Choice", "type": "enum", "values": ["Zero", "One"], "initial": 0},
    {"path": "Rule:Rate", "type": "double", "unit": "byte/s", "initial": 0}
  ],
  "conversions": [{"plugin": "PavexDbTestRules", "export": "TestBitPs2BytePs", "from": "bit/s", "to": "byte/s"}],
  "aliases": [{"group": "DBRemoteGroup:", "target": ""}],
  "rules": [{"plugin": "PavexDbTestRules", "export": "DepTestHalf", "references": ["DBRemoteGroup:Rule:In", "Rule:In"]}]
}"""

EVERY_TYPE = """{
  "name": "EveryType",
  "parameters": [
    {"path": "A:Enum", "type": "enum", "values": ["Off", "On"], "initial": "On",
     "specials": [{"id": 1, "text": "Auto", "state": 2}], "enable": 1},
    {"path": "A:Long", "type": "int32", "min": -5, "max": 5, "default": 2, "incr": 1},
    {"path": "A:Double", "type": "double", "unit": "MHz", "min": -1e308, "max": 1e308, "initial": 1.5e-300},
    {"path": "A:String", "type": "string", "initial": "\\u00e9\\ud800"},
    {"path": "A:Strings", "type": "stringArray", "initial": ["a", 1, null, "b"]},
    {"path": "A:Bytes", "type": "int8Array", "initial": [-128, 0, 127, "x"]}
  ],
  "aliases": [{"group": "Other:", "target": "A:", "database": "Setup"}]
}"""

MALFORMED = {
    "not_json": "{",
    "no_name": '{"parameters": []}',
    "unknown_type": '{"name": "X", "parameters": [{"path": "A:B", "type": "float"}]}',
    "path_naming_a_group": '{"name": "X", "parameters": [{"path": "A:", "type": "double"}]}',
    "min_above_max": '{"name": "X", "parameters": [{"path": "A:B", "type": "double", "min": 2, "max": 1}]}',
    "initial_outside_int32": '{"name": "X", "parameters": [{"path": "A:B", "type": "int32", "initial": 3e9}]}',
    "enum_text_not_a_value":
        '{"name": "X", "parameters": [{"path": "A:B", "type": "enum", "values": ["On"], "initial": "Off"}]}',
    "int8_outside_int8": '{"name": "X", "parameters": [{"path": "A:B", "type": "int8Array", "initial": [1, 128]}]}',
    "described_twice":
        '{"name": "X", "parameters": [{"path": "A:B", "type": "double"}, {"path": "A:B", "type": "double"}]}',
    "alias_group_without_colon": '{"name": "X", "aliases": [{"group": "Remote", "target": ""}]}',
    "enum_index_outside": '{"name": "X", "parameters": [{"path": "A:B", "type": "enum", "values": [], "initial": 1e999}]}',
    "enum_number_twice":
        '{"name": "X", "parameters": [{"path": "A:B", "type": "enum", "values": ["On", {"text": "Off", "value": 0}]}]}',
}

# Enumeration values with numbers of their own, negative ones included.
NUMBERED_ENUM = ('{"name": "X", "parameters": [{"path": "A:B", "type": "enum", "initial": -4, "values": ['
                 '{"text": "Available", "value": -2}, {"text": "Lit", "value": -3}, {"text": "Off", "value": -4}]}]}')


def database_descriptions():
    with open(os.path.join(ROOT, "data", "pavex", "database", "Setup.json"), "rb") as f:
        seeds = {"setup": f.read()}
    seeds["rules_and_conversions"] = RULES.encode("utf-8")
    seeds["every_type"] = EVERY_TYPE.encode("utf-8")
    seeds["numbered_enum"] = NUMBERED_ENUM.encode("utf-8")
    seeds.update({name: text.encode("utf-8") for name, text in MALFORMED.items()})
    return seeds


def main():
    readers = {
        "control_stream": control_streams(),
        "property_bag": property_bags(),
        "client_item": client_items(),
        "ole_document": ole_documents(),
        "database_description": database_descriptions(),
    }
    for reader, seeds in readers.items():
        folder = os.path.join(CORPUS, reader)
        os.makedirs(folder, exist_ok=True)
        for name, data in seeds.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
