#!/usr/bin/env bash
# Enter benchmark: how much longer the drill takes than a bare Qt Widgets
# window to answer Return after a right answer.
#
#   enter.sh [-n RUNS] [-q QUIET_MS] PROBE DRILL PHRASES BARE
#
# PROBE is talven-enter-probe, DRILL the talven program, PHRASES
# talven-phrases, BARE talven-bare-entry. Both windows stand side by side on a
# private Xvfb display under openbox. Each run starts the drill with the
# draws of a seed (TALVEN_SEED, the run's number), starts its series and
# answers its first 24 items right, as talven-phrases --seed gives them (the
# 25th ends the series with a message). Each answer is typed into the drill
# (the accented letters by the answer box's own keys) and the same keys into
# the bare window, which sets its label to the text and clears its box on
# Return; the two take turns in which goes first. The probe presses Return in
# the window through XTEST once it has not been drawn into for QUIET_MS
# (80 unless given), and measures the time to the first drawing into it that
# follows (the X server's DAMAGE extension): in the drill the next item.
#
# It prints the medians of the presses, their ratio drill / bare with a 95%
# interval over the pairs of presses, and the goal: the ratio at most 1.2.
# Exit status: 0 goal met, 1 goal missed, 2 the benchmark could not run.
set -uo pipefail

runs=5
quiet_ms=80
goal=1.2
items=24

options=(n:runs:1 q:quiet_ms:10)
programs=(probe drill phrases bare)
. "$(dirname "$0")/common.sh"
read_arguments "$@"
for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || die "$tool is missing (tools/setup.sh installs it)"
done

# --- Scratch space, and cleaning up however the script ends -----------------

. "$(dirname "$0")/../tools/private_display.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/talven-bench.XXXXXX") || die "cannot make a scratch folder"
xvfb_pid=""
wm_pid=""
drill_pid=""
bare_pid=""

cleanup() {
    stop_process "$drill_pid"
    stop_process "$bare_pid"
    stop_process "$wm_pid"
    stop_process "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 2' INT TERM HUP

# --- The private display, wide enough for both windows side by side ---------

TALVEN_SCREEN=${TALVEN_SCREEN:-1920x1080}
start_private_display "$work" || {
    cat "$work/xvfb.log" "$work/openbox.log" >&2 2>/dev/null
    die "no private display"
}

# The window of process PID whose title matches TITLE, once it is viewable.
window_of() {
    local pid=$1 title=$2 window tries
    for ((tries = 300; tries > 0; tries--)); do
        window=$(xdotool search --onlyvisible --pid "$pid" --name "$title" 2>/dev/null | head -n1)
        [ -n "$window" ] && echo "$window" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# The drill's windows on the screen, its messages titled as its main window
# is: more than one means a message, which a right answer does not bring.
drill_windows() { xdotool search --onlyvisible --pid "$drill_pid" --name '^TALVEN' 2>/dev/null | wc -l; }

"$bare" >"$work/bare.log" 2>&1 &
bare_pid=$!
bare_window=$(window_of "$bare_pid" '^bare$') || die "the bare window did not come up"
# At the left edge: the drill is centred, and neither covers the other.
xdotool windowmove --sync "$bare_window" 0 0 >/dev/null 2>&1

# press WINDOW KEYS: types KEYS into WINDOW and presses Return; sets press_ms.
press() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || die "cannot give window $1 the focus"
    xdotool type --delay 1 -- "$2"
    press_ms=$("$probe" --quiet "$quiet_ms" "$1") || die "the probe failed on window $1"
}

# --- Runs --------------------------------------------------------------------

echo "Display $DISPLAY (Xvfb ${TALVEN_SCREEN}x24, openbox); $runs runs of $items presses each"
: >"$work/pairs.txt"
printf '%4s %5s  %9s %9s  %s\n' run item drill bare answer
for ((run = 1; run <= runs; run++)); do
    # The answers as the answer box's keys make them: ' is á, ; é, ` í,
    # = ó, 0 ö, [ ő, ] ú, - ü and \ ű.
    "$phrases" --seed "$run" | awk -F'\t' 'NR > 1 { print $6 }' >"$work/answers.txt" ||
        die "talven-phrases gave no answers"
    sed -e "s/á/'/g; s/é/;/g; s/í/\`/g; s/ó/=/g; s/ö/0/g; s/ő/[/g; s/ú/]/g; s/ü/-/g" \
        -e 's/ű/\\/g' "$work/answers.txt" >"$work/keys.txt"

    TALVEN_SEED=$run "$drill" >"$work/drill.log" 2>&1 &
    drill_pid=$!
    window=$(window_of "$drill_pid" '^TALVEN') || {
        sed 's/^/    /' "$work/drill.log" >&2
        die "the drill's window did not come up"
    }
    # Start has the focus: Space begins the series.
    xdotool windowactivate --sync "$window" >/dev/null 2>&1
    sleep 0.5
    xdotool key space
    sleep 0.3

    item=0
    while ((item < items)) && IFS= read -r keys <&3 && IFS= read -r answer <&4; do
        item=$((item + 1))
        if (((run + item) % 2)); then
            press "$window" "$keys"
            d=$press_ms
            press "$bare_window" "$keys"
            b=$press_ms
        else
            press "$bare_window" "$keys"
            b=$press_ms
            press "$window" "$keys"
            d=$press_ms
        fi
        [ "$(drill_windows)" -le 1 ] || die "run $run, item $item: the drill did not take \"$answer\""
        echo "$d $b" >>"$work/pairs.txt"
        printf '%4d %5d  %9s %9s  %s\n' "$run" "$item" "$d" "$b" "$answer"
    done 3<"$work/keys.txt" 4<"$work/answers.txt"
    ((item == items)) || die "run $run: talven-phrases gave $item answers, not $items"
    stop_process "$drill_pid"
    drill_pid=""
done

drill_ms=$(cut -d' ' -f1 "$work/pairs.txt" | median)
bare_ms=$(cut -d' ' -f2 "$work/pairs.txt" | median)
read -r low high < <(ratio_interval <"$work/pairs.txt")
awk -v d="$drill_ms" -v b="$bare_ms" -v low="$low" -v high="$high" -v goal="$goal" \
    -v n="$(wc -l <"$work/pairs.txt")" '
BEGIN {
    r = d / b
    printf "\nmedian Return to the next drawing over %d presses each: drill %.3f ms   bare %.3f ms   ratio %.3f\n", n, d, b, r
    printf "ratio, 95%% interval over the pairs of presses: %.3f to %.3f\n", low, high
    printf "goal (ratio at most %.2f): %s\n", goal, r <= goal ? "met" : "MISSED"
    exit r <= goal ? 0 : 1
}'
