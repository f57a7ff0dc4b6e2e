#!/usr/bin/env python3
"""Writes data/scenes/blackjack.json: the card gamble's table.

A perspective camera looks at a felt table in the plane z = 0. Dealt cards fly from the deck
plane (right of the messages) to the dealer row at y = 2.5 and turn face up on the way; the
stake sits on top, above the profile's balance band, the messages under the row, the guess
buttons below them.
Run from the repository root:  python3 scripts/make_blackjack_scene.py
"""
import json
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


def scene():
    camera = obj("Main Camera", [0, 1.8, -10], [
        {"type": "Camera", "orthographic": False, "fieldOfView": 60, "aspect": 0.5859375, "nearClip": 0.3,
         "farClip": 50, "background": "#0b0f2e"},
        {"type": "DepthSort"}], tag="MainCamera")
    felt = obj("Felt", [0, 1.8, 0.6], [sprite("table_felt", -10)])
    atlas = obj("CardAtlas", components=[{"type": "CardAtlas", "packed": "card_atlas"}])
    stock = obj("CardStock", components=[{
        "type": "CardStock", "Smooth": 3, "Paper": "Paper", "Back": "Back", "Size": [2.5, 3.5], "CornerSize": 0.3,
        "Border": [0.32, 0.32], "TwoSided": True,
        "DefaultMaterial": {"shader": "unlit", "cullBackFaces": True}}])
    deck = obj("Deck", [0, 0, 0], [{"type": "DeckStandard", "Atlas": "CardAtlas", "Stock": "CardStock"}])

    table = [
        # The stake on top, over the profile's balance band (which lies farther back, at z = 10).
        obj("StakePanel", [0, 6.45, 0], [sprite("stake_panel")], [
            obj("StakeCaption", [-1.25, 0.0, -0.01], [text("STAKE", 0.26, LAVENDER)]),
            obj("WinCoinsText", [0.6, 0.0, -0.01], [text("0", 0.44, GOLD)]),
            obj("WinDealerText", [0.45, 0.0, -0.01], [text("LOST", 0.4, "#ff6b76")]),
        ], scale=[0.85, 0.85, 1]),
        # Messages under the dealer row.
        obj("MessagePlayerWins", [-0.85, 0.3, 0], [sprite("banner_win"), text("YOU WIN ", 0.42, IVORY)],
            scale=[0.8, 0.8, 1]),
        obj("MessageDealerWins", [-0.85, 0.3, 0], [sprite("banner_lose"), text("NO LUCK THIS TIME", 0.36, IVORY),
                                                    {"type": "AudioSource", "clip": "gamble_lose", "volume": 0.8}],
            scale=[0.8, 0.8, 1]),
        obj("MessageTie", [-0.85, 0.3, 0], [text("TIE", 0.42, IVORY)]),
        obj("DefOkvir", [0, 0, 0], [sprite("card_frame", 0)], active=False),
        obj("Deck-Plane", [2.35, 0.3, 0], scale=[0.7, 0.7, 1], children=[
            obj("DeckStack", [0, 0, 0.05], [sprite("table_deck")], scale=[0.85, 0.85, 1])]),
        obj("WinSound", components=[{"type": "AudioSource", "clip": "gamble_win", "volume": 0.8}]),
        obj("DealSound", components=[{"type": "AudioSource", "clip": "card_deal", "volume": 0.7}]),
        obj("GuessHint", [0, -0.93, 0], [text("COLOUR PAYS x2   SUIT PAYS x4", 0.24, LAVENDER, bold=False)]),
        button("Button1", "red", "btn_red", [-1.3, -1.6, 0], [2.2, 0.88], "RED"),
        button("Button2", "black", "btn_black", [1.3, -1.6, 0], [2.2, 0.88], "BLACK"),
        button("ButtonPik", "pik", "btn_suit_spade", [-2.1, -2.58, 0], [1.1, 1.1], scale=[0.85, 0.85, 1]),
        button("ButtonHerc", "herc", "btn_suit_heart", [-0.7, -2.58, 0], [1.1, 1.1], scale=[0.85, 0.85, 1]),
        button("ButtonKaro", "karon", "btn_suit_diamond", [0.7, -2.58, 0], [1.1, 1.1], scale=[0.85, 0.85, 1]),
        button("ButtonTref", "tref", "btn_suit_club", [2.1, -2.58, 0], [1.1, 1.1], scale=[0.85, 0.85, 1]),
        button("Button3", "collect", "btn_collect", [0, -3.52, 0], [2.2, 0.88], "COLLECT", "#3b2208"),
    ]
    game = obj("Blackjack", [0, 0, 0], [
        {"type": "CardGame", "Deck": "Deck", "Camera": "Main Camera", "WinCoinsText": "WinCoinsText",
         "WinDealerText": "WinDealerText", "winSound": "WinSound", "dealSound": "DealSound"},
        {"type": "AudioSource", "clip": "table_ambience", "loop": True, "volume": 0.45}], table)
    return {"objects": [camera, felt, atlas, stock, deck, game]}


def main():
    with open(OUT, "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
