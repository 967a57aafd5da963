#!/usr/bin/env bash
# Start-up benchmark: how much longer the drill takes than a bare Qt Widgets
# program to put its main window on the screen, and how much more memory it
# needs to get there.
#
#   startup.sh [-n RUNS] [-s SETTLE_MS] [-t TIMEOUT_S] PROBE DRILL MINIMAL
#
# PROBE is talven-startup-probe, DRILL the talven program, MINIMAL
# talven-minimal. Both programs run on a private Xvfb display under openbox,
# alternately, after one unmeasured warm-up run each. A run's time is from the
# moment the process is started to the moment its main window is viewable:
# for the drill the window whose title starts with "TALVEN" (the splash before
# it has an empty title), for the yardstick the window titled "minimal". Its
# memory is the peak resident set size (VmHWM), read SETTLE_MS after the
# window came up, just before the program is terminated. The medians and the
# ratios drill / minimal are printed.
#
# The probe also sees, through the X server's DAMAGE extension, when each
# program first drew into a window: for the drill its splash (the first
# window it shows) and its main window, for the yardstick its one window.
# The goals: the splash painted within 0.85 of the time the minimal program
# takes to paint its window, the main window painted no more than 25 ms
# after the splash, and the peak memory at most 1.15 times the minimal's.
# The splash's ratio moves by a few hundredths from one set of runs to the
# next on the same machine: the 95% interval printed with it says how far.
#
# Exit status: 0 goal met, 1 goal missed, 2 the benchmark could not run.
set -uo pipefail

runs=31
settle_ms=500
timeout_s=30
splash_goal=0.85
handover_goal_ms=25
memory_goal=1.15

options=(n:runs:1 s:settle_ms:0 t:timeout_s:1)
programs=(probe drill minimal)
. "$(dirname "$0")/common.sh"
read_arguments "$@"
for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || die "$tool is missing (tools/setup.sh installs it)"
done

# --- Scratch space, and cleaning up however the script ends -----------------

. "$(dirname "$0")/../tools/private_display.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/talven-bench.XXXXXX") || die "cannot make a scratch folder"
xvfb_pid=""
wm_pid=""
probe_pid=""

cleanup() {
    stop_process "$probe_pid"
    stop_process "$wm_pid"
    stop_process "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 2' INT TERM HUP

# --- The private display -----------------------------------------------------

start_private_display "$work" || {
    cat "$work/xvfb.log" "$work/openbox.log" >&2 2>/dev/null
    die "no private display"
}

# --- Runs --------------------------------------------------------------------

# measure NAME PROGRAM TITLE-PREFIX: sets run_ms and run_kb. The probe runs in
# the background so that a signal to the script is handled at once; the
# clean-up then stops the probe, which ends the program it started.
measure() {
    local name=$1 program=$2 title=$3
    "$probe" --settle "$settle_ms" --timeout $((timeout_s * 1000)) \
        --log "$work/$name.log" "$title" "$program" >"$work/result" &
    probe_pid=$!
    wait "$probe_pid" || {
        probe_pid=""
        sed 's/^/    /' "$work/$name.log" >&2
        die "$name could not be measured"
    }
    probe_pid=""
    read -r run_ms run_kb run_first_ms run_first_paint_ms run_paint_ms <"$work/result"
}


drill_title='TALVEN'
minimal_title='minimal'

echo "Display $DISPLAY (Xvfb 1280x1024x24, openbox); $runs runs each;" \
    "peak memory read $settle_ms ms after the window is up"
measure drill "$drill" "$drill_title"
measure minimal "$minimal" "$minimal_title"

: >"$work/drill.txt"
: >"$work/minimal.txt"
printf '%4s  %9s %9s %9s %9s %9s  %9s %9s %9s\n' run "splash" "painted" "main" "painted" \
    "drill kB" "minimal" "painted" "min. kB"
for ((run = 1; run <= runs; run++)); do
    # Alternate which program goes first, so that neither always runs on the
    # heels of the other.
    if ((run % 2)); then
        measure drill "$drill" "$drill_title"
        d="$run_ms $run_kb $run_first_ms $run_first_paint_ms $run_paint_ms"
        measure minimal "$minimal" "$minimal_title"
        m="$run_ms $run_kb $run_first_ms $run_first_paint_ms $run_paint_ms"
    else
        measure minimal "$minimal" "$minimal_title"
        m="$run_ms $run_kb $run_first_ms $run_first_paint_ms $run_paint_ms"
        measure drill "$drill" "$drill_title"
        d="$run_ms $run_kb $run_first_ms $run_first_paint_ms $run_paint_ms"
    fi
    echo "$d" >>"$work/drill.txt"
    echo "$m" >>"$work/minimal.txt"
    read -r d_ms d_kb d_first d_first_paint d_paint <<<"$d"
    read -r m_ms m_kb _ _ m_paint <<<"$m"
    printf '%4d  %9s %9s %9s %9s %9s  %9s %9s %9s\n' "$run" "$d_first" "$d_first_paint" "$d_ms" \
        "$d_paint" "$d_kb" "$m_ms" "$m_paint" "$m_kb"
done

drill_ms=$(cut -d' ' -f1 "$work/drill.txt" | median)
drill_kb=$(cut -d' ' -f2 "$work/drill.txt" | median)
minimal_ms=$(cut -d' ' -f1 "$work/minimal.txt" | median)
minimal_kb=$(cut -d' ' -f2 "$work/minimal.txt" | median)
splash_ms=$(cut -d' ' -f3 "$work/drill.txt" | median)
splash_paint_ms=$(cut -d' ' -f4 "$work/drill.txt" | median)
drill_paint_ms=$(cut -d' ' -f5 "$work/drill.txt" | median)
minimal_paint_ms=$(cut -d' ' -f5 "$work/minimal.txt" | median)
# The main window's paint after the splash's, run by run.
handover_ms=$(awk '{ print $5 - $4 }' "$work/drill.txt" | median)
# How far the splash's ratio can be trusted: the 2.5th and 97.5th
# percentiles of the ratio over 2000 resamplings of the runs (each run, the
# drill's and the minimal program's start next to each other, drawn with
# replacement), from a fixed seed.
read -r splash_low splash_high < <(paste -d' ' <(cut -d' ' -f4 "$work/drill.txt") \
    <(cut -d' ' -f5 "$work/minimal.txt") | ratio_interval)

awk -v dms="$drill_ms" -v dkb="$drill_kb" -v mms="$minimal_ms" -v mkb="$minimal_kb" \
    -v sms="$splash_ms" -v sps="$splash_paint_ms" -v dps="$drill_paint_ms" \
    -v mps="$minimal_paint_ms" -v hms="$handover_ms" -v sgoal="$splash_goal" \
    -v hgoal="$handover_goal_ms" -v mgoal="$memory_goal" -v slow="$splash_low" -v shigh="$splash_high" '
BEGIN {
    tr = dms / mms
    mr = dkb / mkb
    printf "\nmedian start-up time:  drill %8.1f ms   minimal %8.1f ms   ratio %.3f\n", dms, mms, tr
    printf "median peak memory:    drill %8d kB   minimal %8d kB   ratio %.3f\n", dkb, mkb, mr
    if (sps < 0 || mps < 0) {
        print "first paints: not seen (the display has no DAMAGE extension)"
        exit 2
    }
    printf "median splash mapped %.1f ms, painted %.1f ms; main window mapped %.1f ms, painted %.1f ms\n", sms, sps, dms, dps
    printf "median minimal mapped %.1f ms, painted %.1f ms\n", mms, mps
    printf "ratios to the minimal painted: splash mapped %.3f, splash painted %.3f, main painted %.3f\n", sms / mps, sps / mps, dps / mps
    printf "splash painted ratio, 95%% interval over the runs: %.3f to %.3f\n", slow, shigh
    printf "main window painted %.1f ms after the splash\n", hms
    met = (sps / mps <= sgoal && hms <= hgoal && mr <= mgoal)
    printf "goal (splash painted at most %.2f of the minimal painted, main painted at most %d ms after it, memory at most %.2f): %s\n", sgoal, hgoal, mgoal, met ? "met" : "MISSED"
    exit met ? 0 : 1
}'
