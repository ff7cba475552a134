"""The Emperor's fleet: purple and hot pink, each told from the others by its outline from above."""

from kit import ball, box, hull, join, lathe, limb, plate, spike, symmetric, tube, wing
from parts import BARREL, CHINED, cannon, canopy, engine, fin, rocket

ENEMY_WIDTH = 0.92


def _thruster(radius, length):
    return tube([(radius * 0.7, 0), (radius, length * 0.3), (radius * 0.8, length)], 5, ["pink", "steel"],
                caps=("glow_flame", "steel"))


def mine():
    core = ball(0.27, ["purple_dark", "purple", "pink", "purple", "purple_dark"])
    belt = spike((0, 0, 0.2), (0, 0, 0.47), 0.085, "pink").around(8)
    upper = spike((0, 0.14, 0.14), (0, 0.32, 0.3), 0.07, "pink").turned(y=22.5).around(4)
    return join(core, belt, upper, upper.scaled(1, -1, 1), ball(0.11, "glow_red", 6, 3).at(y=0.25))


def simple_static():
    """A saucer with a cat's ears."""
    saucer = lathe([(0, -0.14), (0.3, -0.09), (0.43, 0), (0.34, 0.06), (0.2, 0.11)], 10,
                   ["purple_dark", "purple_dark", "pink", "purple"])
    dome = lathe([(0.2, 0.09), (0.15, 0.21), (0, 0.26)], 8, "glass")
    ear = spike((0.14, 0.1, -0.12), (0.27, 0.36, -0.24), 0.11, "purple")
    lamps = ball(0.05, "glow_flame", 4, 2).at(0, 0.085, 0.29).around(5)
    return join(saucer, dome, ear.mirrored(), lamps)


def simple_moving():
    """A crescent, built for sliding sideways."""
    body = hull(CHINED, [(-0.28, 0.06, 0.05, 0), (-0.08, 0.15, 0.11, 0), (0.1, 0.11, 0.08, 0), (0.26, 0, 0, 0)],
                ["purple_dark", "purple", "pink"])
    blade = wing([(0.06, 0, 0.06, -0.28, 0.12), (0.26, 0, 0.08, -0.22, 0.1), (0.38, 0, 0.18, -0.1, 0.07),
                  (0.46, 0, 0.42, 0.12, 0.03)], ["purple", "purple", "pink"])
    return join(body, blade.mirrored(), canopy(0.17, 0.09, 0.3).at(0, 0.09, -0.02),
                _thruster(0.075, 0.2).at(z=-0.4)).fitted(ENEMY_WIDTH)


def war_static():
    """A squat gunboat between two heavy cannon."""
    body = hull(BARREL, [(-0.36, 0.14, 0.08, 0), (-0.24, 0.23, 0.14, 0), (0.08, 0.23, 0.14, 0), (0.26, 0.12, 0.07, 0)],
                ["purple_dark", "purple", "pink"])
    pod = hull(CHINED, [(-0.4, 0.06, 0.06, 0), (-0.26, 0.125, 0.13, 0), (0.1, 0.125, 0.13, 0)], ["pink", "purple_dark"])
    side = (pod + cannon(0.065, 0.38, "glow_pink", "steel").at(z=0.08)).at(x=0.335)
    return join(body, side.mirrored(), canopy(0.24, 0.09, 0.3).at(0, 0.13, -0.02),
                fin(0.16, 0.2, "pink").at(0, 0.1, -0.34)).fitted(ENEMY_WIDTH)


def war_moving():
    """A dart: the hostile answer to the fighter."""
    body = hull(CHINED, [(-0.34, 0.08, 0.05, 0), (-0.08, 0.16, 0.11, 0), (0.26, 0.075, 0.06, 0), (0.52, 0, 0, -0.01)],
                ["purple", "purple", "pink"])
    side = join(
        wing([(0.08, 0, 0.16, -0.28, 0.09), (0.32, 0, -0.08, -0.28, 0.05), (0.46, 0.05, -0.24, -0.42, 0.02)],
             ["purple", "pink"]),
        _thruster(0.07, 0.34).at(0.18, 0.035, -0.44),
        cannon(0.032, 0.32, "glow_pink", "steel").at(0.3, 0, -0.1))
    return join(body, side.mirrored(), canopy(0.15, 0.08, 0.34).at(0, 0.085, 0.05),
                fin(0.2, 0.22, "pink").at(0, 0.05, -0.32)).fitted(ENEMY_WIDTH)


def tower_base():
    platform = lathe([(0, -0.42), (0.24, -0.26), (0.39, -0.2), (0.39, -0.12), (0.3, -0.07), (0.25, -0.07), (0.17, 0)], 8,
                     ["steel_dark", "steel_dark", "purple_dark", "steel", "glow_pink", "steel_dark"])
    strut = limb([(0, -0.13, 0.3, 0.1), (0, -0.13, 0.47, 0.08), (0, -0.28, 0.6, 0)], 4, ["purple", "pink"])
    return platform + strut.turned(y=45).around(4)


def tower_laser_head():
    dome = lathe([(0.18, -0.02), (0.23, 0.07), (0.18, 0.2), (0.08, 0.25)], 8, ["purple_dark", "purple", "purple"],
                 caps=("purple", "glow_cyan"))
    barrel = tube([(0.09, 0.12), (0.08, 0.28), (0.045, 0.3), (0.045, 0.44), (0.08, 0.46), (0.06, 0.56)], 6,
                  ["pink", "pink", "steel_pale", "pink", "pink"], caps=("pink", "glow_pink"))
    return join(dome, barrel.at(y=0.1), fin(0.15, 0.2, "pink").turned(z=-40).at(0.1, 0.14, -0.2).mirrored())


def tower_missile_head():
    mount = lathe([(0.15, -0.02), (0.15, 0.14), (0.07, 0.24)], 6, "purple_dark", caps=("purple", "glow_cyan"))
    rack = join(box(0.23, 0.18, 0.36, ["pink", "purple", "purple_dark"], 0.03),
                rocket(0.058, 0.4, "paper", "pink", 4).at(0.055, 0.01, 0.18).mirrored())
    return mount + rack.turned(x=-14).at(0.22, 0.13, -0.03).mirrored()


def _cat_face():
    """The imperial crest, two units wide, facing +z."""
    head = symmetric([(0, 0.55), (0.4, 0.55), (0.9, 1.15), (1, 0), (0.6, -0.6), (0, -0.8)])
    eye = plate([(0.16, -0.05), (0.74, 0.28), (0.62, -0.12)], 0.1, "glow_flame").at(z=0.22)
    nose = plate([(-0.15, -0.28), (0.15, -0.28), (0, -0.48)], 0.1, "pink").at(z=0.22)
    return join(plate(head, 0.4, "gold", caps=("purple_dark", "steel")), eye.mirrored(), nose)


def flagship():
    body = hull(
        CHINED,
        [(-2.8, 0.9, 0.45, 0), (-2.1, 1.5, 0.7, 0), (0, 1.45, 0.65, 0), (0.25, 1.38, 0.62, 0), (2, 0.7, 0.38, -0.05),
         (3.2, 0, 0, -0.15)],
        ["purple_dark", "purple", "gold", "purple", "pink"])
    claws = join(*(limb([(x, 0, 1.1, 0.2), (x * 1.2, 0.1, 1.8, 0.17), (x * 1.1, -0.2, 2.5, 0)], 4, ["silver", "pink"])
                   for x in (-0.32, 0, 0.32)))
    paw = hull(BARREL, [(-1.9, 0.25, 0.2, 0), (-1.3, 0.55, 0.42, 0), (0.5, 0.6, 0.42, 0), (0.75, 0.6, 0.42, 0),
                        (1.3, 0.5, 0.28, 0)], ["pink", "purple", "gold", "purple_dark"])
    turret = lathe([(0.34, 0), (0.3, 0.2), (0.14, 0.3)], 6, "steel", caps=("steel", "glow_pink"))
    turret += cannon(0.06, 0.75, "glow_pink").at(0.12, 0.15, 0.1).mirrored()
    side = join(
        wing([(1, 0, 0.7, -2.3, 0.7), (2.2, 0, 0, -2, 0.45), (2.45, 0, 0, -1.9, 0.42), (3.2, 0, 0.3, -1.5, 0.3)],
             ["purple_dark", "pink", "purple_dark"]),
        (paw + claws).at(x=3.4), turret.at(1.85, 0.15, -0.9), turret.at(3.4, 0.4, -0.3),
        fin(1, 1.1, "pink").turned(z=-15).at(3.4, 0.3, -1.7),
        engine(0.48, 1.6, "steel", "pink", "glow_pink", 8).at(1.25, 0.1, -3.2),
        box(0.08, 0.08, 1.5, "glow_pink").turned(x=7, y=-17).at(0.72, 0.33, 1.1))
    castle = hull(BARREL, [(-2.3, 0.5, 0.3, 0.8), (-1.9, 0.8, 0.6, 1), (-1.1, 0.8, 0.6, 1), (-0.3, 0.6, 0.2, 0.65)],
                  "purple_dark")
    return join(body, side.mirrored(), castle, _cat_face().scaled(1.15).turned(x=-42).at(0, 1.45, -0.65),
                turret.at(0, 0.48, 1), engine(0.6, 1.2, "steel", "pink", "glow_pink", 8).at(0, 0.05, -3.3))


MODELS = {
    "enemy_mine": mine, "enemy_simple_static": simple_static, "enemy_simple_moving": simple_moving,
    "enemy_war_static": war_static, "enemy_war_moving": war_moving, "tower_base": tower_base,
    "tower_laser_head": tower_laser_head, "tower_missile_head": tower_missile_head, "flagship": flagship,
}
