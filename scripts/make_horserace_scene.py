#!/usr/bin/env python3
"""Writes the horse race scene, data/scenes/horserace.json.

Usage: python3 scripts/make_horserace_scene.py [OUTPUT]

The race runs along x: ten 10-unit track segments from x 0 to 100, the start line at x 2 and the
finish line at x 90, six lanes stacked down the screen. The camera carries the sky, the panels and
the buttons with it. Standard library only; the output is deterministic.
"""

import math
import sys

import make_reelhaven_scene as slot
from make_reelhaven_scene import sprite

RUNNERS = [  # colour, name, silk (the marker colour)
    ("Blue", "Comet", "#2f6bff"),
    ("Cyan", "Aurora", "#22d3e6"),
    ("Green", "Jade Star", "#2fd05a"),
    ("Pink", "Stardust", "#ff5ab4"),
    ("Red", "Blaze", "#ff3b3b"),
    ("Yellow", "Sunny", "#ffd21f"),
]

TRACK_Y = -1.05          # centre of the track segments
DIRT_TOP, LANE = 2.15, 6.4 / 6
START_X, FINISH_X = 2.0, 90.0
HORSE_X = 1.0
HORSE_SCALE = 0.62        # of the horse pictures, drawn at 80 pixels per unit
SEGMENTS, SEGMENT_W = 10, 10.0
LINE_Y = -0.575          # centre of the start and finish pictures
GALLOP = 0.42            # seconds of one stride at animation speed 1


def text(value, size, colour, order, anchor="MiddleCenter"):
    return slot.text(value, size, colour, order, anchor=anchor)


def swing(phase, amplitude=28):
    """A looping leg swing about the hip, starting at `phase` (0..1) of the stride."""
    keys = [{"time": round(GALLOP * i / 8, 4), "rotationZ": round(amplitude * math.cos(2 * math.pi * (i / 8 + phase)), 2)}
            for i in range(9)]
    return {"type": "Animation", "clips": [{"name": "Run", "length": GALLOP, "loop": True, "keys": keys}]}


def bob():
    keys = [{"time": 0, "offset": [0, 0, 0]}, {"time": GALLOP / 2, "offset": [0, 0.07, 0], "rotationZ": -2},
            {"time": GALLOP, "offset": [0, 0, 0]}]
    return {"type": "Animation", "clips": [{"name": "Run", "length": GALLOP, "loop": True, "keys": keys}]}


def horse(k, colour, name, silk):
    base = 10 + 4 * k
    key = colour.lower()
    legs = []
    for side, order, phases in (("far", base - 1, (0.25, 0.75)), ("near", base + 1, (0.0, 0.5))):
        for (label, x), phase in zip((("Back", -0.5), ("Front", 0.375)), phases):
            legs.append({"name": "%sLeg%s" % (side.capitalize(), label), "position": [x, 0.24, 0],
                         "components": [sprite("race_leg_%s_%s" % (side, key), order), swing(phase)]})
    body = {"name": "Body", "position": [0, 0.55, 0], "components": [sprite("race_horse_" + key, base), bob()]}
    return {"name": "Horse" + colour, "position": [HORSE_X, DIRT_TOP - LANE * (k + 0.5) + 0.12, 0],
            "scale": [HORSE_SCALE, HORSE_SCALE, 1],
            "components": [{"type": "Horse", "Name": name, "TrackNumber": k + 1, "MinimapColor": silk,
                            "collisionSphere": {"Radius": 0.65}, "AnimationSpeedDelta": 0.5, "game": "Game",
                            "trackManager": "Track"},
                           {"type": "StayInFrame", "edgeMargin": 0.85, "softZone": 0.75}],
            # The picture hangs from "Gait", which StayInFrame slides (the parts' own animations
            # move them within it).
            "children": [{"name": "Gait", "children": [body] + legs}]}


def horse_button(i, colour, name):
    col, row = i % 2, i // 2
    return {"name": "ButtonHorse" + colour, "position": [-1.38 + 2.76 * col, 0.35 - 1.12 * row, -0.1],
            "components": [sprite("race_btn_%s_up" % colour.lower(), 42), {"type": "BoxCollider", "size": [2.5, 0.8, 0.1]},
                           {"type": "RaceButton", "operation": "ButtonHorse" + colour, "game": "Game"}],
            "children": [{"name": "ButtonHorse%sLabel" % colour, "position": [0.28, 0, -0.05],
                          "components": [text(name, 0.3, "#ffffff", 44)]}]}


def camera():
    panel_y = -0.3
    pick = {"name": "ButtonHorseOff", "position": [0, panel_y, 5], "components": [sprite("race_pick_panel", 40)],
            "children": [horse_button(i, c, n) for i, (c, n, _s) in enumerate(RUNNERS)] +
                        [{"name": "PickHint", "position": [0, -2.75, -0.1],
                          "components": [text("Your horse's place multiplies the stake", 0.22, "#c9c3e6", 44)]}]}
    rows = [{"name": "FinishText%d" % k, "position": [0.3 if k < 6 else 0, 2.25 - 0.725 * k if k < 6 else -2.25, -0.1],
             "components": [text("", 0.36 if k < 6 else 0.42, "#ffffff" if k < 6 else "#ffd54a", 47)]}
            for k in range(7)]
    result = {"name": "youWinText", "active": False, "position": [0, -0.2, 4],
              "components": [sprite("race_result_panel", 46)], "children": rows}
    collect = {"name": "buttoncollect", "active": False, "position": [0, -4.3, 3.5],
               "components": [sprite("race_btn_collect_up", 48), {"type": "BoxCollider", "size": [2.25, 0.8, 0.1]},
                              {"type": "RaceButton", "operation": "Back", "game": "Game"}]}
    back = {"name": "Back", "position": [-2.25, -4.55, 3], "scale": [0.6, 0.6, 1],
            "components": [sprite("race_btn_back_up", 36), {"type": "BoxCollider", "size": [2.25, 0.8, 0.1]},
                           {"type": "RaceButton", "operation": "Back", "game": "Game"}]}
    pop = {"type": "Animation", "clips": [{"name": "Pop", "length": 0.45, "keys": [
        {"time": 0, "scale": [0.3, 0.3, 1], "alpha": 0}, {"time": 0.25, "scale": [1.12, 1.12, 1], "alpha": 1},
        {"time": 0.45, "scale": [1, 1, 1], "alpha": 1}]}]}
    # The race shows and hides "TextOn"; its picture pops in once the camera is at the line.
    finish = {"name": "TextOn", "active": False, "position": [0, 3.0, 4.5],
              "components": [{"type": "FinishBannerCue", "picture": "FinishBanner", "clip": "Pop"}],
              "children": [{"name": "FinishBanner", "active": False,
                            "components": [sprite("race_finish_banner", 45), pop]}]}
    stake = {"name": "StakeBoard", "position": [0, 3.86, 4.6],
             "components": [sprite("race_stake_plate", 34),
                            {"type": "RaceStakeBoard", "game": "Game", "stakeText": "StakeText", "pickText": "PickText",
                             "prompt": "pick a horse"}],
             "children": [{"name": "StakeText", "position": [-0.05, -0.02, -0.05],
                           "components": [text("", 0.3, "#ffd54a", 35)]},
                          {"name": "PickText", "position": [1.2, -0.02, -0.05],
                           "components": [text("", 0.2, "#ffffff", 35)]}]}
    background = {"name": "Background", "position": [0, 0, 30],
                  "components": [sprite("race_sky", -30), {"type": "FitToCamera", "BgSprite": "Background"}]}
    return {"name": "Main Camera", "tag": "MainCamera", "position": [3, 0, -10],
            "components": [{"type": "Camera", "orthographicSize": 5, "aspect": 0.6, "farClip": 60, "background": "#0b0f2e"},
                           {"type": "CameraFollowHorse", "cameraSpeed": 5}],
            "children": [background, stake, pick, finish, result, collect, back]}


def track():
    segments = [{"name": "Segment%d" % i, "position": [SEGMENT_W / 2 + (0 if i == 0 else 3.0 * i), 0, 0],
                 "components": [sprite("race_track", -10)]} for i in range(SEGMENTS)]
    return {"name": "Track", "position": [0, TRACK_Y, 2], "components": [{"type": "TrackManager"}], "children": segments}


def game():
    def style(texture):
        return {"texture": texture, "color": [1, 1, 1, 1]}
    return {"name": "Game", "components": [{
        "type": "Game", "HorsesInfo": [{"HorseScripts": "Horse" + c} for c, _n, _s in RUNNERS],
        "FinishText": ["FinishText%d" % k for k in range(7)],
        "StartRaceAudio": "StartRaceAudio", "HorsesNoiseAudio": "HorsesNoiseAudio", "EndRaceAudio": "EndRaceAudio",
        "ButtonHorseOff": "ButtonHorseOff", "TextOn": "TextOn", "Horse": "Horse", "youWinText": "youWinText",
        "buttoncollect": "buttoncollect", "CameraFollowerScript": "Main Camera",
        "MinimapBox": style("race_strip"), "MinimapItem": style("race_marker")}]}


def scene():
    sounds = [("StartRaceAudio", "race_start", False, 0.8), ("HorsesNoiseAudio", "race_hooves", True, 0.6),
              ("EndRaceAudio", "race_end", False, 0.9)]
    objects = [game(), camera(), track(),
               {"name": "StartLine", "tag": "StartLine", "position": [START_X, LINE_Y, 1],
                "components": [sprite("race_start_line", 5)]},
               {"name": "FinishLine", "tag": "FinishLine", "position": [FINISH_X, LINE_Y, 1],
                "components": [sprite("race_finish_line", 5)]},
               {"name": "Horse", "children": [horse(k, c, n, s) for k, (c, n, s) in enumerate(RUNNERS)]}]
    objects += [{"name": n, "components": [{"type": "AudioSource", "clip": clip, "loop": loop, "volume": volume}]}
                for n, clip, loop, volume in sounds]
    return {"objects": objects}


def main(argv):
    slot.write_json(scene(), "horserace.json", argv)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
