"""Frame archives: zip files of PNGs that play in name order and loop without a jump."""

import math
import zipfile

from . import cards
from .canvas import Canvas, radial
from .interface import faceted_star
from .ornaments import emblem, gilding, rays
from .palette import BRONZE, CRIMSON, GOLD, INK, JADE, PALE_GOLD, PAPER, WHITE, fade
from .shapes import circle, polar, rectangle, sparkle, symmetric
from .suits import SUITS


def _pulse(phase):
    """Rises from 0 to 1 and falls back once in each whole phase."""
    return 0.5 - 0.5 * math.cos(2 * math.pi * phase)


def _splash(c, phase):
    """The four sevens fan out behind the emblem while a glint runs round its stars."""
    spread = 15 + 6 * _pulse(phase)
    for i, suit in enumerate(SUITS):
        with c.at(0, 52, turn=(i - 1.5) * spread), c.at(0, -76, 0.54):
            c.fill(rectangle(-68, -100, 134, 204, 12), fade(INK, 0.16))
            cards.face(c, cards.TRUMP_RANK, suit)
    with c.at(0, 44, 0.9):
        c.fill(circle(0, 2, 51), fade(INK, 0.2))
        emblem(c, [_pulse(phase - i / 7 + 0.5) ** 4 for i in range(7)])


def _celebration(c, phase):
    with c.at(turn=30 * phase):
        rays(c, 12, 70, radial(0, 0, 66, PALE_GOLD, fade(GOLD, 0.7), fade(GOLD, 0)))
    for i in range(14):
        life = (phase + i * 3 / 7) % 1
        x, y = polar(28 + 42 * life, i * 360 / 14)
        c.draw(sparkle(x, y, 7 * _pulse(life)), WHITE, fade(GOLD, _pulse(life)), 0.6)


def _level_up(c, phase):
    _celebration(c, phase)
    with c.at(0, -4, 1 + 0.1 * _pulse(phase)):
        faceted_star(c, 30)
    for i in range(2):
        life = (phase + i / 2) % 1
        with c.translucent(min(1, 2 * _pulse(life))), c.at(0, 46 - 22 * life):
            c.draw(symmetric("M0 -8 L15 3 L15 10 L0 0"), JADE, PAPER, 1.4)


def _title_up(c, phase):
    _celebration(c, phase)
    for _ in c.both_sides():
        for leaf in range(7):
            with c.at(turn=170 - 17 * leaf), c.at(0, -40, turn=-62):
                c.draw(symmetric("M0 4 Q7 -3 0 -12"), JADE, PALE_GOLD)
    with c.at(0, -2 * _pulse(phase), 1 + 0.06 * _pulse(phase)):
        c.draw(symmetric("M0 -24 L11 -3 L27 -16 L21 16 L0 16"), gilding(-24, 20), BRONZE, 1.2)
        c.draw(rectangle(-23, 13, 46, 8, 3), CRIMSON, BRONZE, 1.2)
        c.draw(symmetric("M0 -6 L5 2 L0 10"), JADE, BRONZE)
        for x, y in ((-27, -17), (0, -25), (27, -17)):
            c.draw(circle(x, y, 3.6), PAPER, BRONZE, 1)


def _save(path, paint, frames, size, scale):
    with zipfile.ZipFile(path, "w") as archive:
        for frame in range(frames):
            c = Canvas(size, size, scale)
            paint(c, frame / frames)
            archive.writestr(zipfile.ZipInfo(f"frame_{frame:02}.png"), c.png())


def make(root):
    _save(root / "images/icon.zip", _splash, 28, 200, 2)
    _save(root / "images/level_up.zip", _level_up, 16, 160, 2.25)
    _save(root / "images/title_up.zip", _title_up, 16, 160, 2.25)
