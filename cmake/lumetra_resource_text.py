"""What the resource compilers share: the tokens of a description line, and bytes as a C string literal."""

import re

TOKEN = re.compile(r'\s*(?:"((?:[^"\\]|\\.)*)"|(\S+))')
ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"'}


class DescriptionError(Exception):
    """A line of a description file that cannot be read; the message names the file and line."""


def unescape(text, where):
    """The text of a quoted token with the escapes \\", \\\\, \\n and \\t replaced."""
    out = []
    i = 0
    while i < len(text):
        if text[i] == "\\":
            if i + 1 >= len(text) or text[i + 1] not in ESCAPES:
                raise DescriptionError(f"{where}: unknown escape in {text!r}")
            out.append(ESCAPES[text[i + 1]])
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def tokens(line, where, split_bars=False):
    """The line as ("text", quoted text) and ("word", word) pairs; with split_bars a word a|b gives two."""
    out = []
    pos = 0
    while pos < len(line) and line[pos:].strip():
        match = TOKEN.match(line, pos)
        if not match:
            raise DescriptionError(f"{where}: cannot read {line[pos:]!r}")
        if match.group(1) is not None:
            out.append(("text", unescape(match.group(1), where)))
        else:
            parts = match.group(2).split("|") if split_bars else [match.group(2)]
            out.extend(("word", part) for part in parts if part)
        pos = match.end()
    return out


def c_literal(data):
    """The bytes as a C string literal; anything but printable ASCII (and '?', against trigraphs) is octal."""
    out = ['"']
    for byte in data:
        ch = chr(byte)
        if ch in '"\\':
            out.append("\\" + ch)
        elif 0x20 <= byte < 0x7F and ch != "?":
            out.append(ch)
        else:
            out.append(f"\\{byte:03o}")
    out.append('"')
    return "".join(out)


def write_if_changed(output, text):
    """Writes the generated source only when it differs, so that an unchanged one is not compiled again."""
    try:
        with open(output, "r", encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)
