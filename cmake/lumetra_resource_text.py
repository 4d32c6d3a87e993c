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
