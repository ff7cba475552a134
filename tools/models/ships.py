"""The player's four ships and the transport that carries them home."""

from kit import ball, box, emboss, hull, join, lathe, limb, plate, star, tube, wing
from parts import BARREL, CHINED, cannon, canopy, engine, fin, rocket

SHIP_WIDTH = 1.25


def fighter():
    body = hull(
        CHINED,
        [(-0.5, 0.08, 0.05, 0.01), (-0.38, 0.14, 0.09, 0.01), (-0.02, 0.18, 0.115, 0), (0.28, 0.125, 0.08, -0.005),
         (0.5, 0.065, 0.048, -0.015), (0.7, 0, 0, -0.03)],
        ["sand", "paper", "paper", "paper", "red"], caps=("steel_dark", "red"))
    side = join(
        wing([(0.1, -0.01, 0.22, -0.36, 0.1), (0.26, -0.01, 0.03, -0.35, 0.075), (0.47, 0, -0.13, -0.36, 0.045),
              (0.625, 0.1, -0.3, -0.43, 0.02)], ["paper", "paper", "red"]),
        engine(0.085, 0.47).at(0.255, 0.012, -0.55),
        fin(0.26, 0.3, "red").turned(z=-17).at(0.07, 0.06, -0.42),
        cannon(0.02, 0.3).at(0.4, -0.025, -0.16))
    stripe = hull(CHINED, [(-0.36, 0.02, 0.02, 0.088), (-0.04, 0.05, 0.02, 0.1)], "red")
    return join(body, side.mirrored(), stripe, canopy(0.19, 0.1, 0.47).at(0, 0.085, 0.15)).fitted(SHIP_WIDTH)


def bomber():
    body = hull(
        BARREL,
        [(-0.5, 0.09, 0.06, 0.03), (-0.28, 0.18, 0.12, 0.01), (0.1, 0.21, 0.14, 0), (0.18, 0.205, 0.137, 0),
         (0.38, 0.17, 0.11, -0.01), (0.52, 0.08, 0.05, -0.03)],
        ["blue", "blue", "gold", "paper", "blue"], caps=("steel_dark", "gold"))
    side = join(
        wing([(0.15, 0, 0.25, -0.28, 0.14), (0.47, 0, 0.15, -0.22, 0.09), (0.56, 0, 0.12, -0.2, 0.07)],
             ["paper", "blue", "blue"]),
        engine(0.1, 0.6, "blue_dark").at(0.335, 0.05, -0.38),
        rocket(0.068, 0.54, "paper", "red").at(0.565, -0.01, 0.02),
        fin(0.2, 0.22, "gold", 0.35).turned(z=-6).at(0.25, 0.08, -0.56))
    tail = box(0.52, 0.03, 0.15, "paper").at(0, 0.1, -0.47)
    turret = ball(0.085, "steel", 6, 3).at(0, 0.14, -0.1) + cannon(0.018, 0.16, "gold").at(0, 0.175, -0.06)
    cockpit = canopy(0.27, 0.1, 0.32).at(0, 0.1, 0.3)
    return join(body, side.mirrored(), tail, turret, cockpit).fitted(SHIP_WIDTH)


def harvester():
    body = hull(
        BARREL,
        [(-0.48, 0.15, 0.09, 0), (-0.38, 0.24, 0.14, 0), (-0.02, 0.25, 0.15, 0), (0.04, 0.245, 0.148, 0),
         (0.2, 0.2, 0.12, -0.01), (0.28, 0.13, 0.08, -0.02)],
        ["steel", "gold", "ink", "gold", "paper"])
    drill = tube([(0.125, 0.26), (0.1, 0.36), (0.075, 0.37), (0.058, 0.47), (0, 0.62)], 6,
                 ["silver", "steel_dark", "silver", "red"]).at(y=-0.02)
    claw = hull(
        CHINED, [(-0.2, 0.06, 0.05, 0), (-0.1, 0.11, 0.09, 0), (0.14, 0.11, 0.09, 0), (0.22, 0.09, 0.07, 0)],
        ["steel", "orange", "paper"])
    pincer = limb([(0.52, 0, 0.17, 0.085), (0.49, 0, 0.38, 0.085), (0.27, 0, 0.58, 0)], 4, ["steel", "silver"])
    side = join(
        claw.at(x=0.515), pincer, box(0.26, 0.08, 0.17, "steel_dark").at(0.33, 0, -0.02),
        engine(0.105, 0.38, "steel", "orange").at(0.29, 0, -0.57))
    hopper = lathe([(0.19, 0.1), (0.22, 0.21), (0.17, 0.21), (0.15, 0.17)], 4, ["paper", "paper", "steel_dark"],
                   caps=("paper", "glow_gold")).at(z=-0.22)
    ore = lathe([(0.11, 0.17), (0.07, 0.24), (0, 0.27)], 5, "gold").at(z=-0.22)
    cockpit = ball(0.135, "glass", 8, 4).at(0, 0.11, 0.11)
    return join(body, drill, side.mirrored(), hopper, ore, cockpit).fitted(SHIP_WIDTH)


def scout():
    body = hull(
        CHINED,
        [(-0.42, 0.09, 0.07, 0), (-0.2, 0.14, 0.095, 0), (0.12, 0.11, 0.08, 0), (0.4, 0.055, 0.045, -0.01),
         (0.47, 0.043, 0.036, -0.012), (0.72, 0, 0, -0.02)],
        ["teal", "teal", "teal", "green_pale", "paper"])
    side = join(
        wing([(0.08, 0, -0.04, -0.44, 0.08), (0.36, 0, -0.04, -0.32, 0.055), (0.44, 0, 0, -0.25, 0.05),
              (0.58, 0, 0.1, -0.1, 0.035)], ["paper", "teal_dark", "teal"]),
        tube([(0, -0.24), (0.045, -0.08), (0.045, 0.14), (0, 0.38)], 6, ["teal_dark", "paper", "glow_lime"]).at(x=0.585),
        wing([(0.05, 0, 0.38, 0.2, 0.03), (0.23, 0.02, 0.22, 0.15, 0.015)], "paper"),
        fin(0.2, 0.2, "teal").turned(z=-48).at(0.08, 0.04, -0.46))
    drive = engine(0.115, 0.36, "steel", "paper", "glow_cyan", 8).at(0, 0.01, -0.6)
    dish = lathe([(0.02, 0), (0.02, 0.07), (0.125, 0.12), (0.1, 0.125), (0, 0.1)], 8,
                 ["steel", "paper", "paper", "steel"]) + ball(0.028, "glow_lime", 4, 3).at(y=0.135)
    cockpit = canopy(0.15, 0.09, 0.42, "gold").at(0, 0.065, 0.14)
    return join(body, side.mirrored(), drive, dish.turned(x=14).at(0, 0.06, -0.25), cockpit).fitted(SHIP_WIDTH)


def transport():
    # One skin runs from the bay's back wall, out over its lip and forward to the nose.
    body = hull(
        BARREL,
        [(-0.1, 0.76, 0.36, 0), (-1.45, 0.8, 0.38, 0), (-1.55, 0.84, 0.42, 0), (-1.55, 0.92, 0.5, 0),
         (-1.3, 0.95, 0.53, 0), (-0.3, 0.95, 0.53, 0), (-0.05, 0.95, 0.53, 0), (0.6, 0.88, 0.5, 0),
         (1.25, 0.58, 0.34, -0.05), (1.6, 0.25, 0.15, -0.12)],
        ["steel_dark", "glow_teal", "steel", "red", "paper", "red", "paper", "paper", "red"],
        caps=("glow_cyan", "steel_dark"))
    ramp = box(1.0, 0.05, 0.5, "steel").at(0, -0.42, -1.65)
    chevron = plate([(0, 0.12), (0.26, -0.04), (0.26, -0.14), (0, 0.02), (-0.26, -0.14), (-0.26, -0.04)], 0.02, "glow_lime")
    side = join(
        wing([(0.85, 0, 0.6, -0.9, 0.3), (1.3, 0, 0.1, -0.9, 0.18)], "sand"),
        engine(0.27, 1.6, sides=8).at(1.3, 0, -1.35),
        fin(0.6, 0.7, "red").turned(z=-14).at(0.62, 0.36, -1.25),
        box(0.06, 0.1, 0.7, "glow_cyan").at(0.94, 0.16, -0.8))
    badge = tube([(0.38, 0), (0.36, 0.04)], 10, "blue") + emboss(star(0.3, 0.13), 0.07, "gold").at(z=0.04)
    bridge = hull(BARREL, [(0.05, 0.25, 0.1, 0.48), (0.25, 0.4, 0.2, 0.52), (0.65, 0.4, 0.2, 0.5), (1.1, 0.25, 0.08, 0.34)],
                  ["steel", "paper", "glass"])
    return join(body, ramp, chevron.turned(x=90).at(0, -0.39, -1.7), side.mirrored(), bridge,
                badge.turned(x=-90, y=180).at(0, 0.52, -0.8)).at(z=0.15)


MODELS = {
    "ship_fighter": fighter, "ship_bomber": bomber, "ship_harvester": harvester, "ship_scout": scout,
    "transport": transport,
}
