#!/usr/bin/env bash
# Made once and committed: two_programs.ts, a transport stream of ffmpeg's mpegts muxer with two
# programs ("Alpha": H.264 video with MPEG-1 Layer II audio; "Beta": MPEG-2 video with AC-3 and AAC
# audio) at a constant 1 Mbit/s, and two_programs.probe.json, what ffprobe says of it. The reader tests
# compare with that JSON, so a run with another ffmpeg needs no change to the tests. Needs ffmpeg and
# ffprobe (Debian: ffmpeg).
set -euo pipefail
cd "$(dirname "$0")"
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i testsrc=size=160x120:rate=25 \
  -f lavfi -i sine=frequency=440:sample_rate=48000 \
  -f lavfi -i testsrc2=size=160x120:rate=25 \
  -f lavfi -i sine=frequency=880:sample_rate=48000 \
  -f lavfi -i sine=frequency=660:sample_rate=44100 \
  -map 0:v -map 1:a -map 2:v -map 3:a -map 4:a \
  -c:v:0 libx264 -preset ultrafast -b:v:0 100k -c:a:0 mp2 -b:a:0 64k \
  -c:v:1 mpeg2video -b:v:1 150k -c:a:1 ac3 -b:a:1 64k -c:a:2 aac -b:a:2 32k \
  -program program_num=1:title=Alpha:st=0:st=1 -program program_num=2:title=Beta:st=2:st=3:st=4 \
  -t 3 -muxrate 1000k -fflags +bitexact -f mpegts two_programs.ts
ffprobe -v error -show_programs -show_format -of json two_programs.ts > two_programs.probe.json
