"""Show pieces for the menus: awards, the egg, the ship's pedestal and the scramble monitor."""

from functools import partial

from kit import ball, box, circle, emboss, extrude, join, lathe, limb, loft, plate, rectangle, spike, star, tube


def pedestal():
    profile = [(0.96, 0), (1, 0.03), (1, 0.1), (0.98, 0.12), (0.82, 0.12), (0.785, 0.12), (0.55, 0.12)]
    return lathe(profile, 32, ["ink", "wall_dark", "pad", "pad", "glow_teal", "pad"], caps=("ink", "deck"))


def trophy(metal, glint, accent, wings):
    def polished(band, side):
        return glint if side == 6 and 5 <= band <= 7 else metal

    plinth = box(0.5, 0.17, 0.42, "steel_dark", 0.025).at(y=0.085) + box(0.28, 0.08, 0.02, metal).at(0, 0.085, 0.21)
    cup = lathe([(0.18, 0.17), (0.15, 0.22), (0.05, 0.28), (0.05, 0.38), (0.1, 0.41), (0.06, 0.45), (0.22, 0.56), (0.28, 0.74),
                 (0.29, 0.93), (0.33, 1), (0.27, 1), (0, 0.75)], 10, polished)
    feathers = (limb([(0.22, 0.74 - 0.08 * i, 0, 0.04), (0.42 - 0.02 * i, 0.86 - 0.14 * i, 0, 0.065),
                      (0.56 - 0.02 * i, 1.04 - 0.22 * i, 0, 0)], 4, metal) for i in range(wings))
    return join(plinth, cup, join(*feathers).mirrored(), emboss(star(0.15, 0.07), 0.06, accent).at(0, 0.77, 0.285))


def medal():
    disc = tube([(0.24, -0.03), (0.25, -0.05), (0.31, -0.04), (0.31, 0.04), (0.25, 0.05), (0.24, 0.03)], 14, "gold",
                caps=("amber", "amber")) + emboss(star(0.22, 0.1), 0.12, "paper")
    ribbon = plate([(-0.09, 0.2), (0.09, 0.2), (0.34, 0.7), (0.12, 0.7)], 0.025, "red")
    clasp = box(0.24, 0.09, 0.09, "gold").at(y=0.32)
    other = plate([(-0.09, 0.2), (0.09, 0.2), (-0.12, 0.7), (-0.34, 0.7)], 0.025, "blue").at(z=-0.02)
    return join(disc, ribbon.at(z=0.01), other, clasp).at(y=-0.195)


def egg():
    def ring(radius, y, zigzag=0):
        return [(x, y + zigzag * (-1) ** i, z) for i, (x, z) in enumerate(circle(14, radius))]

    rings = [ring(0, -0.45), ring(0.18, -0.41), ring(0.31, -0.28), ring(0.35, -0.15, 0.045), ring(0.355, -0.03, 0.045),
             ring(0.335, 0.07, 0.045), ring(0.31, 0.14, 0.045), ring(0.22, 0.32), ring(0.11, 0.42), ring(0, 0.45)]
    return loft(rings, ["paper", "paper", "paper", "teal", "paper", "gold", "paper", "paper", "paper"])


def tv_monitor():
    case = extrude(rectangle(1.2, 0.9, 0.1), [(0.6, -0.4), (1, -0.1), (1, 0.14), (0.94, 0.2), (0.84, 0.2), (0.8, 0.15)],
                   ["crimson", "red", "paper", "paper", "ink"], caps=("steel_dark", "glow_screen"))
    aerial = spike((0, 0.42, 0), (0.3, 0.82, 0), 0.025, "silver") + ball(0.045, "gold", 4, 3).at(0.29, 0.81)
    foot = box(0.16, 0.1, 0.34, "steel").at(0.36, -0.49)
    return join(case, (aerial + foot).mirrored(), ball(0.11, "steel", 6, 3).at(y=0.45))


MODELS = {
    "pedestal": pedestal,
    "trophy_gold": partial(trophy, "gold", "glow_flame", "red", 3),
    "trophy_silver": partial(trophy, "silver", "glow_white", "blue", 2),
    "trophy_bronze": partial(trophy, "bronze", "tan", "paper", 1),
    "medal": medal, "egg": egg, "tv_monitor": tv_monitor,
}
