#!/usr/bin/env python3
"""Writes atsc_channel.ts: a small ATSC transport stream built packet by packet with struct.

Packets: 0 a program association table with a wrong CRC (naming program 9, which must not be taken);
1 the program association table (program 3, map on PID 0x30); 2 its program map table (MPEG-2 video on
0x31, which carries the clock references, and AC-3 audio of stream type 0x81 on 0x34); 3 a master guide
table and 4-5 a terrestrial virtual channel table spanning two packets (short name "KXYZ-HD" for
program 3, with an extended-name descriptor of 150 bytes) on PID 0x1FFB; 6 a clock reference on 0x31;
7 the start of an AC-3 PES packet that holds the end of a frame begun before the file, 8 one that begins
with a frame header (sampling-rate code 1: 44.1 kHz); null packets; 106 a clock reference
100 packets after the first and 2,030,400 ticks of 27 MHz later, so the stream runs at exactly
100 * 188 * 8 bits / (2,030,400 / 27,000,000 s) = 2,000,000 bit/s; 120 packets in all.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def crc32_mpeg(data):
    crc = 0xFFFFFFFF
    for byte in data:
        crc ^= byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else (crc << 1)
            crc &= 0xFFFFFFFF
    return crc


def section(table_id, extension, body, bad_crc=False):
    length = 5 + len(body) + 4
    head = struct.pack(">BHHBBB", table_id, 0xB000 | length, extension, 0xC1, 0, 0)
    crc = crc32_mpeg(head + body) ^ (0xFFFF if bad_crc else 0)
    return head + body + struct.pack(">I", crc)


def packets(pid, payload, counter):
    """The payload (a section with its pointer field) cut into packets, filled up with 0xFF."""
    out = []
    data = b"\x00" + payload
    first = True
    while data:
        chunk, data = data[:184], data[184:]
        head = struct.pack(">BHB", 0x47, (0x4000 if first else 0) | pid, 0x10 | (counter[pid] & 0x0F))
        counter[pid] = counter.get(pid, 0) + 1
        out.append(head + chunk + b"\xff" * (184 - len(chunk)))
        first = False
    return out


def clock_packet(pid, ticks, counter):
    base, extension = divmod(ticks, 300)
    pcr = struct.pack(">IH", base >> 1, ((base & 1) << 15) | 0x7E00 | extension)
    adaptation = bytes([183, 0x10]) + pcr
    adaptation += b"\xff" * (184 - len(adaptation))
    return struct.pack(">BHB", 0x47, pid, 0x20 | (counter.get(pid, 0) & 0x0F)) + adaptation


def null_packet():
    return struct.pack(">BHB", 0x47, 0x1FFF, 0x10) + b"\xff" * 184


def main():
    counter = {0: 0, 0x30: 0, 0x1FFB: 0, 0x34: 0}
    stream = []
    stream += packets(0, section(0x00, 1, struct.pack(">HH", 9, 0xE000 | 0x40), bad_crc=True), counter)
    stream += packets(0, section(0x00, 1, struct.pack(">HH", 3, 0xE000 | 0x30)), counter)
    pmt = struct.pack(">HH", 0xE000 | 0x31, 0xF000)
    pmt += struct.pack(">BHH", 0x02, 0xE000 | 0x31, 0xF000)
    pmt += struct.pack(">BHH", 0x81, 0xE000 | 0x34, 0xF000)
    stream += packets(0x30, section(0x02, 3, pmt), counter)
    mgt = bytes([0]) + struct.pack(">H", 0) + struct.pack(">H", 0xF000)
    stream += packets(0x1FFB, section(0xC7, 0, mgt), counter)
    name = "KXYZ-HD".encode("utf-16-be")
    descriptor = bytes([0xA0, 150]) + b"E" * 150
    channel = name + struct.pack(">I", (0xF << 28) | (7 << 18) | (1 << 8) | 0x04)  # major 7, minor 1
    channel += struct.pack(">IHHHHH", 0, 0x0001, 3, 0x0002, 1, 0xFC00 | len(descriptor)) + descriptor
    vct = bytes([0, 1]) + channel + struct.pack(">H", 0xFC00)
    stream += packets(0x1FFB, section(0xC8, 1, vct), counter)
    assert len(stream) == 6
    first_clock = 27000000
    stream.append(clock_packet(0x31, first_clock, counter))
    pes_header = bytes([0, 0, 1, 0xBD, 0, 0, 0x80, 0x00, 0])
    tail = pes_header + b"\x55" * (184 - len(pes_header))
    stream.append(struct.pack(">BHB", 0x47, 0x4000 | 0x34, 0x10) + tail)
    pes = pes_header + bytes([0x0B, 0x77, 0x12, 0x34, 0x40 | 0x0A, 0x50])
    stream.append(struct.pack(">BHB", 0x47, 0x4000 | 0x34, 0x11) + pes + b"\x00" * (184 - len(pes)))
    while len(stream) < 106:
        stream.append(null_packet())
    stream.append(clock_packet(0x31, first_clock + 2030400, counter))
    while len(stream) < 120:
        stream.append(null_packet())
    with open(os.path.join(HERE, "atsc_channel.ts"), "wb") as out:
        out.write(b"".join(stream))


if __name__ == "__main__":
    main()
