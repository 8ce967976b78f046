"""Each level's picture for the level list, drawn from its map."""

import json
from pathlib import Path

import tiles
from palette import BLUE, GREEN, RED, YELLOW, dark, light
from svg import Picture, group, halo, linear, pairs, path, polygon, regular

LEVELS = Path(__file__).resolve().parents[2] / "assets" / "Levels" / "Levels"
WIDTH, HEIGHT = 272, 338
MARGIN = 8
PORTALS = {"S": GREEN, "E": RED}


def cells(board):
    """The character and the centre of every tile, around the middle of the board."""
    left, bottom = board["origin"]
    found = [(kind, (x + y % 2 / 2) * tiles.SPACING, -y * tiles.ROW_HEIGHT)
             for y, row in enumerate(reversed(board["rows"]), bottom)
             for x, kind in enumerate(row, left) if kind != " "]
    _, xs, ys = zip(*found)
    return [(kind, x - (min(xs) + max(xs)) / 2, y - (min(ys) + max(ys)) / 2) for kind, x, y in found]


def hexagons(centres, **style):
    """As one shape, which keeps the file small."""
    outlines = (pairs((round(x + dx), round(y + dy)) for dx, dy in regular(6, 45)) for x, y in centres)
    return path(" ".join(f"M{outline}Z" for outline in outlines), **style) if centres else ""


def portal(color):
    return [halo(150, color, 0.9), polygon(regular(6, 52), fill=color), polygon(regular(6, 24), fill=light(color, 0.8))]


def picture(board):
    found = cells(board)
    reach_x = max(x for _, x, _ in found) + tiles.RADIUS
    reach_y = max(y for _, _, y in found) + tiles.RADIUS
    fills = {
        "#": linear((0, -reach_y), (0, reach_y), (0, light(BLUE, 0.1), 1), (1, "#3346b8", 1)),
        ".": dark(BLUE, 0.17),
        ">": dark(YELLOW, 0.8),
        "+": dark(GREEN, 0.55),
    }
    shapes = [hexagons([(x, y) for kind, x, y in found if kind == wanted], fill=fill) for wanted, fill in fills.items()]
    shapes += [group(portal(PORTALS[kind]), x, y) for kind, x, y in found if kind in PORTALS]
    scale = min((WIDTH / 2 - MARGIN) / reach_x, (HEIGHT / 2 - MARGIN) / reach_y)
    return Picture(WIDTH, HEIGHT, [group(shapes, scale=scale)])


def pictures():
    for file in sorted(LEVELS.glob("*.json")):
        level = json.loads(file.read_text(encoding="utf-8"))
        if "mapImage" in level:
            yield level["mapImage"], picture(level["map"])
