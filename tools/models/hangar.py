"""The home hangar: workshop, launch bay and warehouse side by side, seen from -z.

Each station is modelled about its own centre, with the middle of its floor left clear for what the game shows there.
"""

import numpy as np

from kit import box, extrude, join, lathe, limb, loft, plate, rectangle, star, symmetric, tube
from parts import engine, rocket

STATION_SPACING = 9
HALF_WIDTH = 20
HEIGHT = 14
FRONT, BACK = -14, 6
WINDOW_WIDTH, WINDOW_HEIGHT, WINDOW_CENTRE = 7.4, 6.4, 3.7


def _standing(width, height, depth, paint, **options):
    return box(width, height, depth, paint, **options).at(y=height / 2)


def _floor():
    """The seams are painted bands of one solid, so that they draw no ink lines."""
    seams = np.arange(-12.75, 13, 1.5)
    edges = [-HALF_WIDTH, *(x + side for x in seams for side in (-0.025, 0.025)), HALF_WIDTH]
    rings = [[(x, 0, FRONT), (x, 0, BACK + 0.3), (x, -1, 0)] for x in edges]
    return loft(rings, lambda band, side: "deck_line" if band % 2 else "deck")


def _shell():
    """The back wall is one ring around the window, whose frame is painted on it."""
    def opening(grow, z):
        return [(x, y + WINDOW_CENTRE, z) for x, y in rectangle(WINDOW_WIDTH + grow, WINDOW_HEIGHT + grow, 0.7 + grow * 0.3)]

    def border(z):
        return [(x, y + HEIGHT / 2, z) for x, y in rectangle(2 * HALF_WIDTH + 2, HEIGHT + 2, 0.5)]

    rings = [border(BACK), opening(0.8, BACK), opening(0.7, BACK - 0.3), opening(0.2, BACK - 0.3), opening(0.08, BACK - 0.25),
             opening(0, BACK + 0.2), border(BACK + 0.2)]
    back = loft(rings, ["wall", "wall_dark", "pad", "glow_teal", "wall_dark", "wall", "wall"], loop=True)
    depth, middle = BACK - FRONT, (BACK + FRONT) / 2
    end = _standing(1, HEIGHT, depth, "wall").at(HALF_WIDTH, 0, middle)
    ceiling = box(2 * HALF_WIDTH, 1, depth, "wall_dark").at(0, HEIGHT + 0.5, middle)
    rib = plate([(0, 0), (1.3, 0), (0.7, 1.4), (0.7, 8), (3.5, HEIGHT), (0, HEIGHT)], 0.6, "deck_line").turned(y=90)
    ribs = join(*((rib + box(0.12, 3.6, 0.06, "glow_ice").at(0, 4.4, -0.72)).at(x, 0, BACK) for x in (4.55, 13.45)))
    duct = box(2 * HALF_WIDTH, 0.4, 0.4, "steel_dark").at(0, 8.4, BACK - 0.2)
    return join(_floor(), back, ceiling, duct, (end + ribs).mirrored())


def _crate(size, paint, trim="paper"):
    frame = extrude(rectangle(size, size), [(1, size / 2), (1, -size / 2), (0.76, -size / 2), (0.72, -size * 0.45)],
                    [paint, trim, "wall_dark"], caps=(paint, paint))
    return (frame + box(size * 1.02, size * 0.13, size * 0.04, trim).turned(z=45).at(z=-size * 0.47)).at(y=size / 2)


def _drum(paint):
    return lathe([(0.4, 0), (0.4, 0.4), (0.4, 0.7), (0.4, 1.1)], 7, [paint, "paper", paint], caps=(paint, "steel_pale"))


def _lamp():
    shade = lathe([(0.55, 0), (0.4, 0.3), (0.04, 0.45), (0.04, HEIGHT / 2 + 1)], 6, ["teal", "teal", "ink"], caps=("glow_flame", "ink"))
    return shade.at(y=6)


def _hazard_strip(length):
    count = int(length / 0.45) | 1
    rings = [[(x, 0, -0.18), (x + 0.15, 0.05, 0), (x + 0.3, 0, 0.18)] for x in np.linspace(-length / 2, length / 2, count + 1)]
    return loft(rings, lambda band, side: ("gold", "ink")[band % 2])


def _tool_wall():
    spanner = plate(symmetric([(0, 0.42), (0.09, 0.45), (0.1, 0.68), (0.24, 0.5), (0.08, 0.24), (0.08, -0.6)]), 0.08, "silver")
    hammer = box(0.12, 1.1, 0.08, "orange") + box(0.52, 0.24, 0.14, "steel_pale").at(y=0.48)
    driver = box(0.06, 0.7, 0.06, "silver").at(y=-0.2) + box(0.18, 0.45, 0.12, "red").at(y=0.35)
    tools = join(spanner.at(x=-1.1), spanner.scaled(0.75).at(x=-0.45), hammer.at(x=0.35), driver.at(x=1.1))
    board = extrude(rectangle(3.4, 1.9, 0.15), [(1, 0.3), (1, 0), (0.92, 0.05)], "teal", caps=("teal", "teal_dark"))
    return board + tools.at(z=-0.03)


def _workbench():
    drawers = join(*(box(1.05, 0.07, 0.06, "paper").at(y=y) for y in (0.3, 0.6, 0.9))).at(z=-0.52)
    cabinet = _standing(1.35, 1.15, 1, "red") + drawers
    return join(cabinet.at(x=1.05).mirrored(), box(3.7, 0.16, 1.2, "sand").at(y=1.23),
                rocket(0.22, 1.7, "paper", "red").turned(y=80).at(-0.3, 1.52))


def _gantry():
    leg = _standing(0.36, 5.4, 0.36, "gold") + _standing(0.7, 0.35, 1.3, "steel")
    brace = box(0.16, 1.6, 0.2, "amber").turned(z=45).at(-0.55, 4.75)
    hoist = box(0.9, 0.7, 0.7, "steel").at(y=5.3) + box(0.07, 1.2, 0.07, "silver").at(y=4.5)
    load = engine(0.5, 1.9).at(z=-0.95).turned(y=-55, z=-6).at(y=3.55)
    return join((leg + brace).at(x=3.2).mirrored(), box(7, 0.45, 0.5, "gold").at(y=5.45), (hoist + load).at(x=1.7))


def _workshop():
    console = _standing(1.1, 1.9, 0.7, "steel") + box(0.85, 0.6, 0.05, "glow_cyan").at(0, 1.42, -0.36)
    return join(_gantry().at(z=3.4), _tool_wall().at(-1.2, 3.1, BACK - 0.3), _workbench().at(-1.2, 0, BACK - 0.7),
                console.at(1.7, 0, BACK - 0.6), _drum("blue").at(2.5, 0, 4.3), _hazard_strip(5.4).at(z=2.9),
                _lamp().at(-1.2, 0, 4.8))


def _launch_bay():
    arrow = plate([(0, 0.3), (0.7, -0.1), (0.7, -0.35), (0, 0.05), (-0.7, -0.35), (-0.7, -0.1)], 0.02, "glow_teal").turned(x=90)
    light = lathe([(0.16, 0), (0.14, 0.1), (0, 0.2)], 4, ["steel", "glow_gold"])
    return join(*(arrow.at(0, 0.01, z) + light.at(2.9, 0, z).mirrored() for z in (3.2, 4.2, 5.2)))


def _warehouse():
    levels = (0.2, 1.9, 3.6)
    posts = join(*(_standing(0.18, 5, 0.18, "blue").at(x, 0, -0.65) for x in (-3.5, -1.17, 1.17, 3.5)))
    boards = join(*(box(7.1, 0.16, 1.3, "orange").at(y=y - 0.08) for y in levels))
    stock = [
        (-2.6, 0, _crate(1.25, "brown", "tan")), (-0.45, 0, _drum("teal")), (0.45, 0, _drum("red")), (2.3, 0, _crate(1.2, "violet")),
        (-2.8, 1, _drum("gold")), (-1.85, 1, _crate(0.8, "blue")), (0, 1, _crate(1.25, "bronze", "tan")),
        (1.85, 1, _crate(0.85, "teal")), (2.85, 1, _crate(0.85, "red")),
        (-2.3, 2, _crate(1.15, "violet")), (-0.5, 2, _crate(0.8, "brown", "tan")), (0.55, 2, _drum("blue")),
        (2.4, 2, _crate(1.2, "bronze", "tan")),
    ]
    rack = join(posts, boards, *(goods.at(x, levels[level]) for x, level, goods in stock))
    pile = _crate(1.3, "bronze", "tan") + _crate(0.85, "teal").turned(y=-25).at(y=1.3)
    sign = tube([(0.75, 0), (0.75, -0.12)], 8, "violet") + plate(star(0.58, 0.27), 0.06, "glow_gold").at(z=-0.15)
    return join(rack.at(z=BACK - 0.75), pile.turned(y=-20).at(-2.9, 0, 3.2), _crate(1.1, "blue").turned(y=25).at(2.9, 0, 3.3),
                _hazard_strip(4).at(z=3.6), sign.at(0, 5.9, BACK), _lamp().at(2.2, 0, 4).mirrored())


def hangar():
    return join(_shell(), _workshop().at(x=-STATION_SPACING), _launch_bay(), _warehouse().at(x=STATION_SPACING))


MODELS = {"hangar": hangar}
