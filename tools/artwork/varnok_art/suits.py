"""The four suits. Each has a shade of its own, so that they part at a glance in a crowded hand."""

from dataclasses import dataclass

from .palette import CRIMSON, INDIGO, INK, JADE, NIGHT, VERMILION
from .shapes import symmetric


@dataclass(frozen=True)
class Suit:
    name: str
    digit: int  # Ends the file names of the suit's cards.
    outline: str  # 100 units tall, centred on the origin.
    colour: str
    robe: str
    trim: str
    backdrop: str

    def pip(self, c, x, y, size, paint=None, turn=0):
        with c.at(x, y, size / 100, turn):
            c.fill(self.outline, paint or self.colour)


_SPADE = symmetric("M0 -52 C12 -30 45 -14 45 12 C45 36 16 42 4 22 C5 36 10 44 19 50 L0 50")
_HEART = symmetric("M0 -24 C6 -54 48 -54 48 -18 C48 8 14 26 0 50")
_CLUB = symmetric(
    "M0 -50 C22 -50 30 -24 13 -8 C30 -20 49 -8 49 11 C49 36 16 42 4 18 C5 34 10 44 19 50 L0 50"
)
_DIAMOND = symmetric("M0 -53 Q17 -23 41 0 Q17 23 0 53")

SPADE = Suit("spade", 1, _SPADE, INK, INDIGO, CRIMSON, "#dde6f1")
HEART = Suit("heart", 2, _HEART, CRIMSON, CRIMSON, NIGHT, "#fbe1dc")
CLUB = Suit("club", 3, _CLUB, "#0f4238", JADE, VERMILION, "#dcede0")
DIAMOND = Suit("diamond", 4, _DIAMOND, "#d8431a", "#e8742a", JADE, "#fdebd0")
SUITS = (SPADE, HEART, CLUB, DIAMOND)
