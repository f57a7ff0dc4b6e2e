#!/usr/bin/env python3
"""Writes the cascading slot scene "DropVerer" to data/scenes/dropverer.json.

Usage: python3 scripts/make_dropverer_scene.py [OUTPUT_FILE]

Standard library only; the output is deterministic. The scene is seen by the same slot camera as
the main slot (11 x 17.6 world units centred on (1.35, -2.85)), so the profile's coin, level and
experience displays stand where they do there; the top band, the displays and the buttons are the
main slot's (read from data/scenes/reelhaven.json). The grid is about as tall as the main slot's
reel window, under a title marquee; free spins are announced over it, and glints twinkle on it
while it waits. The grid geometry (columns, rows, the trap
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
GRID_SIZE = (9.1, 7.55)
TITLE_Y = 3.0  # the title marquee over the frame's top, where the free-spin counter shows too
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
        obj("GridLight", (x, y + 4, -2), [{"type": "Light", "color": "#fff3d0", "intensity": 0.6, "range": 8}]),
        obj("Title", (x, TITLE_Y, -1.5), [sprite("drop_title", 8)]),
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
    return obj("FreeSpins", (GRID_CENTRE[0], TITLE_Y, -2), [sprite("drop_free_spins", 30)],
               [obj("FreeSpinCount", (2.18, 0, -0.1), [{"type": "TextMesh", "text": "0", "characterSize": 0.6,
                                                        "color": "#ffd54a", "sortingOrder": 31}])],
               active=False)


def free_spins_won():
    """The announcement of an award: grows in over the grid, holds, and fades before the first
    free spin starts (two seconds later)."""
    keys = [{"time": 0, "scale": [0.2, 0.2, 1], "alpha": 0}, {"time": 0.35, "scale": [1.12, 1.12, 1], "alpha": 1},
            {"time": 0.55, "scale": [1, 1, 1], "alpha": 1}, {"time": 1.5, "scale": [1.04, 1.04, 1], "alpha": 1},
            {"time": 1.9, "scale": [1.3, 1.3, 1], "alpha": 0}]
    return obj("FreeSpinsWon", (GRID_CENTRE[0], GRID_CENTRE[1] + 0.4, -3.5), [
        sprite("drop_free_spins_won", 44),
        {"type": "TextMesh", "text": "", "characterSize": 0.78, "color": "#ffffff", "sortingOrder": 45},
        {"type": "Animation", "clips": [{"name": "ShowFreeSpinsWon", "length": 1.9, "keys": keys}]}], active=False)


def scatter_glow_template():
    keys = [{"time": 0, "scale": [0.92, 0.92, 1], "alpha": 0.55}, {"time": 0.45, "scale": [1.06, 1.06, 1], "alpha": 1},
            {"time": 0.9, "scale": [0.92, 0.92, 1], "alpha": 0.55}]
    return {"name": "ScatterGlow", "components": [
        sprite("drop_scatter_glow", 2),
        {"type": "Animation", "clips": [{"name": "Pulse", "length": 0.9, "loop": True, "keys": keys}]}]}


def idle_glints():
    """Three glints that take turns twinkling on resting symbols while the grid waits."""
    keys = [{"time": 0, "scale": [0.1, 0.1, 1], "rotationZ": 0, "alpha": 0},
            {"time": 0.3, "scale": [1.1, 1.1, 1], "rotationZ": 30, "alpha": 1},
            {"time": 0.6, "scale": [0.95, 0.95, 1], "rotationZ": 60, "alpha": 1},
            {"time": 1.0, "scale": [0.1, 0.1, 1], "rotationZ": 90, "alpha": 0}]
    glints = [obj("Glint%d" % k, (0, 0, -1), [sprite("drop_glint", 12, color=[1, 1, 1, 0]),
                                              {"type": "Animation", "clips": [{"name": "Glint", "length": 1.0,
                                                                               "keys": keys}]}], active=False)
              for k in range(3)]
    return obj("IdleGlints", (0, 0, 0), [{"type": "IdleGlints", "machine": "DropVerer",
                                          "glints": ["Glint%d" % k for k in range(3)], "interval": 0.6}], glints)


PAYS_PANEL_PX = (420, 350)   # art_dropverer.PAYS_PANEL
PAYS_COLUMNS = [(5, 200), (4, 262), (3, 322), (2, 378)]  # matching cells and their column (panel pixels)


def pays_rows():
    """The panel's rows: the symbols that pay alike share a row, best first; the scatters last.
    The last symbol of the machine is never drawn and is left out."""
    rows = []
    for name, picture, kind, _, pays in M.SYMBOLS[:-1]:
        if kind == "Scatter":
            continue
        for row in rows:
            if row[1] == pays:
                row[0].append(picture)
                break
        else:
            rows.append(([picture], pays))
    rows.sort(key=lambda row: -row[1][3])
    scatters = [picture for _, picture, kind, _, _ in M.SYMBOLS[:-1] if kind == "Scatter"]
    return rows, scatters


def pays_panel():
    """The pays panel over the grid, opened by PAYS: per row the symbols and what 5, 4, 3 and 2 of
    them pay on a line per coin of line bet; a tap on it closes it."""
    x, y = GRID_CENTRE
    w, h = PAYS_PANEL_PX
    unit = 800 / 17.6

    def at(px, py, z=-0.1):
        return ((px - w / 2) / unit, (h / 2 - py) / unit, z)

    def text(name, px, py, words, colour, anchor="MiddleCenter", size=0.36):
        return obj(name, at(px, py, -0.15), [{"type": "TextMesh", "text": words, "characterSize": size,
                                              "color": colour, "anchor": anchor, "sortingOrder": 27}])

    children = [text("PaysHeader%d" % n, cx, 78, "%d IN LINE" % n if n == 5 else "%d" % n, "#c9c3e6", size=0.3)
                for n, cx in PAYS_COLUMNS]
    rows, scatters = pays_rows()
    top, row_h = 90, (h - 22 - 90) / 6
    for r, (pictures, pays) in enumerate(rows):
        cy = top + (r + 0.5) * row_h
        for k, picture in enumerate(pictures):
            children.append(obj("PayRow%dSymbol%d" % (r + 1, k), at(44 + 27 * k, cy), [sprite(picture, 25)],
                                scale=[0.3, 0.3, 1]))
        for n, cx in PAYS_COLUMNS:
            value = pays[n - 2]
            children.append(text("PayRow%dPays%d" % (r + 1, n), cx, cy, "%g" % value if value else "-",
                                 "#ffd54a" if value else "#6a6490"))
    cy = top + (len(rows) + 0.5) * row_h
    for k, picture in enumerate(scatters):
        children.append(obj("PayScatterSymbol%d" % k, at(44 + 27 * k, cy), [sprite(picture, 25)], scale=[0.3, 0.3, 1]))
    # n scatters anywhere give n x (n - 2) free spins.
    award = "%s ANYWHERE: %s FREE SPINS" % (" / ".join("%d" % n for n in (3, 4, 5)),
                                           " / ".join("%d" % (n * (n - 2)) for n in (3, 4, 5)))
    children.append(text("PayScatters", 78, cy, award, "#8fe8ff", anchor="MiddleLeft", size=0.32))
    return obj("PaysPanel", (x, y, -2.5), [
        sprite("drop_pays_panel", 24), {"type": "BoxCollider", "size": [round(w / unit, 3), round(h / unit, 3), 1]},
        {"type": "DropPays", "machine": "DropVerer", "panel": "PaysPanel"}], children, active=False)


def pays_button():
    """PAYS to the right of the spin button, where MAX BET stands on the left."""
    return obj("Pays", (5.55, -10.35, 0), [
        sprite("drop_btn_pays_up", 3), {"type": "BoxCollider", "size": [2.992, 1.628, 1]},
        {"type": "DropPays", "machine": "DropVerer", "panel": "PaysPanel", "buttonDown": "drop_btn_pays_down"},
        {"type": "ButtonClick", "SoundSource": "ButtonClickAudio"}], scale=[0.85, 0.85, 1])


def explosion_template():
    return {"name": "Explosion", "components": [
        {"type": "ParticleEmitter", "emitting": True, "rate": 400, "lifetime": 0.7, "sprite": "drop_spark",
         "areaSize": [0.8, 0.8, 0], "velocityMin": [-5, -3, 0], "velocityMax": [5, 6, 0], "gravity": [0, -9, 0],
         "sizeMin": 0.25, "sizeMax": 0.6, "sortingOrder": 36},
        {"type": "ExplosionBurst", "emitSeconds": 0.12, "lifeSeconds": 0.9}]}


def machine_object():
    x, y = GRID_CENTRE
    return obj("DropVerer", (M.MACHINE_X, 0, 0), [
        {"type": "ClipArea", "center": r3([x - M.MACHINE_X, y]), "size": [9.0, round(3 * M.SYMBOL_H + 0.1, 3)]},
        {"type": "AudioSource", "volume": 0.7},
        {"type": "DropVerer", "machine": "dropverer", "profileTemplate": "UserData", "coinShower": "CoinShower",
         "explosionParticle": "Explosion", "scatterGlow": "ScatterGlow", "trapDoors": ["TrapDoor%d" % c for c in range(5)],
         "elbowPositions": [r3([M.COLUMN_X[c], M.ROW_Y[row]]) for c in range(5) for row in ("Top", "Middle", "Bottom")],
         "specialAudio": "SpecialAudio", "scatterObject": "FreeSpins", "scatterCountObject": "FreeSpinCount",
         "freeSpinsWon": "FreeSpinsWon", "doubleWinImage": "drop_offer",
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
    objects += trap_doors() + paylines() + [free_spin_counter(), free_spins_won(), machine_object(), idle_glints(),
                                                   pays_button(), pays_panel()]
    return {"objects": objects,
            "templates": {"UserData": copy.deepcopy(main_slot["templates"]["UserData"]), "Explosion": explosion_template(),
                          "ScatterGlow": scatter_glow_template()}}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "scenes", "dropverer.json")
    with open(out, "w") as f:
        json.dump(scene(root), f, indent=1)
        f.write("\n")
    print("wrote", out)


if __name__ == "__main__":
    main()
