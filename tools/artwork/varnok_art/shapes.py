"""Outlines, written as the absolute M, L, Q, C and Z commands of SVG path data. The y axis points down."""

import math
import re

KAPPA = 0.5523  # The handle length that makes a cubic curve a quarter circle.


def parse(path):
    """Yields each command's letter and its points."""
    for letter, text in re.findall(r"([MLQCZ])([^MLQCZ]*)", path):
        numbers = [float(word) for word in text.split()]
        yield letter, list(zip(numbers[::2], numbers[1::2]))


def _command(letter, *points):
    return letter + " ".join(f"{x:.3f} {y:.3f}" for x, y in points) + " "


def symmetric(half):
    """The closed outline made of `half` and of its mirror image in the y axis."""
    commands = list(parse(half))
    way_back = [_command("L", (-commands[-1][1][-1][0], commands[-1][1][-1][1]))]
    for (_, before), (letter, points) in reversed(list(zip(commands, commands[1:]))):
        way_back.append(_command(letter, *[(-x, y) for x, y in reversed([before[-1], *points[:-1]])]))
    return f"{half} {''.join(way_back)}Z "


def polar(radius, degrees):
    """The point at an angle measured clockwise from twelve o'clock."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polyline(points):
    return "".join(_command("L" if i else "M", point) for i, point in enumerate(points))


def rectangle(x, y, width, height, radius=0):
    return _rounded(x, y, x + width, y + height, radius, radius)


def ellipse(x, y, rx, ry):
    return _rounded(x - rx, y - ry, x + rx, y + ry, rx, ry)


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def _rounded(left, top, right, bottom, rx, ry):
    hx, hy = rx * (1 - KAPPA), ry * (1 - KAPPA)
    return (
        _command("M", (left + rx, top))
        + _command("L", (right - rx, top))
        + _command("C", (right - hx, top), (right, top + hy), (right, top + ry))
        + _command("L", (right, bottom - ry))
        + _command("C", (right, bottom - hy), (right - hx, bottom), (right - rx, bottom))
        + _command("L", (left + rx, bottom))
        + _command("C", (left + hx, bottom), (left, bottom - hy), (left, bottom - ry))
        + _command("L", (left, top + ry))
        + _command("C", (left, top + hy), (left + hx, top), (left + rx, top))
        + "Z "
    )


def plaque(x, y, notch):
    """A rectangle from (-x, -y) to (x, y) with scooped corners."""
    a, b = x - notch, y - notch
    return symmetric(f"M0 {-y} L{a} {-y} Q{a} {-b} {x} {-b} L{x} {b} Q{a} {b} {a} {y} L0 {y}")


def star(x, y, radius, points=5, waist=0.46):
    corners = (polar(radius * (waist if i % 2 else 1), 180 * i / points) for i in range(2 * points))
    return polyline((x + dx, y + dy) for dx, dy in corners) + "Z "


def sparkle(x, y, radius):
    """A four-pointed star with hollow sides."""
    tips = [(x + radius, y), (x, y + radius), (x - radius, y), (x, y - radius)]
    return _command("M", tips[-1]) + "".join(_command("Q", (x, y), tip) for tip in tips) + "Z "


def rosette(x, y, radius, petals, bulge=1.3):
    """A disc with a scalloped rim."""

    def point(reach, petal):
        dx, dy = polar(radius * reach, 360 * (petal + 0.5) / petals)
        return x + dx, y + dy

    rim = (_command("C", point(bulge, i + 0.05), point(bulge, i + 0.95), point(1, i + 1)) for i in range(petals))
    return _command("M", point(1, 0)) + "".join(rim) + "Z "
