"""The campaign's pictures: win rate, damage taken and mission length per level, the missions
marked, every level coloured by how it played (too hard red, too easy blue); and the economy
page's coins against the prices."""
import matplotlib

matplotlib.use("Agg")  # files only, no display
import matplotlib.pyplot as plt
from matplotlib.lines import Line2D
from matplotlib.patches import Patch

from campaign_economy import PLAYERS, affordable_from, steps, with_total
from campaign_runs import LEVELS_PER_MISSION, TOO_EASY_DAMAGE, TOO_HARD_WIN_RATE

HARD, EASY, FAIR = "#d62728", "#1f77b4", "#8c8c8c"
PLAYER_COLOURS = ("#1f77b4", "#2ca02c", "#9467bd")
HARD_BAND, EASY_BAND = "#f7d4d4", "#d6e6f5"
DEAD_DAMAGE = 100
RUN = dict(marker="o", s=9, color="black", zorder=3)
NEVER_WON = dict(marker="v", s=30, color=HARD, zorder=3)
UNFINISHED = dict(marker="x", s=30, color=HARD, zorder=3)


def colour(level):
    return HARD if level.too_hard else EASY if level.too_easy else FAIR


def band(ax, low, high, fill, caption):
    ax.axhspan(low, high, color=fill, zorder=1)
    ax.text(1.004, (low + high) / 2, caption, transform=ax.get_yaxis_transform(), va="center",
            fontsize=8, color="#555555")


def bars(ax, levels, values):
    ax.bar([level.level for level in levels], values, color=[colour(level) for level in levels],
           width=0.8, zorder=2)


def each_run(ax, levels, value):
    points = [(run.level, value(run)) for level in levels for run in level.runs]
    ax.scatter(*zip(*points), **RUN)


def mark_missions(ax, levels):
    last = max(level.level for level in levels)
    first = min(level.level for level in levels)
    ax.set_xlim(first - 0.6, last + 0.6)
    for boundary in range(LEVELS_PER_MISSION, last, LEVELS_PER_MISSION):
        if boundary >= first:
            ax.axvline(boundary + 0.5, color="black", linewidth=1.2, zorder=4)
    for mission_start in range(1, last + 1, LEVELS_PER_MISSION):
        middle = (max(mission_start, first) + min(mission_start + LEVELS_PER_MISSION - 1, last)) / 2
        if mission_start + LEVELS_PER_MISSION > first:
            ax.text(middle, 1.01, f"mission {(mission_start - 1) // LEVELS_PER_MISSION + 1}",
                    transform=ax.get_xaxis_transform(), ha="center", va="bottom", fontsize=9)
    ax.set_xticks([first] + [tick for tick in range(5, last + 1, 5) if tick > first])
    ax.set_xticks(range(first, last + 1), minor=True)
    ax.grid(axis="y", color="#e0e0e0", zorder=0)
    ax.set_xlabel("level")


def draw_win_rate(ax, levels):
    band(ax, 0, TOO_HARD_WIN_RATE, HARD_BAND, "too hard")
    bars(ax, levels, [level.win_rate for level in levels])
    # A level never won has no bar to see.
    never = [level.level for level in levels if level.never_won]
    if never:
        ax.scatter(never, [0.03] * len(never), **NEVER_WON)
    ax.set_ylim(0, 1.05)
    ax.yaxis.set_major_formatter(matplotlib.ticker.PercentFormatter(1.0))
    ax.set_ylabel("win rate")
    mark_missions(ax, levels)


def draw_damage(ax, levels):
    top = max([DEAD_DAMAGE * 1.15] + [run.damage * 1.05 for level in levels for run in level.runs])
    band(ax, 0, TOO_EASY_DAMAGE, EASY_BAND, "too easy")
    band(ax, DEAD_DAMAGE, top, HARD_BAND, "dead")
    bars(ax, levels, [level.mean_damage for level in levels])
    each_run(ax, levels, lambda run: run.damage)
    ax.set_ylim(min([0] + [run.damage for level in levels for run in level.runs]), top)
    ax.set_ylabel("damage taken\n(100: dead)")
    mark_missions(ax, levels)


def draw_length(ax, levels):
    bars(ax, levels, [level.mean_game_seconds / 60 for level in levels])
    each_run(ax, levels, lambda run: run.game_seconds / 60)
    unfinished = [(run.level, run.game_seconds / 60) for level in levels for run in level.runs
                  if run.result == "unfinished"]
    if unfinished:
        ax.scatter(*zip(*unfinished), **UNFINISHED)
    ax.set_ylim(bottom=0)
    ax.set_ylabel("mission length\n(minutes of play)")
    mark_missions(ax, levels)


def marker(style, label):
    return Line2D([], [], linestyle="", marker=style["marker"], color=style["color"], label=label)


def legend(fig):
    fig.legend(handles=[Patch(color=HARD, label=f"too hard: won in under {TOO_HARD_WIN_RATE:.0%} of runs"),
                        Patch(color=EASY, label=f"too easy: always won, under {TOO_EASY_DAMAGE} damage"),
                        Patch(color=FAIR, label="in between"),
                        marker(RUN, "one run"), marker(NEVER_WON, "never won"),
                        marker(UNFINISHED, "unfinished (frame cap)")],
               loc="lower center", ncol=6, fontsize=9, frameon=False)


PANELS = [("win_rate.png", "Win rate per level", draw_win_rate),
          ("damage.png", "Damage taken per level (bars: mean, dots: each run)", draw_damage),
          ("mission_length.png", "Mission length per level (bars: mean, dots: each run)", draw_length)]


PICTURES = [name for name, _, _ in PANELS] + ["overview.png", "economy.png"]


def draw_all(levels, seeds, out):
    """Each panel in a picture of its own, then the three stacked in overview.png."""
    note = f"the built-in player, seeds {', '.join(map(str, seeds))}"
    for name, title, draw in PANELS:
        fig, ax = plt.subplots(figsize=(14, 4))
        draw(ax, levels)
        ax.set_title(f"{title}: {note}", pad=18)
        legend(fig)
        fig.tight_layout(rect=(0, 0.07, 1, 1))
        fig.savefig(out / name, dpi=100)
        plt.close(fig)
    fig, axes = plt.subplots(len(PANELS), 1, figsize=(14, 11), sharex=True)
    for ax, (_, title, draw) in zip(axes, PANELS):
        draw(ax, levels)
        ax.set_title(title, pad=18, fontsize=11)
    for ax in axes[:-1]:
        ax.set_xlabel("")
    fig.suptitle(f"The campaign played by {note}")
    legend(fig)
    fig.tight_layout(rect=(0, 0.03, 1, 1))
    fig.savefig(out / "overview.png", dpi=100)
    plt.close(fig)


def draw_economy(levels, prices, out, note):
    """economy.png: the three players' coins over the levels, a line across for each price, a dot
    where a player can first afford a rifle or everything."""
    economy = steps(levels)
    fig, ax = plt.subplots(figsize=(14, 6))
    x = [s.level for s in economy]
    for (name, field), colour in zip(PLAYERS, PLAYER_COLOURS):
        ax.plot(x, [max(getattr(s, field), 1) for s in economy], label=name, color=colour, linewidth=2)
    # One line a price (rifles solid, the rest dotted), named at its right end.
    by_price = {}
    for p in with_total(prices):
        by_price.setdefault(p.price, []).append(p)
    for price, named in sorted(by_price.items()):
        if price <= 0:
            continue
        solid = any(p.kind in ("rifle", "total") for p in named)
        ax.axhline(price, color="#555555", linewidth=0.8, linestyle="-" if solid else ":", zorder=1)
        words = ", ".join(p.caption for p in named if p.kind in ("rifle", "total"))
        rest = len([p for p in named if p.kind not in ("rifle", "total")])
        others = f"{rest} upgrade or item price{'s' if rest > 1 else ''}"
        caption = words + (f" (+{others})" if words and rest else others if rest else "")
        ax.text(1.004, price, f"{price}: {caption}", transform=ax.get_yaxis_transform(), va="center", fontsize=7)
        for (_, field), colour in zip(PLAYERS, PLAYER_COLOURS):
            reach = affordable_from(economy, field, price)
            if reach is not None and solid:
                ax.scatter([reach], [price], marker="o", s=22, color=colour, zorder=3)
    ax.set_yscale("log")
    ax.set_xlim(min(x) - 0.6, max(x) + 0.6)
    ax.set_xlabel("level")
    ax.set_ylabel("coins (log scale)")
    ax.grid(axis="x", color="#e0e0e0")
    ax.set_title(f"Coins earned level by level, beside the prices (dots: first affordable): {note}")
    ax.legend(loc="upper left", fontsize=9)
    fig.tight_layout(rect=(0, 0, 0.86, 1))  # room for the prices' names on the right
    fig.savefig(out / "economy.png", dpi=100)
    plt.close(fig)
