#!/usr/bin/python3
"""Talks to the SCPI TCP server with PyVISA's socket resource (pyvisa-py backend) and checks the answers
of the test instrument. Run by ScpiTcpServerTest with the server's port and the identification it set:

    scpi_pyvisa_check.py PORT IDENTIFICATION

Prints every mismatch and exits with 1 when there was one."""

import struct
import sys

import pyvisa


def main():
    port, identification = int(sys.argv[1]), sys.argv[2]
    failures = []

    def check(what, got, expected):
        if got != expected:
            failures.append(f"{what}: got {got!r}, expected {expected!r}")

    manager = pyvisa.ResourceManager("@py")
    instrument = manager.open_resource(f"TCPIP0::127.0.0.1::{port}::SOCKET", read_termination="\n")
    instrument.timeout = 20000
    try:
        check("*IDN?", instrument.query("*IDN?"), identification)

        instrument.write("BOGUS 1")
        check("SYST:ERR? after an undefined header", instrument.query("SYST:ERR?"), '-113,"Undefined header;BOGUS"')
        check("SYST:ERR? on an empty queue", instrument.query("SYST:ERR?"), '0,"No error"')

        # The test instrument answers three little-endian float32 values; the third one's first byte is a
        # line feed, which must not end the block.
        values = instrument.query_binary_values("DIAG:EEPR?", datatype="f", is_big_endian=False)
        expected = [1.5, -2.25, struct.unpack("<f", bytes.fromhex("0a002041"))[0]]
        check("query_binary_values of DIAG:EEPR?", values, expected)
        check("the third value", expected[2], 10.000009536743164)

        instrument.write('SOUR:LAB "say ""hi"""')
        check("SYST:ERR? after a string with doubled quotes", instrument.query("SYST:ERR?"), '0,"No error"')
        check("*IDN? at the end", instrument.query("*IDN?"), identification)
    finally:
        instrument.close()
        manager.close()

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
