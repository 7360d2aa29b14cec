#!/usr/bin/env python3
"""Writes assets/cfg/Exp.txt: the experience each player level needs.

Why this curve: a finished game grants about 5 to 10 experience (a dice or
mahjong round 7 to 10, a block game 5 to 10, a water-sort level 3 plus 10 when
its win window opens), so one game is worth about 8. The main window unlocks
the water sort at level 4, the block puzzle at 8 and mahjong at 12, and a new
player should reach each after a few games of the one before:

    need(L) = round(6 + 2 (L - 1) + 0.02 (L - 1)^2)

  levels 1-3   need  6,  8, 10   ->  24 in all: about 3 games to the water sort
  levels 4-7   need 12 .. 19     ->  61 more:   about 7 games to the block puzzle
  levels 8-11  need 21 .. 28     ->  98 more:   about 12 games to mahjong

The small square term keeps later levels slowly getting longer without a wall:
level 50 needs about 152, level 98 about 388. Every level needs at least one
point. Rows cover levels 1 to 99 (the main window's last lock sums 1 to 98).

Run from the repository root: python3 tools/tables/exp_table.py
"""

import os
import sys

LEVELS = 99


def need(level: int) -> int:
    n = level - 1
    return max(1, round(6 + 2 * n + 0.02 * n * n))


def main() -> int:
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "assets", "cfg", "Exp.txt")
    lines = ["等级\t升级所需经验", "_ID\t_Exp"]
    lines += [f"{lv}\t{need(lv)}" for lv in range(1, LEVELS + 1)]
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
