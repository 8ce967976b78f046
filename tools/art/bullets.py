"""The eight bullets, 48 x 48. They fly without turning, so all are round."""

from palette import WHITE, dark, light
from svg import Picture, arc, around, circle, halo, polygon, radial, spiral_arm, star
from towers import COLORS


def pellet(color, radius):
    return [halo(radius * 3, color, 0.9), circle(radius, fill=color), circle(radius * 0.6, fill=WHITE)]


def seeker(color):
    return [pellet(light(color, 0.25), 6.5), around(4, arc(11, -25, 25, color, 2.6))]


def shell(color):
    return [halo(24, color), circle(9.5, fill=dark(color, 0.4), stroke=color, width=3.5),
            circle(4.5, fill=light(color))]


def wormhole(color):
    return [halo(24, color), around(3, polygon(spiral_arm(20, 5), fill=color)),
            circle(7, fill="#000000", stroke=light(color), width=2.5)]


def bubble(color):
    film = radial(11, (0, color, 0.1), (1, color, 0.55))
    return [circle(11, fill=film, stroke=color, width=2.4), arc(6.5, -70, -15, WHITE, 2.2)]


def fireball(color):
    return [halo(24, color), polygon(star(9, 13, 8.5), fill=color), pellet("#ffd04d", 6.5)]


def charge(color):
    return [polygon(star(6, 16, 4), fill=color), pellet(color, 6)]


def pictures():
    bullets = {
        "BULLET": pellet(COLORS["GUN"], 6.5),
        "FOLLOW_BULLET": seeker(COLORS["MACHINE_GUN"]),
        "EXPLOSION_BULLET": shell(COLORS["CANNON"]),
        "WORMHOLE": wormhole(COLORS["GRAVITIES"]),
        "BUBBLE_BULLET": bubble(COLORS["IMPULSE_GUN"]),
        "FIRE_BULLET": fireball(COLORS["FLAME"]),
        "GREEN_TRAIL_BULLET": pellet(COLORS["SNIPER"], 7.5),
        "ENERGY_BULLET": charge(COLORS["ENERGY"]),
    }
    for name, drawing in bullets.items():
        yield f"Sprites/Bullets/{name}", Picture(48, 48, [drawing])
