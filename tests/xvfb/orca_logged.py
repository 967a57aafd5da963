"""Runs the Orca screen reader for a test: its debug log is written line
by line, so that the test can read each utterance as soon as Orca has made
it, and it starts beside the Orca instances of other sessions of the same
user (each test has a session bus of its own).

usage: orca_logged.py [orca's options...]
"""

import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"

_open = builtins.open


def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if buffering == -1 and "b" not in mode and ("w" in mode or "a" in mode):
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


def main():
    program = runpy.run_path(ORCA, run_name="orca_program")
    orca_main = program["main"]
    orca_main.__globals__["otherOrcas"] = lambda: []
    builtins.open = _line_buffered
    sys.argv = ["orca"] + sys.argv[1:]
    return orca_main()


if __name__ == "__main__":
    sys.exit(main())
