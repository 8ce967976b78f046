#!/usr/bin/env python3
"""A maze builder: first lengthens the enemies' way with its cheapest tower, one cell at a time where a cell adds the
most steps and the way stays open; then arms the maze with its stronger towers where they see the most of the way,
and upgrades them, still adding a brick now and then.

    tools/players/maze_builder.py Levels/Levels/Hourglass PREFS --seed 3
"""

import board
import casual


def Reach(level):
    """How far every cell is from the ends: it grows as walls go up, before the way itself grows longer."""
    return sum(sum(level.board.Steps(end).values()) for end in level.board.ends)


def Brick(level, chance):
    """The cell on or beside the way that adds the most steps, or None when no cell adds any."""
    before = level.board.Length(), Reach(level)
    scores = {}
    for cell in level.board.Beside(level.board.Path()):
        level.board.towers.add(cell)
        scores[cell] = level.board.Length(), Reach(level)
        level.board.towers.discard(cell)
    if not scores or max(scores.values()) <= before:
        return None
    best = max(scores.values())
    return chance.choice([cell for cell in scores if scores[cell] == best])


def Moves(level, chance):
    plan = board.Plan(level)
    brick = level.ByPrice()[0]
    # The arms: the dearer half of its bar, in turn.
    arms = [kind for kind in level.ByPrice()[1:]][-4:] or [brick]
    chance.shuffle(arms)

    # As many bricks as the start money buys, and twice as many again while the first waves come.
    bricks = 3 * (level.start_money // 2 // level.towers[brick]["price"])
    for _ in range(min(bricks, 30)):
        cell = Brick(level, chance)
        if cell is None:
            break
        plan.Build(brick, cell)

    for turn in range(30):
        kind = arms[turn % len(arms)]
        cell = casual.BestSite(level, kind, chance)
        if cell is None:
            break
        plan.Build(kind, cell)
        armed = [tower for tower in plan.built if tower[0] != brick and plan.CanUpgrade(tower)]
        if armed:
            plan.Upgrade(min(armed, key=lambda tower: tower[2]))
        if turn % 2 == 1:
            cell = Brick(level, chance)
            if cell is not None:
                plan.Build(brick, cell)
    return plan


if __name__ == "__main__":
    board.Play(Moves, __doc__.split("\n\n")[0])
