"""Writes the 54 cards, the back, and the icons of the suits and jokers."""

from . import cards, jokers
from .canvas import Canvas, vertical
from .palette import BRONZE, PAPER
from .shapes import rectangle
from .suits import SUITS


def _save_card(path, paint, *what):
    c = Canvas(cards.WIDTH, cards.HEIGHT, 3)
    paint(c, *what)
    c.save(path)


def _tile():
    """Icons sit on paper, which keeps them legible on dark and light themes alike."""
    c = Canvas(64, 64, 2.5)
    c.draw(rectangle(-30.5, -30.5, 61, 61, 12), vertical(-30, 30, PAPER, "#f5ead0"), BRONZE, 2.2)
    return c


def make(root):
    folder = root / "cards"
    for suit in SUITS:
        for rank in cards.RANKS:
            _save_card(folder / f"{rank}{suit.digit}.png", cards.face, rank, suit)
        icon = _tile()
        suit.pip(icon, 0, 0, 45)
        icon.save(folder / f"{suit.name}.png")
    for joker in jokers.JOKERS:
        _save_card(folder / f"{joker.code}.png", cards.joker_face, joker)
        icon = _tile()
        with icon.at(0, 11, 0.84):
            jokers.cap(icon, joker)
        jokers.sign(icon, joker, 0, 16, 1)
        icon.save(folder / f"{joker.code}2.png")
    _save_card(root / "images/cardback.png", cards.back)
    blank = Canvas(cards.WIDTH, cards.HEIGHT, 1)
    blank.save(folder / "empty.png")
    blank.save(root / "images/empty.png")
