"""Vector art of the horse race: the night sky, the track segment, the start and finish lines,
six horses with their jockeys' silks, their legs, the horse buttons (each with its runner's
number), the panels, the finish banner, the stake plate and the progress strip's pieces.

Run through make_art.py (which calls BUILDERS here); the helpers come from art_reelhaven.
World sizes assume the race camera's 80 pixels per unit (10 units over 800 pixels).
"""

import random

import art_reelhaven as A
from art_reelhaven import Svg, el, rrect, soft_spot, twinkle, lettering, GOLD_STOPS, WHITE_STOPS

PX_PER_UNIT = 80.0

# Silks (the colour the buttons and the progress strip use), coat and mane of each runner.
RUNNERS = [
    ("blue", "#2f6bff", "#6b3a1e", "#2a160a"),
    ("cyan", "#22d3e6", "#3a2418", "#140a06"),
    ("green", "#2fd05a", "#9a5a2a", "#4a2a12"),
    ("pink", "#ff5ab4", "#8c8c96", "#3c3c44"),
    ("red", "#ff3b3b", "#1e1a1c", "#0a0808"),
    ("yellow", "#ffd21f", "#c8944a", "#f2e2c0"),
]

TRACK_W, TRACK_H = 800, 632  # one segment: 10 x 7.9 units


def world(w_px, h_px):
    return (round(w_px / PX_PER_UNIT, 3), round(h_px / PX_PER_UNIT, 3))


def build_sky(out):
    w, h = 480, 800
    svg = Svg(w, h)
    svg.add(el("rect", x=0, y=0, width=w, height=h, fill=svg.vertical([(0, A.NAVY), (0.55, "#1c0e3c"), (1, A.VIOLET)], 0, h)))
    A.nebula(svg, w * 0.75, h * 0.12, w * 0.6, "#3a3aa8", 0.35)
    A.starfield(svg, w, 260, 57, 90)
    soft_spot(svg, 380, 70, 46, "#fff6d8", 0.5)
    svg.add(el("circle", cx=380, cy=70, r=22, fill="#fff6d8"))
    # A grandstand with its lights under the sky.
    svg.add(el("path", d="M0 250 L60 214 H220 L260 236 H400 L480 206 V300 H0 Z", fill="#120a2a"))
    for i in range(24):
        x = 10 + i * 20
        svg.add(el("circle", cx=x, cy=222 + (i % 3) * 6, r=2.2, fill="#ffe9b0", fill_opacity=0.85))
    for x in (70, 210, 330, 450):
        svg.add(el("rect", x=x - 2, y=150, width=4, height=70, fill="#0a0618"))
        soft_spot(svg, x, 148, 30, "#fff0b0", 0.55)
        svg.add(el("rect", x=x - 9, y=143, width=18, height=8, rx=2, fill="#fff6d0"))
    svg.add(el("rect", x=0, y=290, width=w, height=h - 290, fill="#0e2a1a"))
    out.sprite("race_sky", svg, world(w, h), (0.5, 0.5), (w, h))


def rail(svg, y, posts_dy):
    svg.add(el("rect", x=0, y=y + 6, width=TRACK_W, height=5, fill="#000000", fill_opacity=0.35))
    for i in range(8):
        x = 50 + i * 100
        svg.add(el("rect", x=x - 4, y=y, width=8, height=posts_dy, fill="#e8e4f4", stroke="#6a6480", stroke_width=1.5))
    svg.add(el("rect", x=0, y=y - 4, width=TRACK_W, height=9, rx=4, fill=svg.vertical([(0, "#ffffff"), (1, "#b8b4cc")], y - 4, y + 5)))


def build_track(out):
    svg = Svg(TRACK_W, TRACK_H)
    rng = random.Random(5)
    svg.add(el("rect", x=0, y=0, width=TRACK_W, height=TRACK_H, fill="#123a22"))
    svg.add(el("rect", x=0, y=0, width=TRACK_W, height=60, fill=svg.vertical([(0, "#1f6a3a"), (1, "#155230")], 0, 60)))
    dirt_top, dirt_bottom = 60, 572
    svg.add(el("rect", x=0, y=dirt_top, width=TRACK_W, height=dirt_bottom - dirt_top,
               fill=svg.vertical([(0, "#8a5a34"), (0.5, "#a06a3e"), (1, "#7a4a28")], dirt_top, dirt_bottom)))
    # Hoof-churned dirt; every mark repeats one segment width away, so segments join seamlessly.
    for _ in range(260):
        x, y = rng.uniform(0, TRACK_W), rng.uniform(dirt_top + 4, dirt_bottom - 4)
        rx, ry = rng.uniform(3, 10), rng.uniform(1.2, 3)
        shade = rng.choice(("#6a3e20", "#b27a4a", "#5a341a", "#c08a58"))
        for dx in (-TRACK_W, 0, TRACK_W):
            svg.add(el("ellipse", cx=x + dx, cy=y, rx=rx, ry=ry, fill=shade, fill_opacity=0.35))
    lane = (dirt_bottom - dirt_top) / 6.0
    for k in range(1, 6):
        y = dirt_top + k * lane
        svg.add(el("rect", x=0, y=y - 1, width=TRACK_W, height=2, fill="#ffffff", fill_opacity=0.12))
    svg.add(el("rect", x=0, y=dirt_top, width=TRACK_W, height=10, fill="#000000", fill_opacity=0.18))
    svg.add(el("rect", x=0, y=dirt_bottom, width=TRACK_W, height=TRACK_H - dirt_bottom,
               fill=svg.vertical([(0, "#1f6a3a"), (1, "#0c3a20")], dirt_bottom, TRACK_H)))
    rail(svg, 22, 38)
    rail(svg, 590, 42)
    for i in range(8):  # distance boards on the far rail
        x = 100 * i + 50
        svg.add(el("rect", x=x - 7, y=6, width=14, height=10, rx=2, fill="#f5c542", fill_opacity=0.85))
    out.sprite("race_track", svg, world(TRACK_W, TRACK_H), (0.5, 0.5), (TRACK_W, TRACK_H))


def line_post(svg, x, top, label, colours):
    svg.add(el("rect", x=x - 3, y=top, width=6, height=70, fill="#e8e4f4"))
    bw = 18 + 11 * len(label)
    svg.add(rrect(x - bw / 2, top - 26, bw, 30, 7, fill=svg.vertical(colours, top - 26, top + 4),
                  stroke=svg.vertical(GOLD_STOPS, top - 26, top + 4), stroke_width=2.5))
    lettering(svg, label, x, top - 11, 15, outline="#1a0430", outline_ratio=0.5, shadow=0.0, shine=0.2)


def finish_post(svg, x, top):
    """The finish post carries a chequered board, not a word: the "FINISH!" banner that pops in
    at the line stands just below it and would cut a word in half."""
    svg.add(el("rect", x=x - 3, y=top, width=6, height=70, fill="#e8e4f4"))
    bw, bh, cell = 64, 30, 6
    left, board_top = x - bw / 2, top - 26
    svg.add(rrect(left, board_top, bw, bh, 7, fill="#101018"))
    for row in range(bh // cell):
        for col in range(bw // cell + 1):
            if (row + col) % 2 == 0:
                svg.add(el("rect", x=left + 2 + col * cell, y=board_top + row * cell,
                           width=min(cell, left + bw - 2 - (left + 2 + col * cell)), height=cell, fill="#ffffff"))
    svg.add(rrect(left, board_top, bw, bh, 7, fill="none", stroke=svg.vertical(GOLD_STOPS, board_top, board_top + bh),
                  stroke_width=2.5))


def build_lines(out):
    w, h = 120, 680
    svg = Svg(w, h)
    svg.add(el("rect", x=w / 2 - 5, y=110, width=10, height=h - 130, fill="#ffffff", fill_opacity=0.9))
    line_post(svg, w / 2, 40, "START", [(0, "#3ccf6e"), (1, "#0a5428")])
    out.sprite("race_start_line", svg, world(w, h), (0.5, 0.5), (w, h))
    svg = Svg(w, h)
    size = 12
    for row in range((h - 130) // size):
        for col in range(2):
            colour = "#ffffff" if (row + col) % 2 == 0 else "#101018"
            svg.add(el("rect", x=w / 2 - size + col * size, y=110 + row * size, width=size, height=size, fill=colour))
    finish_post(svg, w / 2, 40)
    out.sprite("race_finish_line", svg, world(w, h), (0.5, 0.5), (w, h))


def horse_body(svg, coat, mane, silk, number):
    dark = A.darker(coat, 0.35)
    # Tail, body, neck and head, facing right.
    svg.add(el("path", d="M42 58 C20 56 10 72 6 98 C18 86 26 78 44 72 Z", fill=mane))
    svg.add(el("ellipse", cx=86, cy=68, rx=50, ry=24, fill=svg.vertical([(0, A.lighter(coat, 0.2)), (0.6, coat), (1, dark)], 44, 92)))
    svg.add(el("path", d="M112 54 C124 40 134 26 146 18 L160 30 C150 42 140 60 128 78 Z", fill=coat))
    svg.add(el("path", d="M142 14 C152 8 164 12 176 30 C180 36 176 42 168 40 L150 34 Z", fill=coat, stroke=dark, stroke_width=1.5))
    svg.add(el("path", d="M146 12 L150 2 L154 12 Z", fill=dark))
    svg.add(el("path", d="M116 50 C126 34 136 22 146 14 L142 24 C132 34 124 46 120 56 Z", fill=mane))
    svg.add(el("circle", cx=162, cy=22, r=2.4, fill="#0a0608"))
    svg.add(el("path", d="M160 30 L150 44", stroke="#3a2a1a", stroke_width=2, fill="none"))  # rein
    # Saddle cloth with the runner's number.
    svg.add(rrect(66, 50, 36, 26, 4, fill="#fff8e7", stroke="#2a2030", stroke_width=1.5))
    lettering(svg, str(number), 84, 63, 16, stops=[(0, "#2a2030"), (1, "#2a2030")], outline=None, shadow=0.0, shine=0.0)
    # Jockey crouched forward in the silks.
    svg.add(el("path", d="M78 44 L90 54 L102 56 L98 46 Z", fill="#f2f2f6"))  # breeches
    svg.add(el("path", d="M92 52 L100 64 L108 62 L104 52 Z", fill="#1a1418"))  # boot
    svg.add(el("path", d="M76 42 C84 24 104 16 118 20 L114 34 C102 36 90 44 84 50 Z",
               fill=svg.vertical([(0, A.lighter(silk, 0.3)), (1, A.darker(silk, 0.25))], 16, 50)))
    svg.add(el("path", d="M110 28 L134 36 L136 32 L114 22 Z", fill=silk))  # arm to the reins
    svg.add(el("circle", cx=122, cy=14, r=9, fill=svg.vertical([(0, A.lighter(silk, 0.4)), (1, silk)], 5, 23)))
    svg.add(el("path", d="M114 12 H131", stroke="#ffffff", stroke_width=2.5, stroke_opacity=0.8))
    svg.add(el("path", d="M118 18 L134 18", stroke="#1a1418", stroke_width=2))


def build_horses(out):
    for number, (name, silk, coat, mane) in enumerate(RUNNERS, start=1):
        svg = Svg(180, 110)
        horse_body(svg, coat, mane, silk, number)
        out.sprite("race_horse_" + name, svg, world(180, 110), (0.5, 0.5), (180, 110))
        for side, shade in (("near", 0.0), ("far", 0.35)):
            leg = Svg(20, 60)
            colour = A.darker(coat, 0.2 + shade)
            leg.add(el("path", d="M4 0 H16 L14 36 L12 50 H7 L6 36 Z", fill=colour))
            leg.add(el("rect", x=5, y=49, width=9, height=9, rx=2, fill="#1a1214"))
            out.sprite("race_leg_%s_%s" % (side, name), leg, world(20, 60), (0.5, 1.0), (20, 60))


def saddle_number(svg, x, cy, number):
    """The runner's number on an ivory saddle cloth, as the horse carries it on the track."""
    svg.add(rrect(x - 17, cy - 15, 34, 30, 6, fill="#000000", fill_opacity=0.3))
    svg.add(rrect(x - 17, cy - 17, 34, 30, 6, fill="#fff8e7", stroke="#1a0430", stroke_width=2.2))
    lettering(svg, str(number), x, cy - 2, 20, stops=[(0, "#2a2030"), (1, "#2a2030")], outline=None, shadow=0.0,
              shine=0.0)


def build_buttons(out):
    for number, (name, silk, _coat, _mane) in enumerate(RUNNERS, start=1):
        style = A.ButtonStyle(196, 58, A.lighter(silk, 0.05), A.darker(silk, 0.45))

        def plate(svg, cx, cy, number=number):
            saddle_number(svg, cx - 68, cy, number)
        for state in ("up", "down"):
            svg = A.button_svg(style, state, plate)
            out.sprite("race_btn_%s_%s" % (name, state), svg, world(svg.w, svg.h), (0.5, 0.5), (svg.w, svg.h))
    for name, label, top, bottom in (("collect", "COLLECT", "#3ccf6e", "#0a5428"), ("back", "BACK", "#8a2ad8", "#3a0a6e")):
        style = A.ButtonStyle(180, 60, top, bottom)
        for state in ("up", "down"):
            svg = A.button_svg(style, state, A.text_icon(label, 24, "#1a0430", max_width=150))
            out.sprite("race_btn_%s_%s" % (name, state), svg, world(svg.w, svg.h), (0.5, 0.5), (svg.w, svg.h))


def panel(svg, w, h, title):
    svg.add(rrect(10, 18, w - 20, h - 20, 28, fill="#000000", fill_opacity=0.45))
    svg.add(rrect(10, 10, w - 20, h - 20, 28, fill=svg.vertical([(0, "#2a0d45"), (1, "#0b0f2e")], 10, h - 10),
                  stroke=svg.vertical(GOLD_STOPS, 10, h - 10), stroke_width=7))
    svg.add(rrect(22, 22, w - 44, h - 44, 20, fill="none", stroke="#ffffff", stroke_opacity=0.12, stroke_width=2))
    A.ribbon(svg, 50, 26, w - 100, 52, "#8a2ad8", "#3a0a6e", tails=False)
    lettering(svg, title, w / 2, 52, 28, glow="#ffe27a", glow_strength=0.5, max_width=w - 140)


def build_panels(out):
    w, h = 440, 520
    svg = Svg(w, h)
    panel(svg, w, h, "PICK YOUR HORSE")
    for i, (label, y) in enumerate((("1ST  X10", 112), ("2ND  X5", 142), ("3RD  X2", 172))):
        lettering(svg, label, w / 2, y, 20 - i * 2, stops=WHITE_STOPS, outline="#1a0430", shadow=0.2)
    out.sprite("race_pick_panel", svg, world(w, h), (0.5, 0.5), (w, h))
    w, h = 440, 600
    svg = Svg(w, h)
    panel(svg, w, h, "RESULTS")
    for k in range(6):
        y = 96 + k * 58
        svg.add(rrect(40, y, w - 80, 48, 12, fill="#ffffff", fill_opacity=0.06 if k % 2 else 0.1))
        if k < 3:
            A.coin(svg, 64, y + 24, 14)
    svg.add(rrect(40, 452, w - 80, 56, 14, fill=svg.vertical([(0, "#5a3a0a"), (1, "#2a1804")], 452, 508),
                  stroke=svg.vertical(GOLD_STOPS, 452, 508), stroke_width=3))
    out.sprite("race_result_panel", svg, world(w, h), (0.5, 0.5), (w, h))


def build_banner(out):
    w, h = 340, 96
    svg = Svg(w, h)
    A.sunburst(svg, w / 2, h / 2, 90, "#ffe27a", 0.18)
    A.ribbon(svg, 40, 20, w - 80, 56, "#ff5a6a", "#8a0a1e")
    lettering(svg, "FINISH!", w / 2, 48, 32, glow="#ffe27a", glow_strength=0.8)
    out.sprite("race_finish_banner", svg, world(w, h), (0.5, 0.5), (w, h))


def build_stake_plate(out):
    """The plate under the progress strip: a coin, "STAKE", room for the amount and the pick."""
    w, h = 360, 50
    svg = Svg(w, h)
    A.gold_rimmed_plate(svg, 4, 4, w - 8, h - 10, 20, [(0, "#2a0d45"), (1, "#0b0f2e")], 3, drop=4)
    A.coin(svg, 28, h / 2 - 1, 13)
    lettering(svg, "STAKE", 78, h / 2 - 1, 15, stops=WHITE_STOPS, outline="#1a0430", shadow=0.0, shine=0.0)
    svg.add(el("rect", x=204, y=12, width=1.5, height=h - 26, fill="#ffffff", fill_opacity=0.25))
    out.sprite("race_stake_plate", svg, world(w, h), (0.5, 0.5), (w, h))


def build_strip(out):
    w, h = 476, 60
    svg = Svg(w, h)
    svg.add(rrect(1, 1, w - 2, h - 2, 10, fill="#0b0f2e", fill_opacity=0.82, stroke=svg.vertical(GOLD_STOPS, 0, h),
                  stroke_width=2.5))
    for k in range(1, 10):
        x = w * k / 10
        svg.add(el("rect", x=x - 0.5, y=6, width=1, height=h - 12, fill="#ffffff", fill_opacity=0.1))
    size = 6
    for row in range(h // size - 2):
        for col in range(2):
            if (row + col) % 2 == 0:
                svg.add(el("rect", x=w - 16 + col * size, y=6 + row * size, width=size, height=size, fill="#ffffff",
                           fill_opacity=0.7))
    out.sprite("race_strip", svg, world(w, h), (0.5, 0.5), (w, h))
    svg = Svg(32, 32)
    svg.add(rrect(2, 2, 28, 28, 8, fill="#ffffff", stroke="#0b0f2e", stroke_width=3))
    svg.add(rrect(7, 6, 18, 7, 3, fill="#ffffff", fill_opacity=0.8))
    out.sprite("race_marker", svg, world(32, 32), (0.5, 0.5), (32, 32))


BUILDERS = [build_sky, build_track, build_lines, build_horses, build_buttons, build_panels, build_banner,
            build_stake_plate, build_strip]
