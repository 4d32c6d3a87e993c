#!/usr/bin/env python3
"""Writes the seed corpus of the SCPI parser service into corpus/ (run from anywhere).

The first byte of each input chooses the size of the pieces the harness feeds (1 + byte % 64) and, with
its bit 7, that the pieces are queued and their messages run one at a time.
"""
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")

SEEDS = {
    "common_commands": b"\x3f*IDN?;*OPC?;*ESE 36;*ESE?;*SRE 4;*STB?;*ESR?;*CLS;*RST;*TST?;*CAL?;*OPT?;*WAI;*TRG\n",
    "compound_relative": b"\x07SOUR:FREQ 1.5e3 KHZ;MODE FAST;:MEAS:VOLT?;STAT?;STAT:INFO3?\r\n",
    "optional_nodes": b"\x02DIAG:EEPR?;:DIAGNOSTIC:SERVICE:EEPROM:DATA? GBB,1\nSOUR:OUTP ON;OUTP:DEL 5 MS;DEL?\n",
    "block_with_line_feeds": b"\x05DIAG:EEPR HDD,2,#18A\n\r\x00\xff\nZ\n\nDIAG:EEPR? GBB,#H1F\n",
    "strings_and_suffixes": b"\x0bSOUR:LAB 'it''s';LAB \"say \"\"hi\"\"\";:SOUR:CH8 -2.5;CH0 1;CHANNEL12?\n",
    "errors": b"\x01SOUR::FREQ\nSOUR:FREQ 1,2\nSOUR:FREQ (1)\nSOUR:MODE MEDIUM\n*XYZ\nSOUR:LAB 'open\nSYST:ERR?;:SYST:ERR:NEXT?\n",
    "long_string": b"\x3fSOUR:LAB '" + b"s" * 1030 + b"'\nMEAS:VOLT?\n",
    "event_and_query_forms": b"\x10SOUR:RES;RES?;:MEAS:VOLT 5;VOLT? 5;:SOUR:FREQ? MAX;FREQ? MIN\n",
    "indefinite_block": b"\x04DIAG:EEPR GBB,1,#0raw bytes; to the end\n",
    "indefinite_block_header": b"\x09DIAG:EEPR GBB,1,#0#15'b\nMEAS:VOLT?\n",
    # Past the 64 KiB a message may hold, with a line feed and a query inside the block that ends it.
    "over_limit_block": b"\x3fDIAG:EEPR GBB,1,#570000" + b"x" * 66000 + b"\nMEAS:VOLT?\n" + b"x" * 3988
    + b"\nMEAS:STAT?\n",
    "in_turns": b"\x83*ESE 1\nSOUR:LAB 'x\n*ESE?;SYST:ERR?\nDIAG:EEPR HDD,2,#18A\n\r\x00\xff\nZ\n\nMEAS:VOLT?;*OPC?\n",
}


def main():
    os.makedirs(HERE, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
