#!/usr/bin/env python3
"""Fails when a checked-in data file no longer matches the generator that writes it.

Usage: python3 scripts/check_generated.py

Copies scripts/ and data/ into a temporary folder, runs every scripts/make_*.py there (the
scenes' art, scripts/art_*.py, runs through make_art.py), and compares the copy with the checked-in
data/. Each changed, new or removed file is named with the generator that wrote it; the exit status
is 1 when there is any. Also fails when an art_*.py is not among the scripts make_art.py runs.
"""

import difflib
import filecmp
import glob
import importlib
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DIFF_LINES = 12  # of each text file's difference, enough to see what moved
DIFF_WIDTH = 160  # characters of each line shown (an SVG path is one long line)


def files_under(top):
    """Every file below `top` as a path relative to it, with its modification time."""
    found = {}
    for folder, dirs, names in os.walk(top):
        dirs[:] = [d for d in dirs if d != "__pycache__"]
        for name in names:
            path = os.path.join(folder, name)
            found[os.path.relpath(path, top)] = os.stat(path).st_mtime_ns
    return found


def run_generators(work):
    """Runs each generator in `work`; returns {relative path: generator} of what each touched."""
    writer = {}
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    for script in sorted(glob.glob(os.path.join(work, "scripts", "make_*.py"))):
        name = os.path.relpath(script, work)
        before = files_under(work)
        done = subprocess.run([sys.executable, script], cwd=work, env=env, capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit("%s failed (exit %d):\n%s" % (name, done.returncode, done.stderr))
        after = files_under(work)
        for path in set(before) | set(after):
            if before.get(path) != after.get(path):
                writer.setdefault(path, name)
    return writer


def art_scripts_not_run(work):
    sys.path.insert(0, os.path.join(work, "scripts"))
    sys.dont_write_bytecode = True
    make_art = importlib.import_module("make_art")
    run = {module.__name__ for module in make_art.SCENE_ART}
    present = {os.path.basename(p)[:-3] for p in glob.glob(os.path.join(work, "scripts", "art_*.py"))}
    return sorted(present - run)


def clip(line):
    return line if len(line) <= DIFF_WIDTH else line[:DIFF_WIDTH] + " ..."


def text_diff(checked_in, generated, path):
    try:
        with open(checked_in, encoding="utf-8") as f:
            old = f.readlines()
        with open(generated, encoding="utf-8") as f:
            new = f.readlines()
    except UnicodeDecodeError:
        return "  (binary)\n"
    lines = list(difflib.unified_diff(old, new, "checked in " + path, "generated " + path, n=1))
    shown = "".join("  " + clip(line.rstrip("\n")) + "\n" for line in lines[:DIFF_LINES])
    return shown + ("  ...\n" if len(lines) > DIFF_LINES else "")


def compare(work, writer):
    problems = []
    checked = files_under(ROOT + "/data")
    generated = files_under(os.path.join(work, "data"))
    for relative in sorted(set(checked) | set(generated)):
        path = os.path.join("data", relative)
        by = writer.get(path, "a generator")
        if relative not in generated:
            problems.append("%s: checked in, but %s removes it\n" % (path, by))
        elif relative not in checked:
            problems.append("%s: written by %s, but not checked in\n" % (path, by))
        elif not filecmp.cmp(os.path.join(ROOT, path), os.path.join(work, path), shallow=False):
            problems.append("%s: differs from what %s writes\n%s" % (
                path, by, text_diff(os.path.join(ROOT, path), os.path.join(work, path), path)))
    for path in sorted(writer):
        if not path.startswith("data" + os.sep) and not path.startswith("scripts" + os.sep):
            problems.append("%s: written by %s outside data/\n" % (path, writer[path]))
    return problems


def main():
    work = tempfile.mkdtemp(prefix="starvault-generated-")
    try:
        ignore = shutil.ignore_patterns("__pycache__")
        shutil.copytree(os.path.join(ROOT, "scripts"), os.path.join(work, "scripts"), ignore=ignore)
        shutil.copytree(os.path.join(ROOT, "data"), os.path.join(work, "data"), ignore=ignore)
        problems = ["scripts/%s.py: make_art.py does not run it\n" % name for name in art_scripts_not_run(work)]
        problems += compare(work, run_generators(work))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if problems:
        sys.stdout.write("".join(problems))
        print("%d generated file(s) out of date; run the generator and check in its output" % len(problems))
        return 1
    print("every generated file matches its generator")
    return 0


if __name__ == "__main__":
    sys.exit(main())
