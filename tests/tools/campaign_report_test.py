"""The campaign report: the command end to end on three levels of the real game, its runs read
back (failed and unreadable runs named), the summary's level lists, and bad arguments refused.
Environment: REPORT (tools/campaign_report.sh), SNIPER (the game, for ThreeLevels)."""
import csv
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

REPORT = Path(os.environ["REPORT"])
sys.dont_write_bytecode = True  # nothing left behind in the source tree
sys.path.insert(0, str(REPORT.parent / "report"))
from campaign_contracts import COLUMNS as CONTRACT_COLUMNS  # noqa: E402
from campaign_contracts import contract_summary, read_contract_runs  # noqa: E402
from campaign_curve import curve_breaks, curve_table  # noqa: E402
from campaign_economy import read_prices, steps, write_economy  # noqa: E402
from campaign_runs import COLUMNS, Run, by_level, read_runs, spans, summary  # noqa: E402

PICTURES = ["win_rate.png", "damage.png", "mission_length.png", "overview.png"]
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}  # by PNG colour type


def png_fault(path):
    """Why the file is no whole PNG (None when it is one): signature, every chunk's CRC, the
    header first and the end last, and the image data the size the header promises."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return "no PNG signature"
    chunks, pos = [], 8
    while pos + 12 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if pos + 12 + length > len(data):
            return f"chunk {kind} cut short"
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(kind + body) != crc:
            return f"chunk {kind} fails its CRC"
        chunks.append((kind, body))
        pos += 12 + length
    if pos != len(data) or not chunks or chunks[0][0] != b"IHDR" or chunks[-1][0] != b"IEND":
        return "chunks out of order or cut short"
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    pixels = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    row = 1 + (width * CHANNELS[colour] * depth + 7) // 8
    if width == 0 or height == 0 or interlace != 0 or len(pixels) != height * row:
        return f"{width}x{height} image with {len(pixels)} bytes of pixels"
    return None


def report(*args):
    return subprocess.run(["bash", str(REPORT), *args], capture_output=True, text=True, timeout=600)


class ThreeLevels(unittest.TestCase):
    """Levels 1 to 3 with one seed, played by the real game."""

    def test_table_pictures_and_summary(self):
        with tempfile.TemporaryDirectory() as out:
            done = report("--levels", "1-3", "--seeds", "1", "--contracts", "1-2", "--jobs", "3", "--out", out,
                          "--game", os.environ["SNIPER"])
            self.assertEqual(done.returncode, 0, done.stderr)
            with open(Path(out, "campaign.csv"), newline="") as table:
                rows = list(csv.reader(table))
            self.assertEqual(rows[0], COLUMNS)
            self.assertEqual([(row[0], row[1]) for row in rows[1:]], [("1", "1"), ("2", "1"), ("3", "1")])
            for row in map(dict, (zip(COLUMNS, row) for row in rows[1:])):
                self.assertIn(row["result"], {"won", "lost", "unfinished"}, row)
                self.assertGreater(int(row["frames"]), 0, row)
                self.assertAlmostEqual(float(row["game_seconds"]), int(row["frames"]) / 60, places=2)
                self.assertGreater(float(row["wall_seconds"]), 0, row)
                for column in ["kills", "vehicles", "coins", "damage", "kill_cams"]:
                    int(row[column])
            for name in PICTURES:
                self.assertIsNone(png_fault(Path(out, name)), name)
            text = Path(out, "summary.txt").read_text()
            self.assertIn("3 runs: 3 levels x seeds 1\n", text)
            self.assertIn("levels never won: ", text)
            self.assertIn("levels that break the curve: ", text)
            # The economy page carries the prices the game's menus show.
            self.assertIsNone(png_fault(Path(out, "economy.png")))
            page = Path(out, "economy.txt").read_text()
            for row in ["rifle AWM", "upgrade M24 zoom level 2", "item medic kit x1", "every rifle and upgrade"]:
                self.assertIn(row, page)
            self.assertEqual(len(Path(out, "economy.csv").read_text().splitlines()), 4)
            # The contracts' table and picture, their objectives from the game's data.
            with open(Path(out, "contracts.csv"), newline="") as table:
                rows = list(csv.reader(table))
            self.assertEqual(rows[0], CONTRACT_COLUMNS)
            self.assertEqual([row[:3] for row in rows[1:]], [["1", "against_the_clock", "1"], ["2", "named_target", "1"]])
            self.assertIsNone(png_fault(Path(out, "contracts.png")))
            self.assertIn("contracts: won ", text)
            self.assertIn("contracts never won: ", text)


# Loses every level but level 2, where it exits 6 before any line.
CRASHING_GAME = r"""#!/bin/sh
while [ $# -gt 0 ]; do
  case $1 in --level) level=$2 ;; --seed) seed=$2 ;; esac
  shift
done
[ "$level" = 2 ] && exit 6
echo "{\"level\":$level,\"result\":\"lost\",\"kills\":0,\"coins\":0,\"damage\":100,\"vehicles\":0,\"kill_cams\":0,\"frames\":90,\"seed\":$seed,\"state\":\"0\"}"
"""


def write_run(folder, level, seed, status="0", line=None, wall="0.5"):
    prefix = Path(folder, f"level-{level}-seed-{seed}")
    if line is None:
        line = (f'{{"level":{level},"result":"won","kills":3,"coins":20,"damage":4,"vehicles":0,'
                f'"kill_cams":1,"frames":600,"seed":{seed},"state":"0"}}')
    for suffix, text in [(".status", status), (".json", line), (".wall", wall)]:
        prefix.with_suffix(suffix).write_text(text + "\n")


class RunsRead(unittest.TestCase):
    """A run that exited badly, printed no line or an unreadable one is a fault naming it; the
    rest are read whole."""

    def test_faults_name_the_run(self):
        with tempfile.TemporaryDirectory() as folder:
            write_run(folder, 2, 1)
            write_run(folder, 1, 1, wall="1.25")
            write_run(folder, 3, 1, status="134")
            write_run(folder, 4, 1, line="")
            write_run(folder, 5, 1, line='{"level":5,"result":"won"}')
            write_run(folder, 6, 1, line="{not json")
            runs, faults = read_runs(folder)
        self.assertEqual([(run.level, run.result, run.frames, run.wall_seconds) for run in runs],
                         [(1, "won", 600, 1.25), (2, "won", 600, 0.5)])
        self.assertEqual(len(faults), 4, faults)
        for level, words in [(3, "exited with 134 after its mission line"), (4, "exited with 0 and printed no mission line"),
                             (5, "unreadable mission line"), (6, "unreadable mission line")]:
            self.assertTrue(any(f.startswith(f"level {level}, seed 1: ") and words in f for f in faults),
                            (level, faults))

    def test_failed_run_fails_the_command(self):
        # A game that crashes on level 2: the other levels still make the table, the command
        # exits 1 and the summary names the run.
        with tempfile.TemporaryDirectory() as out:
            game = Path(out, "game")
            game.write_text(CRASHING_GAME)
            game.chmod(0o755)
            done = report("--levels", "1-3", "--seeds", "4", "--contracts", "0", "--out", out, "--game", str(game))
            self.assertEqual(done.returncode, 1, done.stderr)
            self.assertIn("level 2, seed 4: the game exited with 6 and printed no mission line", done.stderr)
            rows = Path(out, "campaign.csv").read_text().splitlines()
            self.assertEqual([row.split(",")[:3] for row in rows[1:]], [["1", "4", "lost"], ["3", "4", "lost"]])
            self.assertIn("levels never won: 1, 3\n", Path(out, "summary.txt").read_text())
            for name in PICTURES:
                self.assertIsNone(png_fault(Path(out, name)), name)


def run(level, seed, result="won", damage=0, frames=600):
    return Run(level, seed, result, 0, 0, 0, damage, 0, frames, 0.1)


class Summary(unittest.TestCase):
    """Which levels the summary lists under each heading, from runs made up for it."""

    RUNS = [run(1, 1), run(1, 2, damage=-30),          # won unhurt twice (armour left once)
            run(2, 1, damage=5), run(2, 2, damage=4),  # won always, lightly touched: too easy
            run(3, 1, "lost", 100), run(3, 2, "unfinished", 40),  # never won
            run(4, 1), run(4, 2, "lost", 100),         # half: neither too hard nor too easy
            run(5, 1, damage=60), run(5, 2, damage=0),  # won always, hurt
            run(31, 1, "lost", 120), run(31, 2)]       # mission 2: half

    def test_level_lists(self):
        lines = summary(self.RUNS, []).splitlines()
        for heading, levels in [("levels never won", "3"), ("levels always won with no damage", "1"),
                                ("too hard (won in under 50% of runs)", "3"),
                                ("too easy (always won, under 10 damage on average)", "1-2"),
                                ("mission 1", "won 7 of 10 runs"), ("mission 2", "won 1 of 2 runs")]:
            self.assertIn(f"{heading}: {levels}", lines)
        self.assertEqual(lines[0], "12 runs: 6 levels x seeds 1, 2")

    def test_spans(self):
        for numbers, text in [([], "none"), ([7], "7"), ([3, 1, 2], "1-3"), ([1, 2, 4, 6, 7, 8], "1-2, 4, 6-8")]:
            self.assertEqual(spans(numbers), text, numbers)


def curve_runs(damage_of, won_of=lambda level, seed: True, seconds_of=lambda level: 60.0):
    """Three seeds a level over levels 1 to 90: the damage, result and length each is given."""
    return [run(level, seed, "won" if won_of(level, seed) else "lost", damage_of(level),
                round(seconds_of(level) * 60))
            for level in range(1, 91) for seed in (1, 2, 3)]


def rising(level):
    return 15 + level // 3 + (level - 1) % 30


class Curve(unittest.TestCase):
    """The levels that break the difficulty curve, rule by rule, from campaigns made up for it."""

    def breaks(self, runs):
        return [(b.where, b.rule) for b in curve_breaks(by_level(runs))]

    def test_a_rising_campaign_breaks_nothing(self):
        runs = curve_runs(rising, seconds_of=lambda level: 30 + (level - 1) % 30)
        self.assertEqual(self.breaks(runs), [])
        self.assertEqual(curve_table([]), ["levels that break the curve: none"])

    def test_each_rule(self):
        lost_at = {(40, 1), (40, 2), (40, 3), (50, 1), (50, 2), (89, 1), (89, 2)}
        cases = [
            ("level 6, too easy", lambda level: 5 if level == 6 else rising(level), None,
             [("level 6", "too easy after level 5")]),
            ("level 3 may be too easy", lambda level: 5 if level == 3 else rising(level), None, []),
            ("a mission that falls", lambda level: 55 - (level - 31) if 31 <= level <= 60 else rising(level), None,
             [("mission 2", "mean damage of its last 10 levels not above its first 10")]),
            ("a mission easier than the one before", lambda level: rising(level) - 12 * (31 <= level <= 60), None,
             [("mission 2", "mean damage not above mission 1's")]),
            ("never won, under half, and under half at a mission's end",
             rising, lambda level, seed: (level, seed) not in lost_at,
             [("level 40", "never won"), ("level 50", "won in under 50% of runs before the mission's last 3")]),
        ]
        for what, damage, won, expected in cases:
            runs = curve_runs(damage, won or (lambda level, seed: True), lambda level: 30 + (level - 1) % 30)
            got = [(where, rule.split(" (")[0]) for where, rule in self.breaks(runs)]
            self.assertEqual(got, expected, what)

    def test_a_few_levels_of_a_mission_judge_no_mission(self):
        # Levels 25 to 35: mission 2's first five, easier than mission 1's end, break nothing.
        runs = [r for r in curve_runs(rising) if 25 <= r.level <= 35]
        self.assertEqual(self.breaks(runs), [])

    def test_missions_growing_longer(self):
        runs = curve_runs(rising, seconds_of=lambda level: 90 - (level - 1) % 30)
        self.assertEqual(self.breaks(runs), [(f"mission {m}", "mean length of its last 10 levels not above its first 10")
                                             for m in (1, 2, 3)])

    def test_table_names_where_rule_and_measure(self):
        runs = curve_runs(lambda level: 5 if level == 6 else rising(level))
        lines = curve_table(curve_breaks(by_level(runs)))
        self.assertEqual(lines[0], "levels that break the curve: 4")
        self.assertEqual(lines[1].split(), ["where", "rule", "measured"])
        self.assertIn("level 6", lines[2])
        self.assertIn("won 3 of 3, 5.0 damage", lines[2])


PRICES = """kind,name,level,price
rifle,M24,,0
rifle,AWM,,400
upgrade,M24 zoom,2,60
item,medic kit,1,40
voice: a line of the game's that is no price
"""


class Economy(unittest.TestCase):
    """The economy page from a small table of runs and prices: a level pays the mean coins of its
    won runs, each player's coins add up, and each price is marked at the first level it is
    within reach."""

    def test_page(self):
        runs = [run(1, 1), run(1, 2), run(2, 1), run(2, 2, "lost"), run(3, 1, "lost"), run(3, 2, "lost")]
        for r, coins in zip(runs, [20, 40, 50, 999, 999, 999]):
            r.coins = coins
        with tempfile.TemporaryDirectory() as out:
            Path(out, "prices.csv").write_text(PRICES)
            prices = read_prices(Path(out, "prices.csv"))
            self.assertEqual([(p.kind, p.caption, p.price) for p in prices],
                             [("rifle", "M24", 0), ("rifle", "AWM", 400), ("upgrade", "M24 zoom level 2", 60),
                              ("item", "medic kit x1", 40)])
            levels = by_level(runs)
            self.assertEqual([(s.level, s.earned, s.no_ads, s.double_coins, s.with_coin_pack) for s in steps(levels)],
                             [(1, 30, 35, 65, 5065), (2, 50, 85, 165, 5165), (3, 0, 85, 165, 5165)])
            lines = write_economy(levels, prices, Path(out))
            table = {line.split("  ")[1].strip(): line.split() for line in lines if line.startswith("  ")}
            self.assertNotIn("rifle M24", table)  # owned from the start
            for row, reach in [("rifle AWM", ["never", "never", "1"]),
                               ("upgrade M24 zoom level 2", ["2", "1", "1"]),
                               ("item medic kit x1", ["2", "1", "1"]),
                               ("total every rifle and upgrade", ["never", "never", "1"])]:
                cells = [cell for cell in table[row] if cell != "level"][-3:]
                self.assertEqual(cells, reach, row)
            self.assertIn("after level 3: 85 with no ads, 165 with double coins, "
                          "5165 with double coins + coin pack one", lines)
            self.assertEqual(Path(out, "economy.csv").read_text().splitlines()[1:],
                             ["1,30.0,35,65,5065", "2,50.0,85,165,5165", "3,0.0,85,165,5165"])

    def test_no_prices(self):
        with tempfile.TemporaryDirectory() as out:
            self.assertEqual(read_prices(Path(out, "missing.csv")), [])
            lines = write_economy(by_level([run(1, 1)]), [], Path(out))
            self.assertIn("prices: none (the game printed no price list)", lines)


class Contracts(unittest.TestCase):
    """The contracts' runs read back beside the levels', and the summary's lines about them."""

    def test_runs_and_summary(self):
        with tempfile.TemporaryDirectory() as folder:
            def contract_run(number, seed, status="0", result="won"):
                prefix = Path(folder, f"contract-{number}-seed-{seed}")
                line = "" if status != "0" else (
                    f'{{"contract":{number},"level":10,"result":"{result}","kills":3,"coins":180,"damage":12,'
                    f'"vehicles":0,"kill_cams":0,"frames":1200,"seed":{seed},"state":"0"}}')
                prefix.with_suffix(".status").write_text(status + "\n")
                prefix.with_suffix(".json").write_text(line + "\n")
                prefix.with_suffix(".wall").write_text("0.5\n")
            contract_run(2, 1)
            contract_run(2, 2, result="lost")
            contract_run(3, 1, result="lost")
            contract_run(4, 1, status="134")
            write_run(folder, 1, 1)  # a level's run is no contract's
            runs, faults = read_contract_runs(folder, {2: "named_target", 3: "civilians"})
        self.assertEqual([(run.contract, run.seed, run.objective, run.result) for run in runs],
                         [(2, 1, "named_target", "won"), (2, 2, "named_target", "lost"), (3, 1, "civilians", "lost")])
        self.assertEqual(len(faults), 1)
        self.assertTrue(faults[0].startswith("contract 4, seed 1: the game exited with 134"), faults)
        lines = contract_summary(runs, faults)
        self.assertIn("contracts: won 1 of 3 runs", lines)
        self.assertIn("  named_target: won 1 of 2 runs", lines)
        self.assertIn("contracts never won: 3", lines)
        self.assertEqual(contract_summary([], []), [], "no contracts played: no lines")


class BadArguments(unittest.TestCase):
    """Nothing is played on a bad argument: exit 2 with the reason."""

    def test_refused(self):
        with tempfile.TemporaryDirectory() as out:
            for args, reason in [(["--levels", "0-3"], '--levels: "0-3" is outside 1-90'),
                                 (["--levels", "5-2"], '--levels: "5-2" is outside 1-90'),
                                 (["--levels", "1,x"], '--levels: "x" is not a number or a range'),
                                 (["--seeds", "1-"], '--seeds: "1-" is not a number or a range'),
                                 (["--jobs", "0"], '--jobs: "0" is not a positive number'),
                                 (["--contracts", "0-3"], '--contracts: "0-3" is outside 1-99'),
                                 (["--frames", "-5"], '--frames: "-5" is not a positive number'),
                                 (["--level", "3"], "unknown option --level"),
                                 (["--out"], "--out needs a value")]:
                done = report("--out", out, "--game", "/bin/false", *args)
                self.assertEqual(done.returncode, 2, (args, done.stderr))
                self.assertIn(f"campaign_report: {reason}", done.stderr, args)
                self.assertFalse(Path(out, "runs").exists(), args)


if __name__ == "__main__":
    unittest.main()
