#!/usr/bin/env python3
"""Writes the mahjong level files: normal levels in chapters of 120 that grow
from small single shapes to tall 144-tile boards, daily levels of middling
size, and the two small tutorial boards.

A level text holds 16 comma-separated entries per layer, layer 0 first and,
within a layer, row 15 first. Each entry is read two characters per column:
"10" a tile on its column, "01" a tile shifted half a tile right, "00" empty.
Rows end after their last tile.

Shapes are built on half-tile units: a tile at half column h covers [h, h + 2)
and rows [y, y + 2). Upper layers rest fully on the layer below, so every board
stays a real stack of tiles.

    python3 tools/levels/mahjong_levels.py [--out assets/cfg]
"""

import argparse
import math
import os
import random

NORMAL_COUNT = 1800
DAILY_COUNT = 400
CHAPTER = 120
MAX_TILES = 144
MIN_TILES = 24
MAX_LAYERS = 9
MAX_ROW = 14          # a tile covers its row and the next of 16
MAX_HALF = 34         # a tile's half column; it covers two halves of 36


# ---------------------------------------------------------------- shapes ---
# Each shape answers whether the cell at (u, v) belongs to it, with u and v the
# cell centre scaled to [-1, 1] (v grows downwards).

def rect(u, v):
    return True


def diamond(u, v):
    return abs(u) + abs(v) <= 1.08


def ellipse(u, v):
    return u * u + v * v <= 1.1


def heart(u, v):
    x, y = u * 1.25, -v * 1.3 + 0.25
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0


def cross(u, v):
    return abs(u) <= 0.38 or abs(v) <= 0.38


def ring(u, v):
    return max(abs(u), abs(v)) >= 0.45


def hourglass(u, v):
    return abs(u) <= abs(v) + 0.25


def saltire(u, v):
    return abs(abs(u) - abs(v)) <= 0.45


def arrow(u, v):
    return (v <= 0.1 and abs(u) <= (v + 1.0) * 0.9) or (v > 0.1 and abs(u) <= 0.4)


def butterfly(u, v):
    return abs(u) >= 0.15 and abs(v) <= abs(u) * 1.2 + 0.1 or abs(u) < 0.15 and abs(v) < 0.7


def turtle(u, v):
    body = (u / 0.8) ** 2 + (v / 0.72) ** 2 <= 1.0
    head = abs(u) < 0.2 and v < -0.6
    tail = abs(u) < 0.12 and v > 0.6
    legs = abs(abs(u) - 0.72) < 0.2 and abs(abs(v) - 0.55) < 0.25
    return body or head or tail or legs


def bridge(u, v):
    pillars = abs(u) >= 0.45
    span = v <= -0.5
    return pillars or span


def castle(u, v):
    towers = abs(u) >= 0.6
    wall = v >= -0.35
    gate = abs(u) < 0.22 and v > 0.45
    return (towers or wall) and not gate


def stairs(u, v):
    return u + 1.0 >= (v + 1.0) * 0.9


SHAPES = [
    ("pyramid", rect), ("turtle", turtle), ("bridge", bridge), ("heart", heart),
    ("diamond", diamond), ("cross", cross), ("ring", ring), ("hourglass", hourglass),
    ("saltire", saltire), ("arrow", arrow), ("butterfly", butterfly), ("castle", castle),
    ("dome", ellipse), ("stairs", stairs),
]
SYMMETRIC = {"stairs": False}


# ---------------------------------------------------------------- layers ---

def covered(tiles):
    cells = set()
    for h, y in tiles:
        for dh in (0, 1):
            for dy in (0, 1):
                cells.add((h + dh, y + dy))
    return cells


def overlaps(a, b):
    return abs(a[0] - b[0]) < 2 and abs(a[1] - b[1]) < 2


def base_layer(shape, cols, rows, brick):
    tiles = []
    for r in range(rows):
        for c in range(cols):
            u = (c + 0.5) / cols * 2 - 1
            v = (r + 0.5) / rows * 2 - 1
            if shape(u, v):
                shift = 1 if brick and r % 2 == 1 else 0
                tiles.append((2 * c + shift, 2 * r))
    return tiles


def next_layer(below, mode):
    """A layer resting on `below`: 'stack' keeps tiles with half a tile of
    support all round, 'offset' sits tiles across the joints, half a tile right
    and one row down."""
    cov = covered(below)
    out = []
    if mode == "stack":
        for h, y in below:
            if all((h + dh, y + dy) in cov for dh in range(-1, 3) for dy in range(-1, 3)):
                out.append((h, y))
    else:
        for h, y in sorted(below, key=lambda t: (t[1], t[0])):
            t = (h + 1, y + 1)
            if t[0] > MAX_HALF or t[1] > MAX_ROW:
                continue
            if all((t[0] + dh, t[1] + dy) in cov for dh in (0, 1) for dy in (0, 1)):
                if not any(overlaps(t, o) for o in out):
                    out.append(t)
    return out


def build(shape, cols, rows, brick, modes):
    layers = [base_layer(shape, cols, rows, brick)]
    for mode in modes:
        nxt = next_layer(layers[-1], mode)
        if not nxt:
            break
        layers.append(nxt)
    return [layer for layer in layers if layer]


def make_even(layers):
    """Takes the tile nearest the middle off the top layer when the count is odd."""
    if sum(len(layer) for layer in layers) % 2 == 0:
        return layers
    top = layers[-1]
    cx = sum(h for h, _ in top) / len(top)
    cy = sum(y for _, y in top) / len(top)
    top.remove(min(top, key=lambda t: ((t[0] - cx) ** 2 + (t[1] - cy) ** 2, t)))
    if not top:
        layers.pop()
    return layers


def free_tiles(layers):
    """Tiles that no tile above overlaps and that are open on one side."""
    free = 0
    for i, layer in enumerate(layers):
        above = layers[i + 1] if i + 1 < len(layers) else []
        here = set(layer)
        for h, y in layer:
            if any(overlaps((h, y), t) for t in above):
                continue
            left = any((h - 2, y + dy) in here for dy in (-1, 0, 1))
            right = any((h + 2, y + dy) in here for dy in (-1, 0, 1))
            if not (left and right):
                free += 1
    return free


def count(layers):
    return sum(len(layer) for layer in layers)


# ------------------------------------------------------------------ text ---

def level_text(layers):
    entries = []
    for layer in layers:
        rows = [dict() for _ in range(16)]
        for h, y in layer:
            rows[y][h // 2] = "10" if h % 2 == 0 else "01"
        texts = []
        for row in rows:
            if not row:
                texts.append("")
                continue
            texts.append("".join(row.get(x, "00") for x in range(max(row) + 1)))
        # Within a layer the entries run from row 15 up to row 0.
        entries.extend(reversed(texts))
    return ",".join(entries)


def check(layers):
    tiles = 0
    for layer in layers:
        for t in layer:
            assert 0 <= t[0] <= MAX_HALF and 0 <= t[1] <= MAX_ROW, t
        for i, a in enumerate(layer):
            for b in layer[i + 1:]:
                assert not overlaps(a, b), (a, b)
        tiles += len(layer)
    assert tiles % 2 == 0 and tiles > 0 and len(layers) <= MAX_LAYERS


# ------------------------------------------------------------ difficulty ---

def candidate(rng, shape_name, shape, max_layers):
    cols = rng.randint(4, 9)
    rows = rng.randint(3, 8)
    brick = shape_name in ("pyramid", "dome", "diamond") and rng.random() < 0.3
    modes = [rng.choice(("stack", "offset", "offset")) for _ in range(max_layers - 1)]
    return make_even(build(shape, cols, rows, brick, modes))


def pick(rng, target, max_layers, first_shape):
    """The board closest to the target tile count, trying the level's own shape
    first and any shape when it cannot come close."""
    best, best_score = None, None
    order = [first_shape] * 40 + [rng.randrange(len(SHAPES)) for _ in range(40)]
    for i, s in enumerate(order):
        name, shape = SHAPES[s]
        layers = candidate(rng, name, shape, max_layers)
        n = count(layers)
        if n < 2 or n > MAX_TILES or len(layers) > max_layers:
            continue
        # A board that opens with few free tiles ends in a lone free tile.
        if free_tiles(layers) < 4:
            continue
        score = abs(n - target) + (0 if s == first_shape else 6)
        if best is None or score < best_score:
            best, best_score = layers, score
        if i >= 40 and best_score <= 4:
            break
    return best


def normal_level(n):
    chapter, k = divmod(n - 1, CHAPTER)
    d = min(1.0, chapter / 14 * 0.65 + k / (CHAPTER - 1) * 0.35)
    rng = random.Random(9000 + n)
    target = MIN_TILES + d * (MAX_TILES - MIN_TILES) + rng.uniform(-8, 8)
    target = max(MIN_TILES, min(MAX_TILES, target))
    max_layers = 2 + int(round(d * 6)) if n > 10 else 2
    first = (n * 5 + chapter) % len(SHAPES)
    return pick(rng, target, max_layers, first)


def daily_level(n):
    rng = random.Random(70000 + n)
    d = 0.3 + 0.4 * ((n * 37) % 100) / 99
    target = MIN_TILES + d * (MAX_TILES - MIN_TILES)
    return pick(rng, target, 2 + int(round(d * 5)), (n * 3) % len(SHAPES))


def guide_levels():
    # One layer of two rows of five (five pairs, so every tutorial text shows
    # while there is still play), then a small pyramid of two layers.
    first = [(h, y) for y in (4, 6) for h in (1, 3, 5, 7, 9)]
    second_base = [(h, y) for y in (2, 4, 6) for h in (2, 4, 6, 8)]
    second = [second_base, [(3, 3), (5, 3), (7, 3), (5, 5)]]
    return [[first], second]


def write(path, layers):
    check(layers)
    with open(path, "w", newline="") as f:
        f.write(level_text(layers))


def main():
    ap = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "cfg"))
    args = ap.parse_args()
    folders = {name: os.path.join(args.out, name) for name in ("NormalLevels", "DailyLevels", "GuideLevels")}
    for folder in folders.values():
        os.makedirs(folder, exist_ok=True)
    for n in range(1, NORMAL_COUNT + 1):
        write(os.path.join(folders["NormalLevels"], "%d.txt" % n), normal_level(n))
    for n in range(1, DAILY_COUNT + 1):
        write(os.path.join(folders["DailyLevels"], "%d.txt" % n), daily_level(n))
    for n, layers in enumerate(guide_levels(), 1):
        write(os.path.join(folders["GuideLevels"], "%d.txt" % n), layers)


if __name__ == "__main__":
    main()
