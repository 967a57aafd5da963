"""Runs a command as a client of a private weston session (headless backend,
see weston_session.py), with QT_QPA_PLATFORM=wayland, and ends with its exit
status after printing what it wrote.

usage: run.py <command> [<argument>...]
The screen is TALVEN_SCREEN's size (WIDTHxHEIGHT), 1024x768 unless set.
Exit code 77 (skipped) when weston is not installed.
"""

import os
import sys

from weston_session import Failure, WestonSession, require_tools


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    try:
        require_tools()
        width, height = (int(v) for v in os.environ.get("TALVEN_SCREEN", "1024x768").split("x"))
        with WestonSession(width, height) as session:
            client = session.start(sys.argv[1:], "client", {"QT_QPA_PLATFORM": "wayland"})
            try:
                status = client.wait(timeout=300)
            finally:
                sys.stdout.write(session.read("client.stdout"))
                sys.stdout.write(session.read("client.stderr"))
                errors = session.protocol().errors
                if errors:
                    print("protocol errors:\n" + "\n".join(errors))
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    return status


if __name__ == "__main__":
    sys.exit(main())
