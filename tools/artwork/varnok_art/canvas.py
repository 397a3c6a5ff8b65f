"""A small drawing surface over cairo, with its origin at the centre."""

import io
import math
import subprocess
from contextlib import contextmanager

import cairo

from .palette import INK, rgba
from .shapes import parse

SERIF = "Noto Serif CJK SC"
SANS = "Noto Sans CJK SC"


def _with_stops(gradient, colours):
    for i, colour in enumerate(colours):
        gradient.add_color_stop_rgba(i / (len(colours) - 1), *rgba(colour))
    return gradient


def vertical(top, bottom, *colours):
    return _with_stops(cairo.LinearGradient(0, top, 0, bottom), colours)


def radial(x, y, radius, *colours):
    return _with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), colours)


class Canvas:
    """`width` by `height` units of `scale` pixels each. A paint is a colour or a gradient."""

    def __init__(self, width, height, scale, outline=0.7):
        self._surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, round(width * scale), round(height * scale))
        self._outline = outline
        self._pen = cairo.Context(self._surface)
        self._pen.scale(scale, scale)
        self._pen.translate(width / 2, height / 2)
        self._pen.set_line_cap(cairo.LINE_CAP_ROUND)
        self._pen.set_line_join(cairo.LINE_JOIN_ROUND)

    def fill(self, path, paint):
        self._trace(path)
        self._use(paint)
        self._pen.fill()

    def line(self, path, paint=INK, width=None):
        self._trace(path)
        self._use(paint)
        self._pen.set_line_width(width or self._outline)
        self._pen.stroke()

    def draw(self, path, paint, edge=INK, width=None):
        """Fills and outlines."""
        self.fill(path, paint)
        self.line(path, edge, width)

    def cord(self, path, paint, width):
        """A thick line with an ink edge."""
        self.line(path, INK, width + 2 * self._outline)
        self.line(path, paint, width)

    def lettering(self, text, x, baseline, size, max_width=math.inf, family=SERIF):
        """The outline of bold `text` centred on `x`, condensed if it is wider than `max_width`."""
        design_size = 1000  # Large enough that hinting cannot change the shapes.
        pen = cairo.Context(self._surface)
        pen.select_font_face(family, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        pen.set_font_size(design_size)
        pen.text_path(text)
        left, _, right, _ = pen.path_extents()
        scale_y = size / design_size
        scale_x = min(scale_y, max_width / (right - left))
        words = []
        for kind, numbers in pen.copy_path():
            words.append("MLCZ"[kind])
            for px, py in zip(numbers[::2], numbers[1::2]):
                words.append(f"{x + (px - (left + right) / 2) * scale_x:.3f} {baseline + py * scale_y:.3f}")
        return " ".join(words)

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, flip=False):
        """Moves the origin, then scales, turns clockwise by degrees and mirrors."""
        with self._saved():
            self._pen.translate(x, y)
            self._pen.rotate(math.radians(turn))
            self._pen.scale(-scale if flip else scale, scale)
            yield

    @contextmanager
    def inside(self, path):
        with self._saved():
            self._trace(path)
            self._pen.clip()
            yield

    @contextmanager
    def translucent(self, opacity):
        self._pen.push_group()
        yield
        self._pen.pop_group_to_source()
        self._pen.paint_with_alpha(opacity)

    def both_sides(self):
        """Runs a loop's body twice, the second time mirrored."""
        for flip in (False, True):
            with self.at(flip=flip):
                yield

    def around(self, count):
        """Runs a loop's body `count` times, turned evenly about the origin."""
        for i in range(count):
            with self.at(turn=360 * i / count):
                yield i

    def png(self):
        """The picture as a palette PNG, a third of the size of a true-colour one."""
        full = io.BytesIO()
        self._surface.write_to_png(full)
        command = ["pngquant", "--speed=2", "--strip", "-"]
        return subprocess.run(command, input=full.getvalue(), stdout=subprocess.PIPE, check=True).stdout

    def save(self, path):
        path.write_bytes(self.png())

    @contextmanager
    def _saved(self):
        self._pen.save()
        yield
        self._pen.restore()

    def _use(self, paint):
        self._pen.set_source(cairo.SolidPattern(*rgba(paint)) if isinstance(paint, str) else paint)

    def _trace(self, path):
        pen = self._pen
        for letter, points in parse(path):
            if letter == "Q":
                (cx, cy), ends = points[0], (pen.get_current_point(), points[1])
                points = [((x + 2 * cx) / 3, (y + 2 * cy) / 3) for x, y in ends] + [points[1]]
            step = {"M": pen.move_to, "L": pen.line_to, "Q": pen.curve_to, "C": pen.curve_to, "Z": pen.close_path}
            step[letter](*(number for point in points for number in point))
