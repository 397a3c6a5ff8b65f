"""Card faces and the card back, 130 by 200 units.

A hand shows only the left 30 units of a card and a column only the top 30, so the rank sits where the two
strips cross and each strip carries a suit mark of its own.
"""

from . import courts, jokers
from .canvas import vertical
from .ornaments import cloud, emblem, rays, waves
from .palette import BRONZE, GOLD, NIGHT, PALE_GOLD, PAPER, fade, mix
from .shapes import circle, plaque, rectangle, rosette, sparkle, star

WIDTH, HEIGHT = 130, 200
RANKS = ("2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A")
TRUMP_RANK = "7"

_PANEL = plaque(36, 71, 5)
_INDEX_X = -49.5


def _columns(*rows):
    return [(x, y) for y in rows for x in (-18, 18)]


_PIPS = {
    "2": [(0, -44), (0, 44)],
    "3": [(0, -46), (0, 0), (0, 46)],
    "4": _columns(-48, 48),
    "5": _columns(-48, 48) + [(0, 0)],
    "6": _columns(-48, 0, 48),
    "7": _columns(-48, 0, 48) + [(0, -24)],
    "8": _columns(-48, 0, 48) + [(0, -24), (0, 24)],
    "9": _columns(-53, -19, 19, 53) + [(0, 0)],
    "10": _columns(-53, -17.5, 17.5, 53) + [(0, -35), (0, 35)],
}


def _stock(c):
    c.draw(rectangle(-64.3, -99.3, 128.6, 198.6, 9), vertical(-100, 100, PAPER, "#faf3e1"), "#7d7361", 1.4)


def _frame(c):
    c.line(_PANEL, mix(GOLD, BRONZE, 0.4), 1)


def _index_letter(c, text, baseline, size, colour):
    """J and Q hang below the line, so they are set smaller and higher to take the same room as the others."""
    if text in ("J", "Q"):
        baseline, size = baseline - 0.13 * size, 0.84 * size
    c.draw(c.lettering(text, _INDEX_X, baseline, size, 22.5), colour, colour, 0.9)


def _indices(c, rank, suit):
    for _ in c.around(2):
        _index_letter(c, rank, -72.5, 28, suit.colour)
        suit.pip(c, _INDEX_X, -57, 20)
        suit.pip(c, -_INDEX_X, -84.5, 18)
        if rank == TRUMP_RANK:
            c.draw(star(_INDEX_X, -35, 7.5), GOLD, BRONZE, 0.6)


def _pips(c, rank, suit):
    places = _PIPS[rank]
    size = 34 if len(places) <= 3 else 27 if len(places) <= 6 else 24 if len(places) <= 8 else 22.5
    if rank == TRUMP_RANK:
        c.fill(_PANEL, "#fcefc6")
        rays(c, 28, 90, fade(PAPER, 0.7))
    else:
        c.fill(_PANEL, fade(suit.backdrop, 0.45))
    for x, y in places:
        suit.pip(c, x, y, size, turn=180 if y > 0 else 0)


def _ace(c, suit):
    c.fill(_PANEL, suit.backdrop)
    rays(c, 24, 90, fade(PAPER, 0.6))
    for _ in c.around(2):
        waves(c, 40, 56, 72, 7, suit.robe, PALE_GOLD)
        cloud(c, -12, -42, 0.7, PAPER, BRONZE)
    c.draw(rosette(0, 0, 31.5, 24, 1.13), GOLD, BRONZE)
    c.draw(circle(0, 0, 29.5), PAPER, BRONZE, 0.5)
    with c.at(0, 1.5 if suit.name == "heart" else -1, 0.44):
        c.fill(suit.outline, suit.colour)
        c.fill(sparkle(0, -2, 17), PALE_GOLD)


def face(c, rank, suit):
    _stock(c)
    with c.inside(_PANEL):
        if rank in courts.FIGURES:
            courts.portrait(c, rank, suit)
        elif rank == "A":
            _ace(c, suit)
        else:
            _pips(c, rank, suit)
    _frame(c)
    _indices(c, rank, suit)


def joker_face(c, joker):
    _stock(c)
    with c.inside(_PANEL):
        jokers.portrait(c, joker)
    _frame(c)
    for _ in c.around(2):
        jokers.sign(c, joker, _INDEX_X, -84, 1.05)
        for i, letter in enumerate("JOKER"):
            _index_letter(c, letter, -53 + 19 * i, 20, joker.colour)
    c.fill(c.lettering(joker.chinese, 0, -77.5, 19), joker.colour)


def back(c):
    _stock(c)
    field = rectangle(-58, -93, 116, 186, 5)
    with c.inside(field):
        for _ in c.around(2):
            with c.inside(rectangle(-60, -0.2, 120, 100)):
                waves(c, 60, -12, 95, 10.5, NIGHT, mix(NIGHT, GOLD, 0.6))
    c.line(field, NIGHT, 4)
    c.line(plaque(55, 90, 7), GOLD, 1.2)
    c.draw("M0 -70 Q18 -36 50 0 Q18 36 0 70 Q-18 36 -50 0 Q-18 -36 0 -70 Z", NIGHT, GOLD, 1.2)
    for _ in c.around(2):
        c.fill(sparkle(0, -47, 8), PALE_GOLD)
    with c.at(scale=0.72):
        emblem(c)
