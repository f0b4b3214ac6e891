#!/usr/bin/env python3
"""Checks that a cross build runs none of the programs it builds.

Usage: tools/check_build_commands.py BUILD_DIR

Reads the build's generated Ninja commands (its custom commands and the steps before and after
a link) and fails when one names an executable the build links, any file that is a program for
another machine (an ELF whose machine is not this one's), or an emulator; and when
CMAKE_CROSSCOMPILING_EMULATOR is set. The host tools' own sub-build is the build machine's and is
left out. Run it after a build, so the files the commands name exist.
"""
import os
import re
import shlex
import struct
import sys

STEP = re.compile(r"^\s+(COMMAND|PRE_LINK|POST_BUILD) = (.*)$")
LINKED = re.compile(r"^build (\S+)[^:]*: \w*EXECUTABLE_LINKER")
EMULATOR = re.compile(r"qemu-|binfmt")


def ninja_unescape(text):
    return re.sub(r"\$(.)", r"\1", text)


def elf_machine(path):
    try:
        with open(path, "rb") as f:
            head = f.read(20)
    except OSError:
        return None
    if len(head) < 20 or head[:4] != b"\x7fELF":
        return None
    return struct.unpack("<H" if head[5] == 1 else ">H", head[18:20])[0]


def own_machine():
    machines = (elf_machine(p) for p in (os.path.realpath(sys.executable), "/bin/sh"))
    return next((m for m in machines if m is not None), None)


def emulator_setting(build_dir):
    try:
        with open(os.path.join(build_dir, "CMakeCache.txt")) as f:
            for line in f:
                if line.startswith("CMAKE_CROSSCOMPILING_EMULATOR:"):
                    return line.split("=", 1)[1].strip()
    except OSError:
        pass
    return ""


def faults(build_dir):
    build_dir = os.path.abspath(build_dir)
    with open(os.path.join(build_dir, "build.ninja")) as f:
        lines = f.read().splitlines()
    linked = {os.path.normpath(os.path.join(build_dir, m.group(1)))
              for m in map(LINKED.match, lines) if m}
    mine = own_machine()
    found = []
    if emulator_setting(build_dir):
        found.append("CMAKE_CROSSCOMPILING_EMULATOR is set: " + emulator_setting(build_dir))
    for line in lines:
        m = STEP.match(line)
        if not m or m.group(2).strip() in ("", ":"):
            continue
        command = ninja_unescape(m.group(2))
        if EMULATOR.search(command):
            found.append("an emulator in: " + command)
        words = shlex.split(command.replace("&&", " ; "), posix=True)
        # A program may also stand in an argument: -D TEST_EXECUTABLE=<program>, a;list
        for word in (piece for w in words for piece in re.split(r"[=;]", w) if "/" in piece):
            path = os.path.normpath(os.path.join(build_dir, word))
            machine = elf_machine(path)
            if path in linked or (machine is not None and machine != mine):
                found.append(f"{os.path.relpath(path, build_dir)} (a program of this build) in: {command}")
    return found, len(linked)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2])
    found, programs = faults(sys.argv[1])
    for fault in found:
        print("check_build_commands: " + fault, file=sys.stderr)
    if found:
        sys.exit(1)
    print(f"check_build_commands: no build step of {sys.argv[1]} runs one of its {programs} programs or an emulator")


if __name__ == "__main__":
    main()
