#!/usr/bin/env python3
"""Draws the battle modifiers' warning images into assets/images/modifiers/ as small PNGs: a bomb
(dark body, a highlight, a fuse with its spark; its countdown is drawn over it) and the orbital
strike's target marker (white, so the battle can tint and fade it). Python's standard library only.

Run from the repository root: python3 tools/images/make_modifier_images.py
The output is deterministic, so re-running it changes no file unless this script changed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ability_images import Canvas  # noqa: E402

OUT = os.path.join("assets", "images", "modifiers")
SIZE = 64


def bomb():
    c = Canvas(SIZE)
    s = SIZE
    cx, cy, radius = s * 0.47, s * 0.56, s * 0.34
    c.circle(cx, cy, radius + s * 0.03, (0.05, 0.05, 0.08, 1.0))
    c.circle(cx, cy, radius, (0.18, 0.18, 0.24, 1.0))
    c.circle(cx - radius * 0.38, cy - radius * 0.38, radius * 0.22, (0.55, 0.55, 0.65, 0.8))
    # The cap and fuse at the top right, the spark at its end.
    c.line((cx + radius * 0.55, cy - radius * 0.62), (cx + radius * 0.85, cy - radius * 0.95), s * 0.09,
           (0.12, 0.12, 0.16, 1.0))
    c.line((cx + radius * 0.85, cy - radius * 0.95), (s * 0.86, s * 0.1), s * 0.035, (0.75, 0.6, 0.4, 1.0))
    c.circle(s * 0.87, s * 0.09, s * 0.075, (1.0, 0.55, 0.15, 1.0))
    c.circle(s * 0.87, s * 0.09, s * 0.035, (1.0, 0.95, 0.6, 1.0))
    return c


def target():
    c = Canvas(SIZE)
    s = SIZE
    white = (1.0, 1.0, 1.0, 1.0)
    c.ring(s / 2, s / 2, s * 0.46, s * 0.40, white)
    c.ring(s / 2, s / 2, s * 0.26, s * 0.21, white)
    c.circle(s / 2, s / 2, s * 0.06, white)
    for a, b in (((s / 2, s * 0.02), (s / 2, s * 0.22)), ((s / 2, s * 0.78), (s / 2, s * 0.98)),
                 ((s * 0.02, s / 2), (s * 0.22, s / 2)), ((s * 0.78, s / 2), (s * 0.98, s / 2))):
        c.line(a, b, s * 0.05, white)
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    bomb().write(os.path.join(OUT, "bomb.png"))
    target().write(os.path.join(OUT, "target.png"))


if __name__ == "__main__":
    main()
