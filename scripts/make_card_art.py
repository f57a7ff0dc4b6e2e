#!/usr/bin/env python3
"""Writes the card table's art: the card pictures packed into the card atlas (paper, back, rank
texts, suit symbols, twelve court portraits), the table, the frame, the deck and the buttons.

Outputs data/art/cards/*.svg, the registry data/art/cards.json and the atlas description
data/art/card_atlas.json. Letters and digits are paths: the rasteriser draws no SVG text.
Run from the repository root:  python3 scripts/make_card_art.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ART = os.path.join(ROOT, "data", "art")
OUT = os.path.join(ART, "cards")

RED = "#c8102e"
RED_DARK = "#7d0a1c"
INK = "#15151f"
GOLD = "#f5c542"
BRASS = "#b8862b"
SHADOW = "#5a3a0a"
IVORY = "#fffaf0"
NAVY = "#0b0f2e"
VIOLET = "#2a0d45"

SUIT_PATHS = {
    "Heart": "M50 90 C22 68 4 50 4 31 C4 15 16 5 29 5 C39 5 46 11 50 21 C54 11 61 5 71 5 "
             "C84 5 96 15 96 31 C96 50 78 68 50 90 Z",
    "Diamond": "M50 3 Q66 28 88 50 Q66 72 50 97 Q34 72 12 50 Q34 28 50 3 Z",
    "Spade": "M50 4 C32 28 6 40 6 60 C6 75 18 84 31 84 C39 84 45 80 48 74 C47 84 42 91 33 96 "
             "L67 96 C58 91 53 84 52 74 C55 80 61 84 69 84 C82 84 94 75 94 60 C94 40 68 28 50 4 Z",
    "Club": "M50 8 A19 19 0 1 1 49.9 8 Z M28 40 A19 19 0 1 1 27.9 40 Z M72 40 A19 19 0 1 1 71.9 40 Z "
            "M40 50 L60 50 L60 62 L40 62 Z M50 52 C49 76 43 88 33 96 L67 96 C57 88 51 76 50 52 Z",
}
RED_SUITS = {"Heart", "Diamond"}
SUIT_PREFIX = {"Heart": "H-", "Spade": "S-", "Diamond": "D-", "Club": "C-"}

# Rank glyphs as strokes in a 60 x 90 box.
GLYPHS = {
    "A": "M4 88 L30 2 L56 88 M14 58 L46 58",
    "2": "M8 24 C8 2 52 2 52 24 C52 44 8 60 8 88 L54 88",
    "3": "M8 6 L50 6 L26 38 C60 36 60 90 28 90 C18 90 10 86 6 80",
    "4": "M42 88 L42 2 L4 62 L58 62",
    "5": "M50 4 L14 4 L10 40 C40 28 58 46 56 64 C54 92 16 94 6 80",
    "6": "M46 4 C12 14 6 56 8 66 C10 94 54 94 54 64 C54 38 14 38 8 62",
    "7": "M6 4 L54 4 L22 88",
    "8": "M30 42 C8 42 8 4 30 4 C52 4 52 42 30 42 C4 42 4 88 30 88 C56 88 56 42 30 42 Z",
    "9": "M52 28 C52 -2 8 -2 8 26 C8 52 50 54 52 28 C54 62 42 86 12 88",
    "J": "M46 4 L46 64 C46 94 8 94 6 66",
    "Q": "M30 4 C2 4 2 86 30 86 C58 86 58 4 30 4 Z M36 64 L56 90",
    "K": "M8 2 L8 88 M54 2 L10 56 M24 42 L56 88",
    "1": "M8 18 L24 4 L24 88",
    "0": "M30 4 C6 4 6 88 30 88 C54 88 54 4 30 4 Z",
}


def write(name, svg):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg)


def svg(w, h, body, view=None):
    view = view or f"0 0 {w} {h}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{view}">'
            f"{body}</svg>\n")


def suit_fill(suit):
    return "url(#r)" if suit in RED_SUITS else "url(#k)"


SUIT_GRADIENTS = (
    '<defs><linearGradient id="r" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e8283f"/>'
    f'<stop offset="1" stop-color="{RED_DARK}"/></linearGradient>'
    '<linearGradient id="k" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a3a4c"/>'
    f'<stop offset="1" stop-color="{INK}"/></linearGradient></defs>')


def suit_svg(suit, size=96):
    body = SUIT_GRADIENTS + f'<path d="{SUIT_PATHS[suit]}" fill="{suit_fill(suit)}"/>'
    return svg(size, size, body, "0 0 100 100")


def rank_svg(rank, size=64):
    # White strokes: the builder tints rank texts red or black.
    parts = ["1", "0"] if rank == "10" else [rank]
    width = 60 * len(parts) - (16 if rank == "10" else 0)
    body = ""
    x = 0
    for p in parts:
        body += (f'<path d="{GLYPHS[p]}" transform="translate({x} 0)" fill="none" stroke="#ffffff" '
                 'stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>')
        x += 44 if p == "1" else 60
    pad = 10
    view_w = max(width, 90) + 2 * pad
    offset = (view_w - width) / 2
    return svg(size, size, f'<g transform="translate({offset} {pad + (view_w - 2 * pad - 90) / 2})">{body}</g>',
               f"0 0 {view_w} {view_w}")


def paper_svg():
    return svg(32, 32, f'<rect width="32" height="32" fill="{IVORY}"/>')


def star(cx, cy, r, fill, points=5, inner=0.45):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"/>'


def back_svg():
    w, h = 200, 160
    body = ('<defs><radialGradient id="g" cx="0.5" cy="1" r="1">'
            f'<stop offset="0" stop-color="#3a1670"/><stop offset="1" stop-color="{NAVY}"/></radialGradient></defs>')
    body += f'<rect width="{w}" height="{h}" fill="url(#g)"/>'
    # A gold lattice of small diamonds; the card shows this picture twice, the lower one turned.
    for row in range(9):
        for col in range(11):
            cx, cy = col * 20 + (10 if row % 2 else 0), row * 20
            body += (f'<path d="M{cx} {cy - 6} L{cx + 6} {cy} L{cx} {cy + 6} L{cx - 6} {cy} Z" '
                     f'fill="none" stroke="{BRASS}" stroke-width="1.2" opacity="0.55"/>')
    body += f'<rect x="6" y="6" width="{w - 12}" height="{h - 6}" fill="none" stroke="{GOLD}" stroke-width="4"/>'
    body += f'<rect x="13" y="13" width="{w - 26}" height="{h - 13}" fill="none" stroke="{BRASS}" stroke-width="1.5"/>'
    body += f'<circle cx="100" cy="{h}" r="44" fill="{VIOLET}" stroke="{GOLD}" stroke-width="4"/>'
    body += star(100, h - 14, 22, GOLD)
    return svg(w, h, body)


HEADGEAR = {
    "King": lambda c: (f'<path d="M72 44 L76 18 L88 34 L100 12 L112 34 L124 18 L128 44 Z" fill="{GOLD}" '
                       f'stroke="{SHADOW}" stroke-width="2"/>'
                       f'<circle cx="100" cy="36" r="4" fill="{c}"/><circle cx="84" cy="39" r="3" fill="#2e7dd1"/>'
                       f'<circle cx="116" cy="39" r="3" fill="#2e7dd1"/>'),
    "Queen": lambda c: (f'<path d="M76 44 Q100 14 124 44 Z" fill="{GOLD}" stroke="{SHADOW}" stroke-width="2"/>'
                        + star(100, 30, 8, c)),
    "Jack": lambda c: (f'<path d="M70 46 Q100 18 130 46 Z" fill="{c}" stroke="{SHADOW}" stroke-width="2"/>'
                       f'<path d="M122 34 Q146 10 150 30 Q138 28 126 40 Z" fill="{GOLD}"/>'),
}
HELD = {
    "King": lambda c: (f'<rect x="146" y="40" width="6" height="110" fill="{BRASS}"/>'
                       + star(149, 40, 13, GOLD)),
    "Queen": lambda c: (f'<path d="M50 150 L56 70" stroke="#2f7d3a" stroke-width="4"/>'
                        f'<circle cx="56" cy="66" r="10" fill="{c}"/><circle cx="56" cy="66" r="4" fill="{GOLD}"/>'),
    "Jack": lambda c: (f'<rect x="147" y="30" width="5" height="120" fill="{BRASS}"/>'
                       f'<path d="M149 18 L160 36 L149 46 L138 36 Z" fill="#cfd3dc" stroke="{SHADOW}" stroke-width="1.5"/>'),
}
HAIR = {"King": "#6b4a2a", "Queen": "#d9a441", "Jack": "#3b2a1a"}


def portrait_svg(suit, court):
    w, h = 200, 160
    robe = RED if suit in RED_SUITS else "#1f2a6b"
    trim = "#1f2a6b" if suit in RED_SUITS else RED
    body = SUIT_GRADIENTS
    body += f'<rect x="3" y="3" width="{w - 6}" height="{h}" fill="#fdf3d8" stroke="{BRASS}" stroke-width="3"/>'
    body += f'<rect x="9" y="9" width="{w - 18}" height="{h}" fill="none" stroke="{GOLD}" stroke-width="1.5"/>'
    # Shoulders and robe reach the fold line at the bottom, where the turned twin meets this one.
    body += (f'<path d="M30 {h} C34 112 60 96 100 96 C140 96 166 112 170 {h} Z" fill="{robe}" '
             f'stroke="{SHADOW}" stroke-width="2"/>')
    body += f'<path d="M62 104 Q100 128 138 104 L132 {h} L68 {h} Z" fill="{trim}" opacity="0.85"/>'
    body += f'<path d="M70 100 Q100 122 130 100" fill="none" stroke="{GOLD}" stroke-width="6"/>'
    body += f'<path d="M100 118 L100 {h}" stroke="{GOLD}" stroke-width="4"/>'
    # Head, hair, face.
    body += f'<path d="M72 60 Q70 30 100 28 Q130 30 128 60 L128 84 Q100 70 72 84 Z" fill="{HAIR[court]}"/>'
    body += f'<ellipse cx="100" cy="64" rx="22" ry="27" fill="#f3c9a0" stroke="{SHADOW}" stroke-width="1.5"/>'
    body += (f'<circle cx="92" cy="60" r="2.6" fill="{INK}"/><circle cx="108" cy="60" r="2.6" fill="{INK}"/>'
             f'<path d="M93 76 Q100 80 107 76" fill="none" stroke="#a0452f" stroke-width="2"/>')
    if court == "King":
        body += f'<path d="M82 78 Q100 104 118 78 Q100 88 82 78 Z" fill="{HAIR[court]}"/>'
    body += HEADGEAR[court](robe)
    body += HELD[court](robe)
    return svg(w, h, body)


def atlas_items():
    items = [("Paper", "card_paper", 4), ("Back", "card_back", 1)]
    for rank in ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]:
        items.append((rank, "card_rank_" + rank, 0))
    for suit in SUIT_PATHS:
        items.append((suit, "card_suit_" + suit.lower(), 0))
    for suit in ["Heart", "Spade", "Diamond", "Club"]:
        for court in ["Jack", "Queen", "King"]:
            items.append((SUIT_PREFIX[suit] + court, f"card_court_{suit.lower()}_{court.lower()}", 1))
    return items


# --- The table ----------------------------------------------------------------------------------

def felt_svg():
    w, h = 480, 800
    body = ('<defs>'
            f'<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{NAVY}"/>'
            f'<stop offset="1" stop-color="{VIOLET}"/></linearGradient>'
            '<radialGradient id="felt" cx="0.5" cy="0.4" r="0.75"><stop offset="0" stop-color="#1f8a4c"/>'
            '<stop offset="0.7" stop-color="#0f5a30"/><stop offset="1" stop-color="#083a1f"/></radialGradient>'
            f'<linearGradient id="rail" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{GOLD}"/>'
            f'<stop offset="0.5" stop-color="{BRASS}"/><stop offset="1" stop-color="{SHADOW}"/></linearGradient>'
            '</defs>')
    body += f'<rect width="{w}" height="{h}" fill="url(#bg)"/>'
    for i, (x, y, r) in enumerate([(40, 30, 1.6), (130, 18, 1.1), (260, 40, 1.4), (400, 22, 1.8), (450, 70, 1.0),
                                   (20, 760, 1.3), (460, 780, 1.5), (300, 786, 1.0), (90, 790, 1.2)]):
        body += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" opacity="0.8"/>'
    # The table: a brass rail around green felt.
    body += '<rect x="10" y="60" width="460" height="700" rx="70" fill="#3b2208"/>'
    body += '<rect x="16" y="66" width="448" height="688" rx="64" fill="url(#rail)"/>'
    body += '<rect x="30" y="80" width="420" height="660" rx="52" fill="url(#felt)"/>'
    body += '<rect x="42" y="92" width="396" height="636" rx="44" fill="none" stroke="#f5c542" stroke-width="1.5" opacity="0.45"/>'
    # Printed on the felt: the dealer's arc and a faint star.
    body += '<path d="M60 330 Q240 368 420 330" fill="none" stroke="#f5c542" stroke-width="2" opacity="0.35"/>'
    # The printed spot where the first card of a visit lands (the dealer row's first place).
    body += ('<rect x="50" y="119" width="137" height="192" rx="16" fill="#000000" fill-opacity="0.12" '
             'stroke="#f5c542" stroke-width="2" stroke-dasharray="9 6" opacity="0.55"/>')
    body += star(118.5, 215, 26, GOLD, 5, 0.45).replace(f'fill="{GOLD}"', f'fill="{GOLD}" opacity="0.22"')
    body += star(240, 640, 60, "#ffffff", 5, 0.42).replace('fill="#ffffff"', 'fill="#ffffff" opacity="0.05"')
    for x in (58, 422):
        body += star(x, 488, 7, GOLD, 5, 0.45).replace(f'fill="{GOLD}"', f'fill="{GOLD}" opacity="0.6"')
    return svg(w, h, body)


def deck_svg():
    w, h = 150, 196
    # The top card shows the dealt cards' back: the violet glow, the lattice, the gold lines and the
    # ringed emblem with a star each way up.
    body = ('<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.6">'
            f'<stop offset="0" stop-color="#3a1670"/><stop offset="1" stop-color="{NAVY}"/></radialGradient></defs>')
    for i in range(6, -1, -1):
        x, y = 6 + i * 2, 6 + i * 2
        body += f'<rect x="{x}" y="{y}" width="125" height="175" rx="12" fill="{IVORY}" stroke="#8a7a5a" stroke-width="1"/>'
    body += '<rect x="14" y="14" width="109" height="159" rx="6" fill="url(#g)"/>'
    for row in range(8):
        for col in range(6):
            cx, cy = 24 + col * 18 + (9 if row % 2 else 0), 26 + row * 20
            if cx < 118:
                body += (f'<path d="M{cx} {cy - 5} L{cx + 5} {cy} L{cx} {cy + 5} L{cx - 5} {cy} Z" fill="none" '
                         f'stroke="{BRASS}" stroke-width="1.2" opacity="0.6"/>')
    body += f'<rect x="18" y="18" width="101" height="151" rx="4" fill="none" stroke="{GOLD}" stroke-width="3"/>'
    body += f'<rect x="22" y="22" width="93" height="143" rx="3" fill="none" stroke="{BRASS}" stroke-width="1"/>'
    body += f'<circle cx="68" cy="94" r="24" fill="{VIOLET}" stroke="{GOLD}" stroke-width="2.5"/>'
    body += star(68, 86.5, 12, GOLD)
    body += f'<g transform="rotate(180 68 94)">{star(68, 86.5, 12, GOLD)}</g>'
    return svg(w, h, body)


def frame_svg():
    w, h = 270, 370
    body = (f'<rect x="5" y="5" width="{w - 10}" height="{h - 10}" rx="26" fill="none" stroke="{GOLD}" stroke-width="7"/>'
            f'<rect x="12" y="12" width="{w - 24}" height="{h - 24}" rx="20" fill="none" stroke="{BRASS}" stroke-width="2"/>')
    return svg(w, h, body)


def pill_svg(fill_top, fill_bottom, pressed=False):
    w, h = 180, 72
    dy = 3 if pressed else 0
    body = ('<defs><linearGradient id="p" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{fill_top}"/><stop offset="1" stop-color="{fill_bottom}"/></linearGradient></defs>')
    body += f'<rect x="3" y="{6}" width="{w - 6}" height="{h - 9}" rx="30" fill="#000000" opacity="0.35"/>'
    body += f'<rect x="3" y="{3 + dy}" width="{w - 6}" height="{h - 12}" rx="30" fill="{BRASS}"/>'
    body += f'<rect x="7" y="{7 + dy}" width="{w - 14}" height="{h - 20}" rx="26" fill="url(#p)"/>'
    body += f'<rect x="16" y="{11 + dy}" width="{w - 32}" height="14" rx="7" fill="#ffffff" opacity="0.22"/>'
    return svg(w, h, body)


def suit_button_svg(suit):
    s = 92
    body = SUIT_GRADIENTS
    body += ('<defs><radialGradient id="b" cx="0.5" cy="0.35" r="0.7"><stop offset="0" stop-color="#ffffff"/>'
             '<stop offset="1" stop-color="#e9dcc0"/></radialGradient></defs>')
    body += f'<circle cx="46" cy="48" r="42" fill="#000000" opacity="0.35"/>'
    body += f'<circle cx="46" cy="45" r="42" fill="{BRASS}"/>'
    body += f'<circle cx="46" cy="45" r="37" fill="url(#b)" stroke="{GOLD}" stroke-width="3"/>'
    body += f'<g transform="translate(24 23) scale(0.44)"><path d="{SUIT_PATHS[suit]}" fill="{suit_fill(suit)}"/></g>'
    return svg(s, s, body)


def stake_panel_svg():
    w, h = 300, 70
    body = ('<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1a1440"/>'
            f'<stop offset="1" stop-color="{NAVY}"/></linearGradient></defs>')
    body += f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="20" fill="url(#s)" stroke="{GOLD}" stroke-width="4"/>'
    body += f'<rect x="10" y="10" width="{w - 20}" height="{h - 20}" rx="14" fill="none" stroke="{BRASS}" stroke-width="1.5"/>'
    return svg(w, h, body)


def banner_svg(top, bottom):
    w, h = 360, 90
    body = ('<defs><linearGradient id="m" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>')
    body += f'<path d="M20 8 L340 8 L356 45 L340 82 L20 82 L4 45 Z" fill="url(#m)" stroke="{GOLD}" stroke-width="4"/>'
    body += f'<path d="M28 16 L332 16" stroke="#ffffff" stroke-width="3" opacity="0.25"/>'
    return svg(w, h, body)


def loss_flash_svg():
    """A red veil for the loss: a light tint over the whole view, deepening towards the edges as
    faint strokes of one rectangle stack up (the rasteriser flattens a gradient's stop opacities)."""
    w, h = 240, 400
    body = f'<rect width="{w}" height="{h}" fill="#e0424e" opacity="0.22"/>'
    for step in range(1, 21):  # 20 faint layers, each a little narrower: a soft falloff inwards
        body += (f'<rect x="0" y="0" width="{w}" height="{h}" fill="none" stroke="#b0142a" '
                 f'stroke-width="{5 * step}" opacity="0.065"/>')
    return svg(w, h, body)


def main():
    registry = {}

    def add(name, text, size, pivot=None):
        write(name, text)
        entry = {"file": f"cards/{name}.svg", "size": size}
        if pivot:
            entry["pivot"] = pivot
        registry[name] = entry

    add("card_paper", paper_svg(), [0.2, 0.2])
    add("card_back", back_svg(), [1.7, 1.36])
    for rank in ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]:
        add("card_rank_" + rank, rank_svg(rank), [0.35, 0.35])
    for suit in SUIT_PATHS:
        add("card_suit_" + suit.lower(), suit_svg(suit), [0.5, 0.5])
    for suit in ["Heart", "Spade", "Diamond", "Club"]:
        for court in ["Jack", "Queen", "King"]:
            add(f"card_court_{suit.lower()}_{court.lower()}", portrait_svg(suit, court), [1.7, 1.36])
    add("table_felt", felt_svg(), [7.4, 12.4])
    add("table_deck", deck_svg(), [2.7, 3.5])
    add("card_frame", frame_svg(), [2.7, 3.7])
    add("btn_red", pill_svg("#ff4a5e", "#9c0f22"), [2.2, 0.88])
    add("btn_black", pill_svg("#4a4a5e", "#101018"), [2.2, 0.88])
    add("btn_collect", pill_svg("#ffe27a", "#c48a1c"), [2.2, 0.88])
    for suit in SUIT_PATHS:
        add("btn_suit_" + suit.lower(), suit_button_svg(suit), [1.1, 1.1])
    add("stake_panel", stake_panel_svg(), [4.0, 0.93])
    add("banner_win", banner_svg("#3fae4a", "#145a1c"), [4.6, 1.15])
    add("banner_lose", banner_svg("#e0424e", "#6d0f18"), [4.6, 1.15])
    add("loss_flash", loss_flash_svg(), [3.42, 5.82])  # the view 5 units in front of the camera

    with open(os.path.join(ART, "cards.json"), "w") as f:
        f.write("{\n" + ",\n".join(f'  "{k}": {json.dumps(v)}' for k, v in registry.items()) + "\n}\n")
    atlas = {"target": "card_atlas", "size": [1024, 1024], "padding": 4,
             "list": [{"shape": s, "image": i, "borderPixels": b} for s, i, b in atlas_items()]}
    with open(os.path.join(ART, "card_atlas.json"), "w") as f:
        json.dump(atlas, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
