#!/usr/bin/env python3
"""Draws the game's vector art into assets/. The same scripts always give the same files."""

from pathlib import Path

import bullets
import enemies
import glyphs
import icons
import interface
import maps
import menu
import particles
import planets
import tiles
import towers
import tutorial

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SUBJECTS = (interface, icons, glyphs, particles, tiles, enemies, bullets, towers, menu, planets, maps, tutorial)


def main():
    for subject in SUBJECTS:
        for name, picture in subject.pictures():
            file = ASSETS / f"{name}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(picture.markup(), encoding="utf-8")


if __name__ == "__main__":
    main()
