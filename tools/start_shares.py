#!/usr/bin/env python3
"""Shares of a headless level start, from a perf recording of one or more starts.

Usage: tools/start_shares.py PERF_DATA...   (one recording a start; their samples are summed)

Each sample of the sniper process counts in the first row whose function its call chain passes
through. libc's allocator and a few of its routines carry no unwinding data, so a sample that
stops there is named by where it stopped (the dynamic linker's symbol lookups, the store's
fdatasync, the JSON reader's number parsing, or the allocator itself).
"""
import collections
import re
import subprocess
import sys

ROWS = [  # (row, functions a call chain may pass through), first match wins
    ("the scenery's merge and baked shade", ["content::bake_static_scenery"]),
    ("the content check of every level, environment and contract",
     ["content::check_level", "content::check_environment", "content::check_contract", "content::check_subtitles"]),
    ("reading the data files (JSON)", ["content::read_json_file", "content::load_environment", "content::load_level_table"]),
    ("scene templates (soldiers, environments)", ["content::ensure_templates", "content::environment_template"]),
    ("the progress store (its SQLite file, the first defaults)", ["engine::progress_store"]),
    ("the navigation mesh (read from its file)", ["engine::navigation", "content::build_navigation"]),
    ("the sounds' check", ["engine::audio_library"]),
    ("the rest of the mission scene", ["content::build_mission_scene", "engine::scene_manager::activate"]),
    ("the world torn down at exit", ["app::runtime::~runtime", "__run_exit_handlers"]),
    ("loading the libraries (dynamic linker, relocations, static initialisers)",
     ["_dl_start", "_dl_init", "dl_main", "_dl_relocate_object", "_dl_map_object", "call_init"]),
    ("the rest of the services and the frame", ["app::runtime", "app::game_main"]),
]
CUT_SHORT = [  # where a chain the unwinder could not follow stopped
    ("loading the libraries (dynamic linker, relocations, static initialisers)", ["do_lookup_x", "_dl_", "check_match", "elf_"]),
    ("the progress store (its SQLite file, the first defaults)", ["__GI_fdatasync", "sqlite3"]),
    ("reading the data files (JSON)", ["__GI_____strtod", "nlohmann"]),
    ("memory allocation and copies, caller not unwound", ["_int_", "malloc", "__GI___libc_", "unlink_chunk", "__mem", "tcache"]),
]


def row_of(frames):
    for row, functions in ROWS:
        if any(f.startswith(fn) for f in frames for fn in functions):
            return row
    user = [f for f in frames if f]
    for row, functions in CUT_SHORT:
        if user and any(user[0].startswith(fn) for fn in functions):
            return row
    return "other, caller not unwound" if user else "the kernel alone (exec, exit)"


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    script = "\n\n".join(
        subprocess.run(["perf", "script", "-i", data, "--comm", "sniper", "-F", "comm,ip,sym"],
                       capture_output=True, text=True, check=True).stdout for data in sys.argv[1:])
    counts = collections.Counter()
    for block in re.split(r"\n\s*\n", script):
        lines = [line.strip() for line in block.strip().splitlines()[1:]]
        if not lines:
            continue
        # "address symbol", kernel frames (ffffffff...) left out
        frames = [line.split(" ", 1)[-1] for line in lines if not line.startswith("ffffffff")]
        counts[row_of(frames)] += 1
    total = sum(counts.values())
    print("| part of the start | share |\n| --- | --- |")
    for row, n in counts.most_common():
        print(f"| {row} | {100 * n / total:.0f} % |")
    print(f"({total} samples)")


if __name__ == "__main__":
    main()
