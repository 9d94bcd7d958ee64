#!/usr/bin/env bash
# Speaks the talking clock's recordings into data/voice with espeak-ng:
# 00.wav .. 23.wav, one per full hour, and welcome.wav for the first start.
# sox then makes them 16 kHz mono 16-bit and trims the silence around them.
set -euo pipefail

for tool in espeak-ng sox; do
    command -v "$tool" >/dev/null || { echo "$tool is needed: apt-get install espeak-ng sox" >&2; exit 1; }
done

out="$(cd "$(dirname "$0")/.." && pwd)/data/voice"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

numbers=(twelve one two three four five six seven eight nine ten eleven)

say() { # file text
    espeak-ng -v en-us -s 150 -w "$work/raw.wav" "$2"
    sox -D -V1 "$work/raw.wav" -r 16000 -c 1 -b 16 "$out/$1" \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse pad 0.05 0.1
}

for hour in $(seq 0 23); do
    case $hour in
        0) text="It is midnight" ;;
        12) text="It is twelve noon" ;;
        *) if [ "$hour" -lt 12 ]; then
               text="It is ${numbers[$hour]} o'clock"
           else
               text="It is ${numbers[$((hour - 12))]} PM"
           fi ;;
    esac
    say "$(printf '%02d' "$hour").wav" "$text"
done
say welcome.wav "Welcome to Chimewell"

ls -l "$out"
