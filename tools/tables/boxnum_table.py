#!/usr/bin/env python3
"""Writes assets/cfg/BoxNum.txt: the display text of each magnitude index.

A drop-merge box holds a power of two; the index of a value is its bit length,
so the box showing 2^(n-1) has index n. Its text is that value in the same
short form the game shows for big numbers (digits dropped in groups of three,
then "K", "M", "B", "T", "Q", "Qi", "Sx", "Sp", "Oc"), so a box and a score of
the same size read alike. Rows run to index 120, far beyond any reachable box.

Run from the repository root: python3 tools/tables/boxnum_table.py
"""
import os

SUFFIXES = [(3, ""), (6, "K"), (9, "M"), (12, "B"), (15, "T"), (18, "Q"), (21, "Qi"), (24, "Sx"), (27, "Sp")]


def long_num(digits: str) -> str:
    out = ""
    while len(digits) > 3:
        out = "," + digits[-3:] + out
        digits = digits[:-3]
    return digits + out


def short_num(value: int) -> str:
    digits = str(value)
    d = len(digits)
    for limit, suffix in SUFFIXES:
        if d <= limit:
            drop = limit - 3
            break
    else:
        drop, suffix = 27, "Oc"
    lead = digits[: d - drop] if drop else digits
    return long_num(str(int(lead))) + suffix


def main():
    rows = ["编号\t显示", "_ID\t_Data"]
    for index in range(1, 121):
        rows.append(f"{index}\t{short_num(2 ** (index - 1))}")
    path = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "cfg", "BoxNum.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
