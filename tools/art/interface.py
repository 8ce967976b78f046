"""Panels, buttons and frames. A nine-sliced piece keeps all its detail within its border."""

from palette import CYAN, DIM, PANEL, WHITE, dark, mix
from svg import Picture, around, box, chamfered, circle, cross, line, linear, polygon, regular


def panel():
    """Border 48."""
    corner = [line([(-69, -26), (-69, -41), (-41, -69), (-26, -69)], CYAN, 6, sharp=True),
              polygon([(-71, -71), (-54, -71), (-71, -54)], fill=CYAN, alpha=0.55)]
    return Picture(144, 144, [
        polygon(chamfered(138, 138, 28, 10), fill=PANEL, stroke=mix(PANEL, CYAN, 0.65), width=3, sharp=True),
        polygon(chamfered(122, 122, 23, 6), stroke=CYAN, width=2, alpha=0.12, sharp=True),
        around(2, corner)])


def button():
    """Border 28."""
    return Picture(96, 96, [polygon(chamfered(96, 96, 22, 7), fill=WHITE)])


def frame():
    """Border 28; its outer edge is the button's."""
    return Picture(96, 96, [polygon(chamfered(92, 92, 20.8, 5.8), stroke=WHITE, width=4, sharp=True)])


def card(width=96, height=96, edge="#2b4a8f"):
    """Border 28."""
    fill = linear((0, -height / 2), (0, height / 2), (0, "#152659", 1), (1, "#0e1a42", 1))
    return Picture(width, height, [
        polygon(chamfered(width - 3, height - 3, 21, 6), fill=fill, stroke=edge, width=3, sharp=True)])


def workshop_slot(occupied):
    color = CYAN if occupied else DIM
    brackets = around(6, line([(-18, -82.6), (0, -93), (18, -82.6)], color, 7))
    plate = polygon(regular(6, 93), fill=dark(color, 0.16 if occupied else 0.07), stroke=dark(color, 0.5), width=3)
    return Picture(200, 200, [plate, brackets, None if occupied else polygon(cross(30, 5), fill=DIM)])


def pictures():
    pieces = {
        "panel": panel(),
        "button": button(),
        "frame": frame(),
        "card": card(),
        "bar": Picture(48, 24, [polygon(chamfered(48, 24, 7, 2), fill=WHITE)]),  # border 8
        "disc": Picture(128, 128, [circle(63, fill=WHITE)]),
        "ring_thin": Picture(128, 128, [circle(61, stroke=WHITE, width=4)]),
        "hexagon": Picture(128, 128, [polygon(regular(6, 61), fill=WHITE, stroke=WHITE, width=4)]),
        "hexagon_frame": Picture(128, 128, [polygon(regular(6, 61), stroke=WHITE, width=4)]),
        "handle": Picture(160, 16, [box(-79, -7, 79, 7, 7, fill=WHITE)]),
    }
    for name, picture in pieces.items():
        yield f"Sprites/UI/{name}", picture
    yield "UI/WorkShop/workshop-slot", workshop_slot(True)
    yield "UI/WorkShop/workshop-slot-empty", workshop_slot(False)
