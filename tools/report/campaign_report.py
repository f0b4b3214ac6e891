"""Writes the campaign report from a folder of runs (tools/campaign_report.sh plays them):
campaign.csv, the pictures and summary.txt in OUT. Exits 1 when a run gave no mission line.
    campaign_report.py RUNS OUT"""
import sys
from pathlib import Path

from campaign_plots import PICTURES, draw_all
from campaign_runs import by_level, read_runs, summary, write_table


def main(runs_folder, out):
    out = Path(out)
    out.mkdir(parents=True, exist_ok=True)
    runs, faults = read_runs(runs_folder)
    for name in PICTURES:  # none left over from an earlier report
        (out / name).unlink(missing_ok=True)
    write_table(runs, out / "campaign.csv")
    text = summary(runs, faults)
    (out / "summary.txt").write_text(text)
    if runs:
        draw_all(by_level(runs), sorted({run.seed for run in runs}), out)
    sys.stdout.write(text)
    for fault in faults:
        print(f"campaign report: {fault}", file=sys.stderr)
    print(f"campaign report: {out}/campaign.csv, {out}/overview.png, {out}/summary.txt", file=sys.stderr)
    return 1 if faults or not runs else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
