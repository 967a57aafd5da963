# Shared by the real-display tests, which source it (through
# tests/xvfb/display.sh for the X display): the check for the tools, a work
# folder with private home folders, polling, failure reports, and the
# clean-up of every process on every exit path.
#
# After sourcing: check_tools TOOL...; start_session NAME. The test keeps
# the program's process in app_pid (emptied once it has been waited for),
# any helper processes in helper_pids, and the display's servers in
# compositor_pid, or in wm_pid and xvfb_pid as start_private_display sets
# them, so that the clean-up ends them all, in that order.

app_pid=
helper_pids=
compositor_pid=
wm_pid=
xvfb_pid=
work=

# Exit code 77 (skipped) when the first tool is not installed; a failure
# when any other is missing.
check_tools() {
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "SKIP: $1 is not installed"
        exit 77
    fi
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "FAIL: $tool is not installed (tools/setup.sh installs it)"
            exit 1
        fi
    done
}

cleanup() {
    local pid
    for pid in $app_pid $helper_pids $compositor_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
    done
    for pid in $app_pid $helper_pids $compositor_pid $wm_pid $xvfb_pid; do
        wait "$pid" 2>/dev/null
    done
    if [ -n "$work" ]; then
        rm -rf "$work"
    fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*"
    if [ -n "$work" ]; then
        for log in "$work"/*.log; do
            [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; }
        done
    fi
    exit 1
}

# Polls `condition` (a shell function) every 0.1 s for up to $1 seconds.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while [ "$tries" -gt 0 ]; do
        "$@" && return 0
        sleep 0.1
        tries=$((tries - 1))
    done
    return 1
}

# The work folder, talven-NAME.* in the temporary folder, with the home,
# settings, cache and runtime folders of the session in it, so that nothing
# the servers and the program write reaches the user's own.
start_session() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/talven-$1.XXXXXX")
    export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}
