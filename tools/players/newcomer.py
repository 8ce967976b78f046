#!/usr/bin/env python3
"""A newcomer: builds the towers on its bar in turn, cheapest first, beside the path and near where the enemies come
in, spends its money as it comes and never upgrades.

    tools/players/newcomer.py Levels/Levels/Hourglass PREFS --seed 3
"""

import board


def Moves(level, chance):
    plan = board.Plan(level)
    kinds = level.ByPrice()
    for turn in range(40):
        path = level.board.Path()
        sites = [cell for cell in level.board.Beside(path) if cell not in path] or level.board.Beside(path)
        if not sites:
            break
        # The first few free cells along the way, counted from the start: it looks there first.
        sites.sort(key=lambda cell: min(path.get(n, 1000) for n in board.Neighbours(cell)))
        cell = chance.choice(sites[:4])
        plan.Build(kinds[turn % len(kinds)], cell)
    return plan


if __name__ == "__main__":
    board.Play(Moves, __doc__.split("\n\n")[0])
