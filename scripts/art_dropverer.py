"""Vector art of the cascading slot "DropVerer": its symbol tiles (tall tiles drawn about their
centre, 1.7 x 2.408 units, each with three win frames), the wild and comet emblems, the grid
window and frame, the title, the trap doors, the spark of an exploding symbol, the free-spin
counter and announcement, the glow of a scatter that won free spins, the idle glint and the
square picture of the offer popup.

Run through make_art.py (which calls BUILDERS here); the helpers come from art_reelhaven. World sizes
use the slot camera's 45.45 pixels per unit (17.6 units over 800 pixels).
"""

import contextlib

import art_reelhaven as A
from art_reelhaven import Svg, el, rrect, soft_spot, twinkle, lettering, GOLD_STOPS, WHITE_STOPS

TILE_PX = (240, 340)          # a symbol's picture; its emblem is the reel symbols' 240 x 240 one
SYMBOL_W = 1.7
SYMBOL_H = round(SYMBOL_W * TILE_PX[1] / TILE_PX[0], 3)
TALL_TILE = (12, 12, 216, 316, 30)
EMBLEM_DY = (TILE_PX[1] - 240) / 2
GRID_W, GRID_H = 9.1, 7.55    # grid window, world units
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


@contextlib.contextmanager
def emblem_space(svg, pulse):
    """Draws an emblem of the square reel tiles in the middle of a tall tile: moved down, scaled
    by the win pulse, and with the kit's tile (which clips the emblems' rays) set to the tall one
    as the emblem sees it."""
    square_tile = A.TILE
    x, y, w, h, r = TALL_TILE
    A.TILE = (x, y - EMBLEM_DY, w, h, r)
    svg.open(transform="translate(0 %s) translate(120 120) scale(%s) translate(-120 -120)" % (A.num(EMBLEM_DY), A.num(pulse)))
    try:
        yield
    finally:
        svg.close()
        A.TILE = square_tile


def tall_back(svg, top, bottom, frame):
    x, y, w, h, r = TALL_TILE
    glow = A.GLOW[frame]
    if glow:
        A.glow_rect(svg, x, y, w, h, r, A.LIME, glow)
    svg.add(rrect(x, y + 5, w, h, r, fill="#000000", fill_opacity=0.35))
    svg.add(rrect(x, y, w, h, r, fill=svg.vertical([(0, A.lighter(top, 0.2)), (0.35, top), (1, bottom)], y, y + h)))
    soft_spot(svg, 120, TILE_PX[1] / 2 - 8, 140, A.lighter(top, 0.45), 0.5)
    # Gold pin-stripes above and below the emblem fill the tall tile's ends.
    for yy in (y + 30, y + h - 30):
        svg.add(el("path", d="M%s %s H%s" % (A.num(x + 34), A.num(yy), A.num(x + w - 34)), stroke=A.GOLD,
                   stroke_opacity=0.45, stroke_width=2.5, stroke_linecap="round"))
        A.gold_star(svg, 120, yy, 9, 0.45)
    svg.add(rrect(x + 6, y + 6, w - 12, h - 12, r - 6, fill="none", stroke="#000000", stroke_opacity=0.25,
                  stroke_width=2.5))
    svg.add(rrect(x, y, w, h, r, fill="none", stroke=svg.vertical(GOLD_STOPS, y, y + h), stroke_width=7))
    svg.add(rrect(x + 3.5, y + 3.5, w - 7, h - 7, r - 3, fill="none", stroke="#ffffff", stroke_opacity=0.3,
                  stroke_width=1.5))
    if glow:
        svg.add(rrect(x, y, w, h, r, fill="none", stroke=A.LIME, stroke_opacity=0.75 * glow, stroke_width=4))


def tall_gloss(svg):
    x, y, w, h, r = TALL_TILE
    x0, y0, x1 = x + 7, y + 7, x + w - 7
    svg.add(el("path", d="M%s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s C%s %s %s %s %s %s Z" % tuple(
        A.num(v) for v in (x0, y0 + 120, y0 + r - 3, r - 3, r - 3, x0 + r - 3, y0, x1 - r + 3, r - 3, r - 3, x1,
                           y0 + r - 3, y0 + 90, x1 - 60, y0 + 70, x0 + 64, y0 + 128, x0, y0 + 120)),
               fill=svg.vertical([(0, "#ffffff", 0.24), (1, "#ffffff", 0)], y0, y0 + 128)))


def tall_shine(svg, frame):
    at = A.SHINE_AT[frame]
    if at is None:
        return
    x, y, w, h, r = TALL_TILE
    clip = A.rounded_rect_points(x + 3, y + 3, w - 6, h - 6, r - 3)
    cy, lean = TILE_PX[1] / 2, TILE_PX[1] / 4
    sx = x + w * at
    nx, ny = 0.894, 0.447  # across the band, which leans 26.6 degrees from vertical
    for half, peak in ((30, 0.55), (9, 0.5)):
        band = [(sx - half + lean, 0), (sx + half + lean, 0), (sx + half - lean, TILE_PX[1]),
                (sx - half - lean, TILE_PX[1])]
        shape = A.clip_convex(band, clip)
        if len(shape) < 3:
            continue
        across = half * nx
        paint = svg.linear([(0, "#ffffff", 0), (0.5, "#ffffff", peak), (1, "#ffffff", 0)],
                           sx - nx * across, cy - ny * across, sx + nx * across, cy + ny * across)
        svg.add(el("path", d=A.poly_d(shape), fill=paint))
        sx += 52


def tall_symbol_svg(name, frame):
    top, bottom, emblem = TILES[name]
    svg = Svg(*TILE_PX)
    tall_back(svg, top, bottom, frame)
    with emblem_space(svg, A.PULSE[frame]):
        emblem(svg)
    tall_gloss(svg)
    tall_shine(svg, frame)
    if frame == 2:
        twinkle(svg, 200, 44, 14)
        twinkle(svg, 38, TILE_PX[1] - 44, 10)
    return svg


def build_tiles(out):
    size = (SYMBOL_W, SYMBOL_H)
    for name in TILES:
        out.sprite(name, tall_symbol_svg(name, 0), size, (0.5, 0.5))
        for frame in (1, 2, 3):
            out.sprite("%s_f%d" % (name, frame), tall_symbol_svg(name, frame), size, (0.5, 0.5))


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


FREE_SPINS_PILL = (300, 60)     # pixels; it covers the title while free spins run


def build_free_spin_badge(out):
    w, h = FREE_SPINS_PILL
    svg = Svg(w, h)
    A.glow_rect(svg, 6, 6, w - 12, h - 12, 24, "#8fe8ff", 0.7, widths=(12, 8, 5, 2))
    A.gold_rimmed_plate(svg, 6, 6, w - 12, h - 12, 24, [(0, "#1fb7e8"), (1, "#04406a")], 3.5, drop=2)
    svg.add(rrect(w - 84, 12, 66, h - 24, 16, fill="#021a2c", fill_opacity=0.75, stroke=A.GOLD, stroke_width=2))
    lettering(svg, "FREE SPINS", 112, h / 2, 22, stops=WHITE_STOPS, outline="#022036", outline_ratio=0.5, shadow=0.0)
    A.gold_star(svg, 24, h / 2, 10, 0.45)
    out.sprite("drop_free_spins", svg, A.world(w, h), (0.5, 0.5))


def build_title(out):
    """The machine's name on a violet marquee that sits over the top of the grid's frame."""
    w, h = 300, 58
    svg = Svg(w, h)
    soft_spot(svg, w / 2, h / 2, 150, "#ffd54a", 0.25)
    A.gold_rimmed_plate(svg, 20, 6, w - 40, h - 16, 20, [(0, "#6a3cc8"), (0.5, "#3a1a8a"), (1, "#1a0a46")], 3.5, drop=4)
    svg.add(rrect(32, 10, w - 64, 12, 6, fill="#ffffff", fill_opacity=0.14))
    lettering(svg, "DROPVERER", w / 2, h / 2 - 2, 28, glow="#ffd54a", max_width=210)
    for x in (34, w - 34):
        A.gold_star(svg, x, h / 2 - 2, 11, 0.45)
    out.sprite("drop_title", svg, A.world(w, h), (0.5, 0.5))


def build_free_spins_won(out):
    """The announcement behind "N FREE SPINS!": a cyan burst, comets and a ribbon that the game
    writes the text on."""
    w, h = 460, 230
    svg = Svg(w, h)
    A.sunburst(svg, w / 2, h / 2, 230, "#8fe8ff", 0.5, 18)
    soft_spot(svg, w / 2, h / 2, 160, "#e0fbff", 0.55)
    A.ribbon(svg, 40, 82, 380, 70, "#1fb7e8", "#04406a")
    for (x, y, s) in ((w / 2, 46, 30), (w / 2 - 70, 56, 18), (w / 2 + 70, 56, 18)):
        A.gold_star(svg, x, y, s)
    for (x, y, s) in ((36, 60, 12), (426, 70, 14), (90, 196, 10), (370, 200, 12), (230, 206, 9)):
        twinkle(svg, x, y, s, "#f0fdff")
    out.sprite("drop_free_spins_won", svg, A.world(w, h), (0.5, 0.5))


def build_scatter_glow(out):
    """The glowing cyan frame laid over a scatter that won free spins (its centre left clear so
    the comet shows through), a little larger than the tile."""
    pad = 30
    w, h = TILE_PX[0] + 2 * pad, TILE_PX[1] + 2 * pad
    svg = Svg(w, h)
    x, y, tw, th, r = TALL_TILE
    x, y = x + pad, y + pad
    A.glow_rect(svg, x, y, tw, th, r, "#4fd8ff", 1.5, widths=(34, 22, 12, 6))
    svg.add(rrect(x, y, tw, th, r, fill="none", stroke="#e0fbff", stroke_width=5))
    svg.add(rrect(x + 10, y + 10, tw - 20, th - 20, r - 8, fill="#8fe8ff", fill_opacity=0.12))
    for (cx, cy, size) in ((x + 8, y + 8, 22), (x + tw - 8, y + th - 8, 22), (x + tw - 10, y + 14, 14),
                           (x + 12, y + th - 16, 12)):
        twinkle(svg, cx, cy, size, "#f0fdff")
    out.sprite("drop_scatter_glow", svg, (SYMBOL_W * w / TILE_PX[0], SYMBOL_H * h / TILE_PX[1]), (0.5, 0.5))


def build_glint(out):
    """A star-shaped glint that twinkles on a resting symbol between drops."""
    svg = Svg(64, 64)
    soft_spot(svg, 32, 32, 30, "#fff3b0", 0.6)
    twinkle(svg, 32, 32, 28, "#ffffff")
    svg.add(el("path", d=A.poly_d(A.star_points(32, 32, 14, 3, 4, -45)), fill="#ffffff", fill_opacity=0.7))
    out.sprite("drop_glint", svg, (1.1, 1.1), (0.5, 0.5))


def build_offer(out):
    """The cascade's offer popup, square like its 300 x 300 box: the title ribbon, the x2 medal and
    what the offer gives above the two rows of buttons the game draws (from y = 160 down)."""
    w = h = 300
    svg = Svg(w, h)
    A.card(svg, 4, 4, w - 8, h - 16, 43)
    svg.add(rrect(18, 150, w - 36, 136, 18, fill="#000000", fill_opacity=0.28, stroke=A.BRASS, stroke_width=1.5,
                  stroke_opacity=0.6))
    A.ribbon(svg, 44, 10, 212, 44, "#f0283a", "#7a0414")
    lettering(svg, "DOUBLE PAYOUT", w / 2, 32, 20, max_width=176)
    A.x2_medal(svg, 78, 104, 30)
    lettering(svg, "ALL WINS x2", 196, 92, 19, stops=WHITE_STOPS, outline="#140830", max_width=150)
    lettering(svg, "FOR 5 MIN", 196, 120, 15, outline="#140830", shadow=0.0, max_width=130)
    for (x, y, s) in ((28, 66, 8), (274, 70, 9), (150, 142, 6)):
        twinkle(svg, x, y, s)
    out.sprite("drop_offer", svg, A.world(w, h), (0.5, 0.5), (w, h))


PAYS_PANEL = (420, 350)    # pixels of the pays panel laid over the grid
PAYS_ROWS = 6
PAYS_ROWS_TOP = 90         # below the title and the column headers; make_dropverer_scene.py lays the rows here


def build_pays_button(out):
    """PAYS as a wide pill, the right-hand partner of MAX BET under the spin button."""
    style = A.ButtonStyle(120, 56, "#5ae0b0", "#0a6a4a")
    icon = A.text_icon("PAYS", 22, "#03382a", max_width=92)
    for state in ("up", "down"):
        svg = A.button_svg(style, state, icon)
        out.sprite("drop_btn_pays_%s" % state, svg, A.world(svg.w, svg.h), (0.5, 0.5))


def build_pays_panel(out):
    """The pays panel's plate: a gold-framed card with its title and a band per row; the game's
    scene lays the symbols and their pays over the bands."""
    w, h = PAYS_PANEL
    svg = Svg(w, h)
    svg.add(rrect(3, 7, w - 6, h - 8, 20, fill="#000000", fill_opacity=0.5))
    svg.add(rrect(3, 3, w - 6, h - 8, 20, fill=svg.vertical(GOLD_STOPS, 3, h - 5), stroke="#3a2404", stroke_width=2.5))
    svg.add(rrect(10, 10, w - 20, h - 22, 14, fill=svg.vertical([(0, "#24125a"), (0.5, "#150c3e"), (1, "#0b0f2e")],
                                                                 10, h - 12), stroke="#000000", stroke_width=2))
    A.starfield(svg, w, h, 29, 30)
    lettering(svg, "PAYS", w / 2, 34, 26, glow="#ffd54a", glow_strength=0.6)
    lettering(svg, "PER COIN OF LINE BET", w / 2, 58, 11, stops=WHITE_STOPS, outline="#140830", shadow=0.0, shine=0.0)
    top, bottom = PAYS_ROWS_TOP, h - 22
    row_h = (bottom - top) / PAYS_ROWS
    for r in range(PAYS_ROWS):
        if r % 2 == 0:
            svg.add(rrect(20, top + r * row_h + 1, w - 40, row_h - 2, 8, fill="#ffffff", fill_opacity=0.07))
    out.sprite("drop_pays_panel", svg, A.world(w, h), (0.5, 0.5))


BUILDERS = [build_tiles, build_grid_window, build_grid_frame, build_trap_door, build_spark, build_free_spin_badge,
            build_title, build_free_spins_won, build_scatter_glow, build_glint, build_offer,
            build_pays_button, build_pays_panel]
