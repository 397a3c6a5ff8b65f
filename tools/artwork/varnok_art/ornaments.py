"""Motifs that recur through the game: waves, clouds, rays, and the emblem with its seven stars."""

from .canvas import radial, vertical
from .palette import BRONZE, CRIMSON, GOLD, INK, PALE_GOLD, WHITE, mix
from .shapes import circle, polar, rosette, star

_CLOUD = "M-14 4 C-19 4 -18 -3 -12 -2 C-12 -9 -3 -10 -1 -5 C3 -9 10 -6 8 -1 C13 -2 15 2 20 3 Q10 5 4 4 Z"


def gilding(top, bottom):
    return vertical(top, bottom, PALE_GOLD, GOLD, mix(GOLD, BRONZE, 0.5))


def waves(c, half_width, top, bottom, radius, water, crest):
    """Rows of overlapping rings, like fish scales, from `top` down."""
    columns = int(half_width / (2 * radius)) + 2
    for row in range(int((bottom - top) / (radius / 2)) + 2):
        y = top + radius + row * radius / 2
        for column in range(-columns, columns):
            x = (2 * column + row % 2) * radius
            c.fill(circle(x, y, radius), water)
            for ring in (1, 0.7, 0.4):
                c.line(circle(x, y, radius * ring), crest, radius * 0.06)


def cloud(c, x, y, scale, paint, edge, flip=False):
    with c.at(x, y, scale, flip=flip):
        c.draw(_CLOUD, paint, edge, 0.7)
        c.line("M-1 -5 C-3 0 -8 0 -7 -3 M8 -1 C6 2 2 1 3 -1", edge, 0.7)


def rays(c, count, length, paint):
    x, y = polar(length, 90 / count)
    for _ in c.around(count):
        c.fill(f"M0 0 L{x} {y} L{-x} {y} Z", paint)


def emblem(c, glints=(0,) * 7):
    """The game's seal, of radius 50: a 7 ringed by seven stars, each swollen by its glint from 0 to 1."""
    c.draw(rosette(0, 0, 45, 28, 1.13), gilding(-50, 50), BRONZE, 0.8)
    c.draw(circle(0, 0, 42), radial(0, -14, 60, "#dd3a3f", mix(CRIMSON, INK, 0.3)), BRONZE, 0.8)
    c.line(circle(0, 0, 27), GOLD, 0.9)
    for i in c.around(7):
        c.fill(star(0, -34.3, 5.4 + 2.4 * glints[i]), mix(GOLD, WHITE, 0.3 + 0.7 * glints[i]))
        c.fill(circle(0, 34.5, 1.1), GOLD)
    gold_leaf = gilding(-18, 40)
    c.draw(c.lettering("7", 0.5, 18.5, 48), gold_leaf, gold_leaf, 2.2)
