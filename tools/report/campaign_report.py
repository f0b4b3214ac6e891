"""Writes the campaign report from a folder of runs (tools/campaign_report.sh plays them):
campaign.csv, the pictures and summary.txt in OUT, the economy page from the runs and the
game's price list (PRICES, a CSV the game's "prices" console command prints), and the contracts'
table and picture (contracts.csv, contracts.png; their objectives from CONTRACTS, the game's
contracts.json). Exits 1 when a run gave no mission line.
    campaign_report.py RUNS OUT [PRICES [CONTRACTS]]"""
import sys
from pathlib import Path

from campaign_contracts import contract_summary, draw_contracts, objectives, read_contract_runs, write_contract_table
from campaign_economy import read_prices, write_economy
from campaign_plots import PICTURES, draw_all, draw_economy
from campaign_runs import by_level, read_runs, summary, write_table


def main(runs_folder, out, prices_file=None, contracts_file=None):
    out = Path(out)
    out.mkdir(parents=True, exist_ok=True)
    runs, faults = read_runs(runs_folder)
    for name in PICTURES + ["contracts.png"]:  # none left over from an earlier report
        (out / name).unlink(missing_ok=True)
    write_table(runs, out / "campaign.csv")
    contract_runs, contract_faults = read_contract_runs(runs_folder, objectives(contracts_file) if contracts_file else {})
    if contract_runs or contract_faults:
        write_contract_table(contract_runs, out / "contracts.csv")
    if contract_runs:
        draw_contracts(contract_runs, out)
    text = summary(runs, faults) + "".join(line + "\n" for line in contract_summary(contract_runs, contract_faults))
    faults = faults + contract_faults
    (out / "summary.txt").write_text(text)
    seeds = sorted({run.seed for run in runs})
    prices = read_prices(prices_file) if prices_file else []
    write_economy(by_level(runs), prices, out)
    if runs:
        draw_all(by_level(runs), seeds, out)
        draw_economy(by_level(runs), prices, out, f"the built-in player, seeds {', '.join(map(str, seeds))}")
    sys.stdout.write(text)
    for fault in faults:
        print(f"campaign report: {fault}", file=sys.stderr)
    if prices_file and not prices:
        print(f"campaign report: no prices in {prices_file}: the economy page lists none", file=sys.stderr)
    print(f"campaign report: {out}/campaign.csv, {out}/overview.png, {out}/summary.txt, {out}/economy.txt",
          file=sys.stderr)
    return 1 if faults or not (runs or contract_runs) else 0


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4, 5):
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
