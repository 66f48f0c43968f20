#!/usr/bin/env python3
"""Draws the skin skills' battle images into assets/images/skills/ as small PNGs: the rebirth ghost
(white, so the battle can tint it with the owner's colour; its head points up, the way it flies).
Python's standard library only; the canvas is the ability images' one.

Run from the repository root: python3 tools/images/make_skill_images.py
The output is deterministic, so re-running it changes no file unless this script changed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ability_images import Canvas  # noqa: E402

OUT = os.path.join("assets", "images", "skills")
SIZE = 64


def ghost():
    c = Canvas(SIZE)
    s = SIZE
    body = (1.0, 1.0, 1.0, 0.92)
    cx, head_y, radius = s / 2, s * 0.36, s * 0.27
    bottom = s * 0.86

    def inside(x, y):
        if (x - cx) ** 2 + (y - head_y) ** 2 <= radius * radius:
            return True
        if abs(x - cx) > radius or y < head_y or y > bottom:
            return False
        # Three soft scallops along the hem.
        wave = math.cos((x - (cx - radius)) / (2 * radius) * 3 * 2 * math.pi) * s * 0.05
        return y <= bottom - s * 0.05 + wave
    c.shape(inside, body)
    for ex in (cx - radius * 0.38, cx + radius * 0.38):
        c.circle(ex, head_y + radius * 0.05, s * 0.055, (0.12, 0.12, 0.18, 0.9))
    c.circle(cx, head_y + radius * 0.55, s * 0.04, (0.12, 0.12, 0.18, 0.7))
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    ghost().write(os.path.join(OUT, "ghost.png"))


if __name__ == "__main__":
    main()
