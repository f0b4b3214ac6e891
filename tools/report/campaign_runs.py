"""The campaign's runs read back from their folder, the table written from them, and what a
level's runs say about it (win rate, damage, length) for the pictures and the summary."""
import csv
import json
import re
from dataclasses import dataclass
from pathlib import Path
from statistics import mean

FRAME_SECONDS = 1 / 60  # a headless run's fixed frame time
LEVELS_PER_MISSION = 30
COLUMNS = ["level", "seed", "result", "kills", "vehicles", "coins", "damage", "kill_cams",
           "frames", "game_seconds", "wall_seconds"]
# Where a level reads as too hard or too easy: won in fewer than half its runs, or won in every
# run with less than this much damage on average.
TOO_HARD_WIN_RATE = 0.5
TOO_EASY_DAMAGE = 10


@dataclass
class Run:
    level: int
    seed: int
    result: str
    kills: int
    vehicles: int
    coins: int
    damage: int
    kill_cams: int
    frames: int
    wall_seconds: float

    @property
    def game_seconds(self):
        return self.frames * FRAME_SECONDS

    @property
    def won(self):
        return self.result == "won"

    def row(self):
        return [self.level, self.seed, self.result, self.kills, self.vehicles, self.coins,
                self.damage, self.kill_cams, self.frames, f"{self.game_seconds:.2f}",
                f"{self.wall_seconds:.3f}"]


def read_mission_lines(folder, kind, make_run):
    """Every KIND-N-seed-S run of the folder made into a run by make_run(N, seed, fields of its
    mission line, wall seconds), and the faults of those that gave no line or an unreadable one:
    each fault names the run and its log."""
    run_name = re.compile(rf"{kind}-(\d+)-seed-(\d+)\.status$")
    runs, faults = [], []
    for status_file in sorted(Path(folder).glob(f"{kind}-*-seed-*.status")):
        name = run_name.search(status_file.name)
        if not name:
            continue
        number, seed = int(name[1]), int(name[2])
        prefix = status_file.with_suffix("")
        status = status_file.read_text().strip()
        line = prefix.with_suffix(".json").read_text().strip()
        if status != "0" or not line:
            faults.append(f"{kind} {number}, seed {seed}: the game exited with {status} "
                          f"{'after its' if line else 'and printed no'} mission line; see {prefix}.log")
            continue
        try:
            runs.append(make_run(number, seed, json.loads(line), float(prefix.with_suffix(".wall").read_text())))
        except (ValueError, KeyError, TypeError) as error:
            faults.append(f"{kind} {number}, seed {seed}: unreadable mission line ({error}): {line}")
    return runs, faults


def read_runs(folder):
    """Every run in the folder, by level and seed, and the faults of those that gave no line:
    each fault names the run and its log."""
    runs, faults = read_mission_lines(
        folder, "level",
        lambda level, seed, fields, wall: Run(level, seed, fields["result"],
                                              *(int(fields[key]) for key in COLUMNS[3:9]), wall))
    runs.sort(key=lambda run: (run.level, run.seed))
    return runs, faults


def write_table(runs, path):
    with open(path, "w", newline="") as table:
        writer = csv.writer(table)
        writer.writerow(COLUMNS)
        writer.writerows(run.row() for run in runs)


@dataclass
class Level:
    """One level's runs taken together."""
    level: int
    runs: list

    @property
    def win_rate(self):
        return sum(run.won for run in self.runs) / len(self.runs)

    @property
    def mean_damage(self):
        return mean(run.damage for run in self.runs)

    @property
    def mean_game_seconds(self):
        return mean(run.game_seconds for run in self.runs)

    @property
    def too_hard(self):
        return self.win_rate < TOO_HARD_WIN_RATE

    @property
    def too_easy(self):
        return self.win_rate == 1 and self.mean_damage < TOO_EASY_DAMAGE

    @property
    def never_won(self):
        return self.win_rate == 0

    @property
    def always_won_unhurt(self):
        # Negative damage is armour left: nothing reached the player's health.
        return all(run.won and run.damage <= 0 for run in self.runs)


def by_level(runs):
    levels = {}
    for run in runs:
        levels.setdefault(run.level, []).append(run)
    return [Level(level, level_runs) for level, level_runs in sorted(levels.items())]


def mission_of(level):
    return (level - 1) // LEVELS_PER_MISSION + 1


def spans(numbers):
    """"1-3, 7" for [1, 2, 3, 7]; "none" for no numbers."""
    numbers = sorted(numbers)
    parts, start = [], None
    for i, number in enumerate(numbers):
        start = number if start is None else start
        if i + 1 == len(numbers) or numbers[i + 1] != number + 1:
            parts.append(str(start) if start == number else f"{start}-{number}")
            start = None
    return ", ".join(parts) or "none"


def summary(runs, faults):
    from campaign_curve import curve_breaks, curve_table  # it builds on this module
    levels = by_level(runs)
    seeds = sorted({run.seed for run in runs})
    lines = [f"{len(runs)} runs: {len(levels)} levels x seeds {', '.join(map(str, seeds))}"]
    for mission in sorted({mission_of(level.level) for level in levels}):
        played = [run for run in runs if mission_of(run.level) == mission]
        lines.append(f"mission {mission}: won {sum(run.won for run in played)} of {len(played)} runs")
    def listed(title, keep):
        lines.append(f"{title}: {spans(level.level for level in levels if keep(level))}")
    listed("levels never won", lambda level: level.never_won)
    listed("levels always won with no damage", lambda level: level.always_won_unhurt)
    listed(f"too hard (won in under {TOO_HARD_WIN_RATE:.0%} of runs)", lambda level: level.too_hard)
    listed(f"too easy (always won, under {TOO_EASY_DAMAGE} damage on average)",
           lambda level: level.too_easy)
    lines += curve_table(curve_breaks(levels))
    lines += [f"failed run: {fault}" for fault in faults]
    return "\n".join(lines) + "\n"
