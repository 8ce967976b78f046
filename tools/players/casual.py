#!/usr/bin/env python3
"""A casual player: puts each tower where its range covers the most of the path, takes the types on its bar in a
mixed order (before the start, only those that its money covers) and, once it has four towers, upgrades one after
every second that it builds, when the upgrade is open to it.

    tools/players/casual.py Levels/Levels/Hourglass PREFS --seed 3
"""

import board


def BestSite(level, kind, chance):
    path = level.board.Path()
    radius = level.towers[kind]["radius"][0]
    sites = level.board.Beside(path)
    if not sites:
        return None
    covered = {cell: level.board.Covered(cell, radius, path) for cell in sites}
    best = max(covered.values())
    return chance.choice([cell for cell in sites if covered[cell] == best])


def Price(level, kind):
    return level.towers[kind]["price"]


def Moves(level, chance):
    plan = board.Plan(level)
    kinds = level.ByPrice()
    chance.shuffle(kinds)
    turn = 0
    for built in range(40):
        skip = 0
        while not plan.started and skip < len(kinds) and Price(level, kinds[(turn + skip) % len(kinds)]) > plan.money:
            skip += 1
        if skip < len(kinds):
            turn += skip
        kind = kinds[turn % len(kinds)]
        cell = BestSite(level, kind, chance)
        if cell is None:
            break
        plan.Build(kind, cell)
        turn += 1
        if built >= 3 and built % 2 == 1:
            # The tower that sees the most of the path, of those that can go up a level.
            open_towers = [tower for tower in plan.built if plan.CanUpgrade(tower)]
            if open_towers:
                path = level.board.Path()
                best = max(open_towers, key=lambda tower: (
                    level.board.Covered(tower[1], level.towers[tower[0]]["radius"][tower[2] - 1], path), -tower[2]))
                plan.Upgrade(best)
    return plan


if __name__ == "__main__":
    board.Play(Moves, __doc__.split("\n\n")[0])
