#!/usr/bin/env python3
"""The slot scene's vector art and the drawing kit every scene's art is made with.

make_art.py writes it into data/art/ with the other scenes' art (scripts/art_*.py), which take
their helpers from here. Standard library only, and deterministic: running it twice gives
identical files. The art uses only what SDL2_image's SVG rasteriser draws: paths and basic
shapes, linear and radial gradients, opacity and transforms. Letters and digits are stroked paths
from the small font below; glows are layered translucent shapes, never filters.

Index
  [SECTION] Units and colours
  [SECTION] SVG document builder
  [SECTION] Geometry helpers
  [SECTION] Stroke font and lettering
  [SECTION] Shared emblems (coin, star, chest, bell, sevens, bar plates, gift, trophy)
  [SECTION] Symbols and their win frames
  [SECTION] Scene pieces
  [SECTION] Buttons
  [SECTION] Pick bonus
  [SECTION] Popups and panels
  [SECTION] Registry
"""

import math
import random

# [SECTION] Units and colours ---------------------------------------------------------------

PX_PER_UNIT = 800 / 17.6  # the slot camera shows about 11 x 17.6 units on the 480 x 800 screen

GOLD = "#f5c542"
BRASS = "#b8862b"
SHADOW = "#5a3a0a"
IVORY = "#fff8e7"
NAVY = "#0b0f2e"
VIOLET = "#2a0d45"
LIME = "#7cff6b"
COIN_GOLD = "#ffd54a"
DANGER = "#e0424e"
TEXT_SECONDARY = "#c9c3e6"

GOLD_STOPS = [(0, "#fff7c8"), (0.38, "#f5c542"), (0.52, "#d89b22"), (0.62, "#f0bb3a"), (1, "#7a4c0c")]
METAL_STOPS = [(0, "#fff3b0"), (0.3, GOLD), (0.7, BRASS), (1, SHADOW)]


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    """Blend colour a towards b by t (0..1)."""
    ca, cb = rgb(a), rgb(b)
    return hexc([ca[i] + (cb[i] - ca[i]) * t for i in range(3)])


def darker(c, t):
    return mix(c, "#000000", t)


def lighter(c, t):
    return mix(c, "#ffffff", t)


# [SECTION] SVG document builder --------------------------------------------------------------

def num(v):
    """Compact number formatting for attributes and path data."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        key = k.rstrip("_").replace("_", "-")
        parts.append('%s="%s"' % (key, num(v) if isinstance(v, (int, float)) else v))
    return " ".join(parts)


def el(tag, **kw):
    return "<%s %s/>" % (tag, attrs(**kw))


class Svg:
    """One SVG document: gradient definitions plus body elements in painting order."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self.count = 0

    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            extra = ' stop-opacity="%s"' % num(op) if op != 1 else ""
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (num(off), col, extra))
        return "".join(out)

    def linear(self, stops, x1, y1, x2, y2, user=True):
        self.count += 1
        gid = "l%d" % self.count
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append('<linearGradient id="%s"%s x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, units, num(x1), num(y1), num(x2), num(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def vertical(self, stops, y1, y2):
        return self.linear(stops, 0, y1, 0, y2)

    def radial(self, stops, cx, cy, r, fx=None, fy=None):
        self.count += 1
        gid = "r%d" % self.count
        focus = ' fx="%s" fy="%s"' % (num(fx), num(fy)) if fx is not None else ""
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s'
                         '</radialGradient>' % (gid, num(cx), num(cy), num(r), focus, self._stops(stops)))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def open(self, transform=None, opacity=None):
        self.body.append("<g %s>" % attrs(transform=transform, opacity=opacity))

    def close(self):
        self.body.append("</g>")

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %s %s" width="%s" height="%s">\n'
                '<defs>\n%s\n</defs>\n%s\n</svg>\n'
                % (num(self.w), num(self.h), num(self.w), num(self.h), "\n".join(self.defs), "\n".join(self.body)))


# [SECTION] Geometry helpers ----------------------------------------------------------------

def poly_d(points, closed=True):
    d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in points)
    return d + (" Z" if closed else "")


def arc_points(cx, cy, rx, ry, a0, a1, step=8.0):
    """Points along an ellipse from angle a0 to a1 in degrees (y grows downwards, 90 = bottom)."""
    n = max(2, int(abs(a1 - a0) / step))
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def star_points(cx, cy, outer, inner, tips=5, rotation=-90.0):
    pts = []
    for i in range(tips * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / tips)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_rect_points(x, y, w, h, r):
    """Convex outline of a rounded rectangle, clockwise, for clipping."""
    pts = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        pts += arc_points(cx, cy, r, r, a0, a0 + 90, 15)
    return pts


def clip_convex(subject, clip):
    """Sutherland-Hodgman: the part of polygon subject inside convex polygon clip (both clockwise)."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def cross(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = subject
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        inp, out = out, []
        for j in range(len(inp)):
            p, q = inp[j], inp[(j + 1) % len(inp)]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(cross(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(cross(p, q, a, b))
        if not out:
            break
    return out


def rrect(x, y, w, h, r, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=r, **kw)


def ring_d(x, y, w, h, r, inset, r_inner):
    """Even-odd path of a rounded frame: outer rounded rectangle minus the inner one."""
    return (rrect_d(x, y, w, h, r) + " " +
            rrect_d(x + inset, y + inset, w - 2 * inset, h - 2 * inset, r_inner))


def rrect_d(x, y, w, h, r):
    return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z"
            % tuple(num(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                                      x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def glow_rect(svg, x, y, w, h, r, colour, strength=1.0, widths=(22, 14, 8, 3)):
    """A soft glow around a rounded rectangle: layered translucent strokes, widest and faintest first."""
    ops = (0.16, 0.26, 0.42, 0.85)
    for width, op in zip(widths, ops):
        svg.add(rrect(x, y, w, h, r, fill="none", stroke=colour, stroke_width=width,
                      stroke_opacity=min(1.0, op * strength)))


def gold_rimmed_plate(svg, x, y, w, h, r, face_stops, rim_width, drop):
    """A plate with a gold rim over its shadow `drop` px below it; its face is a vertical gradient
    of `face_stops`."""
    svg.add(rrect(x, y + drop, w, h, r, fill="#000000", fill_opacity=0.4))
    svg.add(rrect(x, y, w, h, r, fill=svg.vertical(face_stops, y, y + h), stroke=svg.vertical(GOLD_STOPS, y, y + h),
                  stroke_width=rim_width))


def soft_spot(svg, cx, cy, r, colour, opacity=0.8):
    """A round glow fading to transparent."""
    svg.add(el("circle", cx=cx, cy=cy, r=r,
               fill=svg.radial([(0, colour, opacity), (0.45, colour, opacity * 0.35), (1, colour, 0)], cx, cy, r)))


def twinkle(svg, cx, cy, size, colour="#ffffff", opacity=1.0):
    """Four-pointed sparkle with a small halo."""
    soft_spot(svg, cx, cy, size * 0.9, colour, 0.45 * opacity)
    pts = star_points(cx, cy, size, size * 0.18, 4, -90)
    svg.add(el("path", d=poly_d(pts), fill=colour, fill_opacity=opacity))


# [SECTION] Stroke font and lettering ----------------------------------------------------------
# Each glyph is (width, strokes) in a box 10 units tall with y growing downwards; a stroke is a
# list of points drawn as one polyline with round caps and joins.

def _bowl(x0, y0, x1, y1, r):
    """Right-hand bowl from (x0, y0) across to x1 and back to (x0, y1): the lobes of B, P, R, D."""
    cy, ry = (y0 + y1) / 2, (y1 - y0) / 2
    return [(x0, y0)] + arc_points(x1 - r, cy, r, ry, -90, 90) + [(x0, y1)]


GLYPHS = {
    "A": (6.2, [[(0, 10), (3.1, 0), (6.2, 10)], [(1.2, 6.6), (5.0, 6.6)]]),
    "B": (5.6, [[(0, 0), (0, 10)], _bowl(0, 0, 5.0, 4.9, 2.45), _bowl(0, 4.9, 5.6, 10, 2.55)]),
    "C": (5.8, [arc_points(3.3, 5, 3.3, 5, -48, -312)]),
    "D": (6.0, [[(0, 0), (0, 10)], [(0, 0), (1.5, 0)] + arc_points(1.5, 5, 4.5, 5, -90, 90) + [(0, 10)]]),
    "E": (5.0, [[(5.0, 0), (0, 0), (0, 10), (5.0, 10)], [(0, 4.9), (4.2, 4.9)]]),
    "F": (5.0, [[(5.0, 0), (0, 0), (0, 10)], [(0, 4.9), (4.2, 4.9)]]),
    "G": (6.0, [arc_points(3.3, 5, 3.3, 5, -48, -360) + [(3.6, 5)], [(6.6, 5), (6.6, 9.2)]]),
    "H": (5.6, [[(0, 0), (0, 10)], [(5.6, 0), (5.6, 10)], [(0, 5), (5.6, 5)]]),
    "I": (0.0, [[(0, 0), (0, 10)]]),
    "K": (5.4, [[(0, 0), (0, 10)], [(5.2, 0), (0, 6.2)], [(1.9, 4.2), (5.4, 10)]]),
    "L": (4.8, [[(0, 0), (0, 10), (4.8, 10)]]),
    "M": (7.4, [[(0, 10), (0, 0), (3.7, 6.2), (7.4, 0), (7.4, 10)]]),
    "N": (5.8, [[(0, 10), (0, 0), (5.8, 10), (5.8, 0)]]),
    "O": (6.6, [arc_points(3.3, 5, 3.3, 5, 0, 360)]),
    "P": (5.4, [[(0, 10), (0, 0)], _bowl(0, 0, 5.4, 5.6, 2.8)]),
    "R": (5.6, [[(0, 10), (0, 0)], _bowl(0, 0, 5.4, 5.4, 2.7), [(2.6, 5.4), (5.6, 10)]]),
    "S": (5.4, [arc_points(2.7, 2.5, 2.7, 2.5, -25, -270) + arc_points(2.7, 7.5, 2.7, 2.5, -90, 155)]),
    "T": (6.0, [[(0, 0), (6.0, 0)], [(3.0, 0), (3.0, 10)]]),
    "U": (5.8, [[(0, 0)] + arc_points(2.9, 7.0, 2.9, 3.0, 180, 0) + [(5.8, 0)]]),
    "V": (6.2, [[(0, 0), (3.1, 10), (6.2, 0)]]),
    "W": (8.4, [[(0, 0), (2.1, 10), (4.2, 2.8), (6.3, 10), (8.4, 0)]]),
    "X": (5.8, [[(0, 0), (5.8, 10)], [(5.8, 0), (0, 10)]]),
    "Y": (6.0, [[(0, 0), (3.0, 5.2), (6.0, 0)], [(3.0, 5.2), (3.0, 10)]]),
    "Z": (5.6, [[(0, 0), (5.6, 0), (0, 10), (5.6, 10)]]),
    "x": (4.6, [[(0, 3.6), (4.6, 10)], [(4.6, 3.6), (0, 10)]]),
    "0": (6.0, [arc_points(3.0, 5, 3.0, 5, 0, 360)]),
    "1": (3.0, [[(0, 2.2), (2.6, 0), (2.6, 10)]]),
    "2": (5.6, [arc_points(2.8, 2.9, 2.8, 2.9, -165, 25) + [(0, 10), (5.6, 10)]]),
    "3": (5.4, [arc_points(2.6, 2.5, 2.6, 2.5, -160, 90) + arc_points(2.6, 7.5, 2.8, 2.5, -90, 160)]),
    "4": (5.8, [[(4.2, 10), (4.2, 0), (0, 7.0), (5.8, 7.0)]]),
    "5": (5.4, [[(5.0, 0), (0.7, 0), (0.3, 4.8)] + arc_points(2.6, 6.9, 2.8, 3.1, -140, 150)]),
    "6": (5.6, [arc_points(2.8, 7.0, 2.8, 3.0, 0, 360), arc_points(5.6, 7.0, 5.6, 7.0, 180, 248)]),
    "7": (5.6, [[(0, 0), (5.6, 0), (2.0, 10)]]),
    "8": (5.6, [arc_points(2.8, 2.5, 2.4, 2.5, 0, 360), arc_points(2.8, 7.5, 2.8, 2.5, 0, 360)]),
    "9": (5.6, [arc_points(2.8, 3.0, 2.8, 3.0, 0, 360), arc_points(0, 3.0, 5.6, 7.0, 0, 68)]),
    "!": (0.0, [[(0, 0), (0, 6.4)], [(0, 9.7), (0, 9.8)]]),
    ":": (0.0, [[(0, 2.8), (0, 2.9)], [(0, 8.8), (0, 8.9)]]),
    "+": (5.0, [[(0, 5), (5, 5)], [(2.5, 2.5), (2.5, 7.5)]]),
    "-": (5.0, [[(0, 5.0), (5.0, 5.0)]]),
    " ": (1.6, []),
}

FONT_STROKE = 2.4  # stroke width in glyph units
FONT_TRACK = 1.1   # extra gap between glyphs in glyph units


def layout_text(s, cx, cy, height, slant=0.0, max_width=None):
    """Path data for string s centred on (cx, cy); height is the drawn cap height including the
    stroke. Returns (d, stroke_width, width). Shrinks to max_width when given."""
    def advance(ch):
        return GLYPHS[ch][0] + FONT_STROKE + FONT_TRACK

    units = sum(advance(ch) for ch in s) - FONT_TRACK
    k = height / (10 + FONT_STROKE)
    if max_width and units * k > max_width:
        k = max_width / units
    width = units * k
    top = cy - (10 + FONT_STROKE) * k / 2 + FONT_STROKE * k / 2
    x = cx - width / 2 + FONT_STROKE * k / 2
    parts = []
    for ch in s:
        for stroke in GLYPHS[ch][1]:
            pts = [(x + (px + (10 - py) * slant) * k, top + py * k) for px, py in stroke]
            parts.append(poly_d(pts, closed=False))
        x += advance(ch) * k
    return " ".join(parts), FONT_STROKE * k, width


def lettering(svg, s, cx, cy, height, stops=GOLD_STOPS, outline="#3a1c02", outline_ratio=0.65,
              shadow=0.35, shine=0.4, glow=None, glow_strength=1.0, slant=0.0, max_width=None, condense=1.0):
    """Casino lettering: optional glow, drop shadow, dark outline, gradient body and a bevel shine.
    condense < 1 narrows the letters about cx (max_width applies to the narrowed width)."""
    if condense != 1.0:
        svg.open(transform="translate(%s 0) scale(%s 1) translate(%s 0)" % (num(cx), num(condense), num(-cx)))
        lettering(svg, s, cx, cy, height, stops, outline, outline_ratio, shadow, shine, glow, glow_strength, slant,
                  max_width / condense if max_width else None)
        svg.close()
        return
    d, sw, _ = layout_text(s, cx, cy, height, slant, max_width)
    top, bottom = cy - height / 2, cy + height / 2
    common = dict(d=d, fill="none", stroke_linecap="round", stroke_linejoin="round")
    if glow:
        for extra, op in ((3.2, 0.08), (2.2, 0.14), (1.4, 0.22)):
            svg.add(el("path", stroke=glow, stroke_width=sw * (1 + extra), stroke_opacity=op * glow_strength, **common))
    if shadow:
        svg.open(transform="translate(0 %s)" % num(sw * shadow))
        svg.add(el("path", stroke="#000000", stroke_width=sw * (1 + outline_ratio), stroke_opacity=0.45, **common))
        svg.close()
    if outline:
        svg.add(el("path", stroke=outline, stroke_width=sw * (1 + outline_ratio), **common))
    body = svg.vertical(stops, top, bottom) if isinstance(stops, list) else stops
    svg.add(el("path", stroke=body, stroke_width=sw, **common))
    if shine:
        svg.open(transform="translate(0 %s)" % num(-sw * 0.2))
        svg.add(el("path", stroke="#ffffff", stroke_width=sw * 0.28, stroke_opacity=shine, **common))
        svg.close()


WHITE_STOPS = [(0, "#ffffff"), (0.55, "#ffffff"), (1, "#d8d2f0")]


# [SECTION] Shared emblems (coin, star, chest, bell, sevens, bar plates, gift, trophy) --------------

def coin(svg, cx, cy, r, star=True):
    """A gold coin seen from the front with a raised rim and an embossed star."""
    svg.add(el("circle", cx=cx, cy=cy + r * 0.08, r=r, fill="#000000", fill_opacity=0.3))
    svg.add(el("circle", cx=cx, cy=cy, r=r, fill=svg.linear(
        [(0, "#fff2a8"), (0.45, COIN_GOLD), (1, "#a8640c")], cx - r, cy - r, cx + r * 0.6, cy + r)))
    svg.add(el("circle", cx=cx, cy=cy, r=r * 0.97, fill="none", stroke="#7a4a08", stroke_width=r * 0.05))
    svg.add(el("circle", cx=cx, cy=cy, r=r * 0.76, fill=svg.linear(
        [(0, "#c88a1a"), (0.5, "#f5c542"), (1, "#fff0a0")], cx - r, cy - r, cx + r, cy + r)))
    svg.add(el("circle", cx=cx, cy=cy, r=r * 0.76, fill="none", stroke="#8a5a10", stroke_width=r * 0.04))
    if star:
        pts = star_points(cx, cy + r * 0.03, r * 0.5, r * 0.21)
        svg.add(el("path", d=poly_d(pts), fill="#a8640c", transform="translate(0 %s)" % num(r * 0.04)))
        svg.add(el("path", d=poly_d(pts), fill=svg.linear([(0, "#fffbe0"), (1, "#f0b632")],
                                                          cx, cy - r * 0.5, cx, cy + r * 0.5)))
    svg.add(el("path", d="M%s %s A%s %s 0 0 1 %s %s" % (num(cx - r * 0.82), num(cy - r * 0.2), num(r * 0.84),
                                                      num(r * 0.84), num(cx + r * 0.2), num(cy - r * 0.82)),
               fill="none", stroke="#ffffff", stroke_width=r * 0.09, stroke_opacity=0.55, stroke_linecap="round"))


def gold_star(svg, cx, cy, outer, inner_ratio=0.45, tips=5, edge="#7a4a08"):
    """A faceted gold star: dark rim, radial body and a bright inner facet."""
    pts = star_points(cx, cy, outer, outer * inner_ratio, tips)
    svg.add(el("path", d=poly_d(pts), fill="#000000", fill_opacity=0.3,
               transform="translate(0 %s)" % num(outer * 0.06)))
    svg.add(el("path", d=poly_d(pts), fill=edge, stroke=edge, stroke_width=outer * 0.1, stroke_linejoin="round"))
    svg.add(el("path", d=poly_d(pts), fill=svg.radial(
        [(0, "#fffbe0"), (0.35, "#ffe27a"), (0.75, GOLD), (1, "#c88a1a")], cx, cy - outer * 0.15, outer)))
    # Facets: the half of each point that faces away from the light is a shade darker.
    for i in range(tips):
        tip = pts[2 * i]
        side = pts[(2 * i + 1) % len(pts)]
        svg.add(el("path", d=poly_d([(cx, cy), tip, side]), fill="#b87410", fill_opacity=0.28))
    inner = star_points(cx, cy - outer * 0.04, outer * 0.42, outer * 0.42 * inner_ratio, tips)
    svg.add(el("path", d=poly_d(inner), fill="#ffffff", fill_opacity=0.35))


SEVEN_D = "M58 52 H184 V80 L128 192 H84 L140 86 H88 V102 H58 Z"


def seven(svg, transform=None):
    """The red seven with its gold outline, drawn in the 240 x 240 symbol box."""
    svg.open(transform=transform)
    svg.add(el("path", d=SEVEN_D, fill="#000000", fill_opacity=0.35, transform="translate(3 7)",
               stroke="#000000", stroke_width=20, stroke_linejoin="round", stroke_opacity=0.35))
    svg.add(el("path", d=SEVEN_D, fill="none", stroke="#3a0a00", stroke_width=22, stroke_linejoin="round"))
    svg.add(el("path", d=SEVEN_D, fill="none", stroke=svg.vertical(GOLD_STOPS, 40, 200), stroke_width=13,
               stroke_linejoin="round"))
    svg.add(el("path", d=SEVEN_D, fill=svg.linear(
        [(0, "#ff8a7a"), (0.3, "#f0283a"), (0.75, "#b80e22"), (1, "#6e0414")], 70, 50, 150, 195)))
    svg.add(el("path", d="M62 56 H180 V66 H62 Z", fill=svg.vertical([(0, "#ffffff", 0.7), (1, "#ffffff", 0)], 56, 70)))
    svg.add(el("path", d="M140 88 L178 84 L172 96 L136 100 Z", fill="#ffffff", fill_opacity=0.18))
    svg.close()


def bar_plate(svg, cx, cy, w, h):
    """One black BAR plate with gold trim and gold lettering."""
    x, y = cx - w / 2, cy - h / 2
    svg.add(rrect(x + 2, y + 5, w, h, h * 0.24, fill="#000000", fill_opacity=0.4))
    svg.add(rrect(x, y, w, h, h * 0.24, fill=svg.vertical([(0, "#4a4656"), (0.5, "#17151f"), (1, "#050408")], y, y + h),
                  stroke=svg.vertical(GOLD_STOPS, y, y + h), stroke_width=max(4, h * 0.09)))
    svg.add(rrect(x + h * 0.14, y + h * 0.12, w - h * 0.28, h * 0.28, h * 0.12,
                  fill=svg.vertical([(0, "#ffffff", 0.28), (1, "#ffffff", 0)], y, y + h * 0.4)))
    lettering(svg, "BAR", cx, cy + h * 0.02, h * 0.6, outline="#000000", outline_ratio=0.3, shadow=0.2,
              max_width=w * 0.78)


def _dome_y(x, left=10.0, right=190.0, base=50.0, rise=105.0):
    """Height of the chest lid's curved top at x (a cubic Bezier flattened into a formula)."""
    t = (x - left) / (right - left)
    return base - rise * t * (1 - t)


def _chest_body(svg):
    wood = svg.vertical([(0, "#a8622a"), (0.55, "#7a3c14"), (1, "#4a2008")], 100, 190)
    svg.add(rrect(10, 100, 180, 90, 8, fill=wood, stroke="#2a1004", stroke_width=3))
    for y in (130, 160):
        svg.add(el("path", d="M14 %d H186" % y, stroke="#2a1004", stroke_width=2, stroke_opacity=0.45))
    band = svg.vertical(METAL_STOPS, 100, 190)
    for x in (30, 152):
        svg.add(rrect(x, 100, 18, 90, 2, fill=band, stroke="#5a3a0a", stroke_width=1.5))
        for y in (116, 150, 178):
            svg.add(el("circle", cx=x + 9, cy=y, r=3.2, fill="#fff1b0", stroke="#5a3a0a", stroke_width=1))
    svg.add(rrect(6, 182, 188, 10, 3, fill=svg.vertical(METAL_STOPS, 182, 192), stroke="#5a3a0a", stroke_width=1.5))


def _chest_lid_closed(svg):
    xs = [10 + 180 * i / 30 for i in range(31)]
    dome = [(x, _dome_y(x) + 52) for x in xs]
    svg.add(el("path", d=poly_d([(10, 104)] + dome + [(190, 104)]),
               fill=svg.vertical([(0, "#c27838"), (0.6, "#8a461a"), (1, "#5a2a0c")], 48, 104),
               stroke="#2a1004", stroke_width=3, stroke_linejoin="round"))
    band = svg.vertical(METAL_STOPS, 50, 104)
    for x0 in (30, 152):
        top = [(x, _dome_y(x) + 52) for x in (x0, x0 + 6, x0 + 12, x0 + 18)]
        svg.add(el("path", d=poly_d([(x0, 104)] + top + [(x0 + 18, 104)]), fill=band, stroke="#5a3a0a",
                   stroke_width=1.5))
    svg.add(el("path", d=poly_d([(x, _dome_y(x) + 58) for x in xs[3:-3]], closed=False), fill="none",
               stroke="#ffffff", stroke_width=4, stroke_opacity=0.25, stroke_linecap="round"))
    svg.add(rrect(6, 96, 188, 12, 3, fill=svg.vertical(METAL_STOPS, 96, 108), stroke="#5a3a0a", stroke_width=1.5))


def _chest_lock(svg):
    svg.add(rrect(82, 86, 36, 44, 7, fill=svg.vertical(METAL_STOPS, 86, 130), stroke="#5a3a0a", stroke_width=2))
    svg.add(el("circle", cx=100, cy=103, r=5.5, fill="#2a1004"))
    svg.add(el("path", d="M97 105 L103 105 L105 118 L95 118 Z", fill="#2a1004"))
    svg.add(rrect(86, 89, 28, 6, 3, fill="#ffffff", fill_opacity=0.35))


def _chest_treasure(svg):
    soft_spot(svg, 100, 78, 95, "#ffe27a", 0.85)
    heap = [(16, 104)] + arc_points(100, 104, 84, 30, 180, 360, 10) + [(184, 104)]
    svg.add(el("path", d=poly_d(heap), fill=svg.vertical([(0, "#fff3a0"), (1, "#c88a1a")], 74, 104)))
    rng = random.Random(7)
    for _ in range(16):
        x = rng.uniform(30, 170)
        top = 104 - 30 * math.sqrt(max(0.0, 1 - ((x - 100) / 84) ** 2))
        y = rng.uniform(top + 4, 102)
        svg.add(el("ellipse", cx=x, cy=y, rx=9, ry=4.5, fill=COIN_GOLD, stroke="#a8640c", stroke_width=1.2))
    for (x, y, col) in ((70, 86, "#e0424e"), (128, 84, "#3fd07a"), (104, 78, "#4fa8ff")):
        svg.add(el("path", d=poly_d([(x, y - 9), (x + 8, y), (x, y + 9), (x - 8, y)]), fill=col,
                   stroke="#ffffff", stroke_width=1.5, stroke_opacity=0.7))
    for (x, y, s) in ((60, 62, 9), (140, 58, 11), (100, 40, 8)):
        twinkle(svg, x, y, s)


def _chest_lid_open(svg):
    inside = [(16, 100), (28, 22), (172, 22), (184, 100)]
    svg.add(el("path", d=poly_d(inside), fill=svg.vertical([(0, "#7a3c14"), (1, "#3a1806")], 22, 100),
               stroke="#2a1004", stroke_width=3, stroke_linejoin="round"))
    svg.add(el("path", d=poly_d([(22, 30), (178, 30), (176, 40), (24, 40)]), fill="#000000", fill_opacity=0.25))
    band = svg.vertical(METAL_STOPS, 16, 30)
    svg.add(rrect(24, 14, 152, 14, 4, fill=band, stroke="#5a3a0a", stroke_width=1.5))
    for x0 in (38, 146):
        svg.add(el("path", d=poly_d([(x0, 28), (x0 + 16, 28), (x0 + 12, 100), (x0 - 4, 100)]), fill=band,
                   fill_opacity=0.85, stroke="#5a3a0a", stroke_width=1.5))


def chest(svg, opened, transform=None):
    """Treasure chest in a 200 x 200 box (lid up when opened)."""
    svg.open(transform=transform)
    svg.add(el("ellipse", cx=100, cy=192, rx=98, ry=9, fill="#000000", fill_opacity=0.35))
    if opened:
        _chest_lid_open(svg)
        _chest_treasure(svg)
        _chest_body(svg)
        svg.add(rrect(6, 96, 188, 12, 3, fill=svg.vertical(METAL_STOPS, 96, 108), stroke="#5a3a0a", stroke_width=1.5))
        svg.add(rrect(86, 100, 28, 26, 5, fill=svg.vertical(METAL_STOPS, 100, 126), stroke="#5a3a0a", stroke_width=2))
    else:
        _chest_body(svg)
        _chest_lid_closed(svg)
        _chest_lock(svg)
    svg.close()


BELL_D = ("M120 50 C150 50 160 76 162 106 C164 134 170 150 190 166 L50 166 C70 150 76 134 78 106 "
          "C80 76 90 50 120 50 Z")


def bell(svg, transform=None):
    """The golden bell in the 240 x 240 symbol box."""
    svg.open(transform=transform)
    svg.add(el("path", d=BELL_D, fill="#000000", fill_opacity=0.3, transform="translate(4 8)"))
    svg.add(el("circle", cx=120, cy=44, r=11, fill="none", stroke="#7a4a08", stroke_width=9))
    svg.add(el("circle", cx=120, cy=44, r=11, fill="none", stroke=svg.vertical(GOLD_STOPS, 30, 58), stroke_width=5))
    svg.add(el("circle", cx=120, cy=190, r=17, fill=svg.radial([(0, "#fff2a8"), (1, "#a8640c")], 114, 184, 20),
               stroke="#5a3a0a", stroke_width=3))
    svg.add(el("path", d=BELL_D, fill=svg.linear([(0, "#fff6c0"), (0.3, "#ffd54a"), (0.7, "#d8941c"), (1, "#7a4a08")],
                                                 70, 60, 180, 170), stroke="#5a3a0a", stroke_width=4))
    svg.add(rrect(42, 160, 156, 22, 11, fill=svg.vertical([(0, "#fff0a0"), (0.5, GOLD), (1, "#8a5a10")], 160, 182),
                  stroke="#5a3a0a", stroke_width=3.5))
    svg.add(el("path", d="M96 70 C84 86 84 118 80 146", fill="none", stroke="#ffffff", stroke_width=9,
               stroke_opacity=0.55, stroke_linecap="round"))
    svg.add(el("path", d="M78 120 C110 130 132 130 162 120", fill="none", stroke="#8a5a10", stroke_width=4,
               stroke_opacity=0.6))
    svg.close()


def gift_box(svg, cx, cy, s, lid_colour="#e0424e", box_colour="#c0182e"):
    """A wrapped present centred on (cx, cy), s units across."""
    h = s * 0.5
    svg.add(rrect(cx - s * 0.42, cy - h * 0.25, s * 0.84, h * 1.15, s * 0.05,
                  fill=svg.vertical([(0, lighter(box_colour, 0.2)), (1, darker(box_colour, 0.4))], cy, cy + h),
                  stroke="#3a0810", stroke_width=s * 0.03))
    svg.add(rrect(cx - s * 0.5, cy - h * 0.55, s, h * 0.42, s * 0.05,
                  fill=svg.vertical([(0, lighter(lid_colour, 0.35)), (1, darker(lid_colour, 0.2))], cy - h * 0.55,
                                    cy - h * 0.13), stroke="#3a0810", stroke_width=s * 0.03))
    ribbon = svg.vertical(GOLD_STOPS, cy - h, cy + h)
    svg.add(el("rect", x=cx - s * 0.08, y=cy - h * 0.55, width=s * 0.16, height=h * 1.45, fill=ribbon))
    for sign in (-1, 1):
        loop = "M%s %s C%s %s %s %s %s %s Z" % (
            num(cx), num(cy - h * 0.55), num(cx + sign * s * 0.45), num(cy - h * 1.5), num(cx + sign * s * 0.05),
            num(cy - h * 1.45), num(cx), num(cy - h * 0.55))
        svg.add(el("path", d=loop, fill=ribbon, stroke="#7a4a08", stroke_width=s * 0.025))


def trophy(svg, cx, cy, s):
    """A gold cup centred on (cx, cy), s units tall."""
    k = s / 100.0

    def p(x, y):
        return "%s %s" % (num(cx + x * k), num(cy + y * k))
    body = svg.linear([(0, "#fff6c0"), (0.4, GOLD), (1, "#8a5a10")], cx - 30 * k, cy - 50 * k, cx + 30 * k, cy + 20 * k)
    svg.add(el("path", d="M%s C%s %s %s C%s %s %s Z" % (p(-34, -46), p(-34, 10), p(-10, 14), p(0, 14),
                                                        p(10, 14), p(34, 10), p(34, -46)),
               fill=body, stroke="#5a3a0a", stroke_width=3 * k))
    for sign in (-1, 1):
        svg.add(el("path", d="M%s C%s %s %s" % (p(sign * 32, -38), p(sign * 54, -38), p(sign * 50, -6),
                                                p(sign * 22, 0)),
                   fill="none", stroke="#5a3a0a", stroke_width=9 * k, stroke_linecap="round"))
        svg.add(el("path", d="M%s C%s %s %s" % (p(sign * 32, -38), p(sign * 54, -38), p(sign * 50, -6),
                                                p(sign * 22, 0)),
                   fill="none", stroke=GOLD, stroke_width=5 * k, stroke_linecap="round"))
    svg.add(el("path", d="M%s L%s L%s L%s Z" % (p(-6, 12), p(6, 12), p(9, 32), p(-9, 32)), fill=body,
               stroke="#5a3a0a", stroke_width=2.5 * k))
    svg.add(rrect(cx - 24 * k, cy + 30 * k, 48 * k, 14 * k, 3 * k, fill=body, stroke="#5a3a0a", stroke_width=2.5 * k))
    svg.add(el("path", d=poly_d(star_points(cx, cy - 22 * k, 14 * k, 6 * k)), fill="#fffbe0"))
    svg.add(el("path", d="M%s C%s %s %s" % (p(-24, -40), p(-24, -14), p(-16, -4), p(-8, 2)), fill="none",
               stroke="#ffffff", stroke_width=4 * k, stroke_opacity=0.5, stroke_linecap="round"))


# [SECTION] Symbols and their win frames -----------------------------------------------------------
# Every symbol is a 240 x 240 picture: a rounded tile (inset 14 px so the win glow has room) with
# an emblem. Win frames 1..3 pulse the emblem, sweep a shine across and light a lime glow.

TILE = (14, 14, 212, 212, 30)
PULSE = (1.0, 1.05, 1.09, 1.04)
GLOW = (0.0, 0.6, 1.0, 0.7)
SHINE_AT = (None, 0.12, 0.42, 0.72)


def tile_back(svg, top, bottom, frame):
    x, y, w, h, r = TILE
    if GLOW[frame]:
        glow_rect(svg, x, y, w, h, r, LIME, GLOW[frame])
    svg.add(rrect(x, y + 5, w, h, r, fill="#000000", fill_opacity=0.35))
    svg.add(rrect(x, y, w, h, r, fill=svg.vertical([(0, lighter(top, 0.2)), (0.35, top), (1, bottom)], y, y + h)))
    soft_spot(svg, 120, 112, 118, lighter(top, 0.45), 0.5)
    svg.add(rrect(x + 6, y + 6, w - 12, h - 12, r - 6, fill="none", stroke="#000000", stroke_opacity=0.25,
                  stroke_width=2.5))
    svg.add(rrect(x, y, w, h, r, fill="none", stroke=svg.vertical(GOLD_STOPS, y, y + h), stroke_width=7))
    svg.add(rrect(x + 3.5, y + 3.5, w - 7, h - 7, r - 3, fill="none", stroke="#ffffff", stroke_opacity=0.3,
                  stroke_width=1.5))
    if GLOW[frame]:
        svg.add(rrect(x, y, w, h, r, fill="none", stroke=LIME, stroke_opacity=0.75 * GLOW[frame], stroke_width=4))


def tile_gloss(svg):
    svg.add(el("path", d="M21 112 V48 A27 27 0 0 1 48 21 H192 A27 27 0 0 1 219 48 V92 C160 72 84 122 21 112 Z",
               fill=svg.vertical([(0, "#ffffff", 0.26), (1, "#ffffff", 0)], 21, 112)))


def tile_shine(svg, frame):
    at = SHINE_AT[frame]
    if at is None:
        return
    x, y, w, h, r = TILE
    clip = rounded_rect_points(x + 3, y + 3, w - 6, h - 6, r - 3)
    sx = x + w * at
    nx, ny = 0.894, 0.447  # across the band, which leans 26.6 degrees from vertical
    for half, peak in ((30, 0.55), (9, 0.5)):
        band = [(sx - half + 60, 0), (sx + half + 60, 0), (sx + half - 60, 240), (sx - half - 60, 240)]
        shape = clip_convex(band, clip)
        if len(shape) < 3:
            continue
        across = half * nx
        paint = svg.linear([(0, "#ffffff", 0), (0.5, "#ffffff", peak), (1, "#ffffff", 0)],
                           sx - nx * across, 120 - ny * across, sx + nx * across, 120 + ny * across)
        svg.add(el("path", d=poly_d(shape), fill=paint))
        sx += 52


def tile_rays(svg, colour="#ffffff", opacity=0.13, count=12):
    x, y, w, h, r = TILE
    clip = rounded_rect_points(x + 4, y + 4, w - 8, h - 8, r - 4)
    for i in range(count):
        a0 = math.radians(i * 360 / count)
        a1 = math.radians((i + 0.5) * 360 / count)
        wedge = [(120, 120), (120 + 300 * math.cos(a0), 120 + 300 * math.sin(a0)),
                 (120 + 300 * math.cos(a1), 120 + 300 * math.sin(a1))]
        shape = clip_convex(wedge, clip)
        if len(shape) >= 3:
            svg.add(el("path", d=poly_d(shape), fill=colour, fill_opacity=opacity))


def emblem_seven(svg):
    soft_spot(svg, 120, 120, 100, "#ffffff", 0.35)
    seven(svg)


def emblem_topseven(svg):
    tile_rays(svg, "#ffe27a", 0.16)
    soft_spot(svg, 120, 124, 110, "#ffe27a", 0.5)
    gold_star(svg, 120, 128, 104, 0.5)
    seven(svg, transform="translate(121 124) scale(0.98) translate(-121 -122)")


def emblem_bars(count):
    layouts = {1: ((120,), 184, 80), 2: ((84, 158), 178, 64), 3: ((66, 121, 176), 172, 50)}
    ys, w, h = layouts[count]

    def draw(svg):
        soft_spot(svg, 120, 120, 100, "#ffffff", 0.3)
        for y in ys:
            bar_plate(svg, 120, y, w, h)
    return draw


def emblem_wild(multiplier, glow):
    def draw(svg):
        tile_rays(svg, glow, 0.14)
        soft_spot(svg, 120, 112, 116, glow, 0.95)
        gold_star(svg, 120, 112, 98, 0.52)
        lettering(svg, "x%d" % multiplier, 121, 120, 62, stops=WHITE_STOPS, outline="#5a0018", outline_ratio=0.8,
                  shadow=0.3, shine=0.0)
        svg.add(rrect(58, 180, 124, 32, 12, fill=svg.vertical([(0, "#8a2ad8"), (1, "#3a0a6e")], 180, 212),
                      stroke=svg.vertical(GOLD_STOPS, 180, 212), stroke_width=3.5))
        lettering(svg, "WILD", 120, 196.5, 20, outline="#1a0430", outline_ratio=0.5, shadow=0.0, shine=0.3)
        for (x, y, s) in ((48, 52, 12), (196, 160, 9), (190, 48, 7)):
            twinkle(svg, x, y, s)
    return draw


def emblem_bonus(svg):
    tile_rays(svg, "#ffe27a", 0.12)
    soft_spot(svg, 120, 110, 110, "#ffe27a", 0.6)
    chest(svg, False, transform="translate(24 22) scale(0.96)")
    svg.add(rrect(46, 168, 148, 34, 10, fill=svg.vertical([(0, "#ff5a6a"), (1, "#8a0a1e")], 168, 202),
                  stroke=svg.vertical(GOLD_STOPS, 168, 202), stroke_width=3.5))
    lettering(svg, "BONUS", 120, 185.5, 22, outline="#3a0008", outline_ratio=0.5, shadow=0.0, max_width=126)


def emblem_bell(svg):
    soft_spot(svg, 120, 116, 104, "#ffffff", 0.35)
    bell(svg)


def emblem_starcoin(svg):
    soft_spot(svg, 120, 120, 110, "#ffe27a", 0.5)
    coin(svg, 120, 118, 88)


def crescent_points(cx, cy, r, cut_dx, cut_dy, cut_r, samples=72):
    """Outline of a crescent: the disc (cx, cy, r) minus the disc offset by (cut_dx, cut_dy)."""
    def inside_cut(x, y):
        return (x - cx - cut_dx) ** 2 + (y - cy - cut_dy) ** 2 < cut_r ** 2

    def inside_disc(x, y):
        return (x - cx) ** 2 + (y - cy) ** 2 <= r ** 2

    outer = [(cx + r * math.cos(2 * math.pi * i / samples), cy + r * math.sin(2 * math.pi * i / samples))
             for i in range(samples)]
    inner = [(cx + cut_dx + cut_r * math.cos(2 * math.pi * i / samples),
              cy + cut_dy + cut_r * math.sin(2 * math.pi * i / samples)) for i in range(samples)]
    # Walk the outer rim outside the cut, then back along the cut's rim inside the disc.
    start = next(i for i in range(samples) if inside_cut(*outer[i]) and not inside_cut(*outer[(i + 1) % samples]))
    rim = []
    for k in range(1, samples + 1):
        p = outer[(start + k) % samples]
        if inside_cut(*p):
            break
        rim.append(p)
    cut = [p for p in inner if inside_disc(*p)]
    # Order the cut's arc to continue from the rim's last point.
    cut.sort(key=lambda p: (p[0] - rim[-1][0]) ** 2 + (p[1] - rim[-1][1]) ** 2)
    ordered = [cut.pop(0)]
    while cut:
        nxt = min(cut, key=lambda p: (p[0] - ordered[-1][0]) ** 2 + (p[1] - ordered[-1][1]) ** 2)
        cut.remove(nxt)
        ordered.append(nxt)
    return rim + ordered


def emblem_moon(svg):
    soft_spot(svg, 112, 118, 104, "#c9c3e6", 0.45)
    moon = crescent_points(112, 118, 74, 36, -22, 64)
    svg.add(el("path", d=poly_d([(x + 3, y + 5) for x, y in moon]), fill="#000000", fill_opacity=0.3))
    svg.add(el("path", d=poly_d(moon), fill=svg.linear([(0, "#fff6d8"), (0.55, "#f5c542"), (1, "#b8862b")],
                                                          60, 50, 170, 190),
               stroke="#5a3a0a", stroke_width=4))
    for (x, y, size) in ((168, 70, 13), (186, 128, 8), (150, 168, 10), (62, 58, 7)):
        twinkle(svg, x, y, size)


WILD_GLOWS = {2: "#4fd8ff", 3: LIME, 4: "#ffa040", 5: "#ff5ad8"}

SYMBOLS = {
    "sym_seven": ("#4070f0", "#0c1a66", emblem_seven),
    "sym_bar1": ("#3ccf6e", "#0a5428", emblem_bars(1)),
    "sym_bar2": ("#ef4a5e", "#640818", emblem_bars(2)),
    "sym_bar3": ("#ffa83a", "#963c04", emblem_bars(3)),
    "sym_topseven": ("#a24cf0", "#320a6e", emblem_topseven),
    "sym_bonus": ("#17b3b0", "#063a44", emblem_bonus),
    "sym_bell": ("#f0509a", "#620a38", emblem_bell),
    "sym_starcoin": ("#2c9c74", "#08382a", emblem_starcoin),
    "sym_moon": ("#5b4bd0", "#140d4a", emblem_moon),
}
for _m, _g in WILD_GLOWS.items():
    SYMBOLS["sym_wild%d" % _m] = (mix(_g, "#1a1c5a", 0.55), "#070926", emblem_wild(_m, _g))


def symbol_svg(name, frame):
    top, bottom, emblem = SYMBOLS[name]
    svg = Svg(240, 240)
    tile_back(svg, top, bottom, frame)
    p = PULSE[frame]
    svg.open(transform="translate(120 120) scale(%s) translate(-120 -120)" % num(p) if p != 1 else None)
    emblem(svg)
    svg.close()
    tile_gloss(svg)
    tile_shine(svg, frame)
    if frame == 2:
        twinkle(svg, 200, 40, 14)
        twinkle(svg, 38, 196, 10)
    return svg


def build_symbols(out):
    for name in SYMBOLS:
        out.sprite(name, symbol_svg(name, 0), (3, 3), (0, 0.5))
        if name in ("sym_starcoin", "sym_moon"):  # never win, so never animate
            continue
        for frame in (1, 2, 3):
            out.sprite("%s_f%d" % (name, frame), symbol_svg(name, frame), (3, 3), (0, 0.5))


# [SECTION] Scene pieces ---------------------------------------------------------------------------
# Reel geometry in world units, matching how the slot places its symbols: symbols are 3 units
# scaled by 0.94, reels stand 0.4 apart and the first reel's left edge is at x = -3.28.

SYMBOL_UNITS = 3 * 0.94
REEL_GAP = 0.4
REEL_LEFT = [0.55 + (r + 1) * (SYMBOL_UNITS + REEL_GAP) - 2.5 * SYMBOL_UNITS for r in range(3)]
WINDOW_PAD = 0.15
WINDOW_W = (REEL_LEFT[2] + SYMBOL_UNITS - REEL_LEFT[0] + 2 * WINDOW_PAD) * PX_PER_UNIT
WINDOW_H = (3 * SYMBOL_UNITS + 2 * 0.05) * PX_PER_UNIT
FRAME_BORDER = 18


def world(w_px, h_px):
    return (round(w_px / PX_PER_UNIT, 3), round(h_px / PX_PER_UNIT, 3))


def starfield(svg, w, h, seed, count, top=0.0):
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.uniform(0, w), rng.uniform(top, h)
        r = rng.choice((0.6, 0.8, 1.0, 1.2, 1.6))
        tint = rng.choice(("#ffffff", "#ffffff", "#cfd8ff", "#ffe9b0"))
        svg.add(el("circle", cx=x, cy=y, r=r, fill=tint, fill_opacity=round(rng.uniform(0.35, 0.95), 2)))
    for _ in range(count // 12):
        twinkle(svg, rng.uniform(10, w - 10), rng.uniform(top + 10, h - 10), rng.uniform(4, 9),
                rng.choice(("#ffffff", "#ffe9b0", "#cfe0ff")), rng.uniform(0.6, 1.0))


def nebula(svg, cx, cy, r, colour, opacity, angle=0.0, squash=1.0):
    svg.open(transform="translate(%s %s) rotate(%s) scale(1 %s)" % (num(cx), num(cy), num(angle), num(squash)))
    svg.add(el("circle", cx=0, cy=0, r=r, fill=svg.radial([(0, colour, opacity), (0.5, colour, opacity * 0.4),
                                                           (1, colour, 0)], 0, 0, r)))
    svg.close()


def night_sky(svg, w, h, seed=11):
    svg.add(el("rect", x=0, y=0, width=w, height=h, fill=svg.vertical([(0, NAVY), (0.6, "#1c0e3c"), (1, VIOLET)], 0, h)))
    nebula(svg, w * 0.2, h * 0.3, w * 0.7, "#3a3aa8", 0.35)
    nebula(svg, w * 0.85, h * 0.68, w * 0.75, "#7a1a8a", 0.3)
    nebula(svg, w * 0.5, h * 0.45, w * 1.1, "#6a5ad8", 0.22, -32, 0.22)
    nebula(svg, w * 0.8, h * 0.12, w * 0.4, "#2a6ac8", 0.25)
    starfield(svg, w, h, seed, int(w * h / 1400))


def build_background(out):
    svg = Svg(480, 800)
    night_sky(svg, 480, 800)
    svg.add(el("rect", x=0, y=620, width=480, height=180,
               fill=svg.vertical([(0, "#000000", 0), (1, "#000000", 0.35)], 620, 800)))
    out.sprite("background", svg, (11.0, 18.333), (0.5, 0.5), (480, 800))


def rivet(svg, cx, cy, r):
    svg.add(el("circle", cx=cx, cy=cy + r * 0.3, r=r, fill="#000000", fill_opacity=0.35))
    svg.add(el("circle", cx=cx, cy=cy, r=r, fill=svg.radial([(0, "#fffbe0"), (0.4, GOLD), (1, "#6a420a")],
                                                             cx - r * 0.35, cy - r * 0.4, r * 1.3)))


def build_reel_frame(out):
    b = FRAME_BORDER
    w, h = WINDOW_W + 2 * b, WINDOW_H + 2 * b
    svg = Svg(w, h)
    svg.add(el("path", d=ring_d(0, 0, w, h, 26, b, 10), fill_rule="evenodd",
               fill=svg.vertical([(0, "#fff3b0"), (0.08, GOLD), (0.5, BRASS), (0.92, "#8a5a14"), (1, SHADOW)], 0, h)))
    svg.add(rrect(1.5, 1.5, w - 3, h - 3, 25, fill="none", stroke="#3a2404", stroke_width=3))
    svg.add(rrect(5, 5, w - 10, h - 10, 22, fill="none", stroke="#fff6c8", stroke_width=1.5, stroke_opacity=0.6))
    svg.add(rrect(b - 1, b - 1, w - 2 * b + 2, h - 2 * b + 2, 11, fill="none", stroke="#3a2404", stroke_width=3))
    svg.add(rrect(b - 5, b - 5, w - 2 * b + 10, h - 2 * b + 10, 14, fill="none", stroke="#fff6c8", stroke_width=1.2,
                  stroke_opacity=0.5))
    # Light from above: the top rail is brighter.
    svg.add(el("path", d="M26 3 H%s A23 23 0 0 1 %s 20 H20 A23 23 0 0 1 26 3 Z" % (num(w - 26), num(w - 20)),
               fill="#ffffff", fill_opacity=0.22))
    for i in range(1, 9):
        x = w * i / 9
        rivet(svg, x, b / 2, 3.6)
        rivet(svg, x, h - b / 2, 3.6)
    for i in range(1, 8):
        y = h * i / 8
        rivet(svg, b / 2, y, 3.6)
        rivet(svg, w - b / 2, y, 3.6)
    for cx, cy in ((b / 2 + 2, b / 2 + 2), (w - b / 2 - 2, b / 2 + 2), (b / 2 + 2, h - b / 2 - 2),
                   (w - b / 2 - 2, h - b / 2 - 2)):
        gold_star(svg, cx, cy, 13, 0.45)
    out.sprite("reel_frame", svg, world(w, h), (0.5, 0.5))


def reel_columns():
    """Left edge and width of each reel inside the window, in window pixels."""
    left0 = REEL_LEFT[0] - WINDOW_PAD
    return [((x - left0) * PX_PER_UNIT, SYMBOL_UNITS * PX_PER_UNIT) for x in REEL_LEFT]


def build_reel_window(out):
    w, h = WINDOW_W, WINDOW_H
    svg = Svg(w, h)
    svg.add(rrect(0, 0, w, h, 10, fill=svg.vertical([(0, "#2a1a04"), (0.5, "#5a3a0a"), (1, "#2a1a04")], 0, h)))
    drum = svg.vertical([(0, "#b8ab8a"), (0.14, "#efe4c6"), (0.3, IVORY), (0.5, "#fffdf6"), (0.7, IVORY),
                         (0.86, "#e8dcba"), (1, "#a89a78")], 0, h)
    for x, cw in reel_columns():
        svg.add(el("rect", x=x, y=0, width=cw, height=h, fill=drum))
        svg.add(el("rect", x=x, y=0, width=cw * 0.12, height=h,
                   fill=svg.linear([(0, "#000000", 0.18), (1, "#000000", 0)], x, 0, x + cw * 0.12, 0)))
        svg.add(el("rect", x=x + cw * 0.88, y=0, width=cw * 0.12, height=h,
                   fill=svg.linear([(0, "#000000", 0), (1, "#000000", 0.18)], x + cw * 0.88, 0, x + cw, 0)))
    for width, op in ((26, 0.08), (14, 0.12), (6, 0.22)):
        svg.add(rrect(0, 0, w, h, 10, fill="none", stroke="#000000", stroke_width=width, stroke_opacity=op))
    soft_spot(svg, w / 2, -40, w * 0.55, "#fffbe8", 0.6)
    out.sprite("reel_window", svg, world(w, h), (0.5, 0.5))


def build_reel_overlay(out):
    """Drawn over the symbols: the drums curve away at top and bottom, and the glass catches light."""
    w, h = WINDOW_W, WINDOW_H
    svg = Svg(w, h)
    for x, cw in reel_columns():
        svg.add(el("rect", x=x, y=0, width=cw, height=h * 0.2,
                   fill=svg.vertical([(0, "#1a0e00", 0.62), (0.5, "#1a0e00", 0.22), (1, "#1a0e00", 0)], 0, h * 0.2)))
        svg.add(el("rect", x=x, y=h * 0.8, width=cw, height=h * 0.2,
                   fill=svg.vertical([(0, "#1a0e00", 0), (0.5, "#1a0e00", 0.22), (1, "#1a0e00", 0.62)], h * 0.8, h)))
    for width, op in ((20, 0.1), (8, 0.18)):
        svg.add(rrect(0, 0, w, h, 10, fill="none", stroke="#000000", stroke_width=width, stroke_opacity=op))
    svg.add(el("path", d="M10 %s Q%s %s %s %s V10 H10 Z" % (num(h * 0.16), num(w / 2), num(h * 0.08), num(w - 10),
                                                             num(h * 0.16)),
               fill=svg.vertical([(0, "#ffffff", 0.22), (1, "#ffffff", 0.03)], 0, h * 0.16)))
    out.sprite("reel_overlay", svg, world(w, h), (0.5, 0.5))


def build_top_band(out):
    w, h = 480, 120
    svg = Svg(w, h)
    # The band rises out of the sky's own top colour, so a window taller than the game (whose bars
    # continue the sky) shows no hard edge above it.
    svg.add(el("rect", x=0, y=0, width=w, height=h - 8,
               fill=svg.vertical([(0, "#0b0f2e"), (0.3, "#241a66"), (0.65, "#140e44"), (1, "#0b0826")], 0, h - 8)))
    starfield(svg, w, h - 12, 5, 30)
    svg.add(el("rect", x=0, y=10, width=w, height=40,
               fill=svg.vertical([(0, "#ffffff", 0), (0.4, "#ffffff", 0.1), (1, "#ffffff", 0)], 10, 50)))
    svg.add(el("rect", x=0, y=h - 12, width=w, height=10, fill=svg.vertical(GOLD_STOPS, h - 12, h - 2)))
    svg.add(el("rect", x=0, y=h - 3, width=w, height=3, fill="#000000", fill_opacity=0.5))
    svg.add(el("path", d="M0 %s H%s" % (num(h - 11.5), num(w)), stroke="#fff6c8", stroke_width=1, stroke_opacity=0.7))
    for x in range(24, w, 48):
        rivet(svg, x, h - 7, 2.6)
    out.sprite("top_band", svg, world(w, h), (0.5, 0.5))


def build_coin_pieces(out):
    svg = Svg(64, 64)
    coin(svg, 32, 31, 28)
    out.sprite("coin_icon", svg, world(64, 64), (0.5, 0.5))
    svg = Svg(48, 48)
    coin(svg, 24, 23, 21)
    out.sprite("coin", svg, world(48, 48), (0.5, 0.5))
    svg = Svg(200, 52)
    svg.add(rrect(2, 5, 196, 44, 22, fill="#000000", fill_opacity=0.35))
    svg.add(rrect(2, 2, 196, 44, 22, fill=svg.vertical([(0, "#0a0820"), (1, "#221a50")], 2, 46),
                  stroke=svg.vertical(GOLD_STOPS, 2, 46), stroke_width=4))
    svg.add(rrect(22, 6, 160, 12, 6, fill=svg.vertical([(0, "#ffffff", 0.18), (1, "#ffffff", 0)], 6, 18)))
    out.sprite("coin_pill", svg, world(200, 52), (0.5, 0.5))


def build_level_badge(out):
    svg = Svg(84, 84)
    pts = star_points(42, 42, 40, 33, 12, -90)
    svg.add(el("path", d=poly_d(pts), fill="#000000", fill_opacity=0.35, transform="translate(0 2)"))
    svg.add(el("path", d=poly_d(pts), fill=svg.vertical(GOLD_STOPS, 2, 82), stroke="#5a3a0a", stroke_width=2))
    svg.add(el("circle", cx=42, cy=42, r=27, fill=svg.radial([(0, "#5a7aff"), (0.7, "#2a2ab0"), (1, "#12105a")],
                                                              38, 34, 30), stroke="#5a3a0a", stroke_width=2.5))
    svg.add(el("circle", cx=42, cy=42, r=23, fill="none", stroke="#fff6c8", stroke_width=1.2, stroke_opacity=0.6))
    svg.add(el("path", d="M24 36 A19 19 0 0 1 58 30", fill="none", stroke="#ffffff", stroke_width=4,
               stroke_opacity=0.3, stroke_linecap="round"))
    out.sprite("level_badge", svg, world(84, 84), (0.5, 0.5))


def build_exp_bar(out):
    w, h = 220, 30
    svg = Svg(w, h)
    svg.add(rrect(1, 1, w - 2, h - 2, 14, fill=svg.vertical([(0, "#05041a"), (1, "#1e1848")], 0, h),
                  stroke=svg.vertical(GOLD_STOPS, 0, h), stroke_width=2.5))
    svg.add(rrect(4, 4, w - 8, h - 8, 11, fill="none", stroke="#000000", stroke_width=2, stroke_opacity=0.5))
    out.sprite("exp_bar_back", svg, world(w, h), (0.5, 0.5))
    svg = Svg(w, h)
    svg.add(rrect(4, 4, w - 8, h - 8, 11, fill=svg.vertical([(0, "#d4ffb0"), (0.35, LIME), (1, "#1e9a3a")], 4, h - 4)))
    svg.add(rrect(10, 6, w - 20, 7, 3.5, fill="#ffffff", fill_opacity=0.45))
    out.sprite("exp_bar_fill", svg, world(w, h), (0.0, 0.5))


def build_display_panel(out):
    w, h = 112, 64
    svg = Svg(w, h)
    gold_rimmed_plate(svg, 2, 2, w - 4, h - 6, 10, [(0, "#3a2a7a"), (1, "#1a1240")], 2.5, drop=3)
    svg.add(rrect(8, 22, w - 16, h - 30, 6, fill=svg.vertical([(0, "#020208"), (1, "#0e0a2a")], 22, h - 8),
                  stroke="#000000", stroke_width=1.5))
    svg.add(rrect(10, 24, w - 20, 8, 4, fill="#ffffff", fill_opacity=0.06))
    svg.add(el("path", d="M14 5.5 H%s" % num(w - 14), stroke="#ffffff", stroke_width=1.5, stroke_opacity=0.3,
               stroke_linecap="round"))
    out.sprite("display_panel", svg, world(w, h), (0.5, 0.5))


def build_line_box(out):
    svg = Svg(40, 40)
    svg.add(rrect(2, 3.5, 36, 35, 9, fill="#000000", fill_opacity=0.4))
    svg.add(rrect(2, 2, 36, 35, 9, fill=svg.vertical([(0, "#ffffff"), (0.6, "#f2f2f2"), (1, "#c8c8c8")], 2, 37),
                  stroke="#2a2a2a", stroke_width=2))
    svg.add(rrect(6, 5, 28, 9, 4.5, fill="#ffffff"))
    out.sprite("line_box", svg, world(40, 40), (0.5, 0.5))


def build_anticipation_glow(out):
    m = 0.45 * PX_PER_UNIT
    cw, ch = SYMBOL_UNITS * PX_PER_UNIT, 3 * SYMBOL_UNITS * PX_PER_UNIT
    w, h = cw + 2 * m, ch + 2 * m
    svg = Svg(w, h)
    glow_rect(svg, m, m, cw, ch, 14, "#ffb030", 1.0, widths=(36, 24, 14, 6))
    svg.add(rrect(m, m, cw, ch, 14, fill="none", stroke="#fff3b0", stroke_width=3))
    svg.add(rrect(m + 3, m + 3, cw - 6, ch - 6, 11, fill="none", stroke=GOLD, stroke_width=2, stroke_opacity=0.8))
    for (x, y, s) in ((m, m, 14), (m + cw, m, 14), (m, m + ch, 14), (m + cw, m + ch, 14), (m, h / 2, 10),
                      (m + cw, h / 2, 10), (w / 2, m, 9), (w / 2, m + ch, 9)):
        twinkle(svg, x, y, s, "#fffbe0")
    out.sprite("anticipation_glow", svg, world(w, h), (0.5, 0.5))


def sunburst(svg, cx, cy, r, colour, opacity, count=16, turn=0.0):
    paint = svg.radial([(0, colour, opacity), (0.6, colour, opacity * 0.4), (1, colour, 0)], cx, cy, r)
    for i in range(count):
        a0 = math.radians(turn + i * 360 / count)
        a1 = math.radians(turn + (i + 0.5) * 360 / count)
        pts = [(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1))]
        svg.add(el("path", d=poly_d(pts), fill=paint))


def ribbon(svg, x, y, w, h, top, bottom, tails=True):
    """A banner ribbon with folded tails, gold-trimmed."""
    if tails:
        tail = darker(bottom, 0.25)
        for sign, x0 in ((-1, x + h * 0.3), (1, x + w - h * 0.3)):
            xo = x0 + sign * h * 1.1
            pts = [(x0, y + h * 0.25), (xo, y + h * 0.25), (xo - sign * h * 0.35, y + h * 0.75), (xo, y + h * 1.25),
                   (x0, y + h * 1.25)]
            svg.add(el("path", d=poly_d(pts), fill=tail, stroke="#3a0810", stroke_width=2.5, stroke_linejoin="round"))
    svg.add(rrect(x, y + 4, w, h, h * 0.22, fill="#000000", fill_opacity=0.35))
    svg.add(rrect(x, y, w, h, h * 0.22, fill=svg.vertical([(0, lighter(top, 0.25)), (0.45, top), (1, bottom)], y, y + h),
                  stroke=svg.vertical(GOLD_STOPS, y, y + h), stroke_width=max(3, h * 0.07)))
    svg.add(rrect(x + h * 0.2, y + h * 0.1, w - h * 0.4, h * 0.3, h * 0.15,
                  fill=svg.vertical([(0, "#ffffff", 0.3), (1, "#ffffff", 0)], y, y + h * 0.4)))


def title_ribbon(svg, x, y, w, h, top, bottom, title, height, **style):
    """A ribbon with its title lettered across the middle; `style` goes to lettering()."""
    ribbon(svg, x, y, w, h, top, bottom)
    lettering(svg, title, x + w / 2, y + h / 2, height, **style)


# The banner tiers: word, ribbon colours, rays, and how many stars and coins dress it.
WIN_BANNERS = [
    ("big_win", "BIG WIN", "#f0283a", "#7a0414", "#ffd54a", 18, 3, 4),
    ("mega_win", "MEGA WIN", "#a03cf0", "#3a0a7a", "#ff8af0", 22, 5, 6),
    ("epic_win", "EPIC WIN", "#ff8a1a", "#8a2a00", "#fff06a", 28, 7, 8),
]


def win_banner(word, top, bottom, rays, ray_count, stars, coins):
    """A win banner: rays, a glow, a ribbon with the word, a crown of stars and coins around it;
    each higher tier has more rays, stars and coins."""
    w, h = 460, 210
    svg = Svg(w, h)
    sunburst(svg, w / 2, h / 2, 230, rays, 0.55, ray_count)
    soft_spot(svg, w / 2, h / 2, 150, lighter(rays, 0.5), 0.6)
    title_ribbon(svg, 56, 66, 348, 92, top, bottom, word, 76, glow=rays, slant=0.1, max_width=316)
    # The banner stands just below the WIN display: nothing but rays reaches above its ribbon.
    gold_star(svg, w / 2, 62, 24)
    for k in range(1, (stars + 1) // 2):
        for sx in (-1, 1):
            gold_star(svg, w / 2 + sx * 56 * k, 66 + 4 * (k - 1), 16 - 2 * (k - 1))
    coin_spots = ((40, 176), (420, 176), (16, 120), (444, 120), (150, 196), (310, 196), (60, 84), (400, 84))
    for (x, y) in coin_spots[:coins]:
        coin(svg, x, y, 14)
    for (x, y, s) in ((30, 70, 10), (432, 96, 12), (120, 190, 9), (350, 192, 11)):
        twinkle(svg, x, y, s)
    return svg


def build_big_win(out):
    for name, word, top, bottom, rays, ray_count, stars, coins in WIN_BANNERS:
        svg = win_banner(word, top, bottom, rays, ray_count, stars, coins)
        out.sprite(name, svg, world(svg.w, svg.h), (0.5, 0.5))


def build_win_cell_glow(out):
    """A pulsing lime frame laid over a winning symbol's tile (same box and pivot as the symbols)."""
    svg = Svg(240, 240)
    x, y, w, h, r = TILE
    glow_rect(svg, x, y, w, h, r, LIME, 1.4, widths=(26, 17, 10, 5))
    svg.add(rrect(x, y, w, h, r, fill="none", stroke="#eaffd9", stroke_width=4))
    svg.add(rrect(x + 8, y + 8, w - 16, h - 16, r - 8, fill=LIME, fill_opacity=0.10))
    for (cx, cy, size) in ((x + 6, y + 6, 16), (x + w - 6, y + h - 6, 16), (x + w - 8, y + 10, 10)):
        twinkle(svg, cx, cy, size, "#f4ffe8")
    out.sprite("win_cell_glow", svg, (3, 3), (0, 0.5))


def build_win_amount_plate(out):
    """The dark, gold-rimmed plate behind a win amount."""
    w, h = 240, 70
    svg = Svg(w, h)
    glow_rect(svg, 6, 6, w - 12, h - 12, 29, COIN_GOLD, 0.8, widths=(12, 8, 5, 2))
    svg.add(rrect(6, 6, w - 12, h - 12, 29, fill=svg.vertical([(0, "#2c1452"), (1, "#0b0f2e")], 6, h - 6),
                  fill_opacity=0.94, stroke=svg.vertical(GOLD_STOPS, 6, h - 6), stroke_width=4))
    svg.add(rrect(18, 11, w - 36, 16, 8, fill="#ffffff", fill_opacity=0.12))
    out.sprite("win_amount_plate", svg, world(w, h), (0.5, 0.5))


def build_level_up_banner(out):
    """"LEVEL UP!" over a blue ribbon; the level itself is written on the ribbon by the game."""
    w, h = 400, 180
    svg = Svg(w, h)
    soft_spot(svg, w / 2, 70, 190, "#8fd3ff", 0.45)
    ribbon(svg, 70, 66, 260, 48, "#2f7be0", "#0d2a6e")
    lettering(svg, "LEVEL UP!", w / 2, 34, 50, glow="#8fd3ff", slant=0.08, max_width=330)
    gold_star(svg, w / 2, 148, 22)
    gold_star(svg, w / 2 - 52, 144, 13)
    gold_star(svg, w / 2 + 52, 144, 13)
    for (x, y, s) in ((36, 40, 11), (366, 30, 12), (60, 150, 9), (342, 152, 10)):
        twinkle(svg, x, y, s)
    out.sprite("level_up_banner", svg, world(w, h), (0.5, 0.5))


def build_chest_glow(out):
    """The halo behind a picked chest in the pick bonus's reveal."""
    w = h = 200
    svg = Svg(w, h)
    sunburst(svg, w / 2, h / 2, 100, "#ffd54a", 0.5, 14)
    soft_spot(svg, w / 2, h / 2, 96, "#fff3b0", 0.75)
    out.sprite("chest_glow", svg, world(w, h), (0.5, 0.5))


def build_level_up_burst(out):
    """Rays that burst behind the level-up banner."""
    w = h = 420
    svg = Svg(w, h)
    sunburst(svg, w / 2, h / 2, 210, "#ffe98a", 0.95, 20)
    sunburst(svg, w / 2, h / 2, 170, "#8fd3ff", 0.6, 20, turn=9)
    soft_spot(svg, w / 2, h / 2, 140, "#ffffff", 0.6)
    for (x, y, s) in ((70, 90, 16), (350, 80, 14), (330, 340, 18), (90, 320, 12)):
        twinkle(svg, x, y, s, "#eaf6ff")
    out.sprite("level_up_burst", svg, world(w, h), (0.5, 0.5))


def build_level_up_star(out):
    """One star of the level-up spray."""
    svg = Svg(48, 48)
    gold_star(svg, 24, 24, 20)
    out.sprite("level_up_star", svg, world(48, 48), (0.5, 0.5))


def build_bonus_word(out):
    w, h = 420, 160
    svg = Svg(w, h)
    soft_spot(svg, w / 2, h / 2, 200, "#ff9a2a", 0.45)
    lettering(svg, "BONUS!", w / 2, h / 2, 96, glow="#ffb03a", glow_strength=1.6, slant=0.12, max_width=370)
    for (x, y, s) in ((40, 36, 14), (384, 40, 12), (360, 132, 16), (62, 128, 10), (210, 16, 9)):
        twinkle(svg, x, y, s, "#fffbe0")
    out.sprite("bonus_word", svg, world(w, h), (0.5, 0.5))


def build_badges(out):
    svg = Svg(96, 64)
    glow_rect(svg, 8, 8, 80, 48, 14, "#ff5ad8", 0.6, widths=(14, 9, 5, 2))
    gold_rimmed_plate(svg, 8, 8, 80, 48, 14, [(0, "#ff6ad0"), (0.5, "#c01a9a"), (1, "#5a0a5a")], 3.5, drop=3)
    svg.add(rrect(16, 11, 64, 12, 6, fill="#ffffff", fill_opacity=0.25))
    lettering(svg, "x2", 48, 33, 36, outline="#3a0430")
    twinkle(svg, 80, 14, 7)
    out.sprite("double_win_indicator", svg, world(96, 64), (0.5, 0.5))

    svg = Svg(170, 56)
    gold_rimmed_plate(svg, 4, 4, 162, 46, 23, [(0, "#2a1a66"), (1, "#0a0824")], 3, drop=3)
    stopwatch(svg, 29, 28, 19)
    svg.add(rrect(56, 12, 100, 30, 15, fill="#000000", fill_opacity=0.4))
    out.sprite("boost_timer_badge", svg, world(170, 56), (0.5, 0.5))

    svg = Svg(300, 80)
    title_ribbon(svg, 40, 12, 206, 54, "#9a3ae8", "#3a0a78", "FREE SPINS", 28, max_width=180)
    svg.add(el("circle", cx=262, cy=40, r=32, fill="#000000", fill_opacity=0.4))
    svg.add(el("circle", cx=262, cy=38, r=32, fill=svg.vertical(GOLD_STOPS, 6, 70)))
    svg.add(el("circle", cx=262, cy=38, r=25, fill=svg.radial([(0, "#3a2a8a"), (1, "#0a0824")], 258, 32, 28)))
    out.sprite("scatter_badge", svg, world(300, 80), (0.5, 0.5))


def stopwatch(svg, cx, cy, r):
    svg.add(rrect(cx - r * 0.22, cy - r * 1.32, r * 0.44, r * 0.36, r * 0.08, fill=GOLD, stroke="#5a3a0a",
                  stroke_width=1.5))
    svg.add(el("circle", cx=cx, cy=cy, r=r, fill=svg.vertical(GOLD_STOPS, cy - r, cy + r), stroke="#5a3a0a",
               stroke_width=1.5))
    svg.add(el("circle", cx=cx, cy=cy, r=r * 0.78, fill=svg.radial([(0, "#ffffff"), (1, "#e8e0c8")], cx, cy - r * 0.3, r)))
    for i in range(12):
        a = math.radians(i * 30)
        svg.add(el("path", d="M%s %s L%s %s" % (num(cx + r * 0.62 * math.cos(a)), num(cy + r * 0.62 * math.sin(a)),
                                               num(cx + r * 0.72 * math.cos(a)), num(cy + r * 0.72 * math.sin(a))),
                   stroke="#3a2a5a", stroke_width=1.4))
    svg.add(el("path", d="M%s %s L%s %s L%s %s" % (num(cx), num(cy - r * 0.55), num(cx), num(cy),
                                                   num(cx + r * 0.38), num(cy + r * 0.18)),
               fill="none", stroke=DANGER, stroke_width=r * 0.13, stroke_linecap="round", stroke_linejoin="round"))
    svg.add(el("circle", cx=cx, cy=cy, r=r * 0.1, fill="#3a2a5a"))


# [SECTION] Buttons --------------------------------------------------------------------------------
# Every button has an up and a down picture (darker, moved 2 px down) and some a lit one (brighter,
# with a glow). The picture keeps an 8 px margin for the glow and 2 px for the press.

BUTTON_PAD = 8


class ButtonStyle:
    def __init__(self, w, h, top, bottom, radius=None):
        self.w, self.h, self.top, self.bottom = w, h, top, bottom
        self.radius = h / 2 if radius is None else radius

    def shape(self, svg, inset, **kw):
        x, y = BUTTON_PAD + inset, BUTTON_PAD + inset
        w, h = self.w - 2 * inset, self.h - 2 * inset
        if self.w == self.h and self.radius == self.h / 2:
            svg.add(el("circle", cx=x + w / 2, cy=y + h / 2, r=w / 2, **kw))
        else:
            svg.add(rrect(x, y, w, h, max(0.0, self.radius - inset), **kw))


def button_svg(style, state, icon):
    """One picture of a button; state is "up", "down" or "lit"; icon(svg, cx, cy) draws the face art."""
    s = style
    svg = Svg(s.w + 2 * BUTTON_PAD, s.h + 2 * BUTTON_PAD + 2)
    dy = 2 if state == "down" else 0
    top, bottom = s.top, s.bottom
    if state == "down":
        top, bottom = darker(top, 0.3), darker(bottom, 0.3)
    if state == "lit":
        top, bottom = lighter(top, 0.18), lighter(bottom, 0.12)
        glow = svg.radial([(0, "#fffbb0", 0.0), (0.55, "#fffbb0", 0.0), (0.72, "#fff06a", 0.55), (1, "#fff06a", 0)],
                          BUTTON_PAD + s.w / 2, BUTTON_PAD + s.h / 2, max(s.w, s.h) / 2 + BUTTON_PAD)
        s.shape(svg, -BUTTON_PAD, fill=glow)
        s.shape(svg, -3, fill="none", stroke="#fff06a", stroke_width=4, stroke_opacity=0.7)
    svg.open(transform="translate(0 %d)" % (4 - dy))
    s.shape(svg, 0, fill="#000000", fill_opacity=0.45)
    svg.close()
    svg.open(transform="translate(0 %d)" % dy if dy else None)
    y0, y1 = BUTTON_PAD, BUTTON_PAD + s.h
    rim = GOLD_STOPS if state != "down" else [(0, "#d8b04a"), (0.5, "#a07420"), (1, "#4a3008")]
    s.shape(svg, 0, fill=svg.vertical(rim, y0, y1), stroke="#3a2404", stroke_width=2)
    inset = max(3.5, min(s.w, s.h) * 0.07)
    s.shape(svg, inset, fill=svg.vertical([(0, lighter(top, 0.25)), (0.4, top), (1, bottom)], y0, y1),
            stroke="#000000", stroke_width=1.5, stroke_opacity=0.5)
    gloss = svg.vertical([(0, "#ffffff", 0.5 if state != "down" else 0.22), (1, "#ffffff", 0)], y0 + inset,
                         y0 + s.h * 0.5)
    svg.add(el("ellipse", cx=BUTTON_PAD + s.w / 2, cy=y0 + inset + s.h * 0.2, rx=(s.w - 2 * inset) * 0.42,
               ry=s.h * 0.2, fill=gloss))
    icon(svg, BUTTON_PAD + s.w / 2, BUTTON_PAD + s.h / 2)
    svg.close()
    return svg


def text_icon(text, height, outline, stops=WHITE_STOPS, max_width=None, dy=0.0):
    def draw(svg, cx, cy):
        lettering(svg, text, cx, cy + dy, height, stops=stops, outline=outline, max_width=max_width)
    return draw


def sign_icon(sign, caption, outline):
    def draw(svg, cx, cy):
        lettering(svg, sign, cx, cy - 5, 34, stops=WHITE_STOPS, outline=outline, outline_ratio=0.7, shine=0.0)
        lettering(svg, caption, cx, cy + 17, 10, stops=WHITE_STOPS, outline=outline, outline_ratio=0.6, shadow=0.0,
                  shine=0.0)
    return draw


def bolt_icon(svg, cx, cy):
    pts = [(cx + 4, cy - 24), (cx - 14, cy + 3), (cx - 1, cy + 3), (cx - 6, cy + 24), (cx + 14, cy - 5),
           (cx + 1, cy - 5), (cx + 7, cy - 24)]
    svg.add(el("path", d=poly_d(pts), fill="#3a0430", stroke="#3a0430", stroke_width=6, stroke_linejoin="round"))
    svg.add(el("path", d=poly_d(pts), fill=svg.vertical([(0, "#fffbe0"), (0.5, COIN_GOLD), (1, "#e08a10")],
                                                        cy - 24, cy + 24)))


def gear_icon(svg, cx, cy):
    pts = []
    for i in range(32):
        a = math.radians(i * 360 / 32 - 90 + 5.6)
        r = 19 if (i // 2) % 2 == 0 else 14
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    svg.add(el("path", d=poly_d(pts), fill="#1a1040", stroke="#1a1040", stroke_width=4, stroke_linejoin="round"))
    svg.add(el("path", d=poly_d(pts) + " " + poly_d(arc_points(cx, cy, 6.5, 6.5, 0, 360, 20)), fill_rule="evenodd",
               fill=svg.vertical([(0, "#fff3b0"), (0.5, GOLD), (1, BRASS)], cy - 19, cy + 19)))


def grid_icon(svg, cx, cy):
    for dx in (-9.5, 9.5):
        for dy in (-9.5, 9.5):
            svg.add(rrect(cx + dx - 7.5, cy + dy - 7.5, 15, 15, 3.5, fill=svg.vertical(
                [(0, "#fff3b0"), (0.5, GOLD), (1, BRASS)], cy + dy - 7.5, cy + dy + 7.5), stroke="#0a2a2a",
                stroke_width=2))


def win_icon(svg, cx, cy):
    trophy(svg, cx - 28, cy + 1, 36)
    lettering(svg, "WIN", cx + 14, cy, 24, stops=WHITE_STOPS, outline="#5a2004")


def gift_icon(svg, cx, cy):
    gift_box(svg, cx, cy + 6, 40)


def collect_icon(svg, cx, cy):
    """The collect-bonus pill's face: a small gift and "COLLECT"."""
    gift_box(svg, cx - 31, cy + 3, 22)
    lettering(svg, "COLLECT", cx + 9, cy + 1, 15, stops=WHITE_STOPS, outline="#041a50", max_width=62)


BUTTONS = [
    ("btn_spin", ButtonStyle(150, 150, "#4ee06a", "#0a6a24"), text_icon("SPIN", 42, "#04380f", max_width=108), False),
    ("btn_lines_minus", ButtonStyle(64, 64, "#4aa8ff", "#0a3aa0"), sign_icon("-", "LINES", "#041a50"), False),
    ("btn_lines_plus", ButtonStyle(64, 64, "#4aa8ff", "#0a3aa0"), sign_icon("+", "LINES", "#041a50"), False),
    ("btn_bet_minus", ButtonStyle(64, 64, "#c06aff", "#4a0a90"), sign_icon("-", "BET", "#22044a"), False),
    ("btn_bet_plus", ButtonStyle(64, 64, "#c06aff", "#4a0a90"), sign_icon("+", "BET", "#22044a"), False),
    ("btn_maxbet", ButtonStyle(120, 56, "#ff6a5a", "#9a0a1e"), text_icon("MAX BET", 22, "#4a0008", max_width=92), False),
    ("btn_win", ButtonStyle(110, 56, "#ffb43a", "#a04406"), win_icon, True),
    ("btn_boost", ButtonStyle(64, 64, "#ff5ad8", "#7a0a60"), bolt_icon, False),
    ("btn_settings", ButtonStyle(56, 56, "#6a6ac0", "#1a1a50"), gear_icon, False),
    ("btn_lobby", ButtonStyle(56, 56, "#3ad0c8", "#065a54"), grid_icon, False),
    ("btn_collect", ButtonStyle(96, 44, "#3ac8ff", "#0a3a90"), collect_icon, True),
]


def build_buttons(out):
    for name, style, icon, has_lit in BUTTONS:
        states = ("up", "lit", "down") if has_lit else ("up", "down")
        for state in states:
            svg = button_svg(style, state, icon)
            out.sprite("%s_%s" % (name, state), svg, world(svg.w, svg.h), (0.5, 0.5))


# [SECTION] Pick bonus -----------------------------------------------------------------------------

def build_bonus_background(out):
    w, h = 480, 800
    svg = Svg(w, h)
    night_sky(svg, w, h, seed=23)
    # The vault wall with an arched window onto the night sky.
    arch = [(110, 250)] + arc_points(240, 250, 130, 150, 180, 360, 6) + [(370, 250), (370, 330), (110, 330)]
    svg.add(el("path", d=poly_d([(0, 0), (w, 0), (w, h), (0, h)]) + " " + poly_d(arch), fill_rule="evenodd",
               fill=svg.vertical([(0, "#2a1030"), (0.5, "#3a1640"), (1, "#1a0818")], 0, h)))
    bricks(svg, w, 660, arch_span)
    svg.add(el("path", d=poly_d(arch), fill="none", stroke="#3a2404", stroke_width=16, stroke_linejoin="round"))
    svg.add(el("path", d=poly_d(arch), fill="none", stroke=svg.vertical(GOLD_STOPS, 100, 330), stroke_width=10,
               stroke_linejoin="round"))
    soft_spot(svg, 240, 470, 300, "#ffb03a", 0.35)
    for x in (30, 450):
        pillar(svg, x, h)
    for x in (70, 410):
        torch(svg, x, 380)
    floor = svg.vertical([(0, "#3a1a0a"), (1, "#120602")], 660, h)
    svg.add(el("rect", x=0, y=660, width=w, height=h - 660, fill=floor))
    svg.add(el("rect", x=0, y=654, width=w, height=8, fill=svg.vertical(METAL_STOPS, 654, 662)))
    coin_heap(svg, 70, 790, 90, seed=1)
    coin_heap(svg, 410, 790, 90, seed=2)
    title_ribbon(svg, 90, 34, 300, 66, "#f0283a", "#7a0414", "PICK A CHEST", 34, glow="#ffd54a", glow_strength=0.7,
                 max_width=250)
    out.sprite("bonus_background", svg, (11.0, 18.333), (0.5, 0.5), (480, 800))


def arch_span(y):
    """Horizontal extent of the arched window at height y, or None above and below it."""
    if y < 100 or y > 330:
        return None
    if y >= 250:
        return (110, 370)
    half = 130 * math.sqrt(max(0.0, 1 - ((250 - y) / 150) ** 2))
    return (240 - half, 240 + half)


def bricks(svg, w, bottom, hole):
    """Mortar lines of the vault wall, leaving out the window."""
    rng = random.Random(3)
    for row in range(0, bottom // 24 + 1):
        y = row * 24
        span = hole(y)
        runs = [(0, w)] if span is None else [(0, span[0]), (span[1], w)]
        for x0, x1 in runs:
            svg.add(el("path", d="M%s %d H%s" % (num(x0), y, num(x1)), stroke="#000000", stroke_width=1.5,
                       stroke_opacity=0.25))
        for col in range(0, 9):
            x = col * 60 + (30 if row % 2 else 0) + rng.uniform(-4, 4)
            span = hole(y + 12)
            if span and span[0] - 2 < x < span[1] + 2:
                continue
            svg.add(el("path", d="M%s %d V%d" % (num(x), y, y + 24), stroke="#000000", stroke_width=1.5,
                       stroke_opacity=0.2))


def pillar(svg, cx, h):
    svg.add(el("rect", x=cx - 26, y=0, width=52, height=h,
               fill=svg.linear([(0, "#1a0818"), (0.3, "#5a2a50"), (0.55, "#7a3a6a"), (1, "#1a0818")], cx - 26, 0, cx + 26, 0)))
    for x in (cx - 27, cx + 27):
        svg.add(el("rect", x=x - 3, y=0, width=6, height=h, fill=svg.vertical(METAL_STOPS, 0, h)))
    for y in range(60, h, 120):
        gold_star(svg, cx, y, 9)


def torch(svg, cx, cy):
    soft_spot(svg, cx, cy - 24, 80, "#ffb03a", 0.55)
    svg.add(el("path", d=poly_d([(cx - 12, cy), (cx + 12, cy), (cx + 5, cy + 40), (cx - 5, cy + 40)]),
               fill=svg.vertical(METAL_STOPS, cy, cy + 40), stroke="#3a2404", stroke_width=2))
    flame = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
        cx, cy - 46, cx + 20, cy - 20, cx + 14, cy - 2, cx, cy - 2, cx - 14, cy - 2, cx - 20, cy - 20, cx, cy - 46))
    svg.add(el("path", d=flame, fill=svg.vertical([(0, "#fff3b0"), (0.5, "#ffb03a"), (1, "#e0424e")], cy - 46, cy)))
    svg.add(el("ellipse", cx=cx, cy=cy - 12, rx=5, ry=9, fill="#fffbe0"))


def coin_heap(svg, cx, base, r, seed):
    soft_spot(svg, cx, base - r * 0.4, r * 1.3, "#ffd54a", 0.4)
    svg.add(el("ellipse", cx=cx, cy=base, rx=r, ry=r * 0.55, fill=svg.vertical(
        [(0, "#fff0a0"), (0.4, COIN_GOLD), (1, "#8a5a10")], base - r * 0.55, base)))
    rng = random.Random(seed)
    for _ in range(18):
        a = rng.uniform(math.pi, 2 * math.pi)
        d = rng.uniform(0.1, 0.85)
        x, y = cx + r * d * math.cos(a), base + r * 0.55 * d * math.sin(a)
        svg.add(el("ellipse", cx=x, cy=y, rx=11, ry=5, fill=COIN_GOLD, stroke="#a8640c", stroke_width=1.2))
    for _ in range(3):
        twinkle(svg, cx + rng.uniform(-r * 0.6, r * 0.6), base - rng.uniform(10, r * 0.5), rng.uniform(6, 10))


# The chests hang below their object's point, where the pick bonus writes each prize: the
# number stands over the lid instead of on the lock.
CHEST_PIVOT = (0.5, 0.95)


def build_chests(out):
    for name, opened in (("chest_closed", False), ("chest_open", True)):
        svg = Svg(200, 200)
        chest(svg, opened)
        out.sprite(name, svg, (3.2, 3.2), CHEST_PIVOT)


# [SECTION] Popups and panels ----------------------------------------------------------------------

def card(svg, x, y, w, h, seed):
    """A popup card: drop shadow, gold frame, violet face with a few stars."""
    svg.add(rrect(x, y + 8, w, h, 26, fill="#000000", fill_opacity=0.5))
    svg.add(rrect(x, y, w, h, 26, fill=svg.vertical(GOLD_STOPS, y, y + h), stroke="#3a2404", stroke_width=3))
    svg.add(rrect(x + 9, y + 9, w - 18, h - 18, 18, fill=svg.vertical([(0, "#3a1a7a"), (0.5, "#1c0e4a"), (1, VIOLET)],
                                                                       y, y + h), stroke="#000000", stroke_width=2))
    rng = random.Random(seed)
    for _ in range(int(w * h / 2500)):
        svg.add(el("circle", cx=rng.uniform(x + 20, x + w - 20), cy=rng.uniform(y + 20, y + h - 20),
                   r=rng.choice((0.7, 1.0, 1.4)), fill="#ffffff", fill_opacity=round(rng.uniform(0.2, 0.7), 2)))
    svg.add(rrect(x + 16, y + 14, w - 32, 30, 15, fill=svg.vertical([(0, "#ffffff", 0.14), (1, "#ffffff", 0)],
                                                                      y + 14, y + 44)))


def x2_medal(svg, cx, cy, r):
    sunburst(svg, cx, cy, r * 1.8, "#ffd54a", 0.45, 16)
    coin(svg, cx, cy, r, star=False)
    lettering(svg, "x2", cx, cy + r * 0.04, r * 0.85, stops=[(0, "#ff7a7a"), (0.5, "#e0203a"), (1, "#7a0414")],
              outline="#fff6d8", outline_ratio=0.6, shine=0.3)


def build_popup_double_win(out):
    svg = Svg(480, 800)
    card(svg, 36, 150, 408, 410, 41)
    title_ribbon(svg, 70, 118, 340, 64, "#f0283a", "#7a0414", "DOUBLE PAYOUT", 30, max_width=290)
    x2_medal(svg, 240, 272, 64)
    lettering(svg, "ALL WINS x2 FOR 5 MIN", 240, 372, 18, stops=WHITE_STOPS, outline="#140830", max_width=330)
    out.sprite("popup_double_win", svg, world(480, 800), (0.5, 0.5), (480, 800))


def build_popup_boost(out):
    svg = Svg(400, 400)
    card(svg, 8, 24, 384, 368, 42)
    title_ribbon(svg, 90, 4, 220, 58, "#9a3ae8", "#3a0a78", "BOOST", 34, max_width=170)
    lettering(svg, "WATCH A VIDEO FOR", 200, 104, 15, stops=WHITE_STOPS, outline="#140830", shadow=0.0, shine=0.0)
    for cy, draw_icon, title, time in ((185, "x2", "DOUBLE WINS", "5 MIN"), (285, "chest", "MORE BONUS", "2 MIN")):
        svg.add(rrect(24, cy - 42, 352, 84, 18, fill="#000000", fill_opacity=0.3, stroke="#b8862b", stroke_width=1.5,
                      stroke_opacity=0.6))
        if draw_icon == "x2":
            x2_medal(svg, 68, cy, 30)
        else:
            soft_spot(svg, 68, cy, 50, "#ffe27a", 0.5)
            chest(svg, False, transform="translate(36 %s) scale(0.32)" % num(cy - 34))
        lettering(svg, title, 182, cy - 12, 17, max_width=150)
        lettering(svg, time, 182, cy + 14, 14, stops=WHITE_STOPS, outline="#140830", shadow=0.0, shine=0.0)
    for (x, y, s) in ((40, 360, 9), (360, 352, 11), (200, 364, 7)):
        twinkle(svg, x, y, s)
    out.sprite("popup_boost", svg, world(400, 400), (0.5, 0.5), (400, 400))


def build_popup_out_of_money(out):
    svg = Svg(440, 760)
    card(svg, 30, 160, 380, 330, 43)
    title_ribbon(svg, 60, 128, 320, 62, "#e0424e", "#6a0414", "OUT OF COINS", 30, max_width=260)
    sunburst(svg, 220, 290, 120, "#ffd54a", 0.4, 14)
    gift_box(svg, 220, 300, 120)
    for (x, y, r) in ((140, 330, 16), (300, 336, 18), (160, 262, 11), (292, 262, 12)):
        coin(svg, x, y, r)
    lettering(svg, "FREE 500 COINS", 220, 384, 24, max_width=300)
    out.sprite("popup_out_of_money", svg, world(440, 760), (0.5, 0.5), (440, 760))


def panel_emblem_chest(svg, cx, cy):
    chest(svg, False, transform="translate(%s %s) scale(0.24)" % (num(cx - 24), num(cy - 26)))


def panel_emblem_star(svg, cx, cy):
    gold_star(svg, cx, cy + 1, 24)


def panel_emblem_power(svg, cx, cy):
    d = "M%s %s A16 16 0 1 1 %s %s" % (num(cx + 10), num(cy - 11), num(cx - 10), num(cy - 11))
    for width, colour in ((9, "#3a0008"), (5, "#ffffff")):
        svg.add(el("path", d=d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round"))
        svg.add(el("path", d="M%s %s V%s" % (num(cx), num(cy - 20), num(cy - 2)), stroke=colour, stroke_width=width,
                   stroke_linecap="round"))


def panel_emblem_offline(svg, cx, cy):
    for r in (22, 14, 6):
        d = "M%s %s A%s %s 0 0 1 %s %s" % (num(cx - r * 0.8), num(cy + 8 - r * 0.6), r, r, num(cx + r * 0.8),
                                          num(cy + 8 - r * 0.6))
        svg.add(el("path", d=d, fill="none", stroke="#ffffff", stroke_width=4.5, stroke_linecap="round"))
    svg.add(el("circle", cx=cx, cy=cy + 10, r=3.5, fill="#ffffff"))
    svg.add(el("path", d="M%s %s L%s %s" % (num(cx - 18), num(cy - 18), num(cx + 18), num(cy + 18)), stroke="#3a0008",
               stroke_width=8, stroke_linecap="round"))
    svg.add(el("path", d="M%s %s L%s %s" % (num(cx - 18), num(cy - 18), num(cx + 18), num(cy + 18)), stroke=DANGER,
               stroke_width=5, stroke_linecap="round"))


def panel_emblem_shield(svg, cx, cy):
    d = "M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        num(cx), num(cy - 20), num(cx + 17), num(cy - 13), num(cx + 17), num(cy), num(cx + 17), num(cy + 14),
        num(cx), num(cy + 22), num(cx - 17), num(cy + 14), num(cx - 17), num(cy))
    svg.add(el("path", d=d, fill="#ffffff", stroke="#0c3a22", stroke_width=3, stroke_linejoin="round"))
    svg.add(el("path", d="M%s %s L%s %s L%s %s" % (num(cx - 8), num(cy + 1), num(cx - 2), num(cy + 8), num(cx + 9),
                                                  num(cy - 7)),
               fill="none", stroke="#1f8a52", stroke_width=4.5, stroke_linecap="round", stroke_linejoin="round"))


PANELS = [
    ("panel_bonus_spin", panel_emblem_chest, "#17b3b0"),
    ("panel_rate_us", panel_emblem_star, "#4070f0"),
    ("panel_quit", panel_emblem_power, DANGER),
    ("panel_no_internet", panel_emblem_offline, "#6a6ac0"),
    ("panel_consent", panel_emblem_shield, "#2fa86a"),
]


def build_popup_dim(out):
    """A dark veil over the whole design screen, laid behind a panel that must be answered."""
    svg = Svg(48, 80)
    svg.add(el("rect", x=0, y=0, width=48, height=80, fill="#05020f", fill_opacity=0.62))
    out.sprite("popup_dim", svg, world(480, 800), (0.5, 0.5), (480, 800))


def build_house_ads(out):
    """The ad network stand-ins' own house ads: they advertise the game's other machines."""
    svg = Svg(400, 620)
    card(svg, 10, 40, 380, 570, 61)
    title_ribbon(svg, 70, 14, 260, 60, "#17b3b0", "#0a4a52", "NEW MACHINE", 28, max_width=220)
    sunburst(svg, 200, 250, 170, "#ffd54a", 0.35, 18)
    for (x, y, r) in ((110, 190, 26), (290, 200, 30), (150, 300, 22), (250, 310, 24), (200, 240, 34)):
        coin(svg, x, y, r)
    for (x, y, size) in ((80, 120, 14), (330, 130, 12), (60, 360, 10), (340, 360, 12)):
        twinkle(svg, x, y, size)
    lettering(svg, "DROPVERER", 200, 410, 52, max_width=340, glow="#ffd54a")
    lettering(svg, "CASCADING WINS", 200, 470, 24, stops=WHITE_STOPS, outline="#140830", max_width=320)
    lettering(svg, "PLAY FREE IN THE LOBBY", 200, 540, 20, max_width=330)
    out.sprite("house_ad_interstitial", svg, world(400, 620), (0.5, 0.5), (400, 620))

    svg = Svg(400, 620)
    card(svg, 10, 40, 380, 570, 62)
    title_ribbon(svg, 60, 14, 280, 60, "#9a3ae8", "#3a0a78", "WATCH AND WIN", 26, max_width=240)
    soft_spot(svg, 200, 250, 150, "#ffe27a", 0.45)
    chest(svg, True, transform="translate(120 150) scale(1.1)")
    lettering(svg, "REELHAVEN", 200, 420, 50, max_width=340, glow="#ffd54a")
    lettering(svg, "BONUS GAMES EVERY DAY", 200, 480, 20, stops=WHITE_STOPS, outline="#140830", max_width=330)
    out.sprite("house_ad_video", svg, world(400, 620), (0.5, 0.5), (400, 620))

    # The banner is a 320 x 24 strip along the bottom edge, below every control of the slot.
    svg = Svg(320, 24)
    svg.add(rrect(1, 1, 318, 23, 8, fill=svg.vertical([(0, "#2a0d55"), (1, "#120630")], 0, 24), stroke="#d8a84a",
                  stroke_width=1.5))
    coin(svg, 16, 12.5, 8.5)
    lettering(svg, "TRY DROPVERER", 104, 12.5, 11, max_width=140)
    lettering(svg, "CASCADING WINS IN THE LOBBY", 246, 12.5, 7, stops=WHITE_STOPS, outline="#140830", shadow=0.0,
              shine=0.0, max_width=128)
    out.sprite("house_ad_banner", svg, world(320, 24), (0.5, 0.5), (320, 24))


# [SECTION] Start-up and lobby ----------------------------------------------------------------------

def build_loading(out):
    """The entry scene: the game's emblem over the night sky and a loading bar that fills from the left."""
    svg = Svg(360, 200)
    sunburst(svg, 180, 96, 110, "#ffd54a", 0.3, 16)
    gold_star(svg, 180, 78, 46)
    lettering(svg, "STARVAULT", 180, 160, 44, max_width=340, glow="#ffd54a")
    out.sprite("starvault_logo", svg, world(360, 200), (0.5, 0.5))
    w, h = 320, 34
    svg = Svg(w, h)
    svg.add(rrect(1, 1, w - 2, h - 2, 16, fill=svg.vertical([(0, "#05041a"), (1, "#1e1848")], 0, h),
                  stroke=svg.vertical(GOLD_STOPS, 0, h), stroke_width=2.5))
    out.sprite("loading_bar_back", svg, world(w, h), (0.5, 0.5))
    svg = Svg(w, h)
    svg.add(rrect(4, 4, w - 8, h - 8, 13, fill=svg.vertical([(0, "#fff2b0"), (0.4, "#ffc21a"), (1, "#b8741a")], 4, h - 4)))
    svg.add(rrect(12, 6, w - 24, 8, 4, fill="#ffffff", fill_opacity=0.5))
    out.sprite("loading_bar_fill", svg, world(w, h), (0.0, 0.5))


LOBBY_NAME_CAPS = 11.5  # px: the tile's name in caps as tall as two lines allow above the lock


def lobby_icon(svg, lines, colour, draw):
    """A 44 x 66 machine tile: a thin gold frame, the name in two lines of narrowed lettering on a
    dark band at the top (y 3..29), where the lock (drawn over y 30..52) never reaches, and the
    machine's emblem below."""
    svg.add(rrect(1, 1, 42, 64, 7, fill=svg.vertical(GOLD_STOPS, 1, 65), stroke="#3a2404", stroke_width=1))
    svg.add(rrect(3, 3, 38, 60, 5, fill=svg.vertical([(0, lighter(colour, 0.25)), (1, darker(colour, 0.55))], 3, 63)))
    svg.add(rrect(3, 3, 38, 27, 5, fill="#0b0620", fill_opacity=0.72))
    svg.add(el("path", d="M4 30 H40", stroke="#f6d77a", stroke_width=0.8, stroke_opacity=0.7))
    draw(svg, 22, 47)
    for i, line in enumerate(lines):
        y = 9.6 + i * 13 if len(lines) > 1 else 16.5
        lettering(svg, line, 22, y, LOBBY_NAME_CAPS, max_width=37, shadow=0.0, outline_ratio=0.45, shine=0.0,
                  condense=0.84)


def lobby_poster(svg, lines, colour, draw):
    """A 400 x 340 poster of a machine: its emblem large on rays, its name across the middle; the
    lobby writes whether it plays or when it unlocks on the strip at the bottom (y 282..326)."""
    card(svg, 4, 4, 392, 328, 90 + len(lines[0]))
    svg.add(rrect(13, 13, 374, 310, 18, fill=svg.vertical([(0, lighter(colour, 0.1)), (1, darker(colour, 0.7))], 13, 323),
                  fill_opacity=0.75))
    sunburst(svg, 200, 120, 190, "#ffe27a", 0.22, count=20)
    soft_spot(svg, 200, 120, 110, "#ffe27a", 0.45)
    svg.open(transform="translate(200 118) scale(3.6) translate(-22 -45)")
    draw(svg, 22, 45)
    svg.close()
    ribbon(svg, 60, 196, 280, 62, "#9a3ae8", "#3a0a78")
    lettering(svg, "".join(lines), 200, 228, 34, max_width=240)
    svg.add(rrect(70, 282, 260, 42, 21, fill="#000000", fill_opacity=0.45, stroke=BRASS, stroke_width=1.5))


def lobby_seven(svg, cx, cy):
    soft_spot(svg, cx, cy, 16, "#ffe27a", 0.6)
    lettering(svg, "7", cx, cy, 20)


def lobby_coins(svg, cx, cy):
    for dx, dy in ((-6, -6), (6, -3), (-4, 6), (6, 8)):
        coin(svg, cx + dx, cy + dy, 6)


def lobby_star(svg, cx, cy):
    gold_star(svg, cx, cy, 12)


def lobby_moon(svg, cx, cy):
    soft_spot(svg, cx, cy, 13, "#ffffff", 0.7)
    svg.add(el("path", d=poly_d(crescent_points(cx, cy, 9, 4.5, -3, 8)), fill="#fff3c0", stroke="#7a6a3a",
               stroke_width=0.8))
    twinkle(svg, cx - 9, cy - 9, 4)


def lobby_soon(svg, cx, cy):
    gold_star(svg, cx, cy, 10, edge="#3a3a5a")


def lobby_soon_poster(svg, cx, cy):
    """The machines to come: a star rising among smaller ones (drawn at tile scale, enlarged)."""
    soft_spot(svg, cx, cy, 14, "#ffe27a", 0.5)
    gold_star(svg, cx, cy - 1, 10)
    for dx, dy, size in ((-11, 5, 4), (11, 5, 4), (-7, -9, 2.2), (8, -8, 2.6)):
        twinkle(svg, cx + dx, cy + dy, size)


LOBBY_MACHINES = [
    ("lobby_reelhaven", ("REEL", "HAVEN"), "#6a2ae0", lobby_seven),
    ("lobby_dropverer", ("DROP", "VERER"), "#17b3b0", lobby_coins),
    ("lobby_starfall", ("STAR", "FALL"), "#e0424e", lobby_star),
    ("lobby_moonrise", ("MOON", "RISE"), "#4070f0", lobby_moon),
]


def build_lobby(out):
    """Lobby entries (44 x 66 px buttons) with their posters, the lock over a machine not reached
    yet, the placeholder."""
    # The placeholder's tile is grey (nothing to play); its poster, shown on a page without a
    # machine, is a violet promise of the machines to come.
    soon_poster = (("COMING SOON",), "#5b2fb8", lobby_soon_poster)
    for name, lines, colour, draw in LOBBY_MACHINES + [("coming_soon_logo", ("SOON",), "#3a3a5a", lobby_soon)]:
        svg = Svg(44, 66)
        lobby_icon(svg, lines, colour, draw)
        out.sprite(name, svg, world(44, 66), (0.5, 0.5), (44, 66))
        svg = Svg(400, 340)
        lobby_poster(svg, *(soon_poster if name == "coming_soon_logo" else (lines, colour, draw)))
        out.sprite(name + "_poster", svg, world(400, 340), (0.5, 0.5), (400, 340))
    # The lobby knows a placeholder by this name.
    out.registry["ComingSoon Logo"] = dict(out.registry["coming_soon_logo"])
    svg = Svg(32, 32)
    svg.add(el("circle", cx=16, cy=17, r=15, fill="#000000", fill_opacity=0.5))
    svg.add(el("path", d="M10.5 16 V11.5 A5.5 5.5 0 0 1 21.5 11.5 V16", fill="none", stroke="#d8d8e8", stroke_width=3.2))
    svg.add(rrect(7, 15, 18, 13, 3.5, fill=svg.vertical(GOLD_STOPS, 15, 28), stroke="#3a2404", stroke_width=1.5))
    svg.add(el("circle", cx=16, cy=21, r=2.2, fill="#3a2404"))
    out.sprite("lobby_lock", svg, world(32, 32), (0.5, 0.5), (32, 32))
    svg = Svg(480, 120)
    ribbon(svg, 60, 30, 360, 70, "#9a3ae8", "#3a0a78")
    lettering(svg, "CHOOSE A MACHINE", 240, 64, 30, max_width=300)
    out.sprite("lobby_title", svg, world(480, 120), (0.5, 0.5))
    # The leaderboard screen's backing: the night sky inside a gold frame, a soft glow behind the
    # rows and, below the eighteenth row (y 600..750), a trophy on a ribbon naming the board.
    svg = Svg(480, 800)
    night_sky(svg, 480, 800, seed=29)
    soft_spot(svg, 240, 330, 260, "#6a48bc", 0.35)
    sunburst(svg, 240, 640, 200, "#ffd54a", 0.16, count=18)
    soft_spot(svg, 240, 640, 90, "#ffe27a", 0.45)
    trophy(svg, 240, 640, 92)
    title_ribbon(svg, 110, 690, 260, 48, "#9a3ae8", "#3a0a78", "LEADERBOARD", 24, max_width=220)
    # The frame hugs the screen's edge: the rows' plates reach to 11 px from either side.
    svg.add(rrect(3, 3, 474, 794, 16, fill="none", stroke=svg.vertical(GOLD_STOPS, 0, 800), stroke_width=4))
    svg.add(rrect(8, 8, 464, 784, 12, fill="none", stroke="#f6d77a", stroke_opacity=0.35, stroke_width=1.2))
    out.sprite("leaderboard_back", svg, world(480, 800), (0.5, 0.5), (480, 800))


def build_panels(out):
    """Panel backgrounds: the game writes the caption in the band under the medallion and puts its
    buttons along the bottom strip."""
    w, h = 400, 320
    for i, (name, emblem, colour) in enumerate(PANELS):
        svg = Svg(w, h)
        card(svg, 8, 40, w - 16, h - 48, 50 + i)
        svg.add(rrect(30, h - 88, w - 60, 60, 14, fill="#000000", fill_opacity=0.25))
        svg.add(el("circle", cx=w / 2, cy=42, r=38, fill="#000000", fill_opacity=0.4))
        svg.add(el("circle", cx=w / 2, cy=38, r=38, fill=svg.vertical(GOLD_STOPS, 0, 76), stroke="#3a2404",
                   stroke_width=2.5))
        svg.add(el("circle", cx=w / 2, cy=38, r=30, fill=svg.radial([(0, lighter(colour, 0.3)), (1, darker(colour, 0.5))],
                                                                     w / 2 - 6, 28, 36)))
        emblem(svg, w / 2, 38)
        out.sprite(name, svg, world(w, h), (0.5, 0.5), (w, h))


PANEL_BUTTONS = [
    ("btn_panel_gold", ButtonStyle(150, 46, "#ffd86a", "#b8741a")),
    ("btn_panel_violet", ButtonStyle(150, 46, "#8a5ae8", "#2a0a6a")),
]


def build_panel_buttons(out):
    """Blank pill buttons for the panels: the game writes the label over them."""
    for name, style in PANEL_BUTTONS:
        for state in ("up", "down"):
            svg = button_svg(style, state, lambda svg, cx, cy: None)
            out.sprite("%s_%s" % (name, state), svg, world(svg.w, svg.h), (0.5, 0.5))


# [SECTION] Paytable ------------------------------------------------------------------------------
# The paytable panel lies over the reel window (the same 9.56 x 8.56 units): a title band, two
# columns of nine rows that the scene fills with small symbol pictures and the pays, and a footer
# strip for a caption. `pay_blank` stands for a blank-stopped reel in those rows; it has the
# symbols' size and pivot so that it scales like them.

PAYTABLE_W, PAYTABLE_H = 434, 404
PAYTABLE_TITLE_H = 50
PAYTABLE_FOOTER_H = 38
PAYTABLE_ROWS = 9


def build_paytable_back(out):
    w, h = PAYTABLE_W, PAYTABLE_H
    svg = Svg(w, h)
    svg.add(rrect(3, 7, w - 6, h - 8, 20, fill="#000000", fill_opacity=0.5))
    svg.add(rrect(3, 3, w - 6, h - 8, 20, fill=svg.vertical(GOLD_STOPS, 3, h - 5), stroke="#3a2404", stroke_width=2.5))
    svg.add(rrect(10, 10, w - 20, h - 22, 14, fill=svg.vertical([(0, "#24125a"), (0.5, "#150c3e"), (1, "#0b0f2e")],
                                                                 10, h - 12), stroke="#000000", stroke_width=2))
    rng = random.Random(71)
    for _ in range(46):
        svg.add(el("circle", cx=rng.uniform(20, w - 20), cy=rng.uniform(20, h - 20), r=rng.choice((0.7, 1.0, 1.3)),
                   fill="#ffffff", fill_opacity=round(rng.uniform(0.15, 0.5), 2)))
    # Title band with its lettering.
    svg.add(rrect(18, 16, w - 36, PAYTABLE_TITLE_H - 12, 12, fill="#000000", fill_opacity=0.3))
    svg.add(rrect(22, 18, w - 44, 14, 7, fill=svg.vertical([(0, "#ffffff", 0.16), (1, "#ffffff", 0)], 18, 32)))
    lettering(svg, "PAYTABLE", w / 2, 16 + (PAYTABLE_TITLE_H - 12) / 2, 24, glow="#ffd54a", glow_strength=0.6)
    for sx in (-1, 1):
        gold_star(svg, w / 2 + sx * 118, 35, 8)
    # Rows: alternate bands in each column and a brass divider between the columns.
    top, bottom = PAYTABLE_TITLE_H + 8, h - 12 - PAYTABLE_FOOTER_H
    row_h = (bottom - top) / PAYTABLE_ROWS
    for col in range(2):
        x0 = 20 + col * (w - 40) / 2 + (4 if col else 0)
        cw = (w - 40) / 2 - 4
        for r in range(PAYTABLE_ROWS):
            if r % 2 == 0:
                svg.add(rrect(x0, top + r * row_h + 1, cw, row_h - 2, 6, fill="#ffffff", fill_opacity=0.06))
    svg.add(el("path", d="M%s %s V%s" % (num(w / 2), num(top + 2), num(bottom - 2)),
               stroke=svg.vertical([(0, BRASS, 0), (0.2, GOLD), (0.8, GOLD), (1, BRASS, 0)], top, bottom),
               stroke_width=2))
    # Footer strip.
    svg.add(rrect(18, h - 12 - PAYTABLE_FOOTER_H + 2, w - 36, PAYTABLE_FOOTER_H - 6, 10, fill="#000000",
                  fill_opacity=0.3))
    out.sprite("paytable_back", svg, world(w, h), (0.5, 0.5))


def build_pay_blank(out):
    """An empty reel cell: a dim ivory tile with a dash, drawn at the symbols' tile size."""
    svg = Svg(240, 240)
    svg.add(rrect(30, 30, 180, 180, 30, fill=IVORY, fill_opacity=0.16, stroke=IVORY, stroke_width=10,
                  stroke_opacity=0.75))
    svg.add(el("path", d="M78 120 H162", stroke=IVORY, stroke_width=18, stroke_linecap="round", stroke_opacity=0.9))
    out.sprite("pay_blank", svg, (3, 3), (0, 0.5))


def build_pays_button(out):
    style = ButtonStyle(64, 64, "#5ae0b0", "#0a6a4a")
    icon = text_icon("PAYS", 17, "#03382a", max_width=48)
    for state in ("up", "down"):
        svg = button_svg(style, state, icon)
        out.sprite("btn_pays_%s" % state, svg, world(svg.w, svg.h), (0.5, 0.5))


def build_paytable(out):
    build_paytable_back(out)
    build_pay_blank(out)
    build_pays_button(out)


# [SECTION] Registry -------------------------------------------------------------------------------

BUILDERS = [
    build_symbols, build_background, build_reel_frame, build_reel_window, build_reel_overlay, build_top_band,
    build_coin_pieces, build_level_badge, build_exp_bar, build_display_panel, build_line_box, build_anticipation_glow,
    build_big_win, build_win_cell_glow, build_win_amount_plate, build_level_up_banner, build_level_up_burst,
    build_level_up_star, build_chest_glow,
    build_bonus_word, build_badges, build_buttons, build_bonus_background, build_chests,
    build_popup_double_win, build_popup_boost, build_popup_out_of_money, build_panels, build_panel_buttons,
    build_house_ads, build_popup_dim, build_loading, build_lobby,
    build_paytable,
]
