#!/usr/bin/env bash
# Draws the picture of the About window into data/art/About.png (420 x 260),
# by code only: a gradient sky, a desk calendar page, a bell and a ribbon of
# small day cards. The top right stays light, where the version and the
# clock animation stand. No fonts, pictures or other artwork from elsewhere.
# The file is committed; run this only to make it again. Same ImageMagick
# version, same bytes: no timestamps are written. Needs: imagemagick.
# Licence of the result: data/art/LICENSE.txt.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$here/data/art"
command -v convert >/dev/null || { echo "missing: convert (imagemagick)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

edge='#7f98bf'
light='#f7f9fc'
navy='#1a2a5a'

# Day cards along the bottom, every seventh one red like a Sunday.
cards=()
for i in $(seq 0 12); do
  x0=$((16 + 31 * i)); x1=$((x0 + 25))
  if [ $((i % 7)) -eq 0 ]; then fill='#e57373'; else fill="$light"; fi
  cards+=(-fill "$fill" -stroke "$edge" -draw "roundrectangle $x0,214 $x1,244 4,4")
done

convert -size 420x260 'gradient:#ffffff-#9fb8dc' -strokewidth 1 \
        -stroke none -fill '#c9d8ee' -draw "ellipse 330,250 190,70 180,360" \
        -fill "$light" -stroke "$edge" -draw "roundrectangle 30,40 190,196 10,10" \
        -stroke none -fill '#c62828' -draw "roundrectangle 31,41 189,78 9,9" \
        -fill '#c62828' -draw "rectangle 31,62 189,78" \
        -fill '#5d1010' -draw "circle 70,50 70,44" -draw "circle 150,50 150,44" \
        -fill '#dde7f4' -stroke "$edge" \
        -draw "rectangle 46,92 78,120" -draw "rectangle 94,92 126,120" -draw "rectangle 142,92 174,120" \
        -draw "rectangle 46,132 78,160" -draw "rectangle 142,132 174,160" \
        -fill '#fbc02d' -draw "rectangle 94,132 126,160" \
        -stroke none -fill '#f9a825' \
        -draw "path 'M 282,70 C 257,70 247,95 247,130 L 237,160 L 327,160 L 317,130 C 317,95 307,70 282,70 Z'" \
        -fill '#fdd835' \
        -draw "path 'M 282,76 C 262,76 254,98 254,130 L 246,154 L 282,154 L 282,76 Z'" \
        -fill '#8d6e00' -draw "circle 282,168 282,160" -draw "roundrectangle 276,58 288,72 3,3" \
        -stroke "$navy" -strokewidth 3 -fill none \
        -draw "arc 330,82 362,124 -60,60" -draw "arc 338,74 378,132 -60,60" \
        -draw "arc 202,82 234,124 120,240" -draw "arc 186,74 226,132 120,240" \
        -strokewidth 1 "${cards[@]}" \
        "$work/about.png"
convert "$work/about.png" +dither -colors 128 "$work/about8.png"
convert "$work/about8.png" -strip -depth 8 -define png:exclude-chunks=date,time "$out/About.png"
echo "$out/About.png"
