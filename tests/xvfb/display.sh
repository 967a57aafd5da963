# Shared by the real-display tests, which source it: the check for the tools,
# a work folder, the private display of tools/private_display.sh with
# private home folders, polling, failure reports, and the clean-up of every
# process on every exit path.
#
# After sourcing: require_tools TOOL...; start_display. The test keeps the
# program's process in app_pid (emptied once it has been waited for) and
# any helper processes in helper_pids, so that the clean-up ends them.
#
# The desktop can be set through the environment:
#   TALVEN_SCREEN   the screen's size, 1280x1024 unless set
#   TALVEN_PANEL    pixels that a panel at the top of the screen takes from
#                   the windows (openbox's margin), 0 unless set
#   TALVEN_THEME    "dark": a dark GTK theme for Qt (Adwaita dark through Qt's
#                   GTK platform theme) and a dark window frame
#   QT_SCALE_FACTOR passed on to the program

. "$(dirname "${BASH_SOURCE[0]}")/../../tools/private_display.sh"

app_pid=
helper_pids=
xvfb_pid=
wm_pid=
work=

# Exit code 77 (skipped) when Xvfb is not installed; a failure when any
# other tool is missing.
require_tools() {
    if ! command -v Xvfb >/dev/null 2>&1; then
        echo "SKIP: Xvfb is not installed"
        exit 77
    fi
    local tool
    for tool in openbox "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "FAIL: $tool is not installed (tools/setup.sh installs it)"
            exit 1
        fi
    done
}

cleanup() {
    local pid
    for pid in $app_pid $helper_pids $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
    done
    for pid in $app_pid $helper_pids $wm_pid $xvfb_pid; do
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

start_display() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/talven-xvfb.XXXXXX")

    # Keep the window manager and the program away from the user's files.
    export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"

    # The desktop asked for: a dark theme for Qt through its GTK platform
    # theme, and the screen and panel the window manager offers.
    unset QT_QPA_PLATFORMTHEME GTK_THEME
    if [ "${TALVEN_THEME:-}" = dark ]; then
        export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    fi
    start_private_display "$work" || fail "no private display"
}
