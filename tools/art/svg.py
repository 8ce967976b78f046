"""A small SVG writer, limited to what the game's reader draws: shapes, strokes and gradients.

A shape is a string of markup. Pictures are drawn around their centre with y pointing down;
angles are degrees, clockwise from straight up.
"""

import math
import re
import zlib
from typing import NamedTuple

_gradients = {}


class Picture(NamedTuple):
    width: int
    height: int
    shapes: list

    def markup(self):
        body = group(self.shapes, self.width / 2, self.height / 2)
        used = dict.fromkeys(re.findall(r"url\(#(\w+)\)", body))
        lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                 f'viewBox="0 0 {self.width} {self.height}" stroke-linecap="round" stroke-linejoin="round">']
        if used:
            lines += ["<defs>", *(_gradients[name] for name in used), "</defs>"]
        return "\n".join([*lines, body, "</svg>", ""])


def number(value):
    return f"{round(value, 2) + 0:g}"


# Points


def polar(radius, angle):
    return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


def regular(sides, radius, turn=0):
    """The corners of a regular polygon, the first at the top."""
    return [polar(radius, turn + 360 * i / sides) for i in range(sides)]


def spiral_arm(radius, thickness, sweep=200):
    """The outline of an arm that winds outwards and comes to a point at both ends."""
    steps = [i / 20 for i in range(21)]
    outer = [polar(radius * (0.1 + 0.9 * t), sweep * t) for t in steps]
    inner = [polar(radius * (0.1 + 0.9 * t) - thickness * 4 * t * (1 - t), sweep * t) for t in steps]
    return outer + inner[-2:0:-1]


def star(tips, outer, inner, turn=0):
    return [polar(inner if i % 2 else outer, turn + 180 * i / tips) for i in range(2 * tips)]


def mirrored(right_half):
    """A symmetric outline from its right half, listed top to bottom."""
    return right_half + [(-x, y) for x, y in reversed(right_half) if x]


def chamfered(width, height, cut, other_cut=None):
    """A box with `cut` off its top-left and bottom-right corners and `other_cut` off the rest."""
    x, y = width / 2, height / 2
    other = cut if other_cut is None else other_cut
    return [(cut - x, -y), (x - other, -y), (x, other - y), (x, y - cut),
            (x - cut, y), (other - x, y), (-x, y - other), (-x, cut - y)]


def cross(reach, half_width):
    a, b = reach, half_width
    return mirrored([(b, -a), (b, -b), (a, -b), (a, b), (b, b), (b, a)])


def turned(point, angle):
    sine, cosine = math.sin(math.radians(angle)), math.cos(math.radians(angle))
    return point[0] * cosine - point[1] * sine, point[0] * sine + point[1] * cosine


def between(a, b, share):
    return tuple(p + (q - p) * share for p, q in zip(a, b))


# Paints


def _gradient(tag, placement, stops):
    body = "".join(f'<stop offset="{number(at)}" stop-color="{color}" stop-opacity="{number(alpha)}"/>'
                   for at, color, alpha in stops)
    place = " ".join(f'{key}="{number(value)}"' for key, value in placement.items())
    name = f"g{zlib.crc32((place + body).encode()):08x}"
    _gradients[name] = f'<{tag} id="{name}" gradientUnits="userSpaceOnUse" {place}>{body}</{tag}>'
    return f"url(#{name})"


def linear(start, end, *stops):
    """A paint that blends along a line; each stop is (offset, colour, opacity)."""
    return _gradient("linearGradient", dict(x1=start[0], y1=start[1], x2=end[0], y2=end[1]), stops)


def radial(radius, *stops, at=(0, 0)):
    return _gradient("radialGradient", dict(cx=at[0], cy=at[1], r=radius), stops)


# Shapes


def _style(fill="none", stroke=None, width=1, alpha=1, sharp=False):
    style = f'fill="{fill}"'
    if stroke:
        style += f' stroke="{stroke}" stroke-width="{number(width)}"'
    if alpha != 1:
        style += f' opacity="{number(alpha)}"'
    if sharp:
        style += ' stroke-linecap="butt" stroke-linejoin="miter"'
    return style


def pairs(points):
    return " ".join(f"{number(x)},{number(y)}" for x, y in points)


def path(data, **style):
    return f'<path d="{data}" fill-rule="evenodd" {_style(**style)}/>'


def polygon(points, **style):
    return f'<polygon points="{pairs(points)}" {_style(**style)}/>'


def line(points, stroke, width, **style):
    return f'<polyline points="{pairs(points)}" {_style(stroke=stroke, width=width, **style)}/>'


def circle(radius, at=(0, 0), **style):
    return f'<circle cx="{number(at[0])}" cy="{number(at[1])}" r="{number(radius)}" {_style(**style)}/>'


def ellipse(rx, ry, at=(0, 0), **style):
    return (f'<ellipse cx="{number(at[0])}" cy="{number(at[1])}" rx="{number(rx)}" ry="{number(ry)}" '
            f'{_style(**style)}/>')


def box(left, top, right, bottom, corner=0, **style):
    return (f'<rect x="{number(left)}" y="{number(top)}" width="{number(right - left)}" '
            f'height="{number(bottom - top)}" rx="{number(corner)}" {_style(**style)}/>')


def arc(radius, start, end, stroke, width, **style):
    r, large = number(radius), int(end - start > 180)
    return path(f"M{pairs([polar(radius, start)])} A{r},{r} 0 {large} 1 {pairs([polar(radius, end)])}",
                stroke=stroke, width=width, **style)


def halo(radius, color, alpha=1, at=(0, 0)):
    """A patch of light that fades to nothing at its rim."""
    stops = [(i / 5, color, alpha * (1 - i / 5) ** 2) for i in range(6)]
    return circle(radius, at, fill=radial(radius, *stops, at=at))


# Arrangement


def _joined(shapes):
    return shapes if isinstance(shapes, str) else "\n".join(_joined(shape) for shape in shapes if shape)


def group(shapes, x=0, y=0, scale=1, turn=0):
    """Shapes (nested lists are welcome) scaled, turned and then moved."""
    steps = [f"translate({number(x)} {number(y)})" if x or y else "",
             f"rotate({number(turn)})" if turn else "",
             f"scale({scale:.4g})" if scale != 1 else ""]
    transform = " ".join(filter(None, steps))
    return f'<g transform="{transform}">\n{_joined(shapes)}\n</g>' if transform else _joined(shapes)


def around(count, shapes, turn=0):
    """Copies of the shapes, spread evenly about the centre."""
    return [group(shapes, turn=turn + 360 * i / count) for i in range(count)]


def both_sides(shapes):
    """The shapes with their left-right reflection."""
    return [shapes, f'<g transform="scale(-1 1)">\n{_joined(shapes)}\n</g>']
