#!/usr/bin/env python3
"""Writes the main slot scene "Reelhaven" to data/scenes/reelhaven.json.

Usage: python3 scripts/make_reelhaven_scene.py [OUTPUT_FILE]

Standard library only; the output is deterministic. The layout follows the 480 x 800 portrait
screen seen by the slot camera (11 x 17.6 world units centred on (1.35, -2.85)): the top band
with the profile's coin, level and experience displays (0-120 px), the reel window (140-520 px),
the four numeric displays (540-600 px) and the buttons (620-780 px). The pick bonus's chest
screen stands off to the right at x = 41.35 and is seen through its own camera.

Index
  [SECTION] Layout and helpers
  [SECTION] Reels, frame and effects
  [SECTION] Paylines
  [SECTION] Displays and buttons
  [SECTION] Paytable
  [SECTION] Panels and bonus screen
  [SECTION] Profile template
  [SECTION] The slot machine and main
"""

import json
import os
import sys

# [SECTION] Layout and helpers ----------------------------------------------------------------

CAMERA = (1.35, -2.85, -10)
PX_PER_UNIT = 800 / 17.6
TOP_Y = CAMERA[1] + 8.8  # world y of the screen's top edge

REEL_CENTRE = (1.35, -1.3)       # middle row of the three reels
REEL_WINDOW = (9.56, 8.56)       # reel_window / reel_overlay size
ROWS = {"Top": 1.7, "Middle": -1.3, "Bottom": -4.3}
REEL_CENTRES_X = [-2.05, 1.35, 4.75]

GOLD = "#f5c542"
IVORY = "#fff8e7"
SECONDARY = "#c9c3e6"
LIME = "#7cff6b"
COIN_GOLD = "#ffd54a"
# No text on a panel is smaller than 14 px (0.31 units) on the 480 x 800 screen.
PANEL_TEXT = 0.34

# Sorting orders, back to front.
ORDER = {
    "background": -100, "window": -10, "symbols": 0, "glow": 3, "overlay": 5, "frame": 6,
    "band": 1, "panel": 2, "button": 3, "line": 10, "box": 11, "text": 20, "scatter": 30,
    "coins": 35, "rise": 36, "bonusword": 45, "bigwin": 40, "levelup": 42, "popup": 50,
}


def y_of_px(px):
    """World y of a design-space pixel row."""
    return round(TOP_Y - px / PX_PER_UNIT, 3)


def sorting_order(order):
    """A sorting order given by its name in ORDER, or as the number itself."""
    return ORDER[order] if isinstance(order, str) else order


def obj(name, position=None, components=None, children=None, digits=3, **extra):
    """A scene object; its position is rounded to `digits` decimals."""
    o = {"name": name}
    if position is not None:
        o["position"] = [round(v, digits) for v in position]
    o.update(extra)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def sprite(name, order, **extra):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingOrder": sorting_order(order)}
    c.update(extra)
    return c


def text(value, size, colour="#ffffff", order="text", **extra):
    c = {"type": "TextMesh", "text": value, "characterSize": size, "color": colour, "sortingOrder": sorting_order(order)}
    c.update(extra)
    return c


def box_collider(w, h):
    return {"type": "BoxCollider", "size": [round(w, 3), round(h, 3), 1]}


def local(world, parent):
    """Position relative to an unrotated, unscaled parent at `parent`."""
    return tuple(w - p for w, p in zip(world, parent))


# [SECTION] Reels, frame and effects ------------------------------------------------------------

def reel_pieces():
    cx, cy = REEL_CENTRE
    return [
        obj("Background", (CAMERA[0], CAMERA[1], 10), [sprite("background", "background")]),
        obj("ReelWindow", (cx, cy, 5), [sprite("reel_window", "window")]),
        obj("ReelOverlay", (cx, cy, -1), [sprite("reel_overlay", "overlay")]),
        obj("ReelFrame", (cx, cy, -1), [sprite("reel_frame", "frame")]),
        obj("ReelLight", (cx, cy + 4.2, -2),
            [{"type": "Light", "lightType": "Point", "color": "#ffe9a8", "intensity": 0.55, "range": 7.5}]),
        obj("ReelLightLow", (cx, cy - 4.0, -2),
            [{"type": "Light", "lightType": "Point", "color": "#b68cff", "intensity": 0.25, "range": 5}]),
        obj("AnticipationGlow", (REEL_CENTRES_X[2], cy, -1.5),
            [sprite("anticipation_glow", "glow")], active=False),
        # Below the reel window, so the winning line and its symbols stay in sight.
        obj("BigWin", (cx, BIG_WIN_Y, -3), [sprite("big_win", "bigwin")],
            [obj("BigWinAmount", (0, -2.09, -0.1),
                 [sprite("win_amount_plate", ORDER["bigwin"] + 1),
                  text("0", 0.95, COIN_GOLD, sortingOrder=ORDER["bigwin"] + 2)], scale=[1.25, 1.25, 1])],
            active=False),
        win_rise(),
        level_up_banner(),
        obj(WIN_AUDIO, (cx, cy, 0), [{"type": "AudioSource", "volume": 0.9}]),
        obj("ScatterBadge", (cx, 3.2, -2), [sprite("scatter_badge", "scatter")],
            [obj("ScatterCount", (2.2, 0, 0), [text("0", 0.7, COIN_GOLD, "text")])],
            active=False, scale=[0.7, 0.7, 1]),
        obj("BonusWord", (cx, cy, -3),
            [sprite("bonus_word", "bonusword", color=[1, 1, 1, 0]),
             {"type": "Animation", "clips": [{"name": "ShowBonusWord", "length": 3.0, "keys": [
                 {"time": 0, "scale": [0.2, 0.2, 1], "alpha": 0},
                 {"time": 0.5, "scale": [1.15, 1.15, 1], "alpha": 1},
                 {"time": 0.8, "scale": [1, 1, 1], "alpha": 1},
                 {"time": 2.4, "scale": [1.05, 1.05, 1], "alpha": 1},
                 {"time": 3.0, "scale": [1.4, 1.4, 1], "alpha": 0}]}]}]),
        obj("SpecialAudio", (cx, cy, 0), [{"type": "AudioSource", "volume": 0.9}]),
        obj("BonusSymbolAudio", (cx, cy, 0), [{"type": "AudioSource", "clip": "bonus_land", "volume": 0.9}]),
    ]


# The big-win banner's ribbon covers the bet buttons and SPIN, its amount the bottom row of buttons.
BIG_WIN_Y = y_of_px(655)

# The amount of a win below the big-win mark floats up over the reels and fades.
WIN_RISE_Y = ROWS["Bottom"] - 0.3  # from the bottom row up to the middle row's lower edge
WIN_AUDIO = "WinAudio"


def win_rise():
    cx, _ = REEL_CENTRE
    return obj("WinRise", (cx, WIN_RISE_Y, -3),
               [sprite("win_amount_plate", "rise"), text("", 0.9, COIN_GOLD, sortingOrder=ORDER["rise"] + 1),
                {"type": "Animation", "clips": [{"name": "WinRise", "length": 1.8, "keys": [
                    {"time": 0, "offset": [0, 0, 0], "scale": [0.6, 0.6, 1], "alpha": 0},
                    {"time": 0.2, "offset": [0, 0.5, 0], "scale": [1.15, 1.15, 1], "alpha": 1},
                    {"time": 0.35, "offset": [0, 0.7, 0], "scale": [1, 1, 1], "alpha": 1},
                    {"time": 1.4, "offset": [0, 1.5, 0], "scale": [1, 1, 1], "alpha": 1},
                    {"time": 1.8, "offset": [0, 1.9, 0], "scale": [1, 1, 1], "alpha": 0}]}]}],
               active=False)


def level_up_banner():
    cx, _ = REEL_CENTRE
    order = ORDER["levelup"]
    # The level is written on the banner's ribbon, at the picture's centre; what the level opens
    # (a machine's picture and name, or where the next level lies) on a plate below it; rays burst
    # behind it and stars spray out.
    reward = obj("LevelUpReward", (0, -2.55, -0.1),
                 [text("", 0.5, "#ffffff", sortingOrder=order + 3)])
    plate = obj("LevelUpPlate", (0, -2.55, -0.05), [sprite("win_amount_plate", order + 2)], scale=[1.55, 1.0, 1])
    icon = obj("LevelUpIcon", (-4.15, -2.45, -0.15), [sprite("lobby_dropverer", order + 4)], scale=[1.45, 1.45, 1])
    burst = obj("LevelUpBurst", (0, 0, 0.1),
                [sprite("level_up_burst", order - 1),
                 {"type": "Animation", "clips": [{"name": "Burst", "length": 2.4, "keys": [
                     {"time": 0, "scale": [0.2, 0.2, 1], "rotationZ": 0, "alpha": 0},
                     {"time": 0.35, "scale": [1.25, 1.25, 1], "rotationZ": 20, "alpha": 1},
                     {"time": 1.8, "scale": [1.1, 1.1, 1], "rotationZ": 60, "alpha": 0.8},
                     {"time": 2.4, "scale": [1.3, 1.3, 1], "rotationZ": 75, "alpha": 0}]}]}],
                active=False)
    stars = obj("LevelUpStars", (0, 0.4, -0.2),
                [{"type": "ParticleEmitter", "emitting": False, "rate": 90, "lifetime": 1.3, "sprite": "level_up_star",
                  "areaSize": [3, 0.6, 0], "velocityMin": [-5, 1, 0], "velocityMax": [5, 6, 0],
                  "gravity": [0, -7, 0], "sizeMin": 0.35, "sizeMax": 0.7, "sortingOrder": order + 5}])
    return obj("LevelUp", (cx, ROWS["Top"] - 0.5, -3.5),
               [sprite("level_up_banner", "levelup"), text("LEVEL 2", 0.75, "#ffffff", sortingOrder=order + 1),
                {"type": "Animation", "clips": [{"name": "LevelUp", "length": 2.4, "keys": [
                    {"time": 0, "scale": [0.3, 0.3, 1], "alpha": 0},
                    {"time": 0.3, "scale": [1.12, 1.12, 1], "alpha": 1},
                    {"time": 0.5, "scale": [1, 1, 1], "alpha": 1},
                    {"time": 2.0, "scale": [1, 1, 1], "alpha": 1},
                    {"time": 2.4, "scale": [1.1, 1.1, 1], "alpha": 0}]}]}],
               [burst, plate, reward, icon, stars], active=False)


def coin_shower():
    """Coins rain over the reels only (the slot camera's clip area), so the balance and the WIN
    display stay readable while they count up."""
    cx, cy = REEL_CENTRE
    top = cy + REEL_WINDOW[1] / 2 + 0.5
    return obj("CoinShower", local((cx, top, -3), CAMERA),
               [{"type": "ParticleEmitter", "emitting": False, "rate": 30, "lifetime": 1.9, "sprite": "coin",
                 "areaSize": [REEL_WINDOW[0] - 0.6, 0, 0], "velocityMin": [-1.2, -5, 0], "velocityMax": [1.2, -2, 0],
                 "gravity": [0, -7, 0], "sizeMin": 0.5, "sizeMax": 0.8, "sortingOrder": ORDER["coins"]}])


# Machines the lobby opens above level 1, named on the level-up banner: (level, title, picture).
# They follow the lobby's level table (a test compares the two scenes).
LEVEL_UNLOCKS = [(2, "DROPVERER", "lobby_dropverer")]

# The banner tiers: picture, seconds its amount counts up (within the banner's 2.5 s), coins per
# second of the shower.
BANNER_LOOKS = [("big_win", 1.4, 30), ("mega_win", 1.9, 45), ("epic_win", 2.2, 60)]


def win_presenter():
    return {"type": "WinPresenter", "winAudio": WIN_AUDIO,
            "winSounds": [
                {"clipName": "small win", "audioVolume": 0.8, "audioClip": "win_small"},
                {"clipName": "nice win", "audioVolume": 0.9, "audioClip": "win_medium"},
                {"clipName": "big win", "audioVolume": 1.0, "audioClip": "win_big"},
                {"clipName": "mega win", "audioVolume": 1.0, "audioClip": "win_mega"},
                {"clipName": "epic win", "audioVolume": 1.0, "audioClip": "win_epic"}],
            "levelUpSound": {"clipName": "level up", "audioVolume": 0.9, "audioClip": "level_up"},
            "popupOpenSound": {"clipName": "popup open", "audioVolume": 0.7, "audioClip": "popup_open"},
            "niceWin": 3, "megaWin": 25, "epicWin": 50,
            "bannerLooks": [{"banner": banner, "countSeconds": seconds, "coinRate": rate}
                            for banner, seconds, rate in BANNER_LOOKS],
            "banner": "BigWin", "coinShower": "CoinShower", "totalWinText": "TotalWin",
            "winRise": "WinRise", "winRiseText": "WinRise", "bigWinText": "BigWinAmount",
            "levelUpBanner": "LevelUp", "levelUpText": "LevelUp", "levelUpReward": "LevelUpReward",
            "levelUpIcon": "LevelUpIcon", "levelUpBurst": "LevelUpBurst", "levelUpStars": "LevelUpStars",
            "unlocks": [{"level": level, "title": title, "icon": icon} for level, title, icon in LEVEL_UNLOCKS],
            "prizeRise": "PrizeRise", "prizeRiseText": "PrizeRiseAmount",
            "cellGlow": "win_cell_glow"}


# [SECTION] Paylines ------------------------------------------------------------------------

def load_lines():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "data", "machines", "reelhaven.json")) as f:
        return json.load(f)["linesInfo"]["lineInfo"]


def payline(index, line):
    box = line["lineBoxPosition"]
    rows = line["LineNumbers"]
    right = box[0] > 0
    segments = [obj("Segment %d" % i, None, [{"type": "LineRenderer", "sortingOrder": ORDER["line"]}]) for i in range(3)]
    own = {"type": "LineRenderer", "sortingOrder": ORDER["line"]}
    if right:
        # The reversed drawing keeps its own end point from here: the box to the last reel's cell.
        own["positions"] = [[box[0] - 0.5, box[1], -0.5], [REEL_CENTRES_X[2], ROWS[rows["thirdReel"]], -0.5]]
    return obj("Payline%d" % index, None, [own], segments)


def line_box(index, line):
    box = line["lineBoxPosition"]
    x = box[0] + (0.17 if box[0] < 0 else -0.17)  # a little inside the view's edge
    colour = line["thisColor"]
    return obj("LineBox%d" % index, (x, box[1], -1.2),
               [sprite("line_box", "box", color=colour)],
               [obj("LineBoxNumber%d" % index, (0, 0, -0.1), [text(str(index), 0.75, "#ffffff", "text")])],
               scale=[0.55, 0.55, 1])


def paylines():
    lines = load_lines()
    out = [payline(i + 1, line) for i, line in enumerate(lines)]
    out += [line_box(i + 1, line) for i, line in enumerate(lines)]
    return out


# [SECTION] Displays and buttons ------------------------------------------------------------

DISPLAYS = [("LineCount", "LINES"), ("BetAmount", "BET"), ("TotalBet", "TOTAL BET"), ("TotalWin", "WIN")]


def displays():
    y = y_of_px(570)
    out = []
    for i, (name, caption) in enumerate(DISPLAYS):
        x = -2.718 + i * 2.714
        out.append(obj(name + "Panel", (x, y, 0), [sprite("display_panel", "panel")],
                       [obj(name + "Caption", (0, 0.38, -0.1), [text(caption, 0.3, SECONDARY, "text")])]))
        out.append(obj(name, (x, y - 0.17, -0.1), [text("", 0.6, COIN_GOLD if name == "TotalWin" else "#ffffff")]))
    return out


# name, function type, picture stem, world position, scale, has a lit picture
BUTTONS = [
    ("Spin", "Spin", "btn_spin", (1.35, -9.45), 1.0),
    ("DecreaseLines", "DecreaseLines", "btn_lines_minus", (-3.25, -8.45), 0.85),
    ("IncreaseLines", "IncreaseLines", "btn_lines_plus", (-1.7, -8.45), 0.85),
    ("DecreaseBet", "DecreaseBet", "btn_bet_minus", (4.4, -8.45), 0.85),
    ("IncreaseBet", "IncreaseBet", "btn_bet_plus", (5.95, -8.45), 0.85),
    ("PayTable", "PayTable", "btn_win", (5.55, -10.35), 0.85),
    ("MaxBet", "MaxBet", "btn_maxbet", (-2.85, -10.35), 0.85),
    ("Boost", "Boost", "btn_boost", (-0.95, -10.35), 0.75),
    ("CollectBonus", "CollectBonus", "btn_collect", (4.4, y_of_px(60) + 0.42), 0.85),  # a COLLECT pill
    ("Settings", "Settings", "btn_settings", (6.05, 4.63), 0.7),
    ("Lobby", "Lobby", "btn_lobby", (-3.55, 4.63), 0.7),
]

PAYS_POSITION = (3.65, -10.35)  # between SPIN and the win button

BUTTON_SIZES = {
    "btn_spin": (3.652, 3.696), "btn_lines_minus": (1.76, 1.804), "btn_lines_plus": (1.76, 1.804),
    "btn_bet_minus": (1.76, 1.804), "btn_bet_plus": (1.76, 1.804), "btn_win": (2.772, 1.628),
    "btn_maxbet": (2.992, 1.628), "btn_boost": (1.76, 1.804), "btn_collect": (2.112, 0.968),
    "btn_settings": (1.584, 1.628), "btn_lobby": (1.584, 1.628),
}


CLICK_SOURCE = "ButtonClickAudio"


def click():
    """Every button clicks through the one click source."""
    return {"type": "ButtonClick", "SoundSource": CLICK_SOURCE}


def buttons():
    out = [obj(CLICK_SOURCE, (CAMERA[0], CAMERA[1], 0), [{"type": "AudioSource", "clip": "button_click",
                                                           "volume": 0.8}])]
    for name, _, stem, (x, y), scale in BUTTONS:
        w, h = BUTTON_SIZES[stem]
        extra = {"scale": [scale, scale, 1]}
        if name == "CollectBonus":
            extra["active"] = False  # shown while the free bonus is ready
        components = [sprite(stem + "_up", "button"), box_collider(w, h), click()]
        if name == "Settings":
            components.append({"type": "SettingsPanel"})  # sound and music volume, mute
        out.append(obj(name, (x, y, 0), components, **extra))
    return out


def button_info():
    return [{"sprite": name, "buttonDown": stem + "_down", "functionType": kind} for name, kind, stem, _, _ in BUTTONS]


# [SECTION] Paytable ----------------------------------------------------------------------

# The paytable panel lies over the reel window; it opens when the machine starts and on the PAYS
# button, and closes when tapped, when the reels start or when lines are chosen. Its rows are in
# the order of the pays ("Line1" .. "Line18", the value of row i at the current bet per line):
# two columns of nine, each row with small symbol pictures and the pay on the right.
PAYTABLE_SIZE = (9.548, 8.888)  # paytable_back, 434 x 404 px
PAYTABLE_TITLE_PX, PAYTABLE_FOOTER_PX, PAYTABLE_EDGE_PX = 58, 38, 12
PAYTABLE_ORDER = {"back": 24, "picture": 25, "text": 26}
PAY_SYMBOL_SCALE = 0.23  # symbol tiles are 3 units: 0.69 units (31 px) in the table, a row's height

WILD = {2: "sym_wild2", 3: "sym_wild3", 4: "sym_wild4", 5: "sym_wild5"}

# pictures, label of each row, in the order of the pays
PAY_ROWS = [
    ([WILD[2], WILD[2], WILD[5]], ""),
    ([WILD[2], WILD[2], WILD[4]], ""),
    ([WILD[2], WILD[2], WILD[3]], ""),
    ([WILD[2], WILD[2], WILD[2]], ""),
    (["sym_topseven"] * 3, ""),
    (["sym_bell"] * 3, ""),
    (["sym_bar3"] * 3, ""),
    (["sym_seven", "sym_topseven", "sym_seven"], "ANY"),
    ([WILD[2], WILD[5], "pay_blank"], ""),
    (["sym_bar2"] * 3, ""),
    ([WILD[2], WILD[4], "pay_blank"], ""),
    ([WILD[2], WILD[3], "pay_blank"], ""),
    (["sym_bar1"] * 3, ""),
    ([WILD[2], WILD[2], "pay_blank"], ""),
    (["sym_bar1", "sym_bar2", "sym_bar3"], "ANY"),
    ([WILD[4], "pay_blank"], ""),
    ([WILD[3], "pay_blank"], ""),
    ([WILD[2], "pay_blank"], ""),
]


def pay_row(index, pictures, label, left, y, width):
    """Row `index` (1-based): its pictures from the left edge and its pay on the right."""
    unit = 3 * PAY_SYMBOL_SCALE
    children = []
    for i, name in enumerate(pictures):
        x = left + 0.15 + i * (unit + 0.08)
        children.append(obj("PayRow%dPicture%d" % (index, i), (x, y, -0.1), [sprite(name, PAYTABLE_ORDER["picture"])],
                            scale=[PAY_SYMBOL_SCALE, PAY_SYMBOL_SCALE, 1]))
        if name in WILD.values():
            # The multiplier is too small to read on a tile this size: write it over the tile.
            children.append(obj("PayRow%dWild%d" % (index, i), (x + unit / 2, y - 0.02, -0.15),
                                [text("x" + name[-1], PANEL_TEXT, "#ffffff", "text",
                                      sortingOrder=PAYTABLE_ORDER["text"] + 1)]))
    if label:
        children.append(obj("PayRow%dLabel" % index, (left + 0.3 + 3 * (unit + 0.08), y, -0.1),
                            [text(label, 0.32, SECONDARY, "text", anchor="MiddleLeft",
                                  sortingOrder=PAYTABLE_ORDER["text"])]))
    children.append(obj("Line%d" % index, (left + width - 0.2, y, -0.1),
                        [text("", 0.42, COIN_GOLD, "text", anchor="MiddleRight", sortingOrder=PAYTABLE_ORDER["text"])]))
    return children


def paytable():
    cx, cy = REEL_CENTRE
    w, h = PAYTABLE_SIZE
    left, top = -w / 2, h / 2  # local to the panel
    rows_top = top - PAYTABLE_TITLE_PX / PX_PER_UNIT
    rows_bottom = -h / 2 + (PAYTABLE_EDGE_PX + PAYTABLE_FOOTER_PX) / PX_PER_UNIT
    row_h = (rows_top - rows_bottom) / 9
    column_w = (w - 40 / PX_PER_UNIT) / 2 - 4 / PX_PER_UNIT
    column_left = [left + 20 / PX_PER_UNIT, left + 20 / PX_PER_UNIT + column_w + 8 / PX_PER_UNIT]
    children = []
    for i, (pictures, label) in enumerate(PAY_ROWS):
        column, row = divmod(i, 9)
        y = rows_top - (row + 0.5) * row_h
        children += pay_row(i + 1, pictures, label, column_left[column], y, column_w)
    footer_y = -h / 2 + (PAYTABLE_EDGE_PX + PAYTABLE_FOOTER_PX / 2 - 2) / PX_PER_UNIT
    children.append(obj("PaytableFooter", (0, footer_y, -0.1),
                        [text("WILDS MULTIPLY - x5 WITH A BLANK = ANY BAR\nTAP TO CLOSE", 0.31, SECONDARY,
                              "text", sortingOrder=PAYTABLE_ORDER["text"])]))
    panel = obj("PaytableBack", (cx, cy, -2.5),
                [sprite("paytable_back", PAYTABLE_ORDER["back"]), box_collider(w, h), {"type": "PaytableToggle"}],
                children)
    # Opens and closes the panel; the collect-bonus button has a place of its own in the top band.
    x, y = PAYS_POSITION
    pays = obj("Pays", (x, y, 0.2),
               [sprite("btn_pays_up", ORDER["button"] - 1), box_collider(1.76, 1.804),
                {"type": "PaytableToggle", "buttonDown": "btn_pays_down"}, click()],
               scale=[0.75, 0.75, 1])
    return [panel, pays]


# [SECTION] Panels and bonus screen ---------------------------------------------------------

# Panels are 400 x 320 px pictures (8.8 x 7.04 units) centred over the reels: a medallion on top,
# the caption and a line of text in the body, and the buttons along the darker bottom strip. Each
# button is a picture with a collider pressed by the pointer ray; it runs the slot operation it
# is named after.
PANEL_CAPTION_Y = 1.15
PANEL_TEXT_Y = 0.05
PANEL_MESSAGE = 0.42  # the line of text under a panel's caption, a size above the small print
PANEL_BUTTON_Y = -2.24
PANEL_BUTTON_SIZE = (3.3, 1.0)

# name, picture, caption, text, buttons: (operation, label, colour)
PANELS = [
    ("BonusSpinPanel", "panel_bonus_spin", "A BONUS GAME AWAITS", "Thanks for spinning! A free bonus game is yours.",
     [("BonusSpinWin", "PLAY BONUS", "gold")]),
    ("QuitPanel", "panel_quit", "LEAVE REELHAVEN?", "Your coins stay safe until you come back.",
     [("YesQuit", "QUIT", "violet"), ("NoQuit", "KEEP PLAYING", "gold")]),
    ("NoInternetPanel", "panel_no_internet", "NO CONNECTION", "Connect to the internet to watch the video.",
     [("CloseInternetPanel", "OK", "gold")]),
    ("RateUsPanel", "panel_rate_us", "ENJOYING REELHAVEN?", "Give us five stars in the store!",
     [("rateusoff", "LATER", "violet"), ("rateuson", "RATE NOW", "gold")]),
]


def panel_button(operation, label, colour, x):
    w, h = PANEL_BUTTON_SIZE
    stem = "btn_panel_" + colour
    label_colour = "#3a2404" if colour == "gold" else "#ffffff"
    return obj(operation, (x, PANEL_BUTTON_Y, -0.2),
               [sprite(stem + "_up", 56), box_collider(w, h),
                {"type": "SlotPanelButton", "action": operation, "buttonDown": stem + "_down", "slot": "SlotCamera"},
                click()],
               [obj(operation + "Label", (0, 0.03, -0.1), [text(label, 0.36, label_colour, "text", sortingOrder=57)])])


def privacy_link():
    # A text link under the quit panel's message.
    return obj("PrivacyPolicy", (0, -0.85, -0.2),
               [text("Privacy Policy", PANEL_TEXT, GOLD, "text", sortingOrder=57), box_collider(3.0, 0.55),
                {"type": "SlotPanelButton", "action": "PrivacyPolicy", "slot": "SlotCamera"}])


# The consent panel: hidden until the country check says the player must be asked; its two
# buttons run the consent component's Agree and DisAgree.
CONSENT_NOTICE = ("We and our ad partners use device identifiers to choose the ads you see. "
                  "Accept our privacy policy to keep playing.")


def consent_button(action, label, colour, x):
    w, h = PANEL_BUTTON_SIZE
    stem = "btn_panel_" + colour
    label_colour = "#3a2404" if colour == "gold" else "#ffffff"
    return obj(action, (x, PANEL_BUTTON_Y, -0.2),
               [sprite(stem + "_up", 66), box_collider(w, h),
                {"type": "ConsentButton", "action": action, "consent": "Consent"}, click()],
               [obj(action + "Label", (0, 0.03, -0.1), [text(label, 0.36, label_colour, "text", sortingOrder=67)])])


def consent_panel():
    cx, cy = REEL_CENTRE
    # The veil covers the whole screen and takes every press that misses the panel's buttons.
    veil_x, veil_y = CAMERA[0] - cx, CAMERA[1] - cy
    panel = obj("TermsOfServicePanel", (cx, cy, -6), [sprite("panel_consent", 60)], [
        obj("TermsOfServiceVeil", (veil_x, veil_y, 0.1), [sprite("popup_dim", 59), box_collider(10.56, 17.6)]),
        obj("TermsOfServiceCaption", (0, PANEL_CAPTION_Y + 0.35, -0.1),
            [text("YOUR PRIVACY", 0.5, GOLD, "text", sortingOrder=65)]),
        obj("ChangeText", (0, PANEL_TEXT_Y - 0.25, -0.1),
            [text(CONSENT_NOTICE, PANEL_TEXT, IVORY, "text", sortingOrder=65, wrapColumns=36)]),
        consent_button("DisAgree", "DECLINE", "violet", -1.95),
        consent_button("Agree", "ACCEPT", "gold", 1.95),
    ], active=False)
    holder = obj("Consent", (cx, cy, 0), [{"type": "Consent", "ChangeText": "ChangeText",
                                           "TermsOfServicePanel": "TermsOfServicePanel"}])
    return [holder, panel]


def panel_veil(name):
    """The same dark veil every popup lays over the game behind it (the GUI popups draw its colour)."""
    cx, cy = REEL_CENTRE
    return obj(name + "Veil", (CAMERA[0] - cx, CAMERA[1] - cy, 0.1), [sprite("popup_dim", ORDER["popup"] - 1)])


def panels():
    cx, cy = REEL_CENTRE
    out = []
    for name, picture, caption, message, buttons in PANELS:
        xs = [0.0] if len(buttons) == 1 else [-1.95, 1.95]
        children = [
            obj(name + "Caption", (0, PANEL_CAPTION_Y, -0.1), [text(caption, 0.5, GOLD, "text", sortingOrder=55)]),
            obj(name + "Text", (0, PANEL_TEXT_Y, -0.1), [text(message, PANEL_MESSAGE, IVORY, "text", sortingOrder=55,
                                                              wrapColumns=28)]),
        ]
        children += [panel_button(op, label, colour, x) for (op, label, colour), x in zip(buttons, xs)]
        if name == "QuitPanel":
            children.append(privacy_link())
        children.append(panel_veil(name))
        out.append(obj(name, (cx, cy, -4), [sprite(picture, "popup")], children, active=False))
    return out


BONUS_CENTRE = (41.35, -2.85)


def bonus_screen(chest_count):
    bx, by = BONUS_CENTRE
    objects = [
        obj("BonusCamera", (bx, by, -10),
            [{"type": "Camera", "orthographicSize": 8.8, "aspect": 0.625, "depth": -1, "background": "#2a0d45"},
             {"type": "AudioSource", "volume": 0.9}]),
        obj("BonusBackground", (bx, by, 10),
            [sprite("bonus_background", "background"),
             {"type": "AudioSource", "clip": "bonus_music", "loop": True, "volume": 0},
             {"type": "Animation", "clips": [
                 {"name": "BonusStart", "length": 1.0, "keys": [{"time": 0, "alpha": 0}, {"time": 1.0, "alpha": 1}]},
                 {"name": "BonusEnd", "length": 0.3, "keys": [{"time": 0, "alpha": 1}, {"time": 0.3, "alpha": 0.4}]}]}]),
        obj("BonusInfo", (bx, by + 7.0, -1), [],
            # The backdrop's ribbon carries the title; the arch shows the picks left.
            [obj("PicksCaption", (0, -0.95, 0), [text("PICKS LEFT", 0.42, SECONDARY)]),
             obj("PicksLeft", (0, -1.85, 0), [text("3", 1.1, COIN_GOLD)])],
            active=False),
    ]
    # A chest's picture hangs below its point (the art's pivot), where its prize is written, so
    # the point stands a little above the chest's middle; collider and glow follow the picture.
    art_drop = 0.45 * 3.2
    scale = 0.85
    for i in range(chest_count):
        row, col = divmod(i, 3)
        x = bx + (col - 1) * 3.3
        y = by + 3.0 - row * 3.4 + art_drop * scale
        objects.append(obj("Chest%d" % (i + 1), (x, y, 0),
                           [sprite("chest_closed", "button", enabled=False),
                            {"type": "BoxCollider", "center": [0, -art_drop, 0], "size": [3.2, 3.2, 1], "enabled": False},
                            {"type": "BonusObjectValue"}],
                           [obj("Chest%dGlow" % (i + 1), (0, -art_drop, 0.1), [sprite("chest_glow", ORDER["button"] - 1)],
                                active=False)],
                           tag="Item", scale=[scale, scale, 1]))
    # A picked chest's prize, large, popping out of the opened chest and rising towards its
    # label over the lid (the game moves the holder to the chest's point), fading as the label
    # comes in.
    objects.append(obj("PrizeRise", (bx, by, -1), [], [
        obj("PrizeRiseAmount", (0, -1.45, 0),
            [sprite("win_amount_plate", ORDER["text"] - 1), text("", 1.05, COIN_GOLD, sortingOrder=ORDER["text"] + 1),
             {"type": "Animation", "clips": [{"name": "PrizeRise", "length": 1.1, "keys": [
                 {"time": 0, "offset": [0, 0, 0], "scale": [0.5, 0.5, 1], "alpha": 0},
                 {"time": 0.15, "offset": [0, 0.25, 0], "scale": [1.15, 1.15, 1], "alpha": 1},
                 {"time": 0.3, "offset": [0, 0.35, 0], "scale": [1, 1, 1], "alpha": 1},
                 {"time": 0.8, "offset": [0, 0.55, 0], "scale": [1, 1, 1], "alpha": 1},
                 {"time": 1.1, "offset": [0, 0.65, 0], "scale": [0.9, 0.9, 1], "alpha": 0}]}]}],
            scale=[0.7, 0.7, 1])], active=False))
    # The total won, under the chests while every prize is revealed.
    objects.append(obj("BonusTotal", (bx, by - 6.75, -1), [], [
        obj("BonusTotalCaption", (0, 1.05, 0), [text("TOTAL WON", 0.62, COIN_GOLD)]),
        obj("BonusTotalPlate", (0, 0, 0), [sprite("win_amount_plate", ORDER["text"] - 1)], scale=[1.3, 1.3, 1]),
        obj("BonusTotalAmount", (0, 0, -0.1), [text("0", 1.0, COIN_GOLD)]),
    ], active=False))
    return objects


# [SECTION] Profile template ----------------------------------------------------------------

def profile_template():
    root = CAMERA  # the profile is made at the slot machine's position

    def at(x, y, z=0):
        return local((x, y, z), root)

    band_y = y_of_px(60)
    coin_y, exp_y = band_y + 0.45, band_y - 0.67
    bar_width = 4.84 * 0.82
    bar_left = 0.7 - bar_width / 2
    coin_info = obj("CoinInfo", at(0.7, coin_y), [], [
        obj("CoinPill", (0, 0, 0), [sprite("coin_pill", "panel")], scale=[0.9, 0.9, 1]),
        obj("CoinIcon", (-1.8, 0, -0.1), [sprite("coin_icon", "button")], scale=[0.75, 0.75, 1]),
        obj("CoinText", (0.25, 0, -0.2), [text("0", 0.6, COIN_GOLD)]),
    ])
    level_info = obj("LevelInfo", at(-2.25, band_y), [], [
        obj("LevelBadge", (0, 0, 0), [sprite("level_badge", "panel")], scale=[0.75, 0.75, 1]),
        obj("LevelText", (0, -0.05, -0.1), [text("1", 0.6, "#ffffff")]),
    ])
    exp_info = obj("ExpInfo", at(0.7, exp_y), [], [
        obj("ExpBarBack", (0, 0, 0), [sprite("exp_bar_back", "panel")], scale=[0.82, 0.82, 1]),
        # The profile scales the bar's x by progress x 148.5; this holder maps 148.5 to the full width.
        obj("ExpBarScale", (bar_left - 0.7, 0, -0.05), [], [
            obj("ExpBar", (0, 0, 0), [sprite("exp_bar_fill", "button")]),
        ], scale=[round(0.82 / 148.5, 7), 0.82, 1]),
        obj("ExpText", (0, 0, -0.2), [text("0 / 1000", 0.32, "#ffffff")]),
    ])
    return obj("UserData", None, [
        {"type": "UserData", "coinText": "CoinText", "levelText": "LevelText", "expText": "ExpText",
         "expBar": "ExpBar", "audioInfo": [
             {"clipName": "count-up loop", "audioVolume": 0.5, "audioClip": "coin_loop"},
             {"clipName": "count-up end", "audioVolume": 0.8, "audioClip": "coin_end"}]},
        {"type": "AudioSource", "volume": 0.5},
    ], [coin_info, level_info, exp_info], tag="Player", persistent=True)


# [SECTION] The slot machine and main ---------------------------------------------------------

def top_band():
    band_y = y_of_px(60)
    return [
        obj("TopBand", (1.35, band_y, 1), [sprite("top_band", "band")]),
        # Left of the collect-bonus button, which shows in the band while the free bonus is ready.
        obj("DoubleWinIndicator", (3.42, band_y + 0.42, 0), [sprite("double_win_indicator", "panel")],
            active=False, scale=[0.65, 0.65, 1]),
        # The countdown sits right of the badge's clock.
        obj("BoostTimer", (4.15, band_y - 0.66, 0), [sprite("boost_timer_badge", "panel")],
            [obj("BoostTimerText", (0.32, 0, -0.1), [text("02:00", 0.7, "#ffffff")])],
            active=False, scale=[0.6, 0.6, 1]),
    ]


def sounds():
    return [
        {"clipName": "spin start", "audioVolume": 0.7, "audioClip": "spin_start_1"},
        {"clipName": "reel stop", "audioVolume": 0.8, "audioClip": "reel_stop"},
        {"clipName": "free spins", "audioVolume": 0.9, "audioClip": "free_spins_award"},
        {"clipName": "bonus announcement", "audioVolume": 0.9, "audioClip": "bonus_announce"},
        {"clipName": "bonus second", "audioVolume": 0.9, "audioClip": "bonus_second"},
        {"clipName": "bonus music", "audioVolume": 0.6, "audioClip": "bonus_music"},
        {"clipName": "chest open", "audioVolume": 0.9, "audioClip": "chest_open"},
        {"clipName": "bonus end", "audioVolume": 0.9, "audioClip": "bonus_end"},
    ]


# The slot camera draws over the bonus camera without clearing, so these pictures fading out
# (the slot machine's fade value) let the chest screen come in over the reels.
FADE_OBJECTS = (["Background", "ReelWindow", "ReelOverlay", "ReelFrame", "TopBand"] +
                [name + "Panel" for name, _ in DISPLAYS])


def slot_machine(chest_count):
    cx, cy = REEL_CENTRE
    return obj("SlotCamera", CAMERA, [
        {"type": "Camera", "orthographicSize": 8.8, "aspect": 0.625, "background": "#0b0f2e",
         "clearBackground": False},
        {"type": "ClipArea", "center": [cx - CAMERA[0], cy - CAMERA[1]], "size": list(REEL_WINDOW)},
        {"type": "AudioSource", "volume": 0.7},
        # Far behind the scene: a press that hits no button lands on the slot machine's own object.
        {"type": "BoxCollider", "center": [0, 0, 25], "size": [11, 17.6, 1]},
        {"type": "Paytable", "paytableBack": "PaytableBack"},
        win_presenter(),
        {"type": "RidodEzora", "machine": "reelhaven", "profileTemplate": "UserData",
         "coinShower": "CoinShower", "specialAudio": "SpecialAudio", "bonusSymbolAudio": "BonusSymbolAudio",
         "BonusSpinPanel": "BonusSpinPanel", "QuitPanel": "QuitPanel", "NoInternetPanel": "NoInternetPanel",
         "RateUsPanel": "RateUsPanel", "scatterObject": "ScatterBadge", "scatterCountObject": "ScatterCount",
         "doubleWinIdicator": "DoubleWinIndicator", "bigWin": "BigWin", "bonusTimerObject": "BoostTimer",
         "animacijaBonusSpin": "AnticipationGlow",
         "doubleWinImage": "popup_double_win", "boostImage": "popup_boost", "outOfMoneyImage": "popup_out_of_money",
         "winBetButtonUpLight": "btn_win_lit", "winBetButtonUp": "btn_win_up", "winBetButtonDown": "btn_win_down",
         "collectBonusButtonUpLight": "btn_collect_lit", "openChest": "chest_open",
         "spinsAudio": ["spin_start_1", "spin_start_2", "spin_start_3"],
         "audioInfo": sounds(),
         "buttonInfo": button_info(),
         "displayInfo": [{"textObject": name, "functionType": name} for name, _ in DISPLAYS],
         "bonusInfo": {
             "bonusText": "BonusWord", "bonusBackground": "BonusBackground", "bonusInfoParent": "BonusInfo",
             "bonusAmountText": "PicksLeft", "bonusCamera": "BonusCamera",
             "bonusItemInfo": [{"object": "Chest%d" % (i + 1), "highlight": "Chest%dGlow" % (i + 1)}
                               for i in range(chest_count)],
             "fadeObjects": FADE_OBJECTS, "bonusTotalObject": "BonusTotal", "bonusTotalText": "BonusTotalAmount"},
         "settings": {"applicationId": "com.starvault.slots",
                      "webStorePage": "https://play.google.com/store/apps/details?id=",
                      "privacyPolicyUrl": "https://starvault.games/privacy"}},
    ], [coin_shower()], tag="MainCamera")


def scene():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "data", "machines", "reelhaven.json")) as f:
        chest_count = len(json.load(f)["bonus"]["winningAmounts"])
    objects = [slot_machine(chest_count)]
    objects += reel_pieces() + top_band() + paylines() + displays() + buttons() + paytable() + panels()
    objects += bonus_screen(chest_count)
    objects += consent_panel()
    return {"objects": objects, "templates": {"UserData": profile_template()}}


def write_json(data, default_name, argv, indent=1):
    """Writes `data` as indented JSON to the path argv[1], or else to data/scenes/`default_name`,
    and says where."""
    here = os.path.dirname(os.path.abspath(__file__))
    path = argv[1] if len(argv) > 1 else os.path.join(here, "..", "data", "scenes", default_name)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=indent)
        f.write("\n")
    print("wrote %s" % os.path.normpath(path))


def write(data, path):
    # One object per line keeps diffs readable.
    lines = ['{', '  "objects": [']
    objs = data["objects"]
    for i, o in enumerate(objs):
        lines.append("    " + json.dumps(o) + ("," if i + 1 < len(objs) else ""))
    lines.append("  ],")
    lines.append('  "templates": {')
    names = list(data["templates"])
    for i, name in enumerate(names):
        lines.append("    " + json.dumps(name) + ": " + json.dumps(data["templates"][name]) +
                     ("," if i + 1 < len(names) else ""))
    lines.append("  }")
    lines.append("}")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "scenes", "reelhaven.json")
    write(scene(), path)


if __name__ == "__main__":
    main()
