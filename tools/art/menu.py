"""The main menu: its title, the emblem that turns, its buttons and the floor that they stand on."""

from palette import BLUE, CYAN, GROUND, TEXT, VIOLET, WHITE, dark, light
from svg import (Picture, arc, around, between, both_sides, circle, group, halo, line, linear, path, polygon,
                 regular, turned)
from tiles import corner_marks

# Each letter's width and filled outlines, 120 high with stems of 24, cut at the hexagon's slant.
LETTERS = {
    "H": (100, ["0,14 24,0 24,48 76,48 76,0 100,0 100,106 76,120 76,72 24,72 24,120 0,120"]),
    "E": (92, ["26,0 92,0 79,23 33,23 24,29 24,48 78,48 65,71 24,71 24,91 33,97 92,97 79,120 26,120 0,104 0,16"]),
    "X": (112, ["0,0 29,0 56,39 83,0 112,0 70,60 112,120 83,120 56,81 29,120 0,120 42,60"]),
    "W": (140, ["0,0 24,0 24,90 38,98 58,85 58,26 82,26 82,85 102,98 116,90 116,0 140,0 140,104 112,120 94,120 "
                "70,105 46,120 28,120 0,104"]),
    "A": (104, ["0,28 44,0 60,0 104,28 104,120 80,120 80,88 24,88 24,120 0,120", "24,42 52,24 80,42 80,66 24,66"]),
    "R": (102, ["0,0 72,0 100,17 100,60 77,75 104,120 76,120 52,80 24,80 24,120 0,120",
                "24,23 65,23 76,30 76,48 62,57 24,57"]),
    "D": (102, ["0,0 62,0 102,25 102,95 62,120 0,120", "24,23 55,23 78,38 78,82 55,97 24,97"]),
}
GAP = 20


def letter(name, top, bottom, edge):
    data = " ".join(f"M{outline} Z" for outline in LETTERS[name][1])
    face = linear((0, 0), (0, 120), (0, top, 1), (1, bottom, 1))
    aura = [path(data, stroke=CYAN, width=width, alpha=0.055) for width in (34, 26, 18, 11)]
    return aura, [group(path(data, fill=dark(BLUE, 0.5), stroke=dark(BLUE, 0.5), width=3), y=7),
                  path(data, fill=face, stroke=edge, width=3)]


def title():
    word = "HEXWARD"
    x = -(sum(LETTERS[name][0] + GAP for name in word) - GAP) / 2
    auras, faces = [], []
    for i, name in enumerate(word):
        colors = (light(CYAN, 0.25), "#1c7dff", light(CYAN)) if i < 3 else (WHITE, "#8fb4f0", WHITE)
        aura, face = letter(name, *colors)
        auras.append(group(aura, x, -84))
        faces.append(group(face, x, -84))
        x += LETTERS[name][0] + GAP
    rule = linear((60, 0), (440, 0), (0, CYAN, 1), (1, CYAN, 0))
    ornament = [both_sides([polygon([(66, -2.5), (440, -1), (440, 1), (66, 2.5)], fill=rule),
                            group(polygon(regular(6, 9), fill=CYAN), x=40)]),
                polygon(regular(6, 17), stroke=TEXT, width=4), polygon(regular(6, 7), fill=CYAN)]
    return Picture(960, 220, [auras, faces, group(ornament, y=82)])


def emblem():
    """Six-fold, so that it looks upright all the way round."""
    outer, inner = regular(6, 226), regular(6, 168)
    plate = [between(outer[0], outer[1], 0.05), between(outer[0], outer[1], 0.95),
             between(inner[0], inner[1], 0.93), between(inner[0], inner[1], 0.07)]
    sheen = linear((0, -150), (0, -215), (0, dark(BLUE, 0.15), 1), (1, dark(CYAN, 0.45), 1))
    lamps = [group(polygon(regular(6, radius, 30), fill=light(CYAN, 0.3)), x, -171)
             for x, radius in ((-34, 6), (0, 11), (34, 6))]
    blade = polygon([(0, -134), (40, -88), (0, -70), (-40, -88)], fill=dark(VIOLET, 0.35), stroke=VIOLET, width=3.5)
    armor = [polygon([turned(point, -30) for point in plate], fill=sheen, stroke=CYAN, width=5), lamps]
    return Picture(600, 600, [
        halo(300, BLUE, 0.7),
        around(60, line([(0, -290), (0, -283)], CYAN, 2.5, alpha=0.45)),
        around(6, arc(266, 8, 52, VIOLET, 5)),
        around(6, group(polygon(regular(6, 16), fill=GROUND, stroke=CYAN, width=4.5), y=-266)),
        around(6, [line([(0, -250), (0, -140)], CYAN, 2.5, alpha=0.7), circle(6, (0, -266), fill=WHITE)]),
        around(6, armor, 30),
        polygon(regular(6, 148), fill=dark(BLUE, 0.1), stroke=BLUE, width=2.5), around(6, blade),
        halo(150, CYAN, 0.9), polygon(regular(6, 60), fill=dark(CYAN, 0.3), stroke=CYAN, width=5),
        corner_marks(60, 0.25, WHITE, 7), halo(70, CYAN), polygon(regular(6, 30), fill=TEXT)])


def start_button():
    face = linear((0, -150), (0, 150), (0, light(CYAN, 0.55), 1), (0.45, CYAN, 1), (1, "#1c8dff", 1))
    return Picture(400, 400, [
        polygon(regular(6, 190), fill=dark(CYAN, 0.12), stroke=dark(CYAN, 0.6), width=3),
        corner_marks(190, 0.2, light(CYAN), 7), polygon(regular(6, 164), fill=face, stroke=light(CYAN, 0.8), width=4),
        polygon(regular(6, 146), stroke=WHITE, width=2, alpha=0.35)])


def side_button():
    face = linear((0, -110), (0, 110), (0, dark(BLUE, 0.34), 1), (1, dark(BLUE, 0.1), 1))
    return Picture(240, 240, [polygon(regular(6, 114), fill=face, stroke=dark(CYAN, 0.6), width=3),
                              corner_marks(114, 0.2, CYAN, 5)])


def floor():
    """A plain of hexagons that runs out to a lit horizon."""
    horizon, eye_height, side = -230, 1500, 0.3

    def seen(x, depth):
        return 1500 * x / depth, horizon + eye_height / depth

    cells = []
    for row in range(34):
        depth = 2.4 + row * 1.5 * side
        reach = int(depth * 0.75) + 2
        for column in range(-reach, reach + 1):
            x = (column + row % 2 / 2) * side * 3 ** 0.5
            corners = [seen(x + dx, depth + dy) for dx, dy in regular(6, side * 0.92)]
            lit = (column * 7 + row * 11 + column * row) % 13 == 0
            cells.append(polygon(corners, fill=dark(BLUE, 0.6) if lit else dark(BLUE, 0.2), stroke=BLUE,
                                 width=9 / depth, alpha=0.62 * (1 - row / 34) ** 1.5))
    return Picture(1080, 600, cells)


def pictures():
    yield "Sprites/Menu/start_button", start_button()
    yield "Sprites/Menu/side_button", side_button()
    yield "Sprites/Menu/floor", floor()
    yield "Sprites/Menu/title", title()
    yield "Sprites/Menu/emblem", emblem()
