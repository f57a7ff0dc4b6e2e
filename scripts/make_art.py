#!/usr/bin/env python3
"""Writes every scene's vector art to data/art/ (SVG files plus sprites.json).

Usage: python3 scripts/make_art.py [OUTPUT_DIR]      (default: data/art next to this script)

Each scene's pictures come from a script of its own next to this one (art_reelhaven.py, which
also holds the drawing kit, and the mini-games' art_*.py); this one runs their BUILDERS in order
and writes the registry.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_dice  # noqa: E402
import art_dropverer  # noqa: E402
import art_gui  # noqa: E402
import art_horserace  # noqa: E402
import art_memory  # noqa: E402
import art_reelhaven  # noqa: E402
import art_wheel  # noqa: E402

SCENE_ART = [art_reelhaven, art_memory, art_horserace, art_dice, art_dropverer, art_wheel, art_gui]


class ArtWriter:
    """Writes each picture and remembers its registry entry."""

    def __init__(self, directory):
        self.directory = directory
        self.registry = {}

    def sprite(self, name, svg, size, pivot, pixels=None, file=None):
        """`file` names the SVG (without extension) when the sprite's name is a folder path."""
        if name in self.registry:
            raise ValueError("sprite %s defined twice" % name)
        file = file or name
        with open(os.path.join(self.directory, file + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg.text())
        entry = {"file": file + ".svg", "size": [round(size[0], 3), round(size[1], 3)], "pivot": list(pivot)}
        if pixels:
            entry["pixels"] = list(pixels)
        self.registry[name] = entry

    def finish(self):
        with open(os.path.join(self.directory, "sprites.json"), "w", encoding="utf-8") as f:
            f.write("{\n")
            lines = ['  %s: %s' % (json.dumps(k), json.dumps(v)) for k, v in self.registry.items()]
            f.write(",\n".join(lines))
            f.write("\n}\n")


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    directory = argv[1] if len(argv) > 1 else os.path.join(here, "..", "data", "art")
    os.makedirs(directory, exist_ok=True)
    for old in os.listdir(directory):
        if old.endswith(".svg"):
            os.remove(os.path.join(directory, old))
    out = ArtWriter(directory)
    for scene in SCENE_ART:
        for build in scene.BUILDERS:
            build(out)
    out.finish()
    print("wrote %d pictures to %s" % (len(out.registry), os.path.normpath(directory)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
