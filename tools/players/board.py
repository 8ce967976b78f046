"""What the three kinds of player share: the board of a level, the towers that a profile offers, and a game played
through the playtest driver.

A player reads the level as a person would see it, works out its moves ahead, and hands them to the driver as one
script. `build` and `upgrade` wait for the money, so a list of moves is spent as the money comes; every move is tried,
so one that the game refuses (a cell that an enemy stands on, an upgrade that never comes) is skipped and the game
goes on.
"""

import argparse
import json
import math
import random
import shutil
import subprocess
import tempfile
from collections import deque
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
ASSETS = ROOT / "assets"
DRIVER = ROOT / "build" / "release" / "hexward-playtest"

CELL_SPACING = 0.45
ROW_SPACING = 0.3897
WALKABLE = ".SE>+"
EVEN_ROW = [(0, 1), (1, 0), (0, -1), (-1, 1), (-1, 0), (-1, -1)]
ODD_ROW = [(1, 1), (1, 0), (1, -1), (0, 1), (-1, 0), (0, -1)]
TOWER_TYPES = ["GUN", "CANNON", "LASER", "DOUBLE_LASER", "SNIPER", "FLAME", "MACHINE_GUN", "FREEZE", "ENERGY",
               "GRAVITIES", "IMPULSE_GUN"]


def ReadAsset(path, overlay=None):
    """A JSON asset by its resource path, looked for first in the overlay, as the driver's `--assets` does."""
    for folder in ([overlay] if overlay else []) + [ASSETS]:
        if (Path(folder) / (path + ".json")).exists():
            return json.loads((Path(folder) / (path + ".json")).read_text())
    raise FileNotFoundError(path)


def Neighbours(cell):
    x, y = cell
    return [(x + dx, y + dy) for dx, dy in (ODD_ROW if y % 2 else EVEN_ROW)]


def Centre(cell):
    x, y = cell
    return ((x + (0.5 if y % 2 else 0)) * CELL_SPACING, y * ROW_SPACING)


def Distance(a, b):
    (ax, ay), (bx, by) = Centre(a), Centre(b)
    return math.hypot(ax - bx, ay - by)


class Board:
    """The cells of a level's map and the towers on them. Cells are those of the game and of the driver."""

    def __init__(self, rows, origin):
        self.tiles = {}
        top = origin[1] + len(rows) - 1
        for number, row in enumerate(rows):
            for column, character in enumerate(row):
                if character != " ":
                    self.tiles[(origin[0] + column, top - number)] = character
        self.starts = sorted(cell for cell, tile in self.tiles.items() if tile == "S")
        self.ends = sorted(cell for cell, tile in self.tiles.items() if tile == "E")
        self.towers = set()

    def IsFree(self, cell):
        return self.tiles.get(cell) == "." and cell not in self.towers

    def Free(self):
        return sorted(cell for cell in self.tiles if self.IsFree(cell))

    def Steps(self, source, blocked=frozenset()):
        """Hexagon steps from the source to every cell that an enemy can reach."""
        steps = {source: 0}
        queue = deque([source])
        while queue:
            cell = queue.popleft()
            for next_cell in Neighbours(cell):
                if next_cell not in steps and self.tiles.get(next_cell, "#") in WALKABLE \
                        and next_cell not in self.towers and next_cell not in blocked:
                    steps[next_cell] = steps[cell] + 1
                    queue.append(next_cell)
        return steps

    def Length(self, blocked=frozenset()):
        """The steps from each start to each end, added up; None when a way is closed."""
        total = 0
        for end in self.ends:
            steps = self.Steps(end, blocked)
            for start in self.starts:
                if start not in steps:
                    return None
                total += steps[start]
        return total

    def Path(self):
        """The cells that lie on a shortest way from a start to an end, as the enemies walk them."""
        cells = {}
        for end in self.ends:
            to_end = self.Steps(end)
            for start in self.starts:
                from_start = self.Steps(start)
                length = to_end[start]
                for cell, steps in from_start.items():
                    if steps + to_end.get(cell, math.inf) == length:
                        cells[cell] = min(cells.get(cell, math.inf), steps)
        return cells

    def Beside(self, cells):
        """The free cells next to these, where a tower would not close the way."""
        beside = {n for cell in cells for n in Neighbours(cell) if self.IsFree(n)}
        return sorted(cell for cell in beside if self.Length({cell}) is not None)

    def Covered(self, cell, radius, path):
        return sum(1 for on_path in path if Distance(cell, on_path) <= radius)


class Level:
    """A level as a player meets it, with the towers that the profile has unlocked there."""

    def __init__(self, path, prefs, overlay=None):
        self.path = path
        data = ReadAsset(path, overlay)
        self.life = data["life"]
        self.start_money = data.get("startMoney", 0)
        self.board = Board(data["map"]["rows"], data["map"].get("origin", [0, 0]))
        catalogue = data.get("towersConfig") or "Settings/TowerSettings"
        towers = ReadAsset(catalogue, overlay)["towers"]
        unlocks = ReadAsset("Levels/GameUnlockTresholds", overlay)["towerTresholds"]
        player = json.loads(json.loads(prefs.read_text() or "{}").get("PlayerData", "{}"))
        damage = {TOWER_TYPES[record["type"]]: record["totalDamage"] for record in player.get("towerStatistics", [])}
        thresholds = {record["type"]: record for record in reversed(unlocks)}

        self.towers = {}
        for tower in reversed(towers):
            threshold = thresholds.get(tower["type"], {"unlockAtLevel": 0, "damageToUnlockUpgrade": []})
            if player.get("level", 0) < threshold["unlockAtLevel"]:
                continue
            upgrades = tower.get("level", [])
            needed = threshold["damageToUnlockUpgrade"]
            opened = sum(1 for k in range(len(upgrades)) if damage.get(tower["type"], 0) >= (needed[k:k + 1] or [0])[0])
            self.towers[tower["type"]] = {
                "price": tower["price"],
                "radius": [tower["zoneRadius"]] + [level["zoneRadius"] for level in upgrades],
                "upgrades": [level["price"] for level in upgrades[:opened]],
            }

    def ByPrice(self):
        return sorted(self.towers, key=lambda kind: (self.towers[kind]["price"], kind))


class Plan:
    """The moves of one game, and where the towers stand in the player's own reckoning."""

    def __init__(self, level):
        self.level = level
        self.lines = ["level " + level.path]
        self.money = level.start_money
        self.started = False
        self.built = []  # [type, cell, level]

    def Pay(self, price):
        """Before the start, a move that the money does not cover starts the waves first, to wait for it."""
        if not self.started and price > self.money:
            self.Start()
        self.money -= price

    def Build(self, kind, cell):
        self.Pay(self.level.towers[kind]["price"])
        self.lines.append(f"try build {kind} {cell[0]} {cell[1]}")
        self.level.board.towers.add(cell)
        self.built.append([kind, cell, 1])

    def CanUpgrade(self, tower):
        return tower[2] <= len(self.level.towers[tower[0]]["upgrades"])

    def Upgrade(self, tower):
        self.Pay(self.level.towers[tower[0]]["upgrades"][tower[2] - 1])
        self.lines.append(f"try upgrade {tower[1][0]} {tower[1][1]}")
        tower[2] += 1

    def Start(self):
        self.lines.append("start")
        self.started = True

    def Script(self):
        if not self.started:
            self.Start()
        return "\n".join(self.lines + ["try until win", "state", ""])


def Play(plan_of, description):
    """The command line of one player: plays a level from a copy of a profile and prints the outcome and lives."""
    arguments = argparse.ArgumentParser(description=description)
    arguments.add_argument("level", help="a level's resource path, such as Levels/Levels/Hourglass")
    arguments.add_argument("prefs", type=Path, help="the profile on reaching it; it is copied and left as it is")
    arguments.add_argument("--seed", type=int, default=1)
    arguments.add_argument("--driver", type=Path, default=DRIVER)
    arguments.add_argument("--assets", type=Path, help="a folder of assets searched ahead of the shipped ones")
    arguments.add_argument("--script", action="store_true", help="print the moves instead of playing them")
    options = arguments.parse_args()
    outcome, life, wave, script = PlayLevel(plan_of, options.level, options.prefs, options.seed, options.driver,
                                      options.assets)
    print(script if options.script else f"{outcome} {life} (wave {wave})")


def Driver(driver, overlay, *arguments):
    """The driver's command line at 20 frames a second."""
    return [str(driver), "--fps", "20"] + (["--assets", str(overlay)] if overlay else []) + list(arguments)


def PlayLevel(plan_of, path, prefs, seed, driver=DRIVER, overlay=None):
    """Returns the outcome, the lives left, the last wave that began and the script."""
    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder) / "prefs.json"
        shutil.copyfile(prefs, copy)
        plan = plan_of(Level(path, copy, overlay), random.Random(seed))
        script = plan.Script()
        run = subprocess.run(Driver(driver, overlay, "--seed", str(seed), "--prefs", str(copy), "-"), input=script, capture_output=True, text=True)
    if run.returncode != 0:
        raise RuntimeError(f"{path}, seed {seed}: {run.stderr.strip().splitlines()[-1:]}")
    state = json.loads(run.stdout.strip().splitlines()[-1])
    return state["outcome"] or "unfinished", max(state["life"], 0), state["wave"], script
