"""A private Wayland session for the real-display tests: weston on its
headless backend with the pixman renderer, a private D-Bus session bus for
the accessibility bus, private home and runtime folders (the runtime folder
0700, as Wayland requires), and the compositor's protocol log, from which
the tests read what the compositor was asked to show.

Every process the session starts is ended when it closes, on every path.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

SKIP = 77


class Failure(Exception):
    pass


def require_tools(*tools):
    """Exit code 77 (skipped) without weston; a failure without the others."""
    if shutil.which("weston") is None:
        print("SKIP: weston is not installed")
        raise SystemExit(SKIP)
    for tool in tools:
        if shutil.which(tool) is None:
            raise Failure(f"{tool} is not installed (tools/setup.sh installs it)")


def wait_for(seconds, condition):
    """Polls condition every 0.05 s for up to `seconds`; its last value."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)


class WestonSession:
    def __init__(self, width=1024, height=768, scale=1):
        self.work = tempfile.mkdtemp(prefix="talven-weston.")
        self.runtime = os.path.join(self.work, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.log_path = os.path.join(self.work, "weston.log")
        self.processes = []
        self.env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                     "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR"):
            self.env.pop(name, None)
        for name, folder in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"),
                             ("XDG_CACHE_HOME", "cache"), ("XDG_DATA_HOME", "data")):
            path = os.path.join(self.work, folder)
            os.mkdir(path)
            self.env[name] = path
        self.env["XDG_RUNTIME_DIR"] = self.runtime
        self.socket = "talven-test"
        self.size = (width, height, scale)

    def __enter__(self):
        try:
            self._start_weston()
            self._start_bus()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _spawn(self, command, log_name, env=None, **kwargs):
        log = open(os.path.join(self.work, log_name), "wb")
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, env=env or self.env,
                                   start_new_session=True, **kwargs)
        log.close()
        self.processes.append(process)
        return process

    def _start_weston(self):
        width, height, scale = self.size
        self.weston = self._spawn(
            ["weston", "--backend=headless-backend.so", "--use-pixman",
             f"--width={width}", f"--height={height}", f"--scale={scale}",
             f"--socket={self.socket}", "--idle-time=0", "--debug",
             "--logger-scopes=log,proto", f"--log={self.log_path}"],
            "weston-stdout.log")
        socket = os.path.join(self.runtime, self.socket)
        if not wait_for(20, lambda: os.path.exists(socket) or self.weston.poll() is not None) \
                or self.weston.poll() is not None:
            raise Failure("weston did not start:\n" + self.read("weston-stdout.log"))
        self.env["WAYLAND_DISPLAY"] = self.socket

    def _start_bus(self):
        # A session bus of its own, through which the program's accessibility
        # bridge and the tests' AT-SPI client find each other.
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, env=self.env, start_new_session=True)
        self.processes.append(bus)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise Failure("the D-Bus session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def start(self, command, name, extra_env=None):
        """Starts a client of the session; its standard error goes to
        <name>.stderr, its standard output to <name>.stdout."""
        env = dict(self.env)
        env.update(extra_env or {})
        stdout = open(os.path.join(self.work, name + ".stdout"), "wb")
        stderr = open(os.path.join(self.work, name + ".stderr"), "wb")
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=stdout,
                                   stderr=stderr, env=env, start_new_session=True)
        stdout.close()
        stderr.close()
        self.processes.append(process)
        return process

    def read(self, name):
        try:
            with open(os.path.join(self.work, name), encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def protocol(self):
        return ProtocolLog(self.read("weston.log"))

    def screenshot(self, path):
        """The compositor's whole output as a PNG."""
        shots = os.path.join(self.work, "shots")
        os.makedirs(shots, exist_ok=True)
        before = set(os.listdir(shots))
        result = subprocess.run(["weston-screenshooter"], cwd=shots, env=self.env,
                                stdin=subprocess.DEVNULL, capture_output=True, timeout=20)
        made = sorted(set(os.listdir(shots)) - before)
        if result.returncode != 0 or not made:
            raise Failure("weston-screenshooter failed: " + result.stderr.decode())
        shutil.move(os.path.join(shots, made[-1]), path)

    def close(self):
        # The session bus last: the accessibility bus it started ends with it.
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        self.processes = []
        shutil.rmtree(self.work, ignore_errors=True)


class Toplevel:
    """One xdg_toplevel of the program, as the compositor's log tells it."""

    def __init__(self, line, surface):
        self.created = line
        self.surface = surface
        self.title = None
        self.min_size = None
        self.max_size = None
        self.acked = None      # line of the first ack_configure
        self.painted = None    # line of the first commit with a buffer, after the ack
        self.shown = None      # line of the first frame done after the painting
        self.maximized = None  # line of a configure in the maximised state
        self.destroyed = None


_line = re.compile(r"client (\S+) (rq|ev) (\w+)@(\d+)\.(\w+)\((.*)\)$")


class ProtocolLog:
    """The requests and events of the compositor's protocol log, read into
    the life of each client's toplevel windows."""

    def __init__(self, text):
        self.toplevels = {}  # client -> [Toplevel] in the order of creation
        self.errors = []     # protocol errors the compositor sent, which end a client
        xdg_surfaces = {}    # (client, xdg_surface id) -> wl_surface id
        live = {}            # (client, xdg_toplevel id) -> Toplevel
        by_surface = {}      # (client, wl_surface id) -> Toplevel
        by_xdg = {}          # (client, xdg_surface id) -> Toplevel
        pending_buffer = {}  # (client, wl_surface id) -> whether a buffer is attached
        callbacks = {}       # (client, wl_callback id) -> Toplevel waiting for its paint
        for number, raw in enumerate(text.splitlines(), 1):
            match = _line.search(raw)
            if not match:
                continue
            client, kind, interface, oid, message, args = match.groups()
            key = (client, oid)
            if kind == "ev" and interface == "wl_display" and message == "error":
                self.errors.append(raw)
            elif kind == "rq" and interface == "xdg_wm_base" and message == "get_xdg_surface":
                new, surface = re.findall(r"@(\d+)", args)[:2]
                xdg_surfaces[(client, new)] = surface
            elif kind == "rq" and interface == "xdg_surface" and message == "get_toplevel":
                new = re.findall(r"@(\d+)", args)[0]
                surface = xdg_surfaces.get(key)
                toplevel = Toplevel(number, surface)
                self.toplevels.setdefault(client, []).append(toplevel)
                live[(client, new)] = toplevel
                by_surface[(client, surface)] = toplevel
                by_xdg[key] = toplevel
            elif kind == "rq" and interface == "xdg_toplevel" and key in live:
                toplevel = live[key]
                if message == "set_title":
                    toplevel.title = _string(args)
                elif message == "set_min_size":
                    toplevel.min_size = tuple(int(v) for v in args.split(","))
                elif message == "set_max_size":
                    toplevel.max_size = tuple(int(v) for v in args.split(","))
                elif message == "destroy":
                    toplevel.destroyed = number
                    del live[key]
            elif kind == "ev" and interface == "xdg_toplevel" and message == "configure" \
                    and key in live:
                # The states are not spelled out in the log; a size other
                # than 0 x 0 comes with the maximised (or another sized) state.
                width, height = (int(v) for v in args.split(",")[:2])
                if (width, height) != (0, 0) and live[key].maximized is None:
                    live[key].maximized = number
            elif kind == "rq" and interface == "xdg_surface" and message == "ack_configure" \
                    and key in by_xdg and by_xdg[key].acked is None:
                by_xdg[key].acked = number
            elif kind == "rq" and interface == "wl_surface" and key in by_surface:
                toplevel = by_surface[key]
                if message == "attach":
                    pending_buffer[key] = "nil" not in args
                elif message == "frame" and toplevel.painted is None:
                    callbacks[(client, re.findall(r"@(\d+)", args)[0])] = toplevel
                elif message == "commit" and pending_buffer.pop(key, False) \
                        and toplevel.acked is not None and toplevel.painted is None:
                    toplevel.painted = number
                elif message == "destroy":
                    del by_surface[key]
            elif kind == "ev" and interface == "wl_callback" and message == "done":
                toplevel = callbacks.pop(key, None)
                if toplevel is not None and toplevel.painted is not None \
                        and toplevel.shown is None:
                    toplevel.shown = number

    def of_client_titled(self, prefix):
        """The toplevels of the client that has a toplevel whose title begins
        with `prefix`."""
        for toplevels in self.toplevels.values():
            if any(t.title and t.title.startswith(prefix) for t in toplevels):
                return toplevels
        return []


def _string(args):
    match = re.match(r'\s*"(.*)"\s*$', args)
    return match.group(1) if match else args
