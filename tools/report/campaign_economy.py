"""The campaign's economy: the coins a player earns level by level, set beside every price the
game shows, with the level at which each price is first within reach. Three players: one who
watches no advertising, one who doubles the coins of every win with a reward video, and one who
also watches coin pack one's video once at the start. A player replays a level until he wins it
and only a win pays, so a level earns the mean coins of its won runs (a level never won, none).
    economy.csv   level, coins earned, and the three players' coins after it
    economy.txt   every price with the level each player can first afford it at
    economy.png   the three players' coins over the levels, with the prices drawn across
                  (campaign_plots.draw_economy)"""
import csv
from dataclasses import dataclass
from statistics import mean

FIRST_COINS = 5        # a new player's coins (the first run seeds them)
PACK_ONE_COINS = 5000  # coin pack one's reward video
PLAYERS = [("no ads", "no_ads"), ("double coins", "double_coins"),
           ("double coins + coin pack one", "with_coin_pack")]
ALL_OF_IT = "every rifle and upgrade"


@dataclass
class Price:
    kind: str   # rifle, upgrade or item
    name: str
    level: str  # the upgrade level reached, the items in the pack; empty for a rifle
    price: int

    @property
    def caption(self):
        if self.kind == "upgrade":
            return f"{self.name} level {self.level}"
        if self.kind == "item":
            return f"{self.name} x{self.level}"
        return self.name


def read_prices(path):
    """The game's price list (its "prices" console command), or [] when there is none."""
    try:
        with open(path, newline="") as table:
            rows = list(csv.DictReader(table))
    except FileNotFoundError:
        return []
    prices = []
    for row in rows:
        try:
            prices.append(Price(row["kind"], row["name"], row["level"], int(row["price"])))
        except (KeyError, TypeError, ValueError):
            continue  # a line of the game's output that is no price row
    return prices


def level_coins(level):
    won = [run.coins for run in level.runs if run.won]
    return mean(won) if won else 0


@dataclass
class Step:
    """One level of the economy: what it pays and each player's coins once it is won."""
    level: int
    earned: float
    no_ads: float
    double_coins: float
    with_coin_pack: float


def steps(levels):
    out, plain, doubled = [], FIRST_COINS, FIRST_COINS
    for level in levels:
        earned = level_coins(level)
        plain += earned
        doubled += 2 * earned
        out.append(Step(level.level, earned, plain, doubled, doubled + PACK_ONE_COINS))
    return out


def affordable_from(economy, field, price):
    """The first level after which the player has `price` coins, or None."""
    return next((step.level for step in economy if getattr(step, field) >= price), None)


def with_total(prices):
    """The prices (a rifle owned from the start costs nothing) and, last, everything a player can
    own bought once (not the store's items)."""
    prices = [p for p in prices if p.price > 0]
    total = sum(p.price for p in prices if p.kind != "item")
    return prices + [Price("total", ALL_OF_IT, "", total)] if prices else []


def write_table(economy, path):
    with open(path, "w", newline="") as table:
        writer = csv.writer(table)
        writer.writerow(["level", "coins_earned"] + [field for _, field in PLAYERS])
        for s in economy:
            writer.writerow([s.level, f"{s.earned:.1f}", round(s.no_ads), round(s.double_coins),
                             round(s.with_coin_pack)])


def page(economy, prices):
    """economy.txt: the coins at the end of each mission played, then the prices table."""
    lines = [f"coins: a new player has {FIRST_COINS}; a level pays the mean coins of its won runs"]
    for s in economy:
        if s.level % 30 == 0 or s is economy[-1]:
            lines.append(f"after level {s.level}: " +
                         ", ".join(f"{round(getattr(s, field))} with {name}" for name, field in PLAYERS))
    if not prices:
        return lines + ["prices: none (the game printed no price list)"]
    rows = [("price", "coins") + tuple(name for name, _ in PLAYERS)]
    for p in with_total(prices):
        reach = [affordable_from(economy, field, p.price) for _, field in PLAYERS]
        rows.append((f"{p.kind} {p.caption}", str(p.price)) +
                    tuple("never" if r is None else f"level {r}" for r in reach))
    widths = [max(len(row[i]) for row in rows) for i in range(len(rows[0]))]
    lines.append("affordable from (the first level after which the player has the price):")
    for row in rows:
        lines.append("  " + "  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
    return lines


def write_economy(levels, prices, out):
    """economy.csv and economy.txt in `out` (campaign_plots draws economy.png); the page's lines
    are returned."""
    economy = steps(levels)
    write_table(economy, out / "economy.csv")
    lines = page(economy, prices)
    (out / "economy.txt").write_text("\n".join(lines) + "\n")
    return lines
