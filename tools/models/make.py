#!/usr/bin/python3
"""Remakes every model in assets/models, with its palette and the size table that ends the README.

Stops at a model that is over its triangle budget, is not closed, or uses a colour the palette lacks.
"""

from collections import Counter, defaultdict
from pathlib import Path

import enemies
import hangar
import intro
import palette
import pilots
import props
import ships
import shots
import stage

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "models"
CATALOGUES = (ships, enemies, stage, shots, pilots, props, hangar, intro)
TABLE_HEADING = "## Sizes\n"

# Most triangles allowed, by the start of a model's name.
BUDGETS = {
    "gold": 60, "asteroid": 80, "enemy": 300, "tower": 300, "ship": 700, "transport": 1200, "flagship": 1600,
    "pilot": 900, "hangar": 3000, "trophy": 600, "pedestal": 500,
}
DEFAULT_BUDGET = 320


def faults(name, shape):
    budget = BUDGETS.get(name.split("_")[0], DEFAULT_BUDGET)
    if shape.triangle_count() > budget:
        yield f"{shape.triangle_count()} triangles, over the budget of {budget}"
    for solid in shape.solids:
        edges = Counter(edge for a, b, c, _ in solid.faces for edge in ((a, b), (b, c), (c, a)))
        if any(count != 1 or edges[b, a] != 1 for (a, b), count in edges.items()):
            yield "a solid is open or unevenly wound"
        for paint in {face[3] for face in solid.faces} - palette.LIT.keys() - palette.GLOWING.keys():
            yield f"no colour named {paint}"


def numbers(values, digits):
    # Adding zero turns -0.0 into 0.0.
    return [f"{round(value, digits) + 0.0:g}" for value in values]


def obj_text(shape):
    vertices, faces = [], defaultdict(list)
    for solid in shape.solids:
        first = len(vertices) + 1
        vertices += ["v " + " ".join(numbers(point, 4)) for point in solid.points]
        for a, b, c, paint in solid.faces:
            faces[paint].append(f"f {first + a} {first + b} {first + c}")
    lines = ["mtllib palette.mtl", *vertices]
    for paint in sorted(faces):
        lines += [f"usemtl {paint}", *faces[paint]]
    return "\n".join(lines) + "\n"


def mtl_text():
    entries = []
    for name, code in (palette.LIT | palette.GLOWING).items():
        colour = " ".join(numbers((channel / 255 for channel in bytes.fromhex(code)), 4))
        entries.append(f"newmtl {name}\nKd {colour}\n" + (f"Ke {colour}\n" if name in palette.GLOWING else ""))
    return "\n".join(entries)


def size_table(models):
    rows = ["| model | triangles | x | y | z |", "|---|---|---|---|---|"]
    for name, shape in models.items():
        spans = (" to ".join(numbers(span, 2)) for span in zip(*shape.bounds()))
        rows.append(f"| `{name}` | {shape.triangle_count()} | {' | '.join(spans)} |")
    return "\n".join(rows) + "\n"


def main():
    models = {name: build() for catalogue in CATALOGUES for name, build in catalogue.MODELS.items()}
    problems = [f"{name}: {fault}" for name, shape in models.items() for fault in faults(name, shape)]
    if problems:
        raise SystemExit("\n".join(problems))

    for name, shape in models.items():
        (OUTPUT / f"{name}.obj").write_text(obj_text(shape))
    (OUTPUT / "palette.mtl").write_text(mtl_text())
    readme = OUTPUT / "README.md"
    readme.write_text(readme.read_text().split(TABLE_HEADING)[0] + TABLE_HEADING + "\n" + size_table(models))


if __name__ == "__main__":
    main()
