"""Fittings that several craft share."""

from kit import circle, hull, symmetric, tube, wing

# Unit fuselage sections: a sharp chine, and a squared-off barrel.
CHINED = symmetric([(0.42, 1), (1, 0), (0.55, -0.8)])
BARREL = symmetric([(0.55, 1), (1, 0.4), (1, -0.45), (0.55, -1)])


def engine(radius, length, paint="steel", trim="gold", glow="glow_flame", sides=6):
    """A nacelle that runs forward from its glowing nozzle at the origin."""
    profile = [(0.55, 0.02), (0.8, 0), (1, 0.2), (1, 0.72), (0.68, 1), (0, 1.06)]
    bands = ["steel_dark", trim, paint, paint, "steel_dark"]
    return tube([(r * radius, z * length) for r, z in profile], sides, bands, caps=(glow, paint))


def canopy(width, height, length, paint="glass"):
    """A teardrop of glass, centred on the origin."""
    stations = [(-0.5, 0, 0), (-0.27, 0.5, 1), (0.14, 0.44, 0.9), (0.5, 0, 0)]
    return hull(circle(6), [(z * length, w * width, h * height, 0) for z, w, h in stations], paint)


def fin(height, chord, paint, sweep=0.55):
    """A swept upright fin whose root runs forward from the origin."""
    back = -sweep * height
    return wing([(0, 0, chord, 0, chord * 0.17), (height, 0, back + chord * 0.36, back, chord * 0.07)], paint).turned(z=90)


def cannon(radius, length, tip="red", paint="steel_dark", sides=4):
    """A barrel that runs forward from the origin."""
    profile = [(radius, 0), (radius, length * 0.72), (radius * 1.35, length * 0.78), (radius * 1.1, length)]
    return tube(profile, sides, [paint, tip, tip])


def rocket(radius, length, paint, nose, sides=6):
    """A finless round, centred on the origin."""
    profile = [(radius * 0.7, -length / 2), (radius, -length * 0.3), (radius, length * 0.2), (0, length / 2)]
    return tube(profile, sides, ["steel_dark", paint, nose], caps=("glow_flame", nose))
