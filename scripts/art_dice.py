"""Vector art of the dice table: the red die's six faces (one picture the die mesh maps), the felt,
the rails, the start and end panels, the start picture of the GUI pass, the tap prompt and the
back button.

Run through make_art.py (which calls BUILDERS here); the helpers come from art_reelhaven.
World sizes assume the dice camera's 24 pixels per unit (about 20 x 34 units on the screen).
"""

import random

from art_reelhaven import (Svg, el, rrect, poly_d, star_points, card, lettering, button_svg, ButtonStyle,
                           GOLD, IVORY, GOLD_STOPS, METAL_STOPS, WHITE_STOPS)

DICE_PX_PER_UNIT = 24  # the dice camera shows about 20 x 34 units on the 480 x 800 screen
DIE_CELL = 128          # one face of the die picture; six faces in 3 columns x 2 rows
DIE_RED_STOPS = [(0, "#f0465a"), (0.55, "#d01c34"), (1, "#a30f22")]

# Pip centres per side on a unit face (0..1 across, 0..1 down).
PIPS = {
    1: [(0.5, 0.5)],
    2: [(0.27, 0.27), (0.73, 0.73)],
    3: [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)],
    4: [(0.27, 0.27), (0.73, 0.27), (0.27, 0.73), (0.73, 0.73)],
    5: [(0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)],
    6: [(0.28, 0.22), (0.72, 0.22), (0.28, 0.5), (0.72, 0.5), (0.28, 0.78), (0.72, 0.78)],
}


def die_face(svg, x, y, side):
    """One face: red with a darker rim (the bevels take the rim's colour) and sunken white pips."""
    c = DIE_CELL
    svg.add(el("rect", x=x, y=y, width=c, height=c, fill="#8a0c1c"))
    svg.add(rrect(x + 5, y + 5, c - 10, c - 10, 16, fill=svg.linear(DIE_RED_STOPS, x, y, x + c, y + c)))
    svg.add(rrect(x + 10, y + 8, c - 20, 22, 11, fill=svg.vertical([(0, "#ffffff", 0.22), (1, "#ffffff", 0)], y + 8,
                                                                     y + 30)))
    r = c * (0.095 if side != 1 else 0.13)
    for px, py in PIPS[side]:
        cx, cy = x + px * c, y + py * c
        svg.add(el("circle", cx=cx, cy=cy + 1.5, r=r + 1.5, fill="#5a0610", fill_opacity=0.55))
        svg.add(el("circle", cx=cx, cy=cy, r=r, fill=svg.radial([(0, "#ffffff"), (0.7, "#f4eee6"), (1, "#c9bfb4")],
                                                             cx - r * 0.3, cy - r * 0.3, r * 1.3)))


def build_die_faces(out):
    """The red d6: side k in column (k-1) % 3, row (k-1) // 3, as the die mesh maps it."""
    svg = Svg(3 * DIE_CELL, 2 * DIE_CELL)
    for side in range(1, 7):
        die_face(svg, ((side - 1) % 3) * DIE_CELL, ((side - 1) // 3) * DIE_CELL, side)
    out.sprite("die_d6_red_dots", svg, (3, 2), (0.5, 0.5), (3 * DIE_CELL, 2 * DIE_CELL))


def build_dice_felt(out, w_units=18, d_units=26):
    """The table top: green felt with a soft vignette, a gold inlay line and a star in the middle."""
    w, h = w_units * DICE_PX_PER_UNIT, d_units * DICE_PX_PER_UNIT
    svg = Svg(w, h)
    svg.add(el("rect", x=0, y=0, width=w, height=h, fill=svg.radial([(0, "#1f8a4c"), (0.6, "#136b39"), (1, "#0a4324")],
                                                                    w / 2, h / 2, h * 0.62)))
    rng = random.Random(14)
    for _ in range(900):
        svg.add(el("circle", cx=round(rng.uniform(0, w), 1), cy=round(rng.uniform(0, h), 1), r=0.9,
                   fill=rng.choice(("#0b4a27", "#2a9a5a")), fill_opacity=0.35))
    svg.add(rrect(18, 18, w - 36, h - 36, 26, fill="none", stroke=GOLD, stroke_width=3, stroke_opacity=0.75))
    svg.add(rrect(26, 26, w - 52, h - 52, 20, fill="none", stroke=GOLD, stroke_width=1.2, stroke_opacity=0.5))
    star = star_points(w / 2, h / 2, 70, 30)
    svg.add(el("path", d=poly_d(star), fill="none", stroke=GOLD, stroke_width=2.5, stroke_opacity=0.35))
    out.sprite("dice_felt", svg, (w_units, d_units), (0.5, 0.5), (w, h))


def build_dice_rail(out, length_units=24, height_units=2):
    """A padded rail around the table: brass cap over dark leather."""
    w, h = length_units * DICE_PX_PER_UNIT, height_units * DICE_PX_PER_UNIT
    svg = Svg(w, h)
    svg.add(el("rect", x=0, y=0, width=w, height=h, fill=svg.vertical([(0, "#5a1a2a"), (0.5, "#3a0c1a"), (1, "#1a0410")],
                                                                      0, h)))
    svg.add(el("rect", x=0, y=0, width=w, height=h * 0.28, fill=svg.vertical(METAL_STOPS, 0, h * 0.28)))
    for i in range(1, int(length_units / 2)):
        svg.add(el("circle", cx=i * 2 * DICE_PX_PER_UNIT, cy=h * 0.62, r=2.4, fill=GOLD, fill_opacity=0.8))
    out.sprite("dice_rail", svg, (length_units, height_units), (0.5, 0.0), (w, h))


def build_dice_panels(out):
    """The start and end panels behind the scene's texts, and the start picture of the GUI pass."""
    for name, w, h, seed in (("dice_panel_start", 340, 140, 71), ("dice_panel_end", 340, 180, 72)):
        svg = Svg(w, h)
        card(svg, 6, 6, w - 12, h - 20, seed)
        out.sprite(name, svg, (w / DICE_PX_PER_UNIT, h / DICE_PX_PER_UNIT), (0.5, 0.5), (w, h))
    w, h = 360, 96
    svg = Svg(w, h)
    svg.add(rrect(4, 8, w - 8, h - 12, 40, fill="#000000", fill_opacity=0.35))
    svg.add(rrect(4, 4, w - 8, h - 12, 40, fill=svg.vertical(GOLD_STOPS, 4, h - 8), stroke="#3a2404", stroke_width=3))
    svg.add(rrect(14, 12, w - 28, h - 28, 32, fill=svg.vertical([(0, "#e0424e"), (1, "#8a0c1c")], 12, h - 16)))
    lettering(svg, "TAP TO THROW", w / 2, h / 2 - 4, 34, stops=WHITE_STOPS, outline="#4a0410")
    out.sprite("dice_start_box", svg, (w / DICE_PX_PER_UNIT, h / DICE_PX_PER_UNIT), (0.5, 0.5), (w, h))


def build_dice_hand(out):
    """The tap prompt: a pointing finger over a ring."""
    s = 96
    svg = Svg(s, s)
    svg.add(el("circle", cx=40, cy=36, r=26, fill="none", stroke="#ffffff", stroke_width=4, stroke_opacity=0.7))
    svg.add(el("circle", cx=40, cy=36, r=14, fill="#ffffff", fill_opacity=0.35))
    finger = [(36, 36), (44, 36), (46, 62), (64, 60), (72, 70), (68, 92), (40, 92), (30, 70), (36, 64)]
    svg.add(el("path", d=poly_d(finger), fill=IVORY, stroke="#3a2404", stroke_width=3, stroke_linejoin="round"))
    out.sprite("dice_tap_hand", svg, (s / DICE_PX_PER_UNIT, s / DICE_PX_PER_UNIT), (0.5, 0.5), (s, s))


def build_dice_back(out):
    """The back button: a gold arrow on violet, up and down."""
    def arrow(svg, cx, cy):
        pts = [(cx - 16, cy), (cx - 2, cy - 13), (cx - 2, cy - 5), (cx + 15, cy - 5), (cx + 15, cy + 5),
               (cx - 2, cy + 5), (cx - 2, cy + 13)]
        svg.add(el("path", d=poly_d(pts), fill=svg.vertical(GOLD_STOPS, cy - 13, cy + 13), stroke="#3a2404",
                   stroke_width=2, stroke_linejoin="round"))
    style = ButtonStyle(72, 72, "#8a5ae8", "#2a0a6a")
    for state in ("up", "down"):
        svg = button_svg(style, state, arrow)
        out.sprite("btn_dice_back_" + state, svg, (svg.w / DICE_PX_PER_UNIT, svg.h / DICE_PX_PER_UNIT), (0.5, 0.5),
                   (svg.w, svg.h))


BUILDERS = [build_die_faces, build_dice_felt, build_dice_rail, build_dice_panels, build_dice_hand, build_dice_back]
