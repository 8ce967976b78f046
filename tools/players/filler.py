#!/usr/bin/env python3
"""A filler: puts cheap towers on every free cell beside the path, the three cheapest on its bar in turn, from where the
enemies come in to where they leave and without ever blocking the way; once no such cell is left, it upgrades those
towers in the same order.

    tools/players/filler.py Levels/Levels/Hourglass PREFS --seed 3
"""

import board


def Moves(level, chance):
    plan = board.Plan(level)
    cheap = level.ByPrice()[:3]
    path = level.board.Path()
    # Cells off the path leave the enemies' way as it is, so the order is worked out once.
    sites = [cell for cell in level.board.Beside(path) if cell not in path]
    entry = {cell: min(path.get(n, 1000) for n in board.Neighbours(cell)) for cell in sites}
    chance.shuffle(sites)
    sites.sort(key=lambda cell: entry[cell])
    for turn, cell in enumerate(sites[:60]):
        if level.board.Length({cell}) is not None:
            plan.Build(cheap[turn % len(cheap)], cell)
    for _ in range(2):
        for tower in list(plan.built):
            if plan.CanUpgrade(tower):
                plan.Upgrade(tower)
    return plan


if __name__ == "__main__":
    board.Play(Moves, __doc__.split("\n\n")[0])
