#!/usr/bin/env bash
# The drill under any QT_SCALE_FACTOR, on a real X display with a window
# manager: it shows its main window whole on the screen, at a size the
# factor it takes allows (the legible floor of 0.6 up to scale 8), says on
# standard error what it did with a factor it does not take as it is, runs
# on with no report from AddressSanitizer or UBSan, and ends from File > Exit
# with status 0. It leaves a screenshot of the window,
# screenshot-scale-<factor>.png, in the output folder.
#
# usage: scale_factor.sh <talven> <grab> <output folder>
#   QT_SCALE_FACTOR is the factor; the desktop's settings are those of
#   display.sh.
# Exit code 77 (skipped) when Xvfb is not installed.
set -u

talven=$1
grab=$2
out=$3
given=${QT_SCALE_FACTOR-}

. "$(dirname "$0")/display.sh"
require_tools xdotool xwininfo
start_display

"$talven" </dev/null >"$work/talven.log" 2>&1 &
app_pid=$!

window=
wait_for 30 main_window_mapped || fail "no visible window titled TALVEN at QT_SCALE_FACTOR=$given"
echo "main window: $window on $DISPLAY"

# The factor the drill draws at, and what it says about the one given.
case $given in
    1000) taken=8 note="is above 8" ;;
    0 | -1 | nan | inf) taken=1 note="is no finite positive number" ;;
    1e-9) taken=0.6 note="is below 0.6" ;;
    *) taken=$given note= ;;
esac

IFS=x read -r screen_w screen_h <<<"${TALVEN_SCREEN:-1280x1024}"
whole() {
    geometry
    [ -n "$w" ] && [ $((x - fl)) -ge 0 ] && [ $((y - ft)) -ge 0 ] \
        && [ $((x + w + fr)) -le "$screen_w" ] && [ $((y + h + fb)) -le "$screen_h" ]
}
wait_for 10 whole || fail "the window is not whole on the screen: client ${x},${y} ${w}x${h}, frame ${fl},${fr},${ft},${fb}"
# As wide as the layout at the factor taken, or as fits the screen, but never
# narrower than the legible floor.
widest=$(awk -v s="$taken" 'BEGIN { printf "%d", 615 * s + 0.5 }')
narrowest=$(awk 'BEGIN { printf "%d", 615 * 0.6 }')
[ "$w" -le "$widest" ] && [ "$w" -ge "$narrowest" ] \
    || fail "client width $w at QT_SCALE_FACTOR=$given, not from $narrowest to $widest"
echo "ok: whole on the screen, client ${x},${y} ${w}x${h} (factor $given drawn at $taken)"

sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the program ended by itself"
env -u QT_SCALE_FACTOR "$grab" "$out/screenshot-scale-${given}.png" $((x - fl)) $((y - ft)) \
    $((w + fl + fr)) $((h + ft + fb)) >"$work/grab.log" 2>&1 || fail "no screenshot"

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

! grep -Eq 'runtime error|Sanitizer' "$work/talven.log" || fail "a sanitizer report"
if [ -n "$note" ]; then
    grep -q "^talven: QT_SCALE_FACTOR=$given $note" "$work/talven.log" \
        || fail "no note on standard error that QT_SCALE_FACTOR=$given $note"
else
    ! grep -q 'QT_SCALE_FACTOR' "$work/talven.log" || fail "a note on a factor taken as it is"
fi
echo "ok: File > Exit ended the program, standard error as expected"
echo "PASS"
