"""The ten enemies, 72 x 72, and the filled figures that their hit and death effects scatter."""

from palette import GROUND, dark, light
from svg import Picture, mirrored, polar, polygon, radial, regular, star, turned


class Figure:
    """An enemy's silhouette, the strokes drawn over it, and its colour."""

    def __init__(self, color, silhouette, strokes=None, width=3.4, core=None):
        self.color = color
        self.silhouette = silhouette
        self.strokes = strokes or [silhouette]
        self.width = width
        self.core = core

    def outlined(self):
        inside = radial(30, (0, dark(self.color, 0.2), 1), (1, dark(self.color, 0.55), 1))
        # The dark rim keeps the figure whole in front of a beam, a portal or the rest of a crowd.
        return [polygon(self.silhouette, stroke=GROUND, width=self.width + 5),
                polygon(self.silhouette, fill=inside),
                [polygon(points, stroke=self.color, width=self.width) for points in self.strokes],
                self.core and polygon(self.core, fill=light(self.color, 0.7))]

    def filled(self):
        return polygon(self.silhouette, fill=self.color, stroke=self.color, width=self.width)


def plain(color, sides, radius, turn=0):
    return Figure(color, regular(sides, radius, turn), width=4.6, core=regular(sides, radius * 0.3, turn))


def dart(color):
    """A triangle longer than it is wide: with three equal sides nobody could tell which way it faces."""
    corners = [(0, -28), (17, 18), (-17, 18)]
    return Figure(color, corners, width=4.6, core=[(x * 0.3, y * 0.3 + 3) for x, y in corners])


def woven(color, tips, step, radius, waist):
    """A star drawn by joining each tip to the one `step` further on."""
    corners = regular(tips, radius)
    chords = [[corners[i], corners[(i + step) % tips]] for i in range(tips)]
    return Figure(color, star(tips, radius, radius * waist), chords)


def eight_arrows(radius):
    arrow = mirrored([(0, -radius), (6, 8.5 - radius), (1.4, 8 - radius), (1.4, -8)])
    half = len(arrow) // 2 + 1
    left_to_right = arrow[half:] + arrow[:half]
    return [turned(point, 45 * i) for i in range(8) for point in left_to_right]


FIGURES = {
    "TRIANGLE": dart("#ff8a3d"),
    "SQUARE": plain("#4dc3ff", 4, 24, 45),
    "PENTAGON": plain("#ff7aa8", 5, 23),
    "HEXAGON": plain("#a8ff4d", 6, 24),
    "HEPTAGON": plain("#b583ff", 7, 25),
    "PENTAGRAM": woven("#ffe14d", 5, 2, 28, 0.382),
    "HEXAGRAM": woven("#f04dff", 6, 2, 28, 0.577),
    "HEPTAGRAM": woven("#8c9dff", 7, 3, 29.5, 0.357),
    "CHAOSTAR": Figure("#ff4560", eight_arrows(30), width=2.2, core=regular(12, 5.5)),
    "CELESTICAL_STAR": Figure("#fff3cf", [polar((30, 14, 23, 14)[i % 4], 15 * i) for i in range(24)],
                              width=3, core=star(6, 11, 6)),
}


def enemy(name):
    return FIGURES[name].outlined()


def pictures():
    for name, figure in FIGURES.items():
        yield f"Sprites/Enemies/{name}", Picture(72, 72, [figure.outlined()])
        yield f"Sprites/EnemysFill/{name}", Picture(64, 64, [figure.filled()])
