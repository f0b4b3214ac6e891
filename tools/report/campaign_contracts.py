"""The contracts in the campaign report: their runs read back from the runs folder (the report
plays each contract with every seed, as contract-N-seed-S), the table contracts.csv, the lines of
the summary and the picture contracts.png (win rate per contract, coloured by objective, each
run's time to its end marked)."""
import csv
import json
from dataclasses import dataclass
from pathlib import Path

from campaign_runs import read_mission_lines

FRAME_SECONDS = 1 / 60
COLUMNS = ["contract", "objective", "seed", "result", "kills", "coins", "damage", "frames", "game_seconds",
           "wall_seconds"]
OBJECTIVE_COLOURS = {"against_the_clock": "#1f77b4", "named_target": "#d62728", "civilians": "#2ca02c",
                     "convoy": "#9467bd"}


@dataclass
class ContractRun:
    contract: int
    objective: str
    seed: int
    result: str
    kills: int
    coins: int
    damage: int
    frames: int
    wall_seconds: float

    @property
    def won(self):
        return self.result == "won"

    def row(self):
        return [self.contract, self.objective, self.seed, self.result, self.kills, self.coins, self.damage,
                self.frames, f"{self.frames * FRAME_SECONDS:.2f}", f"{self.wall_seconds:.3f}"]


def objectives(contracts_file):
    """Each contract's objective by number, from the game's contracts.json (none: unknown)."""
    try:
        data = json.loads(Path(contracts_file).read_text())
        return {entry["contract"]: entry["objective"] for entry in data["contracts"]}
    except (OSError, ValueError, KeyError, TypeError):
        return {}


def read_contract_runs(folder, kinds):
    """Every contract run of the folder and the faults of those that gave no line."""
    runs, faults = read_mission_lines(
        folder, "contract",
        lambda contract, seed, fields, wall: ContractRun(contract, kinds.get(contract, "?"), seed, fields["result"],
                                                         int(fields["kills"]), int(fields["coins"]),
                                                         int(fields["damage"]), int(fields["frames"]), wall))
    runs.sort(key=lambda run: (run.contract, run.seed))
    return runs, faults


def write_contract_table(runs, path):
    with open(path, "w", newline="") as table:
        writer = csv.writer(table)
        writer.writerow(COLUMNS)
        writer.writerows(run.row() for run in runs)


def by_contract(runs):
    contracts = {}
    for run in runs:
        contracts.setdefault(run.contract, []).append(run)
    return sorted(contracts.items())


def contract_summary(runs, faults):
    """The summary's lines: the runs won, by objective too, and the contracts never won."""
    if not runs and not faults:
        return []
    lines = [f"contracts: won {sum(run.won for run in runs)} of {len(runs)} runs"]
    for kind in sorted({run.objective for run in runs}):
        played = [run for run in runs if run.objective == kind]
        lines.append(f"  {kind}: won {sum(run.won for run in played)} of {len(played)} runs")
    never = [str(number) for number, played in by_contract(runs) if not any(run.won for run in played)]
    lines.append(f"contracts never won: {', '.join(never) or 'none'}")
    lines += [f"failed run: {fault}" for fault in faults]
    return lines


def draw_contracts(runs, out):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from matplotlib.patches import Patch

    contracts = by_contract(runs)
    fig, (rate, length) = plt.subplots(2, 1, figsize=(10, 6), sharex=True)
    numbers = [number for number, _ in contracts]
    colours = [OBJECTIVE_COLOURS.get(played[0].objective, "#8c8c8c") for _, played in contracts]
    rate.bar(numbers, [sum(run.won for run in played) / len(played) for _, played in contracts], color=colours,
             zorder=2)
    rate.set_ylim(0, 1.05)
    rate.set_ylabel("win rate")
    rate.set_title("Contracts played by the built-in player")
    rate.grid(axis="y", color="#e0e0e0", zorder=0)
    rate.legend(handles=[Patch(color=c, label=k) for k, c in OBJECTIVE_COLOURS.items()], fontsize=8,
                loc="lower right")
    for number, played in contracts:
        for run in played:
            length.scatter(number, run.frames * FRAME_SECONDS, marker="o" if run.won else "x",
                           color="black" if run.won else "#d62728", s=14, zorder=3)
    length.set_ylabel("game seconds to the end")
    length.set_xlabel("contract (o won, x lost)")
    length.set_xticks(numbers)
    length.grid(axis="y", color="#e0e0e0", zorder=0)
    fig.tight_layout()
    fig.savefig(out / "contracts.png", dpi=100)
    plt.close(fig)
