"""The drill on Wayland, on weston's headless backend, driven from outside
through its accessibility interface (AT-SPI, as a screen reader drives it):

- the splash comes first, 414 x 239, and is configured, painted and shown
  by the compositor before it goes, after the main window has been created;
- the main window opens with Options > OnTop disabled and unchecked, since
  the compositor keeps no window above the others;
- Help > About opens the About window, a second About only shows it again,
  and its OK button closes it;
- File > Exit ends the program with status 0, and the program has written
  nothing to its standard error the whole time;
- the compositor sent the program no protocol error.

Leaves a screenshot of the output with the main window and the About window
in the output folder.

usage: program.py <talven> <output folder>
Exit code 77 (skipped) when weston is not installed.
"""

import os
import sys
import warnings

from weston_session import Failure, WestonSession, require_tools, wait_for

MAIN_TITLE = "TALVEN   -  Grammar exercises: adverbs of place with demonstrative pronouns"


def accessibility():
    # The client library's older names, used here, warn on every call.
    warnings.simplefilter("ignore", DeprecationWarning)
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    return Atspi


class Program:
    """The program's accessible tree, found on the session's AT-SPI bus."""

    def __init__(self, atspi, name):
        self.atspi = atspi
        self.name = name

    def application(self):
        desktop = self.atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == self.name:
                return app
        return None

    def find(self, role, name, under=None):
        node = under or self.application()
        if node is None:
            return None
        if node.get_role_name() == role and node.get_name() == name:
            return node
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            found = child and self.find(role, name, child)
            if found:
                return found
        return None

    def press(self, role, name):
        node = wait_for(10, lambda: self.find(role, name))
        if node is None:
            raise Failure(f"no {role} '{name}' in the program's accessible tree")
        action = node.get_action_iface()
        names = [action.get_action_name(i) for i in range(action.get_n_actions())]
        if "Press" not in names:
            raise Failure(f"the {role} '{name}' cannot be pressed: {names}")
        action.do_action(names.index("Press"))

    def states(self, role, name):
        node = wait_for(10, lambda: self.find(role, name))
        if node is None:
            raise Failure(f"no {role} '{name}' in the program's accessible tree")
        states = node.get_state_set()
        return {"enabled": states.contains(self.atspi.StateType.ENABLED),
                "checked": states.contains(self.atspi.StateType.CHECKED)}


def check(condition, message):
    if not condition:
        raise Failure(message)
    print("ok:", message)


def run(talven, out):
    with WestonSession() as session:
        os.environ.update({k: session.env[k] for k in
                           ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "HOME")})
        app = session.start([talven], "talven", {
            "QT_QPA_PLATFORM": "wayland",
            # The accessibility bridge runs without a screen reader asking.
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            # The voice's one line depends on the machine's speech-dispatcher.
            "QT_LOGGING_RULES": "talven.speech=false",
        })

        def running():
            if app.poll() is not None:
                raise Failure(f"the program ended with status {app.returncode}:\n"
                              + session.read("talven.stderr") + session.read("talven.stdout")
                              + session.read("weston.log")[-3000:])
            return True

        def windows():
            running()
            return session.protocol().of_client_titled(MAIN_TITLE)

        def main_shown():
            toplevels = windows()
            main = [t for t in toplevels if t.title == MAIN_TITLE]
            return bool(main) and main[0].shown is not None

        if not wait_for(30, main_shown):
            raise Failure("the main window was not shown:\n" + session.read("weston.log")[-4000:])
        toplevels = windows()
        splash, main = toplevels[0], toplevels[1]

        # 1. The splash, first, shown before it went.
        check(main.title == MAIN_TITLE, "the main window is the program's second window")
        check(splash.min_size == (414, 239) and splash.max_size == (414, 239),
              f"the splash came first, fixed at 414 x 239 ({splash.min_size})")
        check(splash.acked is not None and splash.painted is not None
              and splash.shown is not None,
              "the compositor configured the splash, the splash painted itself, "
              "and the compositor showed it")
        check(wait_for(10, lambda: windows()[0].destroyed is not None),
              "the splash is gone")
        splash = windows()[0]
        check(splash.shown < main.created < splash.destroyed,
              "the splash was shown before the main window was created, and went after")

        # 2. The main window: no always-on-top the compositor could not keep.
        atspi = accessibility()
        program = Program(atspi, "talven5")
        on_top = program.states("menu item", "OnTop")
        check(not on_top["enabled"] and not on_top["checked"],
              f"Options > OnTop is disabled and unchecked ({on_top})")

        # 3. About, twice; OK closes it.
        def about_windows():
            return [t for t in windows() if t.title == "About"]

        program.press("menu item", "About")
        check(wait_for(10, lambda: any(t.shown for t in about_windows())),
              "Help > About opened the About window and the compositor showed it")
        program.press("menu item", "About")
        wait_for(1, lambda: False)
        check(len(about_windows()) == 1, "About again showed the same window")
        session.screenshot(os.path.join(out, "wayland-about.png"))
        program.press("push button", "OK")
        check(wait_for(10, lambda: all(t.destroyed for t in about_windows())),
              "OK closed the About window")
        running()

        # 4. File > Exit.
        program.press("menu item", "Exit")
        wait_for(10, lambda: app.poll() is not None)
        check(app.poll() == 0, f"File > Exit ended the program with status {app.poll()}")
        stderr = session.read("talven.stderr")
        check(stderr == "", "nothing on standard error" + (":\n" + stderr if stderr else ""))
        errors = session.protocol().errors
        check(not errors, "no protocol error from the compositor" + "".join(errors))
    print("PASS")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    try:
        require_tools("dbus-daemon", "weston-screenshooter")
        run(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    except ImportError as missing:
        print("FAIL: the AT-SPI client library is missing (tools/setup.sh installs it):", missing)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
