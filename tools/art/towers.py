"""The eleven towers at three levels, 128 x 128, facing up.

Each design draws back to front. Barrels stand where the bullets appear, so they keep their
place at every level while the body around them grows.
"""

from palette import WHITE, dark, light
from svg import (Picture, arc, around, both_sides, box, chamfered, circle, group, halo, line, linear, mirrored, pairs,
                 path, polar, polygon, regular, spiral_arm, star)

COLORS = {
    "GUN": "#35e0ff",
    "CANNON": "#ffa23d",
    "LASER": "#ff4f9a",
    "DOUBLE_LASER": "#e961ff",
    "SNIPER": "#b6ff3d",
    "FLAME": "#ff6238",
    "MACHINE_GUN": "#5c9dff",
    "FREEZE": "#b8ecff",
    "ENERGY": "#ffe53d",
    "GRAVITIES": "#9d74ff",
    "IMPULSE_GUN": "#2effc9",
}
MUZZLE = -46


class Kit:
    """The materials of one tower at one level."""

    def __init__(self, color, level):
        self.color = color
        self.level = level
        self.bright = light(color)
        shading = linear((0, -40), (0, 40), (0, dark(color, 0.3), 1), (1, dark(color, 0.06), 1))
        self.hull = dict(fill=shading, stroke=color, width=4)
        self.hollow = dict(fill=dark(color, 0.08), stroke=color, width=3.4)
        self.armor = dict(fill=dark(color, 0.4), stroke=color, width=3)
        self.lit = dict(fill=self.bright, stroke=self.bright, width=1.5)

    def by_level(self, *values):
        return values[self.level - 1]

    def since(self, level, *shapes):
        return list(shapes) if self.level >= level else None

    def core(self, radius, y=0):
        return [halo(radius * 2.6, self.color, 1, (0, y)), circle(radius, (0, y), fill=self.bright),
                circle(radius * 0.55, (0, y), fill=WHITE)]

    def barrels(self, count, spacing, half_width):
        barrel = [box(-half_width, MUZZLE, half_width, -6, 1.5, fill=self.color),
                  box(-half_width - 0.8, MUZZLE - 2, half_width + 0.8, MUZZLE + 6, 2, fill=self.bright)]
        return [group(barrel, x=spacing * (i - (count - 1) / 2)) for i in range(count)]


def sector(inner, outer, start, end, **style):
    """A piece of a ring, less than half of it."""
    return path(f"M{pairs([polar(outer, start)])} A{outer},{outer} 0 0 1 {pairs([polar(outer, end)])} "
                f"L{pairs([polar(inner, end)])} A{inner},{inner} 0 0 0 {pairs([polar(inner, start)])} Z", **style)


def gun(kit):
    """A round turret that gains a barrel and more shielding with each level."""
    radius = kit.by_level(25, 26, 28)
    return [kit.barrels(kit.level, 16, kit.by_level(5.5, 4.5, 4.5)),
            kit.since(2, both_sides(sector(radius + 2, radius + 11, kit.by_level(0, 70, 52), 128, **kit.armor))),
            kit.since(3, sector(30, 39, 144, 216, **kit.armor)),
            circle(radius, **kit.hull), circle(radius - 11, **kit.hollow), kit.core(5 + kit.level)]


def cannon(kit):
    """A squat block behind one very fat barrel."""
    half, bore = kit.by_level(24, 25, 27), kit.by_level(9, 11, 13)
    track = kit.by_level(0, 17, 23)
    return [kit.since(2, both_sides([box(20, 4 - track, half + 11, 4 + track, 4, **kit.armor)])),
            kit.since(3, polygon(mirrored([(18, 26), (12, 40)]), **kit.armor)),
            group(polygon(chamfered(2 * half, 2 * half - 2, 9), **kit.hull), y=5),
            path(f"M{-bore},-38 V6 A{bore},{bore} 0 0 0 {bore},6 V-38 Z", **kit.hollow),
            kit.since(2, box(-bore - 3, -20, bore + 3, -14, 2, fill=kit.color)),
            box(-bore - 4, MUZZLE, bore + 4, -34, 3, **kit.armor),
            line([(-bore, MUZZLE), (bore, MUZZLE)], kit.bright, 4),
            kit.core(bore - 5, 5)]


def laser(kit):
    """An arrowhead with a lens down its spine."""
    span = kit.by_level(27, 29, 30)
    return [kit.since(3, both_sides(polygon([(14, -4), (25, -35), (30, -8), (22, 10)], **kit.armor))),
            kit.since(2, both_sides(polygon([(12, -8), (39, 2), (40, 17), (22, 12)], **kit.armor)),
                      polygon(mirrored([(9, 18), (0, 40)]), **kit.armor)),
            polygon(mirrored([(0, MUZZLE), (span, 29), (0, 17)]), **kit.hull),
            line([(0, MUZZLE), (0, 0)], kit.bright, 2.5 + kit.level),
            kit.core(5 + kit.level, 1)]


def double_laser(kit):
    """A spindle with a forked emitter at each end."""
    width = kit.by_level(24, 26, 28)
    fork = [both_sides(polygon([(7, -16), (8, MUZZLE), (kit.by_level(15, 17, 20), -31), (15, -10)], **kit.armor)),
            line([(0, -20), (0, -41)], kit.bright, 3 + kit.level * 0.7)]
    sweep = kit.by_level(0, 22, 40)
    return [kit.since(2, both_sides(sector(31, kit.by_level(0, 36, 40), 90 - sweep, 90 + sweep, **kit.armor))),
            around(2, fork), polygon(regular(4, width), **kit.hull), kit.core(5 + kit.level)]


def sniper(kit):
    """A slim body on splayed legs, with the longest barrel."""
    def leg(x, y):
        return both_sides([line([(0, 4), (x, y)], kit.color, 5), circle(5, (x, y), **kit.hollow)])

    return [leg(27, 27), kit.since(2, leg(28, -19)),
            kit.since(3, both_sides(polygon([(12, -6), (41, 4), (12, 15)], **kit.armor))),
            box(-3.2, -62, 3.2, -10, fill=kit.color), box(-5.5, -63.5, 5.5, -54, 2, fill=kit.bright),
            [box(-7.5, y, 7.5, y + 4, 2, fill=kit.color) for y in (-38, -47)[:kit.level - 1]],
            polygon(mirrored([(5, -27), (15 + kit.level * 1.5, 3), (0, 32 + kit.level * 3)]), **kit.hull),
            kit.core(4.5 + kit.level, 3)]


def flame(kit):
    """A flared nozzle between fuel tanks."""
    mouth, tank = kit.by_level(12, 15, 18), kit.by_level(10, 12, 13)
    fire = path("M0,-14 C2,-6 10,-3 10,5 A10,10 0 0 1 -10,5 C-10,1 -8,-2 -5,-5 "
                "C-5,-2 -4,-1 -3,-1 C-4,-6 -3,-11 0,-14 Z", fill="#ffd76b")
    return [kit.since(3, both_sides(circle(10, (24, -15), **kit.armor))),
            kit.since(2, circle(10, (0, 30), **kit.armor)),
            both_sides(circle(tank, (22 + kit.level, 14), **kit.armor)),
            polygon(mirrored([(mouth, MUZZLE + 1), (5, -24), (5, -10)]), **kit.armor),
            line([(-mouth, MUZZLE), (mouth, MUZZLE)], "#ffd76b", 4.5),
            path("M0,-27 C8,-18 21,-9 21,6 A21,21 0 0 1 -21,6 C-21,-9 -8,-18 0,-27 Z", **kit.hull),
            group(fire, y=4, scale=0.8 + 0.12 * kit.level)]


def machine_gun(kit):
    """A wide rack of thin barrels on a tapering body."""
    half = kit.by_level(24, 31, 33)
    return [kit.barrels(*kit.by_level((2, 25, 4), (4, 16, 3.4), (5, 12, 3))),
            kit.since(3, both_sides(polygon([(24, -8), (41, -3), (37, 21), (20, 33), (10, 20)], **kit.armor))),
            kit.since(2, box(-9, 20, 9, 38, 3, **kit.armor)),
            polygon(mirrored([(half, -19), (half, -2), (13, 28)]), **kit.hull),
            line([(9 - half, -9), (half - 9, -9)], kit.color, 3.4), kit.core(4.5 + kit.level, 8)]


def freeze(kit):
    """An ice crystal whose longest spike is its nozzle."""
    def spike(reach, half_width):
        outline = mirrored([(0, -reach), (half_width, 12 - reach), (3, -8)])
        return polygon(outline, fill=dark("#4db4ff", 0.55), stroke=kit.color, width=3)

    reach = kit.by_level(32, 37, 41)
    return [kit.since(3, around(6, polygon(mirrored([(0, -39), (4, -24), (0, -12)]), fill=kit.color), 30)),
            kit.since(2, polygon(regular(6, 27), stroke=kit.color, width=3.4)),
            [group(spike(reach, 6 + kit.level * 0.5), turn=60 * i) for i in range(1, 6)], spike(48, 9),
            polygon(regular(6, 14 + kit.level), **kit.hollow), polygon(star(6, 9 + kit.level, 4.5), fill=WHITE)]


def energy(kit):
    """A coil with three charged spheres."""
    reach, ball = kit.by_level(29, 31, 32), kit.by_level(6.5, 8, 9.5)
    arm = [line([(0, 0), (0, -reach)], kit.color, 6), circle(ball, (0, -reach), **kit.hollow),
           circle(ball - 4, (0, -reach), fill=WHITE)]
    bolt = polygon([(4, -12), (-8, 2), (-1, 2), (-4, 12), (8, -3), (1, -3)], **kit.lit)
    return [kit.since(2, around(3, arc(reach - 1, 28, 92, kit.color, 4))),
            kit.since(3, around(3, polygon(mirrored([(0, -43), (8, -28), (0, -16)]), **kit.armor), 60)),
            around(3, arm), circle(16 + kit.level, **kit.hull), group(bolt, scale=0.85 + 0.07 * kit.level)]


def gravities(kit):
    """A crescent that cradles a black hole."""
    radius, horn = kit.by_level(30, 33, 34), kit.by_level(36, 41, 46)
    hollow = radius - 10
    crescent = (f"M13,{-horn} C{radius - 4},{8 - horn} {radius},-14 {radius},0 A{radius},{radius} 0 0 1 {-radius},0 "
                f"C{-radius},-14 {4 - radius},{8 - horn} -13,{-horn} Q{-hollow},-20 {-hollow},-4 "
                f"A{hollow},{hollow} 0 0 0 {hollow},-4 Q{hollow},-20 13,{-horn} Z")
    fin = polygon(mirrored([(0, -44), (9, -30)]), **kit.armor)
    return [[group(fin, turn=angle) for angle in kit.by_level((), (135, 225), (70, 125, 180, 235, 290))],
            path(crescent, **kit.hull),
            group([halo(26, kit.color), around(3, polygon(spiral_arm(hollow - 1, 5), fill=kit.bright)),
                   circle(5 + kit.level, fill="#000000", stroke=WHITE, width=2.4)], y=-5)]


def impulse_gun(kit):
    """Five dishes that face outwards, as its shock wave travels."""
    rim = kit.by_level(33, 31, 30)
    return [around(5, sector(12, rim, -20, 20, **kit.hull)),
            kit.since(2, around(5, arc(rim + 8, -19, 19, kit.bright, kit.by_level(0, 4, 6)))),
            kit.since(3, around(5, [line([(0, 14), (0, 36)], kit.color, 3), circle(4.5, (0, 39), **kit.lit)])),
            circle(15, **kit.hollow), kit.core(5 + kit.level)]


DESIGNS = {
    "GUN": gun,
    "CANNON": cannon,
    "LASER": laser,
    "DOUBLE_LASER": double_laser,
    "SNIPER": sniper,
    "FLAME": flame,
    "MACHINE_GUN": machine_gun,
    "FREEZE": freeze,
    "ENERGY": energy,
    "GRAVITIES": gravities,
    "IMPULSE_GUN": impulse_gun,
}


def tower(name, level=1, color=None):
    return DESIGNS[name](Kit(color or COLORS[name], level))


def pictures():
    for name in DESIGNS:
        for level in (1, 2, 3):
            yield f"Sprites/{name}_{level}", Picture(128, 128, [tower(name, level)])
