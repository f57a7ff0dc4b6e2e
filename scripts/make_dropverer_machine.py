#!/usr/bin/env python3
"""Writes the cascading machine "dropverer" to data/machines/dropverer.json.

Usage: python3 scripts/make_dropverer_machine.py [OUTPUT_FILE]

Standard library only; the output is deterministic. The file holds the symbols in ID order with
their pays per coin of bet per line (xTwo .. xFive), their frequencies and pictures, the twenty
paylines (rows per column, colours, number boxes), the bet table and the reading direction.
Check the return after a change: `starvault sim --machine dropverer`.
"""

import json
import os
import sys

# Name, sprite, type, frequency, pays for 2, 3, 4 and 5 matching cells.
SYMBOLS = [
    ("Bar",        "drop_bar1",     "Normal",  "MostCommon", (0, 7, 18, 55)),
    ("Double Bar", "drop_bar2",     "Normal",  "MostCommon", (0, 7, 18, 55)),
    ("Triple Bar", "drop_bar3",     "Normal",  "MostCommon", (0, 7, 18, 55)),
    ("Bell",       "drop_bell",     "Normal",  "Common",     (0, 16, 40, 120)),
    ("Moon",       "drop_moon",     "Normal",  "Common",     (0, 16, 40, 120)),
    ("Seven",      "drop_seven",    "Normal",  "LessCommon", (0, 32, 80, 240)),
    ("Star Coin",  "drop_starcoin", "Normal",  "LessCommon", (0, 32, 80, 240)),
    ("Top Seven",  "drop_topseven", "Normal",  "LessCommon", (0, 32, 80, 240)),
    ("Treasure",   "drop_treasure", "Normal",  "Rare",       (8, 75, 220, 750)),
    ("Wild",       "drop_wild",     "Wild",    "Rare",       (20, 110, 375, 1500)),
    ("Comet",      "drop_comet",    "Scatter", "Rare",       (0, 0, 0, 0)),
    ("Crown",      "drop_topseven", "Normal",  "Rare",       (0, 0, 0, 0)),  # last entry: never drawn
]

ROW = {"T": "Top", "M": "Middle", "B": "Bottom"}
LINES = [
    "MMMMM", "TTTTT", "BBBBB", "TMBMT", "BMTMB", "TTMBB", "BBMTT", "MTMBM", "MBMTM", "TMMMB",
    "BMMMT", "MTTTM", "MBBBM", "TMTMT", "BMBMB", "MMTMM", "MMBMM", "TTBTT", "BBTBB", "TBTBT",
]
COLOURS = [
    (0.95, 0.26, 0.21), (0.13, 0.59, 0.95), (0.30, 0.69, 0.31), (1.00, 0.60, 0.00), (0.61, 0.15, 0.69),
    (0.00, 0.74, 0.83), (0.91, 0.12, 0.39), (0.80, 0.86, 0.22), (1.00, 0.36, 0.78), (0.47, 0.33, 0.28),
    (1.00, 0.92, 0.23), (0.25, 0.32, 0.71), (0.55, 0.76, 0.29), (1.00, 0.34, 0.13), (0.40, 0.23, 0.72),
    (0.01, 0.66, 0.96), (0.96, 0.56, 0.69), (0.62, 0.62, 0.62), (0.00, 0.59, 0.53), (1.00, 0.76, 0.03),
]

# Grid geometry (world units), shared with the scene generator: five columns of tall symbols 1.7
# wide and 2.408 high (art_dropverer.py draws them), stacked on the trap doors.
SYMBOL_H = 2.408
MACHINE_X = 2.68                      # the machine's object; spawn places are measured from it
DOOR_Y = -5.0                         # centre of the trap doors (0.2 thick)
COLUMN_X = [MACHINE_X - 4.9 + 1.785 * c for c in range(5)]
ROW_Y = {name: round(DOOR_Y + 0.1 + SYMBOL_H * (k + 0.5), 3) for k, name in enumerate(("Bottom", "Middle", "Top"))}
BOX_LEFT_X, BOX_RIGHT_X = -3.62, 6.32


def line_box_position(index):
    """Lines 1-10 have their number box on the left, 11-20 on the right (drawn from the right)."""
    side = index // 10
    slot = index % 10
    y = ROW_Y["Top"] + 0.75 - slot * (ROW_Y["Top"] - ROW_Y["Bottom"] + 1.5) / 9
    return [BOX_RIGHT_X if side else BOX_LEFT_X, round(y, 3), 0]


def machine():
    icons = []
    for name, sprite, kind, frequency, pays in SYMBOLS:
        icons.append({
            "Name": name, "sprite": sprite,
            "spriteAnimation": [sprite + "_f%d" % k for k in (1, 2, 3)],
            "animatedFramesPerSecond": 0.09, "iconType": kind, "frequency": frequency,
            "xTwo": pays[0], "xThree": pays[1], "xFour": pays[2], "xFive": pays[3],
        })
    keys = ["firstReel", "secondReel", "thirdReel", "forthReel", "fifthReel"]
    lines = []
    for i, rows in enumerate(LINES):
        lines.append({
            "LineNumbers": {k: ROW[r] for k, r in zip(keys, rows)},
            "lineBoxPosition": line_box_position(i),
            "lineParent": "Payline%d" % (i + 1),
            "thisColor": list(COLOURS[i]) + [1],
        })
    return {
        "iconSize": 1.0,
        "scatterSize": 3,
        "maxBet": 17,
        "payoutOrder": "fromLeft",
        "betAmounts": [0.1, 0.25, 0.5, 1, 2, 5, 10, 15, 20, 25, 50, 100, 150, 200, 250, 300, 500, 1000],
        "iconInfo": icons,
        "linesInfo": {"lineWidth": 0.1, "lineInfo": lines},
    }


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "machines", "dropverer.json")
    with open(out, "w") as f:
        json.dump(machine(), f, indent=1)
        f.write("\n")
    print("wrote", out)


if __name__ == "__main__":
    main()
