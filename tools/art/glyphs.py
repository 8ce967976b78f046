"""The atlas of the floating numbers: ten cells by ten, filled row by row from the top."""

from palette import GROUND, WHITE
from svg import Picture, group, path

SIDE = 10
CELL_WIDTH, CELL_HEIGHT = 40, 60

# In the order of "chars" in Effects/floating_text.json, and drawn from the top left of a cell.
STROKES = {
    "0": "M14 12h12l5 5v26l-5 5H14l-5-5V17z",
    "1": "M12 19l9-7v36M11 48h19",
    "2": "M9 17l5-5h12l5 5v9L9 39v9h23",
    "3": "M9 16l4-4h13l5 5v8l-5 5h-9m9 0l5 5v8l-5 5H13l-4-4",
    "4": "M27 48V12h-3L8 35v3h25",
    "5": "M30 12H10v16h16l5 5v10l-5 5H13l-4-4",
    "6": "M28 12H14l-5 5v26l5 5h12l5-5V33l-5-5H9",
    "7": "M9 12h22v4L17 48",
    "8": "M14 30l-5-5v-8l5-5h12l5 5v8l-5 5H14l-5 5v8l5 5h12l5-5v-8l-5-5",
    "9": "M12 48h14l5-5V17l-5-5H14l-5 5v10l5 5h17",
    "a": "M8 48l10-36h4l10 36M12 37h16",
    "b": "M9 30h17l5 5v8l-5 5H9V12h16l5 5v8l-4 5",
    "c": "M31 16l-4-4H14l-5 5v26l5 5h13l4-4",
    "d": "M9 12h15l7 7v22l-7 7H9z",
    "e": "M31 12H10v36h21M10 30h17",
    "f": "M31 12H10v36M10 30h17",
    "g": "M30 15l-3-3H14l-5 5v26l5 5h17V31H21",
    "h": "M9 12v36M31 12v36M9 30h22",
    "i": "M12 12h16M20 12v36M12 48h16",
    "j": "M29 12v31l-5 5H14l-5-5",
    "k": "M10 12v36M30 12L15 30l16 18",
    "l": "M10 12v36h21",
    "m": "M8 48V12l12 20 12-20v36",
    "n": "M9 48V12l22 36V12",
    "o": "M14 12h12l5 5v26l-5 5H14l-5-5V17z",
    "p": "M9 48V12h17l5 5v10l-5 5H9",
    "q": "M14 12h12l5 5v26l-5 5H14l-5-5V17zM22 39l10 12",
    "r": "M9 48V12h17l5 5v10l-5 5H9M21 32l10 16",
    "s": "M30 15l-3-3H14l-5 5v8l5 5h12l5 5v8l-5 5H13l-4-4",
    "t": "M8 12h24M20 12v36",
    "u": "M9 12v31l5 5h12l5-5V12",
    "v": "M8 12l12 36 12-36",
    "w": "M7 12l5 36 8-22 8 22 5-36",
    "x": "M9 12l22 36M31 12L9 48",
    "y": "M8 12l12 19 12-19M20 31v17",
    "z": "M9 12h22L9 48h22",
    "+": "M9 30h22M20 19v22",
    "-": "M11 30h18",
    ".": "M20 47v1",
    ",": "M21 46l-3 7",
    ":": "M20 23v1M20 43v1",
    "!": "M20 12v24M20 47v1",
    "?": "M9 17l5-5h12l5 5v7l-11 8v4M20 47v1",
    "%": "M31 12L9 48M11 15v3M29 42v3",
    "/": "M29 12L11 48",
}


def glyph(strokes):
    """White on a dark edge, which keeps a number readable over the brightest effect."""
    return [path(strokes, stroke=GROUND, width=14), path(strokes, stroke=WHITE, width=7)]


def pictures():
    cells = [group(glyph(strokes), (i % SIDE - SIDE / 2) * CELL_WIDTH, (i // SIDE - SIDE / 2) * CELL_HEIGHT)
             for i, strokes in enumerate(STROKES.values())]
    yield "Sprites/glyphs", Picture(SIDE * CELL_WIDTH, SIDE * CELL_HEIGHT, cells)
