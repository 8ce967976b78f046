"""The tutorial's pictures, composed from the game's own shapes, each as high as its page shows it."""

import math

import tiles
from enemies import FIGURES, enemy
from icons import icon
from interface import card
from palette import BLUE, CYAN, DIM, GREEN, GROUND, PANEL, RED, TEXT, WHITE, YELLOW, dark, light, mix
from svg import Picture, arc, around, between, box, chamfered, circle, cross, group, halo, line, path, polygon
from towers import COLORS, DESIGNS, tower

WIDTH = 840
TILE_MARKS = {"#": tiles.wall, ".": tiles.free, "S": tiles.start, "E": tiles.stop, "+": tiles.heal, ">": tiles.speed,
              "T": tiles.built_on}


class Board:
    """A centred patch of tiles, a character a cell; odd rows sit half a cell to the right."""

    def __init__(self, *rows):
        self.rows = rows

    def at(self, column, row=0):
        return ((column + row % 2 / 2 - (len(self.rows[0]) - 1) / 2) * tiles.SPACING,
                (row - (len(self.rows) - 1) / 2) * tiles.ROW_HEIGHT)

    def put(self, shapes, column, row=0, **placement):
        return group(shapes, *self.at(column, row), **placement)

    def tiles(self):
        return [self.put(TILE_MARKS[mark](), column, row)
                for row, marks in enumerate(self.rows) for column, mark in enumerate(marks)]

    def trail(self, *cells):
        """Dots along a walk, shading from the start portal's green to the end portal's red."""
        points = [self.at(*cell) for cell in cells]
        dots = [between(a, b, step / 4) for a, b in zip(points, points[1:]) for step in range(4)][2:-1]
        return [circle(4.5, dot, fill=mix(GREEN, RED, i / len(dots))) for i, dot in enumerate(dots)]


def arrow(length, color=TEXT):
    """Points right."""
    tip = length / 2
    return [line([(-tip, 0), (tip, 0)], color, 7), line([(tip - 16, -16), (tip, 0), (tip - 16, 16)], color, 7)]


def finger():
    """A pointing hand with its fingertip at the origin."""
    hand = ("M-9,4 A9,9 0 0 1 9,4 V30 C12,24 24,25 25,34 C29,29 39,31 40,39 C45,35 54,38 54,47 V66 C54,84 45,94 30,94 "
            "H16 C6,94 1,90 -5,82 L-27,54 C-33,45 -22,37 -15,45 L-9,52 Z")
    return [circle(20, stroke=WHITE, width=3, alpha=0.6), path(hand, fill=TEXT, stroke=GROUND, width=4)]


def health_bar(share, color):
    return [box(-27, -41, 27, -32, 3, fill=GROUND, stroke=DIM, width=1.2),
            box(-25, -39, 50 * share - 25, -34, 2, fill=color)]


def streaks(length, color):
    return [line([(-30 - length * share, y), (-30, y)], color, 3.5, alpha=0.8)
            for y, share in ((-12, 0.6), (0, 1), (12, 0.6))]


def amount(sign, name, color):
    """An icon with a plus or a minus before it."""
    mark = polygon(cross(17, 4.5), fill=color) if sign > 0 else box(-17, -4.5, 17, 4.5, fill=color)
    return [group(mark, x=-48), group(icon(name, color), x=18, scale=0.85)]


def tower_card(name, size, affordable=True):
    edge, color = (dark(COLORS[name], 0.6), None) if affordable else (RED, "#56648f")
    badge = [circle(50, fill=GROUND), icon("no_money", RED)]
    return [card(size, size, edge).shapes, group(tower(name, color=color), y=size / 24, scale=size / 122),
            None if affordable else group(badge, size * 0.42, size * 0.26, size / 230)]


def sheet(width, height):
    return [polygon(chamfered(width, height, 24, 10), fill=PANEL, stroke=CYAN, width=3),
            box(-50, 14 - height / 2, 50, 24 - height / 2, 5, fill=DIM)]


def portals():
    board = Board("##....###", "S..T.#.E", "#..##..##")
    walk = board.trail((0, 1), (1, 1), (2, 1), (3, 0), (4, 0), (4, 1), (5, 2), (6, 2), (6, 1), (7, 1))
    return group([board.tiles(), board.put(halo(85, GREEN, 0.8), 0, 1), board.put(halo(85, RED, 0.8), 7, 1), walk,
                  board.put(tower("GUN", 2), 3, 1, turn=-90), board.put(enemy("TRIANGLE"), 1.5, 1, turn=90),
                  board.put(enemy("SQUARE"), 3.5, 0), board.put(enemy("PENTAGON"), 5.5, 2)], scale=1.02)


def health():
    board = Board("..+..")
    sparkles = [group(polygon(cross(size, size / 3.2), fill=GREEN), x, y)
                for x, y, size in ((-38, -14, 6), (38, 8, 7), (30, 27, 4))]
    return group([board.tiles(), halo(58, GREEN, 0.5),
                  board.put([group(enemy("PENTAGON"), y=4), health_bar(0.25, RED)], 0),
                  board.put([group(enemy("PENTAGON"), y=4), health_bar(1, GREEN), sparkles], 4),
                  [board.put(arrow(56, color), column, scale=0.7) for column, color in ((1, DIM), (3, GREEN))]],
                 scale=1.7)


def speed():
    board = Board("..>..")
    return group([board.tiles(), halo(58, YELLOW, 0.4), board.put(enemy("TRIANGLE"), 0, turn=90),
                  board.put(arrow(56, DIM), 1, scale=0.7),
                  board.put([streaks(90, YELLOW), group(enemy("TRIANGLE"), turn=90)], 4)], scale=1.7)


def filling_ring(color, symbol):
    """The wave ring at three moments."""
    def ring(share):
        filled = arc(72, 0, 360 * share, color, 16) if share < 1 else circle(72, stroke=color, width=16)
        return [circle(72, fill=dark(color, 0.1 if share < 1 else 0.35), stroke=dark(color, 0.28), width=16), filled,
                group(icon(symbol, TEXT), scale=0.75)]

    return [[group(ring(share), x) for x, share in ((-290, 0.25), (0, 0.65), (290, 1))],
            [group(arrow(56, DIM), x) for x in (-145, 145)]]


def create_tower():
    board = Board("...")
    target = [board.tiles(), tiles.highlight(WHITE), tower("GUN")]
    drag = [circle(5.5, (-205 + 24 * i, -8 - 44 * math.sin(math.pi * i / 14)), fill=CYAN) for i in range(13)]
    return [group(tower_card("GUN", 170), x=-310), group(target, 185, -10, 1.45), drag,
            group(arrow(2, CYAN), 106, -15, turn=24), group(finger(), 214, 6, 0.95, -20)]


def blocked():
    return [group(tower_card("GUN", 170), x=-290), group(icon("check", GREEN), x=-140, scale=0.8),
            line([(-40, -70), (-40, 70)], dark(DIM, 0.4), 3),
            group(tower_card("CANNON", 170, affordable=False), x=110), group(icon("close", RED), x=290, scale=0.8)]


def all_towers():
    cards = [group(tower_card(name, 120), 132 * (i % 6 - (2.5 if i < 6 else 2)), 132 * (i // 6) - 6)
             for i, name in enumerate(DESIGNS)]
    button = [polygon(chamfered(110, 62, 16, 5), fill=dark(CYAN), stroke=CYAN, width=3),
              group(icon("more", TEXT), scale=0.5)]
    return [group(button, y=-165), group(sheet(824, 312), y=42), group(cards, y=-4),
            group(finger(), 44, -172, 0.72, -35)]


def hide_towers():
    cards = [group(tower_card(name, 104), x, 20) for name, x in zip(DESIGNS, (-240, -120, 120, 240))]
    return [sheet(640, 186), cards, group(finger(), 0, -72, 0.95), group(arrow(44, CYAN), 4, 52, turn=90),
            [group(arrow(130, CYAN), x, turn=90) for x in (-372, 372)]]


def life():
    board = Board("###", "..E", "###")
    scene = [board.tiles(), board.put(halo(80, RED, 0.8), 2, 1),
             board.put([streaks(34, FIGURES["TRIANGLE"].color), group(enemy("TRIANGLE"), turn=90)], 0.95, 1)]
    hearts = [group(icon("heart", color), x, scale=0.85) for x, color in ((-88, RED), (0, RED), (88, dark(DIM, 0.3)))]
    return [group(scene, x=-250, scale=1.1), group(arrow(70), 10), group(hearts, 240, 44),
            group(amount(-1, "heart", RED), 250, -62)]


def killing():
    color = FIGURES["PENTAGON"].color
    burst = [halo(70, color, 0.9), enemy("PENTAGON"), around(9, line([(0, -36), (0, -48)], color, 3.5)),
             around(9, polygon([(0, -60), (4, -51), (-4, -50)], fill=light(color)), 20)]
    shots = [circle(7, (x, y), fill=light(CYAN)) for x in (-196, -160) for y in (-14, 14)]
    return [group([tiles.built_on(), group(tower("GUN", 2), turn=90)], x=-315, scale=1.8), shots,
            group(burst, x=-30, scale=1.8), group(arrow(64), 135),
            group([halo(80, YELLOW, 0.6, (18, 0)), amount(1, "coin", YELLOW)], x=292, scale=1.3)]


def pictures():
    pages = {
        "portals": (300, portals()),
        "health": (200, health()),
        "speed": (200, speed()),
        "redCircle": (200, filling_ring(RED, "wave")),
        "blueCircle": (200, filling_ring(BLUE, "fast-forward")),
        "createTower": (200, create_tower()),
        "blocked": (200, blocked()),
        "towers": (400, all_towers()),
        "hideTowers": (200, hide_towers()),
        "life": (300, life()),
        "killing": (300, killing()),
    }
    for name, (height, drawing) in pages.items():
        yield f"Sprites/Tutorial/{name}", Picture(WIDTH, height, [drawing])
