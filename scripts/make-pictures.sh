#!/usr/bin/env bash
# Renders the seven pictures shipped in data/pic/ for birthdays and holidays:
# a glyph of the Noto Color Emoji font on a soft gradient, 160 x 160 pixels,
# JPEG quality 85. The pictures are committed; run this only to make them
# again. Needs: fonts-noto-color-emoji pango1.0-tools imagemagick.
# Where the artwork comes from and its licence: data/pic/LICENSE.txt.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$here/data/pic"
size=160
font="Noto Color Emoji 72"

for tool in pango-view convert; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
fc-list | grep -q "Noto Color Emoji" || { echo "missing: fonts-noto-color-emoji" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# name, glyph, top and bottom colours of the background
pictures=(
  "Champagne|🥂|#fff8e1|#f3d27a"
  "Flowers|💐|#f1f8e9|#aed581"
  "Birthday|🎂|#fce4ec|#f48fb1"
  "Chess|♟️|#eceff1|#90a4ae"
  "Heart|❤️|#fff0f0|#ef9a9a"
  "Gift|🎁|#e3f2fd|#90caf9"
  "Cat|🐱|#fff3e0|#ffcc80"
)

mkdir -p "$out"
for entry in "${pictures[@]}"; do
  IFS='|' read -r name glyph top bottom <<<"$entry"
  pango-view --no-display --backend=cairo --font="$font" --dpi=96 --margin=0 \
             --background=transparent --text="$glyph" -o "$work/$name.png"
  convert -size "${size}x${size}" "gradient:$top-$bottom" \
          \( "$work/$name.png" -trim +repage \) -gravity center -composite \
          -strip -sampling-factor 4:2:0 -quality 85 "$out/$name.jpg"
  echo "$out/$name.jpg"
done
