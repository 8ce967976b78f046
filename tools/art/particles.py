"""White shapes, 64 x 64, that effects tint and add to the picture. Long ones lie along x."""

from palette import WHITE
from svg import (Picture, around, both_sides, circle, cross, halo, line, linear, path, polar, polygon, radial, regular,
                 star)


def fade(*stops):
    return [(at, WHITE, alpha) for at, alpha in stops]


def snowflake(color, width=4):
    return around(6, [line([(0, 0), (0, -28)], color, width),
                      both_sides(line([(0, -15), (8, -22)], color, width * 0.85))])


def flame_puff():
    lobes = [halo(19, WHITE, 0.7, polar(12, angle)) for angle in (10, 75, 150, 215, 290)]
    return [circle(31, fill=radial(31, *fade((0, 0.8), (0.45, 0.45), (0.8, 0.08), (1, 0)))), lobes]


def pictures():
    particles = {
        "dot": circle(32, fill=radial(32, *fade((0, 1), (0.2, 0.85), (0.45, 0.35), (0.7, 0.1), (1, 0)))),
        "spark": path("M-31,0 L20,-5 Q31,-4 31,0 Q31,4 20,5 Z", fill=linear((-31, 0), (20, 0), *fade((0, 0), (1, 1)))),
        "hexagon": polygon(regular(6, 29.5), stroke=WHITE, width=3.5),
        "shard": polygon([(30, 0), (-12, 13), (-28, 2), (-6, -12)], fill=WHITE),
        "snowflake": snowflake(WHITE),
        "flame": flame_puff(),
        "plus": polygon(cross(26, 7), fill=WHITE, stroke=WHITE, width=3),
        "star": [halo(22, WHITE, 0.8), polygon(star(4, 31, 7), fill=WHITE)],
    }
    for name, drawing in particles.items():
        yield f"Sprites/Particles/{name}", Picture(64, 64, [drawing])
