#!/usr/bin/env python3
"""Writes assets/cfg/daily/daily.txt: the dice game's daily layouts, and checks them.

One layout per line, {"target":[...]}: each int n is a die, value n // 1000 on
cell n % 1000 (cell = column * 100 + row, both 0 to 4). The game picks the line
of the day key mod 356, so there are at least 356 lines.

A layout is kept only when it is clearable: a greedy player dropping single
dice (of a value the piece maker can hand out: up to the board's highest
value, at least 2) gets every layout die merged or blown away, under the
game's merge rules (lowest value first, the group walked up, down, left,
right, the target by the most dice of the next value or else the latest
placed, a group of 7s clearing its 3x3 block). It starts with no group of
three, so nothing merges before the first drop.

A fixed seed makes the file reproducible.
Run from the repository root:
    python3 tools/levels/dice_daily.py           # writes the file (and checks it)
    python3 tools/levels/dice_daily.py --check   # checks the shipped file only
"""
import json
import os
import random
import sys

LINES = 356
SEED = 20261227
MAX_DROPS = 40
OUT = os.path.join("assets", "cfg", "daily", "daily.txt")

CELLS = [x * 100 + y for x in range(5) for y in range(5)]  # the board's scan order


def neighbours(k):
    x, y = divmod(k, 100)
    out = []
    if y > 0:
        out.append(k - 1)
    if y < 4:
        out.append(k + 1)
    if x > 0:
        out.append(k - 100)
    if x < 4:
        out.append(k + 100)
    return out  # up, down, left, right


class Board:
    def __init__(self):
        self.d = {}  # key -> [value, daily, time]
        self.clock = 0

    def copy(self):
        b = Board()
        b.d = {k: list(v) for k, v in self.d.items()}
        b.clock = self.clock
        return b

    def put(self, k, v, daily=False):
        self.clock += 1
        self.d[k] = [v, daily, self.clock]

    def dailies(self):
        return sum(1 for v in self.d.values() if v[1])

    def max_value(self):
        return max([v[0] for v in self.d.values()] + [1])

    def connected(self, k, v, seen):
        out = []
        stack = [k]
        while stack:
            c = stack.pop()
            for n in neighbours(c):
                if n not in seen and n in self.d and self.d[n][0] == v:
                    seen.add(n)
                    out.append(n)
                    stack.append(n)
        return out

    def group_from(self, start):
        v = self.d[start][0]
        group = [start]
        seen = {start}

        def walk(c):
            for n in neighbours(c):
                if n not in seen and n in self.d and self.d[n][0] == v:
                    seen.add(n)
                    group.append(n)
                    walk(n)

        walk(start)
        return group

    def step(self):
        """One merge step; False when the chain has ended."""
        order = sorted((k for k in CELLS if k in self.d), key=lambda k: self.d[k][0])
        for k in order:
            v = self.d[k][0]
            same = sum(1 for n in neighbours(k) if n in self.d and self.d[n][0] == v)
            if same < 2:
                continue
            group = self.group_from(k)
            target, best = None, 1
            for m in group:
                c = len(self.connected(m, v + 1, {m}))
                if c >= 2 and c > best:
                    target, best = m, c
            if target is None:
                target = group[0]
                for m in group:
                    if self.d[m][2] > self.d[target][2]:
                        target = m
            for m in group:
                if m != target:
                    del self.d[m]
            if v == 7:
                del self.d[target]
                for off in (0, -1, 1, 100, -100, 99, 101, -101, -99):
                    self.d.pop(target + off, None)
            else:
                self.clock += 1
                self.d[target] = [v + 1, False, self.clock]
            return True
        return False

    def drop(self, k, v):
        self.put(k, v)
        while self.step():
            pass


def has_group(b):
    return any(len(b.group_from(k)) >= 3 for k in b.d)


def potential(b):
    """How close the layout dice are to merging: the sizes of their groups."""
    total = 0
    for k, v in b.d.items():
        if v[1]:
            total += len(b.group_from(k))
    return total


def solve(b):
    b = b.copy()
    for _ in range(MAX_DROPS):
        if b.dailies() == 0:
            return True
        top = max(2, b.max_value())
        best = None
        for k in CELLS:
            if k in b.d:
                continue
            for v in range(1, min(top, 7) + 1):
                t = b.copy()
                t.drop(k, v)
                score = (t.dailies(), -potential(t), len(t.d))
                if best is None or score < best[0]:
                    best = (score, t)
        if best is None:
            return False
        b = best[1]
    return b.dailies() == 0


def make(rng):
    n = rng.randint(4, 8)
    while True:
        b = Board()
        cells = rng.sample(CELLS, n)
        for k in cells:
            v = 7 if rng.random() < 0.02 else rng.randint(1, 6)
            b.put(k, v, True)
        if not has_group(b) and solve(b):
            return b


def encode(b):
    return json.dumps({"target": [v[0] * 1000 + k for k, v in sorted(b.d.items())]}, separators=(",", ":"))


def parse(line, i):
    obj = json.loads(line)
    if not isinstance(obj, dict) or not isinstance(obj.get("target"), list) or not obj["target"]:
        raise ValueError("line %d: no target list" % i)
    b = Board()
    for n in obj["target"]:
        if not isinstance(n, int):
            raise ValueError("line %d: %r is no int" % (i, n))
        k, v = n % 1000, n // 1000
        if k not in CELLS or not 1 <= v <= 7:
            raise ValueError("line %d: %d is no die on a cell" % (i, n))
        if k in b.d:
            raise ValueError("line %d: cell %d twice" % (i, k))
        b.put(k, v, True)
    return b


def check(path):
    lines = open(path, encoding="utf-8").read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) < LINES:
        raise ValueError("%d lines, %d needed" % (len(lines), LINES))
    for i, line in enumerate(lines):
        b = parse(line, i)
        if has_group(b):
            raise ValueError("line %d starts with a group of three" % i)
        if not solve(b):
            raise ValueError("line %d is not clearable" % i)
    return len(lines)


def main():
    if "--check" not in sys.argv:
        rng = random.Random(SEED)
        os.makedirs(os.path.dirname(OUT), exist_ok=True)
        with open(OUT, "w", encoding="utf-8") as f:
            for _ in range(LINES):
                f.write(encode(make(rng)) + "\n")
    n = check(OUT)
    print("%s: %d layouts, each clearable" % (OUT, n))


if __name__ == "__main__":
    main()
