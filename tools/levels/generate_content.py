#!/usr/bin/env python3
"""Writes the game's content data: the eight environments, the skies, the enemy templates and
the level tables for levels 1 to 90 (content/data/). Deterministic: the same script always
writes the same files.  Usage: python3 tools/levels/generate_content.py [output_dir]"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import environments  # noqa: E402

LEVELS_PER_MISSION, MISSIONS = 30, 3

SKIES = [  # name, zenith, horizon, ground, ambient
    ("clear_noon", (0.25, 0.5, 0.85), (0.7, 0.82, 0.95), (0.45, 0.42, 0.38), (0.78, 0.8, 0.85)),
    ("desert_haze", (0.45, 0.6, 0.8), (0.92, 0.82, 0.62), (0.6, 0.5, 0.38), (0.85, 0.78, 0.65)),
    ("overcast", (0.5, 0.53, 0.57), (0.72, 0.73, 0.75), (0.4, 0.4, 0.4), (0.65, 0.67, 0.7)),
    ("snow_white", (0.62, 0.7, 0.8), (0.88, 0.9, 0.94), (0.8, 0.82, 0.86), (0.82, 0.85, 0.9)),
    ("dusk", (0.2, 0.22, 0.45), (0.95, 0.55, 0.35), (0.3, 0.25, 0.25), (0.7, 0.5, 0.45)),
    ("forest_morning", (0.35, 0.55, 0.7), (0.75, 0.85, 0.75), (0.3, 0.35, 0.25), (0.6, 0.7, 0.6)),
    ("sea_mist", (0.4, 0.55, 0.7), (0.8, 0.86, 0.9), (0.3, 0.4, 0.45), (0.7, 0.76, 0.8)),
    ("smog", (0.45, 0.42, 0.38), (0.75, 0.65, 0.5), (0.35, 0.32, 0.3), (0.62, 0.56, 0.48)),
]

# Where every soldier template fires its bullets from: the tip of the rifle it carries.
MUZZLE = "Body/Hips/Torso/Rifle/Muzzle"

# Index = the number used in a level's "level_elements" (and its "wave_template"). "muzzle":
# the child of the template that shots leave from.
ENEMY_TEMPLATES = [
    {"name": "rifleman", "family": "state_graph", "movement": "enemy_movement1", "uses_positions": True,
     "muzzle": MUZZLE},
    {"name": "patrol_rifleman", "family": "state_graph", "movement": "enemy_movement2", "uses_positions": True,
     "muzzle": MUZZLE},
    {"name": "gunner", "family": "clip", "paratrooper": False, "uses_positions": False,
     "muzzle": MUZZLE},
    {"name": "paratrooper", "family": "clip", "paratrooper": True, "uses_positions": False,
     "muzzle": MUZZLE},
    {"name": "attack_bird", "family": "bird", "uses_positions": False},
]

# Each mission's waves at its first and at its last level: the missions grow longer as they go.
WAVES = [(1, 4), (2, 6), (4, 7)]

# Soldiers up at once (birds counted) that make the built-in player call the air strike.
MOST_AT_ONCE = 9

# Environments whose air stays clear (minimum fog) on most of their levels.
CLEAR_AIR = {"desert_village", "city_rooftops", "airfield", "canyon_road"}


def color4(c):
    return [round(v, 3) for v in c] + [1.0]


def skies_json():
    return {
        "start_effects_type": "random_after",
        "random_after_no": MISSIONS * LEVELS_PER_MISSION,
        "fog_value": "use_fog",
        "fog_intial_value": 0.002,
        "fog_final_value": 0.003,
        "skyboxes": [{"name": n, "zenith_color": color4(z), "horizon_color": color4(h), "ground_color": color4(g)}
                     for n, z, h, g, _ in SKIES],
        "ambient_color": [color4(a) for *_, a in SKIES],
    }


def level_elements(level_in_mission, mission, difficulty):
    """The enemies standing at a level's start. The families that hurt come in one by one as the
    campaign goes on (gunners fire from where they stand, patrols walk into sight, paratroopers
    come down, birds dive); riflemen fill the rest. Never ten up at once, birds counted: that
    many call in the player's air strike at the first second, and the level would play easier
    than the one before."""
    d = difficulty + mission
    gunners = 2 * int(d >= 0.17) + int(d >= 1.7)
    patrols = int(d >= 0.24) + int(d >= 1.8)
    # Mission 2 opens a step back, without the paratrooper mission 1 ended with.
    paratroopers = int((mission == 0 and d >= 0.75) or d >= 1.25) + int(d >= 1.6)
    # A bird comes with the vehicles: with no rocket to answer it, the air strike goes on it.
    helis, humvees = vehicles(level_in_mission, mission)
    birds = (int(d >= 0.66) + int(d >= 2.5)) if helis + humvees else 0
    hurting = gunners + patrols + paratroopers + birds
    riflemen = min(max(1, 3 + round(difficulty * 4) + mission - hurting), MOST_AT_ONCE - hurting)
    return [0] * riflemen + [1] * patrols + [2] * gunners + [3] * paratroopers + [4] * birds


def wave_template(mission, difficulty):
    """Waves of riflemen, then at mission 2's end waves of gunners, who fire from the spawn
    points as they come; mission 3 opens with a few levels of patrol waves, then gunners again."""
    if (mission == 1 and difficulty >= 0.66) or (mission == 2 and difficulty >= 0.12):
        return 2
    return 1 if mission == 2 else 0


def vehicles(level_in_mission, mission):
    l = level_in_mission
    if mission == 0:
        # The vehicles come together: a humvee alone among forest_camp's trees is hidden from
        # the rocket and wears the player down.
        return (0 if l < 16 else 1 + (l >= 26)), (0 if l < 17 else 1 + (l >= 22))
    if mission == 1:
        return (0 if l < 6 else 1 + (l >= 20)), (0 if l < 6 else 1 + (l >= 15) + (l >= 26))
    # Two humvees until the last three levels: more, with the waves of gunners, kill the player
    # in one run of three.
    return 1 + (l >= 12) + (l >= 24), 1 + (l >= 8) + (l >= 28)


def aim_limits(env, start, level_elements_list):
    """Yaw range covering every target seen from this start, with a margin; [max, min, start]."""
    vantage = env["player_starts"][start]
    points = (env["array_enemy_pos"] + env["wandering_positions"] + [f["position"] for f in env["firing_positions"]]
              + env["humvee_end_pos"] + env["heli_dest_pos"] + [b["position"] for b in env["barrels"]]
              + [f["pillar_new_destination"] for f in env["firing_positions"] if f["cover"] == "pillar"])
    if 4 in level_elements_list:
        points += env["bird_moving_container"]["way_points"]
    base = vantage["yaw"]
    yaws = [base + (environments.yaw_to(vantage["position"], p) - base + 180) % 360 - 180 for p in points]
    return [round(max(yaws) + 12, 1), round(min(yaws) - 12, 1), round(base, 1)]


def level_table(envs):
    order = [e["name"] for e in envs]
    levels = []
    for mission in range(MISSIONS):
        for l in range(1, LEVELS_PER_MISSION + 1):
            number = mission * LEVELS_PER_MISSION + l
            difficulty = (l - 1) / (LEVELS_PER_MISSION - 1)
            env = envs[((l - 1) // 4 + 3 * mission) % len(envs)]
            helis, humvees = vehicles(l, mission)
            elements = level_elements(l, mission, difficulty)
            start = (l - 1) % len(env["player_starts"])
            d = difficulty + mission
            min_enemies = 1 + round(difficulty) + (mission == 2)
            first_waves, last_waves = WAVES[mission]
            # A wave with the soldiers still up stays under ten.
            skies = env["atmosphere"]["skies"]
            levels.append({
                "level": number,
                "environment": env["name"],
                "placement": {"position": [0, 0, 0], "rotation": [0, 0, 0]},
                "player_start": start,
                "level_elements": elements,
                "wave_template": wave_template(mission, difficulty),
                "number_of_waves": first_waves + round((last_waves - first_waves) * difficulty),
                "max_number_of_waves": min(3 + round(difficulty * 4) + mission, MOST_AT_ONCE + 1 - min_enemies),
                "min_enemies": min_enemies,
                "number_of_helis": helis,
                "number_of_humvees": humvees,
                "sky": skies[(l - 1) % len(skies)],
                "rot_x_limits": aim_limits(env, start, elements),
                "should_not_fog": env["name"] in CLEAR_AIR and l % 3 != 0,
                "speed_of_bird": [round(3.5 + 0.5 * d, 2), round(5 + 0.7 * d, 2)],
                "speed_of_chasing": round(4 + 0.7 * d, 2),
            })
    assert [lv["level"] for lv in levels] == list(range(1, 91)) and order
    return {"levels": levels}


def check_capacity(levels, envs):
    by_name = {e["name"]: e for e in envs}
    for lv in levels["levels"]:
        env = by_name[lv["environment"]]
        users = sum(1 for i in lv["level_elements"] if ENEMY_TEMPLATES[i]["uses_positions"])
        wave = min(10, max(2, lv["max_number_of_waves"] - 1))
        peak = max(users, lv["min_enemies"] + wave)
        # One spare: a soldier draws his next place while he still holds his own.
        # Enemies made together (at start, or one wave) each get a spawn point of their own.
        assert max(len(lv["level_elements"]), wave) <= len(env["array_enemy_pos"]), (lv["level"], "spawns")
        assert peak + 1 <= min(len(env["wandering_positions"]), len(env["firing_positions"])), (lv["level"], peak)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "data")
    envs = [b().to_json() for b in environments.BUILDERS]
    levels = level_table(envs)
    check_capacity(levels, envs)
    for e in envs:
        write(os.path.join(out, "environments", e["name"] + ".json"), e)
    write(os.path.join(out, "skies.json"), skies_json())
    write(os.path.join(out, "enemy_templates.json"), {"enemy_templates": ENEMY_TEMPLATES})
    write(os.path.join(out, "levels.json"), levels)
    import contracts  # noqa: E402  (it builds on this module)
    contracts.write(out, envs)
    for e in envs:
        print("%-15s shapes %3d  spawns %d  wandering %d  firing %d  barrels %d" % (
            e["name"], len(e["geometry"]), len(e["array_enemy_pos"]), len(e["wandering_positions"]),
            len(e["firing_positions"]), len(e["barrels"])))


if __name__ == "__main__":
    main()
