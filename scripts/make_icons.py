#!/usr/bin/env python3
"""Draws the application icon from the tray bell artwork (the character grid
in src/app/ui/tray_frames.cpp): a scalable SVG and PNGs from 16 to 256 pixels,
each pixel of the grid a square, so the icon and the tray icon are one
picture. The output depends on the artwork only (no dates, no tool versions).

    make_icons.py <tray_frames.cpp> <output folder> <icon name>

writes <output>/hicolor/scalable/apps/<name>.svg and
<output>/hicolor/<N>x<N>/apps/<name>.png.
"""

import re
import struct
import sys
import zlib
from pathlib import Path

SIZES = (16, 24, 32, 48, 64, 128, 256)


def read_artwork(source):
    text = Path(source).read_text()
    grid = re.search(r"constexpr Picture AtRest = \{(.*?)\};", text, re.S)
    if not grid:
        raise SystemExit(f"{source}: no AtRest picture")
    rows = re.findall(r'"([^"]*)"', grid.group(1))
    colours = {c: (int(r), int(g), int(b), int(a)) for c, r, g, b, a in
               re.findall(r"case '(.)': return qRgba\((\d+), (\d+), (\d+), (\d+)\);", text)}
    if len(rows) != 16 or any(len(r) != 16 for r in rows) or not colours:
        raise SystemExit(f"{source}: the artwork is not a 16x16 grid with colours")
    return rows, colours


def svg(rows, colours):
    # One rectangle per run of equal pixels in a row keeps the file small.
    rects = []
    for y, row in enumerate(rows):
        x = 0
        while x < len(row):
            c = row[x]
            end = x
            while end < len(row) and row[end] == c:
                end += 1
            if c in colours:
                r, g, b, a = colours[c]
                opacity = "" if a == 255 else f' fill-opacity="{a / 255:.3f}"'
                rects.append(f'  <rect x="{x}" y="{y}" width="{end - x}" height="1" '
                             f'fill="#{r:02x}{g:02x}{b:02x}"{opacity}/>')
            x = end
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 16 16" '
            'shape-rendering="crispEdges">\n' + "\n".join(rects) + "\n</svg>\n")


def png(rows, colours, size):
    # Whole pixels only: the grid scaled by the largest whole factor, centred.
    scale = max(1, size // 16)
    offset = (size - 16 * scale) // 2
    clear = (0, 0, 0, 0)
    raw = bytearray()
    for y in range(size):
        raw.append(0)  # no filter
        gy = (y - offset) // scale if y >= offset else -1
        for x in range(size):
            gx = (x - offset) // scale if x >= offset else -1
            inside = 0 <= gy < 16 and 0 <= gx < 16
            raw.extend(colours.get(rows[gy][gx], clear) if inside else clear)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main(argv):
    if len(argv) != 4:
        raise SystemExit(__doc__)
    rows, colours = read_artwork(argv[1])
    out, name = Path(argv[2]), argv[3]
    scalable = out / "hicolor" / "scalable" / "apps"
    scalable.mkdir(parents=True, exist_ok=True)
    (scalable / f"{name}.svg").write_text(svg(rows, colours))
    for size in SIZES:
        folder = out / "hicolor" / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"{name}.png").write_bytes(png(rows, colours, size))


if __name__ == "__main__":
    main(sys.argv)
