"""Vector art of the memory card table: the felt, the card back, the six card faces with their
coin values, the header, the result plate and the back button.

Run through make_art.py (which calls BUILDERS here); the helpers come from art_reelhaven.
World sizes assume the table camera's 91.95 pixels per unit (8.7 units over 800 pixels). The felt
hugs the six rows of three cards (about 103 pixels each); the header sits above it and the prompt
and the result plate share the band below it.
"""

import art_reelhaven as A
from art_reelhaven import Svg, el, rrect, soft_spot, twinkle, lettering, GOLD_STOPS, WHITE_STOPS

PX_PER_UNIT = 800 / 8.7
# The felt on the 480 x 800 screen: a 12-pixel margin around the dealt cards.
FELT = (58, 76, 364, 665)

# The pictures and what they are worth, in dealing order (the scene lists the same values).
FACES = [
    ("memory_face_bell", "#f0509a", "#620a38", A.emblem_bell, 100),
    ("memory_face_moon", "#5b4bd0", "#140d4a", A.emblem_moon, 150),
    ("memory_face_bars", "#ffa83a", "#963c04", A.emblem_bars(3), 250),
    ("memory_face_seven", "#4070f0", "#0c1a66", A.emblem_seven, 400),
    ("memory_face_coin", "#2c9c74", "#08382a", A.emblem_starcoin, 600),
    ("memory_face_crown", "#a24cf0", "#320a6e", A.emblem_topseven, 1000),
]


def world(w_px, h_px):
    return (round(w_px / PX_PER_UNIT, 3), round(h_px / PX_PER_UNIT, 3))


def card_rim(svg, size, inset, radius):
    x = y = inset
    w = h = size - 2 * inset
    svg.add(rrect(x, y, w, h, radius, fill="none", stroke=svg.vertical(GOLD_STOPS, y, y + h), stroke_width=9))
    svg.add(rrect(x + 5, y + 5, w - 10, h - 10, radius - 4, fill="none", stroke="#ffffff", stroke_opacity=0.35,
                  stroke_width=1.6))


def build_card_back(out):
    svg = Svg(256, 256)
    svg.add(rrect(0, 0, 256, 256, 26, fill=svg.vertical([(0, "#3a1a78"), (0.5, "#1c1050"), (1, "#0b0f2e")], 0, 256)))
    # A lattice of small stars under a big medallion star.
    for row in range(7):
        for col in range(7):
            cx, cy = 22 + col * 35.3, 22 + row * 35.3
            if (row + col) % 2 == 0:
                svg.add(el("path", d=A.poly_d(A.star_points(cx, cy, 6, 2.6, 4)), fill="#f5c542", fill_opacity=0.28))
    soft_spot(svg, 128, 128, 100, "#8a5ae8", 0.55)
    svg.add(el("circle", cx=128, cy=128, r=62, fill=svg.vertical([(0, "#2a0d45"), (1, "#120830")], 66, 190),
               stroke=svg.vertical(GOLD_STOPS, 66, 190), stroke_width=6))
    A.gold_star(svg, 128, 131, 46, 0.45)
    twinkle(svg, 64, 62, 10)
    twinkle(svg, 196, 192, 8)
    card_rim(svg, 256, 8, 20)
    out.sprite("memory_card_back", svg, (1, 1), (0.5, 0.5), (256, 256))


def face_svg(top, bottom, emblem, value, scale_down=1.0):
    svg = Svg(256, 256)
    svg.add(rrect(0, 0, 256, 256, 26, fill=A.IVORY))
    svg.add(rrect(14, 14, 228, 180, 18, fill=svg.vertical([(0, A.lighter(top, 0.2)), (0.4, top), (1, bottom)], 14, 194)))
    svg.open(transform="translate(128 102) scale(0.74) translate(-120 -120)")
    emblem(svg)
    svg.close()
    svg.add(rrect(40, 198, 176, 44, 14, fill=svg.vertical([(0, "#3a1a78"), (1, "#120830")], 198, 242),
                  stroke=svg.vertical(GOLD_STOPS, 198, 242), stroke_width=3.5))
    lettering(svg, str(value), 128, 220, 30, outline="#1a0430", outline_ratio=0.55, shadow=0.2, max_width=150)
    card_rim(svg, 256, 6, 22)
    return svg


def build_faces(out):
    for name, top, bottom, emblem, value in FACES:
        out.sprite(name, face_svg(top, bottom, emblem, value), (1, 1), (0.5, 0.5), (256, 256))


def build_table(out):
    w, h = 480, 800
    svg = Svg(w, h)
    A.night_sky(svg, w, h, seed=23)
    x, y, fw, fh = FELT
    svg.add(rrect(x - 6, y - 6 + 8, fw + 12, fh + 12, 30, fill="#000000", fill_opacity=0.45))
    svg.add(rrect(x - 6, y - 6, fw + 12, fh + 12, 30, fill=svg.vertical(GOLD_STOPS, y - 6, y + fh + 6),
                  stroke="#3a2404", stroke_width=2))
    svg.add(rrect(x, y, fw, fh, 24, fill=svg.radial([(0, "#1f8a5a"), (0.7, "#0e5a3a"), (1, "#073a26")],
                                                        w / 2, y + fh * 0.45, fh * 0.7)))
    svg.add(rrect(x + 5, y + 5, fw - 10, fh - 10, 20, fill="none", stroke="#f5c542", stroke_opacity=0.35,
                  stroke_width=1.5, stroke_dasharray="10 8"))
    # Brass studs and stars on the night sky either side of the felt.
    for side in (x / 2, x + fw + (w - x - fw) / 2):
        for k in range(4):
            cy = y + fh * (k + 0.5) / 4
            A.gold_star(svg, side, cy, 9 if k % 2 else 12, 0.45)
    out.sprite("memory_table", svg, world(w, h), (0.5, 0.5), (w, h))


def build_header(out):
    w, h = 300, 72
    svg = Svg(w, h)
    A.ribbon(svg, 16, 8, w - 32, 54, "#8a2ad8", "#3a0a6e", tails=False)
    lettering(svg, "MEMORY", w / 2, 35, 32, glow="#ffe27a", glow_strength=0.7, max_width=w - 110)
    for cx in (40, w - 40):
        A.gold_star(svg, cx, 35, 14, 0.45)
    out.sprite("memory_header", svg, world(w, h), (0.5, 0.5), (w, h))


def build_result_plate(out):
    """The band under the felt at the end: "YOU WIN" on the left, the scene's text on the right."""
    w, h = 468, 62
    svg = Svg(w, h)
    A.glow_rect(svg, 6, 6, w - 12, h - 12, 18, A.LIME, 0.8, widths=(10, 6, 3))
    A.gold_rimmed_plate(svg, 6, 6, w - 12, h - 12, 18, [(0, "#2a0d45"), (1, "#0b0f2e")], 4, drop=4)
    A.coin(svg, 34, h / 2, 15)
    lettering(svg, "YOU WIN", 118, h / 2, 26, glow="#ffe27a", glow_strength=0.6)
    A.coin(svg, w - 34, h / 2, 15)
    out.sprite("memory_result_plate", svg, world(w, h), (0.5, 0.5), (w, h))


def build_win_glow(out):
    """A lime glow around a winning card, drawn over its rim; the face shows through the middle."""
    card = 1.12 * PX_PER_UNIT
    size = round(card + 30)
    svg = Svg(size, size)
    inset = (size - card) / 2
    A.glow_rect(svg, inset, inset, card, card, 12, A.LIME, 1.0, widths=(14, 9, 5, 2))
    svg.add(rrect(inset + 1, inset + 1, card - 2, card - 2, 11, fill="none", stroke="#eaffd0", stroke_width=2.5))
    out.sprite("memory_win_glow", svg, world(size, size), (0.5, 0.5), (size, size))


def build_back_button(out):
    style = A.ButtonStyle(180, 60, "#8a2ad8", "#3a0a6e")
    for state in ("up", "down"):
        svg = A.button_svg(style, state, A.text_icon("BACK", 26, "#1a0430"))
        out.sprite("memory_btn_back_" + state, svg, world(svg.w, svg.h), (0.5, 0.5), (svg.w, svg.h))


BUILDERS = [build_card_back, build_faces, build_table, build_header, build_result_plate, build_win_glow,
            build_back_button]
