"""The board's hexagons, and the white marks that the cursor and the selection lay over them."""

from palette import GREEN, RED, WHITE, YELLOW, dark, light, mix
from svg import Picture, around, between, box, circle, cross, line, linear, polygon, radial, regular

SPACING = 90
ROW_HEIGHT = 77.94
RADIUS = 52


def wall():
    """A raised, bevelled block lit from the upper left: the only tile that is lighter than the ground."""
    outer, inner = regular(6, 50), regular(6, 38)
    lighting = (0.6, 0.25, 0, 0.12, 0.6, 1)
    bevels = [polygon([outer[i], outer[(i + 1) % 6], inner[(i + 1) % 6], inner[i]],
                      fill=mix("#101b4c", "#3a56b4", share)) for i, share in enumerate(lighting)]
    face = linear((-20, -35), (20, 35), (0, "#263a88", 1), (1, "#192866", 1))
    return [polygon(outer, fill="#22357f"), bevels, polygon(inner, fill=face),
            polygon(regular(6, 49), stroke="#4666cf", width=2.4)]


def free():
    # Sheer, so that the hue of the wave and the ripples of the lattice show through the board.
    return polygon(regular(6, 49), fill="#09122f", alpha=0.5) + polygon(regular(6, 49), stroke="#233c78", width=2.4)


def corner_marks(radius, share, color, width):
    corners = regular(6, radius)
    return around(6, line([between(corners[0], corners[5], share), corners[0],
                           between(corners[0], corners[1], share)], color, width))


def built_on():
    return [polygon(regular(6, 49), fill="#0a2238", stroke="#17607d", width=2.6),
            corner_marks(48.5, 0.2, "#27a5c4", 3.4)]


def field(color, strength):
    fill = radial(RADIUS, (0.3, dark(color, 0.08), 1), (1, dark(color, strength), 1))
    return polygon(regular(6, 48), fill=fill, stroke=dark(color, strength + 0.35), width=3.4)


def portal(color):
    return [field(color, 0.65), polygon(regular(6, 34), stroke=color, width=4),
            polygon(regular(6, 22), stroke=color, width=3, alpha=0.7)]


def start():
    return [portal(GREEN), polygon(regular(6, 12), fill=light(GREEN))]


def stop():
    return [portal(RED), polygon(regular(6, 11), fill="#000000", stroke=light(RED, 0.4), width=3)]


def heal():
    return [field(GREEN, 0.2), polygon(cross(21, 6), fill=dark(GREEN, 0.8), stroke=dark(GREEN, 0.8), width=3)]


def speed():
    chevrons = [line([(x - 8, -17), (x + 8, 0), (x - 8, 17)], dark(YELLOW, strength), 6.5)
                for x, strength in ((-17, 0.45), (1, 0.68), (19, 0.92))]
    return [field(YELLOW, 0.2), chevrons]


def highlight(color):
    fill = radial(RADIUS, (0.4, color, 0.05), (1, color, 0.45))
    return [polygon(regular(6, 50), stroke=color, width=13, alpha=0.18),
            polygon(regular(6, 50), fill=fill, stroke=color, width=5)]


def range_circle(color):
    fill = radial(100, (0, color, 0.02), (0.7, color, 0.05), (0.92, color, 0.12), (1, color, 0.24))
    return [circle(99.2, fill=fill, stroke=color, width=1.3),
            around(12, line([(0, -98.5), (0, -94)], color, 1, alpha=0.8))]


def crosshair(half_width, half_height):
    """A bar that fades towards both ends."""
    end = (half_width, 0) if half_width > half_height else (0, half_height)
    fill = linear((-end[0], -end[1]), end, (0, WHITE, 0.1), (0.5, WHITE, 0.9), (1, WHITE, 0.1))
    return box(-half_width, -half_height, half_width, half_height, fill=fill)


TILES = {
    "wall": wall,
    "empty_walk": free,
    "special_walk": free,  # lies under a heal or speed tile
    "start_walk": start,
    "stop_walk": stop,
    "speed_walk": speed,
    "health_walk": heal,
    "tower": built_on,
}


def pictures():
    for name, draw in TILES.items():
        yield f"TileMap/Tiles/{name}", Picture(SPACING, 2 * RADIUS, [draw()])
    marks = {
        "range_circle": Picture(200, 200, [range_circle(WHITE)]),
        "crosshair_h": Picture(200, 8, [crosshair(100, 2)]),
        "crosshair_v": Picture(8, 200, [crosshair(2, 100)]),
        "cell_highlight": Picture(128, 128, [highlight(WHITE)]),
        "cell_fill": Picture(SPACING, 2 * RADIUS, [polygon(regular(6, 50), fill=WHITE)]),
        "selection": Picture(128, 128, [polygon(regular(6, 57), stroke=WHITE, width=2, alpha=0.4),
                                        corner_marks(57, 0.26, WHITE, 6)]),
    }
    for name, picture in marks.items():
        yield f"Sprites/Board/{name}", picture
