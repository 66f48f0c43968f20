#!/usr/bin/env python3
"""Draws the booster packages (the upper and lower halves that split open) and the booster icons,
one set per style, into assets/images/boosters/ as small PNGs. Python's standard library only.

Run from the repository root: python3 tools/images/make_booster_images.py
The output is deterministic, so re-running it changes no file unless this script changed.
"""
import os
import struct
import zlib

OUT = os.path.join("assets", "images", "boosters")
PACK_W, PACK_H = 160, 220
ICON = 96

# Style: body, light edge, dark band, emblem.
STYLES = {
    "blue": ((52, 110, 220), (140, 190, 255), (22, 52, 130), (235, 245, 255)),
    "gold": ((222, 166, 40), (255, 226, 130), (140, 92, 12), (255, 250, 220)),
    "fallback": ((120, 120, 132), (186, 186, 196), (70, 70, 80), (230, 230, 236)),
}


def tear(x, width):
    """The zigzag line where the package splits, as a y offset from the middle."""
    step = width / 8.0
    phase = (x % step) / step
    return (phase if phase < 0.5 else 1.0 - phase) * 16.0 - 4.0


def pack_pixel(x, y, w, h, style):
    body, light, band, emblem = style
    inset = 6
    if x < inset or x >= w - inset or y < inset or y >= h - inset:
        # Rounded corners: leave the corner squares empty.
        cx = inset if x < inset else (w - inset - 1 if x >= w - inset else x)
        cy = inset if y < inset else (h - inset - 1 if y >= h - inset else y)
        if (x - cx) ** 2 + (y - cy) ** 2 > inset * inset:
            return (0, 0, 0, 0)
    if y < 22 or y >= h - 22:
        return band + (255,)
    if x < 12 or x >= w - 12:
        return light + (255,)
    ex, ey = w / 2.0, h / 2.0
    d = abs(x - ex) + abs(y - ey)
    if d < 34:
        return emblem + (255,)
    if d < 40:
        return band + (255,)
    return body + (255,)


def png(width, height, pixel):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, style in sorted(STYLES.items()):
        def upper(x, y, style=style):
            if y > PACK_H / 2 + tear(x, PACK_W):
                return (0, 0, 0, 0)
            return pack_pixel(x, y, PACK_W, PACK_H, style)

        def lower(x, y, style=style):
            if y <= PACK_H / 2 + tear(x, PACK_W):
                return (0, 0, 0, 0)
            return pack_pixel(x, y, PACK_W, PACK_H, style)

        def icon(x, y, style=style):
            # The whole package, scaled into a square with a margin.
            margin = 8
            sx = (x - (ICON - (ICON - 2 * margin) * PACK_W / PACK_H) / 2) * PACK_H / (ICON - 2 * margin)
            sy = (y - margin) * PACK_H / (ICON - 2 * margin)
            if sx < 0 or sy < 0 or sx >= PACK_W or sy >= PACK_H:
                return (0, 0, 0, 0)
            return pack_pixel(int(sx), int(sy), PACK_W, PACK_H, style)

        write(name + "_upper.png", png(PACK_W, PACK_H, upper))
        write(name + "_lower.png", png(PACK_W, PACK_H, lower))
        write(name + "_icon.png", png(ICON, ICON, icon))


if __name__ == "__main__":
    main()
