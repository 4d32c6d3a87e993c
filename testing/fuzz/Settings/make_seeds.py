#!/usr/bin/env python3
"""Writes the seed corpus of the settings-file readers into corpus/<reader>/ (run from anywhere).

RegistryHive: hive texts as the registry stand-in writes them (strings with escapes, dwords, hex data of
several types, the default value, a key named twice). IniFile: INI texts with a byte-order mark, CR LF and
LF line ends, comments, quoted values, blanks around names, a section without its bracket and names that
differ only in letter case.
"""
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def write(reader, name, text):
    folder = os.path.join(HERE, reader)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(text if isinstance(text, bytes) else text.encode("latin-1"))


write("RegistryHive", "lumetra.reg",
      'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Lumetra\\Lumetra\\Lumetra]\r\n'
      '"ConnectFlag"=dword:00000001\r\n"LastFolder"="C:\\\\Data \\"quoted\\""\r\n'
      '"Placement"=hex:2c,00,00,00\r\n@="default"\r\n"Multi"=hex(7):41,00,42,00,00,00\r\n\r\n'
      '[HKEY_CURRENT_USER\\Software\\Other]\r\n"Ctl"="a\\x01b"\r\n')
write("RegistryHive", "repeated.reg",
      'REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Portavel\\Ports]\n"COM1"="/dev/ttyUSB0"\n'
      '"com1"="/dev/ttyUSB1"\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Portavel\\Ports]\n"COM2"=dword:ffffffff\n')
write("IniFile", "lumetra.ini",
      b"\xef\xbb\xbf; settings\r\n[Varo30]\r\nMeasurementCOM = COM1\r\nBaud=\"9600\"\r\n\r\n[Empty]\r\n"
      b"[Unclosed\r\nKey=Value=More\r\n  Spaced Key  =  spaced value  \r\n")
write("IniFile", "cases.ini", "[A]\nx=1\n[a]\nX=-2147483649\ny=\n")
