#!/usr/bin/python3
"""Runs Debian's /usr/bin/orca unchanged, with its debug file line-buffered.

Orca writes what it speaks to its debug file but never flushes it, so a test
that reads the file would see nothing until Orca ends.  This opens that one
file with line buffering and hands everything else to Orca as it is.

Usage: orca_linebuffered.py ORCA-ARGUMENTS... (with --debug-file=PATH)
"""

import builtins
import faulthandler
import os
import runpy
import signal
import sys

ORCA = "/usr/bin/orca"


def debug_file(arguments):
    for i, argument in enumerate(arguments):
        if argument.startswith("--debug-file="):
            return argument.split("=", 1)[1]
        if argument == "--debug-file" and i + 1 < len(arguments):
            return arguments[i + 1]
    return None


def main():
    target = debug_file(sys.argv[1:])
    if target is None:
        print("orca_linebuffered.py: --debug-file is needed", file=sys.stderr)
        return 2
    target = os.path.abspath(target)
    real_open = builtins.open

    def line_buffered_open(file, mode="r", *args, **kwargs):
        if isinstance(file, str) and os.path.abspath(file) == target and "w" in mode:
            kwargs.pop("buffering", None)
            return real_open(file, mode, buffering=1, encoding="utf-8", errors="replace")
        return real_open(file, mode, *args, **kwargs)

    builtins.open = line_buffered_open
    # SIGUSR1 prints where Orca's threads are, for a test that finds it silent.
    faulthandler.register(signal.SIGUSR1, all_threads=True)
    sys.argv = [ORCA] + sys.argv[1:]
    runpy.run_path(ORCA, run_name="__main__")
    return 0


if __name__ == "__main__":
    sys.exit(main())
