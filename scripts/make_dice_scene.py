#!/usr/bin/env python3
"""Writes the dice scene "demoDice" to data/scenes/dice.json.

Usage: python3 scripts/make_dice_scene.py [OUTPUT_FILE]

The table is a thick slab whose top is y = 0 (a plane lets dice sink at this gravity), closed by
four walls and a lid so that no die leaves the camera's view. The camera looks down at the
table at PITCH degrees; the scene's texts, panels and the back button are its children, so they
face it. Every body the dice touch is a kinematic rigid body, which is how a static part gets a
friction and a bounciness of its own.
"""

import math
import sys

import make_reelhaven_scene as slot

PITCH = 58                 # degrees below the horizon the camera looks
CAMERA_DISTANCE = 60
ORTHO_SIZE = 17.5          # half the visible height, world units
ASPECT = 0.5859375
TABLE_W, TABLE_D = 18, 26  # the felt between the walls' inner faces (x, z); the side rails show
                           # inside the camera's view (half width ORTHO_SIZE * ASPECT = 10.25)
TABLE_SHIFT = 3.06         # the table sits this much below the screen's centre
LID_HEIGHT = 14            # the lid's underside
WALL = 2                   # wall and lid thickness
WALL_HEIGHT = 30
RAIL_HEIGHT = 1.6          # the rails drawn around the felt
FAR_RAIL_HEIGHT = 3.6      # the far rail stands above a die (3 units) at rest against it, so seen
                           # from the camera the die stays in front of the rail, not on top of it
UI_DEPTH = 20              # distance of the camera's children in front of it
SPAWN = [0, 7, -10]

TABLE_BODY = {"type": "Rigidbody3D", "isKinematic": True, "friction": 0.8, "bounciness": 0.5}
WALL_BODY = {"type": "Rigidbody3D", "isKinematic": True, "friction": 0.2, "bounciness": 0.7}

DIE_BODY = {"type": "Rigidbody3D", "mass": 3.5, "friction": 0.5, "bounciness": 0.4, "drag": 0.05,
            "angularDrag": 0.2, "maxAngularSpeed": 25}


def obj(name, position=None, rotation=None, scale=None, components=None, children=None, **extra):
    """The slot scene's object, with finer positions and a rotation and scale when given."""
    placed = {key: value for key, value in (("rotation", rotation), ("scale", scale)) if value is not None}
    return slot.obj(name, position, components, children, digits=4, **placed, **extra)


def camera():
    pitch = math.radians(PITCH)
    forward = (0, -math.sin(pitch), math.cos(pitch))
    up = (0, math.cos(pitch), math.sin(pitch))
    position = [-forward[i] * CAMERA_DISTANCE + up[i] * TABLE_SHIFT for i in range(3)]
    return obj("camera", position, [PITCH, 0, 0], tag="MainCamera",
               components=[{"type": "Camera", "orthographicSize": ORTHO_SIZE, "aspect": ASPECT, "nearClip": 0.3,
                            "farClip": 200, "background": "#0b0f2e"}],
               children=ui())


def text(name, y, content, size, color="#ffffff", x=0, order=62, active=None):
    o = obj(name, [x, y, -0.1], components=[{"type": "TextMesh", "text": content, "characterSize": size,
                                             "color": color, "sortingOrder": order}])
    if active is not None:
        o["active"] = active
    return o


def ui():
    """The camera's children, in camera space: x right, y up, UI_DEPTH in front."""
    top = ORTHO_SIZE
    back = obj("Back", [-ORTHO_SIZE * ASPECT + 1.9, top - 1.9, UI_DEPTH],
               components=[{"type": "SpriteRenderer", "sprite": "btn_dice_back_up", "sortingOrder": 65},
                           {"type": "BoxCollider", "size": [3.2, 3.2, 0.2]},
                           {"type": "DiceBackButton", "scene": "DiceGame", "buttonDown": "btn_dice_back_down"}])
    start = obj("startText", [0.6, top - 4.1, UI_DEPTH],
                components=[{"type": "SpriteRenderer", "sprite": "dice_panel_start", "sortingOrder": 60}],
                children=[text("StartTitle", 0.8, "DICE BONUS", 1.4, "#f5c542"),
                          text("StartRule", -1.0, "1000 coins for every pip", 0.72, "#c9c3e6")])
    end = obj("endText", [0.6, top - 4.3, UI_DEPTH], active=False,
              components=[{"type": "SpriteRenderer", "sprite": "dice_panel_end", "sortingOrder": 60}],
              children=[text("EndTitle", 2.0, "YOU WIN", 1.2, "#f5c542"),
                        text("scoreText", 0.1, "0", 2.2, "#7cff6b"),
                        text("EndCoins", -1.9, "COINS - PRESS BACK TO COLLECT", 0.56, "#c9c3e6")])
    prompt = obj("TapHereText", [0, -ORTHO_SIZE + 7.4, UI_DEPTH],
                 components=[{"type": "Animation", "clips": [{"name": "Pulse", "length": 1.2, "loop": True, "keys": [
                     {"time": 0, "scale": [1, 1, 1]}, {"time": 0.6, "scale": [1.12, 1.12, 1], "alpha": 0.8},
                     {"time": 1.2, "scale": [1, 1, 1]}]}]}],
                 children=[obj("TapHand", [0, 1.6, 0], components=[
                     {"type": "SpriteRenderer", "sprite": "dice_tap_hand", "sortingOrder": 61}]),
                     text("TapCaption", -1.6, "TAP THE TABLE TO THROW", 0.9, "#ffffff")])
    return [back, start, end, prompt]


def slab(name, centre, size, body, children=None):
    return obj(name, centre, components=[{"type": "BoxCollider", "size": size}, dict(body)], children=children)


def flat(name, position, sprite, order, rotation=None, scale=None):
    return obj(name, position, rotation if rotation else [90, 0, 0], scale,
               components=[{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}])


def table():
    hw, hd = TABLE_W / 2, TABLE_D / 2
    felt = flat("Felt", [0, 5, 0], "dice_felt", 0)  # local to the slab, whose centre is 5 below the top
    objects = [slab("Table", [0, -5, 0], [TABLE_W + 2 * WALL, 10, TABLE_D + 2 * WALL], TABLE_BODY, [felt])]
    wy = WALL_HEIGHT / 2
    objects += [
        slab("WallNear", [0, wy, -hd - WALL / 2], [TABLE_W + 2 * WALL, WALL_HEIGHT, WALL], WALL_BODY),
        slab("WallFar", [0, wy, hd + WALL / 2], [TABLE_W + 2 * WALL, WALL_HEIGHT, WALL], WALL_BODY),
        slab("WallLeft", [-hw - WALL / 2, wy, 0], [WALL, WALL_HEIGHT, TABLE_D + 2 * WALL], WALL_BODY),
        slab("WallRight", [hw + WALL / 2, wy, 0], [WALL, WALL_HEIGHT, TABLE_D + 2 * WALL], WALL_BODY),
        slab("Lid", [0, LID_HEIGHT + WALL / 2, 0], [TABLE_W + 2 * WALL, WALL, TABLE_D + 2 * WALL], WALL_BODY),
    ]
    # The rails are drawn on the walls the dice hit, so a die at rest against a wall touches the
    # rail and never lies across it: each cap covers its wall's top, from the inner face out; the
    # camera sees the far wall's inner face and the near wall's outer one. The rail picture's pivot
    # is its bottom edge, where a flat cap starts; its gold edge, the picture's top, faces the felt.
    rail_len = TABLE_W + 2 * WALL
    side_len = TABLE_D + 2 * WALL
    objects += [
        obj("RailFarFace", [0, 0, hd], components=[{"type": "SpriteRenderer", "sprite": "dice_rail", "sortingOrder": 1}],
            scale=[rail_len / 24, FAR_RAIL_HEIGHT / 2, 1]),
        obj("RailNearFace", [0, 0, -hd - WALL],
            components=[{"type": "SpriteRenderer", "sprite": "dice_rail", "sortingOrder": 9}],
            scale=[rail_len / 24, RAIL_HEIGHT / 2, 1]),
        flat("RailNearCap", [0, RAIL_HEIGHT, -hd - WALL], "dice_rail", 9, scale=[rail_len / 24, WALL / 2, 1]),
        flat("RailFarCap", [0, FAR_RAIL_HEIGHT, hd + WALL], "dice_rail", 1, rotation=[90, 180, 0],
             scale=[rail_len / 24, WALL / 2, 1]),
        flat("RailLeftCap", [-hw - WALL, RAIL_HEIGHT, 0], "dice_rail", 1, rotation=[90, 90, 0],
             scale=[side_len / 24, WALL / 2, 1]),
        flat("RailRightCap", [hw + WALL, RAIL_HEIGHT, 0], "dice_rail", 1, rotation=[90, -90, 0],
             scale=[side_len / 24, WALL / 2, 1]),
    ]
    return objects


def die_template(die_type, die_component):
    return obj(die_type, components=[{"type": "MeshRenderer", "sortingOrder": 5}, {"type": "DieMesh", "bevel": 0.09},
                                     {"type": "BoxCollider", "size": [1, 1, 1]}, dict(DIE_BODY),
                                     {"type": die_component}])


def game():
    return obj("DiceGame", components=[
        {"type": "DiceResources", "templates": ["d6", "d10"], "materials": [
            {"path": "Materials/d6/d6-red-dots", "material": {"texture": "die_d6_red_dots", "lit": True}},
            {"path": "Materials/d10/d10-ivory", "material": {"color": "#fff8e7", "lit": True}}]},
        {"type": "Dice", "rollSpeed": 0.25},
        {"type": "AppDemo", "DieType": "d6-red-dots", "endText": "endText", "startText": "startText",
         "scoreText": "scoreText", "TapHereText": "TapHereText", "WinAudio": "WinAudio", "RollAudio": "RollAudio",
         "backButton": "Back",
         "MainGUISkin": [{"name": "startBtn", "backgroundTexture": "dice_start_box", "fixedHeight": 96},
                         {"name": "", "fixedHeight": 40}]},
    ], children=[
        obj("RollAudio", components=[{"type": "AudioSource", "clip": "dice_roll", "volume": 0.9}]),
        obj("WinAudio", components=[{"type": "AudioSource", "clip": "dice_win", "volume": 0.9}]),
    ])


def scene():
    sun = obj("Sun", [0, 30, -10], [50, -35, 0],
              components=[{"type": "Light", "lightType": "Directional", "color": "#fff4e0", "intensity": 0.85,
                          "shadowStrength": 0.7, "shadowHeight": 0.02}])
    objects = [camera(), sun, game(), obj("spawnPoint", SPAWN)] + table()
    return {"templates": {"d6": die_template("d6", "Die_d6"), "d10": die_template("d10", "Die_d10")},
            "objects": objects}


def main(argv):
    slot.write_json(scene(), "dice.json", argv, indent=2)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
