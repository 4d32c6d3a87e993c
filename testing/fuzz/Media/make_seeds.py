#!/usr/bin/env python3
"""Writes the seed corpus of the media readers into corpus/<reader>/ (run from anywhere).

Avrelo: the AV files of the reader tests (platform/generator/media/tests/fixtures, made by
tools/avfile/make_avfile.py), sound and damaged, and a header whose counts sit at the int32 limit.
Tsrelo: the first 150 packets of tools/tsfixtures/two_programs.ts (its tables, clock references and
first PES packets), the same repacked to 204 and 208 bytes, the same with 61 bytes taken out of packet
40 (sync lost), the ATSC stream of make_atsc.py, and an AV file.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
AV_FIXTURES = os.path.join(ROOT, "platform", "generator", "media", "tests", "fixtures")
TS_FIXTURES = os.path.join(ROOT, "tools", "tsfixtures")


def read(folder, name):
    with open(os.path.join(folder, name), "rb") as f:
        return f.read()


def repack(stream, length):
    return b"".join(stream[at:at + 188] + b"\xa5" * (length - 188) for at in range(0, len(stream) - 187, 188))


def int32_limits():
    header = bytearray(read(AV_FIXTURES, "plain.avf")[:4096])
    # Frame count and sizes at the int32 limit, a frame size of 1 byte, audio of 0x7FFFFFFF channels.
    struct.pack_into("<QQIIII", header, 1040, 4096, 1, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF)
    struct.pack_into("<QQII", header, 1104, 0, 0, 0x7FFFFFFF, 0x7FFFFFFF)
    return bytes(header)


def main():
    head = read(TS_FIXTURES, "two_programs.ts")[:150 * 188]
    seeds = {
        "Avrelo": {name: read(AV_FIXTURES, name + ".avf") for name in (
            "plain", "unaligned", "interlaced_3d", "surround", "version99", "size_overflow", "audio_in_frames",
            "no_frames")},
        "Tsrelo": {
            "two_programs_head": head,
            "two_programs_204": repack(head, 204),
            "two_programs_208": repack(head, 208),
            "sync_lost": head[:40 * 188 + 20] + head[40 * 188 + 81:],
            "atsc_channel": read(TS_FIXTURES, "atsc_channel.ts"),
            "av_file": read(AV_FIXTURES, "plain.avf"),
        },
    }
    seeds["Avrelo"]["int32_limits"] = int32_limits()
    for reader, files in seeds.items():
        folder = os.path.join(HERE, "corpus", reader)
        os.makedirs(folder, exist_ok=True)
        for name, data in files.items():
            with open(os.path.join(folder, name), "wb") as out:
                out.write(data)


if __name__ == "__main__":
    main()
