"""Solid shots, which fly along +z, and debris."""

from functools import partial

from kit import ball, box, emboss, hoop, join, lathe, loft, spike, star, tube
from parts import fin, rocket


def _fins(height, chord, paint, z):
    return fin(height, chord, paint, 0.4).turned(z=45).at(z=z).around(4, "z")


def missile(paint, trim):
    return rocket(0.075, 0.55, paint, trim) + _fins(0.18, 0.22, trim, -0.23)


def grenade():
    shell = ball(0.17, lambda band, side: ("teal_dark", "teal")[(band + side) % 2])
    fuse = lathe([(0.06, 0.14), (0.06, 0.22)], 6, "silver", caps=("silver", "glow_red"))
    return join(shell, fuse, hoop(0.055, 0.018, 6, "gold").turned(x=90).at(0.1, 0.22))


def area_bomb(scale, paint, band):
    shell = tube([(0.05, -0.24), (0.15, -0.05), (0.17, 0.04), (0.16, 0.12), (0.1, 0.22), (0, 0.26)], 8,
                 [paint, paint, band, paint, "paper"])
    return (shell + _fins(0.2, 0.2, band, -0.22)).scaled(scale)


def chain_bomb():
    bead = ball(0.115, ["violet", "glow_cyan", "violet"], 6, 3).at(z=0.18)
    return (bead + box(0.05, 0.05, 0.16, "silver").at(z=0.06)).around(3)


def crusher():
    """A saw blade that lies flat, to be spun about y."""
    blade = emboss(star(0.36, 0.24, 8), 0.07, "silver").turned(x=90)
    return blade + lathe([(0.17, -0.06), (0.17, 0.06), (0.08, 0.1)], 8, "orange", caps=("orange", "glow_flame"))


def miner():
    """A drill, to be spun about z."""
    bit = tube([(0.08, -0.26), (0.12, -0.2), (0.12, -0.05), (0.17, -0.04), (0.1, 0.12), (0, 0.32)], 6,
               lambda band, side: "gold" if band < 3 else ("silver", "steel")[(band + side) % 2], caps=("glow_flame", "silver"))
    return bit + spike((0, 0.08, -0.1), (0, 0.22, -0.28), 0.06, "orange").around(3, "z")


def shard():
    """White, so that it takes any tint."""
    waist = [(-0.09, 0, -0.03), (0.02, 0.06, 0.02), (0.1, -0.03, -0.05)]
    return loft([[(0.02, 0, -0.12)] * 3, waist, [(-0.02, 0, 0.18)] * 3], "white")


MODELS = {
    "missile": partial(missile, "paper", "red"), "foe_missile": partial(missile, "purple", "pink"), "grenade": grenade,
    "area_bomb": partial(area_bomb, 1, "blue", "gold"), "area_bomb_big": partial(area_bomb, 1.45, "red", "gold"),
    "chain_bomb": chain_bomb, "crusher": crusher, "miner": miner, "shard": shard,
}
