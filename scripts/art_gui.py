"""Vector art of the game's GUI skin: the framed panel (and a slim one), the pill buttons' companions (text field,
slider groove, fill and knob, close button, switch), the row plates with the medals of the first three,
the pictures of an empty and an unreachable leaderboard, and the lobby's arrows and page dots.

Run through make_art.py (which calls BUILDERS here); the helpers come from art_reelhaven.
The GUI draws most of these as nine-slice pictures: the comments give the border that keeps its
shape, which the skin (src/platform/gui_style.cpp) repeats with each picture's size.
"""

import art_reelhaven as A
from art_reelhaven import Svg, el, rrect, lettering, GOLD_STOPS, GOLD, BRASS, DANGER

FACE_STOPS = [(0, "#3a1a7a"), (0.5, "#1c0e4a"), (1, A.VIOLET)]


def screen(out, name, svg):
    out.sprite(name, svg, A.world(svg.w, svg.h), (0.5, 0.5), (svg.w, svg.h))


def build_panel(out):
    """200 x 200, border 44: a gold rim with rivets in the corners around a violet face."""
    svg = Svg(200, 200)
    svg.add(rrect(4, 8, 192, 190, 26, fill="#000000", fill_opacity=0.45))
    svg.add(rrect(4, 4, 192, 190, 26, fill=svg.vertical(GOLD_STOPS, 4, 194), stroke="#3a2404", stroke_width=3))
    svg.add(rrect(13, 13, 174, 172, 18, fill=svg.vertical(FACE_STOPS, 13, 185), stroke="#000000", stroke_width=2))
    # The fine inner line runs close to the rim, clear of labels set near the panel's edges.
    svg.add(rrect(16, 16, 168, 166, 15, fill="none", stroke="#f6d77a", stroke_opacity=0.35, stroke_width=1.2))
    svg.add(rrect(22, 21, 156, 22, 11, fill=svg.vertical([(0, "#ffffff", 0.12), (1, "#ffffff", 0)], 21, 43)))
    for x, y in ((13, 13), (187, 13), (13, 185), (187, 185)):
        A.rivet(svg, x, y, 4.5)
    screen(out, "gui_panel", svg)


def build_slim_panel(out):
    """200 x 80, border 20: the framed panel with a narrow rim, for a band of text that runs close
    to its ends (the leaderboard's name entry)."""
    svg = Svg(200, 80)
    svg.add(rrect(2, 4, 196, 75, 14, fill="#000000", fill_opacity=0.4))
    svg.add(rrect(2, 2, 196, 75, 14, fill=svg.vertical(GOLD_STOPS, 2, 77), stroke="#3a2404", stroke_width=2))
    svg.add(rrect(6, 6, 188, 67, 10, fill=svg.vertical(FACE_STOPS, 6, 73), stroke="#000000", stroke_width=1.5))
    svg.add(rrect(9, 8, 182, 14, 7, fill=svg.vertical([(0, "#ffffff", 0.12), (1, "#ffffff", 0)], 8, 22)))
    screen(out, "gui_panel_slim", svg)


def brass_inset(svg, x, y, w, h, r, stops, rim_width, shade):
    """A dark plate sunk into a brass rim, with the shade the rim casts along its top: `shade` is
    (its distance below the top, its height, its opacity)."""
    svg.add(rrect(x, y, w, h, r, fill=svg.vertical(stops, y, y + h), stroke=BRASS, stroke_width=rim_width))
    below, height, opacity = shade
    svg.add(rrect(x + 3, y + below, w - 6, height, height / 2, fill="#000000", fill_opacity=opacity))


def build_field(out):
    """120 x 40, border 14: a dark inset plate in a brass rim."""
    svg = Svg(120, 40)
    brass_inset(svg, 1, 1, 118, 38, 11, [(0, "#05061a"), (1, "#1a1040")], 2, shade=(3, 8, 0.35))
    svg.add(rrect(3, 3, 114, 34, 9, fill="none", stroke="#f6d77a", stroke_opacity=0.25, stroke_width=1))
    screen(out, "gui_field", svg)


def build_slider(out):
    """The groove and its gold fill (120 x 24, border 12) and the coin knob (40 x 40)."""
    svg = Svg(120, 24)
    brass_inset(svg, 1, 3, 118, 18, 9, [(0, "#020210"), (1, "#24164a")], 1.8, shade=(2, 5, 0.4))
    screen(out, "gui_slider_track", svg)
    svg = Svg(120, 24)
    svg.add(rrect(2, 4, 116, 16, 8, fill=svg.vertical(GOLD_STOPS, 4, 20), stroke="#5a3a0a", stroke_width=1.2))
    svg.add(rrect(6, 6, 108, 5, 2.5, fill="#ffffff", fill_opacity=0.45))
    screen(out, "gui_slider_fill", svg)
    for name, shade in (("gui_slider_thumb", 0), ("gui_slider_thumb_down", 0.3)):
        svg = Svg(40, 40)
        A.soft_spot(svg, 20, 20, 20, "#fff06a", 0.35)
        A.coin(svg, 20, 20, 15)
        if shade:
            svg.add(el("circle", cx=20, cy=20, r=15, fill="#000000", fill_opacity=shade))
        screen(out, name, svg)


def build_close_button(out):
    """48 x 48: a red medallion in a gold ring; the GUI writes the "X" over it."""
    for name, shade in (("gui_close_up", 0), ("gui_close_down", 0.3)):
        svg = Svg(48, 48)
        svg.add(el("circle", cx=24, cy=26, r=21, fill="#000000", fill_opacity=0.45))
        svg.add(el("circle", cx=24, cy=24, r=21, fill=svg.vertical(GOLD_STOPS, 3, 45), stroke="#3a2404",
                   stroke_width=2))
        svg.add(el("circle", cx=24, cy=24, r=16, fill=svg.radial([(0, A.lighter(DANGER, 0.35)), (1, A.darker(DANGER, 0.5))],
                                                                 20, 18, 20)))
        svg.add(el("ellipse", cx=24, cy=15, rx=10, ry=5, fill="#ffffff", fill_opacity=0.3))
        if shade:
            svg.add(el("circle", cx=24, cy=24, r=21, fill="#000000", fill_opacity=shade))
        screen(out, name, svg)


def build_plates(out):
    """Row plates, 120 x 40, border 20: a quiet violet one and the player's own, lit in gold."""
    svg = Svg(120, 40)
    svg.add(rrect(2, 3, 116, 35, 12, fill="#000000", fill_opacity=0.35))
    svg.add(rrect(2, 2, 116, 34, 12, fill=svg.vertical([(0, "#3c2380"), (1, "#1a0c44")], 2, 36), stroke=BRASS,
                  stroke_width=1.5, stroke_opacity=0.8))
    svg.add(rrect(6, 4, 108, 10, 5, fill="#ffffff", fill_opacity=0.08))
    screen(out, "gui_plate", svg)
    svg = Svg(120, 40)
    A.glow_rect(svg, 4, 4, 112, 32, 12, "#ffd54a", 0.6, widths=(7, 4, 2))
    svg.add(rrect(3, 3, 114, 33, 12, fill=svg.vertical([(0, "#7a4ad8"), (1, "#3a1282")], 3, 36), stroke=GOLD,
                  stroke_width=2.5))
    svg.add(rrect(7, 5, 106, 10, 5, fill="#ffffff", fill_opacity=0.18))
    screen(out, "gui_plate_own", svg)


MEDALS = [
    ("gui_medal_1", "1", [(0, "#fff7c8"), (0.45, "#f5c542"), (1, "#8a5a0a")], "#c0182e"),
    ("gui_medal_2", "2", [(0, "#ffffff"), (0.45, "#c8cbd8"), (1, "#5a5e70")], "#2a5ad8"),
    ("gui_medal_3", "3", [(0, "#ffe0c0"), (0.45, "#d08a4a"), (1, "#6a3410")], "#2a9a5a"),
]


def medal(svg, x, y, place, stops, ribbon):
    """A medal in a 40 x 40 box at (x, y): a ribbon and a disc with the place on it."""
    svg.open(transform="translate(%s %s)" % (A.num(x), A.num(y)))
    svg.add(el("path", d="M11 2 L19 2 L24 18 L16 18 Z", fill=ribbon))
    svg.add(el("path", d="M29 2 L21 2 L16 18 L24 18 Z", fill=A.darker(ribbon, 0.25)))
    svg.add(el("circle", cx=20, cy=25.5, r=13, fill="#000000", fill_opacity=0.4))
    svg.add(el("circle", cx=20, cy=24, r=13, fill=svg.linear(stops, 8, 12, 30, 36), stroke="#3a2404",
               stroke_width=1.5))
    svg.add(el("circle", cx=20, cy=24, r=9.5, fill="none", stroke="#ffffff", stroke_opacity=0.45, stroke_width=1))
    lettering(svg, place, 20, 24.5, 11, stops="#3a1c02", outline="#ffffff", outline_ratio=0.5, shadow=0.0,
              shine=0.0)
    svg.close()


def build_medals(out):
    """40 x 40 medals for the first three rows."""
    for name, place, stops, ribbon in MEDALS:
        svg = Svg(40, 40)
        medal(svg, 0, 0, place, stops, ribbon)
        screen(out, name, svg)


def build_board_states(out):
    """The leaderboard's pictures for a board without rows, 300 x 220 each: an empty podium with
    the three medals waiting and a glowing star over the first step; and, when the service cannot
    be reached, a signal medallion struck through. The screen writes the captions under them."""
    svg = Svg(300, 220)
    A.sunburst(svg, 150, 100, 98, "#ffd54a", 0.18, count=18)  # inside the picture: no cut rays
    A.soft_spot(svg, 150, 70, 70, "#ffe27a", 0.55)
    A.gold_star(svg, 150, 62, 34)
    for x, y, size in ((70, 40, 7), (232, 52, 6), (100, 18, 4), (204, 20, 5)):
        A.twinkle(svg, x, y, size)
    steps = ((0, 112, 112, 76, 98), (1, 34, 136, 78, 74), (2, 190, 148, 76, 62))  # (medal, x, top, w, h)
    for index, x, top, w, h in steps:
        A.gold_rimmed_plate(svg, x, top, w, h, 8, [(0, "#5a34b0"), (1, "#1c0c48")], 2.5, drop=4)
        svg.add(rrect(x + 5, top + 4, w - 10, 8, 4, fill="#ffffff", fill_opacity=0.14))
        name, place, stops, ribbon = MEDALS[index]
        medal(svg, x + w / 2 - 20, top + 10, place, stops, ribbon)
    screen(out, "gui_board_empty", svg)

    svg = Svg(300, 220)
    A.soft_spot(svg, 150, 100, 96, "#6a48bc", 0.5)
    svg.add(el("circle", cx=150, cy=104, r=78, fill="#000000", fill_opacity=0.45))
    svg.add(el("circle", cx=150, cy=100, r=78, fill=svg.vertical(GOLD_STOPS, 22, 178), stroke="#3a2404",
               stroke_width=3))
    svg.add(el("circle", cx=150, cy=100, r=66, fill=svg.radial([(0, "#3c2380"), (1, "#120630")], 150, 80, 80)))
    # Three signal arcs over a dot, dimmed: nothing arrives.
    for r, width in ((46, 9), (31, 9), (16, 9)):
        a0, a1 = -135, -45
        pts = A.arc_points(150, 128, r, r, a0, a1, step=5.0)
        svg.add(el("path", d=A.poly_d(pts, closed=False), fill="none", stroke="#c9c3e6", stroke_opacity=0.75,
                   stroke_width=width, stroke_linecap="round"))
    svg.add(el("circle", cx=150, cy=128, r=6, fill="#c9c3e6", fill_opacity=0.85))
    for colour, width in (("#3a0a10", 13), (DANGER, 8)):
        svg.add(el("path", d="M104 58 L196 150", stroke=colour, stroke_width=width, stroke_linecap="round"))
    screen(out, "gui_board_offline", svg)


def build_lobby_controls(out):
    """The lobby's arrow tabs (40 x 76) and its page dots (16 x 16)."""
    for side, sign in (("left", -1), ("right", 1)):
        for state, shade in (("up", 0), ("down", 0.3)):
            svg = Svg(40, 76)
            svg.add(rrect(3, 5, 34, 68, 12, fill="#000000", fill_opacity=0.4))
            svg.add(rrect(3, 3, 34, 68, 12, fill=svg.vertical(GOLD_STOPS, 3, 71), stroke="#3a2404", stroke_width=1.5))
            svg.add(rrect(7, 7, 26, 60, 9, fill=svg.vertical([(0, "#8a5ae8"), (1, "#2a0a6a")], 7, 67)))
            tip, back = 20 + sign * 7, 20 - sign * 6
            chevron = "M%s 23 L%s 37 L%s 51" % (A.num(back), A.num(tip), A.num(back))
            for width, colour in ((9, "#3a1c02"), (5.5, "#ffd86a")):
                svg.add(el("path", d=chevron, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                           stroke_linejoin="round"))
            if shade:
                svg.add(rrect(3, 3, 34, 68, 12, fill="#000000", fill_opacity=shade))
            screen(out, "gui_arrow_%s_%s" % (side, state), svg)
    for name, lit in (("gui_dot", False), ("gui_dot_on", True)):
        svg = Svg(16, 16)
        if lit:
            A.soft_spot(svg, 8, 8, 8, "#fff06a", 0.6)
        svg.add(el("circle", cx=8, cy=8, r=5, fill=GOLD if lit else "#3a2a6a", stroke="#3a2404" if lit else BRASS,
                   stroke_width=1.2))
        screen(out, name, svg)


def build_toggle(out):
    """A 64 x 32 switch: lime with the knob right when on, dark with the knob left when off."""
    for name, on in (("gui_toggle_on", True), ("gui_toggle_off", False)):
        svg = Svg(64, 32)
        track = [(0, "#b6ff9e"), (0.5, A.LIME), (1, "#2a8a20")] if on else [(0, "#05061a"), (1, "#2a1a50")]
        svg.add(rrect(2, 4, 60, 26, 13, fill="#000000", fill_opacity=0.4))
        svg.add(rrect(2, 2, 60, 26, 13, fill=svg.vertical(track, 2, 28), stroke="#3a2404", stroke_width=1.5))
        svg.add(rrect(4, 3.5, 56, 23, 11.5, fill="none", stroke=GOLD, stroke_width=1.5, stroke_opacity=0.8))
        A.coin(svg, 47 if on else 17, 15, 11, star=on)
        screen(out, name, svg)


BUILDERS = [build_panel, build_slim_panel, build_field, build_slider, build_close_button, build_plates, build_medals,
            build_board_states, build_lobby_controls, build_toggle]
