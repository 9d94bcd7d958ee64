#!/usr/bin/env bash
# Synthesises the seven sounds that ship in data/sound with sox. Each is short
# (1 to 3 s), mono, 22050 Hz, 16-bit, so the shipped sounds stay small.
# Run it again after changing a recipe; the output is the same on every run.
set -euo pipefail

command -v sox >/dev/null || { echo "sox is needed: apt-get install sox" >&2; exit 1; }

out="$(cd "$(dirname "$0")/.." && pwd)/data/sound"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# sox's noise generators are seeded from the clock unless told otherwise.
fmt=(-R -D -V1 -r 22050 -c 1 -b 16)
tone() { # name seconds synth-arguments...
    local name="$1" len="$2"; shift 2
    sox "${fmt[@]}" -n "$work/$name.wav" synth "$len" "$@"
}
gap() { sox "${fmt[@]}" -n "$work/$1.wav" trim 0 "$2"; }
finish() { # name inputs...: join, normalise and write to data/sound
    local name="$1"; shift
    sox "${fmt[@]}" "$@" "$out/$name.wav" gain -n -1
}

# Alert: three rising two-tone beeps.
tone hi 0.12 square 1320 gain -12 fade t 0.004 0.12 0.004
tone lo 0.12 square 880 gain -12 fade t 0.004 0.12 0.004
gap beat 0.08
finish Alert "$work/lo.wav" "$work/hi.wav" "$work/beat.wav" "$work/lo.wav" "$work/hi.wav" \
    "$work/beat.wav" "$work/lo.wav" "$work/hi.wav"

# Applause: a crowd of short hand claps at scattered moments.
RANDOM=1906 # a fixed seed: the same crowd on every run
claps=()
for i in $(seq 1 140); do
    ms=$((RANDOM % 2200))
    at=$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))
    centre=$((900 + RANDOM % 1800))
    sox "${fmt[@]}" -n "$work/clap$i.wav" synth 0.035 whitenoise gain -6 \
        bandpass "$centre" 1.2q fade q 0.001 0.035 0.03 pad "$at"
    claps+=("$work/clap$i.wav")
done
sox "${fmt[@]}" -m "${claps[@]}" "$work/crowd.wav"
sox "${fmt[@]}" "$work/crowd.wav" "$out/Applause.wav" fade t 0.2 -0 0.6 gain -n -1

# Bell: inharmonic partials ringing out.
i=0
for partial in "523 0" "1046 -4" "1413 -9" "2090 -14" "2930 -18"; do
    set -- $partial
    sox "${fmt[@]}" -n "$work/p$i.wav" synth 2.5 sine "$1" gain "$2" fade l 0.003 2.5 2.45
    i=$((i + 1))
done
sox "${fmt[@]}" -m "$work"/p[0-9].wav "$work/bell.wav"
finish Bell "$work/bell.wav"

# Bird: quick upward chirps and a short trill.
tone chirp 0.07 sine 2600-4600 fade h 0.005 0.07 0.03
tone chirp2 0.05 sine 3800-3000 fade h 0.005 0.05 0.02
gap rest 0.06
gap pause 0.25
finish Bird "$work/chirp.wav" "$work/rest.wav" "$work/chirp.wav" "$work/rest.wav" "$work/chirp.wav" \
    "$work/pause.wav" "$work/chirp2.wav" "$work/chirp2.wav" "$work/chirp2.wav" "$work/chirp2.wav" \
    "$work/pause.wav" "$work/chirp.wav" "$work/rest.wav" "$work/chirp.wav"

# Drum: boom, boom, snare.
tone boom 0.35 sine 140-45 fade q 0.002 0.35 0.3
tone snare 0.2 whitenoise gain -8 highpass 1200 fade q 0.001 0.2 0.19
gap half 0.1
finish Drum "$work/boom.wav" "$work/half.wav" "$work/boom.wav" "$work/half.wav" "$work/snare.wav" \
    "$work/half.wav" "$work/boom.wav" "$work/boom.wav" "$work/snare.wav"

# Horn: two honks of a brassy fifth.
for f in 233 349; do
    sox "${fmt[@]}" -n "$work/h$f.wav" synth 0.45 sawtooth "$f" lowpass 1800 fade q 0.03 0.45 0.08
done
sox "${fmt[@]}" -m "$work/h233.wav" "$work/h349.wav" "$work/honk.wav"
gap breath 0.15
finish Horn "$work/honk.wav" "$work/breath.wav" "$work/honk.wav"

# Siren: up and down twice.
tone up 0.6 sine 650-1300 fade t 0.005 0.6 0.005
tone down 0.6 sine 1300-650 fade t 0.005 0.6 0.005
finish Siren "$work/up.wav" "$work/down.wav" "$work/up.wav" "$work/down.wav"

ls -l "$out"
