#!/usr/bin/env python3
"""Compiles dialog descriptions into a C++ source that registers them with their module.

Usage: lumetra_dialogs.py OUTPUT.cpp DIALOGS.txt...

A description file holds dialogs; blank lines and lines whose first non-blank character is '#' are
skipped. Positions and sizes are dialog units.

    dialog <id> "<title>" <width> <height> [FLAG...]     a dialog (WS_POPUP, WS_CAPTION, WS_SYSMENU, DS_MODALFRAME)
    page <id> "<title>" <width> <height> [FLAG...]       a property page (WS_CHILD, WS_CAPTION)
    font "<name>" <size>                                 optional, after the dialog line
    <id> <kind> "<text>" [<x> <y> <width> <height>] [FLAG...]   one control per line
    end

Control ids are numbers; -1 for controls without one. Kinds: pushbutton, defpushbutton, checkbox,
radiobutton, groupbox, edit, static (or ltext), ctext, rtext, combobox, listbox, listview, treeview, spin,
progress, datetime, tab; any other kind is taken as the window class name. Combo and list boxes take their
initial items from the text, separated by '|'. Every control is a visible child. Texts start a group
(WS_GROUP), as the resource compiler makes its texts, so that the group of radio buttons before a label ends
there.

Flags are the Windows style names (WS_DISABLED, ES_NUMBER, CBS_DROPDOWNLIST, ...) and are added to the
kind's styles; ~NAME removes a style (~WS_TABSTOP, ~WS_VISIBLE). WS_EX_ names go to the extended style.
Texts are in double quotes with the escapes \\", \\\\, \\n and \\t.
"""

import re
import sys

from lumetra_resource_text import DescriptionError, c_literal, write_if_changed
from lumetra_resource_text import tokens as read_tokens

KINDS = {
    "pushbutton": ("Button", ["WS_TABSTOP", "BS_PUSHBUTTON"]),
    "defpushbutton": ("Button", ["WS_TABSTOP", "BS_DEFPUSHBUTTON"]),
    "checkbox": ("Button", ["WS_TABSTOP", "BS_AUTOCHECKBOX"]),
    "radiobutton": ("Button", ["BS_AUTORADIOBUTTON"]),
    "groupbox": ("Button", ["BS_GROUPBOX"]),
    "edit": ("Edit", ["WS_TABSTOP", "WS_BORDER", "ES_AUTOHSCROLL"]),
    "static": ("Static", ["SS_LEFT", "WS_GROUP"]),
    "ltext": ("Static", ["SS_LEFT", "WS_GROUP"]),
    "ctext": ("Static", ["SS_CENTER", "WS_GROUP"]),
    "rtext": ("Static", ["SS_RIGHT", "WS_GROUP"]),
    "combobox": ("ComboBox", ["WS_TABSTOP", "WS_VSCROLL"]),
    "listbox": ("ListBox", ["WS_TABSTOP", "WS_BORDER", "LBS_NOTIFY"]),
    "listview": ("SysListView32", ["WS_TABSTOP", "WS_BORDER"]),
    "treeview": ("SysTreeView32", ["WS_TABSTOP", "WS_BORDER"]),
    "spin": ("msctls_updown32", []),
    "progress": ("msctls_progress32", ["WS_BORDER"]),
    "datetime": ("SysDateTimePick32", ["WS_TABSTOP"]),
    "tab": ("SysTabControl32", ["WS_TABSTOP"]),
}
DIALOG_STYLES = {
    "dialog": ["WS_POPUP", "WS_CAPTION", "WS_SYSMENU", "DS_MODALFRAME"],
    "page": ["WS_CHILD", "WS_CAPTION"],
}
COMBO_TYPES = {"CBS_SIMPLE", "CBS_DROPDOWN", "CBS_DROPDOWNLIST"}
FLAG = re.compile(r"~?[A-Z][A-Z0-9_]*$")


DialogError = DescriptionError


def tokens(line, where):
    return read_tokens(line, where, split_bars=True)


def number(token, where, what):
    kind, value = token
    if kind != "word" or not re.fullmatch(r"-?[0-9]+", value):
        raise DialogError(f"{where}: {what} must be a number, not {value!r}")
    return int(value)


def is_number(token):
    return token[0] == "word" and re.fullmatch(r"-?[0-9]+", token[1]) is not None


def styles(base, flags, where):
    added, removed = list(base), set()
    for kind, flag in flags:
        if kind != "word" or not FLAG.match(flag):
            raise DialogError(f"{where}: {flag!r} is not a style name")
        if flag.startswith("~"):
            removed.add(flag[1:])
        elif flag not in added:
            added.append(flag)
    plain = [f for f in added if f not in removed and not f.startswith("WS_EX_")]
    extended = [f for f in added if f not in removed and f.startswith("WS_EX_")]
    style = " | ".join(plain) if plain else "0"
    if removed:
        style = f"({style}) & ~static_cast<DWORD>({' | '.join(sorted(removed))})"
    return style, (" | ".join(extended) if extended else "0")


def read(paths):
    dialogs, ids = [], {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        current = None
        for number_, raw in enumerate(lines, 1):
            where = f"{path}:{number_}"
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            toks = tokens(line, where)
            head = toks[0][1] if toks[0][0] == "word" else None
            if head in DIALOG_STYLES:
                if current:
                    raise DialogError(f"{where}: 'end' missing before this dialog")
                if len(toks) < 5 or toks[2][0] != "text":
                    raise DialogError(f'{where}: expected {head} <id> "<title>" <width> <height> [FLAG...]')
                dialog_id = number(toks[1], where, "the dialog id")
                if not 0 < dialog_id <= 0xFFFF:
                    raise DialogError(f"{where}: dialog id {dialog_id} is not 1 to 65535")
                if dialog_id in ids:
                    raise DialogError(f"{where}: dialog {dialog_id} already defined at {ids[dialog_id]}")
                ids[dialog_id] = where
                style, ex_style = styles(DIALOG_STYLES[head], toks[5:], where)
                current = {"id": dialog_id, "title": toks[2][1], "cx": number(toks[3], where, "the width"),
                           "cy": number(toks[4], where, "the height"), "style": style, "ex": ex_style,
                           "font": ("", 0), "items": []}
            elif head == "font":
                if not current or len(toks) != 3 or toks[1][0] != "text":
                    raise DialogError(f'{where}: expected font "<name>" <size> inside a dialog')
                current["font"] = (toks[1][1], number(toks[2], where, "the font size"))
            elif head == "end":
                if not current:
                    raise DialogError(f"{where}: 'end' without a dialog")
                dialogs.append(current)
                current = None
            else:
                if not current:
                    raise DialogError(f"{where}: a control outside a dialog")
                if len(toks) < 3 or toks[1][0] != "word" or toks[2][0] != "text":
                    raise DialogError(f'{where}: expected <id> <kind> "<text>" [<x> <y> <width> <height>] [FLAG...]')
                control_id = number(toks[0], where, "the control id")
                kind = toks[1][1]
                rest = toks[3:]
                rect = [0, 0, 0, 0]
                if rest and is_number(rest[0]):
                    if len(rest) < 4 or not all(is_number(t) for t in rest[:4]):
                        raise DialogError(f"{where}: a position needs x, y, width and height")
                    rect = [int(t[1]) for t in rest[:4]]
                    rest = rest[4:]
                class_name, base = KINDS.get(kind.lower(), (kind, []))
                base = ["WS_CHILD", "WS_VISIBLE"] + base
                if class_name == "ComboBox" and not any(t[1] in COMBO_TYPES for t in rest):
                    base.append("CBS_DROPDOWN")
                style, ex_style = styles(base, rest, where)
                current["items"].append({"id": control_id, "class": class_name, "text": toks[2][1], "rect": rect,
                                         "style": style, "ex": ex_style})
        if current:
            raise DialogError(f"{path}: dialog {current['id']} has no 'end'")
    return dialogs


def literal(text):
    return c_literal(text.encode("utf-8"))


def render(dialogs, paths):
    parts = []
    for d in dialogs:
        rows = []
        for item in d["items"]:
            x, y, cx, cy = item["rect"]
            rows.append(f'    {{{literal(item["class"])}, {item["id"]}, {literal(item["text"])}, {item["style"]}, '
                        f'{item["ex"]}, {x}, {y}, {cx}, {cy}}},')
        if rows:
            parts.append(f"const DialogItemTemplate kItems{d['id']}[] = {{\n" + "\n".join(rows) + "\n};\n")
    entries = []
    for d in dialogs:
        items = f"kItems{d['id']}" if d["items"] else "nullptr"
        font, size = d["font"]
        entries.append(f'    {{{d["id"]}u, {literal(d["title"])}, {d["style"]}, {d["ex"]}, 0, 0, {d["cx"]}, {d["cy"]}, '
                       f'{literal(font)}, {size}, {items}, {len(d["items"])}}},')
    sources = "\n".join(f"//   {p}" for p in paths)
    if entries:
        table = "const DialogTemplate kDialogs[] = {\n" + "\n".join(entries) + "\n};\n\n" \
                "const DialogTemplateRegistration kRegistration(kDialogs, sizeof kDialogs / sizeof kDialogs[0]);\n"
    else:
        table = ""
    return ("// Generated by cmake/lumetra_dialogs.py from:\n" + sources + "\n// Do not edit; change the description files instead.\n\n"
            '#include "win32/CommonControls.h"\n#include "win32/Dialogs.h"\n\nnamespace {\n\n'
            + "\n".join(parts) + "\n" + table + "\n}  // namespace\n")


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    output, paths = argv[0], argv[1:]
    try:
        text = render(read(paths), paths)
    except (DialogError, OSError) as error:
        print(f"dialogs: {error}", file=sys.stderr)
        return 1
    write_if_changed(output, text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
