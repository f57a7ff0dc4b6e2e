#!/usr/bin/env python3
"""Writes data/scenes/blackjack.json: the card gamble's table.

A perspective camera looks at a felt table in the plane z = 0. Dealt cards fly from the deck
plane (right of the messages) to the dealer row at y = 2.5, across the top under the stake, and
turn face up on the way; the messages sit under the row, the guess buttons fill the lower half.
A right guess pops the win caption in as the card lands; a wrong one flashes red, shakes the
camera and pops in the dealer's message, before the table returns to the slot.
Run from the repository root:  python3 scripts/make_blackjack_scene.py
"""
import json
import math
import os

import make_reelhaven_scene as slot
from make_reelhaven_scene import obj

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "data", "scenes", "blackjack.json")

IVORY = slot.IVORY
GOLD = "#ffd54a"
LAVENDER = "#c9c3e6"


def sprite(name, order=0):
    return slot.sprite(name, order)


def text(value, size, color=IVORY, order=0, bold=True):
    return slot.text(value, size, color, order, bold=bold)


def button(name, message, picture, position, size, label=None, label_color=IVORY, scale=None):
    children = []
    if label:
        children.append(obj(name + "Label", [0, 0.02, -0.01], [text(label, 0.36, label_color)]))
    extra = {"scale": scale} if scale else {}
    return obj(name, position, [sprite(picture), {"type": "BoxCollider", "size": [size[0], size[1], 0.2]},
                                {"type": "GameButton", "Message": message}], children, **extra)


# The camera looks at the table plane z = 0 from 10 units in front with a 60 degree view:
# 800 / (2 x 10 x tan 30) = 69.28 pixels per unit there. It sits so that the dealer row (y = 2.5,
# from x = -2 in half-card steps) runs across the top of the screen under the stake.
PX_PER_UNIT = 400 / (10 * math.tan(math.radians(30)))
CAMERA = (-0.25, -0.17)
CARD_SCALE = 0.8       # of the deck plane, so of every dealt card
FLIGHT = 0.5           # seconds a dealt card flies; the guess's moments wait for it to land


def at(px, py):
    """The point of the table plane z = 0 that shows at (px, py) of the 480 x 800 screen."""
    return [round(CAMERA[0] + (px - 240) / PX_PER_UNIT, 3), round(CAMERA[1] + (400 - py) / PX_PER_UNIT, 3), 0]


def clip(name, keys, length):
    return {"name": name, "length": length, "keys": keys}


def pop_after_landing():
    """Held invisible while the card flies, then a quick grow past full size and back."""
    return clip("Pop", [{"time": 0, "scale": [0.4, 0.4, 1], "alpha": 0},
                        {"time": FLIGHT, "scale": [0.4, 0.4, 1], "alpha": 0},
                        {"time": FLIGHT + 0.16, "scale": [1.12, 1.12, 1], "alpha": 1},
                        {"time": FLIGHT + 0.3, "scale": [1, 1, 1], "alpha": 1}], FLIGHT + 0.3)


def flash():
    """The loss's red veil: up in a blink as the card lands, fading over half a second."""
    return clip("Flash", [{"time": 0, "alpha": 0}, {"time": FLIGHT, "alpha": 0}, {"time": FLIGHT + 0.06, "alpha": 0.8},
                          {"time": FLIGHT + 0.6, "alpha": 0}], FLIGHT + 0.6)


def shake():
    """The camera jolted sideways as the card lands, settling within half a second."""
    swings = [0.16, -0.13, 0.1, -0.07, 0.045, -0.02, 0]
    keys = [{"time": 0}, {"time": FLIGHT}]
    keys += [{"time": round(FLIGHT + 0.06 * (i + 1), 3), "offset": [a, -a * 0.35, 0]} for i, a in enumerate(swings)]
    return clip("Shake", keys, round(FLIGHT + 0.06 * len(swings), 3))


def scene():
    # The loss's veil rides with the camera, so the shake never shows its edge.
    veil = obj("LossFlash", [0, 0, 5], [sprite("loss_flash", 90), {"type": "Animation", "clips": [flash()]}],
               active=False)
    camera = obj("Main Camera", [CAMERA[0], CAMERA[1], -10], [
        {"type": "Camera", "orthographic": False, "fieldOfView": 60, "aspect": 0.5859375, "nearClip": 0.3,
         "farClip": 50, "background": "#0b0f2e"},
        {"type": "DepthSort"},
        {"type": "Animation", "clips": [shake()]}], [veil], tag="MainCamera")
    felt = obj("Felt", [CAMERA[0], CAMERA[1], 0.6], [sprite("table_felt", -10)])
    atlas = obj("CardAtlas", components=[{"type": "CardAtlas", "packed": "card_atlas"}])
    stock = obj("CardStock", components=[{
        "type": "CardStock", "Smooth": 3, "Paper": "Paper", "Back": "Back", "Size": [2.5, 3.5], "CornerSize": 0.3,
        "Border": [0.32, 0.32], "TwoSided": True,
        "DefaultMaterial": {"shader": "unlit", "cullBackFaces": True}}])
    deck = obj("Deck", [0, 0, 0], [{"type": "DeckStandard", "Atlas": "CardAtlas", "Stock": "CardStock"}])

    message_at = at(180, 400)
    suits_y = 645
    table = [
        # The stake on top, over the profile's balance band (which lies farther back, at z = 10).
        obj("StakePanel", at(240, 62), [sprite("stake_panel")], [
            obj("StakeCaption", [-1.25, 0.0, -0.01], [text("STAKE", 0.26, LAVENDER)]),
            obj("WinCoinsText", [0.6, 0.0, -0.01], [text("0", 0.44, GOLD)]),
            obj("WinDealerText", [0.45, 0.0, -0.01], [text("LOST", 0.4, "#ff6b76")]),
        ], scale=[0.85, 0.85, 1]),
        # Printed on the felt beside the first card's spot; dealt cards cover it as the row grows.
        obj("FeltPrint", at(318, 200)[:2] + [0.3], [text("DOUBLE", 0.5, "#f5c5428c")], children=[
            obj("FeltPrintLine2", [0, -0.62, 0], [text("OR NOTHING", 0.34, "#f5c5428c")])]),
        # Messages under the dealer row, left of the deck; they pop in as the card lands.
        obj("MessagePlayerWins", message_at, [sprite("banner_win"), text("YOU WIN ", 0.42, IVORY),
                                              {"type": "Animation", "clips": [pop_after_landing()]}],
            scale=[0.8, 0.8, 1]),
        obj("MessageDealerWins", message_at, [sprite("banner_lose"), text("NO LUCK THIS TIME", 0.36, IVORY),
                                              {"type": "AudioSource", "clip": "gamble_lose", "volume": 0.8},
                                              {"type": "Animation", "clips": [pop_after_landing()]}],
            scale=[0.8, 0.8, 1]),
        obj("MessageTie", message_at, [text("TIE", 0.42, IVORY)]),
        obj("DefOkvir", [0, 0, 0], [sprite("card_frame", 0)], active=False),
        obj("Deck-Plane", at(392, 400), scale=[CARD_SCALE, CARD_SCALE, 1], children=[
            obj("DeckStack", [0, 0, 0.05], [sprite("table_deck")], scale=[0.8, 0.8, 1])]),
        obj("WinSound", components=[{"type": "AudioSource", "clip": "gamble_win", "volume": 0.8}]),
        obj("DealSound", components=[{"type": "AudioSource", "clip": "card_deal", "volume": 0.7}]),
        obj("GuessHint", at(240, 505), [text("COLOUR PAYS x2   SUIT PAYS x4", 0.24, LAVENDER, bold=False)]),
        button("Button1", "red", "btn_red", at(150, 565), [2.2, 0.88], "RED"),
        button("Button2", "black", "btn_black", at(330, 565), [2.2, 0.88], "BLACK"),
        button("ButtonPik", "pik", "btn_suit_spade", at(95, suits_y), [1.1, 1.1], scale=[0.85, 0.85, 1]),
        button("ButtonHerc", "herc", "btn_suit_heart", at(192, suits_y), [1.1, 1.1], scale=[0.85, 0.85, 1]),
        button("ButtonKaro", "karon", "btn_suit_diamond", at(288, suits_y), [1.1, 1.1], scale=[0.85, 0.85, 1]),
        button("ButtonTref", "tref", "btn_suit_club", at(385, suits_y), [1.1, 1.1], scale=[0.85, 0.85, 1]),
        button("Button3", "collect", "btn_collect", at(240, 735), [2.2, 0.88], "COLLECT", "#3b2208"),
        obj("Moments", components=[{"type": "GuessMoments", "winCaption": "MessagePlayerWins",
                                    "lossBanner": "MessageDealerWins", "lossFlash": "LossFlash",
                                    "lossShake": "Main Camera"}]),
    ]
    game = obj("Blackjack", [0, 0, 0], [
        {"type": "CardGame", "Deck": "Deck", "Camera": "Main Camera", "WinCoinsText": "WinCoinsText",
         "WinDealerText": "WinDealerText", "winSound": "WinSound", "dealSound": "DealSound", "moments": "Moments"},
        {"type": "AudioSource", "clip": "table_ambience", "loop": True, "volume": 0.45}], table)
    return {"objects": [camera, felt, atlas, stock, deck, game]}


def main():
    with open(OUT, "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
