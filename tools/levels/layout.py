"""An environment under construction: shapes, ground, and the places soldiers and vehicles use.

Every placement is tested against the same rules as the game's content check, so a generated
environment passes it by construction (the generator asserts it)."""
import math
import random

import geometry as g

MIN_RANGE, MAX_RANGE = 70.0, 150.0  # engagement band: inside the game's 60..250 m check, and near enough
# that a soldier at its far end stands 60 pixels tall in the scope's opening view (see the content check)
OPENING_VIEW = 44.0  # degrees either side of a start's heading, just inside the game's opening view
SIGHT_MARGIN = 0.25  # metres kept between a spawn point's sight lines and any solid shape
HEAD = g.AIM_HEIGHTS[1:]  # behind low cover only his head need show
BARREL_SIZE = (0.8, 1.25)  # an explosive barrel's drum (diameter, height), a little over the model
RAIL_HEIGHT = 0.7  # the vantage's kerb; the eye stands 1.6 m over the floor


def r1(v):
    return round(v, 2)


def vec(*v):
    return [r1(a) for a in v]


class Layout:
    def __init__(self, name, title, seed, skies, light_color, light_direction):
        self.rng = random.Random(seed)
        self.name, self.title = name, title
        self.atmosphere = {"skies": skies, "light_color": light_color, "light_direction": light_direction}
        self.geometry, self.ground = [], []
        self.player_starts = []
        self.spawns, self.wandering, self.firing, self.barrels = [], [], [], []
        self.humvee_spawn, self.humvee_end, self.heli_spawn, self.heli_dest = [], [], [], []
        self.bird_container, self.bird_points = None, []
        self.reserved = []  # points (x, y, z, radius) no later shape may cover
        self.sighted = []  # (point, heights): soldiers' places the rifle must reach, no later shape may hide
        self.corridors = []  # road points kept clear of shapes for the humvees
        self.sector = (-55.0, 55.0)

    # ---- shapes -------------------------------------------------------------------------
    def shape(self, kind, name, size, pos, rot=(0, 0, 0), color=(0.5, 0.5, 0.5, 1), tag="Untagged", layer=0,
              check=True):
        s = {"name": name, "shape": kind, "size": vec(*size), "position": vec(*pos), "rotation": vec(*rot),
             "color": [round(c, 3) for c in color], "tag": tag, "layer": layer}
        if check and not self._keeps_reserved(s):
            return None
        self.geometry.append(s)
        return s

    def box(self, name, size, pos, **kw):
        return self.shape("box", name, size, pos, **kw)

    def cylinder(self, name, diameter, height, pos, **kw):
        return self.shape("cylinder", name, (diameter, height, diameter), pos, **kw)

    def slab(self, name, size_x, size_z, top, center_x, center_z, yaw=0.0, color=(0.6, 0.6, 0.6, 1)):
        self.ground.append({"name": name, "position": vec(center_x, top - 0.5, center_z),
                            "size": vec(size_x, 1.0, size_z), "yaw": r1(yaw), "color": [round(c, 3) for c in color]})

    def road(self, a, b, width=8.0):
        """Keeps a straight corridor from a to b (x, z) clear of later shapes."""
        n = max(1, int(math.dist(a, b) / 5))
        for i in range(n + 1):
            x, z = a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n
            y = g.ground_height(self.ground, x, z)
            self.corridors.append((x, 0.0 if y is None else y, z, width / 2))

    def _keeps_reserved(self, s):
        for (x, y, z, rad) in self.reserved + self.corridors:
            for h in g.BODY_SAMPLES:
                if g.inside_shape(s, (x, y + h, z), rad):
                    return False
        return True

    def vantage(self, x, z, height, yaw, color=(0.55, 0.5, 0.45, 1), tag="building_blocker", base=0.0):
        """A tower the player stands on, `height` above its base."""
        self.box("vantage_tower_%d" % len(self.player_starts), (5, height, 5), (x, base + height / 2, z),
                 color=color, tag=tag, check=False)
        # A knee-high kerb: its top falls at the foot of the plain view, so it frames the tower's
        # edge without a band across the ground the nearest soldiers stand on.
        self.box("vantage_rail_%d" % len(self.player_starts), (5, RAIL_HEIGHT, 0.3),
                 (x, base + height + RAIL_HEIGHT / 2, z + 2.35), rot=(0, yaw, 0), color=color, tag="wall", layer=8,
                 check=False)
        self.player_starts.append({"position": vec(x, base + height, z), "yaw": r1(yaw)})

    # ---- sampling ------------------------------------------------------------------------
    def in_range(self, p, lo=MIN_RANGE, hi=MAX_RANGE):
        for v in self.player_starts:
            d = math.dist(p, v["position"])
            if d < lo or d > hi:
                return False
        return True

    def polar(self, dist, yaw_deg):
        v = self.player_starts[0]["position"]
        a = math.radians(yaw_deg)
        return v[0] + dist * math.sin(a), v[2] + dist * math.cos(a)

    def free_point(self, spacing=2.5, lo=MIN_RANGE + 5, hi=MAX_RANGE - 10, sector=None, near_y=None, tries=4000,
                   margin=0.9):
        sector = sector or self.sector
        for _ in range(tries):
            x, z = self.polar(self.rng.uniform(lo, hi), self.rng.uniform(*sector))
            y = g.ground_height(self.ground, x, z, near_y)
            if y is None:
                continue
            p = (x, y, z)
            if near_y is not None and abs(y - near_y) > 0.5:
                continue
            if not g.walkable(self.ground, self.geometry, p, margin, edge=1.0) or not self.in_range(p):
                continue
            if any(math.dist((x, z), (q[0], q[2])) < max(spacing, q[3] + 1.0) for q in self.reserved):
                continue
            return p
        raise RuntimeError("%s: no free point left" % self.name)

    def reserve(self, p, radius=0.8):
        self.reserved.append((p[0], p[1], p[2], radius))

    def toward_player(self, p):
        v = self.player_starts[0]["position"]
        d = (v[0] - p[0], v[2] - p[2])
        n = math.hypot(*d)
        return d[0] / n, d[1] / n

    # ---- soldiers' places ----------------------------------------------------------------
    def add_blocker_position(self, color=(0.62, 0.55, 0.38, 1), **kw):
        for _ in range(200):
            p = self.free_point(spacing=4.0, **kw)
            dx, dz = self.toward_player(p)
            yaw = math.degrees(math.atan2(dx, dz))
            s = self.box("cover_%d" % len(self.geometry), (2.6, 1.1, 0.8),
                         (p[0] + dx * 1.4, p[1] + 0.55, p[2] + dz * 1.4), rot=(0, yaw, 0), color=color, tag="blocker")
            if s is None:
                continue
            # The cover hides his legs; his head over it must stay in the rifle's sight.
            if (not g.body_clear(self.geometry, p, 0.4) or not self.in_plain_sight(p, heights=HEAD)
                    or self._hides_a_place(s)):
                self.geometry.pop()
                continue
            self.reserve(p)
            self.keep_in_sight(p, HEAD)
            self.firing.append({"position": vec(*p), "cover": "blocker"})
            return
        raise RuntimeError("%s: no place for a blocker" % self.name)

    def add_pillar_position(self, color=(0.6, 0.6, 0.62, 1), **kw):
        for _ in range(200):
            p = self.free_point(spacing=5.0, **kw)
            dx, dz = self.toward_player(p)
            side = 1 if self.rng.random() < 0.5 else -1
            step = (p[0] + dx * 0.6 + dz * 2.5 * side, p[1], p[2] + dz * 0.6 - dx * 2.5 * side)
            s = self.cylinder("pillar_%d" % len(self.geometry), 1.4, 4.5, (p[0] + dx * 1.5, p[1] + 2.25, p[2] + dz * 1.5),
                              color=color, tag="wall")
            if s is None:
                continue
            ok = (g.body_clear(self.geometry, p, 0.4) and g.walkable(self.ground, self.geometry, step, 0.5, 0.8)
                  and self.in_range(step) and not any(math.dist((step[0], step[2]), (q[0], q[2])) < 2.0
                                                       for q in self.reserved))
            # He waits in the pillar's shadow, but nothing else may hide him, and he fires in sight.
            others = self.geometry[:-1]
            ok = ok and self.in_plain_sight(step) and self.in_plain_sight(p, others) and not self._hides_a_place(s)
            if not ok:
                self.geometry.pop()
                continue
            self.reserve(p)
            self.reserve(step)
            self.keep_in_sight(p)  # later shapes are tested alone, so his own pillar never counts
            self.keep_in_sight(step)
            self.firing.append({"position": vec(*p), "cover": "pillar", "pillar_new_destination": vec(*step)})
            return
        raise RuntimeError("%s: no place for a pillar" % self.name)

    def in_plain_sight(self, p, shapes=None, heights=g.AIM_HEIGHTS):
        """Every player start sees the chest and head of a soldier standing at p (with a margin
        around each shape, so the game's own check passes with room to spare)."""
        shapes = self.geometry if shapes is None else shapes
        return all(g.hidden_by(shapes, v["position"], p, SIGHT_MARGIN, heights) is None for v in self.player_starts)

    def keep_in_sight(self, p, heights=g.AIM_HEIGHTS):
        self.sighted.append((p, heights))

    def _hides_a_place(self, shape):
        return any(not self.in_plain_sight(p, [shape], heights) for p, heights in self.sighted)

    def sighted_point(self, tries=400, **kw):
        """A free point where a standing soldier is in plain sight of every player start."""
        for _ in range(tries):
            p = self.free_point(**kw)
            if self.in_plain_sight(p):
                return p
        raise RuntimeError("%s: no point in plain sight left" % self.name)

    def spawn_point(self, tries=400, **kw):
        """A spawn point far out in the band, in plain sight: soldiers and every wave start there."""
        return self.sighted_point(tries, spacing=4.0, lo=MAX_RANGE - 60, **kw)

    def spread_out_of_view(self):
        """A level's first soldiers take consecutive spawn points: the ones outside the view the
        player first sees are spread between the others, so no two of them come one after the other."""
        def seen(p):
            return all(abs((math.degrees(math.atan2(p[0] - v["position"][0], p[2] - v["position"][2])) - v["yaw"]
                            + 180) % 360 - 180) <= OPENING_VIEW for v in self.player_starts)
        n = len(self.spawns)
        if all(seen(self.spawns[i]) or seen(self.spawns[(i + 1) % n]) for i in range(n)):
            return
        ins = [p for p in self.spawns if seen(p)]
        outs = [p for p in self.spawns if not seen(p)]
        order, j = [], 0
        for i, p in enumerate(ins):
            order.append(p)
            while j < len(outs) and (j + 1) * len(ins) <= (i + 1) * len(outs):
                order.append(outs[j])
                j += 1
        self.spawns = order + outs[j:]

    def _barrel_hides_a_place(self, barrel):
        drum = {"shape": "cylinder", "size": [BARREL_SIZE[0], BARREL_SIZE[1], BARREL_SIZE[0]],
                "position": [barrel[0], barrel[1] + BARREL_SIZE[1] / 2, barrel[2]], "rotation": [0, 0, 0]}
        return self._hides_a_place(drum)

    def add_soldier_places(self, firing=18, wandering=22, spawns=20, barrels=6, **kw):
        for i in range(firing):
            (self.add_pillar_position if i % 3 == 0 else self.add_blocker_position)(**kw)
        for _ in range(wandering):
            p = self.sighted_point(spacing=3.0, **kw)
            self.reserve(p)
            self.keep_in_sight(p)
            self.wandering.append(vec(*p))
        for _ in range(spawns):
            p = self.spawn_point(**kw)
            self.reserve(p)
            self.keep_in_sight(p)
            self.spawns.append(vec(*p))
        for _ in range(barrels):
            near = self.firing[self.rng.randrange(len(self.firing))]["position"]
            for _ in range(200):
                a = self.rng.uniform(0, 2 * math.pi)
                x, z = near[0] + 3.5 * math.cos(a), near[2] + 3.5 * math.sin(a)
                y = g.ground_height(self.ground, x, z, near[1])
                if y is None or abs(y - near[1]) > 0.5:
                    continue
                p = (x, y, z)
                if (g.walkable(self.ground, self.geometry, p, 0.5, 0.5) and self.in_range(p)
                        and not any(math.dist((x, z), (q[0], q[2])) < 1.6 for q in self.reserved)
                        and not self._barrel_hides_a_place(p)):
                    self.reserve(p, 0.6)
                    self.barrels.append(vec(*p))
                    break

    # ---- vehicles and birds --------------------------------------------------------------
    def add_humvee_route(self, start_xz, end_xz):
        for (x, z), out in ((start_xz, self.humvee_spawn), (end_xz, self.humvee_end)):
            y = g.ground_height(self.ground, x, z)
            p = (x, y, z)
            assert y is not None and g.walkable(self.ground, self.geometry, p, 1.0), (self.name, p)
            self.reserve(p, 2.0)
            out.append(vec(*p))

    def add_heli(self, start, hover):
        self.heli_spawn.append(vec(*start))
        self.heli_dest.append(vec(*hover))

    def add_birds(self, center, count=6, radius=35.0, height=22.0):
        v = self.player_starts[0]["position"]
        self.bird_container = vec(center[0], v[1] + height, center[1])
        for i in range(count):
            a = 2 * math.pi * i / count
            self.bird_points.append(vec(center[0] + radius * math.sin(a), v[1] + height + self.rng.uniform(-6, 8),
                                        center[1] + radius * math.cos(a)))

    def scatter(self, count, make, sector=None, lo=20.0, hi=300.0, tries=40):
        """Calls make(x, z, y) at random ground spots until it has placed `count` shapes."""
        placed = 0
        for _ in range(count * tries):
            if placed == count:
                break
            x, z = self.polar(self.rng.uniform(lo, hi), self.rng.uniform(*(sector or (-80, 80))))
            y = g.ground_height(self.ground, x, z)
            if y is not None and make(x, z, y):
                placed += 1
        return placed

    def to_json(self):
        return {
            "name": self.name, "title": self.title, "atmosphere": self.atmosphere,
            "geometry": self.geometry, "ground": self.ground, "player_starts": self.player_starts,
            "array_enemy_pos": self.spawns, "wandering_positions": self.wandering, "firing_positions": self.firing,
            "humvee_spawn_pos": self.humvee_spawn, "humvee_end_pos": self.humvee_end,
            "heli_spawn_pos": self.heli_spawn, "heli_dest_pos": self.heli_dest,
            "bird_moving_container": {"position": self.bird_container, "way_points": self.bird_points},
            # Each barrel names the template its blast leaves behind.
            "barrels": [{"position": b, "explosion_template": "barrel_explosion"} for b in self.barrels],
        }
