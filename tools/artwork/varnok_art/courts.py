"""The court cards: a young general, an empress and an emperor. The origin is the centre of the face."""

from .ornaments import cloud, rays, waves
from .palette import (BLUSH, BRONZE, BROWN, CRIMSON, GOLD, INK, MINT, PALE_GOLD, PAPER, SILVER, SKIN, SLATE, WHITE,
                      fade, mix)
from .shapes import circle, ellipse, rectangle, rosette, symmetric

FACE = symmetric("M0 -15 C9 -15 12.5 -9 12.5 -1 C12.5 9 6 16 0 16")
_ROBE = symmetric("M0 15 L8 16 C16 21 27 22 31 33 C36 48 38 70 40 100 L0 100")
_BEARDS = {"spade": INK, "heart": WHITE, "club": SILVER, "diamond": BROWN}


def _backdrop(c, suit):
    c.fill(rectangle(-50, -60, 100, 170), suit.backdrop)
    rays(c, 24, 90, fade(WHITE, 0.55))
    c.draw(circle(0, -4, 31), PALE_GOLD, GOLD)
    c.line(circle(0, -4, 28.5), GOLD, 0.4)


def _robe(c, suit):
    c.draw(_ROBE, suit.robe)
    with c.inside(_ROBE):
        for row in range(9):
            for column in range(-4, 5):
                suit.pip(c, 10 * column + 5 * (row % 2), 27 + 8 * row, 3.6, fade(PALE_GOLD, 0.6))
        waves(c, 40, 82, 100, 7, suit.trim, PALE_GOLD)


def _collar(c, suit):
    c.draw(rectangle(-5, 10, 10, 14), SKIN)
    c.cord("M7 17 Q5 25 -2 30", PAPER, 2.6)
    c.cord("M-7 17 Q-5 25 4 31", PAPER, 2.6)
    c.cord("M-10 18 Q-8 28 0 34 Q8 28 10 18", suit.trim, 2.4)


def _sleeves(c, suit):
    for _ in c.both_sides():
        c.draw("M31 36 C37 52 38 74 27 84 C18 90 8 80 5 66 L5 54 Q18 55 24 47", mix(suit.robe, INK, 0.18))
        c.line("M30 58 Q30 72 23 78 M23 60 Q23 68 19 73", GOLD, 0.6)
        c.draw("M3 54 L10 54 C10 68 14 80 22 86 C12 86 4 76 3 64 Z", GOLD)
        c.draw("M0 55 L4 54 C4 68 7 78 13 84 C5 83 0 74 0 66 Z", PAPER)


def _face(c, brow, brow_width):
    for _ in c.both_sides():
        c.draw(ellipse(12.5, 2, 2, 3.4), SKIN)
    c.draw(FACE, SKIN)
    for _ in c.both_sides():
        c.fill(ellipse(7.4, 5.5, 3.2, 2.4), fade(BLUSH, 0.6))
        c.line(brow, INK, brow_width)
        c.fill("M2.8 1 Q5.6 -2 9.4 -0.5 Q6 2.6 2.8 1", WHITE)
        c.fill(circle(5.7, 0.3, 1.35), INK)
        c.line("M2.8 0.8 Q5.6 -2 9.6 -0.7", INK, 0.8)
    c.line("M-1.3 6 Q0 7.2 1.3 6", BROWN, 0.55)


def _lips(c):
    c.fill(symmetric("M0 10 Q1.2 9 3.2 10.2 Q1.8 12.4 0 12.4"), CRIMSON)


def _beads(c, x, top, count, colour):
    c.line(f"M{x} {top - 2} L{x} {top + 3.2 * (count - 1)}", INK, 0.4)
    for i in range(count):
        c.draw(circle(x, top + 3.2 * i, 1.25), colour if i % 2 else PAPER, width=0.4)


def _king(c, suit):
    _robe(c, suit)
    for _ in c.both_sides():
        c.draw("M9 17 C17 21 27 21 32 33 Q24 31 22 37 Q15 34 12 41 Q5 38 0 44 L0 20 Z", GOLD)
        c.draw(circle(20, 28, 2.2), suit.trim)
    _collar(c, suit)
    _sleeves(c, suit)
    _face(c, "M2.6 -3.2 Q6.5 -6 10.4 -4.6", 1.4)
    beard = _BEARDS[suit.name]
    c.draw(symmetric("M0 8 Q8 10 12.3 3 C14 16 8 28 0 39"), beard)
    c.line("M0 18 L0 32 M4 17 Q4 23 2.5 28 M-4 17 Q-4 23 -2.5 28", mix(beard, SLATE, 0.7), 0.45)
    c.fill(ellipse(0, 11.6, 2.8, 1.5), CRIMSON)
    c.draw(symmetric("M0 7.6 C5 6 8 11 13 14 C7 15 4 11 0 10.2"), beard, mix(beard, SLATE, 0.9), 0.5)
    c.cord("M-20 -19 L20 -19", GOLD, 1.2)
    c.draw(symmetric("M0 -31 L9 -31 L13 -8 Q7 -11 0 -11"), INK)
    c.draw(symmetric("M0 -15.5 Q7 -15.5 13 -12.5 L13.4 -7.5 Q7 -10.5 0 -10.5"), GOLD)
    c.draw(rosette(0, -21.5, 4.2, 8), GOLD)
    c.draw(circle(0, -21.5, 2.4), suit.robe, width=0.5)
    for _ in c.both_sides():
        for x, count in ((15.5, 4), (19.5, 6), (23.5, 8)):
            _beads(c, x, -28, count, suit.trim)
    c.draw(symmetric("M0 -39 L20 -39 L26 -33 L0 -33"), suit.robe)
    c.draw(rectangle(-26, -33, 52, 2.8), GOLD)
    c.draw(circle(0, 53, 10.5), GOLD)
    c.draw(circle(0, 53, 8.3), PAPER, width=0.5)
    suit.pip(c, 0, 53, 11)
    for _ in c.both_sides():
        c.draw("M3 66 Q2 62 6 61 L10 57 Q13 57 12 61 Q10 67 3 66", SKIN)


def _queen(c, suit):
    c.draw(symmetric("M0 -21 C22 -21 21 0 17 10 Q17 22 22 30 L0 30"), INK)
    _robe(c, suit)
    with c.inside(_ROBE):
        c.draw(rosette(0, 16, 23, 12, 1.25), GOLD)
        c.draw(rosette(0, 16, 19.5, 12, 1.25), PAPER, BRONZE, 0.5)
    _collar(c, suit)
    _sleeves(c, suit)
    for _ in c.both_sides():
        c.cord("M8 -16 L26 -22", GOLD, 1.1)
        _beads(c, 25.5, -17, 7, suit.robe)
        c.draw(circle(26, -22, 2), suit.trim)
        c.line("M1 -22 C0 -44 20 -44 15 -30 Q12 -23 5 -19", INK, 5.5)
    _face(c, "M3 -3.8 Q6.5 -6.2 10 -4", 0.6)
    _lips(c)
    c.draw(symmetric("M0 -21 C12 -21 17 -12 13.4 3 C12 -6 5 -7 0 -13"), INK)
    suit.pip(c, 0, -7, 3.2, CRIMSON)
    for turn in (-56, 56, -28, 28, 0):
        with c.at(0, -15, turn=turn):
            c.draw(symmetric("M0 0 C6 -6 5 -12 0 -17"), GOLD)
            c.fill(ellipse(0, -10, 1.4, 2.5), suit.robe)
    c.draw(circle(0, -16.5, 2.8), PAPER)
    for _ in c.both_sides():
        c.draw(rosette(14.5, -11, 2.8, 5, 1.9), BLUSH, width=0.5)
        c.fill(circle(14.5, -11, 1.2), CRIMSON)
        _beads(c, 13.3, 7, 2, MINT)
    with c.at(12, 44, turn=28):
        c.cord("M0 0 L0 28", BROWN, 1.2)
        c.draw(rosette(0, 0, 12, 6, 1.3), GOLD)
        c.draw(rosette(0, 0, 10.3, 6, 1.3), PAPER, width=0.4)
        c.draw(ellipse(0, 20, 4, 3.2), SKIN)
    suit.pip(c, 12, 44, 13)


def _jack(c, suit):
    for _ in c.both_sides():
        for turn in (36, 62):
            with c.at(4, 30, turn=turn):
                c.cord("M0 0 L0 -44", GOLD, 0.7)
                c.draw("M0 -42 L13 -27 L0 -22 Z", suit.trim)
        plume = "M2 -24 C4 -52 30 -52 32 -26"
        c.cord(plume, PAPER, 1.8)
        c.line(plume, suit.robe, 0.7)
    c.draw(_ROBE, suit.robe)
    with c.inside(_ROBE):
        waves(c, 40, 20, 100, 4.5, suit.robe, PALE_GOLD)
    c.draw(symmetric("M0 70 L10 70 L12 88 L0 96"), suit.trim)
    c.draw(rectangle(-24, 63, 48, 8, 1.5), suit.trim)
    c.draw(rosette(0, 67, 5, 4, 1.6), GOLD)
    for _ in c.both_sides():
        c.draw("M24 38 L35 38 Q43 56 36 64 L24 72 L20 64 L27 57 Z", mix(suit.robe, INK, 0.25))
        c.draw("M27 57 L34 66 L24 72 L19 64 Z", GOLD)
        c.draw(ellipse(18.5, 68.5, 4.4, 4), SKIN)
        for drop, paint in ((10, GOLD), (5, suit.trim), (0, GOLD)):
            with c.at(drop * 0.3, drop):
                c.draw("M15 21 Q30 19 36 33 Q26 38 19 33 Z", paint)
    c.draw(circle(0, 47, 11.5), GOLD)
    c.draw(circle(0, 47, 9.2), PAPER, width=0.5)
    suit.pip(c, 0, 47, 12)
    c.draw(symmetric("M0 -15 L14 -12 Q16 6 21 15 Q12 19 0 16"), suit.trim)
    _collar(c, suit)
    _face(c, "M2.6 -3.2 L10 -5.4", 1.2)
    c.line("M-3 10.2 Q0 12.4 3 10.2", CRIMSON, 0.9)
    c.draw(symmetric("M0 -27 C10 -27 15 -19 14.5 -8 L0 -8"), suit.robe)
    c.draw(symmetric("M0 -13 Q8 -16 14 -13 L20 -17 Q20 -7 13 -5 Q7 -11 0 -6.5"), GOLD)
    c.draw(symmetric("M0 -31 Q5 -22 2.5 -13 L0 -11"), GOLD)
    c.draw(rosette(0, -32, 3.6, 9), CRIMSON)


FIGURES = {"J": _jack, "Q": _queen, "K": _king}


def portrait(c, rank, suit):
    """Paints the figure over the card's centre panel."""
    with c.at(0, -23, flip=suit.digit % 2 == 0):
        _backdrop(c, suit)
        if rank != "J":
            cloud(c, -27, 17, 0.7, WHITE, GOLD, flip=True)
            cloud(c, 29, 13, 0.6, WHITE, GOLD)
        FIGURES[rank](c, suit)
