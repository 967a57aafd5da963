#!/usr/bin/env bash
# The main window on a real X display with a window manager: it opens
# centred, stays on top with the check mark, leaves and re-enters the top
# layer from its Options menu without moving, and ends at once from
# File > Exit. Leaves a screenshot in the output folder.
#
# The window's class is the one the desktop entry names, so that docks and
# task bars link the window to its entry.
#
# usage: main_window.sh <talven> <grab> <output folder> <desktop entry>
# Exit code 77 (skipped) when Xvfb is not installed.
set -u

talven=$1
grab=$2
out=$3
desktop_entry=$4

. "$(dirname "$0")/display.sh"
require_tools xdotool xprop xwininfo
start_display

"$talven" </dev/null >"$work/talven.log" 2>&1 &
app_pid=$!

window=
main_window_mapped() {
    window=$(xdotool search --onlyvisible --name '^TALVEN' 2>/dev/null | head -n1)
    [ -n "$window" ]
}
wait_for 30 main_window_mapped || fail "no visible window titled TALVEN"
echo "main window: $window on $DISPLAY"

# WM_CLASS(STRING) = "instance", "class": the class is what StartupWMClass names.
wm_class=$(xprop -id "$window" WM_CLASS 2>/dev/null | sed -n 's/.*= *"[^"]*", *"\([^"]*\)".*/\1/p')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$entry_class" ] || fail "the desktop entry has no StartupWMClass"
[ "$wm_class" = "$entry_class" ] || fail "window class '$wm_class', desktop entry's StartupWMClass '$entry_class'"
echo "ok: window class $wm_class as in the desktop entry"

state() { xprop -id "$window" _NET_WM_STATE 2>/dev/null; }
on_top() { state | grep -q '_NET_WM_STATE_ABOVE'; }
not_on_top() { state | grep -q '_NET_WM_STATE(ATOM)' && ! on_top; }

# Client position and size, and the frame the window manager put around it.
geometry() {
    local info extents
    info=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X/{print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/{print $4}' <<<"$info")
    w=$(awk '/^ *Width/{print $2}' <<<"$info")
    h=$(awk '/^ *Height/{print $2}' <<<"$info")
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r fl fr ft fb <<<"${extents:-0,0,0,0}"
}
screen_w=$(xwininfo -root | awk '/^ *Width/{print $2}')
screen_h=$(xwininfo -root | awk '/^ *Height/{print $2}')
tolerance=3
centred() {
    geometry
    [ -n "$ft" ] || return 1
    local outer_x=$((x - fl)) outer_y=$((y - ft)) outer_w=$((w + fl + fr)) outer_h=$((h + ft + fb))
    local dx=$((2 * outer_x - (screen_w - outer_w))) dy=$((2 * outer_y - (screen_h - outer_h)))
    [ "${dx#-}" -le $((2 * tolerance)) ] && [ "${dy#-}" -le $((2 * tolerance)) ]
}

# Open the Options menu with Alt+O and choose On&Top with T.
toggle_on_top() {
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
    sleep 0.3
    xdotool key --clearmodifiers alt+o
    sleep 0.4
    xdotool key --clearmodifiers t
}

wait_for 10 on_top || fail "window is not above the others at start: $(state)"
echo "ok: on top at start"

wait_for 10 centred || fail "window is not centred: client ${x},${y} ${w}x${h}, frame ${fl},${fr},${ft},${fb}, screen ${screen_w}x${screen_h}"
[ "$w" -eq 615 ] || fail "client width is $w, not 615"
echo "ok: centred (client ${x},${y} ${w}x${h}, frame ${fl},${fr},${ft},${fb} on ${screen_w}x${screen_h})"
start_x=$x
start_y=$y

toggle_on_top
wait_for 10 not_on_top || fail "OnTop did not take the window out of the top layer: $(state)"
geometry
[ "$x,$y" = "$start_x,$start_y" ] || fail "the window moved from $start_x,$start_y to $x,$y"
echo "ok: OnTop off, window in place"

toggle_on_top
wait_for 10 on_top || fail "OnTop did not put the window back on top: $(state)"
geometry
[ "$x,$y" = "$start_x,$start_y" ] || fail "the window moved from $start_x,$start_y to $x,$y"
echo "ok: OnTop on again, window in place"

# A series under way for the picture: Start (Alt+S), a few keys typed into
# the answer box through the substitution, the character list (Alt+C), and
# the pointer over the answer box for its hint.
xdotool key --clearmodifiers alt+s
sleep 0.3
xdotool type --delay 40 "ebben a"
xdotool key --clearmodifiers alt+c
xdotool mousemove --window "$window" 260 $((288 + 12 + h - 422)) mousemove_relative 1 1
sleep 0.6
geometry
"$grab" "$out/screenshot-main.png" $((x - fl)) $((y - ft)) $((w + fl + fr)) $((h + ft + fb)) \
    >"$work/grab.log" 2>&1 || fail "no screenshot"
echo "ok: screenshot $out/screenshot-main.png"

# File > Exit ends the program at once, with no question.
xdotool windowactivate --sync "$window" >/dev/null 2>&1
xdotool key --clearmodifiers alt+f
sleep 0.4
xdotool key --clearmodifiers e
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for 10 app_ended || fail "File > Exit did not end the program"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "ok: File > Exit ended the program"
echo "PASS"
