#!/usr/bin/env bash
# Draws the artwork of the calendar windows into data/art/, by code only:
#   YearCalendar.png   560 x 370  background of the year calendar
#   MonthCalendar.png  490 x 500  background of the month calendar
#   DayCell.png         57 x 57   background of one day cell of the month calendar
#   RemindMarker.png, EverydayMarker.png, BirthdayMarker.png  16 x 16 markers
#   Clock.gif           64 x 64   the animation of the calendar, About,
#                                 shutdown and world holidays windows
# The files are committed; run this only to make them again. Same ImageMagick
# version, same bytes: no timestamps are written. Needs: imagemagick.
# Licence of the results: data/art/LICENSE.txt.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$here/data/art"
command -v convert >/dev/null || { echo "missing: convert (imagemagick)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# save_png <source> <target>: 8 bits a channel, without the creation and
# modification times ImageMagick writes by default.
save_png() {
  convert "$1" -strip -depth 8 -define png:exclude-chunks=date,time "$2"
  echo "$2"
}

# Colours shared by the windows' pictures.
light='#f7f9fc'      # where the digits and navy labels stand
band='#dde7f4'       # month caption band
strip='#34496b'      # behind the white day names of the year calendar
edge='#7f98bf'       # thin borders
top='#e8eff8'        # page gradient
bottom='#b4c6e1'

# Year calendar: twelve month cards in four columns and three rows. Each card
# has a caption band (the blue month name), a dark strip on the left for the
# seven white day names, and a light field for the digits.
draw=()
for row in 0 1 2; do
  for col in 0 1 2 3; do
    x0=$((125 * col + 1)); x1=$((125 * col + 123))
    y0=$((115 * row + 18)); y1=$((115 * row + 126))
    draw+=(-fill "$light" -stroke "$edge" -draw "roundrectangle $x0,$y0 $x1,$y1 6,6")
    draw+=(-stroke none -fill "$band" -draw "roundrectangle $((x0 + 1)),$((y0 + 1)) $((x1 - 1)),$((y0 + 16)) 5,5")
    draw+=(-fill "$strip" -draw "roundrectangle $((x0 + 2)),$((y0 + 18)) $((x0 + 27)),$((y1 - 2)) 4,4")
  done
done
convert -size 560x370 "gradient:$top-$bottom" -strokewidth 1 "${draw[@]}" \
        "$work/year.png"
convert "$work/year.png" +dither -colors 64 "$work/year8.png"
save_png "$work/year8.png" "$out/YearCalendar.png"

# Month calendar: a plate behind the month and year header, a band behind the
# day names, and a darker field behind the grid that shows between the cells.
convert -size 490x500 "gradient:$top-$bottom" -strokewidth 1 \
        -fill "$light" -stroke "$edge" -draw "roundrectangle 134,4 380,50 8,8" \
        -fill "$band" -draw "roundrectangle 18,54 471,74 6,6" \
        -fill '#9fb4d6' -draw "roundrectangle 18,76 471,463 8,8" \
        "$work/month.png"
convert "$work/month.png" +dither -colors 64 "$work/month8.png"
save_png "$work/month8.png" "$out/MonthCalendar.png"

# Day cell: a rounded card, a shade darker at the top where the number stands,
# so navy, red and white numbers all read on it.
convert -size 57x57 xc:none \
        \( -size 55x55 'gradient:#aec3e3-#e4ecf6' \) -geometry +1+1 -composite \
        \( -size 57x57 xc:none -fill none -stroke "$edge" -strokewidth 1 \
           -draw "roundrectangle 0,0 56,56 6,6" \) -composite \
        "$work/cell.png"
# Round the corners: keep only what lies inside the border.
convert -size 57x57 xc:none -fill white -draw "roundrectangle 0,0 56,56 6,6" "$work/cellmask.png"
convert "$work/cell.png" "$work/cellmask.png" -compose DstIn -composite "$work/cell8.png"
save_png "$work/cell8.png" "$out/DayCell.png"

# Markers, drawn at 64 x 64 and scaled down, so their edges are smooth.
# Reminder: an alarm clock.
alarm_clock() { # alarm_clock <size> <minute-hand angle in degrees> <target>
  local s=$1 angle=$2 target=$3
  local mx my
  mx=$(awk -v a="$angle" 'BEGIN { printf "%.2f", 32 + 13 * sin(a * 3.14159265 / 180) }')
  my=$(awk -v a="$angle" 'BEGIN { printf "%.2f", 35 - 13 * cos(a * 3.14159265 / 180) }')
  convert -size 64x64 xc:none \
          -fill '#c62828' -stroke none \
          -draw "circle 15,13 15,5" -draw "circle 49,13 49,5" \
          -stroke '#5d1010' -strokewidth 4 -draw "line 18,55 12,61" -draw "line 46,55 52,61" \
          -stroke none -fill '#e53935' -draw "circle 32,35 32,11" \
          -fill '#fffdf5' -draw "circle 32,35 32,16" \
          -stroke '#1a2a5a' -strokewidth 4 -draw "line 32,35 32,26" -draw "line 32,35 $mx,$my" \
          -stroke none -fill '#1a2a5a' -draw "circle 32,35 32,32" \
          -resize "${s}x${s}" "$target"
}
alarm_clock 16 90 "$work/remind.png"
save_png "$work/remind.png" "$out/RemindMarker.png"

# Daily item: a green arrow going round: a ring with its upper right cut away
# and an arrow head at the top.
convert -size 64x64 xc:none \
        -fill none -stroke '#2e7d32' -strokewidth 8 -draw "circle 32,34 32,14" \
        \( -size 64x64 xc:none -fill black -draw "polygon 32,34 32,0 64,0 64,64" \) \
        -compose DstOut -composite -compose Over \
        -stroke none -fill '#2e7d32' -draw "polygon 30,2 30,26 48,14" \
        -resize 16x16 "$work/everyday.png"
save_png "$work/everyday.png" "$out/EverydayMarker.png"

# Birthday or holiday: a wrapped gift.
convert -size 64x64 xc:none \
        -stroke none -fill '#fbc02d' -draw "ellipse 23,14 10,7 0,360" -draw "ellipse 41,14 10,7 0,360" \
        -fill '#d32f2f' -draw "rectangle 9,30 55,60" \
        -fill '#e53935' -draw "rectangle 5,20 59,31" \
        -fill '#fbc02d' -draw "rectangle 28,20 36,60" \
        -fill '#b71c1c' -draw "rectangle 9,31 55,33" \
        -resize 16x16 "$work/birthday.png"
save_png "$work/birthday.png" "$out/BirthdayMarker.png"

# The animation: the alarm clock with its hand going round and the clock
# shaking while it rings, twelve frames in 1.2 seconds, looping. GIF keeps one
# colour for see-through, so every pixel is either the clock or clear.
frames=()
for i in $(seq 0 11); do
  alarm_clock 64 $((i * 30)) "$work/clock.png"
  case $((i % 4)) in 1) tilt=-6 ;; 3) tilt=6 ;; *) tilt=0 ;; esac
  convert "$work/clock.png" -background none -distort SRT "$tilt" \
          -channel A -threshold 50% +channel "$work/frame$i.png"
  frames+=("$work/frame$i.png")
done
convert -delay 10 -dispose Background -loop 0 "${frames[@]}" -layers OptimizeTransparency \
        "$out/Clock.gif"
echo "$out/Clock.gif"
