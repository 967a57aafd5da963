#!/usr/bin/env bash
# The splash and the About window on a real X display with a window manager,
# watched through the X events of the program's windows: the splash comes
# first with an empty caption and its own size, is painted whole before the
# main window comes, and is gone for good once the main window is up;
# Help > About opens the About window above the others, OK closes it and the
# program goes on; with the About window open,
# closing the main window leaves the program running until OK closes the
# About window too, and then it ends with status 0. Leaves a screenshot of
# the About window in the output folder.
#
# usage: splash_about.sh <talven> <window_log> <grab> <output folder>
# Exit code 77 (skipped) when Xvfb is not installed.
set -u

talven=$1
window_log=$2
grab=$3
out=$4

. "$(dirname "$0")/display.sh"
require_tools xdotool xprop xwininfo xwd od
start_display

# The watcher writes one line per window event (see window_log.cpp); it
# listens before the program starts, so even the shortest-lived window of
# the program is in the log.
events=$work/windows.log
"$window_log" </dev/null >"$events" 2>"$work/window_log-errors.log" &
helper_pids=$!
watcher_ready() { grep -q '^[0-9.]* ready$' "$events"; }
wait_for 10 watcher_ready || fail "the window watcher did not start"

"$talven" </dev/null >"$work/talven.log" 2>&1 &
app_pid=$!
program_pid=$app_pid

app_running() { kill -0 "$app_pid" 2>/dev/null; }
app_ended() { ! app_running; }

# The program's own top-level windows as they were mapped, in order, one
# "<line number> <id> <size> <state> <quoted caption>" per map; menus and
# other override-redirect windows are left out.
program_maps() {
    awk -v pid="pid=$program_pid" '$2 == "map" && $4 == pid && $5 == "override=0" {
        caption = $0
        sub(/^.* title=/, "", caption)
        sub(/^size=/, "", $6)
        sub(/^state=/, "", $7)
        print NR, $3, $6, $7, caption
    }' "$events"
}
# Line number of the first "<event> <id>" line after line $3, empty if none.
event_after() {
    awk -v event="$1" -v id="$2" -v after="$3" \
        'NR > after && $2 == event && $3 == id { print NR; exit }' "$events"
}
events_so_far() { wc -l <"$events"; }
# Whether a menu of the program has been mapped after line $1.
menu_after() {
    awk -v pid="pid=$program_pid" -v after="$1" \
        'NR > after && $2 == "map" && $4 == pid && $5 == "override=1" { found = 1 } END { exit !found }' \
        "$events"
}
mapped_now() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

main_title='"TALVEN   -  Grammar exercises: adverbs of place with demonstrative pronouns'
main_line=
main_id=
main_window_mapped() {
    local line
    app_running || fail "the program ended before its main window was mapped: $(cat "$work/talven.log")"
    line=$(program_maps | grep -F " $main_title" | head -n1)
    [ -n "$line" ] || return 1
    read -r main_line main_id _ <<<"$line"
}
wait_for 30 main_window_mapped || fail "no window titled TALVEN was mapped"
echo "main window: $main_id on $DISPLAY"

# 1. The splash: the program's first window, before the main window, with
# an empty caption, 414 x 239 and above the others from the start.
read -r splash_line splash_id splash_size splash_state splash_caption <<<"$(program_maps | head -n1)"
[ "$splash_id" != "$main_id" ] || fail "the main window was the program's first window; no splash before it"
[ "$splash_line" -lt "$main_line" ] || fail "the splash was not mapped before the main window"
[ "$splash_caption" = '""' ] || fail "the splash's caption is $splash_caption, not empty"
[ "$splash_size" = 414x239 ] || fail "the splash's client area is $splash_size, not 414x239"
[[ ,$splash_state, == *,_NET_WM_STATE_ABOVE,* ]] || fail "the splash was not above the others: $splash_state"
echo "ok: splash $splash_id first, empty caption, $splash_size, above"

# 2. The splash closes as the main window comes up, and never comes back.
splash_destroyed() { [ -n "$(event_after destroy "$splash_id" "$splash_line")" ]; }
wait_for 10 splash_destroyed || fail "the splash was not destroyed after the main window came up"
[ -n "$(event_after unmap "$splash_id" "$splash_line")" ] || fail "the splash was never unmapped"
echo "ok: splash gone"

# 3. The splash was painted whole before the program went on: the X server
# saw it draw its full 414 x 239 before the main window was mapped.
splash_unmap=$(event_after unmap "$splash_id" "$splash_line")
painted_line=$(awk -v id="$splash_id" -v after="$splash_line" \
    'NR > after && $2 == "damage" && $3 == id && $5 == "414x239" { print NR; exit }' "$events")
[ -n "$painted_line" ] && [ "$painted_line" -lt "$splash_unmap" ] \
    || fail "the splash was not painted whole before it went: $(grep " $splash_id " "$events")"
[ "$painted_line" -lt "$main_line" ] \
    || fail "the main window was mapped (line $main_line) before the splash was painted (line $painted_line)"
echo "ok: splash painted whole before the main window came"

# Gives the window keyboard focus through the window manager and waits until
# the X server has moved the focus there.
activate() {
    local window=$1
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
    has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$((window))" ]; }
    wait_for 10 has_focus || fail "window $window did not get the focus"
}

# Help > About from the keyboard: Alt+H opens the menu, A chooses About once
# the menu is on screen. Sets about_line and about_id to the new window.
about_line=
about_id=
open_about() {
    local before
    activate "$main_id"
    before=$(events_so_far)
    xdotool key --clearmodifiers alt+h
    menu_open() { menu_after "$before"; }
    wait_for 10 menu_open || fail "Alt+H did not open the Help menu"
    xdotool key --clearmodifiers a
    about_mapped() {
        local line
        line=$(program_maps | awk -v after="$before" '$1 > after && $5 == "\"About\""' | head -n1)
        [ -n "$line" ] || return 1
        read -r about_line about_id _ <<<"$line"
    }
    wait_for 10 about_mapped || fail "Help > About did not map a window captioned About"
}

# 4. The About window: captioned About, above the others and in front of all.
open_about
echo "About window: $about_id"
about_state() { xprop -id "$about_id" _NET_WM_STATE 2>/dev/null; }
about_above() { about_state | grep -q '_NET_WM_STATE_ABOVE'; }
wait_for 10 about_above || fail "the About window is not above the others: $(about_state)"
top_of_stack() {
    local stack
    stack=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# *//p' | tr -d ' ')
    [ -n "$stack" ] && [ "$((${stack##*,}))" = "$((about_id))" ]
}
wait_for 10 top_of_stack || fail "the About window is not in front: $(xprop -root _NET_CLIENT_LIST_STACKING)"
echo "ok: About window above and in front"

# Colours of the About window's client area on one row, as rrggbb, from
# $2 to $3 inclusive on row $4, read from the X window dump $1 (32 bits a
# pixel, as Xvfb at depth 24 gives).
row_colours() {
    local dump=$1 x0=$2 x1=$3 y=$4
    local -a header
    read -r -a header <<<"$(od -An -v -tu4 --endian=big -N 100 "$dump" | tr -s ' \n' '  ')"
    [ "${header[11]}" -eq 32 ] && [ "${header[14]}" -eq $((0xff0000)) ] || return 1
    local offset=$((header[0] + header[19] * 12 + y * header[12] + x0 * 4))
    od -An -v -tx1 -w4 -j "$offset" -N $(((x1 - x0 + 1) * 4)) "$dump" \
        | awk -v msb="${header[7]}" '{ print msb == 1 ? $2 $3 $4 : $3 $2 $1 }'
}
dark_in_row() { row_colours "$@" | grep -qE '^[0-5][0-9a-f][0-5][0-9a-f][0-5][0-9a-f]$'; }
all_grey_in_row() { ! row_colours "$@" | grep -qv '^c0c0c0$'; }
# The window is drawn: the grey background around the panel, and the OK
# button's label across the middle of the button (168, 200, 89 x 33), where
# the splash has nothing but background.
about_drawn() {
    xwd -silent -id "$about_id" -out "$work/about.xwd" 2>/dev/null || return 1
    all_grey_in_row "$work/about.xwd" 0 413 4 \
        && all_grey_in_row "$work/about.xwd" 100 160 216 \
        && dark_in_row "$work/about.xwd" 170 255 216
}
wait_for 10 about_drawn || fail "the About window does not show the grey background and an OK button"
echo "ok: About window drawn with its OK button"

info=$(xwininfo -id "$about_id")
ax=$(awk '/Absolute upper-left X/{print $4}' <<<"$info")
ay=$(awk '/Absolute upper-left Y/{print $4}' <<<"$info")
aw=$(awk '/^ *Width/{print $2}' <<<"$info")
ah=$(awk '/^ *Height/{print $2}' <<<"$info")
[ "${aw}x${ah}" = 414x239 ] || fail "the About window's client area is ${aw}x${ah}, not 414x239"
extents=$(xprop -id "$about_id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
IFS=, read -r fl fr ft fb <<<"${extents:-0,0,0,0}"
"$grab" "$out/about-window.png" $((ax - fl)) $((ay - ft)) $((aw + fl + fr)) $((ah + ft + fb)) \
    >"$work/grab.log" 2>&1 || fail "no screenshot of the About window"
echo "ok: screenshot $out/about-window.png"

# 5. A click on OK closes the About window; the program and its main window
# stay.
xdotool mousemove --window "$about_id" $((168 + 44)) $((200 + 16)) click 1
about_unmapped() { [ -n "$(event_after unmap "$about_id" "$about_line")" ]; }
wait_for 10 about_unmapped || fail "OK did not close the About window"
app_running || fail "the program ended when the About window closed"
[ -z "$(event_after unmap "$main_id" "$main_line")" ] || fail "the main window went away with the About window"
mapped_now "$main_id" || fail "the main window is not on screen after OK"
echo "ok: OK closed the About window, the program goes on"

# 6. About again; then the main window closes through the window manager
# (Alt+F4 in openbox sends it WM_DELETE_WINDOW). The program and the About
# window stay until OK, pressed here with Return, closes the About window.
open_about
echo "About window again: $about_id"
activate "$main_id"
xdotool key --clearmodifiers alt+F4
main_unmapped() { [ -n "$(event_after unmap "$main_id" "$main_line")" ]; }
wait_for 10 main_unmapped || fail "Alt+F4 did not close the main window"
# Give a wrong quit the time to happen.
sleep 1
app_running || fail "the program ended with the main window while the About window was open"
[ -z "$(event_after unmap "$about_id" "$about_line")" ] || fail "the About window closed with the main window"
mapped_now "$about_id" || fail "the About window is not on screen after the main window closed"
echo "ok: main window closed, program and About window still there"

activate "$about_id"
xdotool key --clearmodifiers Return
wait_for 10 app_ended || fail "the program did not end when OK closed the last window"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ -n "$(event_after unmap "$about_id" "$about_line")" ] || fail "the About window was not unmapped at the end"
echo "ok: OK on the last window ended the program with status 0"

# The whole life of the program: splash, main window and the About window
# twice, each mapped once; the splash never came back.
captions=$(program_maps | cut -d' ' -f5- | paste -sd'|')
[[ $captions == '""|'"$main_title"*'|"About"|"About"' ]] || fail "the program's windows were mapped as: $captions"
[ "$(grep -c " map $splash_id " "$events")" -eq 1 ] || fail "the splash was mapped again"
echo "PASS"
