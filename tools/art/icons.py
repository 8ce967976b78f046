"""Icons, 96 x 96. They ship in white for the interface to tint; other pictures pass a colour."""

from palette import WHITE
from svg import (Picture, arc, both_sides, box, circle, group, line, mirrored, pairs, path, polar, polygon, regular,
                 star)

ONLY_IN_PICTURES = {"check"}


def shapes(color):
    """Every icon by name."""
    pen = dict(stroke=color, width=8)
    solid = dict(fill=color, stroke=color, width=6)

    def stroke(*points, width=8):
        return line(points, color, width)

    dollar = [path("M11,-10 C7,-17 -11,-17 -11,-7 C-11,2 11,-2 11,7 C11,17 -7,17 -11,10", stroke=color, width=6.5),
              stroke((0, -23), (0, -16), width=6), stroke((0, 16), (0, 23), width=6)]
    coin = [circle(38, **pen), dollar]
    speaker = polygon([(-39, -11), (-24, -11), (-5, -29), (-5, 29), (-24, 11), (-39, 11)], **solid)
    chevron = stroke((-13, -30), (17, 0), (-13, 30), width=12)
    teeth = [polar(radius, 45 * tooth + angle) for tooth in range(8)
             for radius, angle in ((31, -15), (42, -9), (42, 9), (31, 15))]
    return {
        "play": polygon([(-22, -32), (34, 0), (-22, 32)], **solid),
        "fast-forward": [polygon([(x, -25), (x + 33, 0), (x, 25)], **solid) for x in (-34, 6)],
        "close": both_sides(stroke((-27, -27), (27, 27), width=12)),
        "check": stroke((-32, 2), (-10, 25), (33, -24), width=13),
        "lock": [path("M-19,-8 V-19 A19,19 0 0 1 19,-19 V-8", **pen),
                 path("M-32,-8 H32 V32 L24,40 H-24 L-32,32 Z M-4,16 A8,8 0 1 1 4,16 V28 H-4 Z", fill=color)],
        "coin": coin,
        "no_money": [coin, stroke((-36, 36), (36, -36))],
        "heart": path("M0,38 C-18,24 -42,8 -42,-13 C-42,-39 -10,-43 0,-20 C10,-43 42,-39 42,-13 C42,8 18,24 0,38 Z",
                      fill=color),
        "wave": [path(f"M-38,{y + 3} q13,-17 26,-3 t25,0 t25,-3", **pen) for y in (-24, 0, 24)],
        "star": group(polygon(star(5, 41, 19), **solid), y=4),
        "trophy": [path("M-24,-38 H24 V-14 C24,4 14,12 5,14 V28 H18 L23,40 H-23 L-18,28 H-5 V14 "
                        "C-14,12 -24,4 -24,-14 Z", fill=color),
                   both_sides(path("M24,-28 H39 C39,-10 32,-3 20,-1", stroke=color, width=6))],
        "clock": [circle(38, **pen), stroke((0, -21), (0, 2), (16, 12))],
        "gear": path(f"M{pairs(teeth)} Z M-15,0 a15,15 0 1 0 30,0 a15,15 0 1 0 -30,0 Z",
                     fill=color, stroke=color, width=3),
        "exit": [stroke((6, -36), (-34, -36), (-34, 36), (6, 36)), stroke((-10, 0), (38, 0)),
                 stroke((21, -18), (39, 0), (21, 18))],
        "home": polygon(mirrored([(0, -37), (39, -1), (27, -1), (27, 35), (12, 35), (12, 9)]), **solid),
        "restart": [arc(32, 85, 385, color, 10),
                    group(polygon([(-3, -45), (17, -31), (-3, -17)], fill=color, stroke=color, width=4), turn=25)],
        "help": [circle(39, stroke=color, width=7), path("M-12,-11 C-12,-27 13,-27 13,-11 C13,-2 0,-3 0,7", **pen),
                 circle(5, (0, 21), fill=color)],
        "sound_on": [speaker, arc(20, 50, 130, color, 8), arc(38, 45, 135, color, 8)],
        "sound_off": [speaker, group(both_sides(stroke((-12, -12), (12, 12))), x=26)],
        "more": [box(x - 10, y - 10, x + 10, y + 10, 4, fill=color) for x in (-28, 0, 28) for y in (-28, 0, 28)],
        "sell": group([polygon(mirrored([(0, -47), (25, -25), (25, 36)]), stroke=color, width=7),
                       circle(4.5, (0, -28), fill=color), group(dollar, y=6, scale=0.82)], -2, 2, 0.98, 45),
        "planet": group([path("M-27,0 A27,27 0 0 1 27,0 Q0,9 -27,0 Z M-20,19 Q0,23 20,19 Q0,36 -20,19 Z", fill=color),
                         path("M-31,-9 C-72,6 -10,13 0,13 C10,13 72,6 31,-9", stroke=color, width=5)], turn=-22),
        "arrow_right": chevron,
        "arrow_left": group(chevron, turn=180),
        "pointer": polygon(mirrored([(14, -42), (14, -2), (36, -2), (0, 43)]), **solid),
        "spinner": [circle(4 + i * 0.6, at, fill=color, alpha=0.2 + 0.8 * i / 9)
                    for i, at in enumerate(regular(10, 35))],
    }


def icon(name, color):
    return shapes(color)[name]


def pictures():
    for name, drawing in shapes(WHITE).items():
        if name not in ONLY_IN_PICTURES:
            yield f"Sprites/Icons/{name}", Picture(96, 96, [drawing])
