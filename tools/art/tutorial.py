"""The tutorial's pictures, composed from the game's own shapes, each as high as its page shows it."""

import json
import math
from pathlib import Path

import tiles
from enemies import FIGURES, enemy
from icons import icon
from interface import card
from palette import BLUE, CYAN, DIM, GREEN, GROUND, PANEL, RED, TEXT, WHITE, YELLOW, dark, light, mix
from svg import Picture, arc, around, between, box, chamfered, circle, cross, group, halo, line, path, polar, polygon
from towers import tower

WIDTH = 840
TILE_MARKS = {"#": tiles.wall, ".": tiles.free, "S": tiles.start, "E": tiles.stop, "+": tiles.heal, ">": tiles.speed,
              "T": tiles.built_on}
CATALOGUE = Path(__file__).resolve().parents[2] / "assets/Settings/TowerSettings.json"
# In the sheet's order.
PRICES = {entry["type"]: entry["price"] for entry in json.loads(CATALOGUE.read_text(encoding="utf-8"))["towers"]}
# The game's SVG reader draws no text. These are strokes in a box 12 wide and 20 high.
LETTERS = {
    "0": "M4,0 H8 Q12,0 12,4 V16 Q12,20 8,20 H4 Q0,20 0,16 V4 Q0,0 4,0 Z",
    "1": "M2,3 L7,0 V20",
    "2": "M1,0 H8 Q12,0 12,4 Q12,8 8,10 L3,13 Q0,15 0,20 H12",
    "3": "M1,0 H8 Q12,0 12,5 Q12,10 5,10 Q12,10 12,15 Q12,20 8,20 H0",
    "4": "M9,20 V0 L0,14 H12",
    "5": "M11,0 H1 V9 H8 Q12,9 12,14 Q12,20 8,20 H0",
    "6": "M11,0 H4 Q0,0 0,4 V16 Q0,20 4,20 H8 Q12,20 12,14 Q12,9 8,9 H0",
    "7": "M0,0 H12 L4,20",
    "8": "M4,0 H8 Q12,0 12,5 Q12,10 6,10 Q0,10 0,15 Q0,20 4,20 H8 Q12,20 12,15 Q12,10 6,10 Q0,10 0,5 Q0,0 4,0 Z",
    "9": "M1,20 H8 Q12,20 12,16 V4 Q12,0 8,0 H4 Q0,0 0,6 Q0,11 4,11 H12",
    "/": "M9,0 L3,20",
    "$": "M11,1 H4 Q0,1 0,5 Q0,9 6,10 Q12,11 12,15 Q12,19 8,19 H1 M6,-3 V23",
}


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


def figures(text, color=TEXT):
    """A centred number, 20 high."""
    advances = [8 if letter == " " else 18 for letter in text]
    left = 3 - sum(advances) / 2
    return [group(path(LETTERS[letter], stroke=color, width=3.6), left + sum(advances[:i]), -10)
            for i, letter in enumerate(text) if letter != " "]


def tower_card(name, width=160, affordable=True):
    """As on the bar; the sheet's cards are wider."""
    offer = [group(tower(name), y=-22, scale=1.1), group(figures(f"{PRICES[name]} $"), y=55, scale=1.15)]
    if affordable:
        return [card(width, 175).shapes, offer]
    veil = box(10 - width / 2, -76, width / 2 - 14, 76, fill="#12204e", alpha=0.7)
    return [card(width, 175).shapes, offer, veil, group(icon("no_money", RED), width / 2 - 33, -54, 0.5)]


def counter(symbol, color, text):
    """One of the header's two."""
    return [card(290, 84).shapes, group(icon(symbol, color), x=-94, scale=0.56), group(figures(text), x=30, scale=1.7)]


def sheet(rows):
    """The first rows of the tower sheet, with its top edge at the origin."""
    height = 62 + 108 * rows
    cards = [group(tower_card(name, 190), 120 * (i % 4 - 1.5), 104 + 108 * (i // 4), 0.58)
             for i, name in enumerate(list(PRICES)[:4 * rows])]
    return [group(polygon(chamfered(510, height, 20, 8), fill=PANEL, stroke=CYAN, width=3), y=height / 2),
            box(-44, 20, 44, 30, 5, fill=DIM), cards]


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


def filling_ring(color, width, symbol, symbol_color):
    """The wave ring at three moments."""
    radius = 80 - width / 2

    def ring(share):
        filled = arc(radius, 0, 360 * share, color, width) if share < 1 else circle(radius, stroke=color, width=width)
        spark = halo(24, WHITE, at=polar(radius, 360 * share)) if share < 1 else None
        return [circle(radius, stroke=dark(color, 0.28), width=width), filled, spark,
                group(icon(symbol, symbol_color), y=-28, scale=0.45), group(figures("1/10"), y=15, scale=1.3)]

    return [[group(ring(share), x, scale=1.1) for x, share in ((-290, 0.25), (0, 0.65), (290, 1))],
            [group(arrow(56, DIM), x) for x in (-145, 145)]]


def create_tower():
    board = Board("...")
    target = [board.tiles(), tiles.highlight(WHITE), tower("GUN")]
    drag = [circle(5.5, (-205 + 24 * i, -8 - 44 * math.sin(math.pi * i / 14)), fill=CYAN) for i in range(13)]
    return [group(tower_card("GUN"), x=-310), group(target, 185, -10, 1.45), drag,
            group(arrow(2, CYAN), 106, -15, turn=24), group(finger(), 214, 6, 0.95, -20)]


def blocked():
    return [group(tower_card("GUN"), x=-290, scale=1.1), group(icon("check", GREEN), x=-140, scale=0.8),
            line([(-30, -70), (-30, 70)], dark(DIM, 0.4), 3),
            group(tower_card("CANNON", affordable=False), x=130, scale=1.1), group(icon("close", RED), x=285, scale=0.8)]


def all_towers():
    button = [card(200, 175, CYAN).shapes, group(icon("more", CYAN), scale=0.95)]
    return [group(button, x=-328, scale=0.85), group(finger(), -296, 34, 0.9, -20), group(arrow(64), x=-176),
            group(sheet(3), 150, -193)]


def hide_towers():
    return [group(sheet(1), y=-85), group(finger(), 0, -62, 0.95),
            [group(arrow(130, CYAN), x, turn=90) for x in (-310, 310)]]


def life():
    board = Board("###", "..E", "###")
    scene = [board.tiles(), board.put(halo(80, RED, 0.8), 2, 1),
             board.put([streaks(34, FIGURES["TRIANGLE"].color), group(enemy("TRIANGLE"), turn=90)], 0.95, 1)]
    return [group(scene, x=-250, scale=1.1), group(arrow(70), 10), group(counter("heart", RED, "19"), 245, 48, 1.1),
            group(amount(-1, "heart", RED), 250, -62)]


def killing():
    color = FIGURES["PENTAGON"].color
    burst = [halo(70, color, 0.9), enemy("PENTAGON"), around(9, line([(0, -36), (0, -48)], color, 3.5)),
             around(9, polygon([(0, -60), (4, -51), (-4, -50)], fill=light(color)), 20)]
    shots = [circle(7, (x, y), fill=light(CYAN)) for x in (-196, -160) for y in (-14, 14)]
    return [group([tiles.built_on(), group(tower("GUN", 2), turn=90)], x=-315, scale=1.8), shots,
            group(burst, x=-30, scale=1.8), group(arrow(48), 122),
            group(amount(1, "coin", YELLOW), 292, -58),
            group(counter("coin", YELLOW, "205 $"), 292, 42, 0.85)]


def pictures():
    pages = {
        "portals": (300, portals()),
        "health": (200, health()),
        "speed": (200, speed()),
        "redCircle": (200, filling_ring(RED, 15, "wave", RED)),
        "blueCircle": (200, filling_ring(BLUE, 10, "fast-forward", CYAN)),
        "createTower": (200, create_tower()),
        "blocked": (200, blocked()),
        "towers": (400, all_towers()),
        "hideTowers": (200, hide_towers()),
        "life": (300, life()),
        "killing": (300, killing()),
    }
    for name, (height, drawing) in pages.items():
        yield f"Sprites/Tutorial/{name}", Picture(WIDTH, height, [drawing])
