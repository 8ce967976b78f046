"""Three planets, 600 x 600: a garden world of hexagons, a ringed giant and a cracked, molten one.

Surfaces are laid out on a unit sphere (z towards the viewer) and projected, since the reader
cannot clip a flat pattern to a disc.
"""

import itertools
import math

from palette import CYAN, GREEN, GROUND, RED, VIOLET, WHITE, dark, light, mix
from svg import Picture, arc, between, circle, ellipse, group, halo, path, polar, polygon, radial


def unit(vector):
    length = math.hypot(*vector)
    return tuple(part / length for part in vector)


def middle(points):
    return unit([sum(parts) for parts in zip(*points)])


def tilted(point, pitch, yaw):
    x, y, z = point
    y, z = y * math.cos(pitch) - z * math.sin(pitch), y * math.sin(pitch) + z * math.cos(pitch)
    return x * math.cos(yaw) + z * math.sin(yaw), y, z * math.cos(yaw) - x * math.sin(yaw)


def projected(points, radius):
    """Points on the far side are pushed out to the rim."""
    flat = [(x, y) if z >= 0 else unit((x, y)) for x, y, z in points]
    return [(x * radius, y * radius) for x, y in flat]


def noise(point, frequency):
    """Smooth and repeatable, roughly within -1 to 1."""
    x, y, z = (part * frequency for part in point)
    return (math.sin(1.7 * x + 2.1 * math.sin(1.3 * y) + 0.6) + math.sin(1.9 * y + 1.7 * math.sin(1.5 * z) + 2)
            + math.sin(2.3 * z + 1.9 * math.sin(1.1 * x))) / 2.2


def triangles(splits):
    """An icosahedron with each face split into four, `splits` times over."""
    golden = (1 + math.sqrt(5)) / 2
    corners = [unit(tilted(((0, a, b) * 2)[i:i + 3], 0.5, 0.35))
               for a in (-1, 1) for b in (-golden, golden) for i in range(3)]
    faces = [face for face in itertools.combinations(corners, 3)
             if all(math.dist(a, b) < 1.1 for a, b in itertools.combinations(face, 2))]
    for _ in range(splits):
        faces = [smaller for face in faces for smaller in quartered(*face)]
    return faces


def quartered(a, b, c):
    ab, bc, ca = middle((a, b)), middle((b, c)), middle((c, a))
    return (a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca)


def cells(splits, roughness=0):
    """The centre and corners of each visible cell of a honeycomb that covers the sphere."""
    rings = {}
    for face in triangles(splits):
        x, y, z = corner = middle(face)
        moved = unit([part + roughness * noise(seed, 9)
                      for part, seed in zip(corner, ((x, y, z), (y, z, x), (z, x, y)))])
        for centre in face:
            rings.setdefault(centre, []).append(moved)
    for centre, ring in rings.items():
        if centre[2] > 0.02:
            x, y = (sum(parts) / len(ring) for parts in list(zip(*ring))[:2])
            yield centre, sorted(ring, key=lambda corner: math.atan2(corner[1] - y, corner[0] - x))


def inset(centre, corners, share):
    return [unit(between(corner, centre, share)) for corner in corners]


def globe(radius, color, ground, surface):
    """A surface under an atmosphere, lit from the upper left."""
    reach = radius + 62
    rim = radius / reach
    air = radial(reach, (rim, color, 0.5), (rim + (1 - rim) * 0.35, color, 0.15), (1, color, 0))
    night = radial(radius * 1.6, (0, WHITE, 0.16), (0.35, GROUND, 0), (0.7, GROUND, 0.42), (1, GROUND, 0.88),
                   at=(-radius * 0.38, -radius * 0.42))
    haze = radial(radius, (0.78, color, 0), (0.94, color, 0.16), (1, color, 0.5))
    return [circle(reach, fill=air), circle(radius, fill=ground), surface, circle(radius, fill=night),
            circle(radius, fill=haze, stroke=color, width=3.5), arc(radius, -85, 5, light(color), 4.5)]


def moon(radius, color, x, y):
    shade = radial(radius * 1.6, (0, color, 1), (1, dark(color, 0.1), 1), at=(-radius * 0.4, -radius * 0.4))
    return group([halo(radius * 2, color, 0.7), circle(radius, fill=shade, stroke=color, width=2.5)], x, y)


def garden():
    radius, surface = 222, []
    for centre, corners in cells(3):
        height = noise(centre, 2.1)
        outline = projected(inset(centre, corners, 0.12), radius)
        if height > 0.08:
            land = mix("#12a874", "#a5ff8a", min(1, height))
            surface.append(polygon(outline, fill=land, stroke=light(GREEN, 0.3), width=1.2))
        else:
            surface.append(polygon(outline, fill=mix("#1690d8", "#0c3b9c", min(1, (0.08 - height) * 2.2))))
    return [globe(radius, CYAN, "#082a6e", surface), moon(20, "#cfeaff", 232, -208)]


def cloud_band(latitude, radius):
    """All of the globe that lies below a rippling line of latitude."""
    def point(longitude):
        angle = latitude + 0.028 * math.sin(5 * longitude + 23 * latitude) + 0.012 * math.sin(11 * longitude)
        return tilted((math.cos(angle) * math.sin(longitude), math.sin(angle), math.cos(angle) * math.cos(longitude)),
                      -0.26, 0)

    edge = projected([p for p in (point(math.radians(d)) for d in range(-150, 151, 2)) if p[2] >= 0], radius)
    first, last = (math.degrees(math.atan2(x, -y)) % 360 for x, y in (edge[-1], edge[0]))
    return edge + [polar(radius, first + (last - first) * i / 48) for i in range(49)]


def ring_half(inner, outer, color):
    """The near half of a flat ring seen from a little above."""
    return path(f"M{outer},0 A{outer},{outer * 0.29:.1f} 0 0 1 {-outer},0 V-1 H{-inner} V0 "
                f"A{inner},{inner * 0.29:.1f} 0 0 0 {inner},0 V-1 H{outer} Z", fill=color)


def giant():
    radius = 176
    clouds = ((-0.95, "#ffd98a"), (-0.7, "#f79a3e"), (-0.52, "#ffe9b8"), (-0.42, "#e2672f"), (-0.2, "#ffb957"),
              (0.02, "#fff0c9"), (0.12, "#f0853a"), (0.36, "#b8452f"), (0.5, "#ffc56b"), (0.78, "#e2672f"))
    bands = [polygon(cloud_band(latitude, radius), fill=tone) for latitude, tone in clouds]
    storm = [ellipse(size, size * 0.52, (52, -22), fill=tone)
             for size, tone in ((36, "#fff0c9"), (29, "#c8432c"), (15, "#ff9550"))]
    rings = [ring_half(*ring) for ring in ((208, 226, "#8f4630"), (226, 262, "#ffdf9e"), (262, 270, "#5a2c2c"),
                                           (270, 286, "#e89a48"), (294, 299, "#fff0c9"))]
    return group([group(rings, turn=180), globe(radius, "#ffb347", "#e98a3c", [bands, storm]), rings], turn=-20)


def molten():
    radius, plates = 206, []
    for centre, corners in cells(2, roughness=0.05):
        heat = max(0, min(1, 0.45 + noise(centre, 1.6)))
        outline = projected(inset(centre, corners, 0.03 + 0.24 * heat ** 2), radius)
        plates.append(polygon(outline, fill=mix("#2c1463", "#5e1450", heat), stroke=mix(VIOLET, RED, heat), width=2.2))
    lava = radial(radius, (0, "#fff0a0", 1), (0.55, "#ff9a3d", 1), (1, RED, 1))
    debris = [moon(size, VIOLET, *polar(distance, angle))
              for size, distance, angle in ((27, 310, 228), (12, 290, 52), (7, 272, 63))]
    return [globe(radius, "#ff4f8b", lava, plates), debris]


def pictures():
    for index, draw in enumerate((garden, giant, molten), 1):
        yield f"Sprites/Menu/planet_{index}", Picture(600, 600, [draw()])
