"""What lies in a stage: rocks, things to collect and the lane's furniture."""

import random
from dataclasses import dataclass
from functools import partial

import numpy as np

from kit import ball, box, emboss, extrude, hoop, icosphere, join, lathe, limb, plate, rectangle, spike, star, tube


def asteroid(seed, stretch):
    dice = random.Random(seed)
    craters = [np.array(direction) / np.linalg.norm(direction) for direction in ((0.5, 0.8, -0.3), (-0.8, 0, -0.5), (0, -0.5, 0.85))]

    def nearness(point):
        return max(crater @ point / np.linalg.norm(point) for crater in craters)

    def relief(direction):
        return 0.33 if nearness(direction) > 0.97 else 0.385 + 0.1 * dice.random()

    def paint(centre):
        if nearness(centre) > 0.92:
            return "rock_dark"
        return "rock_pale" if dice.random() < 0.25 else "rock"

    return icosphere(paint, relief).turned(y=seed * 77, z=seed * 9).scaled(*stretch)


def _lump(radius, paint):
    return lathe([(0, -radius * 0.8), (radius, -radius * 0.3), (radius * 0.75, radius * 0.55), (0, radius * 0.8)], 4, paint)


def asteroid_mined():
    def veined(band, side):
        return "glow_gold" if (band, side) in ((1, 1), (2, 3)) else "rock"

    rubble = [(0.27, -0.17, 0.14, 20), (0.22, 0.24, 0.05, 70), (0.19, -0.02, -0.27, 130)]
    nuggets = [(0.14, 0.33), (0.27, -0.27), (-0.33, -0.18)]
    return join(*(_lump(r, veined).turned(x=turn / 4, y=turn).at(x, 0, z) for r, x, z, turn in rubble),
                *(ball(0.09, "gold", 4, 2).turned(x=30, z=20).at(x, 0.03, z) for x, z in nuggets))


def gold():
    coin = tube([(0.27, -0.04), (0.27, 0.04)], 10, "amber", caps=("glow_gold", "glow_gold"))
    return coin + emboss(star(0.25, 0.13), 0.15, "amber")


def diamond():
    def facet(band, side):
        return (("glass", "glow_cyan"), ("glow_ice", "glass"))[band][side % 2]

    return lathe([(0, -0.44), (0.29, 0.13), (0.16, 0.27)], 8, facet, caps=("glass", "ice"))


@dataclass(frozen=True)
class Chest:
    """A supply box. Base and lid share the closed box's origin: they meet at y = 0."""

    width: float
    depth: float
    paint: str
    trim: str
    gem: str
    straps: tuple

    def _layers(self, profile, paint, caps):
        return extrude(rectangle(self.width, self.depth, 0.05), profile, paint, caps=caps).turned(x=-90)

    def base(self):
        height = self.depth * 0.55
        tub = self._layers([(0.96, -height), (0.98, 0.05 - height), (0.92, 0.05 - height), (0.96, -0.05), (1.03, -0.05),
                            (1.03, 0), (0.84, 0), (0.8, -0.08)],
                           [self.trim, self.trim, self.paint, self.trim, self.trim, self.trim, "ink"], (self.trim, "glow_flame"))
        return tub + box(0.13, 0.12, 0.04, self.trim).at(0, -0.08, self.depth / 2 + 0.01)

    def lid(self):
        r, height = self.depth / 2, self.depth * 0.4
        arch = [(r, 0), (r * 0.92, height * 0.55), (r * 0.5, height), (-r * 0.5, height), (-r * 0.92, height * 0.55), (-r, 0)]
        straps = (plate(arch, 0.075, self.trim).scaled(1.07, 1.06, 1).at(0, 0.003, x * self.width) for x in self.straps)
        cover = join(plate(arch, self.width * 0.97, self.paint), *straps).turned(y=90)
        return cover + tube([(0.085, 0), (0.06, 0.04), (0, 0.06)], 6, [self.trim, self.gem]).at(0, 0.04, r + 0.005)

    def closed(self):
        return self.base() + self.lid()


CHESTS = {
    "box_small": Chest(0.56, 0.44, "bronze", "gold", "glow_gold", (0,)),
    "box_medium": Chest(0.7, 0.5, "blue", "silver", "glow_cyan", (-0.3, 0.3)),
    "box_big": Chest(0.86, 0.6, "violet", "gold", "glow_red", (-0.4, 0, 0.4)),
}


def reload_gate_post():
    mast = lathe([(0, -0.4), (0.26, -0.2), (0.26, -0.1), (0.12, 0), (0.1, 0.55), (0.17, 0.62), (0, 0.66)], 6,
                 ["steel_dark", "teal", "paper", "paper", "teal", "steel"])
    return join(mast, hoop(0.16, 0.04, 6, "glow_lime").at(y=0.25), ball(0.17, "glow_lime", 4, 2).scaled(1, 1.3, 1).at(y=0.86))


def boundary_pylon():
    return lathe([(0, -0.3), (0.14, -0.05), (0.14, 0.03), (0.06, 0.1), (0.1, 0.2), (0, 0.4)], 4,
                 ["steel_dark", "paper", "steel", "glow_red", "glow_red"]).turned(y=45)


def spawn_beacon():
    clamp = spike((0, 0, 0.47), (0, 0.03, 0.22), 0.1, "paper").turned(y=45)
    return join(hoop(0.36, 0.04, 12, "glow_cyan"), clamp.around(4), ball(0.09, "glow_ice", 4, 2))


def wall_emitter():
    beam = box(1, 0.16, 0.2, "purple_dark") + box(1, 0.07, 0.08, "glow_red").at(z=0.12)
    housing = tube([(0.14, -0.3), (0.27, -0.15), (0.27, 0.1), (0.17, 0.2), (0, 0.42)], 6,
                   ["steel_dark", "purple", "pink", "glow_red"])
    return join(beam, housing, limb([(0.36, 0, -0.05, 0.09), (0.38, 0, 0.2, 0.07), (0.28, 0, 0.42, 0)], 4, "pink").mirrored())


MODELS = {
    "asteroid_1": partial(asteroid, 1, (1, 0.95, 1)), "asteroid_2": partial(asteroid, 2, (1.05, 0.85, 0.9)),
    "asteroid_3": partial(asteroid, 3, (0.88, 1.05, 1)), "asteroid_4": partial(asteroid, 4, (1, 0.8, 1.05)),
    "asteroid_mined": asteroid_mined, "gold": gold, "diamond": diamond,
    **{name + suffix: build for name, chest in CHESTS.items()
       for suffix, build in (("", chest.closed), ("_base", chest.base), ("_lid", chest.lid))},
    "reload_gate_post": reload_gate_post, "boundary_pylon": boundary_pylon, "spawn_beacon": spawn_beacon,
    "wall_emitter": wall_emitter,
}
