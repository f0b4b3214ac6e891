#!/usr/bin/env python3
"""Writes the contracts (content/data/contracts.json): two in each environment, played one after
another, each a level of its own with an objective (a named target who flees, civilians not to
hit, a convoy to cover, a race against the clock), a reward and the rule of its stars.
Deterministic. Called by generate_content.py; also runs alone:
    python3 tools/levels/contracts.py [output_dir]"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import environments  # noqa: E402
import generate_content as gc  # noqa: E402

# The objectives in the order the contracts bring them: every environment has two, and each
# kind comes four times, a little harder each round.
KINDS = ["against_the_clock", "named_target", "civilians", "convoy"]
STAR_RULE = {"against_the_clock": "time_left", "named_target": "no_misses", "civilians": "health_left",
             "convoy": "convoy_health"}
# Seconds per soldier the clock allows, on top of a start allowance.
CLOCK_START, CLOCK_PER_SOLDIER = 45, 14
ESCAPE_DISTANCE = 32  # metres from the target's spawn point: about nine seconds of running

# Titles and briefings in every language of captions.json (Chinese, English); a briefing is the
# objective in two lines.
TITLES = {
    "against_the_clock": (["限时清剿", "Against the Clock"],
                          ["在时限内\n消灭所有士兵。", "Take down every soldier\nbefore the clock runs out."]),
    "named_target": (["斩首行动", "Named Target"],
                     ["击毙戴军官帽的指挥官。\n一旦开枪或警报响起，他就会逃跑。",
                      "Kill the officer in the peaked cap.\nAt the first shot he runs for his escape."]),
    "civilians": (["平民区域", "Civilians"],
                  ["消灭所有士兵，\n不要击中任何平民。", "Take down every soldier.\nHitting a civilian fails the contract."]),
    "convoy": (["护送车队", "Cover the Convoy"],
               ["掩护友军车队离开，\n击毙发射火箭的士兵。", "Cover the friendly convoy until it leaves;\nstop the soldiers who fire at it."]),
}


def soldiers(round_no):
    """The riflemen placed at start: more each round."""
    n = 4 + round_no
    return [1 if i % 3 == 2 and round_no >= 2 else 0 for i in range(n)]


def escape_point(env, spawn):
    s = env["array_enemy_pos"][spawn]
    return min(env["wandering_positions"], key=lambda w: abs(math.dist(s, w) - ESCAPE_DISTANCE))


def contract(number, env, kind, round_no):
    elements = soldiers(round_no)
    start = number % len(env["player_starts"])
    waves = 1 + round_no // 2
    level = {
        "contract": number,
        "objective": kind,
        "rules_level": min(90, 4 + 6 * (number - 1)),
        "title": TITLES[kind][0],
        "briefing": TITLES[kind][1],
        "reward": 120 + 40 * round_no + (60 if kind in ("named_target", "convoy") else 0),
        "star_rule": STAR_RULE[kind],
        "time_limit": 0,
        "environment": env["name"],
        "placement": {"position": [0, 0, 0], "rotation": [0, 0, 0]},
        "player_start": start,
        "level_elements": elements,
        "wave_template": 0,
        "number_of_waves": waves,
        "max_number_of_waves": 3 + round_no,
        "min_enemies": 1,
        "number_of_helis": 0,
        "number_of_humvees": 0,
        "sky": env["atmosphere"]["skies"][number % len(env["atmosphere"]["skies"])],
        "rot_x_limits": gc.aim_limits(env, start, elements),
        "should_not_fog": env["name"] in gc.CLEAR_AIR,
        "speed_of_bird": [3.5, 5.0],
        "speed_of_chasing": 4.0,
    }
    if kind == "against_the_clock":
        total = len(elements) + waves * (2 + round_no)
        level["time_limit"] = CLOCK_START + CLOCK_PER_SOLDIER * total
    if kind == "named_target":
        spawn = len(elements) % len(env["array_enemy_pos"])
        level["target"] = {"spawn": spawn, "escape": escape_point(env, spawn), "run_speed": 3.5}
    if kind in ("civilians", "convoy"):
        # A convoy drives through a town with a few people about.
        level["civilians"] = {"count": 3 + round_no if kind == "civilians" else 2, "walk_speed": 1.2}
    if kind == "convoy":
        # In by one road to the middle of the level, out by another.
        route = [env["humvee_spawn_pos"][0], env["humvee_end_pos"][0], env["humvee_end_pos"][1],
                 env["humvee_spawn_pos"][1]]
        level["convoy"] = {"route": route, "vehicles": 3, "speed": 6.0, "health": 100}
    return level


def contract_table(envs):
    out = []
    for i in range(2 * len(envs)):
        env = envs[i // 2]
        kind = KINDS[i % len(KINDS)]
        out.append(contract(i + 1, env, kind, i // len(KINDS)))
    gc.check_capacity({"levels": [dict(c, level=c["contract"]) for c in out]}, envs)
    assert len(out) >= 16 and all(sum(c["objective"] == k for c in out) >= 3 for k in KINDS)
    return {"contracts": out}


def write(out, envs):
    gc.write(os.path.join(out, "contracts.json"), contract_table(envs))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "data")
    write(out, [b().to_json() for b in environments.BUILDERS])


if __name__ == "__main__":
    main()
