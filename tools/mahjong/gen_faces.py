#!/usr/bin/python3
"""Writes the mahjong tile art: the tile bodies and the 42 faces of each of the
five tile-face sets, each face also veiled for a blocked tile (name + "_g"),
as SVG, into assets/UI/Game/mahjong/.

Faces 1-9 dots, 10-18 bamboo, 19-27 characters, 28-31 winds, 32-34 dragons,
35-38 flowers, 39-42 seasons. Characters, winds, dragons, flowers and seasons
use glyph outlines from Noto Serif CJK (converted to paths, since the SVG
renderer draws no text), so the output depends on nothing at run time.

Needs python3-fonttools (Debian). Run from the tree's root:
    /usr/bin/python3 tools/mahjong/gen_faces.py
"""
import os
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTCollection

FONT = "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc"
OUT = os.path.join("assets", "UI", "Game", "mahjong")

# The face area of a tile: the body is 112 x 152, its top face 95 x 140.
FW, FH = 95, 140

# Per set: body top, body top shade, side, rim, and the face inks
# (blue, green, red, black, gold).
SETS = {
    1: dict(top="#FFFDF4", shade="#EFE6CC", side="#3FA66B", rim="#2A7A4C",
            blue="#2456C9", green="#1E8C4A", red="#D62839", black="#24213A", gold="#D99A1E"),
    2: dict(top="#E9FFF4", shade="#BFEBD6", side="#2A8E8A", rim="#1B6361",
            blue="#1F4FB5", green="#137A3E", red="#C8203A", black="#1C2B3A", gold="#C98A10"),
    3: dict(top="#FFF2F7", shade="#F6CFE0", side="#E0568C", rim="#A8325F",
            blue="#3A45C2", green="#218C55", red="#D21F4F", black="#3A2140", gold="#D0881A"),
    4: dict(top="#2C2A5A", shade="#211F47", side="#6B5CE0", rim="#3F32A8",
            blue="#7FB8FF", green="#6FE0A0", red="#FF6F86", black="#F2EEFF", gold="#FFD35C"),
    5: dict(top="#FFF3DF", shade="#EBD3AE", side="#A0643A", rim="#6E4020",
            blue="#28509E", green="#2F7D3A", red="#C2312B", black="#3A2516", gold="#C88A1A"),
}

_font = None


def font():
    global _font
    if _font is None:
        _font = TTCollection(FONT).fonts[0]
    return _font


def glyph_path(ch, x, y, size, color):
    """The outline of one character, its em box's top-left at (x, y), size px high."""
    f = font()
    name = f.getBestCmap()[ord(ch)]
    gs = f.getGlyphSet()
    pen = SVGPathPen(gs)
    upm = f["head"].unitsPerEm
    s = size / upm
    # Font units are y-up with the baseline at 0; the em box spans about
    # -120 .. 880 in Noto CJK.
    asc = 880
    tp = TransformPen(pen, (s, 0, 0, -s, x, y + asc * s))
    gs[name].draw(tp)
    return '<path d="%s" fill="%s"/>' % (pen.getCommands(), color)


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, body))


def body(p):
    """The tile: a rounded top face with a thick side down and to the right."""
    return svg(112, 152, (
        '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{shade}"/></linearGradient></defs>'
        '<rect x="14" y="12" width="96" height="138" rx="16" fill="#120C33" fill-opacity="0.28"/>'
        '<rect x="9" y="8" width="100" height="140" rx="16" fill="{rim}"/>'
        '<rect x="6" y="5" width="98" height="139" rx="15" fill="{side}"/>'
        '<rect x="1" y="1" width="95" height="140" rx="14" fill="{rim}"/>'
        '<rect x="3" y="3" width="91" height="136" rx="12" fill="url(#g)"/>'
        '<rect x="8" y="7" width="81" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.35"/>'
    ).format(**p))


def dot(cx, cy, r, color):
    return ('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>'
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="#FFFFFF" stroke-width="%.1f"/>'
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>'
            % (cx, cy, r, color, cx, cy, r * 0.62, r * 0.18, cx, cy, r * 0.28, color))


# Dot layouts on the 95 x 140 face: (x, y, colour key).
DOTS = {
    1: [(47.5, 70, "red")],
    2: [(47.5, 40, "blue"), (47.5, 100, "green")],
    3: [(22, 30, "blue"), (47.5, 70, "red"), (73, 110, "green")],
    4: [(26, 40, "blue"), (69, 40, "green"), (26, 100, "green"), (69, 100, "blue")],
    5: [(24, 34, "blue"), (71, 34, "green"), (47.5, 70, "red"), (24, 106, "green"), (71, 106, "blue")],
    6: [(28, 30, "green"), (67, 30, "green"), (28, 72, "red"), (67, 72, "red"), (28, 112, "red"), (67, 112, "red")],
    7: [(20, 24, "green"), (47.5, 36, "green"), (75, 48, "green"),
        (30, 80, "red"), (65, 80, "red"), (30, 114, "red"), (65, 114, "red")],
    8: [(30, 22, "blue"), (65, 22, "blue"), (30, 54, "blue"), (65, 54, "blue"),
        (30, 86, "blue"), (65, 86, "blue"), (30, 118, "blue"), (65, 118, "blue")],
    9: [(20, 28, "blue"), (47.5, 28, "blue"), (75, 28, "blue"), (20, 70, "red"), (47.5, 70, "red"),
        (75, 70, "red"), (20, 112, "green"), (47.5, 112, "green"), (75, 112, "green")],
}
DOT_R = {1: 30, 2: 22, 3: 16, 4: 17, 5: 15, 6: 14, 7: 12, 8: 12, 9: 12}


def dots(n, p):
    return "".join(dot(x, y, DOT_R[n], p[c]) for x, y, c in DOTS[n])


def stick(cx, cy, h, color):
    w = 12
    x, y = cx - w / 2, cy - h / 2
    return ('<rect x="%.1f" y="%.1f" width="%d" height="%.1f" rx="6" fill="%s"/>'
            '<rect x="%.1f" y="%.1f" width="%d" height="4" rx="2" fill="#FFFFFF" fill-opacity="0.7"/>'
            '<rect x="%.1f" y="%.1f" width="3" height="%.1f" rx="1.5" fill="#FFFFFF" fill-opacity="0.45"/>'
            % (x, y, w, h, color, x, cy - 2, w, x + 3, y + 4, h - 8))


# Bamboo layouts: (x, y, colour key), stick height.
BAMBOO = {
    2: ([(47.5, 42, "green"), (47.5, 98, "green")], 46),
    3: ([(47.5, 42, "green"), (27, 98, "green"), (68, 98, "green")], 46),
    4: ([(30, 42, "green"), (65, 42, "blue"), (30, 98, "blue"), (65, 98, "green")], 46),
    5: ([(22, 42, "green"), (73, 42, "green"), (47.5, 70, "red"), (22, 98, "blue"), (73, 98, "blue")], 46),
    6: ([(22, 42, "green"), (47.5, 42, "green"), (73, 42, "green"),
         (22, 98, "blue"), (47.5, 98, "blue"), (73, 98, "blue")], 46),
    7: ([(47.5, 26, "red"), (22, 70, "green"), (47.5, 70, "green"), (73, 70, "green"),
         (22, 112, "blue"), (47.5, 112, "blue"), (73, 112, "blue")], 34),
    8: ([(18, 40, "green"), (37, 40, "green"), (58, 40, "green"), (77, 40, "green"),
         (18, 100, "blue"), (37, 100, "blue"), (58, 100, "blue"), (77, 100, "blue")], 46),
    9: ([(22, 28, "red"), (47.5, 28, "blue"), (73, 28, "green"), (22, 70, "red"), (47.5, 70, "blue"),
         (73, 70, "green"), (22, 112, "red"), (47.5, 112, "blue"), (73, 112, "green")], 34),
}


def bird(p):
    """The one of bamboo: a small bird, the suit's traditional mark."""
    return ('<ellipse cx="47" cy="80" rx="26" ry="30" fill="{green}"/>'
            '<circle cx="52" cy="44" r="17" fill="{green}"/>'
            '<path d="M66 40 L84 46 L66 52 Z" fill="{gold}"/>'
            '<circle cx="56" cy="41" r="4" fill="#FFFFFF"/><circle cx="57" cy="41" r="2" fill="{black}"/>'
            '<path d="M30 70 Q10 86 24 112 Q34 96 44 84 Z" fill="{blue}"/>'
            '<path d="M40 106 L30 130 L50 116 L62 132 L60 104 Z" fill="{red}"/>'
            '<path d="M36 74 Q48 66 62 76" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.6"/>'
            ).format(**p)


def bamboo(n, p):
    if n == 1:
        return bird(p)
    layout, h = BAMBOO[n]
    return "".join(stick(x, y, h, p[c]) for x, y, c in layout)


NUMERALS = "一二三四五六七八九"


def character(n, p):
    return glyph_path(NUMERALS[n - 1], 17.5, 8, 60, p["black"]) + glyph_path("萬", 15, 70, 65, p["red"])


def corner(n, color):
    """A small number in the corner, so the four flowers and seasons read apart."""
    return glyph_path("一二三四"[n - 1], 66, 6, 24, color)


def honour(face, p):
    if 28 <= face <= 31:
        return glyph_path("東南西北"[face - 28], 10, 27, 75, p["black"])
    if face == 32:
        return glyph_path("中", 7.5, 25, 80, p["red"])
    if face == 33:
        return glyph_path("發", 7.5, 25, 80, p["green"])
    if face == 34:
        # The white dragon: an empty frame.
        return ('<rect x="16" y="22" width="63" height="96" rx="6" fill="none" stroke="%s" stroke-width="7"/>'
                '<rect x="26" y="32" width="43" height="76" rx="3" fill="none" stroke="%s" stroke-width="3"/>'
                % (p["blue"], p["blue"]))
    if 35 <= face <= 38:
        i = face - 35
        color = [p["red"], p["blue"], p["gold"], p["green"]][i]
        return flower(color, p) + glyph_path("梅蘭菊竹"[i], 22, 82, 50, color) + corner(i + 1, p["black"])
    i = face - 39
    color = [p["green"], p["red"], p["gold"], p["blue"]][i]
    return sun(color) + glyph_path("春夏秋冬"[i], 22, 82, 50, color) + corner(i + 1, p["black"])


def flower(color, p):
    petals = "".join('<ellipse cx="47.5" cy="30" rx="9" ry="15" fill="%s" transform="rotate(%d 47.5 46)"/>'
                     % (color, a) for a in range(0, 360, 72))
    return petals + '<circle cx="47.5" cy="46" r="8" fill="%s"/>' % p["gold"]


def sun(color):
    rays = "".join('<rect x="45.5" y="16" width="4" height="12" rx="2" fill="%s" transform="rotate(%d 47.5 46)"/>'
                   % (color, a) for a in range(0, 360, 45))
    return rays + '<circle cx="47.5" cy="46" r="13" fill="%s"/>' % color


def face_ground(p):
    """The tile's top face under the picture: the face is drawn opaque over
    the body, so a renderer can copy its middle instead of blending it."""
    return ('<defs><linearGradient id="f" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{shade}"/></linearGradient></defs>'
            '<rect x="2" y="2" width="91" height="136" rx="12" fill="url(#f)"/>'
            '<rect x="7" y="6" width="81" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.35"/>').format(**p)


def face(n, p, veiled=False):
    # A blocked tile wears its veil baked in: one opaque picture to copy
    # instead of a translucent layer to blend over every blocked tile.
    veil = '<rect x="0" y="0" width="95" height="140" rx="14" fill="#2A1A5E" fill-opacity="0.38"/>' if veiled else ""
    return svg(FW, FH, face_ground(p) + face_picture(n, p) + veil)


def face_picture(n, p):
    if n <= 9:
        inner = dots(n, p)
    elif n <= 18:
        inner = bamboo(n - 9, p)
    elif n <= 27:
        inner = character(n - 18, p)
    else:
        inner = honour(n, p)
    return inner


def main():
    os.makedirs(OUT, exist_ok=True)
    for s, p in SETS.items():
        ground = "icon_ground" if s == 1 else "icon_ground%d" % s
        with open(os.path.join(OUT, ground + ".svg"), "w") as f:
            f.write(body(p))
        for n in range(1, 43):
            name = ("icon_%02d" if s == 1 else str(s) + "icon_%02d") % n
            with open(os.path.join(OUT, name + ".svg"), "w") as f:
                f.write(face(n, p))
            with open(os.path.join(OUT, name + "_g.svg"), "w") as f:
                f.write(face(n, p, veiled=True))
    print("wrote %d files to %s" % (5 * 85, OUT), file=sys.stderr)


if __name__ == "__main__":
    main()
