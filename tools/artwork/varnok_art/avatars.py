"""Writes the 48 avatars: 24 animals, then 24 people, all in the same frame and coat."""

from contextlib import contextmanager

from .animals import ANIMALS
from .canvas import Canvas
from .ornaments import rays
from .palette import BRONZE, GOLD, PALE_GOLD, WHITE, fade
from .people import PEOPLE
from .shapes import circle, rectangle, symmetric

_FRAME = rectangle(-48.5, -48.5, 97, 97, 16)


@contextmanager
def _framed(path, backdrop):
    c = Canvas(100, 100, 2.56, outline=1.3)
    with c.inside(_FRAME):
        c.fill(_FRAME, backdrop)
        rays(c, 14, 80, fade(WHITE, 0.1))
        c.fill(circle(0, 0, 40), fade(WHITE, 0.18))
        yield c
    c.line(_FRAME, BRONZE, 3)
    c.line(_FRAME, GOLD, 1.6)
    c.save(path)


def _coat(c, colour):
    c.draw(symmetric("M0 24 L10 25 C26 30 35 35 37 55 L0 55"), colour)
    c.cord("M11 26 Q8 35 0 40", PALE_GOLD, 2.8)
    c.cord("M-11 26 Q-7 39 12 52", PALE_GOLD, 2.8)


def make(root):
    paths = (root / f"avatars/avatar_{number}.png" for number in range(1, len(ANIMALS) + len(PEOPLE) + 1))
    for head, backdrop, coat in ANIMALS:
        with _framed(next(paths), backdrop) as c:
            _coat(c, coat)
            head(c)
    for person in PEOPLE:
        with _framed(next(paths), person.backdrop) as c:
            person.behind(c)
            _coat(c, person.coat)
            person.head(c)
