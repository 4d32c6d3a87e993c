#!/usr/bin/env python3
"""Writes an AV file of the generator (layout in platform/generator/media/README.md) with Python's struct.

A 4096-byte little-endian header (magic "PAVEXAV1", version, four 256-byte texts, the video block at 1040,
the audio block at 1104), the frames from a sector-aligned offset (4096 unless --unaligned, which moves
them 8 bytes on and puts the audio right behind them), then the audio as one 32-bit word per channel and
sample. Frame k's byte i is (k * 7 + i) % 256; audio word n is n.

Damaged files for tests: --set FIELD=VALUE overwrites a header field after the layout is made (fields:
version, video_offset, frame_size, frame_count, audio_offset, audio_size), --truncate N cuts the file.

    make_avfile.py out.avf --width 8 --height 4 --frames 3 --rate 25/1 --audio-rate 8000 --channels 2 \\
        --audio-samples 400
"""
import argparse
import struct

HEADER_SIZE = 4096
SECTOR = 4096
TEXT = 256
VIDEO_AT = 1040
AUDIO_AT = 1104
BYTES_PER_SAMPLE = 4


def text(value):
    data = value.encode("latin-1")[:TEXT]
    return data + b"\0" * (TEXT - len(data))


def align(value, step):
    return (value + step - 1) // step * step


def build(args):
    frame_size = args.frame_size if args.frame_size is not None else args.width * args.height * args.bpp // 8
    video_offset = HEADER_SIZE + 8 if args.unaligned else HEADER_SIZE
    video_size = frame_size * args.frames
    audio_size = args.audio_samples * args.channels * BYTES_PER_SAMPLE
    video_end = video_offset + video_size
    audio_offset = video_end if args.unaligned else align(video_end, SECTOR)
    if audio_size == 0:
        audio_offset = 0
    num, den = (int(x) for x in args.rate.split("/"))

    fields = {
        "version": args.version,
        "video_offset": video_offset,
        "frame_size": frame_size,
        "frame_count": args.frames,
        "audio_offset": audio_offset,
        "audio_size": audio_size,
    }
    for item in args.set or []:
        name, value = item.split("=", 1)
        if name not in fields:
            raise SystemExit("unknown field " + name)
        fields[name] = int(value, 0)

    header = bytearray(HEADER_SIZE)
    header[0:8] = b"PAVEXAV1"
    struct.pack_into("<i", header, 8, fields["version"])
    for i, value in enumerate((args.title, args.creator, args.date, args.comment)):
        header[16 + i * TEXT:16 + (i + 1) * TEXT] = text(value)
    struct.pack_into("<QQIIIIiiiiiIIi", header, VIDEO_AT, fields["video_offset"], fields["frame_size"],
                     fields["frame_count"], args.width, args.height, args.bpp, args.color, args.chroma,
                     1 if args.interlaced else 0, args.variant, args.structure_3d, num, den,
                     1 if args.single_rate else 0)
    struct.pack_into("<QQIIii", header, AUDIO_AT, fields["audio_offset"], fields["audio_size"], args.audio_rate,
                     args.channels, 1 if args.channels > 2 else 0, args.channel_allocation)

    body = bytearray(header)
    body += b"\0" * (video_offset - len(body))
    for k in range(args.frames):
        body += bytes((k * 7 + i) % 256 for i in range(frame_size))
    if audio_size:
        body += b"\0" * (audio_offset - len(body))
        body += b"".join(struct.pack("<i", n) for n in range(args.audio_samples * args.channels))
    if args.truncate is not None:
        body = body[:args.truncate]
    return bytes(body)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("output")
    parser.add_argument("--width", type=int, default=8)
    parser.add_argument("--height", type=int, default=4)
    parser.add_argument("--bpp", type=int, default=24, help="bits per pixel")
    parser.add_argument("--frame-size", type=int, help="bytes per frame (default width * height * bpp / 8)")
    parser.add_argument("--frames", type=int, default=3)
    parser.add_argument("--rate", default="25/1", help="frames per second as NUM/DEN")
    parser.add_argument("--interlaced", action="store_true")
    parser.add_argument("--color", type=int, default=1, help="0 RGB, other component colour")
    parser.add_argument("--chroma", type=int, default=444)
    parser.add_argument("--variant", type=int, default=0)
    parser.add_argument("--structure-3d", type=int, default=0)
    parser.add_argument("--single-rate", action="store_true")
    parser.add_argument("--audio-rate", type=int, default=48000)
    parser.add_argument("--channels", type=int, default=2)
    parser.add_argument("--audio-samples", type=int, default=0, help="samples per channel")
    parser.add_argument("--channel-allocation", type=int, default=0)
    parser.add_argument("--version", type=int, default=100)
    parser.add_argument("--title", default="")
    parser.add_argument("--creator", default="make_avfile.py")
    parser.add_argument("--date", default="")
    parser.add_argument("--comment", default="")
    parser.add_argument("--unaligned", action="store_true", help="frames 8 bytes past the sector boundary")
    parser.add_argument("--set", action="append", metavar="FIELD=VALUE")
    parser.add_argument("--truncate", type=int, metavar="N")
    args = parser.parse_args()
    with open(args.output, "wb") as out:
        out.write(build(args))


if __name__ == "__main__":
    main()
