"""A small kit for low-poly models made of closed, overlapping solids.

Axes: +x right, +y up, +z front. Angles are in degrees. Every builder returns a Shape; shapes are immutable, join
with `+` and are wound outward whichever way their points were given.

A `paint` is a palette name, a list with one name per band of the loft, or a function (band, side) -> name.
"""

import itertools
import math
from dataclasses import dataclass

import numpy as np
from scipy.spatial import ConvexHull
from scipy.spatial.transform import Rotation


@dataclass(frozen=True)
class Solid:
    """One closed surface: an array of points and (a, b, c, paint) triangles."""

    points: np.ndarray
    faces: list

    def outward(self):
        corners = self.points[[face[:3] for face in self.faces]]
        if np.linalg.det(corners).sum() > 0:
            return self
        return Solid(self.points, [(a, c, b, paint) for a, b, c, paint in self.faces])


class Shape:
    def __init__(self, solids):
        self.solids = tuple(solids)

    def __add__(self, other):
        return Shape(self.solids + other.solids)

    def _mapped(self, move):
        return Shape(Solid(move(solid.points), solid.faces).outward() for solid in self.solids)

    def at(self, x=0, y=0, z=0):
        return self._mapped(lambda points: points + (x, y, z))

    def scaled(self, *factors):
        """Takes one factor, or one for each axis."""
        return self._mapped(lambda points: points * factors)

    def turned(self, x=0, y=0, z=0):
        """About x (tips the top forward), then y (swings the front right), then z (lifts the right side)."""
        return self._mapped(Rotation.from_euler("xyz", (x, y, z), degrees=True).apply)

    def mirrored(self):
        """The shape together with its twin across x = 0."""
        return self + self.scaled(-1, 1, 1)

    def around(self, count, axis="y"):
        return join(*(self.turned(**{axis: 360 * i / count}) for i in range(count)))

    def bounds(self):
        points = np.vstack([solid.points for solid in self.solids])
        return points.min(axis=0), points.max(axis=0)

    def fitted(self, width):
        """Centred on the origin along z and scaled to this width."""
        low, high = self.bounds()
        return self.at(z=-(low[2] + high[2]) / 2).scaled(width / (high[0] - low[0]))

    def triangle_count(self):
        return sum(len(solid.faces) for solid in self.solids)


def join(*shapes):
    return Shape(solid for shape in shapes for solid in shape.solids)


# Outlines


def circle(sides, radius=1):
    """A regular polygon with a flat edge on top, so that it mirrors left to right."""
    angles = (2 * math.pi * (i + 0.5) / sides for i in range(sides))
    return [(radius * math.sin(angle), radius * math.cos(angle)) for angle in angles]


def star(outer, inner, tips=5):
    radii = enumerate([outer, inner] * tips)
    return [(r * math.sin(math.pi * i / tips), r * math.cos(math.pi * i / tips)) for i, r in radii]


def rectangle(width, height, corner=0):
    x, y = width / 2, height / 2
    half = [(x - corner, y), (x, y - corner), (x, corner - y), (x - corner, -y)] if corner else [(x, y), (x, -y)]
    return symmetric(half)


def symmetric(half):
    """Completes the right half of an outline."""
    return half + [(-x, y) for x, y in reversed(half) if x]


# Lofts


def _cap(points, ring):
    """Triangles that fill a flat ring, convex or not, wound like the ring (ear clipping)."""
    normal = np.cross(points[ring], points[np.roll(ring, -1)]).sum(axis=0)

    def turn(a, b, c):
        return np.cross(points[b] - points[a], points[c] - points[a]) @ normal

    def is_ear(a, b, c):
        others = (p for p in ring if p not in (a, b, c))
        covers = (min(turn(a, b, p), turn(b, c, p), turn(c, a, p)) > -1e-14 for p in others)
        return turn(a, b, c) > 1e-14 and not any(covers)

    ring = list(ring)
    while len(ring) > 2:
        corners = ((ring[i - 2], ring[i - 1], ring[i]) for i in range(len(ring)))
        ear = next(corner for corner in corners if is_ear(*corner))
        ring.remove(ear[1])
        yield ear


def _quad(points, a, b, c, d):
    """Splits along the shorter diagonal, which keeps mirror-image quads mirror images."""
    along_ac = np.linalg.norm(points[a] - points[c]) <= np.linalg.norm(points[b] - points[d]) + 1e-9
    halves = [(a, b, c), (a, c, d)] if along_ac else [(a, b, d), (b, c, d)]
    return [half for half in halves if len(set(half)) == 3]


def _colour(paint, band, side):
    if callable(paint):
        return paint(band, side)
    return paint if isinstance(paint, str) else paint[band]


def loft(rings, paint, caps=None, loop=False):
    """Skins rings of equally many points. A ring shrunk to a point is a tip; `loop` joins the last to the first.

    Open ends are filled with the two paints in `caps`, by default those of their bands.
    """
    sides = len(rings[0])
    points, rows = [], []
    for ring in rings:
        is_tip = np.allclose(ring, ring[0])
        rows.append([len(points) + (0 if is_tip else i) for i in range(sides)])
        points.extend(ring[:1] if is_tip else ring)
    points = np.array(points, dtype=float)

    faces = []
    for band, (near, far) in enumerate(itertools.pairwise(rows + rows[:1] if loop else rows)):
        for side in range(sides):
            halves = _quad(points, near[side - 1], near[side], far[side], far[side - 1])
            faces += [(*half, _colour(paint, band, side)) for half in halves]
    if not loop:
        caps = caps or (_colour(paint, 0, 0), _colour(paint, len(rows) - 2, 0))
        for row, cap in zip((rows[0][::-1], rows[-1]), caps):
            if row[0] != row[1]:
                faces += [(*triangle, cap) for triangle in _cap(points, row)]
    return Shape([Solid(points, faces).outward()])


def extrude(outline, profile, paint, **options):
    """Carries an (x, y) outline along z through (scale, z) stations."""
    return loft([[(x * scale, y * scale, z) for x, y in outline] for scale, z in profile], paint, **options)


def plate(outline, thickness, paint, **options):
    """An (x, y) outline given thickness along z."""
    return extrude(outline, [(1, -thickness / 2), (1, thickness / 2)], paint, **options)


def tube(profile, sides, paint, **options):
    """Spins (radius, z) stations about the z axis."""
    return extrude(circle(sides), profile, paint, **options)


def lathe(profile, sides, paint, **options):
    """Spins (radius, y) stations about the y axis."""
    return tube(profile, sides, paint, **options).turned(x=-90)


def hull(section, stations, paint, **options):
    """A fuselage: a unit (x, y) section carried through (z, half width, half height, y) stations."""
    return loft([[(u * w, y + v * h, z) for u, v in section] for z, w, h, y in stations], paint, **options)


def wing(stations, paint):
    """A diamond aerofoil carried through (x, y, leading z, trailing z, thickness) stations."""
    rings = []
    for x, y, lead, trail, thickness in stations:
        ridge = 0.35 * lead + 0.65 * trail
        rings.append([(x, y, lead), (x, y + thickness / 2, ridge), (x, y, trail), (x, y - thickness / 2, ridge)])
    return loft(rings, paint)


def limb(path, sides, paint, **options):
    """A bent rod through (x, y, z, radius) joints."""
    joints = np.array([joint[:3] for joint in path], dtype=float)
    headings = np.gradient(joints, axis=0)
    across = np.eye(3)[np.abs(headings).max(axis=0).argmin()]
    rings = []
    for joint, heading, (*_, radius) in zip(joints, headings, path):
        u = _unit(np.cross(heading, across))
        v = _unit(np.cross(heading, u))
        rings.append([joint + u * a + v * b for a, b in circle(sides, radius)])
    return loft(rings, paint, **options)


# Primitives


def box(width, height, depth, paint, bevel=0, **options):
    if not bevel:
        return plate(rectangle(width, height), depth, paint, **options)
    end = rectangle(width - 2 * bevel, height - 2 * bevel, bevel / 2)
    waist = rectangle(width, height, bevel)
    layers = [(end, -depth / 2), (waist, bevel - depth / 2), (waist, depth / 2 - bevel), (end, depth / 2)]
    return loft([[(x, y, z) for x, y in outline] for outline, z in layers], paint, **options)


def ball(radius, paint, sides=8, bands=5):
    """Bands count from the bottom."""
    angles = (math.pi * i / bands for i in range(bands + 1))
    return lathe([(radius * math.sin(angle), -radius * math.cos(angle)) for angle in angles], sides, paint)


def hoop(radius, thickness, sides, paint):
    """A ring of diamond section that lies flat, around the y axis."""
    profile = [(radius + thickness, 0), (radius, thickness), (radius - thickness, 0), (radius, -thickness)]
    return lathe(profile, sides, paint, loop=True)


def spike(base, tip, radius, paint, sides=4):
    return limb([(*base, radius), (*tip, 0)], sides, paint)


def emboss(outline, height, paint):
    """An (x, y) outline drawn to a point on both faces, like the star on a coin."""
    return extrude(outline, [(0, -height), (1, 0), (0, height)], paint)


def icosphere(paint, relief=lambda direction: 1):
    """80 triangles. `relief` gives the radius in a direction; `paint` names the colour of a face by its centre."""
    golden = (1 + math.sqrt(5)) / 2
    seeds = [np.roll((0, a, b), shift) for a in (-1, 1) for b in (-golden, golden) for shift in range(3)]
    middles = [a + b for a, b in itertools.combinations(seeds, 2) if np.linalg.norm(a - b) < 2.1]
    directions = np.array([_unit(point) for point in seeds + middles])
    points = np.array([direction * relief(direction) for direction in directions])
    faces = []
    for corners in sorted(sorted(simplex) for simplex in ConvexHull(directions).simplices.tolist()):
        if np.linalg.det(directions[corners]) < 0:
            corners.reverse()
        faces.append((*corners, paint(points[corners].mean(axis=0))))
    return Shape([Solid(points, faces)])


def _unit(vector):
    return vector / np.linalg.norm(vector)
