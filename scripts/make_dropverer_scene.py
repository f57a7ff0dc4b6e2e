#!/usr/bin/env python3
"""Writes the cascading slot scene "DropVerer" to data/scenes/dropverer.json.

Usage: python3 scripts/make_dropverer_scene.py [OUTPUT_FILE]

Standard library only; the output is deterministic. The scene is seen by the same slot camera as
the main slot (11 x 17.6 world units centred on (1.35, -2.85)), so the profile's coin, level and
experience displays stand where they do there; the top band, the displays and the buttons are the
main slot's (read from data/scenes/reelhaven.json). The grid geometry (columns, rows, the trap
doors and the machine's place) comes from make_dropverer_machine.py, which writes the paylines.
"""

import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_dropverer_machine as M  # noqa: E402

CAMERA = (1.35, -2.85, -10)
GRID_CENTRE = (1.35, (M.ROW_Y["Top"] + M.ROW_Y["Bottom"]) / 2)
GRID_SIZE = (9.1, 5.3)
SHARED = ["Background", "TopBand", "LineCountPanel", "LineCount", "BetAmountPanel", "BetAmount", "TotalBetPanel",
          "TotalBet", "TotalWinPanel", "TotalWin", "ButtonClickAudio", "SpecialAudio", "Spin", "DecreaseLines",
          "IncreaseLines", "DecreaseBet", "IncreaseBet", "MaxBet", "Lobby"]
BUTTONS = [("Spin", "btn_spin_down"), ("DecreaseLines", "btn_lines_minus_down"),
           ("IncreaseLines", "btn_lines_plus_down"), ("DecreaseBet", "btn_bet_minus_down"),
           ("IncreaseBet", "btn_bet_plus_down"), ("MaxBet", "btn_maxbet_down"), ("Lobby", "btn_lobby_down")]
SOUNDS = [("symbol lands", 0.5, "reel_stop"), ("spin start", 0.7, "spin_start_1"),
          ("free spins", 0.9, "free_spins_award"), ("new symbols", 0.6, "spin_start_2"),
          ("explosion", 0.8, "chest_open")]


def r3(values):
    return [round(v, 3) for v in values]


def obj(name, position, components=None, children=None, **extra):
    o = {"name": name, "position": r3(position)}
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    o.update(extra)
    return o


def sprite(name, order, **extra):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}
    c.update(extra)
    return c


def grid_pieces():
    x, y = GRID_CENTRE
    return [
        obj("DropCamera", CAMERA, [{"type": "Camera", "orthographicSize": 8.8, "aspect": 0.625,
                                    "background": "#0b0f2e", "clearBackground": False}], tag="MainCamera"),
        obj("GridWindow", (x, y, 5), [sprite("drop_grid_window", -10)]),
        obj("GridFrame", (x, y, 4), [sprite("drop_grid_frame", 6)]),
        obj("GridLight", (x, y + 3, -2), [{"type": "Light", "color": "#fff3d0", "intensity": 0.6, "range": 7}]),
    ]


def trap_doors():
    return [obj("TrapDoor%d" % c, (M.COLUMN_X[c], M.DOOR_Y, 0),
                [sprite("drop_trap_door", 7), {"type": "BoxCollider2D", "size": [1.75, 0.2], "friction": 0.2}])
            for c in range(5)]


def paylines():
    out = []
    for i in range(len(M.LINES)):
        segments = [{"name": "Segment %d" % k, "components": [{"type": "LineRenderer", "sortingOrder": 10}]}
                    for k in range(5)]
        out.append({"name": "Payline%d" % (i + 1), "components": [{"type": "LineRenderer", "sortingOrder": 10}],
                    "children": segments})
        bx, by, _ = M.line_box_position(i)
        colour = list(M.COLOURS[i]) + [1]
        out.append(obj("LineBox%d" % (i + 1), (bx, by, -1.2),
                       [sprite("line_box", 11, color=colour)],
                       [obj("LineBoxNumber%d" % (i + 1), (0, 0, -0.1),
                            [{"type": "TextMesh", "text": str(i + 1), "characterSize": 0.42, "color": "#ffffff",
                              "sortingOrder": 20}])],
                       scale=[0.5, 0.5, 1]))
    return out


def free_spin_counter():
    x, y = GRID_CENTRE[0], M.ROW_Y["Top"] + 1.6
    return obj("FreeSpins", (x, y, -2), [sprite("drop_free_spins", 30)],
               [obj("FreeSpinCount", (1.6, 0, -0.1), [{"type": "TextMesh", "text": "0", "characterSize": 0.6,
                                                       "color": "#ffd54a", "sortingOrder": 31}])],
               active=False)


def explosion_template():
    return {"name": "Explosion", "components": [
        {"type": "ParticleEmitter", "emitting": True, "rate": 400, "lifetime": 0.7, "sprite": "drop_spark",
         "areaSize": [0.8, 0.8, 0], "velocityMin": [-5, -3, 0], "velocityMax": [5, 6, 0], "gravity": [0, -9, 0],
         "sizeMin": 0.25, "sizeMax": 0.6, "sortingOrder": 36},
        {"type": "ExplosionBurst", "emitSeconds": 0.12, "lifeSeconds": 0.9}]}


def machine_object():
    x, y = GRID_CENTRE
    return obj("DropVerer", (M.MACHINE_X, 0, 0), [
        {"type": "ClipArea", "center": r3([x - M.MACHINE_X, y]), "size": [9.0, 5.12]},
        {"type": "AudioSource", "volume": 0.7},
        {"type": "DropVerer", "machine": "dropverer", "profileTemplate": "UserData", "coinShower": "CoinShower",
         "explosionParticle": "Explosion", "trapDoors": ["TrapDoor%d" % c for c in range(5)],
         "elbowPositions": [r3([M.COLUMN_X[c], M.ROW_Y[row]]) for c in range(5) for row in ("Top", "Middle", "Bottom")],
         "specialAudio": "SpecialAudio", "scatterObject": "FreeSpins", "scatterCountObject": "FreeSpinCount",
         "doubleWinImage": "popup_double_win",
         "audioInfo": [{"clipName": n, "audioVolume": v, "audioClip": c} for n, v, c in SOUNDS],
         "buttonInfo": [{"sprite": n, "buttonDown": d, "functionType": n} for n, d in BUTTONS],
         "displayInfo": [{"textObject": n, "functionType": n} for n in ("LineCount", "BetAmount", "TotalBet", "TotalWin")]},
    ])


def shared_piece(piece):
    """A copy of a main-slot object; its scene-load buttons are dropped because the machine's own
    Lobby operation leaves this scene."""
    piece = copy.deepcopy(piece)
    if "components" in piece:
        piece["components"] = [c for c in piece["components"] if c["type"] != "SceneLoadButton"]
    return piece


def coin_shower():
    """The cascade's own coin shower: it rains over the whole grid, wider than the main slot's reels."""
    return obj("CoinShower", (1.35, 6.55, -3), [{
        "type": "ParticleEmitter", "emitting": False, "rate": 32, "lifetime": 2.6, "sprite": "coin",
        "areaSize": [10.5, 0, 0], "velocityMin": [-1.2, -5, 0], "velocityMax": [1.2, -2, 0], "gravity": [0, -7, 0],
        "sizeMin": 0.5, "sizeMax": 0.8, "sortingOrder": 35}])


def scene(root):
    with open(os.path.join(root, "data", "scenes", "reelhaven.json")) as f:
        main_slot = json.load(f)
    shared = {o["name"]: o for o in main_slot["objects"]}
    objects = grid_pieces()
    objects += [shared_piece(shared[name]) for name in SHARED] + [coin_shower()]
    objects += trap_doors() + paylines() + [free_spin_counter(), machine_object()]
    return {"objects": objects,
            "templates": {"UserData": copy.deepcopy(main_slot["templates"]["UserData"]), "Explosion": explosion_template()}}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "scenes", "dropverer.json")
    with open(out, "w") as f:
        json.dump(scene(root), f, indent=1)
        f.write("\n")
    print("wrote", out)


if __name__ == "__main__":
    main()
