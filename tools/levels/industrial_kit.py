"""Pieces of built places shared by the city, the canyon road, the airfield and the refinery: a
block of roofs, a water tower, a pipe rack, a group of tanks, a hangar, a parked plane...

Each piece is laid whole or not at all: when one of its shapes would cover a kept road or
point, the shapes it laid so far are taken back. Repeated props keep one shape kind and size,
so the renderer draws them as instances of one mesh."""
import math

import geometry as g

STEEL = (0.52, 0.54, 0.56, 1)
RUST = (0.55, 0.38, 0.24, 1)
CHARRED = (0.16, 0.14, 0.13, 1)
GLASS = (0.14, 0.17, 0.2, 1)
FLAME = (1.0, 0.62, 0.18, 1)
PAINT = (0.92, 0.92, 0.88, 1)
SEE_THROUGH = 8  # the rifle's ray and the eye pass: rails, catwalks, fences
FLAT = 4  # lies flat on the ground: out of the navigation mesh and of the rifle's sight


def offset(x, z, yaw, lx, lz):
    """The point lx across, lz along from (x, z) for a piece turned by yaw degrees."""
    m = g.euler_matrix((0, yaw, 0))
    return x + m[0][0] * lx + m[0][2] * lz, z + m[2][0] * lx + m[2][2] * lz


def whole(e, build):
    """Runs build(); when it reports a shape that could not be laid, takes back all it laid."""
    n = len(e.geometry)
    if build():
        return True
    del e.geometry[n:]
    return False


def stand(e, name, size, x, z, base=0.0, yaw=0.0, **kw):
    """A box standing on `base`."""
    return e.box(name, size, (x, base + size[1] / 2, z), rot=(0, yaw, 0), **kw)


def post(e, name, diameter, height, x, z, base=0.0, **kw):
    """An upright cylinder standing on `base`."""
    return e.cylinder(name, diameter, height, (x, base + height / 2, z), **kw)


def lying(e, name, diameter, length, x, y, z, yaw=0.0, **kw):
    """A cylinder on its side, its axis along the piece's length (z turned by yaw)."""
    return e.cylinder(name, diameter, length, (x, y, z), rot=(90, yaw, 0), **kw)


# ---- the city -------------------------------------------------------------------------------
def parapets(e, x0, x1, z0, z1, top, gaps=(), color=(0.56, 0.55, 0.53, 1)):
    """A low wall round a roof's edge; gaps ((side, centre, width)) leave a way onto a bridge.
    Sides: "w", "e" (x0, x1; centres along z), "s", "n" (z0, z1; centres along x)."""
    t, h = 0.4, 1.0
    edges = {"w": (x0 + t / 2, z0, z1, True), "e": (x1 - t / 2, z0, z1, True),
             "s": (z0 + t / 2, x0, x1, False), "n": (z1 - t / 2, x0, x1, False)}
    for side, (at, a, b, along_z) in edges.items():
        cuts = sorted((c - w / 2, c + w / 2) for s, c, w in gaps if s == side)
        spans, start = [], a
        for lo, hi in cuts:
            spans.append((start, lo))
            start = hi
        spans.append((start, b))
        for lo, hi in spans:
            if hi - lo < 1:
                continue
            mid, length = (lo + hi) / 2, hi - lo
            size = (t, h, length) if along_z else (length, h, t)
            x, z = (at, mid) if along_z else (mid, at)
            e.box("parapet", size, (x, top + h / 2, z), color=color, tag="blocker", check=False)


def building(e, name, x0, x1, z0, z1, height, color, cap=True, windows=True):
    """A building from the street up; its roof a concrete cap a little over its walls. Without
    `windows` it is scenery far off: its walls' pattern shows windows enough, and the game lays
    no panes on a plain wall."""
    cx, cz, sx, sz = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0

    def build():
        tag = "building_blocker" if windows else "wall"
        if not stand(e, name, (sx, height, sz), cx, cz, color=color, tag=tag):
            return False
        return not cap or stand(e, "roof_cap", (sx + 0.6, 0.5, sz + 0.6), cx, cz, height,
                                color=(0.46, 0.46, 0.46, 1), tag="wall")

    return whole(e, build)


def water_tower(e, x, z, base, color=(0.45, 0.35, 0.3, 1)):
    """A timber tank on four steel legs, as they stand on city roofs."""
    legs, tank, span = 4.0, 3.6, 1.3

    def build():
        for dx, dz in ((-span, -span), (span, -span), (-span, span), (span, span)):
            if not stand(e, "water_tank_leg", (0.3, legs, 0.3), x + dx, z + dz, base, color=STEEL, tag="wall"):
                return False
        return (post(e, "water_tank", 3.6, tank, x, z, base + legs, color=color, tag="wall")
                and post(e, "water_tank_lid", 3.9, 0.5, x, z, base + legs + tank, color=(0.3, 0.28, 0.26, 1), tag="wall"))

    return whole(e, build)


def antenna(e, x, z, base, height=9.0):
    return post(e, "antenna", 0.25, height, x, z, base, color=(0.3, 0.3, 0.32, 1), tag="wall")


def ac_unit(e, x, z, base, yaw=0.0):
    return stand(e, "ac_unit", (2.5, 1.6, 2), x, z, base, yaw, color=(0.7, 0.7, 0.7, 1), tag="wall")


def stair_hut(e, x, z, base, yaw=0.0):
    """The box over a roof's stairway, its door toward the roof."""
    return stand(e, "stair_hut", (3.2, 2.8, 4.2), x, z, base, yaw, color=(0.58, 0.55, 0.5, 1), tag="wall")


# ---- the canyon -----------------------------------------------------------------------------
def cliff(e, side, z0, z1, rng, floor_edge, rock):
    """One stretch of canyon wall in three steps, each higher and further back than the one
    below it, so the wall rises in ledges instead of one sheer face."""
    length = z1 - z0
    steps = ((9, rng.uniform(9, 15)), (17, rng.uniform(24, 32)), (22, rng.uniform(40, 52)))
    inner = floor_edge
    for i, (depth, height) in enumerate(steps):
        x = side * (inner + depth / 2)
        shade = tuple(min(1.0, c * (1.06 - 0.06 * i) + rng.uniform(-0.03, 0.03)) for c in rock[:3]) + (1,)
        e.box("canyon_wall", (depth, height, length + 3), (x, height / 2, (z0 + z1) / 2),
              rot=(0, rng.uniform(-5, 5), 0), color=shade, tag="wall", check=False)
        inner += depth - rng.uniform(2, 4)


def boulder(e, x, z, size, rng, rock, base=0.0):
    """A rock tipped on its side, half sunk into the ground."""
    rot = (rng.uniform(-14, 14), rng.uniform(0, 90), rng.uniform(-14, 14))
    return e.box("boulder", (size * 1.3, size, size), (x, base + size * 0.35, z), rot=rot, color=rock, tag="blocker")


def wreck(e, x, z, yaw):
    """A burnt-out car: a charred hull, its cabin stove in, a wheel off beside it."""
    def build():
        lx, lz = offset(x, z, yaw, 1.9, 1.2)
        return (stand(e, "wreck_hull", (2.2, 1.1, 4.6), x, z, 0.25, yaw, color=CHARRED, tag="blocker")
                and stand(e, "wreck_cabin", (2.0, 0.8, 2.2), *offset(x, z, yaw, 0, -0.4), 1.35, yaw + 4,
                          color=(0.22, 0.18, 0.15, 1), tag="wall")
                and e.cylinder("wreck_wheel", 0.9, 0.35, (lx, 0.18, lz), rot=(0, yaw, 0), color=(0.1, 0.1, 0.1, 1),
                               tag="blocker"))

    return whole(e, build)


def trestle_bridge(e, z, height, x0, x1, color=(0.48, 0.42, 0.36, 1)):
    """A bridge high over the road from rim to rim, on piers standing on the canyon's floor."""
    span = x1 - x0
    e.box("overpass_deck", (span, 1.8, 8), ((x0 + x1) / 2, height + 0.9, z), color=color, tag="wall", check=False)
    e.box("overpass_rail", (span, 1.0, 0.3), ((x0 + x1) / 2, height + 2.3, z - 3.85), color=color, tag="wall",
          layer=SEE_THROUGH, check=False)
    for x in (x0 + span * 0.22, x1 - span * 0.22):
        post(e, "overpass_pier", 3.0, height, x, z, color=color, tag="wall", check=False)


# ---- the airfield ---------------------------------------------------------------------------
def runway_markings(e, cx, cz, yaw, width, length, first, last):
    """White paint on the runway: its edge lines, a dashed centre line and the threshold bars,
    between `first` and `last` metres along it from its middle."""
    def paint(name, across, along, w, l):
        x, z = offset(cx, cz, yaw, across, along)
        e.box(name, (w, 0.04, l), (x, 0.02, z), rot=(0, yaw, 0), color=PAINT, layer=FLAT)

    for side in (-1, 1):
        paint("marking_edge", side * (width / 2 - 1.2), (first + last) / 2, 0.9, last - first)
    along = first + 25
    while along + 30 < last:
        paint("marking_centre", 0, along + 15, 0.9, 30)
        along += 50
    for i in range(6):
        across = (i - 2.5) * (width - 8) / 6
        paint("marking_threshold", across, first + 4 + 15, 1.8, 30)


def hangar(e, x, z, yaw, width=36, depth=30, height=11):
    """A hangar with a round roof, its wide door toward the apron (the piece's -z)."""
    def build():
        if not stand(e, "hangar", (width, height, depth), x, z, 0, yaw, color=(0.6, 0.62, 0.6, 1), tag="wall"):
            return False
        roof = e.cylinder("hangar_roof", width, depth, (x, height, z), rot=(90, yaw, 0),
                          color=(0.5, 0.53, 0.52, 1), tag="wall")
        dx, dz = offset(x, z, yaw, 0, -depth / 2)
        return roof and stand(e, "hangar_door", (width * 0.8, height * 0.85, 0.4), dx, dz, 0, yaw,
                              color=(0.3, 0.32, 0.33, 1), tag="wall")

    return whole(e, build)


def plane(e, x, z, yaw, color=(0.55, 0.58, 0.55, 1)):
    """A parked plane, nose along the piece's +z: fuselage, wings, fin and tailplane."""
    def build():
        if not lying(e, "plane_body", 3.2, 20, x, 2.4, z, yaw, color=color, tag="wall"):
            return False
        wx, wz = offset(x, z, yaw, 0, 1.5)
        tx, tz = offset(x, z, yaw, 0, -8.5)
        return (stand(e, "plane_wing", (24, 0.4, 4.5), wx, wz, 2.0, yaw, color=color, tag="wall")
                and stand(e, "plane_tail", (0.4, 4.0, 3.0), tx, tz, 3.2, yaw, color=color, tag="wall")
                and stand(e, "plane_tail", (8.0, 0.3, 2.4), tx, tz, 3.4, yaw, color=color, tag="wall"))

    return whole(e, build)


def bowser(e, x, z, yaw):
    """A fuel bowser: its cab and the tank it tows."""
    def build():
        cx, cz = offset(x, z, yaw, 0, 3.6)
        tx, tz = offset(x, z, yaw, 0, -1.0)
        return (stand(e, "fuel_truck", (2.5, 2.6, 2.2), cx, cz, 0, yaw, color=(0.8, 0.75, 0.2, 1), tag="wall")
                and lying(e, "fuel_truck_tank", 2.3, 6.5, tx, 1.75, tz, yaw, color=(0.78, 0.78, 0.76, 1),
                          tag="wall"))

    return whole(e, build)


def control_tower(e, x, z, height=18):
    """The tower over the apron: a plain shaft (no rows of panes), the glazed cab, its flat roof."""
    def build():
        return (stand(e, "tower", (5, height, 5), x, z, color=(0.75, 0.74, 0.7, 1), tag="wall")
                and stand(e, "tower_cab", (8, 3.6, 8), x, z, height, 45, color=GLASS, tag="wall")
                and stand(e, "roof_cap", (9, 0.6, 9), x, z, height + 3.6, 45, color=(0.5, 0.5, 0.5, 1), tag="wall"))

    return whole(e, build)


def fence(e, a, b, height=2.4):
    """Chain-link on the see-through layer between two points: the eye and the shot pass."""
    length = math.dist(a, b)
    yaw = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
    return e.box("fence", (0.15, height, length), ((a[0] + b[0]) / 2, height / 2, (a[1] + b[1]) / 2),
                 rot=(0, yaw, 0), color=(0.4, 0.4, 0.42, 1), tag="wall", layer=SEE_THROUGH)


# ---- the refinery ---------------------------------------------------------------------------
def pipe_rack(e, a, b, height=6.0, frames=3, pipes=2):
    """Pipes carried between two units on T-frames: a post, a beam across it, the pipes on top."""
    length = math.dist(a, b)
    yaw = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
    cx, cz = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2

    def build():
        for i in range(frames):
            x, z = offset(cx, cz, yaw, 0, -length / 2 + 1 + (length - 2) * i / (frames - 1))
            if not (stand(e, "rack_post", (0.6, height, 0.6), x, z, 0, yaw, color=STEEL, tag="wall")
                    and stand(e, "rack_beam", (1.6 * pipes + 0.8, 0.5, 0.6), x, z, height, yaw, color=STEEL,
                              tag="wall")):
                return False
        for i in range(pipes):
            px, pz = offset(cx, cz, yaw, (i - (pipes - 1) / 2) * 1.6, 0)
            if not lying(e, "pipe", 1.0, length, px, height + 1.0, pz, yaw, color=RUST, tag="wall"):
                return False
        return True

    return whole(e, build)


def tank_group(e, centres, diameter, height, color=(0.85, 0.85, 0.82, 1), bund=4.0):
    """Storage tanks side by side behind a low bund wall, a catwalk from each tank's top to the
    next one's."""
    def build():
        for x, z in centres:
            if not post(e, "storage_tank", diameter, height, x, z, color=color, tag="building_blocker"):
                return False
        for (ax, az), (bx, bz) in zip(centres, centres[1:]):
            length = math.dist((ax, az), (bx, bz)) - diameter + 1
            yaw = math.degrees(math.atan2(bx - ax, bz - az))
            if not stand(e, "walkway", (1.2, 0.3, length), (ax + bx) / 2, (az + bz) / 2, height - 0.3, yaw,
                         color=STEEL, tag="wall"):
                return False
        xs, zs = [c[0] for c in centres], [c[1] for c in centres]
        x0, x1 = min(xs) - diameter / 2 - bund, max(xs) + diameter / 2 + bund
        z0, z1 = min(zs) - diameter / 2 - bund, max(zs) + diameter / 2 + bund
        wall = (0.66, 0.64, 0.6, 1)
        return all(stand(e, "bund_wall", size, x, z, color=wall, tag="blocker") for size, x, z in (
            ((x1 - x0, 1.2, 0.5), (x0 + x1) / 2, z0), ((x1 - x0, 1.2, 0.5), (x0 + x1) / 2, z1),
            ((0.5, 1.2, z1 - z0), x0, (z0 + z1) / 2), ((0.5, 1.2, z1 - z0), x1, (z0 + z1) / 2)))

    return whole(e, build)


def column(e, x, z, diameter, height, color=(0.7, 0.7, 0.68, 1)):
    """A distillation column with a platform ring two thirds of the way up."""
    def build():
        return (post(e, "column", diameter, height, x, z, color=color, tag="building_blocker")
                and post(e, "column_ring", diameter + 1.6, 0.4, x, z, height * 0.66, color=STEEL, tag="wall"))

    return whole(e, build)


def flare_stack(e, x, z, height):
    """A tall thin stack burning off gas at its tip."""
    def build():
        return (post(e, "flare_stack", 1.6, height, x, z, color=(0.45, 0.42, 0.4, 1), tag="wall")
                and post(e, "flare_flame", 2.2, 4.5, x, z, height, color=FLAME, tag="wall", layer=SEE_THROUGH))

    return whole(e, build)


def process_unit(e, x, z, yaw=0.0, width=12, depth=10, color=(0.6, 0.5, 0.3, 1)):
    """A steel frame of two decks on four posts, a vessel standing up through it."""
    def build():
        for dx, dz in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            px, pz = offset(x, z, yaw, dx * (width / 2 - 0.4), dz * (depth / 2 - 0.4))
            if not stand(e, "rack_post", (0.6, 11, 0.6), px, pz, 0, yaw, color=STEEL, tag="wall"):
                return False
        for level in (5, 10.5):
            if not stand(e, "walkway_deck", (width, 0.4, depth), x, z, level, yaw, color=color, tag="wall"):
                return False
        vx, vz = offset(x, z, yaw, width / 4, 0)
        return post(e, "column", 3.2, 16, vx, vz, color=(0.7, 0.7, 0.68, 1), tag="wall")

    return whole(e, build)


def vessel_row(e, x, z, count, yaw=0.0, step=6.0, diameter=3.2, length=12):
    """Pressure vessels lying side by side on the ground."""
    def build():
        for i in range(count):
            vx, vz = offset(x, z, yaw, (i - (count - 1) / 2) * step, 0)
            if not lying(e, "storage_tank_vessel", diameter, length, vx, diameter / 2 + 0.3, vz, yaw,
                         color=(0.86, 0.86, 0.84, 1), tag="wall"):
                return False
        return True

    return whole(e, build)


def ground_pipes(e, a, b, count=2, height=0.7):
    """Pipes run low along the ground on their sleepers, from one unit to another."""
    length = math.dist(a, b)
    yaw = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
    cx, cz = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2

    def build():
        for i in range(count):
            px, pz = offset(cx, cz, yaw, (i - (count - 1) / 2) * 1.2, 0)
            if not lying(e, "pipe", 0.8, length, px, height, pz, yaw, color=RUST, tag="blocker"):
                return False
        return True

    return whole(e, build)
