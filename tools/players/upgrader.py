#!/usr/bin/env python3
"""An upgrader: buys one of the strongest towers on its bar where it sees the most of the path and takes it to its
highest level before it buys the next, and so keeps a few strong towers rather than many weak ones. It starts with
the dearest tower that its money covers.

    tools/players/upgrader.py Levels/Levels/Hourglass PREFS --seed 3
"""

import board
import casual


def Moves(level, chance):
    plan = board.Plan(level)
    kinds = level.ByPrice()
    # The dearest three of those it can upgrade, or of all when none can go up yet.
    upgradable = [kind for kind in kinds if level.towers[kind]["upgrades"]] or kinds
    strong = upgradable[-3:]
    chance.shuffle(strong)
    affordable = [kind for kind in kinds if level.towers[kind]["price"] <= plan.money]
    first = affordable[-1:] or kinds[:1]
    for kind in first + [strong[turn % len(strong)] for turn in range(12)]:
        cell = casual.BestSite(level, kind, chance)
        if cell is None:
            break
        plan.Build(kind, cell)
        tower = plan.built[-1]
        while plan.CanUpgrade(tower):
            plan.Upgrade(tower)
    return plan


if __name__ == "__main__":
    board.Play(Moves, __doc__.split("\n\n")[0])
