"""What the resource compilers share: bytes as a C string literal."""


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
