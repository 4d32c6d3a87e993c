#!/usr/bin/env python3
"""Compiles menu and cursor descriptions into a C++ source that registers them with their module.

Usage: lumetra_menus.py OUTPUT.cpp MENUS.txt...

Blank lines and lines whose first non-blank character is '#' are skipped.

    menu <id>                                   a menu (a menu bar; its pop-ups are its entries)
      popup "<text>" [FLAG...]                  a pop-up, up to its own 'end'
        item <id> "<text>" [FLAG...]            a command
        separator
      end
    end
    cursor <id> "<name>" <hotX> <hotY> <width> <height>    a cursor resource: hot spot and size

Flags are GRAYED, DISABLED and CHECKED. Ids are 1 to 65535. Texts are in double quotes with the escapes
\\", \\\\, \\n and \\t ("&Copy\\tCtrl+C").
"""

import re
import sys

from lumetra_resource_text import DescriptionError, c_literal, tokens, write_if_changed

FLAGS = {"GRAYED": "MF_GRAYED", "DISABLED": "MF_DISABLED", "CHECKED": "MF_CHECKED"}


MenuError = DescriptionError


def number(token, where, what, low, high):
    kind, value = token
    if kind != "word" or not re.fullmatch(r"-?[0-9]+", value) or not low <= int(value) <= high:
        raise MenuError(f"{where}: {what} must be a number from {low} to {high}, not {value!r}")
    return int(value)


def flags(toks, where):
    names = []
    for kind, value in toks:
        if kind != "word" or value not in FLAGS:
            raise MenuError(f"{where}: {value!r} is not one of {', '.join(FLAGS)}")
        names.append(FLAGS[value])
    return " | ".join(names) if names else "0"


def read(paths):
    menus, cursors, ids = [], [], {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        current, depth = None, 0
        for line_number, raw in enumerate(lines, 1):
            where = f"{path}:{line_number}"
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            toks = tokens(line, where)
            head = toks[0][1] if toks[0][0] == "word" else None
            if head == "menu":
                if current:
                    raise MenuError(f"{where}: 'end' missing before this menu")
                if len(toks) != 2:
                    raise MenuError(f"{where}: expected menu <id>")
                menu_id = number(toks[1], where, "the menu id", 1, 0xFFFF)
                if ("menu", menu_id) in ids:
                    raise MenuError(f"{where}: menu {menu_id} already defined at {ids[('menu', menu_id)]}")
                ids[("menu", menu_id)] = where
                current, depth = {"id": menu_id, "lines": []}, 0
            elif head == "cursor":
                if current:
                    raise MenuError(f"{where}: a cursor inside a menu")
                if len(toks) != 7 or toks[2][0] != "text":
                    raise MenuError(f'{where}: expected cursor <id> "<name>" <hotX> <hotY> <width> <height>')
                cursor_id = number(toks[1], where, "the cursor id", 1, 0xFFFF)
                if ("cursor", cursor_id) in ids:
                    raise MenuError(f"{where}: cursor {cursor_id} already defined at {ids[('cursor', cursor_id)]}")
                ids[("cursor", cursor_id)] = where
                cx = number(toks[5], where, "the width", 1, 256)
                cy = number(toks[6], where, "the height", 1, 256)
                cursors.append({"id": cursor_id, "name": toks[2][1], "hot": (number(toks[3], where, "the hot spot x", 0, cx - 1),
                                number(toks[4], where, "the hot spot y", 0, cy - 1)), "size": (cx, cy)})
            elif not current:
                raise MenuError(f"{where}: {line!r} outside a menu")
            elif head == "end":
                if depth == 0:
                    menus.append(current)
                    current = None
                else:
                    current["lines"].append(("end", 0, "", "0"))
                    depth -= 1
            elif head == "popup":
                if len(toks) < 2 or toks[1][0] != "text":
                    raise MenuError(f'{where}: expected popup "<text>" [FLAG...]')
                current["lines"].append(("popup", 0, toks[1][1], flags(toks[2:], where)))
                depth += 1
            elif head == "item":
                if len(toks) < 3 or toks[2][0] != "text":
                    raise MenuError(f'{where}: expected item <id> "<text>" [FLAG...]')
                current["lines"].append(("item", number(toks[1], where, "the command id", 1, 0xFFFF), toks[2][1],
                                         flags(toks[3:], where)))
            elif head == "separator":
                if len(toks) != 1:
                    raise MenuError(f"{where}: a separator takes nothing more")
                current["lines"].append(("separator", 0, "", "0"))
            else:
                raise MenuError(f"{where}: unknown line {line!r}")
        if current:
            raise MenuError(f"{path}: menu {current['id']} has no 'end'")
    return menus, cursors


def literal(text):
    return c_literal(text.encode("utf-8"))


def render(menus, cursors, paths):
    parts = []
    for m in menus:
        rows = [f"    {{MenuLine::{kind}, {ident}u, {literal(text)}, {flag}}}," for kind, ident, text, flag in m["lines"]]
        if rows:
            parts.append(f"const MenuItemTemplate kMenu{m['id']}[] = {{\n" + "\n".join(rows) + "\n};\n")
    tables = []
    if menus:
        entries = [f"    {{{m['id']}u, {'kMenu' + str(m['id']) if m['lines'] else 'nullptr'}, {len(m['lines'])}}}," for m in menus]
        tables.append("const MenuTemplate kMenus[] = {\n" + "\n".join(entries) + "\n};\n"
                      "const MenuTemplateRegistration kMenuRegistration(kMenus, sizeof kMenus / sizeof kMenus[0]);\n")
    if cursors:
        entries = [f"    {{{c['id']}u, {literal(c['name'])}, {c['hot'][0]}, {c['hot'][1]}, {c['size'][0]}, {c['size'][1]}}},"
                   for c in cursors]
        tables.append("const CursorTemplate kCursors[] = {\n" + "\n".join(entries) + "\n};\n"
                      "const CursorTemplateRegistration kCursorRegistration(kCursors, sizeof kCursors / sizeof kCursors[0]);\n")
    sources = "\n".join(f"//   {p}" for p in paths)
    return ("// Generated by cmake/lumetra_menus.py from:\n" + sources + "\n// Do not edit; change the description files instead.\n\n"
            '#include "win32/MenuTemplate.h"\n#include "win32/Menus.h"\n\nnamespace {\n\n'
            + "\n".join(parts) + "\n" + "\n".join(tables) + "\n}  // namespace\n")


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    output, paths = argv[0], argv[1:]
    try:
        text = render(*read(paths), paths)
    except (MenuError, OSError) as error:
        print(f"menus: {error}", file=sys.stderr)
        return 1
    write_if_changed(output, text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
