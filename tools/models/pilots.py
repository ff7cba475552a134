"""The four pilots and the Emperor: big heads on small bodies, standing on y = 0 and facing +z."""

from kit import ball, box, emboss, hoop, hull, join, lathe, limb, loft, plate, spike, star, symmetric, tube
from parts import CHINED

NECK = 0.45
HEAD_CENTRE = 0.68


def _figure(body, head):
    """Sets a head modelled about the origin on its body, chin up for a camera above, and makes the whole 1 high."""
    whole = body + head.turned(x=-8).at(y=HEAD_CENTRE)
    low, high = whole.bounds()
    return whole.at(y=-low[1]).scaled(1 / (high[1] - low[1]))


def _torso(girth, coat, chest, belt="brown_dark"):
    def paint(band, side):
        if band == 1:
            return belt
        return chest if side == 4 else coat

    profile = [(0.6, 0.08), (0.96, 0.16), (1, 0.21), (0.92, 0.34), (0.6, NECK + 0.03)]
    return lathe([(r * girth, y) for r, y in profile], 8, paint) + box(0.08, 0.07, 0.03, "gold").at(0, 0.185, girth * 0.92)


def _feet(paint):
    foot = hull(CHINED, [(-0.05, 0.04, 0.06, 0.048), (0.08, 0.075, 0.045, 0.036), (0.19, 0.06, 0.02, 0.016)], paint)
    return foot.turned(y=18).at(x=0.09).mirrored()


def _arms(girth, sleeve, hand, waving=True):
    """One arm hangs; the other waves, or hangs too."""
    x = girth * 0.7
    paint = [sleeve, hand, hand]
    down = limb([(x, 0.41, 0, 0.055), (x + 0.11, 0.3, 0.02, 0.075), (x + 0.14, 0.22, 0.04, 0.065), (x + 0.13, 0.13, 0.06, 0)], 5, paint)
    up = limb([(x, 0.34, 0, 0.055), (x + 0.14, 0.4, 0.04, 0.07), (x + 0.22, 0.49, 0.06, 0.07), (x + 0.26, 0.62, 0.07, 0)], 5, paint)
    return down + (up if waving else down).scaled(-1, 1, 1)


def _scarf(radius, paint):
    collar = lathe([(radius * 0.85, -0.05), (radius, 0), (radius * 0.85, 0.05)], 8, paint)
    tail = plate([(0, 0.02), (0.14, 0.07), (0.3, 0.04), (0.24, 0), (0.3, -0.07), (0.14, -0.03), (0, -0.04)], 0.03, paint)
    return (collar + tail.turned(y=25, z=8).at(radius * 0.7, 0, -0.07)).at(y=NECK)


def _eye(radius, iris="white"):
    """Looks along +z."""
    white = tube([(radius, -0.05), (radius, 0.015)], 8, iris)
    pupil = tube([(radius * 0.56, 0), (radius * 0.56, 0.024)], 6, "ink").at(x=-radius * 0.15)
    glint = tube([(radius * 0.2, 0.028), (0, 0)], 4, "glow_white").at(0, radius * 0.22)
    return white + pupil + glint


def _goggles(frame, lens="glass"):
    glass = tube([(0.08, -0.05), (0.08, 0.035), (0.058, 0.04)], 8, frame, caps=(frame, lens))
    return glass.turned(y=14).at(x=0.085).mirrored()


def _flying_cap(radius, paint):
    dome = lathe([(1.0, 0.36), (0.94, 0.56), (0.66, 0.92), (0, 1.1)], 10, ["brown_dark", paint, paint]).scaled(radius)
    flap = tube([(0.085, -0.03), (0.07, 0.035)], 6, paint).scaled(1, 1.5, 1).turned(y=90).at(radius * 0.96, 0.01, -0.02)
    return dome + flap.mirrored()


def _beak(width, length, paint):
    return hull(CHINED, [(-0.04, width, width * 0.8, 0), (length * 0.5, width * 0.7, width * 0.55, 0), (length, 0, 0, -0.025)], paint)


def _tail_fan(paints, length, lift):
    feathers = (limb([(0, 0, 0, 0.04), (0, 0, -length * 0.65, 0.075), (0, 0, -length, 0)], 4, paint).turned(x=lift, y=swing)
                for paint, swing in zip(paints, (-30, 0, 30)))
    return join(*feathers).at(0, 0.18, -0.14)


def pigeon():
    body = join(_torso(0.22, "teal", "paper"), _feet("orange"), _arms(0.22, "teal", "steel_pale"), _scarf(0.21, "red"),
                _tail_fan(("steel", "steel_pale", "steel"), 0.26, 15))
    head = join(ball(0.25, "steel_pale", 10, 5), _flying_cap(0.255, "brown"),
                _goggles("gold").turned(x=-32).at(0, 0.185, 0.185),
                _eye(0.072).turned(y=22).at(0.1, 0.005, 0.218).mirrored(), _beak(0.055, 0.13, "orange").at(0, -0.08, 0.23))
    return _figure(body, head)


def owl():
    body = join(_torso(0.27, "blue", "tan"), _feet("gold"), _arms(0.27, "blue", "brown", waving=False), _scarf(0.25, "gold"),
                _tail_fan(("brown",) * 3, 0.24, 5))
    disc = tube([(0.14, -0.08), (0.14, 0)], 8, "tan") + _eye(0.098, "glow_gold").at(z=0.005)
    tuft = limb([(0.02, 0.07, 0.24, 0.02), (0.17, 0.17, 0.17, 0.06), (0.33, 0.32, 0.08, 0)], 4, ["paper", "brown_dark"])
    head = join(ball(0.25, "brown", 10, 5).scaled(1.2, 1, 1), (disc.turned(y=14).at(0.125, 0, 0.225) + tuft).mirrored(),
                _goggles("silver").turned(x=-55).at(0, 0.22, 0.09), _beak(0.045, 0.12, "orange").turned(x=35).at(0, -0.07, 0.25))
    return _figure(body, head)


def chicken():
    body = join(_torso(0.26, "gold", "blue"), _feet("gold"), _arms(0.26, "paper", "paper"), _scarf(0.22, "teal"),
                _tail_fan(("paper", "red", "paper"), 0.36, 45))
    comb = plate([(-0.17, 0), (-0.23, 0.14), (-0.14, 0.19), (-0.08, 0.12), (-0.06, 0.23), (0.03, 0.24), (0.06, 0.13),
                  (0.12, 0.2), (0.2, 0.15), (0.14, 0)], 0.085, "red").turned(y=90, z=14).at(y=0.17)
    strap = lathe([(0.243, 0.07), (0.2, 0.15)], 10, "brown_dark")
    wattle = ball(0.04, "red", 5, 3).scaled(1, 1.6, 1).at(0.025, -0.17, 0.22)
    head = join(ball(0.24, "paper", 10, 5), comb, strap, _goggles("steel", "glow_cyan").scaled(0.85).turned(x=-30).at(0, 0.155, 0.18),
                (_eye(0.066).turned(y=24).at(0.1, 0, 0.208) + wattle).mirrored(), _beak(0.065, 0.14, "gold").at(0, -0.075, 0.22))
    return _figure(body, head)


def lizard():
    tail = limb([(0, 0.17, -0.08, 0.1), (0.15, 0.09, -0.2, 0.08), (0.36, 0.08, -0.16, 0.07), (0.5, 0.19, -0.08, 0.055),
                 (0.46, 0.38, -0.04, 0)], 5, ["green", "teal_dark", "green", "orange"])
    body = join(_torso(0.19, "violet", "green_pale"), _feet("green"), _arms(0.19, "violet", "green"), _scarf(0.19, "teal"), tail)
    skull = hull(symmetric([(0.5, 1), (0.95, 0.4), (1, -0.25), (0.97, -0.36), (0.6, -1)]),
                 [(-0.2, 0.12, 0.1, -0.03), (-0.08, 0.25, 0.19, -0.03), (0.1, 0.22, 0.16, -0.04), (0.38, 0.13, 0.085, -0.1),
                  (0.43, 0.1, 0.06, -0.1)],
                 lambda band, side: "green_pale" if side in (4, 5, 6) else "green")
    grin = plate(symmetric([(0, -0.012), (0.09, -0.005), (0.15, 0.035), (0.1, -0.035), (0, -0.05)]), 0.06, "ink")
    grin = grin.scaled(0.72).at(0, -0.11, 0.412)
    eye = ball(0.105, "green", 6, 4) + _eye(0.08, "glow_flame").at(z=0.085)
    crest = join(*(spike((0, y, z), (0, y + 0.24, z - 0.1), 0.075, "orange") for y, z in ((0.1, 0.09), (0.13, -0.02), (0.05, -0.13))))
    headset = tube([(0.08, 0), (0.065, 0.06)], 6, "steel", caps=("steel", "gold")).turned(y=90).at(0.23, -0.02, -0.02)
    aerial = spike((0.27, 0, -0.02), (0.31, 0.3, -0.06), 0.018, "silver")
    return _figure(body, join(skull, grin, crest, aerial, (eye.turned(y=14).at(0.13, 0.13, 0.1) + headset).mirrored()))


def _cape():
    def fold(half_width, back, y):
        outer = [(half_width, y, 0.04), (half_width * 0.75, y, -back * 0.75), (0, y, -back)]
        outer += [(-x, y, z) for x, y, z in outer[1::-1]]
        return outer + [(x * 0.88, y, z + 0.035) for x, y, z in reversed(outer)]

    return loft([fold(0.44, 0.36, 0.02), fold(0.33, 0.27, 0.3), fold(0.2, 0.2, NECK + 0.02), fold(0.4, 0.34, 0.76)],
                lambda band, side: "pink" if side > 5 else "purple_dark")


def emperor():
    sceptre = limb([(0.33, 0.02, 0.14, 0.016), (0.38, 0.52, 0.18, 0.02)], 4, "gold") + ball(0.065, "glow_pink", 4, 2).at(0.385, 0.56, 0.185)
    body = join(_torso(0.24, "purple", "paper", "ink"), _feet("ink"), _arms(0.24, "purple", "paper", waving=False), _cape(), sceptre,
                emboss(star(0.07, 0.03), 0.035, "gold").at(0, 0.34, 0.215))
    ear = plate([(-0.1, 0), (0.1, 0), (0.02, 0.23)], 0.07, "steel") + plate([(-0.05, 0.03), (0.06, 0.03), (0.018, 0.16)], 0.02, "pink").at(z=0.035)
    eye = (plate([(-0.07, -0.02), (0.08, 0.055), (0.065, -0.025), (0, -0.05)], 0.06, "glow_lime")
           + box(0.022, 0.065, 0.01, "ink").at(0.005, -0.014, 0.033) + box(0.19, 0.03, 0.07, "ink").turned(z=26).at(0, 0.03, 0.005))
    whiskers = join(*(spike((0.1, -0.09, 0.22), (0.38, y, 0.2), 0.012, "paper", 3) for y in (-0.04, -0.14)))
    cheek = ball(0.065, "paper", 6, 3).scaled(1.15, 0.8, 1).at(0.052, -0.1, 0.21)
    fang = spike((0.055, -0.13, 0.24), (0.055, -0.21, 0.245), 0.02, "white", 3)
    side = join(ear.turned(z=-24).at(0.18, 0.13, 0.02), eye.turned(y=20).at(0.115, 0.02, 0.205), whiskers, cheek, fang)
    crown = lathe([(0.085, 0.2), (0.1, 0.27)], 5, "gold") + spike((0, 0.26, 0.07), (0, 0.37, 0.1), 0.04, "gold", 3).around(5)
    nose = plate([(-0.035, 0), (0.035, 0), (0, -0.04)], 0.04, "pink").at(0, -0.05, 0.26)
    return _figure(body, join(ball(0.24, "steel", 10, 5).scaled(1.2, 0.95, 1), side.mirrored(), crown, nose))


MODELS = {
    "pilot_pigeon": pigeon, "pilot_owl": owl, "pilot_chicken": chicken, "pilot_lizard": lizard, "pilot_emperor": emperor,
}
