#!/usr/bin/env python3
"""Draws the leader ability icons (ready and locked, one pair per ability kind) and a portrait per
leader into assets/images/abilities/ as small PNGs. Python's standard library only (zlib for PNG).

Run from the repository root: python3 tools/images/make_ability_images.py
The output is deterministic, so re-running it changes no file unless this script changed.
"""
import math
import os
import struct
import zlib

OUT = os.path.join("assets", "images", "abilities")
ICON = 96
PORTRAIT = 128
SAMPLES = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))


class Canvas:
    def __init__(self, size):
        self.size = size
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def shape(self, inside, color, box=None):
        """Paints color over every pixel part that inside(x, y) covers (2x2 samples)."""
        x0, y0, x1, y1 = box if box else (0, 0, self.size, self.size)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.size, int(math.ceil(x1))), min(self.size, int(math.ceil(y1)))
        r, g, b, a = color
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = sum(1 for sx, sy in SAMPLES if inside(x + sx, y + sy))
                if hits == 0:
                    continue
                cover = a * hits / len(SAMPLES)
                p = self.px[y * self.size + x]
                out_a = cover + p[3] * (1 - cover)
                for i, c in enumerate((r, g, b)):
                    p[i] = (c * cover + p[i] * p[3] * (1 - cover)) / out_a if out_a > 0 else 0
                p[3] = out_a

    def circle(self, cx, cy, radius, color):
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius, color,
                   (cx - radius - 1, cy - radius - 1, cx + radius + 1, cy + radius + 1))

    def ring(self, cx, cy, outer, inner, color):
        self.shape(lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer, color,
                   (cx - outer - 1, cy - outer - 1, cx + outer + 1, cy + outer + 1))

    def polygon(self, points, color):
        def inside(x, y):
            hit = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.shape(inside, color, (min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1))

    def line(self, a, b, width, color):
        (ax, ay), (bx, by) = a, b
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy or 1.0
        half = width / 2

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
            return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= half * half
        self.shape(inside, color, (min(ax, bx) - half - 1, min(ay, by) - half - 1,
                                   max(ax, bx) + half + 1, max(ay, by) + half + 1))

    def grey(self, dim):
        for p in self.px:
            v = (0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]) * dim
            p[0] = p[1] = p[2] = v

    def write(self, path):
        raw = bytearray()
        for y in range(self.size):
            raw.append(0)
            for x in range(self.size):
                raw.extend(max(0, min(255, round(c * 255))) for c in self.px[y * self.size + x])
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + \
            chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def rgb(hex_text, alpha=1.0):
    return (int(hex_text[0:2], 16) / 255, int(hex_text[2:4], 16) / 255, int(hex_text[4:6], 16) / 255, alpha)


WHITE = rgb("FFFFFF")


# Each glyph draws in a 96-unit box centred on (48, 48); s scales it to other sizes.
def glyph_speedup(c, s, color):
    for dx in (-14, 6):
        c.polygon([((30 + dx) * s, 26 * s), ((50 + dx) * s, 48 * s), ((30 + dx) * s, 70 * s),
                   ((40 + dx) * s, 70 * s), ((60 + dx) * s, 48 * s), ((40 + dx) * s, 26 * s)], color)


def glyph_berserker(c, s, color):
    c.line((28 * s, 28 * s), (68 * s, 68 * s), 9 * s, color)
    c.line((68 * s, 28 * s), (28 * s, 68 * s), 9 * s, color)
    for x, y in ((24, 24), (72, 24), (24, 72), (72, 72)):
        c.circle(x * s, y * s, 6 * s, color)


def shield_points(s, inset=0):
    return [((26 + inset) * s, (24 + inset) * s), (48 * s, (18 + inset) * s), ((70 - inset) * s, (24 + inset) * s),
            ((68 - inset) * s, 52 * s), (48 * s, (78 - inset * 1.4) * s), ((28 + inset) * s, 52 * s)]


def glyph_invincibility(c, s, color):
    c.polygon(shield_points(s), color)
    c.polygon([(41 * s, 34 * s), (55 * s, 34 * s), (52 * s, 50 * s), (58 * s, 50 * s), (42 * s, 68 * s),
               (46 * s, 54 * s), (39 * s, 54 * s)], (0.1, 0.1, 0.15, 0.55))


def glyph_production_boost(c, s, color):
    c.polygon([(48 * s, 20 * s), (72 * s, 46 * s), (58 * s, 46 * s), (58 * s, 76 * s), (38 * s, 76 * s),
               (38 * s, 46 * s), (24 * s, 46 * s)], color)


def glyph_shield(c, s, color):
    c.polygon(shield_points(s), color)
    c.polygon(shield_points(s, 7), (0.1, 0.1, 0.15, 0.45))


def glyph_freeze(c, s, color):
    for angle in (0, 60, 120):
        a = math.radians(angle)
        dx, dy = math.cos(a) * 28, math.sin(a) * 28
        c.line(((48 - dx) * s, (48 - dy) * s), ((48 + dx) * s, (48 + dy) * s), 6 * s, color)
    c.circle(48 * s, 48 * s, 7 * s, color)


def glyph_poison(c, s, color):
    c.polygon([(48 * s, 18 * s), (64 * s, 48 * s), (32 * s, 48 * s)], color)
    c.circle(48 * s, 56 * s, 17 * s, color)


def glyph_sabotage(c, s, color):
    c.circle(44 * s, 56 * s, 20 * s, color)
    c.line((56 * s, 40 * s), (66 * s, 26 * s), 6 * s, color)
    c.circle(70 * s, 22 * s, 5 * s, rgb("FFD54A"))


KINDS = {
    "speedup": ("2F9BD8", glyph_speedup),
    "berserker": ("D8442F", glyph_berserker),
    "invincibility": ("E0B23A", glyph_invincibility),
    "production_boost": ("3FA34D", glyph_production_boost),
    "shield": ("5C7BD9", glyph_shield),
    "freeze": ("7FD6E8", glyph_freeze),
    "poison": ("8E4FC2", glyph_poison),
    "sabotage": ("C2702F", glyph_sabotage),
}

# Leader -> (ability kind, rarity frame colour, coat colour).
LEADERS = {
    "leader_captain": ("speedup", "B0B0B0", "3A6AB0"),
    "leader_marshal": ("berserker", "B0B0B0", "8A3A3A"),
    "leader_baron": ("invincibility", "4CAF50", "6B5A2E"),
    "leader_duke": ("production_boost", "4CAF50", "2E6B4A"),
    "leader_warlord": ("berserker", "2F7FD8", "5A2E2E"),
    "leader_sage": ("production_boost", "2F7FD8", "3E5A3A"),
    "leader_admiral": ("speedup", "9C4FD8", "1F3A6B"),
    "leader_queen": ("invincibility", "9C4FD8", "7A2E6B"),
    "leader_emperor": ("berserker", "F0A020", "6B1F1F"),
    "leader_oracle": ("speedup", "F0A020", "2E4A6B"),
}


def icon(kind, locked):
    base, glyph = KINDS[kind]
    c = Canvas(ICON)
    c.circle(48, 48, 46, rgb("1B2440"))
    c.circle(48, 48, 42, rgb(base))
    c.ring(48, 48, 42, 38, (1, 1, 1, 0.25))
    glyph(c, 1.0, WHITE)
    if locked:
        c.grey(0.55)
    return c


def portrait(leader):
    kind, frame, coat = LEADERS[leader]
    c = Canvas(PORTRAIT)
    c.circle(64, 64, 63, rgb(frame))
    c.circle(64, 64, 58, rgb("26304F"))
    inside = lambda x, y: (x - 64) ** 2 + (y - 64) ** 2 <= 58 * 58
    # Shoulders and coat, clipped to the frame.
    c.shape(lambda x, y: inside(x, y) and ((x - 64) / 46) ** 2 + ((y - 128) / 40) ** 2 <= 1, rgb(coat))
    c.circle(64, 54, 22, rgb("E8C39E"))
    c.polygon([(42, 44), (64, 26), (86, 44), (80, 38), (64, 32), (48, 38)], rgb(frame))
    c.circle(56, 54, 2.5, rgb("1B2440"))
    c.circle(72, 54, 2.5, rgb("1B2440"))
    c.line((57, 65), (71, 65), 2.5, rgb("8A4A3A"))
    # The ability's badge, bottom right.
    badge = Canvas(PORTRAIT)
    badge.circle(96, 96, 26, rgb("1B2440"))
    badge.circle(96, 96, 23, rgb(KINDS[kind][0]))
    for y in range(PORTRAIT):
        for x in range(PORTRAIT):
            b = badge.px[y * PORTRAIT + x]
            if b[3] > 0:
                p = c.px[y * PORTRAIT + x]
                for i in range(3):
                    p[i] = b[i] * b[3] + p[i] * (1 - b[3])
                p[3] = b[3] + p[3] * (1 - b[3])
    # The glyph, drawn small around (48, 48) x scale, then moved onto the badge.
    scale = 0.42
    small = Canvas(PORTRAIT)
    KINDS[kind][1](small, scale, WHITE)
    offset = int(round(96 - 48 * scale))
    for y in range(PORTRAIT):
        for x in range(PORTRAIT):
            g = small.px[y * PORTRAIT + x]
            tx, ty = x + offset, y + offset
            if g[3] > 0 and tx < PORTRAIT and ty < PORTRAIT:
                p = c.px[ty * PORTRAIT + tx]
                for i in range(3):
                    p[i] = g[i] * g[3] + p[i] * (1 - g[3])
                p[3] = g[3] + p[3] * (1 - g[3])
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    for kind in KINDS:
        icon(kind, False).write(os.path.join(OUT, kind + "_ready.png"))
        icon(kind, True).write(os.path.join(OUT, kind + "_locked.png"))
    for leader in LEADERS:
        portrait(leader).write(os.path.join(OUT, "portrait_" + leader + ".png"))


if __name__ == "__main__":
    main()
