#!/usr/bin/env python3
"""Writes the nine theme background packages "YX_ground1".."YX_ground9".

Each package holds one image item named like the package: a 720x1280 SVG with a
soft vertical gradient and a few blurred light blobs, so windows that show the
current theme get a calm, friendly backdrop. Theme 1 is the house look (deep
blue to violet); the others shift hue while keeping text contrast.

Run from the repository root: python3 tools/themes/gen_backgrounds.py
"""
import json
import os

THEMES = [
    # (top, bottom, blob colours)
    ("#1B2A6B", "#4A1F7A", ["#5B7CFF", "#B45CFF", "#FFD36E"]),
    ("#0E4D6B", "#1B2A6B", ["#3FD0E0", "#5B7CFF", "#FFFFFF"]),
    ("#0F5B4A", "#123E63", ["#4BE3A1", "#3FA8E0", "#FFE58A"]),
    ("#6B1B4D", "#2A1B6B", ["#FF6FA8", "#9A6BFF", "#FFD36E"]),
    ("#6B3A12", "#5A1B3A", ["#FFB347", "#FF6F6F", "#FFE8A3"]),
    ("#23264F", "#0D0F26", ["#6F7CFF", "#3FD0E0", "#C9D2FF"]),
    ("#1F5B8F", "#5BB0E0", ["#FFFFFF", "#BFE8FF", "#FFF3B0"]),
    ("#3D1B6B", "#8F2A6B", ["#D66BFF", "#FF8FB3", "#FFD36E"]),
    ("#14463A", "#3A6B1B", ["#A3FF8F", "#4BE3A1", "#FFF3B0"]),
]

BLOBS = [(120, 220, 260), (620, 560, 320), (220, 1060, 300)]


def svg(top, bottom, blobs):
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280" viewBox="0 0 720 1280">',
        "<defs>",
        f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient>',
    ]
    for i, colour in enumerate(blobs):
        parts.append(
            f'<radialGradient id="b{i}"><stop offset="0" stop-color="{colour}" stop-opacity="0.35"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
        )
    parts.append("</defs>")
    parts.append('<rect width="720" height="1280" fill="url(#g)"/>')
    for i, (x, y, r) in enumerate(BLOBS):
        parts.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#b{i})"/>')
    # A faint pattern of rounded squares gives depth without noise.
    for row in range(8):
        for col in range(5):
            x = 36 + col * 144 + (72 if row % 2 else 0)
            y = 40 + row * 160
            parts.append(
                f'<rect x="{x}" y="{y}" width="56" height="56" rx="16" fill="#FFFFFF" fill-opacity="0.035"/>'
            )
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "UI")
    for n, (top, bottom, blobs) in enumerate(THEMES, start=1):
        name = f"YX_ground{n}"
        folder = os.path.join(root, name)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg(top, bottom, blobs))
        package = {"id": f"yxground{n}", "images": {name: f"UI/{name}/{name}.svg"}}
        with open(os.path.join(folder, "package.json"), "w", encoding="utf-8") as f:
            json.dump(package, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
