#!/usr/bin/env bash
# The main window on a real X display with a window manager: it opens
# centred in the part of the screen a panel leaves free, or at its top-left
# corner when it is larger than that, stays on top with the check mark,
# leaves and re-enters the top layer from its Options menu without moving,
# and ends at once from File > Exit. In between it runs an item of a series
# in the dialogue language asked for, and leaves a screenshot of the window
# and one of the About window in the output folder.
#
# The window's class is the one the desktop entry names, so that docks and
# task bars link the window to its entry.
#
# usage: main_window.sh <talven> <grab> <output folder> <desktop entry> [<language> [<name>]]
#   language: en (the default), hu, es or de; name: the screenshots are
#   screenshot-<name>.png and about-<name>.png, with "main" unless given.
#   The desktop's settings are those of display.sh.
# Exit code 77 (skipped) when Xvfb is not installed.
set -u

talven=$1
grab=$2
out=$3
desktop_entry=$4
language=${5:-en}
name=${6:-}
scale=${QT_SCALE_FACTOR:-1}

. "$(dirname "$0")/display.sh"
require_tools xdotool xprop xwininfo
start_display

"$talven" </dev/null >"$work/talven.log" 2>&1 &
app_pid=$!

window=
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

# A screenshot of a window with its frame (see geometry).
screenshot() {
    geometry "${2:-}"
    env -u QT_SCALE_FACTOR "$grab" "$1" $((x - fl)) $((y - ft)) $((w + fl + fr)) $((h + ft + fb)) \
        >"$work/grab.log" 2>&1 || fail "no screenshot $1"
    echo "ok: screenshot $1"
}
# The part of the screen the window manager leaves to windows.
IFS=, read -r area_x area_y area_w area_h _ <<<"$(xprop -root _NET_WORKAREA | sed -n 's/.*= *//p' | tr -d ' ')"
tolerance=3
# The outer top-left corner expected for an outer size: centred in the free
# part of the screen, but never above or left of it.
expected_corner() {
    local left=$(((area_w - $1) / 2)) top=$(((area_h - $2) / 2))
    [ "$left" -lt 0 ] && left=0
    [ "$top" -lt 0 ] && top=0
    echo "$((area_x + left)) $((area_y + top))"
}
centred() {
    geometry
    [ -n "$ft" ] || return 1
    local outer_x=$((x - fl)) outer_y=$((y - ft)) want_x want_y
    read -r want_x want_y <<<"$(expected_corner $((w + fl + fr)) $((h + ft + fb)))"
    local dx=$((outer_x - want_x)) dy=$((outer_y - want_y))
    [ "$outer_x" -ge "$area_x" ] && [ "$outer_y" -ge "$area_y" ] \
        && [ "${dx#-}" -le "$tolerance" ] && [ "${dy#-}" -le "$tolerance" ]
}
# Device pixels of a length in the layout's pixels, at the program's scale.
scaled() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }
# The whole window, frame included, lies in the free part of the screen.
on_screen() {
    geometry "${1:-}"
    [ $((x - fl)) -ge "$area_x" ] && [ $((y - ft)) -ge "$area_y" ] \
        && [ $((x + w + fr)) -le $((area_x + area_w)) ] && [ $((y + h + fb)) -le $((area_y + area_h)) ]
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

wait_for 10 centred || fail "window is not placed as centre places it: client ${x},${y} ${w}x${h}, frame ${fl},${fr},${ft},${fb}, free area ${area_x},${area_y} ${area_w}x${area_h}"
# A window that fits the screen keeps the layout's size; a larger one is
# drawn smaller, at a zoom that fits it whole.
if [ "$scale" = 1 ] && [ -z "${TALVEN_SCREEN:-}" ]; then
    [ "$w" -eq 615 ] || fail "client width is $w, not 615"
else
    [ "$w" -le "$(scaled 615)" ] || fail "client width is $w, more than $(scaled 615) (615 at scale $scale)"
fi
on_screen || fail "the window is not whole on the screen: client ${x},${y} ${w}x${h}, frame ${fl},${fr},${ft},${fb}, free area ${area_x},${area_y} ${area_w}x${area_h}"
echo "ok: placed by centre, whole on the screen (client ${x},${y} ${w}x${h}, frame ${fl},${fr},${ft},${fb} in ${area_x},${area_y} ${area_w}x${area_h}, scale $scale)"
# Device pixels per pixel of the layout, as the window is drawn.
zoom=$(awk -v w="$w" 'BEGIN { printf "%.4f", w / 615 }')
start_x=$x
start_y=$y

# A window of fixed size: the window manager offers no maximising (openbox
# may still draw the button, disabled).
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
! grep -q MAXIMIZE <<<"$actions" || fail "the window manager offers to maximise the window: $actions"
echo "ok: no maximising offered"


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

# The dialogue language: Options > Dialogue language from the keyboard,
# then the language's item (Magyar, English, Español, Deutsch) with the arrow keys.
# The keys of Help > About and File > Exit in each language. The Spanish
# File and Help menus share their access key, which opens them in turn, File
# first; Left and Right go on from one to the other.
case $language in
    hu) item=0 about_keys="alt+g n" exit_keys="alt+f b" ;;
    en) item=1 about_keys="alt+h a" exit_keys="alt+f e" ;;
    es) item=2 about_keys="alt+a Left s" exit_keys="alt+a Right c" ;;
    de) item=3 about_keys="alt+h Udiaeresis" exit_keys="alt+d b" ;;
    *) fail "no language $language" ;;
esac
keys() {
    local key
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.4
    done
}
if [ "$language" != en ]; then
    xdotool windowactivate --sync "$window" >/dev/null 2>&1
    xdotool key --clearmodifiers alt+o
    sleep 0.4
    xdotool key --clearmodifiers d
    sleep 0.4
    for _ in $(seq "$item"); do xdotool key --clearmodifiers Down; done
    xdotool key --clearmodifiers Return
    sleep 0.4
fi

# A series under way for the picture: Start, a few keys typed into the
# answer box through the substitution, the character list, and the pointer
# over the answer box for its hint. Controls are clicked at their places in
# the layout, as the window draws it, below the menu bar.
at_zoom() { awk -v v="$1" -v z="$zoom" 'BEGIN { printf "%d", v * z + 0.5 }'; }
client_top=$((h - $(at_zoom 422)))
click_at() {
    xdotool mousemove --window "$window" "$(at_zoom "$1")" $((client_top + $(at_zoom "$2"))) click 1
    sleep 0.3
}
click_at 464 336        # Start
xdotool type --delay 40 "ebben a"
click_at 44 376         # Command9, the character list
xdotool mousemove --window "$window" "$(at_zoom 260)" $((client_top + $(at_zoom 300))) mousemove_relative 1 1
sleep 0.6
screenshot "$out/screenshot-${name:-main}.png"

# Help > About in the language, a picture of the About window, and OK.
xdotool windowactivate --sync "$window" >/dev/null 2>&1
# shellcheck disable=SC2086 # a list of keys
keys $about_keys
about_window=
about_open() {
    about_window=$(xdotool search --onlyvisible --pid "$app_pid" --name '.' 2>/dev/null \
        | while read -r id; do [ "$id" != "$window" ] && echo "$id"; done | head -n1)
    [ -n "$about_window" ]
}
wait_for 10 about_open || fail "Help > About opened no window"
sleep 0.6
screenshot "$out/about-${name:-main}.png" "$about_window"
about_whole() { on_screen "$about_window"; }
wait_for 5 about_whole || fail "the About window is not whole on the screen: client ${x},${y} ${w}x${h}, frame ${fl},${fr},${ft},${fb}, free area ${area_x},${area_y} ${area_w}x${area_h}"
echo "ok: the About window whole on the screen"
xdotool windowactivate --sync "$about_window" >/dev/null 2>&1
xdotool key --clearmodifiers Return
about_closed() { ! xwininfo -id "$about_window" 2>/dev/null | grep -q IsViewable; }
wait_for 10 about_closed || fail "OK did not close the About window"

# File > Exit ends the program at once, with no question.
xdotool windowactivate --sync "$window" >/dev/null 2>&1
# shellcheck disable=SC2086 # a list of keys
keys $exit_keys
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for 10 app_ended || fail "File > Exit did not end the program"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "ok: File > Exit ended the program"
echo "PASS"
