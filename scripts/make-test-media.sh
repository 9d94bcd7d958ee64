#!/usr/bin/env bash
# Makes the small audio files that the decoding tests read, one per format the
# program plays: tests/data/tone.wav, tone.mp3, tone.wma and tone.mid.
# Needs sox, ffmpeg (with libmp3lame and wmav2) and python3.
set -euo pipefail

for tool in sox ffmpeg python3; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/tests/data"
mkdir -p "$out"

# Half a second of A4, faded so it starts and ends cleanly.
sox -R -D -V1 -n -r 22050 -c 1 -b 16 "$out/tone.wav" synth 0.5 sine 440 gain -6 fade t 0.01 0.5 0.05

# Bit-exact and without metadata, so a run gives the same bytes every time.
encode() { # codec bitrate output
    ffmpeg -nostdin -loglevel error -y -i "$out/tone.wav" -map_metadata -1 \
        -fflags +bitexact -flags:a +bitexact -c:a "$1" -b:a "$2" "$3"
}
encode libmp3lame 32k "$out/tone.mp3"
encode wmav2 32k "$out/tone.wma"

python3 "$root/scripts/make-test-midi.py" "$out/tone.mid"

ls -l "$out"
