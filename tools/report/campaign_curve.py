"""The campaign's difficulty curve checked against its runs: each mission harder at its end than
at its start and harder than the mission before, no level after the first few too easy, every
level won at least once and only a mission's last three won in under half their runs, and the
missions growing longer. Each break names where it lies, the rule and what was measured."""
from dataclasses import dataclass
from statistics import mean

from campaign_runs import LEVELS_PER_MISSION, TOO_HARD_WIN_RATE, mission_of

EASY_LEVELS = 5    # the first levels teach the rifle: they may be too easy
SPAN = 10          # a mission's first and last levels compared
HARD_ENDING = 3    # a mission's last levels may be won in under half their runs


@dataclass
class Break:
    where: str
    rule: str
    measured: str


def _in_mission(levels, mission):
    return [level for level in levels if mission_of(level.level) == mission]


def _mean(levels, value):
    return mean(value(level) for level in levels)


def _damage(level):
    return level.mean_damage


def _minutes(level):
    return level.mean_game_seconds / 60


def _level_breaks(level):
    where = f"level {level.level}"
    won = f"won {sum(run.won for run in level.runs)} of {len(level.runs)}"
    last_three = (level.level - 1) % LEVELS_PER_MISSION >= LEVELS_PER_MISSION - HARD_ENDING
    if level.never_won:
        yield Break(where, "never won", won)
    elif level.too_hard and not last_three:
        yield Break(where, f"won in under {TOO_HARD_WIN_RATE:.0%} of runs before the mission's last {HARD_ENDING}", won)
    if level.level > EASY_LEVELS and level.too_easy:
        yield Break(where, f"too easy after level {EASY_LEVELS}", f"{won}, {level.mean_damage:.1f} damage")


def _rise(where, what, value, unit, first, last):
    """A break when the last levels' mean is not above the first levels'."""
    low, high = _mean(first, value), _mean(last, value)
    if high <= low:
        yield Break(where, f"{what} of its last {len(last)} levels not above its first {len(first)}",
                    f"{high:.1f} {unit} against {low:.1f}")


def _mission_breaks(levels):
    previous = None
    for mission in sorted({mission_of(level.level) for level in levels}):
        played = _in_mission(levels, mission)
        where = f"mission {mission}"
        # A mission is judged only when most of it was played: its start and its end apart.
        if len(played) < 2 * SPAN:
            previous = None
            continue
        first, last = played[:SPAN], played[-SPAN:]
        yield from _rise(where, "mean damage", _damage, "damage", first, last)
        yield from _rise(where, "mean length", _minutes, "minutes", first, last)
        damage = _mean(played, _damage)
        if previous is not None and previous[0] == mission - 1 and damage <= previous[1]:
            yield Break(where, f"mean damage not above mission {mission - 1}'s",
                        f"{damage:.1f} damage against {previous[1]:.1f}")
        previous = (mission, damage)


def curve_breaks(levels):
    """Every break of the curve in the levels played (Level objects in level order)."""
    breaks = [b for level in levels for b in _level_breaks(level)]
    return breaks + list(_mission_breaks(levels))


def curve_table(breaks):
    """The breaks as a text table under its heading; "none" when the curve holds."""
    if not breaks:
        return ["levels that break the curve: none"]
    widths = [max(len(getattr(b, field)) for b in breaks + [Break("where", "rule", "measured")])
              for field in ("where", "rule", "measured")]
    rows = [Break("where", "rule", "measured")] + breaks
    lines = [f"levels that break the curve: {len(breaks)}"]
    for b in rows:
        lines.append(f"  {b.where:<{widths[0]}}  {b.rule:<{widths[1]}}  {b.measured}".rstrip())
    return lines
