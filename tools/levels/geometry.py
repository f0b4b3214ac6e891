"""Shape tests shared by the generator: the same rules the game's content check applies.

A point stands on walkable ground when it lies inside a ground slab's footprint within 0.3 of
its top, and a soldier standing there (a column from 0.3 to 1.5 above the point) touches no
solid shape, with a little clearance around it.

A soldier is in plain sight of a player start when the segments from the player's eye to the
soldier's chest and to his head pass through no solid shape (foliage, nets and water let the
rifle's ray through; low cover stops it). The rifle's ray meets a shape's collider, and a
cylinder's collider is the box around it, so sight is tested against that box.
"""
import math

GROUND_TOLERANCE = 0.3
BODY_SAMPLES = (0.3, 1.5)
EYE_HEIGHT = 1.6
AIM_HEIGHTS = (1.2, 1.65)  # chest, head
SEE_THROUGH_LAYERS = (4, 8)


def euler_matrix(deg):
    """Rotation matrix for Euler angles in degrees applied Z, then X, then Y."""
    x, y, z = (math.radians(a) for a in deg)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    rx = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    rz = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]

    def mul(a, b):
        return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]

    return mul(mul(ry, rx), rz)


def to_local(shape, p):
    m = euler_matrix(shape["rotation"])
    d = [p[i] - shape["position"][i] for i in range(3)]
    # inverse rotation = transpose
    return [sum(m[k][i] * d[k] for k in range(3)) for i in range(3)]


def inside_shape(shape, p, margin):
    lp = to_local(shape, p)
    sx, sy, sz = shape["size"]
    if shape["shape"] == "box":
        return abs(lp[0]) < sx / 2 + margin and abs(lp[1]) < sy / 2 and abs(lp[2]) < sz / 2 + margin
    radius = sx / 2 + margin
    return lp[0] * lp[0] + lp[2] * lp[2] < radius * radius and abs(lp[1]) < sy / 2


def slab_top(slab):
    return slab["position"][1] + slab["size"][1] / 2


def on_slab(slab, p, margin=0.0):
    yaw = math.radians(slab["yaw"])
    dx, dz = p[0] - slab["position"][0], p[2] - slab["position"][2]
    lx = dx * math.cos(yaw) - dz * math.sin(yaw)
    lz = dx * math.sin(yaw) + dz * math.cos(yaw)
    return (abs(lx) <= slab["size"][0] / 2 - margin and abs(lz) <= slab["size"][2] / 2 - margin
            and abs(p[1] - slab_top(slab)) <= GROUND_TOLERANCE)


def ground_height(ground, x, z, near_y=None):
    """Top of the slab under (x, z); the one closest to near_y when given, else the highest."""
    tops = []
    for slab in ground:
        top = slab_top(slab)
        if on_slab(slab, (x, top, z), 0.0):
            tops.append(top)
    if not tops:
        return None
    if near_y is None:
        return max(tops)
    return min(tops, key=lambda t: abs(t - near_y))


def body_clear(shapes, p, margin):
    for s in shapes:
        for h in BODY_SAMPLES:
            if inside_shape(s, (p[0], p[1] + h, p[2]), margin):
                return False
    return True


def walkable(ground, shapes, p, margin=0.3, edge=0.0):
    return any(on_slab(s, p, edge) for s in ground) and body_clear(shapes, p, margin)


def _clip_axis(a, d, half, t0, t1):
    """Narrows [t0, t1] to where a + t d lies strictly within -half..half on one axis."""
    if abs(d) < 1e-9:
        return (t0, t1) if abs(a) < half else (1.0, 0.0)
    ta, tb = sorted(((-half - a) / d, (half - a) / d))
    return max(t0, ta), min(t1, tb)


def segment_enters(shape, a, b, margin=0.0):
    """The segment a-b passes through the shape grown by `margin` sideways and up and down."""
    la, lb = to_local(shape, a), to_local(shape, b)
    d = [lb[i] - la[i] for i in range(3)]
    sx, sy, sz = shape["size"]
    t0, t1 = _clip_axis(la[1], d[1], sy / 2 + margin, 0.0, 1.0)
    if t0 >= t1:
        return False
    if shape["shape"] == "box":
        t0, t1 = _clip_axis(la[0], d[0], sx / 2 + margin, t0, t1)
        t0, t1 = _clip_axis(la[2], d[2], sz / 2 + margin, t0, t1)
        return t0 < t1
    r = sx / 2 + margin
    qa = d[0] * d[0] + d[2] * d[2]
    qb = 2 * (la[0] * d[0] + la[2] * d[2])
    qc = la[0] * la[0] + la[2] * la[2] - r * r
    if qa < 1e-12:
        return qc < 0
    disc = qb * qb - 4 * qa * qc
    if disc <= 0:
        return False
    root = math.sqrt(disc)
    return max(t0, (-qb - root) / (2 * qa)) < min(t1, (-qb + root) / (2 * qa))


def blocks_sight(shape):
    return shape.get("layer", 0) not in SEE_THROUGH_LAYERS


def collider(shape):
    """The shape the rifle's ray meets: a cylinder is shot as the box around it."""
    return dict(shape, shape="box") if shape["shape"] == "cylinder" else shape


def hidden_by(shapes, start, p, margin=0.0, heights=AIM_HEIGHTS):
    """The first solid shape between the eye at `start` and a soldier standing at p, or None."""
    eye = (start[0], start[1] + EYE_HEIGHT, start[2])
    for s in shapes:
        if blocks_sight(s) and any(segment_enters(collider(s), eye, (p[0], p[1] + h, p[2]), margin) for h in heights):
            return s
    return None
