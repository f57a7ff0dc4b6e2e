"""Vector art of the cascading slot "DropVerer": its symbol tiles (drawn about their centre, 1.7
units wide, each with three win frames), the wild and comet emblems, the grid window and frame,
the trap doors and the spark of an exploding symbol.

Run through make_art.py (which calls BUILDERS here); the helpers come from art_reelhaven. World sizes
use the slot camera's 45.45 pixels per unit (17.6 units over 800 pixels).
"""

import art_reelhaven as A
from art_reelhaven import Svg, el, rrect, soft_spot, twinkle, lettering, GOLD_STOPS, WHITE_STOPS

SYMBOL_UNITS = 1.7
GRID_W, GRID_H = 9.1, 5.3     # grid window, world units
DOOR_W, DOOR_H = 1.75, 0.2


def emblem_wild(svg):
    A.tile_rays(svg, "#ffe27a", 0.16)
    soft_spot(svg, 120, 110, 118, "#ffe27a", 0.9)
    A.gold_star(svg, 120, 108, 100, 0.5)
    svg.add(rrect(52, 172, 136, 38, 12, fill=svg.vertical([(0, "#8a2ad8"), (1, "#3a0a6e")], 172, 210),
                  stroke=svg.vertical(GOLD_STOPS, 172, 210), stroke_width=3.5))
    lettering(svg, "WILD", 120, 191, 24, outline="#1a0430", outline_ratio=0.5, shadow=0.0, shine=0.3)
    for (x, y, s) in ((48, 52, 12), (196, 150, 9), (190, 44, 7)):
        twinkle(svg, x, y, s)


def emblem_comet(svg):
    soft_spot(svg, 150, 88, 110, "#8fe8ff", 0.8)
    for k, (w, o) in enumerate(((44, 0.18), (30, 0.3), (16, 0.55))):
        svg.add(el("path", d="M150 88 L44 196", stroke="#bff4ff", stroke_width=w, stroke_opacity=o,
                   stroke_linecap="round"))
    A.gold_star(svg, 150, 88, 54, 0.48)
    svg.add(rrect(40, 180, 160, 36, 12, fill=svg.vertical([(0, "#1fb7e8"), (1, "#04406a")], 180, 216),
                  stroke=svg.vertical(GOLD_STOPS, 180, 216), stroke_width=3.5))
    lettering(svg, "FREE", 120, 198, 22, stops=WHITE_STOPS, outline="#022036", outline_ratio=0.5, shadow=0.0)
    for (x, y, s) in ((200, 36, 10), (60, 60, 8), (214, 140, 7)):
        twinkle(svg, x, y, s)


def emblem_treasure(svg):
    A.tile_rays(svg, "#ffe27a", 0.12)
    soft_spot(svg, 120, 116, 110, "#ffe27a", 0.6)
    A.chest(svg, True, transform="translate(20 30) scale(1.0)")


# Sprite name: (tile top colour, bottom colour, emblem).
TILES = {
    "drop_bar1": ("#3ccf6e", "#0a5428", A.emblem_bars(1)),
    "drop_bar2": ("#ef4a5e", "#640818", A.emblem_bars(2)),
    "drop_bar3": ("#ffa83a", "#963c04", A.emblem_bars(3)),
    "drop_bell": ("#f0509a", "#620a38", A.emblem_bell),
    "drop_moon": ("#5b4bd0", "#140d4a", A.emblem_moon),
    "drop_seven": ("#4070f0", "#0c1a66", A.emblem_seven),
    "drop_starcoin": ("#2c9c74", "#08382a", A.emblem_starcoin),
    "drop_topseven": ("#a24cf0", "#320a6e", A.emblem_topseven),
    "drop_treasure": ("#17b3b0", "#063a44", emblem_treasure),
    "drop_wild": ("#6a3cc8", "#1a0a46", emblem_wild),
    "drop_comet": ("#1c6ab0", "#04183a", emblem_comet),
}


def build_tiles(out):
    for name, entry in TILES.items():
        A.SYMBOLS[name] = entry
        size = (SYMBOL_UNITS, SYMBOL_UNITS)
        out.sprite(name, A.symbol_svg(name, 0), size, (0.5, 0.5))
        for frame in (1, 2, 3):
            out.sprite("%s_f%d" % (name, frame), A.symbol_svg(name, frame), size, (0.5, 0.5))


def build_grid_window(out):
    w, h = round(GRID_W * A.PX_PER_UNIT), round(GRID_H * A.PX_PER_UNIT)
    svg = Svg(w, h)
    svg.add(rrect(0, 0, w, h, 14, fill=svg.vertical([(0, "#221a5c"), (0.5, "#140e3c"), (1, "#0a0826")], 0, h)))
    col = w / 5.0
    for c in range(1, 5):
        svg.add(el("path", d="M%s 8 V%s" % (A.num(c * col), A.num(h - 8)), stroke="#ffffff", stroke_opacity=0.07,
                   stroke_width=2))
    soft_spot(svg, w / 2, 0, w * 0.45, "#9a8cff", 0.18)
    A.starfield(svg, w, h, 23, 40)
    svg.add(rrect(0, 0, w, h, 14, fill="none", stroke="#000000", stroke_opacity=0.5, stroke_width=6))
    out.sprite("drop_grid_window", svg, (GRID_W, GRID_H), (0.5, 0.5))


def build_grid_frame(out):
    b = 16
    w, h = round(GRID_W * A.PX_PER_UNIT) + 2 * b, round(GRID_H * A.PX_PER_UNIT) + 2 * b
    svg = Svg(w, h)
    svg.add(el("path", d=A.ring_d(0, 0, w, h, 22, b, 10), fill_rule="evenodd",
               fill=svg.vertical([(0, "#fff3b0"), (0.08, A.GOLD), (0.5, A.BRASS), (0.92, "#8a5a14"), (1, A.SHADOW)], 0, h)))
    svg.add(rrect(1.5, 1.5, w - 3, h - 3, 21, fill="none", stroke="#3a2404", stroke_width=3))
    for x in (b / 2, w - b / 2):
        for k in range(5):
            A.rivet(svg, x, b + 10 + k * (h - 2 * b - 20) / 4, 3.2)
    out.sprite("drop_grid_frame", svg, (w / A.PX_PER_UNIT, h / A.PX_PER_UNIT), (0.5, 0.5))


def build_trap_door(out):
    w, h = round(DOOR_W * A.PX_PER_UNIT), max(9, round(DOOR_H * A.PX_PER_UNIT))
    svg = Svg(w, h)
    svg.add(rrect(0, 0, w, h, 3, fill=svg.vertical([(0, "#ffe58a"), (0.5, A.BRASS), (1, A.SHADOW)], 0, h),
                  stroke="#3a2404", stroke_width=1))
    for x in (5, w - 5):
        A.rivet(svg, x, h / 2, 2)
    out.sprite("drop_trap_door", svg, (DOOR_W, DOOR_H), (0.5, 0.5))


def build_spark(out):
    svg = Svg(40, 40)
    soft_spot(svg, 20, 20, 19, "#ffe27a", 0.9)
    twinkle(svg, 20, 20, 16, "#ffffff")
    out.sprite("drop_spark", svg, (0.5, 0.5), (0.5, 0.5))


def build_free_spin_badge(out):
    svg = Svg(200, 56)
    svg.add(rrect(2, 4, 196, 50, 25, fill="#000000", fill_opacity=0.4))
    svg.add(rrect(2, 2, 196, 48, 24, fill=svg.vertical([(0, "#1fb7e8"), (1, "#04406a")], 2, 50),
                  stroke=svg.vertical(GOLD_STOPS, 2, 50), stroke_width=3))
    lettering(svg, "FREE SPINS", 82, 27, 20, stops=WHITE_STOPS, outline="#022036", outline_ratio=0.5, shadow=0.0)
    out.sprite("drop_free_spins", svg, (200 / A.PX_PER_UNIT, 56 / A.PX_PER_UNIT), (0.5, 0.5))


BUILDERS = [build_tiles, build_grid_window, build_grid_frame, build_trap_door, build_spark, build_free_spin_badge]
