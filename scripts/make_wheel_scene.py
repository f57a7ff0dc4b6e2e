#!/usr/bin/env python3
"""Writes the fortune wheel's scene "demo" to data/scenes/demo.json.

Usage: python3 scripts/make_wheel_scene.py [OUTPUT_FILE]

Standard library only; the output is deterministic. The camera shows 10.56 x 17.6 world units
(480 x 800 design pixels) centred on the origin. The wheel turns about its own centre: sixteen
slices of 22.5 degrees, slice i rotated by -22.5 i (clockwise from the top), each with a trigger
area on its outer band, its icon and amount, and three pegs on the rim ring; the pointer stands
fixed above slice 0's rest place with a thin sensor reaching from the slices into the peg ring,
narrow enough to touch no peg when a turn ends on a slice's centre.

Index
  [SECTION] Layout and helpers
  [SECTION] The wheel
  [SECTION] Pointer
  [SECTION] Displays, buttons and the manager
  [SECTION] Main
"""

import math
import sys

import make_reelhaven_scene as slot

# [SECTION] Layout and helpers --------------------------------------------------------------------

PX_PER_UNIT = 800 / 17.6
TOP_Y = 8.8
WHEEL_CENTRE = (0.0, -0.05)
SLICES = 16
SLICE_ANGLE = 360 / SLICES
SLICE_R = 4.0         # the slices' trigger areas reach this radius
SLICE_INNER_R = 3.2   # and start at this one: inside the pointer's reach, well clear of the hub
PEG_R = 4.3           # the peg ring, on the rim
PEG_COLLIDER_R = 0.1
POINTER_HALF_WIDTH = 0.05
POINTER_REACH = (3.45, 4.5)  # radii the pointer's sensor covers

GOLD = "#f5c542"
COIN_GOLD = "#ffd54a"
SECONDARY = "#c9c3e6"
ODD_SLICE_TINT = "#b8b0d0"  # alternate slices are a shade darker

ORDER = {"background": -100, "glow": -50, "slice": 0, "icon": 2, "value": 3, "rim": 5, "peg": 6, "hub": 7,
         "pointerbg": 8, "pointer": 9, "panel": 10, "button": 11, "text": 20, "float": 30}

THEMES = ["Royal", "Ruby", "Emerald", "Sapphire", "Midnight"]


def y_of_px(px):
    return round(TOP_Y - px / PX_PER_UNIT, 3)


def x_of_px(px):
    return round((px - 240) / PX_PER_UNIT, 3)


# The slot scene's building blocks, with this scene's sorting orders and finer positions.
def obj(name, position=None, components=None, children=None, **extra):
    return slot.obj(name, position, components, children, digits=4, **extra)


def sprite(name, order, **extra):
    return slot.sprite(name, ORDER[order], **extra)


def text(value, size, colour="#ffffff", order="text", **extra):
    return slot.text(value, size, colour, ORDER[order], **extra)


def polar(radius, degrees_from_top):
    """A point at `radius`, turned counter-clockwise from the +y axis."""
    a = math.radians(degrees_from_top)
    return (round(-radius * math.sin(a), 4), round(radius * math.cos(a), 4))


# [SECTION] The wheel ----------------------------------------------------------------------------

def trigger_points():
    """The trigger area of a slice in its own frame: the outer band the pointer reaches, between a
    chord at SLICE_INNER_R and six points on its arc (convex). Ending short of the hub keeps the
    sixteen areas from all overlapping at the centre, which the physics' broad phase would pay for
    on every frame of a turn."""
    half = SLICE_ANGLE / 2
    arc = [list(polar(SLICE_R, half - SLICE_ANGLE * i / 5)) for i in range(6)]
    return [list(polar(SLICE_INNER_R, -half)), list(polar(SLICE_INNER_R, half))] + arc


def peg(index, degrees):
    x, y = polar(PEG_R, degrees)
    return obj("Peg", (x, y, 0), [sprite("Skins/Dot/theme1", "peg"),
                                   {"type": "CircleCollider2D", "radius": PEG_COLLIDER_R},
                                   {"type": "PointCollider"}])


def slice_object(i):
    # Pegs 0, 1 and 2 run from the slice's counter-clockwise edge to 3.75 degrees past its centre,
    # so the whole ring has a peg every 7.5 degrees and none under the pointer at rest.
    pegs = [peg(k, SLICE_ANGLE / 2 - k * SLICE_ANGLE / 3) for k in range(3)]
    icon = obj("Icon", (0, 3.28, 0), [sprite("", "icon")])
    value = obj("Value", (0, 2.05, 0), [text("0", 0.52, "#ffffff", "value", bold=True)], rotation=[0, 0, 90])
    background = sprite("Skins/Chunk/theme1", "slice")
    if i % 2 == 1:
        background["color"] = ODD_SLICE_TINT
    return obj("Slice", (0, 0, 0), [background,
                                    {"type": "PolygonCollider2D", "isTrigger": True, "points": trigger_points()},
                                    {"type": "ChunkSlice"}],
               [icon, value] + pegs, rotation=[0, 0, -SLICE_ANGLE * i])


def wheel():
    cx, cy = WHEEL_CENTRE
    return [
        obj("WheelGlow", (cx, cy, 4), [sprite("wheel_glow", "glow")]),
        obj("SpinWheel", (cx, cy, 0), [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "SpinWheel", "dropDown": "ThemeChooser", "circleBorderSpRend": "Rim",
             "arrowBgSpRend": "PointerBg", "pointHitSound": "wheel_tick", "buttoncollect": "buttoncollect",
             "scoreimage": "ScoreImage", "starttext": "StartText", "ExitText": "ExitText",
             "scoretext": "collectText", "chunksParent": "Slices",
             "pointSp": ["Skins/Dot/theme1", "wheel_dot_lit"], "chunkSp": ["Skins/Chunk/theme1", "wheel_chunk_lit"],
             "animationCurve": {"power": 3}}],
            [obj("Slices", (0, 0, 0), [], [slice_object(i) for i in range(SLICES)]),
             obj("Rim", (0, 0, 0), [sprite("Skins/Border/theme1", "rim")]),
             obj("Hub", (0, 0, 0), [sprite("wheel_hub", "hub")])]),
    ]


# [SECTION] Pointer ---------------------------------------------------------------------------------

def pointer():
    cx, cy = WHEEL_CENTRE
    top = cy + 4.75
    y = cy + 4.38
    near, far = POINTER_REACH
    sensor_centre = (near + far) / 2 + cy - y
    return [
        obj("PointerBg", (cx, top, 0), [sprite("Skins/BgArrow/theme1", "pointerbg")]),
        obj("Pointer", (cx, y, 0), [
            sprite("wheel_pointer", "pointer"),
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "fixedRotation": True},
            {"type": "BoxCollider2D", "isTrigger": True, "offset": [0, round(sensor_centre, 4)],
             "size": [POINTER_HALF_WIDTH * 2, round(far - near, 4)]}]),
    ]


# [SECTION] Displays, buttons and the manager -----------------------------------------------------

def button(name, stem, position, children=None, active=True):
    w, h = 3.8, 1.25
    return obj(name, position, [sprite(stem + "_up", "button"),
                                {"type": "BoxCollider", "size": [w, h, 1]},
                                {"type": "UiButton", "pressedSprite": stem + "_down"},
                                {"type": "AudioSource", "clip": "button_click", "volume": 0.8}],
               children, active=active)


def displays():
    # The button row, its cost label and the exit hint sit above the house-ad banner (776..800).
    row = y_of_px(712)
    return [
        obj("MainCamera", (0, 0, -10), [{"type": "Camera", "orthographicSize": 8.8, "aspect": 0.6,
                                         "background": "#0b0f2e"}], tag="MainCamera"),
        obj("Background", (0, 0, 10), [sprite("background", "background")]),
        obj("WheelCoins", (x_of_px(118), y_of_px(38), 0), [sprite("coin_pill", "panel")],
            [obj("CoinIcon", (-1.75, 0, 0), [sprite("coin_icon", "text")]),
             obj("coinsText", (0.35, 0, 0), [text("3000", 0.5, COIN_GOLD)])]),
        obj("animTextCost", (x_of_px(266), y_of_px(40), 0),
            [text("", 0.55, "#7cff6b", "float"),
             {"type": "Animation", "clips": [{"name": "CostFloat", "length": 1.6, "keys": [
                 {"time": 0, "offset": [0, -0.3, 0], "alpha": 0},
                 {"time": 0.2, "offset": [0, 0, 0], "alpha": 1},
                 {"time": 1.1, "offset": [0, 0.35, 0], "alpha": 1},
                 {"time": 1.6, "offset": [0, 0.6, 0], "alpha": 0}]}]}],
            active=False),
        # The open list starts under the countdown, clear of the title.
        obj("ThemeChooser", (0, 0, 0), [{"type": "DropDown", "options": THEMES, "value": 0,
                                         "position": [320, 20], "size": [144, 36], "listTop": 160,
                                         "swatches": ["Skins/BgArrow/theme%d" % (i + 1) for i in range(len(THEMES))]}]),
        obj("WheelTitle", (0, y_of_px(86), 0), [sprite("wheel_title", "panel")]),
        obj("Countdown", (0, y_of_px(130), 0), [sprite("wheel_timer_pill", "panel"), {"type": "SpinTurnTimer",
                                                                                      "timerText": "timerText"}],
            [obj("timerText", (0, 0, 0), [text("Next Free Spin: 0:30:00", 0.36, SECONDARY)])]),
        obj("StartText", (0, y_of_px(654), 0), [text("TAP SPIN TO PLAY!", 0.62, GOLD)]),
        obj("ScoreImage", (0, y_of_px(642), 0), [sprite("wheel_score_banner", "panel")], active=False),
        obj("collectText", (0, y_of_px(656), 0), [text(" 0 COINS", 0.62, "#ffffff")], active=False),
        obj("ExitText", (x_of_px(348), y_of_px(756), 0), [text("BACK TO THE SLOT", 0.3, SECONDARY)],
            active=False),
        button("spinBtnPaid", "btn_wheel_paid", (x_of_px(132), row, 0),
               [obj("CostCoin", (-0.55, -0.9, 0), [sprite("coin", "text")]),
                obj("paidTurnCostText", (0.25, -0.9, 0), [text("", 0.42, COIN_GOLD)])]),
        button("spinBtnFree", "btn_wheel_free", (x_of_px(132), row, 0), active=False),
        button("buttoncollect", "btn_wheel_collect", (x_of_px(348), row, 0), active=False),
        obj("WheelManager", (0, 0, 0), [
            {"type": "UIManager", "spinTimer": "Countdown", "collectText": "collectText", "coinsText": "coinsText",
             "paidTurnCostText": "paidTurnCostText", "animTextCost": "animTextCost", "_animCost": "animTextCost",
             "spinBtnFree": "spinBtnFree", "spinBtnPaid": "spinBtnPaid"}]),
    ]


# [SECTION] Main -------------------------------------------------------------------------------------

def scene():
    return {"objects": displays() + wheel() + pointer()}


def main(argv):
    slot.write_json(scene(), "demo.json", argv)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
