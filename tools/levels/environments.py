"""The eight environments. Each builder lays ground and scenery first, keeps the humvee roads
clear, then places the soldiers' places, the vehicles' points and the birds' way-points."""
import math

import building_kit as places
import industrial_kit as kit
from layout import Layout

SAND, ROCK, CONCRETE = (0.82, 0.72, 0.52, 1), (0.55, 0.45, 0.36, 1), (0.62, 0.62, 0.6, 1)


def rnd_color(rng, base, spread=0.06):
    return tuple(min(1.0, max(0.0, c + rng.uniform(-spread, spread))) for c in base[:3]) + (1.0,)


def standard_vehicles(e, routes, helis):
    for start, end in routes:
        e.add_humvee_route(start, end)
    for start, hover in helis:
        e.add_heli(start, hover)


def roads(e, routes):
    for start, end in routes:
        e.road(start, end)


def desert_village():
    e = Layout("desert_village", "Desert village", 11, [1, 0, 4], [1.0, 0.93, 0.8, 1], [-0.4, -0.8, 0.45])
    e.slab("sand", 700, 700, 0, 0, 200, color=SAND)
    e.vantage(0, 0, 22, 0, color=(0.8, 0.7, 0.55, 1))
    e.vantage(16, -3, 18, -5, color=(0.78, 0.68, 0.5, 1))
    routes = [((-150, 290), (-60, 120)), ((0, 300), (10, 130)), ((150, 290), (70, 115))]
    roads(e, routes)
    rng = e.rng
    tones = [rnd_color(rng, SAND) for _ in range(3)] + [(0.86, 0.8, 0.66, 1), (0.76, 0.62, 0.46, 1)]
    # The main street runs north through the square along the road in, between rows of
    # flat-roofed houses; the square has its well and a market on its west side.
    wide = (9, 14)
    places.house_row(e, (-6, 110), 90, 48, tones, width=wide)
    places.house_row(e, (16, 62), -90, 48, tones, width=wide)
    places.house_row(e, (-30, 162), 90, 44, tones, width=wide)
    places.house_row(e, (40, 118), -90, 44, tones, width=wide)
    places.house_row(e, (40, 168), 180, 24, tones, width=wide)
    places.house_row(e, (-6, 168), 180, 24, tones, width=wide)
    places.house_row(e, (-6, 252), 90, 80, tones, width=(10, 16))
    places.house_row(e, (16, 174), -90, 80, tones, width=(10, 16))
    # Lanes behind the main street's rows, houses facing out to them.
    places.house_row(e, (-48, 64), -90, 46, tones, width=wide, gap=(2, 6))
    places.house_row(e, (58, 112), 90, 46, tones, width=wide, gap=(2, 6))
    places.well(e, -6, 140)
    for i, z in enumerate((126, 136, 146)):
        places.market_stall(e, -23, z, 90, STALL_CLOTH[i])
    # Farmsteads outside the village: a house in a walled yard.
    wall = rnd_color(rng, SAND)
    for corners, side, (hx, hz) in ((((-104, 66), (-104, 98), (-72, 98), (-72, 66)), 2, (-92, 86)),
                                   (((76, 58), (76, 88), (106, 88), (106, 58)), 0, (94, 76))):
        places.enclosure(e, corners, 2.5, wall, gate=(side, 4))
        places.house(e, hx, hz, (10, 4.2, 8), 90 if hx > 0 else -90, tones[0], parapet=True)
    for x, z in ((-36, 116), (46, 114), (-36, 166), (46, 168), (-18, 40), (30, 44), (-60, 60), (64, 100), (-46, 190),
                 (58, 210), (-120, 120), (120, 140)):
        places.palm(e, x + rng.uniform(-2, 2), z + rng.uniform(-2, 2), rng.uniform(7, 9.5))
    e.add_soldier_places()
    e.spread_out_of_view()
    standard_vehicles(e, routes, [((-200, 70, 420), (-60, 35, 140)), ((0, 80, 450), (30, 40, 160)),
                                  ((200, 70, 420), (90, 30, 120))])
    e.add_birds((0, 70))
    return e


STALL_CLOTH = [(0.7, 0.2, 0.15, 1), (0.2, 0.35, 0.6, 1), (0.85, 0.6, 0.15, 1)]


def harbour():
    e = Layout("harbour", "Harbour", 23, [6, 0, 2], [0.95, 0.95, 1.0, 1], [0.3, -0.7, 0.6])
    e.box("water", (900, 2, 900), (0, -1, 200), color=(0.08, 0.34, 0.58, 1), layer=4, check=False)
    e.slab("main_quay", 520, 180, 2, 0, 160, color=CONCRETE)
    e.slab("lighthouse_pier", 24, 72, 2, 0, 35, color=CONCRETE)
    e.vantage(0, 0, 24, 0, color=(0.9, 0.9, 0.88, 1), base=2)
    e.vantage(-9, 12, 20, 5, color=(0.7, 0.3, 0.25, 1), base=2)
    routes = [((-250, 200), (-80, 110)), ((250, 200), (80, 120)), ((-250, 120), (0, 150))]
    roads(e, routes)
    palette = [(0.7, 0.2, 0.15, 1), (0.15, 0.3, 0.6, 1), (0.2, 0.5, 0.25, 1), (0.85, 0.5, 0.1, 1)]
    quay = 2.0
    # The quay's front edge, either side of the pier, with its kerb and bollards (two ships lie
    # moored along it under the cranes that work them, laid after the containers).
    for x0, x1 in ((-258, -12), (12, 258)):
        for a, b in ((x0, (x0 + x1) / 2), ((x0 + x1) / 2, x1)):
            e.box("quay_edge", (b - a, 0.4, 0.6), ((a + b) / 2, quay + 0.2, 70.3), color=(0.75, 0.74, 0.7, 1),
                  check=False)
        places.bollards(e, (x0 + 6, 71.2), (x1 - 6, 71.2), 30, quay)
    # Container stacks in ordered blocks, the biggest at the back by the warehouses, a few
    # small ones on the open apron.
    places.container_block(e, -170, 182, 0, 2, 5, palette, base=quay)
    places.container_block(e, 175, 190, 0, 2, 5, palette, base=quay)
    places.container_block(e, 0, 205, 90, 3, 4, palette, tiers=(1, 2), base=quay)
    places.container_block(e, -60, 172, 0, 2, 3, palette, tiers=(1, 2), base=quay)
    places.container_block(e, 60, 168, 0, 2, 3, palette, tiers=(1, 2), base=quay)
    places.container_block(e, -55, 118, 90, 1, 3, palette, tiers=(1, 2), base=quay)
    places.container_block(e, 62, 104, 90, 1, 3, palette, tiers=(1, 2), base=quay)
    places.ship(e, -88, 62, 90, 70, 12, (0.2, 0.22, 0.26, 1))
    places.ship(e, 96, 63, 90, 58, 11, (0.55, 0.15, 0.12, 1), house_color=(0.92, 0.92, 0.9, 1))
    places.gantry_crane(e, -80, 80, 0, base=quay)
    places.gantry_crane(e, 88, 80, 0, base=quay)
    for i, x in enumerate((-180, -90, 90, 180)):
        e.box("warehouse_%d" % i, (34, 11, 18), (x, 7.5, 238), color=(0.55, 0.5, 0.45, 1), tag="building_blocker")
    e.add_soldier_places()
    e.spread_out_of_view()
    standard_vehicles(e, routes, [((-300, 60, 300), (-70, 35, 130)), ((300, 60, 300), (60, 40, 150)),
                                  ((0, 90, 450), (0, 45, 180))])
    e.add_birds((10, 60))
    return e


def snow_base():
    e = Layout("snow_base", "Snow base", 37, [3, 2], [0.9, 0.92, 1.0, 1], [0.2, -0.6, 0.75])
    e.slab("snowfield", 700, 700, 0, 0, 200, color=(0.92, 0.94, 0.97, 1))
    e.vantage(0, 0, 26, 0, color=(0.5, 0.52, 0.55, 1))
    e.vantage(15, -2, 20, -4, color=(0.45, 0.47, 0.5, 1))
    routes = [((-140, 300), (-50, 110)), ((60, 320), (20, 140)), ((220, 260), (85, 125))]
    roads(e, routes)
    rng = e.rng
    olive = (0.35, 0.38, 0.3, 1)
    steel = (0.4, 0.4, 0.42, 1)
    # The perimeter fence, open where the roads come in, with a barrier at the back gate and a
    # gap at the front where the watchtowers stand.
    fence = dict(name="fence", thickness=0.2, layer=8, piece=36)
    for a, b in (((-150, 40), (-6, 40)), ((6, 40), (150, 40)), ((150, 40), (150, 270)), ((150, 270), (-150, 270)),
                 ((-150, 270), (-150, 40))):
        places.wall_run(e, a, b, 2.2, steel, **fence)
    places.gate(e, 48.9, 270, 0, 11, steel)
    for x in (-6.6, 6.6):
        kit.post(e, "gate_post", 0.6, 3.2, x, 40, color=steel, tag="wall")
    for x, z in ((-40, 46), (60, 46)):
        places.watchtower(e, x, z, 8, (0.35, 0.27, 0.18, 1))
    # Barracks in rows either side of the parade ground, the radar and the fuel store behind.
    for x in (-120, -92):
        for z in (110, 135, 160):
            places.barracks(e, x, z, 0, rnd_color(rng, olive, 0.03))
    for x in (55, 83):
        for z in (150, 175):
            places.barracks(e, x, z, 0, rnd_color(rng, olive, 0.03))
    places.radar(e, -60, 215)
    places.tank_group(e, 118, 228, 0, 2, 3, 6, 5, (0.7, 0.72, 0.74, 1))
    for x, z, yaw in ((-100, 70, 10), (100, 66, -10), (-25, 215, 0), (10, 245, 0)):
        places.bunker(e, x, z, yaw)
    e.add_soldier_places()
    e.spread_out_of_view()
    standard_vehicles(e, routes, [((-250, 70, 400), (-50, 40, 140)), ((250, 70, 400), (60, 35, 130)),
                                  ((0, 90, 480), (10, 45, 170))])
    e.add_birds((-10, 75))
    return e


def forest_camp():
    e = Layout("forest_camp", "Forest camp", 41, [5, 2, 0], [0.95, 1.0, 0.9, 1], [-0.3, -0.75, 0.55])
    e.slab("forest_floor", 700, 700, 0, 0, 200, color=(0.28, 0.36, 0.2, 1))
    e.vantage(0, 0, 18, 0, color=(0.45, 0.32, 0.2, 1))
    e.vantage(-12, -4, 16, 6, color=(0.42, 0.3, 0.2, 1))
    routes = [((-120, 310), (-40, 120)), ((40, 320), (25, 135)), ((200, 280), (80, 110))]
    roads(e, routes)
    rng = e.rng
    leaves = (0.18, 0.38, 0.15, 1)

    def clearing(x, z, grow=1.0):  # the camp's clearing, open from the vantage's foot to the tents
        return (x / (78 * grow)) ** 2 + ((z - 85) / (92 * grow)) ** 2 < 1

    def tree(x, z):
        h = rng.uniform(10, 16)
        return places.tree(e, x, z, h, rng.uniform(0.6, 1.0), rng.uniform(5, 7), rnd_color(rng, leaves))

    # The tree line round the clearing, then the woods beyond it.
    for i in range(64):
        a = 2 * math.pi * (i + rng.uniform(-0.3, 0.3)) / 64
        r = rng.uniform(1.03, 1.15)
        x, z = 78 * r * math.sin(a), 85 + 92 * r * math.cos(a)
        if math.hypot(x, z) > 12:
            tree(x, z)
    e.scatter(130, lambda x, z, y: not clearing(x, z, 1.2) and tree(x, z), lo=20, hi=300, sector=(-85, 85))
    # The camp: rows of tents either side of the fire pit, the command tent behind it, crates
    # and cut logs at the clearing's edge.
    canvas = (0.4, 0.45, 0.3, 1)
    for x0, z in ((-52, 112), (-52, 126), (20, 108), (20, 122)):
        for k in range(4):
            places.tent(e, x0 + k * 8.5, z, 0, rnd_color(rng, canvas, 0.03))
    places.tent(e, 0, 150, 90, (0.36, 0.4, 0.28, 1), height=3.2, length=8)
    places.fire_pit(e, -4, 100)
    for x, z, yaw in ((-62, 88, 20), (60, 92, -30), (-30, 160, 80), (44, 158, 100), (8, 72, 70)):
        places.log_pile(e, x, z, yaw)
    for x, z, yaw, n in ((-20, 140, 10, 3), (12, 142, -15, 3), (-58, 140, 30, 2), (52, 146, 0, 3)):
        places.crate_stack(e, x, z, yaw, n)
    e.add_soldier_places()
    e.spread_out_of_view()
    standard_vehicles(e, routes, [((-250, 80, 420), (-60, 40, 150)), ((250, 80, 420), (70, 38, 140)),
                                  ((0, 100, 480), (0, 45, 190))])
    e.add_birds((0, 60), radius=30)
    return e


def city_rooftops():
    e = Layout("city_rooftops", "City rooftops", 55, [0, 4, 7], [1.0, 0.95, 0.88, 1], [0.35, -0.7, 0.6])
    e.slab("streets", 700, 700, 0, 0, 200, color=(0.3, 0.3, 0.32, 1))
    routes = [((0, 330), (0, 100)), ((-300, 160), (-40, 158)), ((300, 160), (40, 162))]
    roads(e, routes)  # at street level, before the roofs and bridges above them
    roof = 14
    blocks = [(-110, -20, 80, 150), (20, 110, 80, 150), (-110, -20, 170, 215), (20, 110, 170, 215)]
    for x0, x1, z0, z1 in blocks:
        e.slab("sidewalk", x1 - x0 + 6, z1 - z0 + 6, 0, (x0 + x1) / 2, (z0 + z1) / 2, color=(0.5, 0.49, 0.47, 1))
    # Footbridges join the four roofs over the streets, so the soldiers' roofs are one ground.
    bridges = (("bridge_ab", 44, 10, 0, 115), ("bridge_cd", 44, 10, 0, 192),
               ("bridge_ac", 10, 24, -65, 160), ("bridge_bd", 10, 24, 65, 160))
    gaps = [[("e", 115, 12), ("n", -65, 12)], [("w", 115, 12), ("n", 65, 12)],
            [("e", 192, 12), ("s", -65, 12)], [("w", 192, 12), ("s", 65, 12)]]
    # A taller building rises from each block's outer corner, away from the roofs between.
    towers = [(-110, -92, 128, 150, 26), (92, 110, 128, 150, 31), (-110, -88, 193, 215, 35), (88, 110, 193, 215, 28)]
    for i, (x0, x1, z0, z1) in enumerate(blocks):
        cx, cz, sx, sz = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
        e.box("block_%d" % i, (sx, roof - 1, sz), (cx, (roof - 1) / 2, cz), color=(0.6, 0.58, 0.55, 1),
              tag="building_blocker", check=False)
        e.slab("roof_%d" % i, sx, sz, roof, cx, cz, color=(0.5, 0.5, 0.5, 1))
        kit.parapets(e, x0, x1, z0, z1, roof, gaps[i])
        tx0, tx1, tz0, tz1, th = towers[i]
        kit.building(e, "tower", tx0, tx1, tz0, tz1, th, (0.55, 0.6, 0.65, 1), cap=False)
        kit.antenna(e, (tx0 + tx1) / 2, (tz0 + tz1) / 2, th)
    for name, sx, sz, cx, cz in bridges:
        e.slab(name, sx, sz, roof, cx, cz, color=(0.45, 0.4, 0.35, 1))
    # Lower roofs in front, a skyline of taller ones behind: no two blocks stand as high.
    for x0, x1, z0, z1, h in ((-100, -74, 22, 58, 9), (-64, -32, 28, 60, 12), (34, 62, 26, 58, 10), (72, 104, 20, 56, 8)):
        kit.building(e, "block", x0, x1, z0, z1, h, (0.62, 0.6, 0.57, 1), cap=False, windows=False)
    for x0, x1, z0, z1, h in ((-120, -84, 240, 275, 42), (-70, -30, 238, 270, 24), (30, 62, 236, 266, 33),
                              (76, 118, 244, 280, 46), (-170, -130, 176, 220, 20), (130, 170, 176, 216, 17)):
        kit.building(e, "block", x0, x1, z0, z1, h, (0.6, 0.59, 0.58, 1), cap=False, windows=False)
    e.vantage(0, 0, 40, 0, color=(0.4, 0.45, 0.5, 1))
    e.vantage(14, -4, 36, -3, color=(0.42, 0.44, 0.48, 1))
    rng = e.rng
    # What stands on the soldiers' roofs: a water tower, a stairway hut, air conditioners.
    for i, (x0, x1, z0, z1) in enumerate(blocks):
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        outer = -1 if cx < 0 else 1
        if i < 3:
            kit.water_tower(e, cx + outer * 24, cz - 12 if i < 2 else cz + 8, roof)
        kit.stair_hut(e, cx - outer * 14, cz + (12 if i < 2 else -10), roof, yaw=90 * (i % 2))
        for _ in range(3):
            for _ in range(40):
                if kit.ac_unit(e, rng.uniform(x0 + 4, x1 - 4), rng.uniform(z0 + 4, z1 - 4), roof, rng.choice([0, 90])):
                    break
    e.add_soldier_places(near_y=roof)
    standard_vehicles(e, routes, [((-250, 80, 350), (-60, 40, 130)), ((250, 80, 350), (60, 45, 140)),
                                  ((0, 100, 450), (0, 50, 170))])
    e.add_birds((0, 60), height=10)
    return e


def canyon_road():
    e = Layout("canyon_road", "Canyon road", 67, [1, 4, 0], [1.0, 0.9, 0.75, 1], [-0.5, -0.7, 0.5])
    # The road and the floor either side of it lie edge to edge, so no pixel of floor is drawn
    # under the road.
    for x0, x1 in ((-35, -2.5), (8.5, 35)):
        e.slab("canyon_floor", x1 - x0, 460, 0, (x0 + x1) / 2, 200, color=(0.7, 0.55, 0.4, 1))
    e.slab("road", 11, 460, 0, 3, 200, color=(0.45, 0.42, 0.38, 1))
    e.vantage(0, 0, 30, 0, color=ROCK)
    e.vantage(12, -6, 26, -2, color=ROCK)
    rng = e.rng
    for side in (-1, 1):
        z = -30
        while z < 440:
            length = rng.uniform(70, 110)
            kit.cliff(e, side, z, z + length, rng, 35, ROCK)
            z += length
    e.sector = (-26, 26)
    routes = [((-15, 380), (-10, 100)), ((0, 410), (5, 130)), ((15, 395), (15, 160))]
    roads(e, routes)
    # A rail bridge high over the road past the soldiers' ground, its piers on the floor.
    kit.trestle_bridge(e, 186, 24, -44, 44)
    # Burnt-out cars on the road and its shoulders, short of where the humvees drive.
    for x, z, yaw in ((4, 48, 22), (-2, 78, -35), (8, 92, 160), (24, 118, 70), (-25, 138, -20)):
        kit.wreck(e, x, z, yaw)
    # Rocks fallen from the walls lie at their feet; smaller ones strewn across the floor.
    for _ in range(8):
        side = rng.choice((-1, 1))
        kit.boulder(e, side * rng.uniform(29, 33), rng.uniform(40, 260), rng.uniform(3.5, 5.5), rng,
                    rnd_color(rng, ROCK))
    e.scatter(12, lambda x, z, y: kit.boulder(e, x, z, rng.uniform(1.6, 3.0), rng, rnd_color(rng, ROCK)),
              lo=50, hi=240, sector=(-26, 26))
    e.add_soldier_places()
    standard_vehicles(e, routes, [((0, 80, 500), (-15, 40, 150)), ((-10, 90, 520), (10, 35, 120)),
                                  ((10, 85, 510), (0, 45, 190))])
    e.add_birds((0, 60), radius=18)
    return e


def _runway_axis(along, across=0.0):
    """A point on the airfield's runway: metres along it from its middle, and across it."""
    return kit.offset(60, 220, 10, across, along)


def airfield():
    e = Layout("airfield", "Airfield", 79, [0, 2, 4], [1.0, 0.97, 0.9, 1], [0.4, -0.75, 0.5])
    e.slab("grass", 800, 800, 0, 0, 200, color=(0.4, 0.5, 0.3, 1))
    e.slab("runway", 45, 600, 0, 60, 220, yaw=10, color=(0.25, 0.25, 0.27, 1))
    tx, tz = _runway_axis(10, -40)
    e.slab("taxiway", 15, 520, 0, tx, tz, yaw=10, color=(0.3, 0.3, 0.31, 1))
    e.slab("apron", 34, 130, 0, -24, 205, color=(0.55, 0.55, 0.53, 1))
    e.slab("taxiway_link", 26, 14, 0, 5, 252, color=(0.3, 0.3, 0.31, 1))
    e.vantage(0, 0, 20, 0, color=(0.8, 0.8, 0.78, 1))
    e.vantage(-14, -3, 14, 4, color=(0.7, 0.7, 0.68, 1))
    routes = [((-200, 300), (-60, 120)), ((60, 330), (40, 140)), ((260, 250), (90, 115))]
    roads(e, routes)
    rng = e.rng
    kit.runway_markings(e, 60, 220, 10, 45, 600, -292, 150)
    # The hangars in a row beside the apron, their doors toward the runway.
    for z in (165, 205, 245):
        kit.hangar(e, -57, z, -90)
    for z in (185, 225):
        kit.plane(e, -24, z, 90)
    kit.plane(e, -22, 142, 120, color=(0.62, 0.6, 0.52, 1))
    kit.control_tower(e, -26, 118)
    kit.bowser(e, -36, 100, 30)
    kit.bowser(e, -8, 150, 190)
    # The field's fence on its west side; a road through it leaves a gap.
    for z in range(10, 330, 40):
        kit.fence(e, (-125, z), (-125, z + 40))
    for x in range(-125, -45, 40):
        kit.fence(e, (x, 10), (x + 40, 10))
    e.add_soldier_places()
    standard_vehicles(e, routes, [((-320, 70, 380), (-70, 35, 140)), ((320, 70, 380), (80, 40, 150)),
                                  ((0, 100, 480), (10, 50, 190))])
    e.add_birds((0, 60))
    return e


def refinery():
    e = Layout("refinery", "Refinery", 97, [7, 2, 4], [1.0, 0.9, 0.8, 1], [-0.2, -0.7, 0.7])
    e.slab("yard", 700, 700, 0, 0, 200, color=CONCRETE)
    e.vantage(0, 0, 26, 0, color=(0.7, 0.65, 0.55, 1))
    e.vantage(15, -3, 22, -4, color=(0.72, 0.66, 0.56, 1))
    routes = [((-160, 300), (-55, 115)), ((30, 320), (15, 135)), ((210, 270), (80, 120))]
    roads(e, routes)
    rng = e.rng
    tank = lambda: rnd_color(rng, (0.85, 0.85, 0.82, 1), 0.03)
    kit.tank_group(e, [(-150, 156), (-126, 156), (-126, 180), (-150, 180)], 18, 13, tank())
    kit.tank_group(e, [(95, 236), (115, 236), (135, 236)], 16, 11, tank())
    for x, z, h in ((40, 186, 34), (49, 194, 40), (35, 198, 28)):
        kit.column(e, x, z, 4, h)
    kit.flare_stack(e, -60, 268, 48)
    kit.flare_stack(e, 78, 300, 42)
    kit.building(e, "control_room", 64, 86, 49, 61, 7, (0.72, 0.68, 0.6, 1))
    # The racks carry the pipes from the tanks to the columns, and on to the far tanks.
    kit.pipe_rack(e, (-112, 170), (30, 190), frames=5, pipes=3)
    kit.pipe_rack(e, (52, 200), (88, 228), frames=3, pipes=2)
    kit.process_unit(e, -30, 205)
    kit.process_unit(e, 92, 176, yaw=90)
    kit.vessel_row(e, -55, 152, 3)
    kit.ground_pipes(e, (-85, 62), (-15, 62))
    e.add_soldier_places(barrels=10)
    standard_vehicles(e, routes, [((-260, 70, 400), (-60, 40, 140)), ((260, 70, 400), (70, 35, 130)),
                                  ((0, 90, 480), (0, 50, 180))])
    e.add_birds((0, 65))
    return e


BUILDERS = [desert_village, harbour, snow_base, forest_camp, city_rooftops, canyon_road, airfield, refinery]


def yaw_to(a, b):
    return math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))
