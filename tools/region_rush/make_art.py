#!/usr/bin/env python3
"""Draws the region rush's own simple art (headers, maps, chests, the car) as PNGs into
assets/images/region_rush/. Pure Python: shapes filled pixel by pixel, written with zlib."""
import math
import os
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "images", "region_rush")


def png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(4))


STAGE_COLOURS = [((70, 130, 200, 255), (40, 70, 130, 255)), ((90, 170, 90, 255), (40, 100, 50, 255)),
                 ((210, 140, 70, 255), (130, 70, 40, 255)), ((160, 90, 200, 255), (90, 40, 130, 255))]


def header(n):
    light, dark = STAGE_COLOURS[n - 1]
    w, h = 400, 120
    def pixel(x, y):
        inside = 20 <= x < w - 20 or ((x - 20) ** 2 + (y - 60) ** 2 < 3600) or ((x - (w - 20)) ** 2 + (y - 60) ** 2 < 3600)
        if not inside or not (0 <= y < h):
            return (0, 0, 0, 0)
        stripe = (x // 24 + y // 24) % 2 == 0
        c = mix(light, dark, y / h)
        return mix(c, (255, 255, 255, 255), 0.12) if stripe else c
    png(os.path.join(OUT, f"header_{n}.png"), w, h, pixel)


def map_image(n, border):
    light, dark = STAGE_COLOURS[n - 1]
    w, h = 320, 320
    cx, cy = w / 2, h / 2
    def radius(angle):
        return 120 + 22 * math.sin(3 * angle + n) + 14 * math.sin(5 * angle + 2 * n)
    def pixel(x, y):
        dx, dy = x - cx, y - cy
        r = math.hypot(dx, dy)
        edge = radius(math.atan2(dy, dx))
        if r > edge + (8 if border else 0):
            return (0, 0, 0, 0)
        if border and r > edge:
            return (250, 240, 210, 255)
        t = r / edge
        c = mix(light, dark, t)
        if (x * 7 + y * 13) % 97 < 3:
            return mix(c, (255, 255, 255, 255), 0.3)
        return c
    png(os.path.join(OUT, f"map_{'border_' if border else ''}{n}.png"), w, h, pixel)


def chest(opened):
    w, h = 160, 140
    wood, band, gold = (150, 90, 40, 255), (90, 50, 20, 255), (250, 200, 60, 255)
    def pixel(x, y):
        top = 20 if opened else 50
        if opened and 4 <= y < 26 and 16 <= x < w - 16:
            return band if y < 10 else wood
        if opened and 26 <= y < 56 and 24 <= x < w - 24:
            return gold if (x + y) % 9 else (255, 240, 150, 255)
        if not opened and 20 <= y < 56 and 16 <= x < w - 16:
            if abs(x - w / 2) < 10 and 38 <= y < 56:
                return gold
            return band if y < 28 or abs(x - w / 2) < 4 else wood
        if 56 <= y < h - 6 and 16 <= x < w - 16:
            if abs(x - w / 2) < 10 and y < 80:
                return gold
            return band if (y - 56) % 28 < 6 else wood
        return (0, 0, 0, 0)
    png(os.path.join(OUT, f"chest_{'open' if opened else 'closed'}.png"), w, h, pixel)


def car():
    # White so that a tint gives the racer's colour; windows and wheels stay dark.
    w, h = 80, 120
    def pixel(x, y):
        if (x < 14 or x >= w - 14) and (18 <= y < 40 or 82 <= y < 104):
            return (30, 30, 36, 255)
        if 12 <= x < w - 12 and 8 <= y < h - 8:
            if 20 <= x < w - 20 and (26 <= y < 44 or 78 <= y < 90):
                return (60, 70, 90, 255)
            return (255, 255, 255, 255)
        return (0, 0, 0, 0)
    png(os.path.join(OUT, "car.png"), w, h, pixel)


def main():
    os.makedirs(OUT, exist_ok=True)
    for n in range(1, 5):
        header(n)
        map_image(n, False)
        map_image(n, True)
    chest(False)
    chest(True)
    car()
    return 0


if __name__ == "__main__":
    sys.exit(main())
