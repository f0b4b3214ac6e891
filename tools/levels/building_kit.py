"""Pieces of the desert village, the harbour, the snow base and the forest camp: houses in rows,
walls and fences in runs, container blocks, moored ships, cranes, tents, log piles, trees, towers
and tanks.

Every piece goes through the layout's shapes, so a piece that would cover a humvee road or a
reserved point is left out (a wall run leaves a gap there instead). Repeated pieces use the same
shape kinds, so the renderer draws each kind of them in one batch; what a shape is made of
follows from its name's prefix (house_, door_, crate_...), see the game's surface table."""
import math

import industrial_kit as kit

DOOR = (0.32, 0.22, 0.14, 1)
SQRT2 = math.sqrt(2.0)


def shade(color, f):
    return tuple(min(1.0, c * f) for c in color[:3]) + (1.0,)


at = kit.offset  # (x, z) of a point lx across, lz along a piece turned by yaw


# ---- houses --------------------------------------------------------------------------------------
def house(e, x, z, size, yaw, color, base=0.0, parapet=False, door=True):
    """A flat-roofed house whose front (local +z) faces `yaw`; its walls get windows from the
    game's building detail. A door on the front, a parapet round the roof when asked."""
    w, h, d = size
    body = e.box("house", (w, h, d), (x, base + h / 2, z), rot=(0, yaw, 0), color=color,
                 tag="building_blocker")
    if body is None:
        return None
    if door and _faces_the_player(e, x, z, yaw):
        dx, dz = at(x, z, yaw, e.rng.uniform(-w / 4, w / 4), d / 2 + 0.06)
        e.box("door", (1.2, 2.2, 0.12), (dx, base + 1.1, dz), rot=(0, yaw, 0), color=DOOR, check=False)
    if parapet:
        e.box("house_parapet", (w + 0.3, 0.5, d + 0.3), (x, base + h + 0.25, z), rot=(0, yaw, 0),
              color=shade(color, 0.9), tag="wall", check=False)
    return body


def _faces_the_player(e, x, z, yaw):
    """A front the player's vantage sees (a door on the far side would be drawn for nobody)."""
    v = e.player_starts[0]["position"]
    fx, fz = at(0, 0, yaw, 0, 1)
    return fx * (v[0] - x) + fz * (v[2] - z) > 0


def house_row(e, start, facing, length, colors, depth=(7, 10), width=(7, 11), height=(3.6, 6.5), gap=(0.0, 2.5),
              parapet_every=4, base=0.0):
    """Houses side by side along a street: `start` is the row's first corner on the street
    front, the row runs to the right of `facing` (as a house's local +x) for `length` metres."""
    rng = e.rng
    placed, s = 0, 0.0
    while True:
        w = rng.uniform(*width)
        if s + w > length:
            break
        d = rng.uniform(*depth)
        x, z = at(start[0], start[1], facing, s + w / 2, -d / 2)
        h = rng.uniform(*height)
        color = colors[rng.randrange(len(colors))]
        if house(e, x, z, (w, h, d), facing, color, base=base, parapet=placed % parapet_every == 0) is not None:
            placed += 1
        s += w + rng.uniform(*gap)
    return placed


# ---- walls and fences ----------------------------------------------------------------------------
def wall_run(e, a, b, height, color, name="mud_wall", thickness=0.5, tag="wall", layer=0, piece=24.0, base=0.0):
    """A straight wall from a to b (x, z) in pieces of at most `piece` metres; where a road or
    a reserved point crosses it the wall breaks off, leaving a gap a vehicle drives through."""
    length = math.dist(a, b)
    yaw = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
    n = max(1, int(math.ceil(length / 3.0)))  # tested in 3 m steps
    step = length / n
    free = [_wall_piece_fits(e, a, b, yaw, (i + 0.5) * step, step, height, thickness, base) for i in range(n)]
    placed, i = 0, 0
    while i < n:
        if not free[i]:
            i += 1
            continue
        j = i
        while j < n and free[j] and (j - i + 1) * step <= piece:
            j += 1
        lo, hi = i * step, j * step
        mid = (lo + hi) / 2
        x, z = a[0] + (b[0] - a[0]) * mid / length, a[1] + (b[1] - a[1]) * mid / length
        if e.box(name, (thickness, height, hi - lo), (x, base + height / 2, z), rot=(0, yaw, 0), color=color,
                 tag=tag, layer=layer) is not None:
            placed += 1
        i = j
    return placed


def _wall_piece_fits(e, a, b, yaw, mid, step, height, thickness, base):
    length = math.dist(a, b)
    x, z = a[0] + (b[0] - a[0]) * mid / length, a[1] + (b[1] - a[1]) * mid / length
    probe = {"shape": "box", "size": [thickness, height, step], "position": [x, base + height / 2, z],
             "rotation": [0, yaw, 0]}
    return e._keeps_reserved(probe)


def enclosure(e, corners, height, color, gate=None, **kw):
    """Walls round a closed polygon of (x, z) corners; `gate` (index of a side, width) opens
    one side in its middle."""
    placed = 0
    for i, a in enumerate(corners):
        b = corners[(i + 1) % len(corners)]
        if gate is not None and gate[0] == i:
            f = 0.5 - gate[1] / (2 * math.dist(a, b))
            m1 = (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)
            m2 = (a[0] + (b[0] - a[0]) * (1 - f), a[1] + (b[1] - a[1]) * (1 - f))
            placed += wall_run(e, a, m1, height, color, **kw) + wall_run(e, m2, b, height, color, **kw)
        else:
            placed += wall_run(e, a, b, height, color, **kw)
    return placed


def gate(e, x, z, yaw, width, color, base=0.0):
    """Two posts and a barrier arm across a road, raised clear of the vehicles' way."""
    for side in (-1, 1):
        px, pz = at(x, z, yaw, side * (width / 2 + 0.4), 0)
        kit.post(e, "gate_post", 0.6, 3.2, px, pz, base=base, color=color, tag="wall")
    # The arm stands raised from the left post, tipped up over the road.
    ax, az = at(x, z, yaw, -width / 2 + 1.3, 0)
    e.box("gate_arm", (0.25, 0.25, 4.5), (ax, base + 5.0, az), rot=(-55, yaw + 90, 0), color=(0.85, 0.2, 0.15, 1),
          tag="wall", check=False)


# ---- the harbour ---------------------------------------------------------------------------------
CONTAINER = (12.0, 2.6, 2.5)


def container_block(e, x, z, yaw, rows, cols, palette, tiers=(1, 3), base=0.0):
    """Containers in an ordered block: `rows` along their length, `cols` side by side, each
    stack 1 to 3 high; one shape a container so each keeps its own colour."""
    rng = e.rng
    lx, ly, lz = CONTAINER
    placed = 0
    for r in range(rows):
        for c in range(cols):
            cx, cz = at(x, z, yaw, (c - (cols - 1) / 2) * (lz + 0.3), (r - (rows - 1) / 2) * (lx + 1.5))
            for t in range(rng.randint(*tiers)):
                s = e.box("container", (lz, ly, lx), (cx, base + ly * (t + 0.5), cz), rot=(0, yaw, 0),
                          color=rng.choice(palette), tag="building_blocker")
                if s is None:
                    break
                placed += 1
    return placed


def ship(e, x, z, yaw, length, beam, hull_color, house_color=(0.9, 0.9, 0.88, 1), water=0.0):
    """A ship moored with its side to the quay: hull, deck house aft, a mast and a bow."""
    freeboard = 5.0
    e.box("ship_hull", (beam, freeboard + 2, length), (x, water + freeboard / 2 - 1, z), rot=(0, yaw, 0),
          color=hull_color, tag="wall")
    bx, bz = at(x, z, yaw, 0, length / 2)
    e.box("ship_bow", (beam / SQRT2, freeboard + 2, beam / SQRT2), (bx, water + freeboard / 2 - 1, bz),
          rot=(0, yaw + 45, 0), color=hull_color, tag="wall")
    hx, hz = at(x, z, yaw, 0, -length / 2 + 7)
    e.box("deck_house", (beam * 0.8, 6, 8), (hx, water + freeboard + 2, hz), rot=(0, yaw, 0), color=house_color,
          tag="wall")
    mx, mz = at(x, z, yaw, 0, length * 0.15)
    e.cylinder("mast", 0.5, 14, (mx, water + freeboard + 7, mz), color=(0.3, 0.3, 0.3, 1), tag="wall")


def gantry_crane(e, x, z, yaw, span=14.0, height=30.0, reach=40.0, color=(0.9, 0.7, 0.1, 1), base=0.0):
    """A quay crane: four legs over the quay, a boom reaching out over the water (local -z),
    the driver's cab under it."""
    for sx in (-1, 1):
        for sz in (-1, 1):
            lx, lz = at(x, z, yaw, sx * span / 2, sz * 5)
            e.box("crane_leg", (1.0, height, 1.0), (lx, base + height / 2, lz), rot=(0, yaw, 0), color=color,
                  tag="wall")
    bx, bz = at(x, z, yaw, 0, -reach / 2 + 10)
    e.box("crane_beam", (span + 2, 2.0, reach), (bx, base + height + 1, bz), rot=(0, yaw, 0), color=color,
          tag="wall", check=False)
    cx, cz = at(x, z, yaw, 0, -4)
    e.box("crane_cab", (3, 2.5, 3), (cx, base + height - 1.3, cz), rot=(0, yaw, 0), color=(0.3, 0.3, 0.32, 1),
          tag="wall", check=False)


def bollards(e, a, b, every, base, color=(0.2, 0.2, 0.2, 1)):
    n = max(1, int(math.dist(a, b) / every))
    for i in range(n + 1):
        x, z = a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n
        e.cylinder("bollard", 0.5, 0.9, (x, base + 0.45, z), color=color, tag="blocker")


# ---- the snow base -------------------------------------------------------------------------------
def barracks(e, x, z, yaw, color, roof=(0.92, 0.94, 0.97, 1), size=(20, 4.0, 8)):
    """A long hut under a steep roof carrying snow."""
    w, h, d = size
    if e.box("barracks", (w, h, d), (x, h / 2, z), rot=(0, yaw, 0), color=color, tag="building_blocker") is None:
        return False
    side = (d + 0.6) / SQRT2
    e.box("barracks_roof", (w - 0.2, side, side), (x, h, z), rot=(45, yaw, 0), color=roof, tag="wall", check=False)
    return True


def watchtower(e, x, z, height, color, cabin=(0.45, 0.4, 0.32, 1)):
    for sx in (-1, 1):
        for sz in (-1, 1):
            kit.post(e, "tower_leg", 0.35, height, x + sx * 1.5, z + sz * 1.5, color=color, tag="wall")
    e.box("tower_cabin", (4, 2.4, 4), (x, height + 1.2, z), color=cabin, tag="wall", check=False)
    e.box("tower_roof", (4.8, 0.4, 4.8), (x, height + 2.8, z), color=(0.92, 0.94, 0.97, 1), tag="wall", check=False)


def radar(e, x, z, height=16.0, color=(0.62, 0.64, 0.66, 1)):
    """A dish on a lattice mast, tipped toward the sky, beside its equipment hut."""
    e.box("radar_hut", (6, 3, 5), (x + 6, 1.5, z), color=(0.5, 0.53, 0.5, 1), tag="building_blocker")
    e.cylinder("radar_mast", 1.0, height, (x, height / 2, z), color=color, tag="wall")
    e.cylinder("radar_dish", 9, 0.8, (x, height + 3, z), rot=(55, 200, 0), color=(0.88, 0.9, 0.9, 1), tag="wall",
               check=False)


def tank_group(e, x, z, yaw, rows, cols, diameter, height, color, spacing=2.5):
    placed = 0
    for r in range(rows):
        for c in range(cols):
            tx, tz = at(x, z, yaw, (c - (cols - 1) / 2) * (diameter + spacing), (r - (rows - 1) / 2) * (diameter + spacing))
            if e.cylinder("fuel_tank", diameter, height, (tx, height / 2, tz), color=color,
                          tag="building_blocker") is not None:
                placed += 1
    return placed


def bunker(e, x, z, yaw, color=(0.6, 0.62, 0.6, 1)):
    if e.box("bunker", (8, 2.5, 6), (x, 1.25, z), rot=(0, yaw, 0), color=color, tag="building_blocker") is None:
        return False
    sx, sz = at(x, z, yaw, 0, 3.03)
    e.box("bunker_slit", (5, 0.4, 0.1), (sx, 1.7, sz), rot=(0, yaw, 0), color=(0.08, 0.08, 0.08, 1), check=False)
    return True


# ---- the forest camp and the desert --------------------------------------------------------------
def tree(e, x, z, height, trunk=0.8, crown=6.0, color=(0.18, 0.38, 0.15, 1)):
    if not e.cylinder("tree_trunk", trunk, height, (x, height / 2, z), color=(0.35, 0.25, 0.15, 1), tag="wall"):
        return False
    e.cylinder("tree_canopy", crown, 5, (x, height, z), color=color, check=False)
    return True


def palm(e, x, z, height=8.0):
    if not e.cylinder("palm_trunk", 0.5, height, (x, height / 2, z), color=(0.5, 0.38, 0.25, 1), tag="wall"):
        return False
    e.box("palm_crown", (4, 1, 4), (x, height + 0.5, z), rot=(0, e.rng.uniform(0, 90), 0), color=(0.3, 0.5, 0.2, 1),
          check=False)
    return True


def tent(e, x, z, yaw, color, height=2.4, length=5.0):
    """A ridge tent: a square beam turned on its edge, half under the ground."""
    side = height * SQRT2
    return e.box("tent", (side, side, length), (x, 0, z), rot=(0, yaw, 45), color=color, tag="wall")


def log_pile(e, x, z, yaw, length=4.0, log=0.5, color=(0.4, 0.28, 0.18, 1)):
    """Three logs, two side by side and one on them."""
    for i, (lx, ly) in enumerate(((-log / 2, log / 2), (log / 2, log / 2), (0, log * 1.35))):
        px, pz = at(x, z, yaw, lx, 0)
        if e.cylinder("log_pile", log, length, (px, ly, pz), rot=(90, yaw, 0), color=shade(color, 1 - 0.06 * i),
                      tag="blocker") is None and i == 0:
            return False
    return True


def crate_stack(e, x, z, yaw, count, size=1.2, color=(0.55, 0.42, 0.25, 1)):
    placed = 0
    for i in range(count):
        lx, ly = (i % 2) * (size + 0.1), (i // 2) * size
        px, pz = at(x, z, yaw, lx, 0)
        if e.box("crate", (size, size, size), (px, ly + size / 2, pz), rot=(0, yaw, 0), color=color,
                 tag="blocker") is not None:
            placed += 1
    return placed


def fire_pit(e, x, z):
    """A ring of stones round the embers, with a spit over them."""
    e.cylinder("fire_stones", 2.4, 0.4, (x, 0.2, z), color=(0.45, 0.43, 0.4, 1), tag="blocker")
    e.cylinder("fire_embers", 1.6, 0.45, (x, 0.23, z), color=(0.75, 0.28, 0.08, 1), check=False)
    for side in (-1, 1):
        kit.post(e, "spit_post", 0.12, 1.2, x + side * 1.3, z, color=(0.3, 0.22, 0.14, 1), tag="wall")
    e.cylinder("spit_bar", 0.08, 2.8, (x, 1.15, z), rot=(0, 0, 90), color=(0.3, 0.22, 0.14, 1), check=False)


def well(e, x, z):
    """A stone well under a beam on two posts."""
    e.cylinder("well", 2.4, 1.0, (x, 0.5, z), color=(0.7, 0.62, 0.5, 1), tag="blocker")
    for side in (-1, 1):
        kit.post(e, "well_post", 0.2, 2.6, x + side * 1.3, z, color=(0.4, 0.3, 0.2, 1), tag="wall")
    e.box("well_beam", (3.0, 0.2, 0.2), (x, 2.6, z), color=(0.4, 0.3, 0.2, 1), check=False)


def market_stall(e, x, z, yaw, cloth):
    """A trestle table under a cloth awning on poles."""
    if e.box("stall_table", (1.2, 0.9, 2.6), (x, 0.45, z), rot=(0, yaw, 0), color=(0.55, 0.42, 0.28, 1),
             tag="blocker") is None:
        return False
    e.box("stall_awning", (2.4, 0.12, 3.2), (x, 2.4, z), rot=(0, yaw, 0), color=cloth, tag="wall", check=False)
    return True
