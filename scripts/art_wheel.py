#!/usr/bin/env python3
"""The fortune wheel's vector art, written by make_art.py into data/art/ with the rest.

Five skins share one layout; each skin is one picture in each of the four skin folders
(Skins/Chunk: the slice, Skins/Dot: the peg light, Skins/Border: the rim, Skins/BgArrow: the
pointer's medallion), named theme1..theme5 so that name order is theme order. The lit slice, the
lit peg, the pointer, the hub, the reward icons, the buttons and the score banner are shared.

World sizes follow the wheel scene's camera (17.6 units over 800 pixels, as the slot's). The wheel
is centred on its own origin: slices reach radius 4.0, the peg ring sits at 4.3, the rim spans
3.95..4.7.

Index
  [SECTION] Skins and sizes
  [SECTION] Slices and pegs
  [SECTION] Rim, pointer and hub
  [SECTION] Reward icons
  [SECTION] Buttons, banner and title
"""

import math

import art_reelhaven as art
from art_reelhaven import Svg, el, rrect, poly_d, num, lettering, mix, darker, lighter, GOLD_STOPS

# [SECTION] Skins and sizes -------------------------------------------------------------------------

# name, slice colour (rim side), slice colour (hub side), metal stops of the rim, peg colour
SKINS = [
    ("Royal", "#7a3ae0", "#220a52", GOLD_STOPS, "#ffd54a"),
    ("Ruby", "#e8344e", "#4a0614", GOLD_STOPS, "#ffb04a"),
    ("Emerald", "#1fc27a", "#04381e", [(0, "#ffffff"), (0.35, "#d8dde8"), (0.6, "#8a94a8"), (1, "#3a4252")], "#b8ffe0"),
    ("Sapphire", "#2f7cf0", "#061a4a", [(0, "#ffffff"), (0.35, "#cfe0ff"), (0.6, "#7a8ab8"), (1, "#2a3258")], "#9ad8ff"),
    ("Midnight", "#3a3a58", "#07070f", [(0, "#fff3b0"), (0.3, "#f5c542"), (0.7, "#b8862b"), (1, "#3a2404")], "#ff8ad8"),
]

SLICE_R = 4.0
HALF_ANGLE = math.radians(11.25)
SLICE_W = 2 * SLICE_R * math.sin(HALF_ANGLE)
PX = 60  # picture pixels per world unit (the rasteriser scales to the size on screen)


def wedge_points(w, h, inset=0.0):
    """The slice outline in picture pixels: apex at the bottom centre, the arc on top."""
    cx, cy = w / 2, h
    r = h - inset
    pts = [(cx, cy - inset * 1.5)]
    for i in range(17):
        a = -HALF_ANGLE + 2 * HALF_ANGLE * i / 16
        edge = r - inset * 0.2
        pts.append((cx + math.sin(a) * edge * (1 - inset / max(r, 1) * 0.6), cy - math.cos(a) * edge))
    return pts


# [SECTION] Slices and pegs -------------------------------------------------------------------------

def slice_svg(outer, inner, lit=False):
    w, h = SLICE_W * PX, SLICE_R * PX
    svg = Svg(w, h)
    outline = wedge_points(w, h)
    body = svg.radial([(0, inner), (0.55, mix(inner, outer, 0.7)), (0.92, outer), (1, lighter(outer, 0.35))],
                      w / 2, h, h)
    svg.add(el("path", d=poly_d(outline), fill=body))
    # Light falls from the rim towards the hub.
    svg.add(el("path", d=poly_d(wedge_points(w, h, 6)), fill=svg.vertical(
        [(0, "#ffffff", 0.28 if not lit else 0.5), (0.45, "#ffffff", 0.05), (1, "#000000", 0.25)], 0, h)))
    if lit:
        svg.add(el("path", d=poly_d(wedge_points(w, h, 3)), fill="none", stroke="#fff6b0", stroke_width=7,
                   stroke_opacity=0.9, stroke_linejoin="round"))
    # Gold spokes along both edges.
    svg.add(el("path", d=poly_d(outline, closed=False), fill="none", stroke=svg.vertical(GOLD_STOPS, 0, h),
               stroke_width=3.2, stroke_linejoin="round"))
    return svg


def peg_svg(colour, lit=False):
    size = 0.34 * PX if not lit else 0.5 * PX
    svg = Svg(size, size)
    c = size / 2
    if lit:
        svg.add(el("circle", cx=c, cy=c, r=c, fill=svg.radial([(0, "#fffbe0", 0.95), (0.45, "#ffe27a", 0.7),
                                                             (1, "#ffb020", 0)], c, c, c)))
        r = c * 0.48
        svg.add(el("circle", cx=c, cy=c, r=r, fill=svg.radial([(0, "#ffffff"), (0.6, "#fff3a0"), (1, "#ffc830")],
                                                            c - r * 0.3, c - r * 0.3, r * 1.2)))
        return svg
    r = c * 0.9
    svg.add(el("circle", cx=c, cy=c + 1, r=r, fill="#000000", fill_opacity=0.45))
    svg.add(el("circle", cx=c, cy=c, r=r, fill=svg.vertical(GOLD_STOPS, c - r, c + r)))
    svg.add(el("circle", cx=c, cy=c, r=r * 0.62, fill=svg.radial([(0, lighter(colour, 0.5)), (1, darker(colour, 0.45))],
                                                               c - r * 0.2, c - r * 0.25, r)))
    svg.add(el("circle", cx=c - r * 0.22, cy=c - r * 0.25, r=r * 0.18, fill="#ffffff", fill_opacity=0.7))
    return svg


def build_slices_and_pegs(out):
    size = (round(SLICE_W, 3), SLICE_R)
    for i, (name, outer, inner, metal, peg) in enumerate(SKINS, start=1):
        out.sprite("Skins/Chunk/theme%d" % i, slice_svg(outer, inner), size, (0.5, 0), file="wheel_chunk_theme%d" % i)
        out.sprite("Skins/Dot/theme%d" % i, peg_svg(peg), (0.34, 0.34), (0.5, 0.5), file="wheel_dot_theme%d" % i)
    out.sprite("wheel_chunk_lit", slice_svg("#ffe27a", "#b86a0a", lit=True), size, (0.5, 0))
    out.sprite("wheel_dot_lit", peg_svg("#ffffff", lit=True), (0.5, 0.5), (0.5, 0.5))


# [SECTION] Rim, pointer and hub ----------------------------------------------------------------------

def rim_svg(metal, accent):
    outer, inner = 4.7, 3.95
    size = 2 * outer * PX
    svg = Svg(size, size)
    c = size / 2
    ro, ri = outer * PX, inner * PX
    svg.add(el("circle", cx=c, cy=c, r=ro - 2, fill="none", stroke="#000000", stroke_width=10, stroke_opacity=0.35))
    ring = svg.linear(metal, 0, 0, size, size)
    mid = (ro + ri) / 2
    svg.add(el("circle", cx=c, cy=c, r=mid, fill="none", stroke=ring, stroke_width=ro - ri))
    svg.add(el("circle", cx=c, cy=c, r=mid, fill="none", stroke=darker(accent, 0.55), stroke_width=(ro - ri) * 0.46))
    svg.add(el("circle", cx=c, cy=c, r=mid, fill="none", stroke=accent, stroke_width=(ro - ri) * 0.3,
               stroke_opacity=0.35))
    for r, op in ((ro - 3, 0.55), (ri + 2, 0.4)):
        svg.add(el("circle", cx=c, cy=c, r=r, fill="none", stroke="#ffffff", stroke_width=2.5, stroke_opacity=op))
    # The inner lip shades the slices.
    svg.add(el("circle", cx=c, cy=c, r=ri - 6, fill="none", stroke="#000000", stroke_width=12, stroke_opacity=0.3))
    return svg


def medallion_svg(metal, accent):
    size = 1.5 * PX
    svg = Svg(size, size)
    c = size / 2
    svg.add(el("circle", cx=c, cy=c + 2, r=c - 2, fill="#000000", fill_opacity=0.45))
    svg.add(el("circle", cx=c, cy=c, r=c - 3, fill=svg.linear(metal, 0, 0, size, size)))
    svg.add(el("circle", cx=c, cy=c, r=c * 0.7, fill=svg.radial([(0, lighter(accent, 0.3)), (1, darker(accent, 0.6))],
                                                              c, c - c * 0.3, c)))
    art.gold_star(svg, c, c, c * 0.42)
    return svg


def pointer_svg():
    w, h = 0.9 * PX, 1.3 * PX
    svg = Svg(w, h)
    pts = [(w * 0.08, h * 0.12), (w * 0.92, h * 0.12), (w * 0.5, h * 0.98)]
    svg.open(transform="translate(0 3)")
    svg.add(el("path", d=poly_d(pts), fill="#000000", fill_opacity=0.5, stroke="#000000", stroke_width=6,
               stroke_linejoin="round"))
    svg.close()
    svg.add(el("path", d=poly_d(pts), fill=svg.vertical(GOLD_STOPS, 0, h), stroke="#5a3a0a", stroke_width=4,
               stroke_linejoin="round"))
    svg.add(el("path", d=poly_d([(w * 0.5, h * 0.2), (w * 0.5, h * 0.86), (w * 0.28, h * 0.2)]), fill="#ffffff",
               fill_opacity=0.35))
    svg.add(el("circle", cx=w / 2, cy=h * 0.2, r=w * 0.13, fill="#e0424e", stroke="#5a3a0a", stroke_width=3))
    return svg


def hub_svg():
    size = 1.7 * PX
    svg = Svg(size, size)
    c = size / 2
    svg.add(el("circle", cx=c, cy=c + 3, r=c - 2, fill="#000000", fill_opacity=0.5))
    svg.add(el("circle", cx=c, cy=c, r=c - 3, fill=svg.linear(GOLD_STOPS, 0, 0, size, size)))
    svg.add(el("circle", cx=c, cy=c, r=c * 0.74, fill=svg.radial([(0, "#3a2a8a"), (1, "#0a0824")], c, c * 0.8, c)))
    art.gold_star(svg, c, c, c * 0.56)
    return svg


def build_rim_pointer_hub(out):
    for i, (name, outer, inner, metal, peg) in enumerate(SKINS, start=1):
        out.sprite("Skins/Border/theme%d" % i, rim_svg(metal, outer), (9.4, 9.4), (0.5, 0.5), file="wheel_rim_theme%d" % i)
        out.sprite("Skins/BgArrow/theme%d" % i, medallion_svg(metal, outer), (1.5, 1.5), (0.5, 0.5),
                   file="wheel_medallion_theme%d" % i)
    out.sprite("wheel_pointer", pointer_svg(), (0.9, 1.3), (0.5, 0.5))
    out.sprite("wheel_hub", hub_svg(), (1.7, 1.7), (0.5, 0.5))
    svg = Svg(480, 480)
    svg.add(el("circle", cx=240, cy=240, r=240, fill=svg.radial(
        [(0, "#ffe27a", 0.45), (0.6, "#c04ad8", 0.18), (1, "#2a0d45", 0)], 240, 240, 240)))
    out.sprite("wheel_glow", svg, (12.5, 12.5), (0.5, 0.5))


# [SECTION] Reward icons ------------------------------------------------------------------------------

def icon_coins(svg, s):
    for dx, dy, r in ((-0.16, 0.1, 0.26), (0.16, 0.12, 0.26), (0.0, -0.12, 0.3)):
        art.coin(svg, s * (0.5 + dx), s * (0.5 + dy), s * r)


def icon_diamond(svg, s):
    top, girdle, tip = s * 0.22, s * 0.4, s * 0.86
    left, right = s * 0.1, s * 0.9
    svg.add(el("path", d=poly_d([(s * 0.28, top), (s * 0.72, top), (right, girdle), (s * 0.5, tip), (left, girdle)]),
               fill=svg.linear([(0, "#e8fbff"), (0.5, "#5ad8ff"), (1, "#1a6ad8")], 0, top, s, tip),
               stroke="#0a2a6a", stroke_width=s * 0.03, stroke_linejoin="round"))
    svg.add(el("path", d=poly_d([(s * 0.28, top), (s * 0.5, girdle), (s * 0.72, top)]), fill="#ffffff", fill_opacity=0.6))
    svg.add(el("path", d=poly_d([(left, girdle), (s * 0.5, girdle), (s * 0.5, tip)]), fill="#0a3a9a", fill_opacity=0.3))
    art.twinkle(svg, s * 0.78, s * 0.2, s * 0.12)


def icon_time(svg, s):
    art.stopwatch(svg, s * 0.5, s * 0.54, s * 0.34)


def icon_magnet(svg, s):
    cx, cy, r, t = s * 0.5, s * 0.44, s * 0.28, s * 0.16
    d = ("M%s %s V%s A%s %s 0 0 1 %s %s V%s H%s V%s A%s %s 0 0 0 %s %s V%s Z"
         % (num(cx - r - t / 2), num(s * 0.86), num(cy), num(r + t / 2), num(r + t / 2), num(cx + r + t / 2), num(cy),
            num(s * 0.86), num(cx + r - t / 2), num(cy), num(r - t / 2), num(r - t / 2), num(cx - r + t / 2), num(cy),
            num(s * 0.86)))
    svg.add(el("path", d=d, fill=svg.linear([(0, "#ff8a8a"), (1, "#b0121e")], 0, 0, s, s), stroke="#4a0208",
               stroke_width=s * 0.03))
    for x in (cx - r, cx + r):
        svg.add(el("rect", x=x - t / 2, y=s * 0.72, width=t, height=s * 0.14, fill="#e8ecf4", stroke="#4a4a5a",
                   stroke_width=s * 0.02))


def icon_shield(svg, s):
    pts = [(s * 0.5, s * 0.1), (s * 0.86, s * 0.22), (s * 0.8, s * 0.58), (s * 0.5, s * 0.9), (s * 0.2, s * 0.58),
           (s * 0.14, s * 0.22)]
    svg.add(el("path", d=poly_d(pts), fill=svg.vertical(GOLD_STOPS, s * 0.1, s * 0.9), stroke="#5a3a0a",
               stroke_width=s * 0.03, stroke_linejoin="round"))
    inner = [(s * 0.5, s * 0.2), (s * 0.76, s * 0.29), (s * 0.71, s * 0.55), (s * 0.5, s * 0.79), (s * 0.29, s * 0.55),
             (s * 0.24, s * 0.29)]
    svg.add(el("path", d=poly_d(inner), fill=svg.vertical([(0, "#5a8aff"), (1, "#1a2a8a")], s * 0.2, s * 0.8)))
    art.gold_star(svg, s * 0.5, s * 0.47, s * 0.17)


ICONS = [("coins", icon_coins), ("diamond", icon_diamond), ("time", icon_time), ("magnet", icon_magnet),
         ("shield", icon_shield)]


def build_icons(out):
    for name, draw in ICONS:
        s = 0.9 * PX
        svg = Svg(s, s)
        draw(svg, s)
        out.sprite("wheel_icon_%s" % name, svg, (0.9, 0.9), (0.5, 0.5))


# [SECTION] Buttons, banner and title -------------------------------------------------------------------

WHEEL_BUTTONS = [
    ("btn_wheel_paid", art.ButtonStyle(176, 60, "#ffcf4a", "#b86a0a"), "SPIN", "#3a1c02"),
    ("btn_wheel_free", art.ButtonStyle(176, 60, "#7cff6b", "#1a8a2a"), "FREE SPIN", "#053a0a"),
    ("btn_wheel_collect", art.ButtonStyle(176, 60, "#c86aff", "#5a1a9a"), "COLLECT", "#22063a"),
]


def build_wheel_buttons(out):
    for name, style, label, outline in WHEEL_BUTTONS:
        icon = art.text_icon(label, 24, outline, max_width=style.w - 36)
        for state in ("up", "down"):
            svg = art.button_svg(style, state, icon)
            out.sprite("%s_%s" % (name, state), svg, art.world(svg.w, svg.h), (0.5, 0.5))


def build_banner_and_title(out):
    svg = Svg(360, 110)
    art.ribbon(svg, 40, 40, 280, 60, "#9a3ae8", "#3a0a78")
    lettering(svg, "YOU WIN", 180, 24, 30, glow="#fff06a")
    out.sprite("wheel_score_banner", svg, art.world(360, 110), (0.5, 0.5))
    svg = Svg(400, 70)
    lettering(svg, "FORTUNE WHEEL", 200, 36, 40, glow="#ff5ad8", glow_strength=0.8, max_width=380)
    out.sprite("wheel_title", svg, art.world(400, 70), (0.5, 0.5))
    svg = Svg(260, 40)
    svg.add(rrect(2, 4, 256, 34, 17, fill="#000000", fill_opacity=0.35))
    svg.add(rrect(2, 2, 256, 34, 17, fill=svg.vertical([(0, "#0a0820"), (1, "#221a50")], 2, 36),
                  stroke=svg.vertical(GOLD_STOPS, 2, 36), stroke_width=2.5))
    out.sprite("wheel_timer_pill", svg, art.world(260, 40), (0.5, 0.5))


BUILDERS = [build_slices_and_pegs, build_rim_pointer_hub, build_icons, build_wheel_buttons, build_banner_and_title]
