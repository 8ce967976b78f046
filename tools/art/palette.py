"""The colours that all pictures share."""

GROUND = "#050a1e"
PANEL = "#0c1738"
CYAN = "#35e0ff"
TEXT = "#eaf6ff"
DIM = "#8fa6cf"
GREEN = "#3dff8f"
RED = "#ff3d5e"
YELLOW = "#ffd83d"
VIOLET = "#b06bff"
BLUE = "#3d8bff"
WHITE = "#ffffff"


def mix(first, second, share):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def dark(color, strength=0.22):
    """The night ground, tinted with the colour: the inside of a glowing outline."""
    return mix(GROUND, color, strength)


def light(color, share=0.6):
    return mix(color, WHITE, share)
