#!/usr/bin/env python3
"""Draws the PvP battle emoji (faces and a heart) into assets/images/ui/pvp/emoji/ as small PNGs.
Python's standard library only; shapes are distance tests with a one-pixel soft edge.

Run from the repository root: python3 tools/images/make_emoji_images.py
The output is deterministic, so re-running it changes no file unless this script changed.
"""
import math
import os
import struct
import zlib

OUT = os.path.join("assets", "images", "ui", "pvp", "emoji")
SIZE = 96
C = SIZE / 2.0

YELLOW = (255, 206, 64)
RED_FACE = (236, 96, 56)
BLUE_FACE = (150, 190, 240)
EDGE = (120, 70, 20)
DARK = (70, 40, 20)
TONGUE = (220, 70, 80)
TEAR = (70, 150, 255)
HEART = (235, 50, 90)
WHITE = (255, 255, 255)


def cover(d):
    """Coverage of a pixel whose centre lies d pixels inside (positive) a shape's edge."""
    return max(0.0, min(1.0, d + 0.5))


def circle(x, y, cx, cy, r):
    return r - math.hypot(x - cx, y - cy)


def ring_arc(x, y, cx, cy, r, width, lower):
    """A stroke along a half circle, the lower or the upper half."""
    if (y < cy) == lower:
        return -1.0
    return width / 2.0 - abs(math.hypot(x - cx, y - cy) - r)


def segment(x, y, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return width / 2.0 - math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def heart(x, y):
    """Two lobes over a point: the union of two discs and the triangle below them."""
    lobes = max(circle(x, y, C - 17, C - 10, 20), circle(x, y, C + 17, C - 10, 20))
    # The lower point: inside both slanted edges and below the lobes' centres.
    left = ((x - (C - 35)) * 0.78 - (y - (C - 4)) * 0.62)
    right = (((C + 35) - x) * 0.78 - (y - (C - 4)) * 0.62)
    point = min(left, right, y - (C - 10))
    return max(lobes, point)


def face(base, layers):
    """A face: the base disc with its rim, then the features in order, each (distance fn, colour)."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        outer = cover(circle(px, py, C, C, 44))
        if outer <= 0.0:
            return (0, 0, 0, 0)
        rim = cover(circle(px, py, C, C, 40))
        colour = [EDGE[i] * (1 - rim) + base[i] * rim for i in range(3)]
        for shape, tint in layers:
            a = cover(shape(px, py))
            colour = [tint[i] * a + colour[i] * (1 - a) for i in range(3)]
        return tuple(int(round(c)) for c in colour) + (int(round(255 * outer)),)
    return pixel


def eyes(dy=-10, r=6):
    return [(lambda x, y: circle(x, y, C - 15, C + dy, r), DARK), (lambda x, y: circle(x, y, C + 15, C + dy, r), DARK)]


def drawings():
    happy_mouth = lambda x, y: min(circle(x, y, C, C + 6, 22), y - (C + 6))
    happy_tongue = lambda x, y: min(circle(x, y, C, C + 28, 10), happy_mouth(x, y))
    yield "happy", face(YELLOW, eyes() + [(happy_mouth, DARK), (happy_tongue, TONGUE)])
    # A second drawing of the same emoji: eyes shut in laughter.
    yield "happy_laugh", face(YELLOW, [
        (lambda x, y: ring_arc(x, y, C - 15, C - 6, 7, 4, False), DARK),
        (lambda x, y: ring_arc(x, y, C + 15, C - 6, 7, 4, False), DARK),
        (happy_mouth, DARK), (happy_tongue, TONGUE)])
    yield "smile", face(YELLOW, eyes() + [(lambda x, y: ring_arc(x, y, C, C + 2, 20, 5, True), DARK)])
    yield "sad", face(BLUE_FACE, eyes(-8, 5) + [
        (lambda x, y: ring_arc(x, y, C, C + 30, 16, 5, False), DARK),
        (lambda x, y: max(min(circle(x, y, C + 16, C + 10, 6), 0.0),
                          segment(x, y, C + 16, C - 2, C + 16, C + 8, 7) if y < C + 10 else -1.0), TEAR)])
    yield "angry", face(RED_FACE, eyes(-4, 5) + [
        (lambda x, y: segment(x, y, C - 26, C - 20, C - 8, C - 12, 5), DARK),
        (lambda x, y: segment(x, y, C + 26, C - 20, C + 8, C - 12, 5), DARK),
        (lambda x, y: ring_arc(x, y, C, C + 30, 14, 5, False), DARK)])

    def like(x, y):
        px, py = x + 0.5, y + 0.5
        a = cover(heart(px, py))
        if a <= 0.0:
            return (0, 0, 0, 0)
        shine = cover(circle(px, py, C - 14, C - 16, 7))
        colour = [WHITE[i] * shine * 0.7 + HEART[i] * (1 - shine * 0.7) for i in range(3)]
        return tuple(int(round(c)) for c in colour) + (int(round(255 * a)),)
    yield "like", like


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


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, pixel in drawings():
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(png(SIZE, SIZE, pixel))


if __name__ == "__main__":
    main()
