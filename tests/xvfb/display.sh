# Shared by the tests on a real X display, which source it: the session of
# tests/lib/session.sh on the private display of tools/private_display.sh,
# and what the tests ask of the program's windows there.
#
# After sourcing: require_tools TOOL...; start_display; start_accessibility_bus
# where a test needs the accessibility bus. The test keeps the
# program's process in app_pid and any helper processes in helper_pids, as
# session.sh says, which ends the display's servers after them.
#
# The desktop can be set through the environment:
#   TALVEN_SCREEN   the screen's size, 1280x1024 unless set
#   TALVEN_PANEL    pixels that a panel at the top of the screen takes from
#                   the windows (openbox's margin), 0 unless set
#   TALVEN_THEME    "dark": a dark GTK theme for Qt (Adwaita dark through Qt's
#                   GTK platform theme) and a dark window frame
#   QT_SCALE_FACTOR passed on to the program

. "$(dirname "${BASH_SOURCE[0]}")/../lib/session.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../../tools/private_display.sh"

# Exit code 77 (skipped) when Xvfb is not installed; a failure when any
# other tool is missing.
require_tools() { check_tools Xvfb openbox "$@"; }

start_display() {
    start_session xvfb

    # The desktop asked for: a dark theme for Qt through its GTK platform
    # theme, and the screen and panel the window manager offers.
    unset QT_QPA_PLATFORMTHEME GTK_THEME
    if [ "${TALVEN_THEME:-}" = dark ]; then
        export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    fi
    start_private_display "$work" || fail "no private display"
}

# A session bus of the test's own, on which the accessibility bus starts,
# with Qt's accessibility on from the start. Its daemon is the first of
# helper_pids.
start_accessibility_bus() {
    exec 5< <(exec dbus-daemon --session --nofork --print-address=1 --print-pid=1 </dev/null 2>"$work/dbus.log")
    read -r -t 20 -u 5 DBUS_SESSION_BUS_ADDRESS || fail "the D-Bus session bus did not start"
    read -r -t 20 -u 5 bus_pid || fail "the D-Bus session bus did not tell its process"
    export DBUS_SESSION_BUS_ADDRESS
    helper_pids="$bus_pid"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Sets window to the first viewable window titled TALVEN...: the main window.
main_window_mapped() {
    window=$(xdotool search --onlyvisible --name '^TALVEN' 2>/dev/null | head -n1)
    [ -n "$window" ]
}

# Client position and size of a window, and the frame the window manager
# put around it (the main window unless another is given).
geometry() {
    local info extents id=${1:-$window}
    info=$(xwininfo -id "$id")
    x=$(awk '/Absolute upper-left X/{print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/{print $4}' <<<"$info")
    w=$(awk '/^ *Width/{print $2}' <<<"$info")
    h=$(awk '/^ *Height/{print $2}' <<<"$info")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r fl fr ft fb <<<"${extents:-0,0,0,0}"
}

# The keys that type `text` into the answer box on a US keyboard, one xdotool
# key name a line: the accented letters through the box's key substitution.
keysyms() {
    local text=$1 i
    for ((i = 0; i < ${#text}; i++)); do
        case ${text:i:1} in
            ' ') echo space ;;
            á) echo apostrophe ;;
            é) echo semicolon ;;
            í) echo grave ;;
            ó) echo equal ;;
            ö) echo 0 ;;
            ő) echo bracketleft ;;
            ú) echo bracketright ;;
            ü) echo minus ;;
            ű) echo backslash ;;
            [a-z]) echo "${text:i:1}" ;;
            *) fail "no key for '${text:i:1}' in '$text'" ;;
        esac
    done
}
