"""The board's hexagons, and the white marks that the cursor and the selection lay over them."""

from palette import GREEN, RED, WHITE, YELLOW, dark, light, mix
from svg import Picture, around, between, box, circle, cross, line, linear, polygon, radial, regular

SPACING = 90
ROW_HEIGHT = 77.94
RADIUS = 52


def bevel(radius, face_radius, shade, highlight):
    """The sloping sides of a raised block, lit from the upper left. Whatever is raised blocks the way."""
    outer, inner = regular(6, radius), regular(6, face_radius)
    lighting = (0.6, 0.25, 0, 0.12, 0.6, 1)
    return [polygon(outer, fill=mix(shade, highlight, 0.4)),
            [polygon([outer[i], outer[(i + 1) % 6], inner[(i + 1) % 6], inner[i]], fill=mix(shade, highlight, share))
             for i, share in enumerate(lighting)]]


def wall():
    """Deep blue, so that the frame of the board never outshines the battle."""
    face = linear((-20, -35), (20, 35), (0, "#1b2b70", 1), (1, "#101a4c", 1))
    return [bevel(50, 38, "#080f34", "#2f4aa8"), polygon(regular(6, 38), fill=face),
            polygon(regular(6, 49), stroke="#3c5fd6", width=2.2)]


def free():
    # Sheer, so that the hue of the wave and the ripples of the lattice show through the board.
    return polygon(regular(6, 49), fill="#09122f", alpha=0.5) + polygon(regular(6, 49), stroke="#29468c", width=2.4)


def corner_marks(radius, share, color, width):
    corners = regular(6, radius)
    return around(6, line([between(corners[0], corners[5], share), corners[0],
                           between(corners[0], corners[1], share)], color, width))


def built_on():
    """A steel plinth: it tells a tower from an enemy of the same colour, and a row of them reads as a wall."""
    return [bevel(51, 43, "#34456a", "#7489b0"), polygon(regular(6, 43), fill="#141e36")]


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


def cursor_circle(color):
    """Bolder than the range circle, since the cursor shows it at a quarter of its strength."""
    fill = radial(100, (0, color, 0.08), (0.7, color, 0.16), (0.92, color, 0.32), (1, color, 0.55))
    return [circle(98.4, fill=fill, stroke=color, width=3.2), around(12, line([(0, -97), (0, -91)], color, 2))]


def crosshair(half_width, half_height):
    """A bar that fades towards both ends."""
    end = (half_width, 0) if half_width > half_height else (0, half_height)
    fill = linear((-end[0], -end[1]), end, (0, WHITE, 0.3), (0.5, WHITE, 1), (1, WHITE, 0.3))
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
        "cursor_circle": Picture(200, 200, [cursor_circle(WHITE)]),
        "crosshair_h": Picture(200, 8, [crosshair(100, 3)]),
        "crosshair_v": Picture(8, 200, [crosshair(3, 100)]),
        "cell_highlight": Picture(128, 128, [highlight(WHITE)]),
        "selection": Picture(128, 128, [polygon(regular(6, 57), stroke=WHITE, width=2, alpha=0.4),
                                        corner_marks(57, 0.26, WHITE, 6)]),
    }
    for name, picture in marks.items():
        yield f"Sprites/Board/{name}", picture
