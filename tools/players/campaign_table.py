#!/usr/bin/env python3
"""Plays every level of the campaign a number of times with each kind of player, and prints how often each wins and how many
lives it keeps.

Each level is played from the profile that the playthrough scripts leave on reaching it: the scripts are played in
turn from one new profile, and the preferences are kept before each. Seeds 1 to the number of runs are used, in
parallel.

    tools/players/campaign_table.py [--runs 10] [--jobs 12] [--only Hourglass,Trident] [--json FILE]
"""

import argparse
import json
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import board
import casual
import filler
import maze_builder
import newcomer
import upgrader

PLAYERS = {"newcomer": newcomer.Moves, "casual": casual.Moves, "maze builder": maze_builder.Moves,
           "filler": filler.Moves, "upgrader": upgrader.Moves}
SCRIPTS = board.ROOT / "tests" / "playthroughs"


def Profiles(folder, driver, overlay):
    """Plays the scripts in order from one new profile. Returns, per script, its level, its profile and the end."""
    current = folder / "current.json"
    current.write_text("")
    levels = []
    for script in sorted(SCRIPTS.glob("*.txt")):
        text = script.read_text()
        level = next(line.split()[1] for line in text.splitlines() if line.startswith("level "))
        profile = folder / (script.stem + ".json")
        shutil.copyfile(current, profile)
        run = subprocess.run(board.Driver(driver, overlay, "--prefs", str(current), "-"), input=text + "\nstate\n",
                             capture_output=True, text=True)
        end = json.loads(run.stdout.strip().splitlines()[-1]) if run.returncode == 0 else {"outcome": "failed"}
        life = board.ReadAsset(level, overlay)["life"]
        levels.append({"name": script.stem, "level": level, "profile": str(profile), "life": life,
                       "script": [end.get("outcome"), end.get("life"), end.get("time")]})
    return levels


def PlayOne(job):
    kind, level, profile, seed, driver, overlay = job
    return board.PlayLevel(PLAYERS[kind], level, Path(profile), seed, Path(driver), overlay)[:3]


def ClearlyEasier(before, after, kind, runs):
    """Won at least 3 times more in 10 (6 in 20), or as often with a share of its lives left more than a quarter
    higher."""
    a, b = before[kind], after[kind]
    return (b["wins"] - a["wins"]) * 10 >= 3 * runs or (b["wins"] >= a["wins"] and b["share"] > a["share"] + 0.25)


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    arguments.add_argument("--runs", type=int, default=10)
    arguments.add_argument("--jobs", type=int, default=12)
    arguments.add_argument("--only", default="", help="names of levels to play, such as Hourglass,Trident")
    arguments.add_argument("--waves", action="store_true", help="also give the middle wave of the losses")
    arguments.add_argument("--json", type=Path, help="also write the figures here")
    arguments.add_argument("--driver", type=Path, default=board.DRIVER)
    arguments.add_argument("--assets", type=Path, help="a folder of assets searched ahead of the shipped ones")
    options = arguments.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        levels = Profiles(Path(folder), options.driver, options.assets)
        chosen = [level for level in levels
                  if not options.only or any(name in level["level"] for name in options.only.split(","))]
        jobs = [(kind, level["level"], level["profile"], seed, str(options.driver), options.assets)
                for level in chosen for kind in PLAYERS for seed in range(1, options.runs + 1)]
        with ProcessPoolExecutor(options.jobs) as pool:
            results = list(pool.map(PlayOne, jobs))

    outcomes = iter(results)
    for level in chosen:
        for kind in PLAYERS:
            games = [next(outcomes) for _ in range(options.runs)]
            lives = [life if outcome == "win" else 0 for outcome, life, _ in games]
            lost = sorted(wave for outcome, _, wave in games if outcome != "win")
            level[kind] = {"wins": sum(outcome == "win" for outcome, _, _ in games),
                           "lost at": lost[len(lost) // 2] if lost else None,
                           "lives": round(sum(lives) / len(lives), 1),
                           "share": sum(lives) / len(lives) / level["life"]}

    print("| level | lives | " + " | ".join(PLAYERS) + " | script |")
    print("|---|---|" + "---|" * len(PLAYERS) + "---|")
    for before, level in zip([None] + chosen, chosen):
        cells = []
        for kind in PLAYERS:
            mark = " ↑" if before and ClearlyEasier(before, level, kind, options.runs) else ""
            lost = f" (w{level[kind]['lost at']})" if options.waves and level[kind]["lost at"] else ""
            cells.append(f"{level[kind]['wins']}/{options.runs}, {level[kind]['lives']}{mark}{lost}")
        outcome, life, _ = level["script"]
        print(f"| {level['name']} | {level['life']} | " + " | ".join(cells) + f" | {outcome} {life} |")
    if options.json:
        options.json.write_text(json.dumps(chosen, indent=1))


if __name__ == "__main__":
    sys.exit(main())
