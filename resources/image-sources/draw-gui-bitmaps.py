#!/usr/bin/env python3
"""Draws the bundle's widget images: the compass and the three pieces of the scale bar.

Two pixels a point. Each figure is sampled four times per axis and averaged, so its edges are
smooth. Run from the repository's root after changing a drawing:

    python3 resources/image-sources/draw-gui-bitmaps.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "svc", "images", "gui", "bitmap")
SAMPLES = 4


def write_png(path, width, height, pixels):
    rows = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as file:
        file.write(png)


def render(width, height, paint):
    """paint(x, y) gives (r, g, b, a) for a point; the result is straight-alpha RGBA bytes."""
    pixels = []
    for y in range(height):
        for x in range(width):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    cr, cg, cb, ca = paint(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
                    r += cr * ca
                    g += cg * ca
                    b += cb * ca
                    a += ca
            n = SAMPLES * SAMPLES
            alpha = a / n
            if alpha > 0:
                pixels += [round(r / a), round(g / a), round(b / a), round(alpha * 255)]
            else:
                pixels += [0, 0, 0, 0]
    return pixels


def inside_triangle(p, a, b, c):
    def side(p1, p2, p3):
        return (p1[0] - p3[0]) * (p2[1] - p3[1]) - (p2[0] - p3[0]) * (p1[1] - p3[1])

    d1, d2, d3 = side(p, a, b), side(p, b, c), side(p, c, a)
    negative = d1 < 0 or d2 < 0 or d3 < 0
    positive = d1 > 0 or d2 > 0 or d3 > 0
    return not (negative and positive)


CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 1.0)
INK = (18, 18, 18, 1.0)


def compass(x, y):
    """A round dial with a red needle pointing up, to north."""
    cx = cy = 40.0
    d = math.hypot(x - cx, y - cy)
    if inside_triangle((x, y), (cx, 9), (cx - 9, cy), (cx + 9, cy)):
        return (229, 72, 59, 1.0)
    if inside_triangle((x, y), (cx, 71), (cx - 9, cy), (cx + 9, cy)):
        return (58, 63, 71, 1.0)
    if d <= 3.5:
        return WHITE
    if d <= 34:
        return (255, 255, 255, 0.94)
    if d <= 37:
        return (138, 143, 153, 1.0)
    return CLEAR


BAR_TOP, BAR_BOTTOM = 11, 14  # The bar's ink rows; one white row frames it on each side.


def bar_body(x, y):
    if BAR_TOP <= y < BAR_BOTTOM:
        return INK
    if BAR_TOP - 1 <= y < BAR_BOTTOM + 1:
        return WHITE
    return CLEAR


def bar_end(tick_x, bar_to_the_right):
    """An end of the bar: the bar, running on to the body's side, and a tick that rises above
    it, framed in white."""

    def paint(x, y):
        tick = tick_x <= x < tick_x + 3 and 3 <= y < BAR_BOTTOM
        bar = BAR_TOP <= y < BAR_BOTTOM and (x >= tick_x if bar_to_the_right else x < tick_x + 3)
        if tick or bar:
            return INK
        near_tick = tick_x - 1 <= x < tick_x + 4 and 2 <= y < BAR_BOTTOM + 1
        near_bar = BAR_TOP - 1 <= y < BAR_BOTTOM + 1 and (
            x >= tick_x - 1 if bar_to_the_right else x < tick_x + 4)
        return WHITE if near_tick or near_bar else CLEAR

    return paint


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "map_ico_compass.png"), 80, 80, render(80, 80, compass))
    write_png(os.path.join(OUT, "scalebar_body.png"), 4, 16, render(4, 16, bar_body))
    write_png(os.path.join(OUT, "scalebar_left.png"), 6, 16, render(6, 16, bar_end(1, True)))
    write_png(os.path.join(OUT, "scalebar_right.png"), 6, 16, render(6, 16, bar_end(2, False)))


if __name__ == "__main__":
    main()
