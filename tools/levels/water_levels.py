#!/usr/bin/env python3
"""Writes assets/cfg/levels/lvdata.txt: the 3000 water sort levels.

Levels 1 and 2 are the tutorial's boards, written by hand so that every
guided pour is legal. Every other level is a random deal of full bottles
(four units each) plus two empty bottles, kept only when the solver below
sorts it. Difficulty grows gently: the number of colours steps up in tiers,
and inside a tier each level takes, of a few solvable deals, the one whose
search effort matches how far into the tier it stands.

The pour rule is the game's own: the top run of the source moves onto an
empty bottle or a matching top colour, as much of it as fits.

A fixed seed makes the table reproducible.
Run from the repository root: python3 tools/levels/water_levels.py
"""
import math
import os
import random
import sys

UNITS = 4
COLOURS = 17
LEVELS = 3000
EMPTY_BOTTLES = 2
CANDIDATES = 3
NODE_LIMIT = 200000
SEED = 20240611

# (last level of the tier, colours in a deal)
TIERS = [(10, 3), (30, 4), (60, 5), (120, 6), (200, 7), (320, 8), (480, 9),
         (700, 10), (1000, 11), (1800, 12), (LEVELS, 13)]

# Tutorial boards, top unit first; colours 1 and 2 are the ones its labels name.
TUTORIAL = {
    1: [(0, 0, 1, 1), (0, 0, 1, 1)],
    2: [(1, 1, 2, 2), (2, 2, 1, 1), (0, 0, 0, 0)],
}


def top(b):
    """(colour, index of the top unit, run length); (0, 0, 0) when empty."""
    colour, layer, run = 0, 0, 0
    for i, u in enumerate(b):
        if u == 0:
            continue
        if colour == 0:
            colour, layer, run = u, i, 1
        elif u == colour:
            run += 1
        else:
            break
    return colour, layer, run


def pour_amount(s, t):
    c, _, n = top(s)
    if c == 0:
        return 0
    v = t.count(0)
    if v == 0:
        return 0
    tc = top(t)[0]
    if tc != 0 and tc != c:
        return 0
    return min(n, v)


def pour(s, t, amount):
    c = top(s)[0]
    s, t = list(s), list(t)
    left = amount
    for i in range(UNITS):
        if left and s[i] != 0:
            s[i] = 0
            left -= 1
    left = amount
    for i in range(UNITS - 1, -1, -1):
        if left and t[i] == 0:
            t[i] = c
            left -= 1
    return tuple(s), tuple(t)


def done(b):
    return all(u == b[0] for u in b)


def won(board):
    return all(done(b) for b in board)


def solve(board, limit=NODE_LIMIT):
    """Depth-first search over distinct boards (bottle order ignored).

    Returns (solved, boards visited); gives up, unsolved, past `limit`.
    """
    start = tuple(board)
    seen = {tuple(sorted(start))}
    stack = [start]
    while stack:
        cur = stack.pop()
        if won(cur):
            return True, len(seen)
        if len(seen) > limit:
            return False, len(seen)
        nxt = []
        n = len(cur)
        for i in range(n):
            s = cur[i]
            c, layer, run = top(s)
            # An empty or a sorted bottle has nothing to give.
            if c == 0 or done(s):
                continue
            tried_empty = False
            for j in range(n):
                if i == j:
                    continue
                t = cur[j]
                empty = t[UNITS - 1] == 0
                if empty:
                    # All empty bottles are alike, and emptying a one-colour
                    # bottle into one is a wasted move.
                    if tried_empty or layer + run == UNITS:
                        continue
                    tried_empty = True
                amount = pour_amount(s, t)
                if amount == 0:
                    continue
                ns, nt = pour(s, t, amount)
                b = list(cur)
                b[i], b[j] = ns, nt
                b = tuple(b)
                key = tuple(sorted(b))
                if key in seen:
                    continue
                seen.add(key)
                # Matching pours are searched before pours into empties.
                nxt.append((empty, b))
        nxt.sort(key=lambda e: e[0], reverse=True)
        stack.extend(b for _, b in nxt)
    return False, len(seen)


def deal(rng, colours):
    ids = rng.sample(range(1, COLOURS + 1), colours)
    units = [c for c in ids for _ in range(UNITS)]
    while True:
        rng.shuffle(units)
        board = [tuple(units[k * UNITS:(k + 1) * UNITS]) for k in range(colours)]
        # A bottle that starts sorted is a free gift; deal again.
        if not any(done(b) for b in board):
            break
    return board + [(0,) * UNITS] * EMPTY_BOTTLES


def colours_for(lv):
    for last, colours in TIERS:
        if lv <= last:
            return colours
    return TIERS[-1][1]


def tier_position(lv):
    first = 3
    for last, _ in TIERS:
        if lv <= last:
            return (lv - first) / max(1, last - first)
        first = last + 1
    return 1.0


def column_for(count):
    # Up to five bottles stand in one row; more are split into two rows.
    return count if count <= 5 else math.ceil(count / 2)


def desc_of(board):
    # Empty bottles are left out: bottles beyond the listed entries start empty.
    filled = [b for b in board if any(b)]
    return "|".join(",".join(str(u) for u in b) for b in filled)


def make_level(rng, lv):
    if lv in TUTORIAL:
        return TUTORIAL[lv]
    colours = colours_for(lv)
    found = []
    while len(found) < CANDIDATES:
        board = deal(rng, colours)
        ok, nodes = solve(board)
        if ok:
            found.append((nodes, board))
    found.sort(key=lambda e: e[0])
    pick = min(len(found) - 1, int(tier_position(lv) * len(found)))
    return found[pick][1]


def main():
    rng = random.Random(SEED)
    rows = ["关卡\t瓶子数\t内容\t列数", "ID\tCount\tDesc\tColumn"]
    for lv in range(1, LEVELS + 1):
        board = make_level(rng, lv)
        if lv in TUTORIAL and not solve(board)[0]:
            sys.exit(f"level {lv} is not solvable")
        # Tutorial boards keep their empty bottles in place; only trailing
        # empties may be left out of Desc.
        if lv in TUTORIAL:
            entries = list(board)
            while entries and not any(entries[-1]):
                entries.pop()
            desc = "|".join(",".join(str(u) for u in b) for b in entries)
        else:
            desc = desc_of(board)
        count = len(board)
        rows.append(f"{lv}\t{count}\t{desc}\t{column_for(count)}")
        if lv % 250 == 0:
            print(f"{lv} levels", file=sys.stderr)
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    out = os.path.join(root, "assets", "cfg", "levels", "lvdata.txt")
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(rows) + "\n")
    print(f"wrote {out}", file=sys.stderr)


if __name__ == "__main__":
    main()
