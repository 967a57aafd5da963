# Sourced by the real-display tests and the start-up benchmark: a private
# X display for the program, Xvfb with openbox on it.
#
# start_private_display WORK
#   Starts Xvfb on a display number the server picks itself (written to
#   WORK/display once it is ready), then openbox with its stock settings,
#   whatever the user's own ones say. Exports DISPLAY and
#   QT_QPA_PLATFORM=xcb, unsets WAYLAND_DISPLAY, gives the session a private
#   XDG_RUNTIME_DIR when it has none (Qt warns at every start without one),
#   and sets xvfb_pid and wm_pid for the caller's clean-up. The two servers
#   log to WORK/xvfb.log and WORK/openbox.log. Returns 1 with the reason on
#   standard error when either has not started within 20 seconds.
#
# The desktop can be set through the environment:
#   TALVEN_SCREEN   the screen's size, 1280x1024 unless set
#   TALVEN_PANEL    pixels that a panel at the top of the screen takes from
#                   the windows (openbox's top margin), 0 unless set
#   TALVEN_THEME    "dark": openbox draws dark window frames

private_display_wm_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

start_private_display() {
    local work=$1 tries

    Xvfb -displayfd 3 -screen 0 "${TALVEN_SCREEN:-1280x1024}x24" -nolisten tcp -noreset 3>"$work/display" \
        </dev/null >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for ((tries = 200; tries > 0; tries--)); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        mkdir -p -m 700 "$work/runtime"
        export XDG_RUNTIME_DIR=$work/runtime
    fi

    # openbox's stock settings, with the frames' theme and the room a panel takes.
    local frames=Clearlooks
    [ "${TALVEN_THEME:-}" = dark ] && frames=Onyx
    mkdir -p "$work/openbox-config/openbox"
    sed -e "/<theme>/,/<\/theme>/ s|<name>[^<]*</name>|<name>$frames</name>|" \
        -e "/<margins>/,/<\/margins>/ s|<top>[0-9]*</top>|<top>${TALVEN_PANEL:-0}</top>|" \
        /etc/xdg/openbox/rc.xml >"$work/openbox-config/openbox/rc.xml"
    XDG_CONFIG_HOME="$work/openbox-config" openbox --sm-disable </dev/null \
        >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for ((tries = 200; tries > 0; tries--)); do
        private_display_wm_ready && return 0
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "openbox did not start" >&2
    return 1
}
