#!/usr/bin/python3
"""Composes the scramble stages and arcade levels in assets/stages/ from the hand-drawn chunks.

The result is the same on every run until chunks are added or removed. Run the Campaign* tests afterwards.
"""

import random
import re
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# In the order of the chapters that introduce them, which is also the order of difficulty.
THEMES = "belt watch coop nebula canyon posts prowl litter alley yarn basket lives".split()

# For each group: its number of stages, the chunks in a stage, and its easiest and hardest theme.
SCRAMBLE_GROUPS = [
    (15, 2, "belt", "watch"),
    (15, 3, "belt", "coop"),
    (15, 3, "watch", "canyon"),
    (15, 3, "nebula", "prowl"),
    (42, 4, "canyon", "litter"),
    (32, 4, "prowl", "yarn"),
    (9, 5, "alley", "lives"),
]

# Every arcade level climbs through all the themes, but keeps coming back to one of its own.
ARCADE_FAVOURITES = ["belt", "watch", "nebula", "canyon", "posts", "prowl", "yarn"]
ARCADE_CHUNKS = 22
ARCADE_FAVOURITE_EVERY = 4

# The story's last chunk is not given away.
RESERVED = {"basket/flagship"}


def read_chunks(theme):
    """Maps each chunk's full name to its number of treasure spots."""
    text = (ASSETS / "chunks" / f"{theme}.chunks").read_text()
    found = re.findall(r"^chunk (\S+)\n((?:\S{9}\n)+)", text, re.MULTILINE)
    return {f"{theme}/{name}": grid.count("?") for name, grid in found}


CHUNKS = {theme: read_chunks(theme) for theme in THEMES}


def sky_of(theme):
    return THEMES.index(theme) + 2


def compose(rng, themes, treasure=()):
    """One line for each theme, with no chunk twice. The treasure lies in the first chunk."""
    used = set(RESERVED)
    lines = []
    for theme in themes:
        hidden = [] if lines else rng.sample(treasure, len(treasure))
        name = rng.choice([name for name, spots in CHUNKS[theme].items() if name not in used and spots >= len(hidden)])
        used.add(name)
        options = rng.choice(["", " mirror"]) + (" treasure=" + ",".join(hidden) if hidden else "")
        lines.append(f"chunk {name}{options}")
    return lines


def write(folder, name, sky, lines):
    path = ASSETS / "stages" / folder / f"{name}.stage"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f"// Made by tools/stages/compose.py.\nsky {sky}\n" + "\ngate\n".join(lines) + "\n")


def compose_scramble(rng):
    seen = set()
    for group, (count, length, easiest, hardest) in enumerate(SCRAMBLE_GROUPS, 1):
        pool = THEMES[THEMES.index(easiest) : THEMES.index(hardest) + 1]
        number = 1
        while number <= count:
            themes = sorted(rng.choices(pool, k=length), key=THEMES.index)
            lines = compose(rng, themes, ["diamond", "box"])
            chunks = frozenset(line.split()[1] for line in lines)
            if chunks not in seen:
                seen.add(chunks)
                write("scramble", f"{group}_{number}", sky_of(rng.choice(themes)), lines)
                number += 1


def compose_arcade(rng):
    for level, favourite in enumerate(ARCADE_FAVOURITES, 1):
        themes = [THEMES[step * len(THEMES) // ARCADE_CHUNKS] for step in range(ARCADE_CHUNKS)]
        for step in range(2, ARCADE_CHUNKS, ARCADE_FAVOURITE_EVERY):
            themes[step] = favourite
        write("arcade", f"Arcade{level}", sky_of(favourite), compose(rng, themes))


if __name__ == "__main__":
    compose_scramble(random.Random(1))
    compose_arcade(random.Random(2))
