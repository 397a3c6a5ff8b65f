"""The small pictures of the interface: window icon, level star, belts, eyes and sign-in buttons."""

from .canvas import SANS, Canvas, vertical
from .ornaments import emblem, gilding
from .palette import (BRONZE, BROWN, CRIMSON, GOLD, INDIGO, INK, JADE, PALE_GOLD, PAPER, PLUM, SLATE, WHITE, fade,
                      mix)
from .shapes import circle, polar, polyline, rectangle, rosette, star

_BELTS = (PAPER, "#f2d04b", "#ee8a2f", JADE, "#3f7fc4", PLUM, BROWN, CRIMSON, "#2b2e40", GOLD)


def faceted_star(c, radius):
    outline = star(0, 0, radius, waist=0.5)
    c.fill(outline, gilding(-radius, radius))
    for _ in c.around(5):
        c.fill(polyline([(0, 0), (0, -radius), polar(radius / 2, 36)]), fade(BRONZE, 0.45))
    c.line(outline, mix(BRONZE, INK, 0.3), radius / 18)


def _belt(c, rank, colour):
    """A knotted sash. The top three ranks have gold stitching and a jewel."""
    cloth = vertical(-22, 26, mix(colour, WHITE, 0.2), mix(colour, INK, 0.15))
    is_exalted = rank >= 8
    stitch = PALE_GOLD if is_exalted else fade(INK, 0.3)
    for _ in c.both_sides():
        c.draw("M0 -16 Q30 -16 56 -22 Q59 -14 56 -5 Q30 1 0 1 Z", cloth)
        c.line("M0 -12.5 Q30 -12.5 54 -18 M0 -2.5 Q30 -2.5 54 -8", stitch, 0.9)
        c.draw("M6 -9 Q26 0 40 16 L28 18 L27 26 Q16 8 -2 2 Z", cloth)
        c.line("M10 -1 Q20 5 28 15", stitch, 0.9)
    c.draw(rosette(0, -7, 13.5, 12, 1.25) if is_exalted else circle(0, -7, 13.5), gilding(-22, 8))
    c.draw(circle(0, -7, 10.5), CRIMSON if is_exalted else PAPER, BRONZE, 0.8)
    c.fill(c.lettering(str(rank), 0, -1, 16, 15), PAPER if is_exalted else INK)


def _eye(c, is_open):
    lids = "M-24 0 Q0 -26 24 0 Q0 26 -24 0 Z"
    c.line(lids, PAPER, 8)
    c.draw(lids, PAPER, INK, 3.5)
    c.fill(circle(0, 0, 9), INDIGO if is_open else SLATE)
    c.fill(circle(3, -3, 2.6), WHITE)
    if not is_open:
        c.line("M-17 18 L17 -18", PAPER, 9)
        c.line("M-17 18 L17 -18", INK, 4)


def _sign_in_button(c, first_line, second_line):
    c.draw(rectangle(-59, -24, 118, 48, 7), WHITE, SLATE, 1.2)
    c.fill(c.lettering(first_line, 0, -6.5, 14, 104, SANS), SLATE)
    c.fill(c.lettering(second_line, 0, 15, 17, 104, SANS), INK)


def make(root):
    def save(name, width, height, scale, paint, *what):
        c = Canvas(width, height, scale, outline=1.2)
        paint(c, *what)
        c.save(root / f"images/{name}.png")

    save("icon", 102.4, 102.4, 2.5, emblem)
    save("level_star", 64, 64, 2, faceted_star, 30)
    for rank, colour in enumerate(_BELTS, 1):
        save(f"title_belt_{rank}", 120, 56, 2.5, _belt, rank, colour)
    save("eye_open", 64, 64, 2, _eye, True)
    save("eye_closed", 64, 64, 2, _eye, False)
    save("google_signin", 120, 50, 3, _sign_in_button, "Sign in with", "Google")
    save("google_signin_cn", 120, 50, 3, _sign_in_button, "使用 Google", "账号登录")
