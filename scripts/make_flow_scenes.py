#!/usr/bin/env python3
"""Writes the scenes of the way into the game and of the lobby: the start-up scene "Startup", the
consent scene "GDPR", the entry scene "AppodealDemo" with its loading bar, and "Lobby". They share
the slot scene's camera, building blocks and profile template (scripts/make_reelhaven_scene.py).

Run: python3 scripts/make_flow_scenes.py   (writes data/scenes/{startup,gdpr,appodeal_demo,lobby}.json)
"""
import json
import os

import make_reelhaven_scene as slot
from make_reelhaven_scene import obj, sprite, text, box_collider, click, GOLD, IVORY

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "..", "data", "scenes")
CX, CY = slot.CAMERA[0], slot.CAMERA[1]


def camera():
    return obj("Main Camera", slot.CAMERA, [
        {"type": "Camera", "orthographicSize": 8.8, "aspect": 0.625, "background": "#0b0f2e"},
        {"type": "AudioSource", "volume": 0.7}], tag="MainCamera")


def backdrop():
    return [camera(), obj("Background", (CX, CY, 5), [sprite("background", 0)]),
            obj(slot.CLICK_SOURCE, (CX, CY, 0), [{"type": "AudioSource", "clip": "button_click", "volume": 0.8}])]


def pill_button(name, label, colour, x, y, components):
    w, h = slot.PANEL_BUTTON_SIZE
    stem = "btn_panel_" + colour
    label_colour = "#3a2404" if colour == "gold" else "#ffffff"
    return obj(name, (x, y, -0.2), [sprite(stem + "_up", 66), box_collider(w, h)] + components + [click()],
               [obj(name + "Label", (0, 0.03, -0.1), [text(label, 0.36, label_colour, "text", sortingOrder=67)])])


def gdpr_button(action, label, colour, x, y):
    return pill_button(action, label, colour, x, y, [{"type": "GdprButton", "action": action, "gdpr": "GDPR"}])


# [SECTION] Start-up ------------------------------------------------------------------------------

def startup():
    return {"objects": [camera(), obj("Startup", (0, 0, 0), [{"type": "loading"}])]}


# [SECTION] Consent scene -------------------------------------------------------------------------

def answer_panel(name, caption, message):
    return obj(name, (CX, CY, -4), [sprite("panel_consent", 60)], [
        obj(name + "Caption", (0, 1.5, -0.1), [text(caption, 0.5, GOLD, "text", sortingOrder=65)]),
        obj(name + "Text", (0, 0.1, -0.1), [text(message, 0.3, IVORY, "text", sortingOrder=65, wrapColumns=36)]),
        gdpr_button("onCloseClick", "CONTINUE", "gold", 0, slot.PANEL_BUTTON_Y),
    ], active=False)


def gdpr():
    main = obj("MainPanel", (CX, CY, -4), [sprite("panel_consent", 60)], [
        obj("MainCaption", (0, 1.5, -0.1), [text("ADS AND YOU", 0.5, GOLD, "text", sortingOrder=65)]),
        obj("MainText", (0, 0.05, -0.1), [text("", 0.26, IVORY, "text", sortingOrder=65, wrapColumns=56)]),
        obj("onPLClick", (0, -1.45, -0.2), [text("Privacy Policy", 0.28, GOLD, "text", sortingOrder=66),
                                            box_collider(2.6, 0.5),
                                            {"type": "GdprButton", "action": "onPLClick", "gdpr": "GDPR"}]),
        gdpr_button("onNoClick", "NO", "violet", -1.95, slot.PANEL_BUTTON_Y),
        gdpr_button("onYesClick", "YES", "gold", 1.95, slot.PANEL_BUTTON_Y),
    ])
    objects = backdrop() + [
        obj("Logo", (CX, CY + 5.6, 0), [sprite("starvault_logo", 10)]),
        obj("GDPR", (CX, CY, 0), [{"type": "GDPR", "mainPanel": "MainPanel", "yesPanel": "YesPanel",
                                   "noPanel": "NoPanel", "mainText": "MainText"}]),
        main,
        answer_panel("YesPanel", "THANK YOU", "Your ads will match what you like."),
        answer_panel("NoPanel", "UNDERSTOOD", "You will see ads that are not personalised."),
    ]
    return {"objects": objects}


# [SECTION] Entry scene with the loading bar ------------------------------------------------------

BAR_WIDTH = 320 / slot.PX_PER_UNIT


def appodeal_demo():
    bar_y = CY - 3.0
    objects = backdrop() + [
        obj("Logo", (CX, CY + 2.2, 0), [sprite("starvault_logo", 10)], scale=[1.3, 1.3, 1]),
        obj("LoadingBarBack", (CX, bar_y, 0), [sprite("loading_bar_back", 11)]),
        obj("LoadingBar", (CX - BAR_WIDTH / 2, bar_y, -0.1), [sprite("loading_bar_fill", 12)]),
        obj("LoadingText", (CX, bar_y - 1.0, -0.1), [text("LOADING THE VAULT...", 0.4, IVORY, "text")]),
        obj("LobbyX", (CX, CY, 0), [{"type": "LobbyX", "LoadingBar": "LoadingBar", "speed": 40, "currentAmount": 0}]),
    ]
    return {"objects": objects}


# [SECTION] Lobby ---------------------------------------------------------------------------------

# icon, scene, level to unlock
LOBBY_ENTRIES = [
    ("lobby_reelhaven", "Reelhaven", 1),
    ("lobby_dropverer", "DropVerer", 2),
    ("ComingSoon Logo", "", 0),
    ("ComingSoon Logo", "", 0),
    ("ComingSoon Logo", "", 0),
    ("ComingSoon Logo", "", 0),
    ("ComingSoon Logo", "", 0),
]


# The marquee: bulbs along the top and bottom of the title ribbon; neighbours strobe at different
# rates, so the lights chase and twinkle instead of blinking together.
MARQUEE_Y_PX = (266, 346)
MARQUEE_X_PX = range(72, 420, 29)
BULB_COLOUR = "#ffd54a"
BULB_HALF_PERIODS = (0.4, 0.6)


def x_of_px(px):
    return round(CX + (px - 240) / slot.PX_PER_UNIT, 3)


def marquee():
    bulbs = []
    for row, y in enumerate(MARQUEE_Y_PX):
        for i, x in enumerate(MARQUEE_X_PX):
            bulbs.append(obj("MarqueeBulb", (x_of_px(x), slot.y_of_px(y), -0.2), [
                sprite("wheel_dot_lit", 11, color="#a08040"),
                {"type": "Light", "color": BULB_COLOUR, "intensity": 0.9, "range": 0.3},
                {"type": "StrobeLight", "time": BULB_HALF_PERIODS[(i + row) % 2]}], scale=[0.6, 0.6, 1]))
    return bulbs


# Machine symbols, each tinted at random when the lobby opens: two either side of BACK, clear of
# the machine poster (y 360..700).
DECORATIONS = [("sym_seven", 42, 738), ("sym_moon", 104, 738), ("sym_bar1", 322, 738), ("sym_starcoin", 384, 738)]
DECORATION_TINTS = ["#ffffff", "#ffe27a", "#ffb3c8", "#b3e6ff", "#c8ffb3", "#e0c8ff"]


def decorations():
    return [obj("Decoration", (x_of_px(x), slot.y_of_px(y), 0), [
        sprite(name, 9), {"type": "RandomLook", "randomcolor": True, "colors": DECORATION_TINTS}],
        scale=[0.42, 0.42, 1]) for name, x, y in DECORATIONS]


def lobby():
    with open(os.path.join(SCENES, "reelhaven.json")) as f:
        profile = json.load(f)["templates"]["UserData"]
    entries = [{"Icon": icon, "sceneName": scene, "levelToUnlock": level} for icon, scene, level in LOBBY_ENTRIES]
    objects = backdrop() + [
        obj("LobbyTitle", (CX, slot.y_of_px(300), 0), [sprite("lobby_title", 10)]),
    ] + marquee() + decorations() + [
        obj("Lobby", slot.CAMERA, [{"type": "Lobby", "userData": "UserData", "slotData": entries,
                                    "buttonSize": [44, 66], "lockTexture": "lobby_lock", "lockSize": [22, 22],
                                    "lockOffset": [11, 30]}]),
        pill_button("Back", "BACK", "violet", CX, slot.y_of_px(740),
                    [{"type": "SceneLoadButton", "sceneName": "Reelhaven"}]),
    ]
    return {"objects": objects, "templates": {"UserData": profile}}


# [SECTION] Leaderboard screen ----------------------------------------------------------------------

# The screen is GUI only and its rows start at the top, so its view is set apart from where the
# persistent coin and level display sits.
LEADERBOARD_OFFSET = 40


def leaderboard():
    cx = CX + LEADERBOARD_OFFSET
    view = [obj("Main Camera", (cx, slot.CAMERA[1], slot.CAMERA[2]), camera()["components"], tag="MainCamera"),
            obj("Background", (cx, CY, 5), [sprite("background", 0)])]
    objects = view + [
        obj("LeaderBoard", (cx, CY, 0), [
            {"type": "LeaderboardClient"},
            {"type": "LeaderBoardSample", "native_width": 360, "native_height": 640,
             "backGroundImage": "leaderboard_back"}]),
    ]
    return {"objects": objects}


def write(data, name):
    data.setdefault("templates", {})
    slot.write(data, os.path.join(SCENES, name))


def main():
    write(startup(), "startup.json")
    write(gdpr(), "gdpr.json")
    write(appodeal_demo(), "appodeal_demo.json")
    write(lobby(), "lobby.json")
    write(leaderboard(), "leaderboard.json")


if __name__ == "__main__":
    main()
